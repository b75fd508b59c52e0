// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a cube's wiring (chip/CubeWiring.h).
#include <charconv>
#include <map>
#include <set>

#include "base/Language.h"
#include "chip/CubeWiring.h"
#include "chip/WiringSettings.h"
#include "program/SimError.h"

namespace ledcube::chip {

namespace {

// What a wired line is for, which says what the pin must be able to do.
enum class Use { Output, Input };

// Reads the pins of a cube's wiring one line after the other, refusing a pin
// the chip has not, cannot use so, or that another line took.
class PinReader {
  public:
    PinReader(const WiringSettings& settings, std::string_view name, const Chip& chip,
              std::vector<std::string>& warnings)
        : settings_(settings),
          name_(name),
          chip_(chip),
          pins_(ChipPins(chip)),
          warnings_(warnings) {}

    // The pin of setting `key`, none when the wiring does not give it.
    std::optional<Pin> Optional(const std::string& key, Use use) {
        used_.insert(key);
        const WiringSettings::Given* given = settings_.Find(key);
        if (given == nullptr) return std::nullopt;
        const ChipPin* pin = FindChipPin(pins_, given->value);
        const std::string& spelled = settings_.spelled.at(key);
        if (pin == nullptr)
            Refuse(*given, Tr("Wiring", "the %1 has no pin %2").Arg(chip_.name).Arg(given->value));
        if (!(use == Use::Input ? pin->input : pin->output))
            Refuse(*given, Tr("Wiring", "%1 is %2: the chip cannot drive %3 from it")
                               .Arg(pin->name)
                               .Arg(pin->note)
                               .Arg(spelled));
        if (const auto other = taken_.find({pin->pin.port, pin->pin.bit}); other != taken_.end())
            Refuse(*given, Tr("Wiring", "%1 is on %2, which line %3 gives to %4 already")
                               .Arg(spelled)
                               .Arg(pin->name)
                               .Arg(settings_.Find(other->second)->line)
                               .Arg(settings_.spelled.at(other->second)));
        taken_[{pin->pin.port, pin->pin.bit}] = key;
        if (!pin->note.empty() && key != "data" && key != "clock")
            warnings_.push_back(Refusal(
                name_, given->line,
                Tr("Wiring", "%1 is on %2, %3").Arg(spelled).Arg(pin->name).Arg(pin->note)));
        return pin->pin;
    }

    Pin Required(const std::string& key, Use use) {
        if (const std::optional<Pin> pin = Optional(key, use)) return *pin;
        throw program::SimError(
            Tr("Wiring", "%1: no line gives the pin of %2").Arg(name_).Arg(key));
    }

    // key1 ... keyN, all or (when `allOrNone`) none.
    std::vector<Pin> Numbered(const std::string& key, int count, Use use, bool allOrNone) {
        std::vector<Pin> pins;
        for (int k = 1; k <= count; ++k) {
            const std::string each = key + std::to_string(k);
            if (allOrNone && k > 1 && pins.empty()) {
                if (const WiringSettings::Given* given = settings_.Find(each))
                    Refuse(*given, Tr("Wiring", "%1 is given, and %2 is not: give all %3 or none")
                                       .Arg(settings_.spelled.at(each))
                                       .Arg(key + "1")
                                       .Arg(count));
                continue;
            }
            if (allOrNone && k == 1 && settings_.Find(each) == nullptr) continue;
            pins.push_back(Required(each, use));
        }
        return pins;
    }

    [[noreturn]] void Refuse(const WiringSettings::Given& given, const std::string& sentence) {
        throw program::SimError(Refusal(name_, given.line, sentence));
    }

    // Refuses a setting the wiring gives that none of its lines asked for
    // (a column a direct cube has not, a pin another driver needs).
    void RefuseUnused(const std::set<std::string>& read) const {
        for (const auto& [key, given] : settings_.given)
            if (!used_.contains(key) && !read.contains(key))
                throw program::SimError(Refusal(
                    name_, given.line,
                    Tr("Wiring", "%1 has no place in this wiring").Arg(settings_.spelled.at(key))));
    }

