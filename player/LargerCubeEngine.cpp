// SPDX-License-Identifier: GPL-3.0-or-later
// How the engine builds and plays the program of a cube of 4 or more a side.
#include <algorithm>

#include "base/TextFile.h"
#include "chip/FirmwareBuild.h"
#include "chip/RigPlayer.h"
#include "compact/CubeLive.h"
#include "live/LivePort.h"
#include "player/PlayerEngine.h"

namespace ledcube::player {

void PlayerEngine::LoadLarger(const ProgramToPlay& program) {
    const chip::CubeTarget& target = program.larger->target;
    // The program's text names its chip and wiring in its first lines.
    if (!player_ || program.text != playingSource_) {
        const ScratchFolder scratch;
        const chip::Firmware firmware = pipeline::CompileCube(*CubeSourceOf(program), scratch);
        auto player = std::make_unique<chip::RigPlayer>(firmware.hex, target.chip, target.wiring,
                                                        program.larger->program, clock_);
        player->HoldButtons(UserHeld());
        player->SetSpeed(speed_);
        player->SetPaused(paused_);
        player_ = std::move(player);
        playingSource_ = program.text;
        playingSizes_ = QString::fromStdString(chip::SizesLine(firmware.sizes));
    }
    frames_.reset();
    following_.reset();
}

void PlayerEngine::ShowLargerFrame(int frame) {
    const ProgramToPlay::Larger& larger = *program_->larger;
    const chip::PlayerFrame place = chip::PlaceOfCubeFrame(larger.program, frame);
    if (!place.block) {
        if (!selectedHold_) return;
        selectedHold_.reset();
        ApplyButtons();
        return;
    }
    selectedHold_ = ButtonBits(*place.block);
    paused_ = true;
    if (player_) {
        player_->HoldButtons(BitsToButtons(*selectedHold_));
        // Two rounds of the program at most: a frame that has not shown by then never will.
        long long ms = 1000;
        for (const program::CubeSequence& sequence : larger.program.sequences)
            for (const program::CubeFrame& each : sequence.frames) ms += 2LL * each.ms;
        const double seconds = std::min(static_cast<double>(kMostSkipSeconds), ms / 1000.0);
        player_->RunUntilShowing(frame,
                                 static_cast<std::uint64_t>(seconds * larger.target.chip.clockHz));
        player_->SetPaused(true);
    }
    ApplyButtons();
    Publish();
}

std::unique_ptr<live::LivePort> PlayerEngine::NewLivePort(const QString& port) const {
    if (!program_ || !program_->larger)
        return std::make_unique<live::LivePort>(chip_, port, clock_);
    const chip::CubeTarget& target = program_->larger->target;
    return std::make_unique<live::LivePort>(target.chip, port, clock_,
                                            compact::CubeLiveHello(target.chip, target.wiring),
                                            compact::CubeLiveFrame(CubeCells(target.wiring.size)));
}

std::string PlayerEngine::LiveFor() const {
    if (!program_ || !program_->larger) return chip_.id;
    const chip::CubeTarget& target = program_->larger->target;
    return compact::CubeLiveHello(target.chip, target.wiring);
}

}  // namespace ledcube::player
