// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chip/Chips.h"

namespace ledcube::chip {

// The lines of a wiring as it gives them (NAME = VALUE, `#` comments): each
// value with its line, and the key as the file spells it.
struct WiringSettings {
    struct Given {
        std::string value;
        int line;
    };
    std::map<std::string, Given> given;
    std::map<std::string, std::string> spelled;

    const Given* Find(const std::string& key) const;
};

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

// "mycube.wiring, line 4: ...".
std::string Refusal(std::string_view name, int line, const std::string& sentence);

// Reads the settings whose keys (lower case, words one space apart) are
// `known`, refusing a line that is none (`unknown` says so of the key as
// spelled) or a setting given twice. `firstLine` is the number of the text's first line.
WiringSettings ReadSettings(std::string_view text, std::string_view name,
                            const std::vector<std::string>& known,
                            const std::function<std::string(const std::string&)>& unknown,
                            int firstLine = 1);

// The chip the settings name, or the one given (--chip), which they must not
// contradict; `otherwise` without either.
Chip ChipOf(const WiringSettings& settings, std::string_view name, const std::optional<Chip>& given,
            const Chip& otherwise = kAtmega8535);

}  // namespace ledcube::chip
