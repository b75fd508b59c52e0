// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "chip/Chips.h"
#include "pipeline/CubeBuild.h"
#include "player/PlayerEngine.h"
#include "player/PlayerQuestions.h"
#include "player/ProgramToPlay.h"

class QWidget;

namespace ledcube::player {

class CubePane;
class FlashDialog;

// Puts programs on the real cube and keeps it live: Put on the cube…, Live
// on and off, the live program offered to a board that runs something else,
// and the live session paused while the cube is flashed.
class LiveControl : public QObject {
    Q_OBJECT

  public:
    // What the cube gets: the program as the document hands it on (its text
    // as it would be flashed, its name, a larger cube's program and target).
    using Program = std::function<ProgramToPlay()>;
    using Post = std::function<void(std::function<void(PlayerEngine&)>)>;

    LiveControl(QWidget* window, CubePane* pane, PlayerQuestions& questions, Program program,
                Post post);

    // Opens "Put on the cube…" for the program shown.
    void PutOnTheCube();
    void Toggled(bool on);
    // The engine's news of the live cube.
    void Show(const LiveNews& live);
    void ChipChanged(const chip::Chip& chip);
    // The programmer and the port of the last flash, remembered between runs.
    QString programmer;
    QString port;

  private:
    // Says why the chip's wiring cannot be live and unticks Live; false when it can.
    bool Refuse(const chip::Chip& chip);
    // A new Put on the cube dialog for the program, or its live program.
    FlashDialog* NewDialog(bool live);
    // Puts the live program on the cube on `port` (or one chosen in the dialog), then goes live.
    void PutLiveProgram(const QString& port);
    // Stops the live session while the cube is flashed, if Live is ticked; whether it was.
    bool Pause();
    void Resume();

    QWidget* window_;
    CubePane* pane_;
    PlayerQuestions& questions_;
    Program program_;
    Post post_;
    bool asked_ = false;  // the live program was offered, once each time Live is ticked
};

}  // namespace ledcube::player
