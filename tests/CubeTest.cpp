// SPDX-License-Identifier: GPL-3.0-or-later
// Cubes of 4 to 8 a side: the program file, the wiring, the firmware proven
// on its simulated chip, and the proof catching what a wrong build shows.
#include <gtest/gtest.h>

#include <random>

#include "chip/CubeFirmware.h"
#include "compact/CubeLive.h"
#include "compact/CubeProof.h"
#include "compact/LiveBuild.h"
#include "program/SimError.h"

namespace ledcube {
namespace {

using chip::CubeDriver;

// A program of `frames` random frames in an Aucun sequence and as many in a BP2 one.
program::CubeProgram RandomProgram(int size, int frames, int ms, unsigned seed) {
    std::mt19937 random(seed);
    program::CubeProgram program{size,
                                 {{SwitchCombination::Aucun, {}}, {SwitchCombination::BP2, {}}}};
    for (program::CubeSequence& sequence : program.sequences)
        for (int f = 0; f < frames; ++f) {
            CubeCells cells(size);
            for (int n = 1; n <= cells.Count(); ++n) cells.Set(n, random() % 3 == 0);
            sequence.frames.push_back({cells, ms + f % 2 * program::kCubePassMs});
        }
    return program;
}

chip::Chip ChipCalled(const char* id, unsigned clockHz = 0) {
    const chip::Chip chip = *chip::ChipNamed(id);
    return clockHz == 0 ? chip : chip::WithClock(chip, clockHz);
}

// A cube's build on its chip: the chip, and the wiring (its default when empty).
struct Rig {
    const char* name;
    int size;
    chip::Chip chip;
    std::string wiring;
};

chip::CubeWiring WiringOf(const Rig& rig) {
    if (rig.wiring.empty()) return *chip::DefaultCubeWiring(rig.chip, rig.size);
    return chip::ReadCubeWiring(rig.wiring, "test.wiring", rig.chip).wiring;
}

// A 6×6×6 on the Uno's chain with its layers on pins of their own and the
// registers' outputs enabled by a pin, lit low.
const std::string kLayerPins =
    "chip = uno\ncube = 6\ndriver = shift\ndata = D11\nclock = D13\nlatch = D10\nenable = D9\n"
    "layer1 = D2\nlayer2 = D3\nlayer3 = D4\nlayer4 = D5\nlayer5 = D6\nlayer6 = D7\n"
    "BP1 = A0\nBP2 = A1\nBP3 = A2\ncolumns lit = low\nlayers on = high\nbuttons pressed = low\n";

const Rig kRigs[] = {
    {"Uno4Direct", 4, chip::kUno, ""},
    {"Mega5Direct", 5, chip::kMega2560, ""},
    {"Mega4Direct", 4, chip::kMega2560, ""},
    {"Uno8Chain", 8, chip::kUno, ""},
    {"Atmega644p8Chain", 8, ChipCalled("atmega644p", 8000000), ""},
    {"Uno6ChainLayerPins", 6, chip::kUno, kLayerPins},
    {"Atmega32Direct4", 4, ChipCalled("atmega32", 8000000), ""},
};

class CubeBuild : public testing::TestWithParam<Rig> {};

// Each build, proven on its simulated chip: the frames read back from its
// pins or registers under every combination the wiring holds, frame by frame,
// a pass at most 10 ms with equal slots, and blanked.
TEST_P(CubeBuild, IsProvenOnItsSimulatedChip) {
    const Rig& rig = GetParam();
    const chip::CubeWiring wiring = WiringOf(rig);
    const program::CubeProgram program = RandomProgram(rig.size, 4, 16, 7);
    const std::string text = chip::CubeProgramText(program, rig.chip, wiring);
    const ScratchFolder scratch;
    const chip::Firmware firmware = chip::CompileFirmware(text, "cube.c", scratch, rig.chip);
    EXPECT_NO_THROW(compact::ProveCubeBuild(firmware, rig.chip, wiring, program));
    // Under BP2 the cube shows the BP2 sequence where the wiring has buttons, else Aucun's.
    const SwitchCombination held =
        wiring.buttons.empty() ? SwitchCombination::Aucun : SwitchCombination::BP2;
    const compact::CubeRun run =
        compact::RunCube(firmware, rig.chip, wiring, SwitchCombination::BP2,
                         (compact::CubeRoundPasses(program, held) + 1) *
                             chip::CubePassMs(rig.chip.clockHz, rig.size));
    const std::vector<program::CubeFrame> frames = program::FramesUnder(program, held);
    const std::vector<chip::CubeShownFrame> shown = chip::CubeFrames(run.passes);
    ASSERT_GE(shown.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        EXPECT_EQ(CubeCellsText(shown[f].cells), CubeCellsText(frames[f].cells)) << "frame " << f;
        EXPECT_EQ(shown[f].passes, program::CubePasses(frames[f].ms)) << "frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(SizesDriversChips, CubeBuild, testing::ValuesIn(kRigs),
                         [](const auto& info) { return std::string(info.param.name); });

// A planted fault in the firmware's text, and what the proof must say of it.
struct Fault {
    const char* name;
    Rig rig;
    const char* from;  // replaced in the firmware's text
    const char* to;
    const char* said;
};

const Fault kFaults[] = {
    // The column registers sent nearest first: every column bit lands in the wrong register.
    {"ChainOutOfOrder",
     {"", 8, chip::kUno, ""},
     "for (k = 7; k >= 0; --k)",
     "for (k = 0; k <= 7; ++k)",
     "the cube shows"},
    // The next layer switched on before its columns are shifted and latched.
    {"LayerOnDuringShift",
     {"", 6, chip::kUno, kLayerPins},
     "static inline void ledcube_show_slot(void)\n{\n",
     "static inline void ledcube_show_slot(void)\n{\nPORTD = (PORTD & 0x03) | ledcube_layers_D;\n",
     "not blanked"},
    // A frame's passes counted one short.
    {"PassCountedShort",
     {"", 4, chip::kUno, ""},
     "ledcube_left = ledcube_next;",
     "ledcube_left = ledcube_next - 1;",
     "the cube shows"},
};

class CubeFault : public testing::TestWithParam<Fault> {};

TEST_P(CubeFault, FailsTheProof) {
    const Fault& fault = GetParam();
    const chip::CubeWiring wiring = WiringOf(fault.rig);
    const program::CubeProgram program = RandomProgram(fault.rig.size, 3, 24, 11);
    std::string text = chip::CubeProgramText(program, fault.rig.chip, wiring);
    const std::size_t at = text.find(fault.from);
    ASSERT_NE(at, std::string::npos) << fault.from;
    text.replace(at, std::string_view(fault.from).size(), fault.to);
    const ScratchFolder scratch;
    const chip::Firmware firmware = chip::CompileFirmware(text, "cube.c", scratch, fault.rig.chip);
    try {
        compact::ProveCubeBuild(firmware, fault.rig.chip, wiring, program);
        FAIL() << "the proof passed";
    } catch (const program::SimError& error) {
        EXPECT_NE(std::string(error.what()).find(fault.said), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Planted, CubeFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledcube

namespace ledcube {
namespace {

// An 8×8×8 on the Uno holds at least 400 frames: their program builds and fits.
TEST(CubeBuild, TheUnoHolds400FramesOf8) {
    const chip::CubeWiring wiring = *chip::DefaultCubeWiring(chip::kUno, 8);
    program::CubeProgram program = RandomProgram(8, 200, 80, 3);
    const ScratchFolder scratch;
    const chip::Firmware firmware = chip::CompileFirmware(
        chip::CubeProgramText(program, chip::kUno, wiring), "cube.c", scratch, chip::kUno);
    EXPECT_TRUE(firmware.sizes.Fits()) << firmware.sizes.flash;
}

}  // namespace
}  // namespace ledcube

namespace ledcube {
namespace {

// The live program of each cube, proven on its simulated chip: its hello,
// the good frames alone shown whole, BP1 reported; the Uno's 4×4×4 has its
// serial pins wired to columns and is refused in one sentence.
TEST(CubeLive, TheLiveProgramIsProvenOrRefused) {
    for (const Rig& rig : kRigs) {
        const chip::CubeWiring wiring = WiringOf(rig);
        const std::optional<std::string> problem = compact::CubeLiveProblem(rig.chip, wiring);
        const bool pinsTaken = std::string_view(rig.name) == "Uno4Direct";
        EXPECT_EQ(problem.has_value(), pinsTaken) << rig.name;
        if (pinsTaken) {
            EXPECT_NE(problem->find("takes D0 and D1"), std::string::npos) << *problem;
            continue;
        }
        const ScratchFolder folder;
        EXPECT_NO_THROW(compact::BuildCubeLiveProgram(rig.chip, wiring, folder)) << rig.name;
    }
}

// A frame on the line: its start, the N³ cells seven a byte, its check.
TEST(CubeLive, AFrameIsItsCellsSevenAByte) {
    CubeCells cells(4);
    cells.Set(1, true);
    cells.Set(8, true);   // byte 2, bit 0
    cells.Set(64, true);  // byte 10, bit 0 (cell 64 is the 64th: 63 = 9 * 7)
    const std::vector<std::uint8_t> frame = compact::CubeLiveFrame(cells);
    ASSERT_EQ(frame.size(), 1u + 10u + 1u);
    EXPECT_EQ(frame[0], compact::kCubeLiveStart);
    EXPECT_EQ(frame[1], 0x01);
    EXPECT_EQ(frame[2], 0x01);
    EXPECT_EQ(frame[10], 0x01);
    EXPECT_EQ(frame.back(), compact::LiveCrc(frame.data(), frame.size() - 1));
}

}  // namespace
}  // namespace ledcube
