// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/WiringFile.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/Language.h"
#include "chip/FirmwareBuild.h"
#include "chip/WiringSettings.h"
#include "program/SimError.h"

namespace ledcube::chip {

namespace {

std::string PortPinName(Pin pin) {
    return std::string("P") + pin.port + std::to_string(pin.bit);
}

// The Arduino header's name of a port pin of the ATmega328P, if it has one.
std::optional<std::string> HeaderName(Pin pin) {
    if (pin.port == 'D') return "D" + std::to_string(pin.bit);
    if (pin.port == 'B' && pin.bit <= 5) return "D" + std::to_string(8 + pin.bit);
    if (pin.port == 'C' && pin.bit <= 5) return "A" + std::to_string(pin.bit);
    return std::nullopt;
}

// The Mega 2560's header: D0 to D53, then A0 to A15, as port pins.
constexpr Pin kMegaDigital[54] = {
    {'E', 0}, {'E', 1}, {'E', 4}, {'E', 5}, {'G', 5}, {'E', 3}, {'H', 3}, {'H', 4}, {'H', 5},
    {'H', 6}, {'B', 4}, {'B', 5}, {'B', 6}, {'B', 7}, {'J', 1}, {'J', 0}, {'H', 1}, {'H', 0},
    {'D', 3}, {'D', 2}, {'D', 1}, {'D', 0}, {'A', 0}, {'A', 1}, {'A', 2}, {'A', 3}, {'A', 4},
    {'A', 5}, {'A', 6}, {'A', 7}, {'C', 7}, {'C', 6}, {'C', 5}, {'C', 4}, {'C', 3}, {'C', 2},
    {'C', 1}, {'C', 0}, {'D', 7}, {'G', 2}, {'G', 1}, {'G', 0}, {'L', 7}, {'L', 6}, {'L', 5},
    {'L', 4}, {'L', 3}, {'L', 2}, {'L', 1}, {'L', 0}, {'B', 3}, {'B', 2}, {'B', 1}, {'B', 0}};

std::vector<ChipPin> MegaPins() {
    std::vector<ChipPin> pins;
    for (int d = 0; d < 54; ++d) {
        ChipPin pin{kMegaDigital[d], "D" + std::to_string(d), true, true, {}};
        if (d <= 1)
            pin.note = d == 0 ? Tr("Wiring", "the USB serial's RX").Str()
                              : Tr("Wiring", "the USB serial's TX").Str();
        static const char* const kIsp[] = {"MISO", "MOSI", "SCK"};
        if (d >= 50 && d <= 52) pin.note = Tr("Wiring", "the ISP header's %1").Arg(kIsp[d - 50]);
        pins.push_back(pin);
    }
    for (int a = 0; a < 16; ++a)
        pins.push_back({Pin{a < 8 ? 'F' : 'K', a % 8}, "A" + std::to_string(a), true, true, {}});
    return pins;
}

bool HasAnalogOnlyPins(const Chip& chip) {
    return std::string_view(chip.id).starts_with("nano");
}

// The three levels' settings and what `high` means for each.
struct LevelSetting {
    const char* key;
    bool PinWiring::*high;
};
constexpr LevelSetting kLevels[] = {{"leds lit", &PinWiring::ledsLitHigh},
                                    {"layers on", &PinWiring::layersOnHigh},
                                    {"buttons pressed", &PinWiring::buttonsPressedHigh}};

}  // namespace

std::string LineName(int line) {
    if (line < 9) return "LED" + std::to_string(line + 1);
    if (line < 12) return "Etage" + std::to_string(line - 8);
    return "BP" + std::to_string(line - 11);
}

Pin& LinePin(PinWiring& wiring, int line) {
    if (line < 9) return wiring.leds[static_cast<std::size_t>(line)];
    if (line < 12) return wiring.layers[static_cast<std::size_t>(line - 9)];
    return wiring.buttons[static_cast<std::size_t>(line - 12)];
}

Pin LinePin(const PinWiring& wiring, int line) {
    return LinePin(const_cast<PinWiring&>(wiring), line);
}

std::vector<ChipPin> ChipPins(const Chip& chip) {
    if (chip.wiring == Wiring::Mega) return MegaPins();
    std::vector<ChipPin> pins;
    const bool board = chip.wiring == Wiring::Arduino;
    for (const char port : {'A', 'B', 'C', 'D'}) {
        if (board && port == 'A') continue;
        for (int bit = 0; bit < 8; ++bit) {
            const Pin pin{port, bit};
            ChipPin entry{pin, PinName(chip, pin), true, true, {}};
            if (board && port == 'C' && bit == 7) continue;  // the ATmega328P has no PC7
            if (board && port == 'B' && bit >= 6) {
                entry.output = entry.input = false;
                entry.note = Tr("Wiring", "the board's crystal");
            } else if (board && port == 'C' && bit == 6) {
                entry.output = entry.input = false;
                entry.note = Tr("Wiring", "the reset pin");
            } else if (board && port == 'D' && bit <= 1) {
                entry.note = bit == 0 ? Tr("Wiring", "the USB serial's RX").Str()
                                      : Tr("Wiring", "the USB serial's TX").Str();
            } else if (port == 'B') {
                // MOSI, MISO and SCK: PB3 to PB5 on the ATmega328P, PB5 to PB7 on the 40-pin chips.
                const int first = board ? 3 : 5;
                static const char* const kIsp[] = {"MOSI", "MISO", "SCK"};
                if (bit >= first && bit < first + 3)
                    entry.note = Tr("Wiring", "the ISP header's %1").Arg(kIsp[bit - first]);
            }
            pins.push_back(entry);
        }
    }
    if (HasAnalogOnlyPins(chip))
        for (const int bit : {6, 7})
            pins.push_back({Pin{'-', bit}, "A" + std::to_string(bit), false, false,
                            Tr("Wiring", "an analog input only")});
    return pins;
}

std::string PinName(const Chip& chip, Pin pin) {
    if (chip.wiring == Wiring::Arduino)
        if (const auto header = HeaderName(pin)) return *header;
    if (chip.wiring == Wiring::Mega)
        for (const ChipPin& known : MegaPins())
            if (known.pin == pin) return known.name;
    return PortPinName(pin);
}

const ChipPin* FindChipPin(const std::vector<ChipPin>& pins, std::string_view name) {
    const std::string upper = Upper(name);
    const auto pin = std::find_if(pins.begin(), pins.end(), [&](const ChipPin& p) {
        return Upper(p.name) == upper || (p.pin.port != '-' && PortPinName(p.pin) == upper);
    });
    return pin == pins.end() ? nullptr : &*pin;
}

namespace {

// The pin the file gives wired line `line` (LED, layer or button), refused
// when the chip has no such pin, cannot use it so, or another line has it.
const ChipPin& PinOfLine(const WiringSettings& settings, std::string_view name, const Chip& chip,
                         const std::vector<ChipPin>& pins, int line,
                         const std::map<std::pair<char, int>, int>& taken) {
    const std::string lineName = LineName(line);
    const auto found = settings.given.find(Lower(lineName));
    if (found == settings.given.end())
        throw program::SimError(
            Tr("Wiring", "%1: no line gives the pin of %2").Arg(name).Arg(lineName));
    const auto& [value, at] = found->second;
    const ChipPin* pin = FindChipPin(pins, value);
    if (pin == nullptr)
        throw program::SimError(
            Refusal(name, at, Tr("Wiring", "the %1 has no pin %2").Arg(chip.name).Arg(value)));
    const bool button = line >= 12;
    if (!(button ? pin->input : pin->output))
        throw program::SimError(
            Refusal(name, at,
                    (button ? Tr("Wiring", "%1 is %2: the chip cannot read a button on it")
                            : Tr("Wiring", "%1 is %2: the chip cannot drive %3 from it"))
                        .Arg(pin->name)
                        .Arg(pin->note)
                        .Arg(lineName)));
    if (const auto other = taken.find({pin->pin.port, pin->pin.bit}); other != taken.end())
        throw program::SimError(
            Refusal(name, at,
                    Tr("Wiring", "%1 is on %2, which line %3 gives to %4 already")
                        .Arg(lineName)
                        .Arg(pin->name)
                        .Arg(settings.given.at(Lower(LineName(other->second))).line)
                        .Arg(LineName(other->second))));
    return *pin;
}

// Why a pin with a note (the USB serial, the ISP header) is used at the user's risk.
std::string PinWarning(std::string_view name, int at, const std::string& lineName,
                       const ChipPin& pin) {
    return Refusal(name, at,
                   (pin.pin.port == 'D' && pin.pin.bit <= 1
                        ? Tr("Wiring",
                             "%1 is on %2, %3: the board cannot be flashed through its USB while "
                             "the cube is on it")
                        : Tr("Wiring",
                             "%1 is on %2, %3: a programmer on that header drives it while it "
                             "flashes"))
                       .Arg(lineName)
                       .Arg(pin.name)
                       .Arg(pin.note));
}

void ReadLevels(const WiringSettings& settings, std::string_view name, PinWiring& wiring) {
    for (const LevelSetting& level : kLevels) {
        const auto found = settings.given.find(level.key);
        if (found == settings.given.end())
            throw program::SimError(
                Tr("Wiring", "%1: no line gives the level of \"%2\"").Arg(name).Arg(level.key));
        const std::string value = Lower(found->second.value);
        if (value != "high" && value != "low")
            throw program::SimError(Refusal(name, found->second.line,
                                            Tr("Wiring", "%1 is high or low, not \"%2\"")
                                                .Arg(settings.spelled.at(level.key))
                                                .Arg(found->second.value)));
        wiring.*level.high = value == "high";
    }
}

}  // namespace

WiringRead ReadWiring(std::string_view text, std::string_view name,
                      const std::optional<Chip>& given) {
    std::vector<std::string> known = {"chip", "leds lit", "layers on", "buttons pressed"};
    for (int line = 0; line < kWiredLines; ++line) known.push_back(Lower(LineName(line)));
    const WiringSettings settings = ReadSettings(text, name, known, [](const std::string& spelled) {
        return Tr("Wiring",
                  "\"%1\" is no setting of a wiring (chip, LED1 to LED9, Etage1 to Etage3, "
                  "BP1 to BP3, leds lit, layers on, buttons pressed)")
            .Arg(spelled)
            .Str();
    });
    WiringRead read{ChipOf(settings, name, given), {}, {}};
    const std::vector<ChipPin> pins = ChipPins(read.chip);
    std::map<std::pair<char, int>, int> taken;  // pin: the wired line that took it
    for (int line = 0; line < kWiredLines; ++line) {
        const ChipPin& pin = PinOfLine(settings, name, read.chip, pins, line, taken);
        taken[{pin.pin.port, pin.pin.bit}] = line;
        LinePin(read.wiring, line) = pin.pin;
        if (!pin.note.empty())
            read.warnings.push_back(PinWarning(name, settings.given.at(Lower(LineName(line))).line,
                                               LineName(line), pin));
    }
    ReadLevels(settings, name, read.wiring);
    read.chip = WithWiring(read.chip, read.wiring);
    return read;
}

WiringRead ReadWiringFile(const std::filesystem::path& path, const std::optional<Chip>& given) {
    if (!std::filesystem::is_regular_file(path))
        throw program::SimError(Tr("Wiring", "cannot read the wiring %1").Arg(path.string()));
    return ReadWiringFileText(path, ReadTextFile(path), given);
}

WiringRead ReadWiringFileText(const std::filesystem::path& path, std::string_view text,
                              const std::optional<Chip>& given) {
    WiringRead read = ReadWiring(text, path.filename().string(), given);
    NameWiring(read.wiring, path.stem().string());
    read.chip = WithWiring(read.chip, read.wiring);
    return read;
}

std::string WiringText(const Chip& chip, const PinWiring& wiring, std::string_view comment) {
    std::string text = "# " + std::string(comment) + "\nchip = " + chip.id + "\n";
    for (int line = 0; line < kWiredLines; ++line)
        text += LineName(line) + " = " + PinName(chip, LinePin(wiring, line)) + "\n";
    for (const LevelSetting& level : kLevels)
        text += std::string(level.key) + " = " + (wiring.*level.high ? "high" : "low") + "\n";
    return text;
}

}  // namespace ledcube::chip
