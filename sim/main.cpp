// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "chip/CubeSimulator.h"
#include "kit/Translations.h"
#include "sim/SimCommand.h"

int main(int argc, char** argv) {
    // Qt's notes about the platform (missing runtime folder and the like) are no news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    ledcube::LoadLanguage();
    // LEDCUBE_PASS_OVER=0 steps through every delay loop, to measure what passing over saves.
    if (const char* passOver = std::getenv("LEDCUBE_PASS_OVER"))
        ledcube::chip::SetPassOverByDefault(std::string_view(passOver) != "0");
    return ledcube::sim::RunSimCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
}
