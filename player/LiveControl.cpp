// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/LiveControl.h"

#include <QWidget>
#include <memory>

#include "compact/CubeLive.h"
#include "compact/LiveBuild.h"
#include "player/CubePane.h"
#include "player/FlashDialog.h"

namespace ledcube::player {

LiveControl::LiveControl(QWidget* window, CubePane* pane, PlayerQuestions& questions,
                         Program program, Post post)
    : QObject(window),
      window_(window),
      pane_(pane),
      questions_(questions),
      program_(std::move(program)),
      post_(std::move(post)) {}

void LiveControl::Resume() {
    post_([port = port](PlayerEngine& engine) { engine.StartLive(port); });
}

FlashDialog* LiveControl::NewDialog(bool live) {
    const ProgramToPlay play = program_();
    auto* dialog = new FlashDialog(play.text, play.name, pane_->ChosenChip(), window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (std::optional<pipeline::CubeSource> cube = CubeSourceOf(play))
        dialog->ForLargerCube(std::move(*cube));
    if (live) dialog->ChooseLiveProgram();
    if (!programmer.isEmpty()) dialog->ChooseProgrammer(programmer);
    return dialog;
}

void LiveControl::PutOnTheCube() {
    auto* dialog = NewDialog(false);
    // The programmer and port of the last time, and this time's for the next.
    if (!port.isEmpty()) dialog->SetPort(port);
    const bool wasLive = Pause();
    auto flashed = std::make_shared<bool>(false);
    connect(dialog, &FlashDialog::Flashed, this, [flashed] { *flashed = true; });
    connect(dialog, &QDialog::finished, this, [this, dialog, wasLive, flashed] {
        programmer = dialog->ProgrammerId();
        port = dialog->PortText();
        if (!wasLive || !pane_->LiveChosen()) return;
        if (!*flashed) {
            // The board still runs the live program (or is asked, and offered it).
            pane_->NoteLive(QString());
            Resume();
            return;
        }
        pane_->SetLive(false);
        pane_->NoteLive(
            tr("off: the cube now runs the program put on it; tick Live to put the live program "
               "back"));
    });
    dialog->open();
}

bool LiveControl::Pause() {
    if (!pane_->LiveChosen()) return false;
    // avrdude needs the port: the live session lets go of it meanwhile.
    post_([](PlayerEngine& engine) { engine.StopLive(); });
    pane_->NoteLive(tr("paused while the cube is flashed"));
    return true;
}

bool LiveControl::Refuse(const chip::Chip& chip) {
    const std::optional<pipeline::CubeSource> cube = CubeSourceOf(program_());
    const std::optional<std::string> problem =
        cube ? compact::CubeLiveProblem(cube->target.chip, cube->target.wiring)
             : compact::LiveProblem(chip);
    if (!problem) return false;
    pane_->SetLive(false);
    questions_.warn(QString::fromStdString(*problem));
    return true;
}

void LiveControl::ChipChanged(const chip::Chip& chip) {
    asked_ = false;
    if (pane_->LiveChosen()) Refuse(chip);
}

void LiveControl::Toggled(bool on) {
    if (!on) {
        post_([](PlayerEngine& engine) { engine.StopLive(); });
        return;
    }
    asked_ = false;
    if (Refuse(pane_->ChosenChip())) return;
    if (port.isEmpty()) {
        PutLiveProgram(QString());
        return;
    }
    Resume();
}

void LiveControl::Show(const LiveNews& live) {
    pane_->ShowLive(live);
    // A board that runs something else is offered the live program, once.
    if (live.state != compact::LiveSession::State::Foreign || asked_ || !pane_->LiveChosen())
        return;
    asked_ = true;
    if (questions_.confirm(tr("%1. Put the live program on it now?").arg(live.says)))
        PutLiveProgram(live.port);
    else
        pane_->SetLive(false);
}

void LiveControl::PutLiveProgram(const QString& onPort) {
    Pause();
    asked_ = true;
    FlashDialog* dialog = NewDialog(true);
    dialog->SetPort(onPort.isEmpty() ? port : onPort);
    auto flashed = std::make_shared<bool>(false);
    connect(dialog, &FlashDialog::Flashed, this, [this, dialog, flashed] {
        *flashed = true;
        programmer = dialog->ProgrammerId();
        port = dialog->PortText();
        pane_->NoteLive(QString());
        if (pane_->LiveChosen()) Resume();
    });
    connect(dialog, &QDialog::finished, this, [this, flashed] {
        if (*flashed || !pane_->LiveChosen()) return;
        pane_->SetLive(false);
        pane_->NoteLive(tr("off: the live program was not put on the cube"));
    });
    dialog->open();
}

}  // namespace ledcube::player
