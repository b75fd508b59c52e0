// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "model/CubeCells.h"

namespace ledcube::chip {

// What the LEDs of a cube are given at a moment: the layers switched on and
// the columns driven to their lit level.
struct CubeLamps {
    std::uint8_t layers = 0;    // bit z: layer z + 1
    std::uint64_t columns = 0;  // bit c: column c + 1
    bool operator==(const CubeLamps&) const = default;
};

struct LampChange {
    std::uint64_t cycle;
    CubeLamps lamps;
};

// The cube shown once: a slot of each layer from the bottom, one right after the other.
struct CubePass {
    std::uint64_t start;  // cycles: where layer 1 went on
    std::uint64_t end;    // where the next layer 1 goes on, or the last layer went off
    CubeCells cells;
    std::uint64_t shortestSlot;
    std::uint64_t longestSlot;
    // The longest a slot showed anything but its layer's columns (another
    // layer's, or two layers at once): what blanking keeps to nothing.
    std::uint64_t mostGhost;
};

// Decodes a cube's passes from the changes of its lamps, as they come. A slot
// is where exactly one layer is on; what it shows is the columns it held
// longest, the rest of its time lit otherwise is its ghost. Slots of layers 1
// to N in a row, each beginning within a slot of the one before, are a pass.
class CubePassDecoder {
  public:
    explicit CubePassDecoder(int size);

    // Takes the next change (cycles never go back); the pass it finishes, if any.
    std::optional<CubePass> Feed(const LampChange& change);

  private:
    struct Slot {
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        int layer = -1;
        std::uint64_t columns = 0;  // held longest so far
        std::uint64_t held = 0;     // how long
        std::uint64_t ghost = 0;    // how long it showed other LEDs
    };
    // The time from `since_` to `until` in the state now.
    void Account(std::uint64_t until);
    std::optional<CubePass> CloseSlot();

    int size_;
    CubeLamps now_;
    std::uint64_t since_ = 0;
    Slot slot_;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> columnsTime_;  // this slot's patterns
    std::uint64_t between_ = 0;  // several layers at once since the last slot
    std::vector<Slot> pass_;
};

// A frame as the cube showed it: passes in a row with the same cells.
struct CubeShownFrame {
    std::uint64_t start;  // cycles
    int passes;
    std::uint64_t cycles;
    CubeCells cells;
};

// Consecutive passes with the same cells as frames.
std::vector<CubeShownFrame> CubeFrames(const std::vector<CubePass>& passes);

}  // namespace ledcube::chip
