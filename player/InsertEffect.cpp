// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Insert → Effect…: the dialog, and the room the frames would take.
#include <algorithm>

#include "chip/CubeFirmware.h"
#include "effects/Effect.h"
#include "firmware/FlashEstimate.h"
#include "kit/Translations.h"
#include "pipeline/BuildPipeline.h"
#include "player/EffectDialog.h"
#include "player/PlayerWindow.h"

namespace ledcube::player {

namespace {

// What a 3×3×3 program would take of the chip's flash with `after` its frames.
EffectRoom RoomOnChip(const program::Animation& after, const chip::Chip& chip) {
    const std::vector<program::RecordedFrame> frames = program::AnimationFrames(after);
    const int bytes = pipeline::EstimatedBytes(frames);
    const int sequences = program::SequencesHolding(frames);
    const bool fits = bytes <= static_cast<int>(chip.flashBytes);
    EffectRoom said{
        PlayerWindow::tr("the program would then take about %1 of the %2's %3 bytes of flash")
            .arg(LocalNumber(bytes), QString::fromUtf8(chip.name), LocalNumber(chip.flashBytes)),
        fits};
    if (!fits)
        said.text += PlayerWindow::tr("; the compact build holds up to %1 frames")
                         .arg(LocalNumber(CompactFramesHeld(static_cast<int>(chip.flashBytes),
                                                            kCompactBaseBytes, sequences)));
    return said;
}

// The same of a larger cube's program: its table of frames, one row a frame
// and a row a sequence, read within the first 64 KB of flash, and one object
// of avr-gcc's whatever the flash.
EffectRoom RoomOfCube(const program::Animation& after, const chip::Chip& chip) {
    const program::CubeProgram program = program::CubeProgramOf(after);
    if (const std::optional<std::string> problem = chip::CubeTableProblem(program))
        return {QString::fromStdString(*problem), false};
    const int bytes = chip::CubeTableRows(program) * chip::CubeRowBytes(program.size);
    const int room = std::min(static_cast<int>(chip.flashBytes), 65536);
    return {PlayerWindow::tr("the frames' table would then take %1 of the %2's %3 bytes of flash")
                .arg(LocalNumber(bytes), QString::fromUtf8(chip.name), LocalNumber(room)),
            bytes < room};
}

}  // namespace

void PlayerWindow::InsertEffect() {
    const std::optional<chip::CubeTarget> cube = document_.Target();
    const chip::Chip chip = cube ? cube->chip : cubePane_->ChosenChip();
    const program::Animation animation = document_.Content();
    const std::vector<int> selection = document_.Selection();
    const auto asFrames = [size = animation.size](const std::vector<CubeCells>& cells, int ms) {
        std::vector<program::AnimationFrame> frames;
        for (const CubeCells& each : cells) frames.push_back({program::PassesOf(ms, size), each});
        return frames;
    };
    // What the program would take of the flash with the frames inserted, as
    // the edit will insert them.
    const auto room = [=](const std::vector<CubeCells>& cells, int ms) {
        program::Animation after = animation;
        ApplyChange(InsertingFrames(asFrames(cells, ms)), after, selection, cube.has_value());
        return cube ? RoomOfCube(after, chip) : RoomOnChip(after, chip);
    };
    auto* dialog =
        new EffectDialog(effects::ListEffects(effects::EffectFolders()), chip, cube, room, this);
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
