// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip/WiringSettings.h"

#include <algorithm>
#include <cctype>

#include "base/Language.h"
#include "program/SimError.h"

namespace ledcube::chip {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// "leds   lit" as "leds lit": the words of a setting's name, lower case.
std::string SettingKey(std::string_view name) {
    std::string key;
    for (const char c : Lower(name)) {
        if (c == ' ' || c == '\t') {
            if (!key.empty() && key.back() != ' ') key += ' ';
        } else {
            key += c;
        }
    }
    return key;
}

}  // namespace

const WiringSettings::Given* WiringSettings::Find(const std::string& key) const {
    const auto found = given.find(key);
    return found == given.end() ? nullptr : &found->second;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::string Refusal(std::string_view name, int line, const std::string& sentence) {
    return Tr("Wiring", "%1, line %2: %3").Arg(name).Arg(line).Arg(sentence);
}

WiringSettings ReadSettings(std::string_view text, std::string_view name,
                            const std::vector<std::string>& known,
                            const std::function<std::string(const std::string&)>& unknown,
                            int firstLine) {
    WiringSettings settings;
    int number = firstLine - 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        raw = raw.substr(0, std::min(raw.find('#'), raw.size()));
        const std::string content = Trimmed(raw);
        if (content.empty()) continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string::npos)
            throw program::SimError(Refusal(
                name, number,
                Tr("Wiring", "a setting reads NAME = VALUE, as in \"LED1 = D13\", not \"%1\"")
                    .Arg(content)));
        const std::string spelled = Trimmed(std::string_view(content).substr(0, equals));
        const std::string key = SettingKey(spelled);
        const std::string value = Trimmed(std::string_view(content).substr(equals + 1));
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw program::SimError(Refusal(name, number, unknown(spelled)));
        if (const auto before = settings.given.find(key); before != settings.given.end())
            throw program::SimError(Refusal(name, number,
                                            Tr("Wiring", "%1 is given twice (first on line %2)")
                                                .Arg(spelled)
                                                .Arg(before->second.line)));
        settings.given[key] = {value, number};
        settings.spelled[key] = spelled;
    }
    return settings;
}

Chip ChipOf(const WiringSettings& settings, std::string_view name, const std::optional<Chip>& given,
            const Chip& otherwise) {
    const auto chipLine = settings.given.find("chip");
    if (chipLine == settings.given.end()) return given.value_or(otherwise);
    const std::optional<Chip> named = ChipNamed(chipLine->second.value);
    if (!named)
        throw program::SimError(Refusal(name, chipLine->second.line,
                                        Tr("Wiring", "there is no chip \"%1\" (%2)")
                                            .Arg(chipLine->second.value)
                                            .Arg(ChipNames())));
    if (given && std::string_view(given->id) != named->id)
        throw program::SimError(
            Refusal(name, chipLine->second.line,
                    Tr("Wiring", "the wiring is for the %1, and --chip names the %2")
                        .Arg(named->id)
                        .Arg(given->id)));
    return given.value_or(*named);
}

}  // namespace ledcube::chip
