// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "chip/Chips.h"
#include "chip/CubePlayer.h"
#include "chip/CubeWiring.h"
#include "effects/Effect.h"
#include "pipeline/BuildPipeline.h"
#include "program/CubeProgram.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class CubeView;

namespace ledcube::player {

// What inserting frames would leave of the chip's flash: a line for the
// dialog, and whether the program would still fit.
struct EffectRoom {
    QString text;
    bool fits = true;
};

// Insert → Effect…: the effects to choose from, each setting as a control, a
// formula's body, the number of frames and their duration, what the program
// would then take of the flash, and a preview of the frames played on the
// simulated chip before anything is inserted.
class EffectDialog : public QDialog {
    Q_OBJECT

  public:
    // `room` tells what the program would take with these frames inserted.
    // The frames are the 3×3×3's, previewed on `chip`, or with `cube` those of
    // a cube of 4 or more a side, previewed on the chip and wiring it names.
    EffectDialog(std::vector<effects::Effect> effects, const chip::Chip& chip,
                 std::optional<chip::CubeTarget> cube,
                 std::function<EffectRoom(const std::vector<CubeCells>& frames, int ms)> room,
                 QWidget* parent = nullptr);
    ~EffectDialog() override;

    // The effect by its file's name, or "formula".
    void ChooseEffect(const QString& name);
    void SetSetting(const QString& name, const QString& value);
    void SetFormula(const QString& body);
    void SetFrames(int frames);
    void SetMs(int ms);

    // "Rain", "Formula": as the undo history names the insertion.
    QString EffectTitle() const;
    // The frames made, none while the script fails.
    const std::vector<CubeCells>& Frames() const { return frames_; }
    int Ms() const;
    QString ProblemText() const;
    QString RoomText() const;
    bool Fits() const { return fits_; }
    // The preview plays on the simulated chip.
    bool Previewing() const { return player_ != nullptr; }

  private:
    // The effects' list, their settings and the preview side by side, the buttons below.
    void MakeLayout();
    void EffectChosen();
    void Remake();
    void BuildPreview();
    // The preview's build made: played from its start, or its problem said.
    void PreviewBuilt(int generation, const program::CubeProgram& frames,
                      const std::shared_ptr<pipeline::BuiltProgram>& built, const QString& problem);
    // The frames' cube: 3, or the larger cube's size.
    int Size() const;
    void Tick();
    effects::SettingValues Values() const;

    std::vector<effects::Effect> effects_;
    chip::Chip chip_;
    std::optional<chip::CubeTarget> cube_;
    std::function<EffectRoom(const std::vector<CubeCells>&, int)> room_;
    QListWidget* list_;
    QFormLayout* settings_;
    std::vector<std::pair<std::string, QWidget*>> controls_;
    QPlainTextEdit* formula_;
    QSpinBox* frameCount_;
    QSpinBox* ms_;
    QLabel* problem_;
    QLabel* roomLine_;
    CubeView* preview_;
    QDialogButtonBox* buttons_;
    QTimer* remakeSoon_;
    QTimer* ticker_;
    std::vector<CubeCells> frames_;
    bool fits_ = true;
    int generation_ = 0;
    std::shared_ptr<void> built_;  // keeps the preview's firmware files
    std::unique_ptr<chip::ChipPlayer> player_;
};

}  // namespace ledcube::player
