// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "chip/Chips.h"
#include "chip/ShowDecoder.h"
#include "firmware/FirmwareText.h"
#include "pipeline/CubeBuild.h"

namespace ledcube::player {

// What an export made: how many frames it drew and how long they last, or
// why there are none.
struct Exported {
    int frames = 0;
    double ms = 0;
    QString problem;
};

// Builds the last program of `program` for the chip (unrolled, else compact)
// and writes what its simulated chip shows under `buttons`, one round of the
// frames, as an animated GIF named `gif`. Never throws: a failure is the
// result's problem.
Exported ExportAnimation(const std::string& program, const std::string& name,
                         const chip::Chip& chip, SwitchCombination buttons, const std::string& gif);

// The same of a cube of 4 or more a side: its program built for the chip and
// wiring it names, proven, and one round of what the simulated chip shows
// under `buttons` drawn.
Exported ExportCubeAnimation(const pipeline::CubeSource& source, SwitchCombination buttons,
                             const std::string& gif);

// "Wrote ~/D/cube1.gif: 12 frames, 3.1 s under BP1."
QString ExportedSentence(const Exported& exported, const QString& gif, SwitchCombination buttons);

}  // namespace ledcube::player
