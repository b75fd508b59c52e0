// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "chip/CubeWiring.h"
#include "pipeline/CubeBuild.h"
#include "program/CubeProgram.h"
#include "program/ProgramReader.h"

namespace ledcube::player {

// A program as the document hands it to the engine to build and play: read
// once on the window's side, never parsed again by the engine.
struct ProgramToPlay {
    std::string text;  // a whole program, ready to compile
    // Its frames; none when it is edited beyond reading.
    std::optional<std::vector<program::RecordedFrame>> frames;
    // The sequence being recorded, whose buttons the player holds.
    std::optional<SwitchCombination> openSequence;
    QString name;   // the program's file name in messages
    QString where;  // which program of the file, and what is unusual about it
    // The first line whose cells are not 0 or 1, which the compact build refuses.
    std::optional<QString> notOnOff;
    // A cube of 4 or more a side: its program and what it is built for; none
    // for the 3×3×3, which the chip chosen in the window plays.
    struct Larger {
        program::CubeProgram program;
        chip::CubeTarget target;
    };
    std::optional<Larger> larger;
    // Another program than the one playing: it plays from its start, under the
    // user's buttons alone.
    bool another = false;
};

// A cube of 4 or more a side's program as it is built; none for the 3×3×3.
inline std::optional<pipeline::CubeSource> CubeSourceOf(const ProgramToPlay& program) {
    if (!program.larger) return std::nullopt;
    return pipeline::CubeSource{program.text, program.larger->program, program.larger->target,
                                program.name.toStdString()};
}

}  // namespace ledcube::player
