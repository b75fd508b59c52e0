// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/Language.h"
#include "firmware/ChipFacts.h"
#include "firmware/FlashEstimate.h"
#include "firmware/PassTiming.h"

namespace ledcube {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The figures the README quotes of the chip, each made from the one home of its fact.
TEST(ChipFacts, TheReadmeQuotesTheFiguresTheProgramDerives) {
    const std::string readme = Read(fs::path(LEDCUBE_SOURCE_DIR) / "README.md");
    constexpr unsigned kBoardHz = 16000000;
    const std::string quoted[] = {
        Decimal(PassMs(kCubeChipClockHz), 2) + " ms on the ATmega8535 at 1 MHz",
        Decimal(PassMs(kBoardHz), 2) + " ms on the boards at 16 MHz",
        PassesText(13, kCubeChipClockHz) + "\" in the editor",
        "\"" + PassesText(13, kBoardHz) + "\"",
        "holds up to " + GroupThousands(CompactFrameLimit(1), ',') + " frames in one sequence",
        "holds at most **" + GroupThousands(CompactFrameLimit(0), ',') + " frames**",
        "it holds at most " + GroupThousands(CompactFrameLimit(1), ',') + " frames in 1 sequence",
        "The ATmega8535 has " + GroupThousands(kFlashBytes, ',') + " bytes of flash",
        "of " + GroupThousands(kFlashBytes, ',') + " of flash memory",
    };
    for (const std::string& figure : quoted)
        EXPECT_NE(readme.find(figure), std::string::npos) << figure;
}

// No second figure for the pass or the flash in the code beside their homes: a pass
// length planted anywhere else in the program fails here.
TEST(ChipFacts, HaveOneHomeInTheSources) {
    const std::regex planted(
        R"(\b153[0-9]{2}\b|\b8192\b|\b\w*[Pp]ass\w*(Ms|Cycles|Estimate)\w*\s*=\s*[0-9.]+)");
    const fs::path root = LEDCUBE_SOURCE_DIR;
    int scanned = 0;
    for (const char* folder :
         {"base", "model", "firmware", "workflow", "program", "chip", "compact", "pipeline", "live",
          "effects", "gif", "sim", "ui", "player", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            if (file.filename() == "ChipFacts.h" || file.filename() == "PassTiming.cpp") continue;
            ++scanned;
            std::istringstream lines(Read(file));
            int number = 0;
            for (std::string line; std::getline(lines, line);) {
                ++number;
                line = line.substr(0, line.find("//"));  // what comments say is not a figure
                EXPECT_FALSE(std::regex_search(line, planted))
                    << fs::relative(file, root).string() << ":" << number << ": " << line;
            }
        }
    EXPECT_GT(scanned, 100);
}

}  // namespace
}  // namespace ledcube
