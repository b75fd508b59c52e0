// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chip/Chips.h"
#include "chip/WiringFile.h"
#include "model/CubeCells.h"

namespace ledcube::chip {

// How the columns of a cube of 4 or more a side are driven.
enum class CubeDriver {
    Direct,  // one pin a column
    Shift,   // a chain of 74HC595 on the chip's SPI
};

// How a cube of N LEDs a side is wired to a chip: its N² columns (an LED of
// every layer each) and N layers, and the push buttons if any.
struct CubeWiring {
    int size = 4;
    CubeDriver driver = CubeDriver::Direct;
    std::vector<Pin> columns;   // direct: the pin of column 1 to N²
    std::vector<Pin> layers;    // the pin of layer 1 to N; none: on the chain's last register
    Pin latch{};                // shift: the registers' storage clock (RCLK)
    std::optional<Pin> enable;  // shift: their output enable (OE, low enables), to blank
    std::vector<Pin> buttons;   // BP1 to BP3, or none
    bool columnsLitHigh = true;
    bool layersOnHigh = true;
    bool buttonsPressedHigh = false;
    bool operator==(const CubeWiring&) const = default;
};

// The chip and wiring a cube program is built for.
struct CubeTarget {
    Chip chip;
    CubeWiring wiring;
    bool operator==(const CubeTarget&) const = default;
};

// The registers of the chain: those of the columns (8 a register, column 1
// on the Q0 of the one nearest the chip), then one for the layers if they are on it.
int ColumnRegisters(int size);
int ChainRegisters(const CubeWiring& wiring);
bool LayersOnChain(const CubeWiring& wiring);

// The chip's hardware SPI: MOSI, SCK and SS (which must stay an output).
struct SpiPins {
    Pin data;
    Pin clock;
    Pin select;
};
SpiPins SpiPinsOf(const Chip& chip);

// The wiring a cube of this size has on the chip when the user gives none:
// on the Uno and Nanos a 4×4×4 direct (columns D0 to D13, A0, A1 lit low,
// layers A2 to A5 on high, no buttons) and larger cubes on a chain (data D11,
// clock D13, latch D10, layers on the ninth register, buttons A0 to A2 pressed
// low); on the Mega direct up to 5×5×5 (columns from D22, layers from A0,
// buttons A8 to A10); on the 40-pin chips direct at 4×4×4 and a chain above.
// None on the ATmega8535, which has no room for the table of a cube this size.
std::optional<CubeWiring> DefaultCubeWiring(const Chip& chip, int size);

// A cube's wiring read: the chip it names and what the user should hear of it.
struct CubeWiringRead {
    Chip chip;
    CubeWiring wiring;
    std::vector<std::string> warnings;
};

// Reads a cube's wiring: chip, cube (the size), driver (direct or shift),
// column1 ... (direct), layer1 ... (direct, or shift with layers on pins),
// data, clock, latch, enable (shift), BP1 to BP3 (all or none), columns lit,
// layers on, buttons pressed (high or low). `firstLine` numbers the text's
// first line. Raises SimError naming the line of the first thing wrong.
CubeWiringRead ReadCubeWiring(std::string_view text, std::string_view name,
                              const std::optional<Chip>& given, int firstLine = 1);

// Whether a wiring's text is a cube's (it says `cube = N`).
bool IsCubeWiringText(std::string_view text);

// The wiring as ReadCubeWiring reads it back, one setting a line.
std::string CubeWiringText(const Chip& chip, const CubeWiring& wiring);

// "74HC595 chain: data D11, clock D13, latch D10", "columns on D0 to A1, layers on A2 to A5".
std::string CubeWiringSummary(const Chip& chip, const CubeWiring& wiring);

}  // namespace ledcube::chip
