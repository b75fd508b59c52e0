// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chip/CubeRig.h"
#include "chip/FirmwareBuild.h"
#include "program/CubeProgram.h"

namespace ledcube::compact {

// What a cube's firmware showed on its simulated chip under some buttons.
struct CubeRun {
    SwitchCombination buttons;
    unsigned frequency;
    std::vector<chip::CubePass> passes;
    double ms;  // how long it ran
};

// Runs a cube's firmware for `ms` of cube time with the buttons held.
CubeRun RunCube(const chip::Firmware& firmware, const chip::Chip& chip,
                const chip::CubeWiring& wiring, SwitchCombination buttons, double ms);

// The combinations a wiring can hold: all four with buttons, Aucun alone without.
std::vector<SwitchCombination> HeldCombinations(const chip::CubeWiring& wiring);

// The passes of one round of the frames that play under the buttons.
long CubeRoundPasses(const program::CubeProgram& program, SwitchCombination buttons);

// For each frame shown, the round of the sequence it belongs to (1 for the
// first), counted by passes; all 1 when the round is unknown (0).
std::vector<long> CubeRounds(const std::vector<chip::CubeShownFrame>& frames, long roundPasses);

// What is wrong with a run against the program, first thing first, or nothing:
// the frames shown (those with the same cells in a row as one) must be the
// program's under those buttons, round after round, each for its passes (the
// run's last may be cut); every pass over the layers at most 10 ms, its slots
// equal within 1 %; and no slot showing anything but its layer's columns
// for more than 1 % of it.
std::optional<std::string> CubeRunDifference(const CubeRun& run,
                                             const program::CubeProgram& program,
                                             unsigned slotCycles);

// How long the proof runs a build under `buttons`: a round of the frames, its
// longest frame more and a pass to begin.
double CubeProofMs(const program::CubeProgram& program, SwitchCombination buttons,
                   const chip::Chip& chip);

// Proves a build before it is written or flashed: run on its simulated chip
// under each combination the wiring holds, for a round of the frames and a
// frame more, it must show what CubeRunDifference asks. Raises SimError
// naming the build ("the build for the Arduino Uno (ATmega328P)") and the
// first thing that differs. A run already made (`known`, the report's) stands
// for its combination when it ran long enough.
void ProveCubeBuild(const chip::Firmware& firmware, const chip::Chip& chip,
                    const chip::CubeWiring& wiring, const program::CubeProgram& program,
                    const CubeRun* known = nullptr);

}  // namespace ledcube::compact
