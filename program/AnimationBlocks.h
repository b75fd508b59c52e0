// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "firmware/FirmwareText.h"
#include "model/CellModel.h"

namespace ledcube::program {

// One frame of an animation: its cells and how many 15 ms passes it lasts.
struct AnimationFrame {
    std::int32_t repeatCount = 0;
    CellState cells;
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
// the program's text is always what the editor would have written.
struct Animation {
    std::vector<AnimationBlock> blocks;
    bool operator==(const Animation&) const = default;
};

}  // namespace ledcube::program
