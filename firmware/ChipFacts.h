// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ledcube {

// The chip the cube is built around, the ATmega8535, as delivered: its RC
// oscillator at 1 MHz, and its memories in bytes. Every figure the program
// says of it derives from these (the generated program's pass: PassTiming.h).
inline constexpr unsigned kCubeChipClockHz = 1000000;
inline constexpr int kFlashBytes = 8192;
inline constexpr int kRamBytes = 512;

}  // namespace ledcube
