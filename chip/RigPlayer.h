// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "chip/CubePlayer.h"
#include "chip/CubeRig.h"
#include "chip/PlayPace.h"
#include "program/CubeProgram.h"

namespace ledcube::chip {

// A larger cube's frame with the place of its sequence, in program order.
struct PlacedCubeFrame {
    const program::CubeFrame* frame;  // in the program, which outlives this
    SwitchCombination buttons;
    int sequence;  // from 0
};
std::vector<PlacedCubeFrame> PlacedCubeFrames(const program::CubeProgram& program);

// Where a larger cube's frame stands in its program, as a shown frame says it:
// its number from 1, its sequence and its place there (PlayerFrame's fields).
PlayerFrame PlaceOfCubeFrame(const program::CubeProgram& program, int index);

// The frame a pass of these cells shows, from 0: the one at `last` while its
// cells still show, else the next (going round) with those cells in a sequence
// the buttons play, else any with those cells; -1 for none.
int LocateCubeFrame(const std::vector<PlacedCubeFrame>& frames, const CubeCells& cells, int last,
                    std::optional<SwitchCombination> held);

// Plays a cube of 4 or more a side on its simulated rig against a clock: the
// chip runs as many cycles as the clock and the speed ask for, its passes
// are decoded as they come, and the lamps show the last whole pass, as the
// eye sees a scan of 125 passes a second.
class RigPlayer : public ChipPlayer {
  public:
    // Raises SimError when the HEX cannot be loaded.
    RigPlayer(const std::filesystem::path& hex, const Chip& chip, const CubeWiring& wiring,
              program::CubeProgram program, Clock clock);

    void HoldButtons(std::array<bool, 3> held) override;
    void SetSpeed(double speed) override;
    void SetPaused(bool paused) override;
    void StepSlot() override;
    bool Advance(std::optional<int> until = std::nullopt) override;
    bool RunUntilShowing(int frame, std::uint64_t maxCycles) override;
    PlayerFrame Frame() const override;

  private:
    // Runs up to cycle `end` at most, stopping once frame `until` shows; true when it does.
    bool RunTo(std::uint64_t end, std::optional<int> until = std::nullopt);
    void Anchor();

    CubeRig rig_;
    program::CubeProgram program_;
    std::vector<PlacedCubeFrame> frames_;  // the program's, in order
    PlayPace pace_;
    CubePassDecoder decoder_;
    std::array<bool, 3> held_{};
    bool paused_ = false;
    CubeCells cells_;
    double cellsSince_ = 0;
    int shown_ = -1;
};

}  // namespace ledcube::chip
