// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chip/ShowDecoder.h"
#include "chip/SimulatedBoard.h"
#include "model/CubeCells.h"

namespace ledcube::test {

// The frames a recording shows with any LED lit, the same cells in a row as
// one; the first is left out, its pass cut by the recording's start.
std::vector<chip::ShownFrame> LitFrames(const chip::PortTrace& trace);

// A frame a board was sent live, whole and with its check right.
struct SentFrame {
    std::string cells;  // as CellsText writes them
    bool lit;
    // The next frame came within a pass: the board may have replaced it
    // before it showed a whole pass (a board's thread that fell behind reads
    // two frames at once).
    bool brief;
};

// The frames in the bytes a board was sent; `passCycles` is its pass.
std::vector<SentFrame> SentFrames(const std::vector<chip::SimulatedBoard::SentByte>& bytes,
                                  std::uint64_t passCycles);

// The cells of the frames with LEDs lit, in the order sent.
std::vector<std::string> LitCells(const std::vector<SentFrame>& sent);

// How many frames of `round` the frames sent passed over, going round it in
// order (a machine busy elsewhere may send the newer of two frames due at
// once); none when a frame sent after the first is not the round's.
std::optional<int> SkippedInRound(const std::vector<std::string>& sent,
                                  const std::vector<std::string>& round);

// Where what the board showed with LEDs lit differs from what it was sent
// (a frame brief, or with the cells already shown, may not show; one frame
// sent before the recording may show first, the last ones sent may be on
// their way); none when it does not.
std::optional<std::string> ShownDiffersFromSent(const std::vector<chip::ShownFrame>& shown,
                                                const std::vector<SentFrame>& sent);

// The frames a board was sent as the live protocol's version 2, for a cube
// of `size` (good ones only).
std::vector<CubeCells> CubeFramesSent(const std::vector<chip::SimulatedBoard::SentByte>& sent,
                                      int size);

}  // namespace ledcube::test
