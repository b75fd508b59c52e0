// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "effects/Effect.h"
#include "sim/SimOptions.h"

namespace ledcube::sim {

// `ledcube-sim --effect NAME|FILE`: writes --save OUT.c, a program of the
// effect's --frames frames of --ms each, as the editor writes one (one Aucun
// sequence between Commencer and Finir), never over a file without --force.
// Returns the exit status: 0 written, 1 the effect or the file failed.
int EffectStage(const SimOptions& options, std::ostream& out, std::ostream& err);

// The effect a name or a file names: a path when it holds a / or ends in .js;
// a name is the user's effect of that name, else the built-in one. Raises
// SimError listing the effects when there is none of that name.
effects::Effect FindEffect(const std::string& wanted);

// The effect --effect names, its --set values, the --ms of each frame and how many (--frames).
struct ChosenEffect {
    effects::Effect effect;
    effects::SettingValues values;
    int ms;
    int frames;
};
ChosenEffect ChooseEffect(const SimOptions& options);

// Writes --save, never over a file without --force; raises SimError.
void SaveProgram(const SimOptions& options, const std::string& text);

}  // namespace ledcube::sim
