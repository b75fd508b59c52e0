// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Insert → Effect…: the dialog, and the room the frames would take.
#include "effects/Effect.h"
#include "firmware/FlashEstimate.h"
#include "kit/Translations.h"
#include "pipeline/BuildPipeline.h"
#include "player/EffectDialog.h"
#include "player/PlayerWindow.h"

namespace ledcube::player {

void PlayerWindow::InsertEffect() {
    // The dialog previews and makes the 3×3×3's frames only.
    if (document_.Size() != kLayerCount) {
        questions_.warn(
            tr("Effects are inserted into a 3×3×3 program here; for a larger cube "
               "ledcube-sim --effect NAME --cube N writes them."));
        return;
    }
    const chip::Chip chip = cubePane_->ChosenChip();
    const program::Animation animation = document_.Content();
    const std::vector<int> selection = document_.Selection();
    const auto asFrames = [](const std::vector<CellState>& cells, int ms) {
        std::vector<program::AnimationFrame> frames;
        for (const CellState& each : cells) frames.push_back({RepeatCount(ms), CubeCellsOf(each)});
        return frames;
    };
    // What the program would take of the flash with the frames inserted.
    const auto room = [=](const std::vector<CellState>& cells, int ms) {
        program::Animation after = animation;
        program::InsertFrames(after, program::InsertionPoint(after, selection),
                              asFrames(cells, ms));
        const std::vector<program::RecordedFrame> frames = program::AnimationFrames(after);
        const int bytes = pipeline::EstimatedBytes(frames);
        const int sequences = program::SequencesHolding(frames);
        const bool fits = bytes <= static_cast<int>(chip.flashBytes);
        EffectRoom said{tr("the program would then take about %1 of the %2's %3 bytes of flash")
                            .arg(LocalNumber(bytes), QString::fromUtf8(chip.name),
                                 LocalNumber(chip.flashBytes)),
                        fits};
        if (!fits)
            said.text += tr("; the compact build holds up to %1 frames")
                             .arg(LocalNumber(CompactFramesHeld(static_cast<int>(chip.flashBytes),
                                                                kCompactBaseBytes, sequences)));
        return said;
    };
    auto* dialog =
        new EffectDialog(effects::ListEffects(effects::EffectFolders()), chip, room, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, asFrames] {
        if (!dialog->Fits() &&
            !questions_.confirm(tr("%1. Insert the frames all the same?").arg(dialog->RoomText())))
            return;
        document_.InsertEffect(dialog->EffectTitle(), asFrames(dialog->Frames(), dialog->Ms()));
    });
    dialog->open();
}

}  // namespace ledcube::player
