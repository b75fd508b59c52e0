// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/ChildProcess.h"
#include "base/TextFile.h"
#include "chip/BuildError.h"
#include "chip/Chips.h"

namespace ledcube::chip {

// The stack the generated program needs: main calls Leds and delay_ms, which
// push nothing, so a return address of 2 bytes; the allowance leaves room for
// what a hand edit may add.
inline constexpr int kStackAllowance = 32;

// The most code a build links: the flash's addresses end where the data's begin.
inline constexpr int kMostCodeBytes = 0x800000;

// Bytes of flash and RAM that a build takes.
struct ProgramSizes {
    int flash;  // code and initial data: the bytes of the HEX
    int data;   // initialised variables
    int bss;    // zeroed variables
    Chip chip = kAtmega8535;
    int Ram() const { return data + bss + kStackAllowance; }
    bool Fits() const { return flash <= chip.flashBytes && Ram() <= chip.ramBytes; }
};

// "flash 2,346 of 8,192 bytes (28.6 %), RAM 32 of 512 bytes (6.3 %: data 0, bss 0, stack 32)";
// another chip than the cube's is named with its clock: "...; ATmega32 at 1 MHz"
std::string SizesLine(const ProgramSizes& sizes);

// Why a build does not fit its chip, with the numbers: "the program needs
// 8,484 bytes of flash, and the ATmega8535 has 8,192".
std::string NotFittingMessage(const ProgramSizes& sizes);

// A build of a program.
struct Firmware {
    std::filesystem::path hex;  // Intel HEX, what goes into the chip
    ProgramSizes sizes;
    std::string compilerLog;  // what avr-gcc said, warnings included
};

// Compiles a generated program with avr-gcc -Os for a chip (the cube's
// ATmega8535 unless told), at its clock and with its wiring, into an Intel HEX
// in `scratch`. The flash is not
// limited at the link, so a program too large still gets its real size (check
// Fits). `fileName` names the source in the compiler's messages. Raises
// BuildError, with the compiler's messages, when the program does not build.
Firmware BuildFirmware(std::string_view source, const std::string& fileName,
                       const ScratchFolder& scratch, const Chip& chip = kAtmega8535);

// Compiles C for avr-libc as it stands, as BuildFirmware does the generated
// program once it is made standard C for the chip.
Firmware CompileFirmware(std::string_view source, const std::string& fileName,
                         const ScratchFolder& scratch, const Chip& chip);

}  // namespace ledcube::chip
