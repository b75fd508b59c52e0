// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "firmware/ChipFacts.h"

namespace ledcube {

// CPU cycles of one 5 ms layer slot of the generated program at a clock: the
// delay's cycles and the code around it (measured on the ATmega8535 at 1 MHz).
unsigned SlotCycles(unsigned clockHz);

// CPU cycles of one pass of a frame of the generated program at a clock: its
// three slots and the loop that counts the passes (measured on the simulated
// chip to within a few cycles, which vary with the cells lit).
unsigned PassCycles(unsigned clockHz);

// One pass of the compact and live programs, whose timer paces each slot to
// SlotCycles: three slots.
unsigned PacedPassCycles(unsigned clockHz);

// How long one pass of a frame of the generated program lasts on a chip at
// this clock, in ms (PassCycles).
double PassMs(unsigned clockHz);

// How long a frame of `passes` passes shows, as every window says it: "13
// passes ≈ 199.6 ms", "1,333 passes ≈ 20.47 s", "0 passes, never shown".
std::string PassesText(std::int32_t passes, unsigned clockHz);
// The same of passes that last `passMs` each (a larger cube's).
std::string PassesTextOf(std::int32_t passes, double passMs);

}  // namespace ledcube
