// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "firmware/FirmwareText.h"
#include "model/CubeCells.h"

namespace ledcube::program {

// One frame of an animation: its cells and how many passes it lasts (15 ms
// each on the 3×3×3, kCubePassMs on a larger cube).
struct AnimationFrame {
    std::int32_t repeatCount = 0;
    CubeCells cells;
    bool operator==(const AnimationFrame&) const = default;
};

// One block of a program's body, as the editor appends it: a frame, the test
// that opens a sequence, or the brace that closes it.
struct AnimationBlock {
    enum class Kind { Frame, Open, Close };
    Kind kind = Kind::Frame;
    SwitchCombination combination = SwitchCombination::Aucun;  // of an Open block
    AnimationFrame frame;                                      // of a Frame block
    bool operator==(const AnimationBlock&) const = default;

    static AnimationBlock Frame(AnimationFrame frame) { return {Kind::Frame, {}, frame}; }
    static AnimationBlock Open(SwitchCombination combination) {
        return {Kind::Open, combination, {}};
    }
    static AnimationBlock Close() { return {Kind::Close, {}, {}}; }
};

// A whole program as its blocks, in the order they stand in the file; every
// Open has its Close and sequences never nest. Edits work on the blocks, so
// the program's text is always what the editor would have written. Every
// frame has `size` LEDs a side.
struct Animation {
    std::vector<AnimationBlock> blocks;
    int size = kLeastCubeSize;
    bool operator==(const Animation&) const = default;
};

}  // namespace ledcube::program
