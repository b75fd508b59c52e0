// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "chip/Chips.h"

class QAction;
class QWidget;
class CubeView;

namespace ledcube::player {
class FramePanel;
class PlayerWindow;
}  // namespace ledcube::player

namespace ledcube::test {

// What the player's window shows, read from its widgets by their names as a
// user reads the screen: the window keeps no accessors for the tests.
const CubeView* Cube(const QWidget& window);
player::FramePanel* Panel(const QWidget& window);
// The action of this name ("delete", "duplicate", "undo" ...), as the menus hold it.
QAction* Action(const QWidget& window, const QString& name);
QString ShowingText(const QWidget& window);
QString TimeText(const QWidget& window);
// The problem line; empty while hidden.
QString ProblemText(const QWidget& window);
QString WhereText(const QWidget& window);
QString SizesText(const QWidget& window);
// The live line; empty while hidden.
QString LiveText(const QWidget& window);
// The chip or board chosen, as its list shows it.
QString ChipText(const QWidget& window);
// "read-only: …", "edited copy of …", or nothing.
QString EditStateText(const QWidget& window);
// The chip the window builds for, wired as it remembers.
chip::Chip ChosenChip(const player::PlayerWindow& window);
// Whether the window shows BP1, BP2 or BP3 (0, 1, 2) as held.
bool ButtonShownHeld(const QWidget& window, int button);

}  // namespace ledcube::test
