// SPDX-License-Identifier: GPL-3.0-or-later
// A cube program's file and a cube's wiring, written and read back.
#include <gtest/gtest.h>

#include <random>

#include "base/Language.h"
#include "chip/CubeFirmware.h"
#include "chip/WiringCheck.h"
#include "program/ProgramReader.h"
#include "program/SimError.h"

namespace ledcube {
namespace {

program::CubeProgram Program(int size, unsigned seed) {
    std::mt19937 random(seed);
    program::CubeProgram program{size, {}};
    for (const SwitchCombination buttons :
         {SwitchCombination::BP1, SwitchCombination::Aucun, SwitchCombination::BP3}) {
        program::CubeSequence& sequence = program.sequences.emplace_back();
        sequence.buttons = buttons;
        for (int f = 0; f < 5; ++f) {
            CubeCells cells(size);
            for (int n = 1; n <= cells.Count(); ++n) cells.Set(n, random() % 2 == 0);
            const int ms[] = {0, 7, 80, program::kMostCubeFrameMs, 1234};
            sequence.frames.push_back({cells, ms[f]});
        }
    }
    program.sequences.push_back({SwitchCombination::BP2, {}});  // a sequence with no frame
    return program;
}

// Written, read and written again gives the same bytes, for every size on
// each kind of chip, with its wiring named in the file.
TEST(CubeProgramFile, WrittenReadAndWrittenAgainIsTheSame) {
    for (const chip::Chip& chip : {chip::kUno, chip::kMega2560, chip::kAtmega644p})
        for (int size = 4; size <= kMostCubeSize; ++size) {
            SCOPED_TRACE(std::string(chip.id) + " " + std::to_string(size));
            const chip::CubeWiring wiring = *chip::DefaultCubeWiring(chip, size);
            const program::CubeProgram program = Program(size, static_cast<unsigned>(size));
            const std::string text = chip::CubeProgramText(program, chip, wiring);
            ASSERT_TRUE(program::IsCubeProgram(text));
            const program::CubeFileRead read = program::ReadCubeFile(text);
            EXPECT_EQ(read.program, program);
            const chip::CubeWiringRead named =
                chip::ReadCubeWiring(read.wiring, "cube.c", std::nullopt, read.wiringLine);
            EXPECT_EQ(std::string(named.chip.id), chip.id);
            EXPECT_EQ(named.wiring, wiring);
            EXPECT_EQ(chip::CubeProgramText(read.program, named.chip, named.wiring), text);
        }
}

// A program written by a user in French is the same file as in English: the
// player reads it as its own whatever the language.
TEST(CubeProgramFile, IsTheSameInEveryLanguage) {
    for (const chip::Chip& chip : {chip::kUno, chip::WithClock(chip::kAtmega644p, 7372800)})
        for (const int size : {4, 8}) {
            const program::CubeProgram sized = Program(size, 3);
            const chip::CubeWiring wiring = *chip::DefaultCubeWiring(chip, size);
            const std::string english = chip::CubeProgramText(sized, chip, wiring);
            UseLanguage(Language::French, [](const char*, const char* text) {
                return std::string("«") + text + "»";
            });
            const std::string french = chip::CubeProgramText(sized, chip, wiring);
            const std::string said = Tr("Wiring", "columns on %1 to %2");
            UseLanguage(Language::English, nullptr);
            EXPECT_EQ(said.front(), '\xC2') << "the language was French meanwhile";
            EXPECT_EQ(french, english) << chip.id << " " << size;
        }
}

// The reader of 3×3×3 programs (the player's) says what a larger cube's program is.
TEST(CubeProgramFile, IsNamedForWhatItIsByTheReaderOfThe3x3x3) {
    const std::string text =
        chip::CubeProgramText(Program(8, 2), chip::kUno, *chip::DefaultCubeWiring(chip::kUno, 8));
    try {
        program::ReadProgram(text);
        ADD_FAILURE() << "read as a 3x3x3 program";
    } catch (const program::SimError& error) {
        EXPECT_NE(std::string(error.what()).find("LED cube of 8×8×8: ledcube-sim"),
                  std::string::npos)
            << error.what();
    }
}

// One frame a line, readable: its ms, then each layer's N² bits in hex.
TEST(CubeProgramFile, AFrameIsOneLine) {
    program::CubeProgram program{4, {{SwitchCombination::Aucun, {}}}};
    CubeCells cells(4);
    cells.Set(0, 0, 0, true);  // cell 1
    cells.Set(3, 3, 3, true);  // cell 64
    cells.Set(1, 2, 1, true);  // bit 1 + 4·2 of layer 2
    program.sequences[0].frames.push_back({cells, 80});
    EXPECT_EQ(program::CubeRowsText(program),
              "S(AUCUN),\nF(80, 0x0001, 0x0200, 0x0000, 0x8000),\n");
}

// A line edited by hand and wrong is refused with its number.
TEST(CubeProgramFile, AWrongLineIsRefusedByItsNumber) {
    const std::string text =
        chip::CubeProgramText(Program(4, 1), chip::kUno, *chip::DefaultCubeWiring(chip::kUno, 4));
    const std::size_t table = text.find(program::kCubeTableOpen);
    const int tableLine =
        static_cast<int>(std::count(text.begin(), text.begin() + table, '\n')) + 1;
    struct Case {
        int row;  // of the table, 1 its first
        std::string line;
        std::string said;
    };
    const Case cases[] = {
        {2, "F(80, 0x0001, 0x0000, 0x0000),", "a row is"},
        {2, "F(80, 0x00001, 0x0000, 0x0000, 0x0000),", "a row is"},
        {2, "F(-5, 0x0001, 0x0000, 0x0000, 0x0000),", "duration"},
        {2, "F(524273, 0x0001, 0x0000, 0x0000, 0x0000),", "duration"},
        {3, "F(80, 0xG001, 0x0000, 0x0000, 0x0000),", "a row is"},
        {4, "S(BP4),", "a row is"},
        {1, "F(80, 0x0001, 0x0000, 0x0000, 0x0000),", "before any sequence"},
        {5, "f(80, 0x0001, 0x0000, 0x0000, 0x0000),", "a row is"},
    };
    for (const Case& c : cases) {
        std::string edited = text;
        std::size_t start = table;
        for (int k = 0; k < c.row; ++k) start = edited.find('\n', start) + 1;
        edited.replace(start, edited.find('\n', start) - start, c.line);
        try {
            program::ReadCubeFile(edited);
            ADD_FAILURE() << c.line << " was read";
        } catch (const program::SimError& error) {
            const std::string said = error.what();
            EXPECT_NE(said.find("line " + std::to_string(tableLine + c.row) + ":"),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
    }
}

// A cube's wiring that is wrong is refused naming its line.
TEST(CubeWiringFile, AWrongLineIsRefusedByItsNumber) {
    const std::string head = "chip = uno\ncube = 8\ndriver = shift\n";
    const std::string chain = "data = D11\nclock = D13\nlatch = D10\n";
    const std::string levels = "columns lit = high\nlayers on = high\n";
    struct Case {
        std::string text;
        int line;
        std::string said;
    };
    const Case cases[] = {
        {"chip = uno\ncube = 9\n", 2, "4 to 8"},
        {head + "data = D12\nclock = D13\nlatch = D10\n" + levels, 4, "MOSI"},
        {head + chain + "enable = D10\n" + levels, 7, "which line 6 gives to latch"},
        {head + chain + "BP2 = A1\n" + levels, 7, "give all 3 or none"},
        {head + chain + levels + "columns lit = bright\n", 9, "given twice"},
        {head + chain + "colour = red\n" + levels, 7, "no setting of a cube's wiring"},
        {"chip = uno\ncube = 4\ndriver = direct\ncolumn1 = D0\ncolumn2 = D20\n", 5, "no pin D20"},
        {"chip = uno\ncube = 4\ndriver = wires\n", 3, "direct or shift"},
        {head + chain + "column1 = D2\n" + levels, 7, "column1 has no place in this wiring"},
        {head + chain + levels + "buttons pressed = low\n", 9, "has no place"},
    };
    for (const Case& c : cases) {
        try {
            chip::ReadCubeWiring(c.text, "my.wiring", std::nullopt);
            ADD_FAILURE() << c.text << " was read";
        } catch (const program::SimError& error) {
            const std::string said = error.what();
            EXPECT_NE(said.find("my.wiring, line " + std::to_string(c.line) + ":"),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
    }
}

// The defaults the issue of each board names: the Uno's 4×4×4 on its pins
// and 8×8×8 on nine registers, with what its frames take.
TEST(CubeWiringFile, TheUnosDefaults) {
    const chip::CubeWiring direct = *chip::DefaultCubeWiring(chip::kUno, 4);
    EXPECT_EQ(chip::CubeWiringSummary(chip::kUno, direct),
              "columns on D0 to A1, layers on A2 to A5");
    EXPECT_FALSE(direct.columnsLitHigh);
    EXPECT_TRUE(direct.buttons.empty());
    const chip::CubeWiring chain = *chip::DefaultCubeWiring(chip::kUno, 8);
    EXPECT_EQ(chip::ChainRegisters(chain), 9);
    EXPECT_EQ(chip::CubeWiringSummary(chip::kUno, chain),
              "a chain of 9 74HC595: data D11, clock D13, latch D10");
    // 400 frames of 8×8×8 and the firmware's code fit the Uno's flash.
    EXPECT_GE((chip::kUno.flashBytes - 2048) / chip::CubeRowBytes(8), 400);
    EXPECT_FALSE(chip::DefaultCubeWiring(chip::kAtmega8535, 4));
}

}  // namespace
}  // namespace ledcube

namespace ledcube {
namespace {

// The wiring test lights each LED alone where the chip holds a frame an LED,
// else each column through every layer; then each layer and the whole cube;
// and a layer a button where the wiring has buttons.
TEST(CubeWiringTest, LightsEachLedOrEachColumnThenEachLayer) {
    struct Case {
        chip::Chip chip;
        int size;
        std::size_t aucunFrames;
        std::size_t sequences;
    };
    const Case cases[] = {
        {chip::kUno, 4, 64 + 4 + 1, 1},
        {chip::kMega2560, 5, 125 + 5 + 1, 4},
        {chip::kUno, 8, 64 + 8 + 1, 4},
        {chip::kMega2560, 8, 512 + 8 + 1, 4},
    };
    for (const Case& c : cases) {
        const chip::CubeWiring wiring = *chip::DefaultCubeWiring(c.chip, c.size);
        const program::CubeProgram test = chip::CubeWiringTest(c.chip, wiring);
        ASSERT_EQ(test.sequences.size(), c.sequences) << c.chip.id << c.size;
        const std::vector<program::CubeFrame>& frames = test.sequences.front().frames;
        ASSERT_EQ(frames.size(), c.aucunFrames) << c.chip.id << c.size;
        // The first frame lights LED 1 (alone, or with its column), the last all of them.
        EXPECT_TRUE(frames.front().cells.Get(1));
        EXPECT_EQ(frames.front().cells.Get(1 + c.size * c.size),
                  c.aucunFrames < static_cast<std::size_t>(c.size * c.size * c.size));
        for (int n = 1; n <= frames.back().cells.Count(); ++n)
            ASSERT_TRUE(frames.back().cells.Get(n));
    }
}

}  // namespace
}  // namespace ledcube

namespace ledcube {
namespace {

// A frame's length as it is said: whole passes of a pass over the layers (at
// most 8 ms: the slot is whole cycles of the clock), none under one pass.
TEST(FramePassesText, SaysThePassesAndHowLongTheyLast) {
    struct Case {
        int ms;
        unsigned clockHz;
        int size;
        const char* said;
    };
    const Case cases[] = {
        {104, 16000000, 8, "13 passes ≈ 104.0 ms"},
        {111, 16000000, 8, "13 passes ≈ 104.0 ms"},
        {7, 16000000, 4, "0 passes, never shown"},
        {8, 16000000, 5, "1 pass ≈ 8.0 ms"},
        {8000, 16000000, 7, "1,000 passes ≈ 7999.7 ms"},  // 18,285 cycles a slot, 7 a pass
        {80000, 16000000, 7, "10,000 passes ≈ 80.00 s"},
        {80, 1000000, 6, "10 passes ≈ 80.0 ms"},  // 1,333 cycles a slot: 7.998 ms a pass
    };
    for (const Case& c : cases)
        EXPECT_EQ(chip::FramePassesText(program::CubePasses(c.ms), c.clockHz, c.size), c.said)
            << c.ms << " " << c.size;
}

}  // namespace
}  // namespace ledcube