  private:
    const WiringSettings& settings_;
    std::string_view name_;
    const Chip& chip_;
    std::vector<ChipPin> pins_;
    std::vector<std::string>& warnings_;
    std::map<std::pair<char, int>, std::string> taken_;
    std::set<std::string> used_;
};

std::vector<std::string> KnownSettings() {
    std::vector<std::string> known = {
        "chip",        "cube",      "driver",          "data", "clock", "latch", "enable",
        "columns lit", "layers on", "buttons pressed", "bp1",  "bp2",   "bp3"};
    for (int k = 1; k <= kMostCubeSize * kMostCubeSize; ++k)
        known.push_back("column" + std::to_string(k));
    for (int k = 1; k <= kMostCubeSize; ++k) known.push_back("layer" + std::to_string(k));
    return known;
}

int SizeOf(const WiringSettings& settings, std::string_view name) {
    const WiringSettings::Given* given = settings.Find("cube");
    if (given == nullptr)
        throw program::SimError(
            Tr("Wiring", "%1: no line gives the cube's size (cube = 8)").Arg(name));
    int size = 0;
    const auto [end, error] =
        std::from_chars(given->value.data(), given->value.data() + given->value.size(), size);
    if (error != std::errc() || end != given->value.data() + given->value.size() || size < 4 ||
        size > kMostCubeSize)
        throw program::SimError(Refusal(name, given->line,
                                        Tr("Wiring", "cube is the LEDs a side, 4 to %1, not \"%2\"")
                                            .Arg(kMostCubeSize)
                                            .Arg(given->value)));
    return size;
}

bool LevelOf(const WiringSettings& settings, std::string_view name, const std::string& key) {
    const WiringSettings::Given* given = settings.Find(key);
    if (given == nullptr)
        throw program::SimError(
            Tr("Wiring", "%1: no line gives the level of \"%2\"").Arg(name).Arg(key));
    const std::string value = Lower(given->value);
    if (value != "high" && value != "low")
        throw program::SimError(Refusal(name, given->line,
                                        Tr("Wiring", "%1 is high or low, not \"%2\"")
                                            .Arg(settings.spelled.at(key))
                                            .Arg(given->value)));
    return value == "high";
}

// The shift driver's pins: data and clock must be the chip's SPI.
void ReadChain(PinReader& pins, const WiringSettings& settings, const Chip& chip,
               CubeWiring& wiring) {
    const SpiPins spi = SpiPinsOf(chip);
    for (const auto& [key, pin, role] :
         {std::tuple{"data", spi.data, "MOSI"}, std::tuple{"clock", spi.clock, "SCK"}}) {
        const Pin given = pins.Required(key, Use::Output);
        if (!(given == pin)) {
            const std::string expected = PinName(chip, pin);
            pins.Refuse(*settings.Find(key), Tr("Wiring", "%1 is the chip's %2, %3")
                                                 .Arg(settings.spelled.at(key))
                                                 .Arg(role)
                                                 .Arg(expected));
        }
    }
    wiring.latch = pins.Required("latch", Use::Output);
    wiring.enable = pins.Optional("enable", Use::Output);
    wiring.layers = pins.Numbered("layer", wiring.size, Use::Output, true);
}

}  // namespace

CubeWiringRead ReadCubeWiring(std::string_view text, std::string_view name,
                              const std::optional<Chip>& given, int firstLine) {
    const WiringSettings settings = ReadSettings(
        text, name, KnownSettings(),
        [](const std::string& spelled) {
            return Tr("Wiring",
                      "\"%1\" is no setting of a cube's wiring (chip, cube, driver, column1 ..., "
                      "layer1 ..., data, clock, latch, enable, BP1 to BP3, columns lit, layers on, "
                      "buttons pressed)")
                .Arg(spelled)
                .Str();
        },
        firstLine);
    CubeWiringRead read{ChipOf(settings, name, given, kUno), {}, {}};
    CubeWiring& wiring = read.wiring;
    wiring.size = SizeOf(settings, name);
    const WiringSettings::Given* driver = settings.Find("driver");
    if (driver == nullptr || (Lower(driver->value) != "direct" && Lower(driver->value) != "shift"))
        throw program::SimError(
            driver == nullptr
                ? Tr("Wiring", "%1: no line gives the driver (direct or shift)").Arg(name).Str()
                : Refusal(
                      name, driver->line,
                      Tr("Wiring", "driver is direct or shift, not \"%1\"").Arg(driver->value)));
    wiring.driver = Lower(driver->value) == "direct" ? CubeDriver::Direct : CubeDriver::Shift;
    PinReader pins(settings, name, read.chip, read.warnings);
    if (wiring.driver == CubeDriver::Direct) {
        wiring.columns = pins.Numbered("column", wiring.size * wiring.size, Use::Output, false);
        wiring.layers = pins.Numbered("layer", wiring.size, Use::Output, false);
    } else {
        ReadChain(pins, settings, read.chip, wiring);
    }
    wiring.buttons = pins.Numbered("bp", 3, Use::Input, true);
    wiring.columnsLitHigh = LevelOf(settings, name, "columns lit");
    wiring.layersOnHigh = LevelOf(settings, name, "layers on");
    if (!wiring.buttons.empty())
        wiring.buttonsPressedHigh = LevelOf(settings, name, "buttons pressed");
    pins.RefuseUnused({"chip", "cube", "driver", "columns lit", "layers on",
                       wiring.buttons.empty() ? "" : "buttons pressed"});
    return read;
}

}  // namespace ledcube::chip
