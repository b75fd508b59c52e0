// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/Flashing.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include "chip/ChildProcess.h"

namespace ledcube::chip {

FlashRun FlashChip(const std::filesystem::path& hex, const Chip& chip,
                   const std::optional<std::string>& programmer,
                   const std::optional<std::string>& port, int stallMs) {
    QStringList arguments;
    for (const std::string& argument : AvrdudeArguments(hex, chip, programmer, port))
        arguments << QString::fromStdString(argument);
    const std::optional<std::string> watched = WatchedPort(chip, programmer, port);
    FlashWatch watch(PortThere(watched), stallMs);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    TieToThisProcess(process);
    process.start(QString::fromStdString(AvrdudeProgram()), arguments);
    if (!process.waitForStarted()) return {{false, AvrdudeMissing()}, {}};
    // A run whose board went away or stopped answering is stopped.
    QElapsedTimer running;
    running.start();
    std::string log;
    FlashStop stop = FlashStop::None;
    while (process.state() != QProcess::NotRunning && running.elapsed() < kMostFlashMs &&
           stop == FlashStop::None) {
        if (process.waitForReadyRead(100)) log += process.readAll().toStdString();
        stop = watch.Check(log, running.elapsed(), PortThere(watched));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    log += process.readAll().toStdString();
    const std::string where = FlashTarget(chip, programmer, port);
    if (stop != FlashStop::None)
        return {{false, StoppedSentence(stop, log, HexDataBytes(hex), chip,
                                        SerialProgrammer(chip, programmer), where)},
                log};
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {ReadAvrdudeLog(log, exitCode, chip, where), log};
}

}  // namespace ledcube::chip
