// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chip/Chips.h"

struct avr_t;

namespace ledcube::chip {

// simavr's core of a chip, made and initialised at the chip's clock, saying
// only its errors; asleep it moves on to its next event at once (those who
// need real time pace it themselves), and an external interrupt's level mode
// does not poll its pin every cycle (the cube's programs enable none). Raises
// SimError when simavr has no such core.
::avr_t* MakeCore(const Chip& chip);

}  // namespace ledcube::chip
