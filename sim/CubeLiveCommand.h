// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "chip/CubeWiring.h"
#include "chip/FirmwareBuild.h"
#include "sim/SimOptions.h"

namespace ledcube::sim {

// `ledcube-sim --live --port PORT` on a cube program of 4 or more a side:
// puts the cube's live program on it first with --flash (built and proven
// for the chip and wiring), then runs the program's build on its simulated
// chip against the wall clock and streams each frame it shows to the cube
// for --ms, holding the buttons given and those the cube reports. Returns the
// exit status: 0 streamed, 1 the cube could not be had or flashed.
int CubeLiveStage(const SimOptions& options, const chip::Firmware& firmware, const chip::Chip& chip,
                  const chip::CubeWiring& wiring, double ms, std::ostream& out, std::ostream& err);

}  // namespace ledcube::sim
