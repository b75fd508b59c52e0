// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "chip/CubeWiring.h"
#include "compact/CubeProof.h"
#include "pipeline/BuildPipeline.h"
#include "program/CubeProgram.h"

namespace ledcube::pipeline {

// The program of a cube of 4 or more a side as it is built: its whole text,
// the program it reads as, and the chip and wiring its first lines name.
struct CubeSource {
    std::string text;
    program::CubeProgram program;
    chip::CubeTarget target;
    std::string fileName;  // names the source in the compiler's messages
};

// A run a caller needs of a cube's build: under these buttons, at least `ms`
// long. The proof uses it rather than running again.
struct CubeRunWanted {
    SwitchCombination buttons = SwitchCombination::Aucun;
    double ms = 0;
};

// Compiles a cube's program for its chip and wiring in `scratch`, unproven:
// what the player plays. Raises SimError when its table holds more than one
// object may or the build does not fit its chip, BuildError when the compiler
// refuses it.
chip::Firmware CompileCube(const CubeSource& source, const ScratchFolder& scratch);

// A cube's build, proven on its simulated chip, and the run asked for.
struct CubeBuilt {
    BuiltProgram built;
    std::optional<compact::CubeRun> run;
};

// Builds a cube's program for its chip and wiring and proves it before it is
// flashed or drawn (compact::ProveCubeBuild). Raises BuildError when the
// compiler refuses it, SimError when it does not fit its chip or the proof
// finds a difference.
CubeBuilt BuildCube(const CubeSource& source, std::optional<CubeRunWanted> run = std::nullopt);

// BuildCube, its failures told as a problem.
BuildOutcome TryBuildCube(const CubeSource& source);

// The frames one round of the sequence under `buttons` shows on a cube's
// simulated chip, from its proven build: what an exported animation draws.
// Raises as BuildCube does, and SimError when no frame plays under them.
std::vector<chip::CubeShownFrame> CubeRoundShown(const CubeSource& source,
                                                 SwitchCombination buttons);

}  // namespace ledcube::pipeline
