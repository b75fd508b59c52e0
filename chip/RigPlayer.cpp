// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/RigPlayer.h"

#include <algorithm>

#include "chip/CubeFirmware.h"

namespace ledcube::chip {

namespace {

constexpr double kMostBehindSeconds = 0.25;

// The frames in program order, each with its sequence's place.
struct Placed {
    const program::CubeFrame* frame;
    SwitchCombination buttons;
    int sequence;  // from 0
};

std::vector<Placed> Flat(const program::CubeProgram& program) {
    std::vector<Placed> frames;
    for (std::size_t s = 0; s < program.sequences.size(); ++s)
        for (const program::CubeFrame& frame : program.sequences[s].frames)
            frames.push_back({&frame, program.sequences[s].buttons, static_cast<int>(s)});
    return frames;
}

}  // namespace

PlayerFrame PlaceOfCubeFrame(const program::CubeProgram& program, int index) {
    PlayerFrame place;
    const std::vector<Placed> frames = Flat(program);
    if (index < 0 || index >= static_cast<int>(frames.size())) return place;
    const Placed& shown = frames[static_cast<std::size_t>(index)];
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

int LocateCubeFrame(const program::CubeProgram& program, const CubeCells& cells, int last,
                    std::optional<SwitchCombination> held) {
    const std::vector<Placed> frames = Flat(program);
    const int count = static_cast<int>(frames.size());
    if (last >= 0 && last < count && frames[static_cast<std::size_t>(last)].frame->cells == cells)
        return last;
    int any = -1;
    for (int step = 1; step <= count; ++step) {
        const int at = (std::max(last, -1) + step + count) % count;
        const Placed& frame = frames[static_cast<std::size_t>(at)];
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
      clock_(std::move(clock)),
      decoder_(wiring.size),
      cells_(wiring.size) {
    Anchor();
}

void RigPlayer::HoldButtons(std::array<bool, 3> held) {
    held_ = held;
    rig_.HoldButtonBits((held[0] ? 1 : 0) | (held[1] ? 2 : 0) | (held[2] ? 4 : 0));
}

void RigPlayer::SetSpeed(double speed) {
    Advance();
    speed_ = std::clamp(speed, 0.01, 10.0);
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
    const double behind = clock_() - anchorSeconds_;
    const double hertz = rig_.Frequency();
    const auto target = anchorCycle_ + static_cast<std::uint64_t>(behind * speed_ * hertz);
    const auto most = static_cast<std::uint64_t>(kMostBehindSeconds * speed_ * hertz);
    const std::uint64_t end = std::min(target, rig_.Cycle() + most);
    if (target > rig_.Cycle() && RunTo(end, until)) {
        Anchor();
        return true;
    }
    if (target > rig_.Cycle() + most) Anchor();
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
                cellsSince_ = anchorSeconds_ +
                              (static_cast<double>(pass->end) - static_cast<double>(anchorCycle_)) /
                                  (rig_.Frequency() * speed_);
            }
            shown_ = LocateCubeFrame(program_, cells_, shown_, HeldCombination(held_));
        }
        if (until && shown_ == *until) return true;
    }
    return false;
}

void RigPlayer::Anchor() {
    anchorSeconds_ = clock_();
    anchorCycle_ = rig_.Cycle();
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
