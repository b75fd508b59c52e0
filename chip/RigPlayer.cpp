// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/RigPlayer.h"

#include <algorithm>

#include "chip/CubeFirmware.h"
#include "firmware/Buttons.h"

namespace ledcube::chip {

std::vector<PlacedCubeFrame> PlacedCubeFrames(const program::CubeProgram& program) {
    std::vector<PlacedCubeFrame> frames;
    for (std::size_t s = 0; s < program.sequences.size(); ++s)
        for (const program::CubeFrame& frame : program.sequences[s].frames)
            frames.push_back({&frame, program.sequences[s].buttons, static_cast<int>(s)});
    return frames;
}

PlayerFrame PlaceOfCubeFrame(const program::CubeProgram& program, int index) {
    PlayerFrame place;
    const std::vector<PlacedCubeFrame> frames = PlacedCubeFrames(program);
    if (index < 0 || index >= static_cast<int>(frames.size())) return place;
    const PlacedCubeFrame& shown = frames[static_cast<std::size_t>(index)];
    place.frame = index + 1;
    place.block = shown.buttons;
    int first = index;
    while (first > 0 && frames[static_cast<std::size_t>(first - 1)].sequence == shown.sequence)
        --first;
    place.frameInSequence = index - first + 1;
    place.sequenceFrames =
        static_cast<int>(program.sequences[static_cast<std::size_t>(shown.sequence)].frames.size());
    for (int s = 0; s < static_cast<int>(program.sequences.size()); ++s) {
        if (program.sequences[static_cast<std::size_t>(s)].buttons != shown.buttons) continue;
        ++place.blockSequences;
        if (s <= shown.sequence) place.sequenceOfBlock = place.blockSequences;
    }
    return place;
}

int LocateCubeFrame(const std::vector<PlacedCubeFrame>& frames, const CubeCells& cells, int last,
                    std::optional<SwitchCombination> held) {
    const int count = static_cast<int>(frames.size());
    if (last >= 0 && last < count && frames[static_cast<std::size_t>(last)].frame->cells == cells)
        return last;
    int any = -1;
    for (int step = 1; step <= count; ++step) {
        const int at = (std::max(last, -1) + step + count) % count;
        const PlacedCubeFrame& frame = frames[static_cast<std::size_t>(at)];
        if (!(frame.frame->cells == cells)) continue;
        if (held && frame.buttons == *held) return at;
        if (any < 0) any = at;
    }
    return any;
}

RigPlayer::RigPlayer(const std::filesystem::path& hex, const Chip& chip, const CubeWiring& wiring,
                     program::CubeProgram program, Clock clock)
    : rig_(hex, chip, wiring),
      program_(std::move(program)),
      frames_(PlacedCubeFrames(program_)),
      pace_(std::move(clock), chip.clockHz),
      decoder_(wiring.size),
      cells_(wiring.size) {
    Anchor();
}

void RigPlayer::HoldButtons(std::array<bool, 3> held) {
    held_ = held;
    rig_.HoldButtonBits(ButtonsToBits(held));
}

void RigPlayer::SetSpeed(double speed) {
    Advance();
    pace_.SetSpeed(speed);
    Anchor();
}

void RigPlayer::SetPaused(bool paused) {
    if (paused == paused_) return;
    if (paused) Advance();
    paused_ = paused;
    Anchor();
}

void RigPlayer::StepSlot() {
    if (!paused_) return;
    RunTo(rig_.Cycle() + CubeSlotCycles(rig_.Frequency(), program_.size));
    Anchor();
}

bool RigPlayer::Advance(std::optional<int> until) {
    if (paused_) {
        Anchor();
        return until && shown_ == *until;
    }
    const PlayPace::Goal goal = pace_.Now();
    if (goal.target > rig_.Cycle() && RunTo(goal.End(rig_.Cycle()), until)) {
        Anchor();
        return true;
    }
    if (goal.FellBehind(rig_.Cycle())) Anchor();
    return false;
}

bool RigPlayer::RunUntilShowing(int frame, std::uint64_t maxCycles) {
    const bool shows = RunTo(rig_.Cycle() + maxCycles, frame);
    Anchor();
    return shows;
}

bool RigPlayer::RunTo(std::uint64_t end, std::optional<int> until) {
    // A pass at a time at most, so that a frame looked for is stopped at.
    const std::uint64_t chunk = CubeSlotCycles(rig_.Frequency(), program_.size);
    while (rig_.Cycle() < end) {
        for (const LampChange& change : rig_.Run(std::min(chunk, end - rig_.Cycle()))) {
            const std::optional<CubePass> pass = decoder_.Feed(change);
            if (!pass) continue;
            if (!(pass->cells == cells_)) {
                cells_ = pass->cells;
                cellsSince_ = pace_.SecondsAt(pass->end);
            }
            shown_ = LocateCubeFrame(frames_, cells_, shown_, HeldCombination(held_));
        }
        if (until && shown_ == *until) return true;
    }
    return false;
}

void RigPlayer::Anchor() {
    pace_.Anchor(rig_.Cycle());
}

PlayerFrame RigPlayer::Frame() const {
    PlayerFrame frame = PlaceOfCubeFrame(program_, shown_);
    frame.cycle = rig_.Cycle();
    frame.clockHz = rig_.Frequency();
    frame.larger = cells_;
    frame.cellsSince = cellsSince_;
    return frame;
}

}  // namespace ledcube::chip
