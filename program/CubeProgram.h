// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/ChipFacts.h"
#include "firmware/FirmwareText.h"
#include "model/CubeCells.h"

namespace ledcube::program {

// A frame of a cube of 4 or more a side lasts whole passes of kCubePassMs.
using ledcube::kCubePassMs;
// The longest frame: its passes are counted in 16 bits, 0xFFFF marking a sequence.
inline constexpr int kMostCubeFrameMs = 65534 * kCubePassMs;

// The passes a frame of `ms` lasts: none under one pass.
constexpr int CubePasses(int ms) {
    return ms < 0 ? 0 : ms / kCubePassMs;
}

// A frame of a cube program and how long it shows, as written.
struct CubeFrame {
    CubeCells cells;
    int ms = 0;
    bool operator==(const CubeFrame&) const = default;
};

// The frames played while one push-button combination holds.
struct CubeSequence {
    SwitchCombination buttons = SwitchCombination::Aucun;
    std::vector<CubeFrame> frames;
    bool operator==(const CubeSequence&) const = default;
};

// An animation of a cube of N LEDs a side (4 to 8): its sequences in the
// order the firmware tries them, round after round.
struct CubeProgram {
    int size = 4;
    std::vector<CubeSequence> sequences;
    bool operator==(const CubeProgram&) const = default;
};

// The frames a program plays, one round, under a combination.
std::vector<CubeFrame> FramesUnder(const CubeProgram& program, SwitchCombination buttons);

// The first line of a cube program file: "/* ledcube 8x8x8 cube program".
std::string CubeProgramMark(int size);
// Whether a file's text is a cube program (its first line is the mark), and its size.
bool IsCubeProgram(std::string_view text);
std::optional<int> CubeProgramSize(std::string_view text);

// The table of a program as the file holds it, one line a row: "S(BP1)," where
// a sequence begins, "F(80, 0x0000, 0x0660, 0x0660, 0x0000)," a frame: its ms,
// then its layers from the bottom in hex, bit x + N·y of a layer the LED of
// column x from the left, row y from the back.
std::string CubeRowsText(const CubeProgram& program);

// A cube program file read: the program, the wiring it names (the lines of
// its first comment, after the mark) and where those lines begin.
struct CubeFileRead {
    CubeProgram program;
    std::string wiring;
    int wiringLine = 2;
};

// Reads one frame row ("F(80, 0x0001, ...),") of a cube of `size`; raises
// SimError naming `line` when it is not one.
CubeFrame ReadCubeFrameRow(std::string_view row, int size, int line);

// Reads a cube program file. Raises SimError naming the line of the first
// thing wrong: no mark, the wiring comment not closed, no table or a table not
// closed, a row that is neither a sequence nor a frame of this size, a frame
// before any sequence, a duration outside 0 to kMostCubeFrameMs, a layer
// with bits beyond its N² LEDs.
CubeFileRead ReadCubeFile(std::string_view text);

// The line that opens the table in the file and the one that closes it.
inline constexpr std::string_view kCubeTableOpen =
    "static const struct ledcube_row ledcube_show[] PROGMEM = {";
inline constexpr std::string_view kCubeTableClose = "};";

}  // namespace ledcube::program
