// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "chip/Chips.h"
#include "chip/CubePlayer.h"
#include "player/ButtonPad.h"
#include "player/PlayerEngine.h"

class CubeView;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QPushButton;
class SteadyLabel;
class QVBoxLayout;

namespace ledcube::player {

// The player's cube pane: the cube as the simulated chip lights it, the three
// push buttons, pause, step, the speed, the chip and the build, and the
// readout of what plays. It knows no engine: what the user does comes out as
// signals, what the engine says comes in through the Show methods.
class CubePane : public QWidget {
    Q_OBJECT

  public:
    // `clock`: the seconds the cube time is shown by.
    explicit CubePane(chip::Clock clock, QWidget* parent = nullptr);

    // Puts a row above the pane's own (the window's file line).
    void AddAbove(QLayout* row);

    const CubeView* Cube() const { return cube_; }
    CubeView* Cube() { return cube_; }
    // The chip or board chosen, with the wiring chosen under it, if any.
    chip::Chip ChosenChip() const { return chosen_; }
    void ChooseChip(const QString& id);
    // Chooses the wiring of this file (listed under its chip, and added to
    // the list when it is not in the wirings folder); false, with the
    // file's wrong line shown, when it cannot be read.
    bool ChooseWiring(const QString& path);
    // The wiring file chosen, empty for the chip's own pins.
    QString ChosenWiring() const;
    // Lists the chips again with the wirings saved under each.
    void ListWirings();
    void ChooseCompact(bool compact);
    // While a larger cube's program plays, its chip (`shown`) stands where the
    // chip list was and the compact build is locked (its file names its chip
    // and wiring), saying `why`; an empty `why` gives the list back.
    void LockChip(const QString& why, const QString& shown = {});
    // The speed's place in its list (×1/100 … ×10), as remembered.
    int SpeedIndex() const;
    void ChooseSpeed(int index);
    // Pauses (true) or plays on, as a click on Pause would.
    void SetPaused(bool paused);
    // The buttons the chip gets: the user's, or those the player holds.
    int ChipHeldBits() const { return held_.bits; }

    void ShowFrame(const chip::PlayerFrame& frame);
    // While the wiring test plays, the readout names what is lit and on which pins.
    void NameWhatIsLit(bool on) { namingLit_ = on; }
    void ShowLoaded(const LoadedProgram& program);
    void ShowProblem(const QString& message);
    void ShowHeld(const HeldButtons& held);
    // The live cube's line under the readout; hidden when not live.
    void ShowLive(const LiveNews& live);
    // What the Live line says while there is no live session ("paused while
    // the cube is flashed"); none hides the line then. Cleared when Live is ticked or unticked.
    void NoteLive(const QString& note);
    // Ticks Live (as a click would: LiveToggled follows) or unticks it.
    void SetLive(bool on);
    bool LiveChosen() const;
    // Keys 1, 2, 3 hold BP1, BP2, BP3; false for other keys.
    bool TakeButtonKey(QKeyEvent* event, bool down);
    // The window lost the keyboard: the keys it held are let go.
    void ReleaseKeys();

  signals:
    void ButtonsChanged(int bits);
    void PausedChanged(bool paused);
    void StepClicked();
    void SpeedChanged(double speed);
    void CompactChanged(bool compact);
    void ChipChanged(const chip::Chip& chip);
    void WiringClicked();
    void LiveToggled(bool on);

  private:
    QLayout* MakePushButtons();
    QLayout* MakeControls();
    QLayout* MakePlayingRow();
    QLayout* MakeCubeRow();
    QLayout* MakeReadout();
    void ShowWhere();
    // Takes the chip or wiring the list shows; false when its file is wrong.
    bool TakeChosenChip();
    void UpdateButtons();
    void DrawButtons();

    // While the chip plays on and shows what it showed, only its time moves on:
    // the time is shown at most this often, and at once when anything else
    // shown changes or the player pauses.
    static constexpr double kQuietTimeSeconds = 0.1;

    chip::Clock clock_;
    chip::PlayerFrame shownFrame_;  // the last frame shown
    double timeShownAt_ = 0;        // the clock when the time was last shown
    ButtonPad pad_;
    bool framesKnown_ = true;
    HeldButtons held_;            // as the engine gives them to the chip
    QString programWhere_;        // which program of the file plays
    bool programLoaded_ = false;  // a program was built and plays
    QVBoxLayout* layout_;
    CubeView* cube_;
    QLabel* problem_;
    SteadyLabel* time_;
    SteadyLabel* showing_;
    QLabel* sizes_;
    QLabel* where_;
    std::array<QPushButton*, 3> buttons_{};
    QPushButton* pause_;
    QPushButton* step_;
    QComboBox* speed_;
    QComboBox* chips_;
    QLabel* fileChip_;  // a larger cube's chip, as its file names it
    QCheckBox* compact_;
    QCheckBox* live_;
    QLabel* liveCaption_;
    QLabel* liveLine_;
    LiveNews shownLive_;  // the live session's last news
    QString liveNote_;
    chip::Chip chosen_ = chip::kAtmega8535;
    bool namingLit_ = false;
    int chosenIndex_ = 0;       // the list's item of chosen_
    QStringList extraWirings_;  // wiring files chosen from outside the folder
};

}  // namespace ledcube::player
