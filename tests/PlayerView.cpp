// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerView.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "kit/LampWidget.h"
#include "player/FramePanel.h"
#include "player/PlayerSettings.h"
#include "player/PlayerWindow.h"

namespace ledcube::test {

namespace {

template <typename Widget>
Widget* Named(const QWidget& window, const QString& name) {
    Widget* found = window.findChild<Widget*>(name);
    if (found == nullptr)
        throw std::logic_error("the window has no widget named " + name.toStdString());
    return found;
}

QString Line(const QWidget& window, const char* name) {
    const QLabel* label = Named<QLabel>(window, QString::fromLatin1(name));
    return label->isHidden() ? QString() : label->text();
}

}  // namespace

template <typename Widget>
Widget* Only(const QWidget& window) {
    Widget* found = window.findChild<Widget*>();
    if (found == nullptr) throw std::logic_error("the window has no such widget");
    return found;
}

const CubeView* Cube(const QWidget& window) {
    return Only<CubeView>(window);
}

player::FramePanel* Panel(const QWidget& window) {
    return Only<player::FramePanel>(window);
}

QAction* Action(const QWidget& window, const QString& name) {
    return Named<QAction>(window, name);
}

QString ShowingText(const QWidget& window) {
    return Line(window, "showing");
}
QString TimeText(const QWidget& window) {
    return Named<QLabel>(window, QStringLiteral("time"))->text();
}
QString ProblemText(const QWidget& window) {
    return Line(window, "problem");
}
QString WhereText(const QWidget& window) {
    return Named<QLabel>(window, QStringLiteral("where"))->text();
}
QString SizesText(const QWidget& window) {
    return Named<QLabel>(window, QStringLiteral("sizes"))->text();
}
QString LiveText(const QWidget& window) {
    return Line(window, "live-line");
}

QString ChipText(const QWidget& window) {
    return Named<QComboBox>(window, QStringLiteral("chips"))->currentText().trimmed();
}

QString EditStateText(const QWidget& window) {
    return Named<QLabel>(window, QStringLiteral("edit-state"))->text();
}

chip::Chip ChosenChip(const player::PlayerWindow& window) {
    const player::PlayerMemory memory = window.Memory();
    if (!memory.wiring.isEmpty()) return player::LoadWiring(memory.wiring);
    return *chip::ChipNamed(memory.chip.toStdString());
}

bool ButtonShownHeld(const QWidget& window, int button) {
    return Named<QPushButton>(window, QStringLiteral("bp%1").arg(button + 1))->isDown();
}

}  // namespace ledcube::test
