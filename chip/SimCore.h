// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "chip/Chips.h"

struct avr_t;

namespace ledcube::chip {

// simavr's core of a chip, made and initialised at the chip's clock, saying
// only its errors; asleep it moves on to its next event at once (those who
// need real time pace it themselves), and an external interrupt's level mode
// does not poll its pin every cycle (the cube's programs enable none). Raises
// SimError when simavr has no such core.
::avr_t* MakeCore(const Chip& chip);

// The cycle before which a busy-wait loop at the program counter may be
// passed over: the core's next event (a timer, the SPI, the serial line)
// or `end`, whichever comes first; none when the core is not running or an
// interrupt is pending or may become so, which is served as it comes.
std::optional<std::uint64_t> PassOverLimit(const ::avr_t& avr, std::uint64_t end);

}  // namespace ledcube::chip
