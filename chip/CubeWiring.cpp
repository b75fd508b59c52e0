// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/CubeWiring.h"

#include <algorithm>
#include <map>

#include "base/Language.h"
#include "chip/WiringSettings.h"
#include "program/SimError.h"

namespace ledcube::chip {

namespace {

Pin PinNamed(const Chip& chip, std::string_view name) {
    const std::vector<ChipPin> pins = ChipPins(chip);
    if (const ChipPin* pin = FindChipPin(pins, name)) return pin->pin;
    throw std::logic_error("no pin " + std::string(name));
}

std::vector<Pin> PinsNamed(const Chip& chip, std::initializer_list<const char*> names) {
    std::vector<Pin> pins;
    for (const char* name : names) pins.push_back(PinNamed(chip, name));
    return pins;
}

// Pins `first` to `first + count - 1` of a board's header ("D", 22).
std::vector<Pin> HeaderRun(const Chip& chip, const char* prefix, int first, int count) {
    std::vector<Pin> pins;
    for (int k = first; k < first + count; ++k)
        pins.push_back(PinNamed(chip, prefix + std::to_string(k)));
    return pins;
}

CubeWiring ShiftDefault(const Chip& chip, int size, std::vector<Pin> buttons) {
    CubeWiring wiring;
    wiring.size = size;
    wiring.driver = CubeDriver::Shift;
    wiring.latch = SpiPinsOf(chip).select;
    wiring.buttons = std::move(buttons);
    wiring.columnsLitHigh = wiring.layersOnHigh = true;
    wiring.buttonsPressedHigh = false;
    return wiring;
}

}  // namespace

int ColumnRegisters(int size) {
    return (size * size + 7) / 8;
}

bool LayersOnChain(const CubeWiring& wiring) {
    return wiring.driver == CubeDriver::Shift && wiring.layers.empty();
}

int ChainRegisters(const CubeWiring& wiring) {
    return ColumnRegisters(wiring.size) + (LayersOnChain(wiring) ? 1 : 0);
}

SpiPins SpiPinsOf(const Chip& chip) {
    switch (chip.wiring) {
        case Wiring::Arduino:
            return {{'B', 3}, {'B', 5}, {'B', 2}};
        case Wiring::Mega:
            return {{'B', 2}, {'B', 1}, {'B', 0}};
        default:
            return {{'B', 5}, {'B', 7}, {'B', 4}};
    }
}

std::optional<CubeWiring> DefaultCubeWiring(const Chip& chip, int size) {
    if (size < 4 || size > kMostCubeSize || chip.wiring == Wiring::Atmega8535) return std::nullopt;
    const bool board = chip.wiring == Wiring::Arduino;
    const bool mega = chip.wiring == Wiring::Mega;
    const std::vector<Pin> buttons = board  ? PinsNamed(chip, {"A0", "A1", "A2"})
                                     : mega ? PinsNamed(chip, {"A8", "A9", "A10"})
                                            : PinsNamed(chip, {"PD2", "PD3", "PD4"});
    if (size > (mega ? 5 : 4)) return ShiftDefault(chip, size, buttons);
    CubeWiring wiring;
    wiring.size = size;
    if (board) {
        wiring.columns = HeaderRun(chip, "D", 0, 14);
        for (const Pin pin : PinsNamed(chip, {"A0", "A1"})) wiring.columns.push_back(pin);
        wiring.layers = PinsNamed(chip, {"A2", "A3", "A4", "A5"});
        wiring.columnsLitHigh = false;
        return wiring;
    }
    if (mega) {
        wiring.columns = HeaderRun(chip, "D", 22, size * size);
        wiring.layers = HeaderRun(chip, "A", 0, size);
    } else {
        for (const char port : {'A', 'C'})
            for (int bit = 0; bit < 8; ++bit) wiring.columns.push_back({port, bit});
        for (int bit = 0; bit < 4; ++bit) wiring.layers.push_back({'B', bit});
    }
    wiring.buttons = buttons;
    return wiring;
}

bool IsCubeWiringText(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = Lower(text.substr(start, end - start));
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
        if (line.starts_with("cube=")) return true;
        start = end + 1;
    }
    return false;
}

std::string CubeWiringText(const Chip& chip, const CubeWiring& wiring) {
    const auto name = [&](Pin pin) { return PinName(chip, pin); };
    std::string text =
        std::string("chip = ") + chip.id + "\ncube = " + std::to_string(wiring.size) +
        "\ndriver = " + (wiring.driver == CubeDriver::Direct ? "direct" : "shift") + "\n";
    for (std::size_t c = 0; c < wiring.columns.size(); ++c)
        text += "column" + std::to_string(c + 1) + " = " + name(wiring.columns[c]) + "\n";
    if (wiring.driver == CubeDriver::Shift) {
        const SpiPins spi = SpiPinsOf(chip);
        text += "data = " + name(spi.data) + "\nclock = " + name(spi.clock) +
                "\nlatch = " + name(wiring.latch) + "\n";
        if (wiring.enable) text += "enable = " + name(*wiring.enable) + "\n";
    }
    for (std::size_t z = 0; z < wiring.layers.size(); ++z)
        text += "layer" + std::to_string(z + 1) + " = " + name(wiring.layers[z]) + "\n";
    for (std::size_t b = 0; b < wiring.buttons.size(); ++b)
        text += "BP" + std::to_string(b + 1) + " = " + name(wiring.buttons[b]) + "\n";
    const auto level = [](bool high) { return high ? "high\n" : "low\n"; };
    text += std::string("columns lit = ") + level(wiring.columnsLitHigh) +
            "layers on = " + level(wiring.layersOnHigh);
    if (!wiring.buttons.empty())
        text += std::string("buttons pressed = ") + level(wiring.buttonsPressedHigh);
    return text;
}

std::string CubeWiringSummary(const Chip& chip, const CubeWiring& wiring) {
    const auto name = [&](Pin pin) { return PinName(chip, pin); };
    std::string text;
    if (wiring.driver == CubeDriver::Shift) {
        const SpiPins spi = SpiPinsOf(chip);
        text = Tr("Wiring", "a chain of %1 74HC595: data %2, clock %3, latch %4")
                   .Arg(ChainRegisters(wiring))
                   .Arg(name(spi.data))
                   .Arg(name(spi.clock))
                   .Arg(name(wiring.latch));
    } else {
        text = Tr("Wiring", "columns on %1 to %2")
                   .Arg(name(wiring.columns.front()))
                   .Arg(name(wiring.columns.back()));
    }
    if (!wiring.layers.empty())
        text = Tr("Wiring", "%1, layers on %2 to %3")
                   .Arg(text)
                   .Arg(name(wiring.layers.front()))
                   .Arg(name(wiring.layers.back()));
    return text;
}

}  // namespace ledcube::chip
