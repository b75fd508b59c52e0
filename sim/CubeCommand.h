// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "compact/CubeProof.h"
#include "sim/SimOptions.h"

namespace ledcube::sim {

// `ledcube-sim --effect NAME --cube N` (N from 4): writes --save OUT.c, the
// program of a cube of N a side for --chip (the Uno unless told) wired as
// --wiring says or as the chip's default. Returns the exit status.
int CubeEffectStage(const SimOptions& options, std::ostream& out, std::ostream& err);

// ledcube-sim on a cube program (`text`, read from options.file): builds it
// for the chip and wiring its first lines name (or --chip's default wiring,
// or --wiring), proves the build on its simulated chip, reports what the cube
// shows under --buttons, writes --hex and flashes with --flash. Raises
// Exception on what cannot be done; returns the exit status otherwise.
int CubeProgramStage(const SimOptions& options, const std::string& text, std::ostream& out,
                     std::ostream& err);

// `ledcube-sim --wiring-test --cube N`: the wiring test of a cube of N a side
// (chip::CubeWiringTest) for --chip and its wiring, run as a program is.
int CubeWiringTestStage(const SimOptions& options, std::ostream& out, std::ostream& err);

// What the cube showed, one row a frame: its start and duration in ms, its
// passes and its cells, a line where each round of `roundPasses` begins.
std::string CubeReport(const compact::CubeRun& run, long roundPasses);

}  // namespace ledcube::sim
