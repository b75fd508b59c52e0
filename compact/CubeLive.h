// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chip/CubeWiring.h"
#include "chip/FirmwareBuild.h"
#include "model/CubeCells.h"

namespace ledcube::compact {

// Version 2 of the live protocol, for cubes of 4 to 8 a side, as version 1
// but for the size: a frame is kCubeLiveStart, the N³ cells in bytes of 7 bits
// (cell n at bit (n - 1) % 7 of byte (n - 1) / 7, the bits past the last cell
// 0), and the CRC-7 of the start and those bytes; no byte but the start has
// the top bit set. The chip shows a good frame from its next pass of the
// layers until the next good one. The question and the buttons' report are
// version 1's; the hello line is "ledcube-live 2 CHIP N HASH\n", HASH eight hex
// digits of the wiring (FNV-1a of its text).
inline constexpr std::uint8_t kCubeLiveStart = 0xA6;
inline constexpr int kCubeLiveVersion = 2;

// The bytes of a frame of a cube.
std::vector<std::uint8_t> CubeLiveFrame(const CubeCells& cells);
std::string CubeLiveHello(const chip::Chip& chip, const chip::CubeWiring& wiring);

// Why the chip cannot run the live program as wired, in one sentence: its
// wiring takes the serial line's pins (RXD, TXD, as the Uno's 4×4×4 does), or
// its clock makes no serial speed; none when it can.
std::optional<std::string> CubeLiveProblem(const chip::Chip& chip, const chip::CubeWiring& wiring);

// The live program of a cube, as C for avr-gcc: the firmware's driver, each
// frame received held until the next, the serial line read all the while and
// the buttons reported. Raises SimError with CubeLiveProblem.
std::string CubeLiveSource(const chip::Chip& chip, const chip::CubeWiring& wiring);

// Builds the live program in `folder` and proves it on its simulated chip
// before it may be flashed: asked, it answers its hello line; sent a good
// frame, one with a bit flipped, one cut short and another good one, it shows
// the good ones alone, whole passes; with BP1 held (a wiring with buttons) it
// reports it. Raises SimError naming what it did wrong.
chip::Firmware BuildCubeLiveProgram(const chip::Chip& chip, const chip::CubeWiring& wiring,
                                    const ScratchFolder& folder);

}  // namespace ledcube::compact
