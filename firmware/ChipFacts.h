// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ledcube {

// The chip the cube is built around, the ATmega8535, as delivered: its RC
// oscillator at 1 MHz, and its memories in bytes. Every figure the program
// says of it derives from these (the generated program's pass: PassTiming.h).
inline constexpr unsigned kCubeChipClockHz = 1000000;
inline constexpr int kFlashBytes = 8192;
inline constexpr int kRamBytes = 512;

// A cube of 4 or more a side: one pass over its layers in ms, every layer an
// equal slot of it (125 Hz), and the longest a pass may take and look steady.
inline constexpr int kCubePassMs = 8;
inline constexpr double kLongestCubePassMs = 10;

}  // namespace ledcube
