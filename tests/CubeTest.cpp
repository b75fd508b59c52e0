// SPDX-License-Identifier: GPL-3.0-or-later
// Cubes of 4 to 8 a side: the program file, the wiring, the firmware proven
// on its simulated chip, and the proof catching what a wrong build shows.
#include <gtest/gtest.h>

#include <random>

#include "base/Language.h"
#include "chip/BuildError.h"
#include "chip/CubeFirmware.h"
#include "chip/CubeRig.h"
#include "chip/DelayLoop.h"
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

// The poll loops known by their words, and near misses that are not one.
TEST(PollLoop, IsKnownByItsShapeAlone) {
    const struct {
        std::vector<std::uint16_t> words;
        std::optional<chip::PollLoop> loop;
        std::uint8_t roundsWith;  // a byte it goes round with
        std::uint8_t leavesWith;
    } cases[] = {
        // in r0, 0x2d; sbrs r0, 7; rjmp .-6: SPSR until SPIF.
        {{0xB40D, 0xFE07, 0xCFFD, 0}, chip::PollLoop{0, 0x4D, true, 4, 7, false, 0}, 0x00, 0x80},
        // in r24, 0x2d; sbrc r24, 7; rjmp .-6: until the bit clears.
        {{0xB58D, 0xFD87, 0xCFFD, 0}, chip::PollLoop{24, 0x4D, true, 4, 7, true, 0}, 0x80, 0x00},
        // lds r24, 0x010f; cpse r24, r1; rjmp .-8: while the byte is not zero.
        {{0x9180, 0x010F, 0x1181, 0xCFFC}, chip::PollLoop{24, 0x010F, false, 5, 0, false, 1}, 1, 0},
        {{0xB40D, 0xFE17, 0xCFFD, 0}, std::nullopt, 0, 0},       // sbrs of another register
        {{0xB40D, 0xFE07, 0xCFFE, 0}, std::nullopt, 0, 0},       // rjmp elsewhere
        {{0x9180, 0x010F, 0x1388, 0xCFFC}, std::nullopt, 0, 0},  // cpse r24, r24
        {{0x9180, 0x010F, 0x1181, 0xCFFB}, std::nullopt, 0, 0},  // rjmp elsewhere
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> flash;
        for (const std::uint16_t word : c.words) {
            flash.push_back(static_cast<std::uint8_t>(word));
            flash.push_back(static_cast<std::uint8_t>(word >> 8));
        }
        const std::optional<chip::PollLoop> loop =
            chip::PollLoopAt(flash.data(), static_cast<std::uint32_t>(flash.size()), 0);
        ASSERT_EQ(loop.has_value(), c.loop.has_value())
            << std::hex << c.words[0] << " " << c.words[2];
        if (!loop) continue;
        EXPECT_EQ(loop->reg, c.loop->reg);
        EXPECT_EQ(loop->address, c.loop->address);
        EXPECT_EQ(loop->io, c.loop->io);
        EXPECT_EQ(loop->cycles, c.loop->cycles);
        EXPECT_EQ(loop->other, c.loop->other);
        EXPECT_TRUE(chip::GoesRound(*loop, c.roundsWith, 0));
        EXPECT_FALSE(chip::GoesRound(*loop, c.leavesWith, 0));
    }
}

// Passing over the poll loops (the main loop waiting for the frame to be
// taken, the interrupt waiting for the SPI) is exact: for each rig, the
// lamps change at the same cycles to the same states as when every
// instruction is run, with the buttons changing between runs, and most of
// the chip's time is passed over.
TEST_P(CubeBuild, PassingOverThePollLoopsChangesNothing) {
    const Rig& rig = GetParam();
    const chip::CubeWiring wiring = WiringOf(rig);
    const program::CubeProgram program = RandomProgram(rig.size, 5, 24, 13);
    const ScratchFolder scratch;
    const chip::Firmware firmware = chip::CompileFirmware(
        chip::CubeProgramText(program, rig.chip, wiring), "cube.c", scratch, rig.chip);
    chip::CubeRig stepped(firmware.hex, rig.chip, wiring, false);
    chip::CubeRig passed(firmware.hex, rig.chip, wiring, true);
    const std::uint64_t chunk = rig.chip.clockHz / 50;  // 20 ms, as the player runs it
    for (int run = 0; run < 20; ++run) {
        const int buttons = run / 5 % 2 == 0 ? 0 : 2;  // BP2 held now and then
        stepped.HoldButtonBits(buttons);
        passed.HoldButtonBits(buttons);
        const std::vector<chip::LampChange> slow = stepped.Run(chunk);
        const std::vector<chip::LampChange> fast = passed.Run(chunk);
        ASSERT_EQ(fast.size(), slow.size()) << rig.name << " run " << run;
        for (std::size_t i = 0; i < slow.size(); ++i) {
            ASSERT_EQ(fast[i].cycle, slow[i].cycle)
                << rig.name << " run " << run << " change " << i;
            ASSERT_TRUE(fast[i].lamps == slow[i].lamps) << rig.name << " run " << run;
        }
        ASSERT_EQ(passed.Cycle(), stepped.Cycle()) << rig.name << " run " << run;
    }
    EXPECT_EQ(stepped.PassedOverCycles(), 0u);
    EXPECT_GT(passed.PassedOverCycles(), passed.Cycle() / 2) << rig.name;
}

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

// The frames' table is one object, which avr-gcc makes at most 32,767 bytes
// long whatever the chip's flash: on the Mega, the table holds exactly the
// rows said, one frame more does not compile and is refused beforehand.
TEST(CubeBuild, TheTableHoldsTheRowsOneObjectTakesAndNoMore) {
    for (const int size : {4, 6, 8}) {
        const chip::CubeWiring wiring = *chip::DefaultCubeWiring(chip::kMega2560, size);
        const int held = chip::CubeTableRowsHeld(size) - 2;  // two sequences
        program::CubeProgram program = RandomProgram(size, held / 2, 80, 5);
        program.sequences[1].frames.resize(static_cast<std::size_t>(held - held / 2),
                                           program.sequences[1].frames.front());
        EXPECT_FALSE(chip::CubeTableProblem(program)) << size;
        const ScratchFolder scratch;
        EXPECT_TRUE(chip::CompileFirmware(chip::CubeProgramText(program, chip::kMega2560, wiring),
                                          "cube.c", scratch, chip::kMega2560)
                        .sizes.Fits())
            << size;
        program.sequences[1].frames.push_back(program.sequences[1].frames.front());
        const std::optional<std::string> problem = chip::CubeTableProblem(program);
        ASSERT_TRUE(problem) << size;
        EXPECT_NE(problem->find("holds at most " + Number(held) + " frames in 2 sequences"),
                  std::string::npos)
            << *problem;
        EXPECT_THROW(chip::CompileFirmware(chip::CubeProgramText(program, chip::kMega2560, wiring),
                                           "cube.c", scratch, chip::kMega2560),
                     chip::BuildError)
            << size;
    }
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
