// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "chip/CubeWiring.h"
#include "program/CubeProgram.h"

namespace ledcube::chip {

// CPU cycles of one layer's slot of a cube of `size` at a clock: a pass over
// the layers takes at most kCubePassMs.
unsigned CubeSlotCycles(unsigned clockHz, int size);
// How long a pass lasts on the chip, in ms.
double CubePassMs(unsigned clockHz, int size);
// "13 passes ≈ 104 ms": how long a frame of `passes` passes lasts on a cube
// of `size` driven by a chip at `clockHz` (the 3×3×3's as PassesText says).
std::string FramePassesText(int passes, unsigned clockHz, int size);

// The program file of a cube of 4 or more a side: complete firmware in C for
// the chip and wiring its first lines name, which avr-gcc builds as it stands.
// A timer paces the layers: each slot the columns go dark (the layers off,
// or the registers' outputs disabled), the next layer's columns are set, then
// its layer goes on; the frames are a table in flash, one a line, which the
// main loop walks as the buttons say, a frame lasting whole passes.
std::string CubeProgramText(const program::CubeProgram& program, const Chip& chip,
                            const CubeWiring& wiring);

// The firmware's includes and the size, slot and layer type it is built on.
std::string CubeDefinitions(const Chip& chip, int size);

// The firmware's pacing and driving of a cube's layers, apart from what it
// shows: the state the timer's interrupt shares with the main loop (the frame
// shown and the next, in ledcube_frame), the interrupt (a new frame comes in
// when the one shown has had its passes, or `held`, as soon as there is one,
// the last staying), the buttons (ledcube_buttons) and the set-up (ledcube_setup).
std::string CubeDriverText(const Chip& chip, const CubeWiring& wiring, bool held);

// The bytes of flash a table row of a cube of `size` takes.
int CubeRowBytes(int size);

// The largest object avr-gcc makes (its sizes are 16-bit and signed): the
// frames' table is one, whatever the chip's flash.
inline constexpr int kMostCubeTableBytes = 32767;
// The rows a cube's table holds: a row a frame, and a row where each sequence begins.
int CubeTableRowsHeld(int size);
// The rows of a program's table.
int CubeTableRows(const program::CubeProgram& program);
// Why a cube's program has more rows than its table holds, in one sentence; none when it fits.
std::optional<std::string> CubeTableProblem(const program::CubeProgram& program);
// Raises SimError with CubeTableProblem's sentence, when there is one.
void CheckCubeTable(const program::CubeProgram& program);

}  // namespace ledcube::chip
