// SPDX-License-Identifier: GPL-3.0-or-later
// ledcube-sim for cubes of 4 to 8 a side, as a user types it.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "LiveFrames.h"
#include "base/TextFile.h"
#include "chip/CubeWiring.h"
#include "chip/IntelHex.h"
#include "chip/SimulatedBoard.h"
#include "compact/CubeLive.h"
#include "kit/CubePainter.h"
#include "sim/SimCommand.h"

namespace ledcube {
namespace {

struct SimRun {
    int status;
    std::string out;
    std::string err;
};

SimRun Sim(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = sim::RunSimCommand(arguments, out, err);
    return {status, out.str(), err.str()};
}

// An effect written for a cube, then built, proven, shown row by row and
// written as a HEX: the 4×4×4 on the Uno's pins, the 5×5×5 on the Mega, the
// 8×8×8 on the Uno's chain of nine 74HC595.
TEST(CubeCommand, WritesProvesAndShowsAnEffectOfEachSize) {
    const ScratchFolder folder;
    for (const auto& [size, chip] : {std::pair{4, "uno"}, {5, "mega"}, {8, "uno"}}) {
        const std::string n = std::to_string(size);
        const std::string file = (folder.Path() / ("rain" + n + ".c")).string();
        const std::string hex = (folder.Path() / ("rain" + n + ".hex")).string();
        const SimRun wrote = Sim({"--effect", "rain", "--cube", n, "--chip", chip, "--frames", "8",
                                  "--ms", "24", "--save", file});
        ASSERT_EQ(wrote.status, 0) << wrote.err;
        const std::string gif = (folder.Path() / ("rain" + n + ".gif")).string();
        const std::string png = (folder.Path() / ("rain" + n + ".png")).string();
        const SimRun ran = Sim({file, "--hex", hex, "--gif", gif, "--png", png});
        ASSERT_EQ(ran.status, 0) << ran.err;
        EXPECT_NE(ran.out.find("proven on the simulated"), std::string::npos) << ran.out;
        EXPECT_NE(ran.out.find("125 passes a second"), std::string::npos) << ran.out;
        // Each row: a group a layer from the bottom, N rows of N from the back.
        const std::string row =
            "[.#]{" + n + "}(/[.#]{" + n + "}){" + std::to_string(size - 1) + "}";
        EXPECT_TRUE(std::regex_search(ran.out, std::regex("1:" + row + " 2:" + row))) << ran.out;
        EXPECT_TRUE(std::filesystem::exists(hex));
        // The round's eight frames of rain, each a picture of the GIF.
        EXPECT_EQ(QImageReader(QString::fromStdString(gif)).imageCount(), 8);
        EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    }
}

// A cube's wiring given to a 3×3×3 program is refused in one sentence, not left unused.
TEST(CubeCommand, RefusesACubesWiringForA3x3x3Program) {
    const ScratchFolder folder;
    const std::string wiring = (folder.Path() / "eight.wiring").string();
    std::ofstream(wiring) << chip::CubeWiringText(chip::kUno,
                                                  *chip::DefaultCubeWiring(chip::kUno, 8));
    const std::string program = (folder.Path() / "three.c").string();
    ASSERT_EQ(Sim({"--effect", "sweep", "--frames", "2", "--save", program}).status, 0);
    const SimRun ran = Sim({"--wiring", wiring, program});
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("eight.wiring wires a cube of 4 or more a side"), std::string::npos)
        << ran.err;
}

// A cube wired without buttons plays its Aucun sequence whatever --buttons
// says: three rounds of it are shown, marked.
TEST(CubeCommand, ACubeWithoutButtonsPlaysAucunUnderAnyButtons) {
    const ScratchFolder folder;
    const std::string file = (folder.Path() / "sweep4.c").string();
    ASSERT_EQ(
        Sim({"--effect", "sweep", "--cube", "4", "--frames", "4", "--ms", "16", "--save", file})
            .status,
        0);
    const SimRun ran = Sim({file, "--buttons", "bp1"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("-- round 3 --"), std::string::npos) << ran.out;
}

// A 4×4×4 on the Uno has no buttons: a BP1 sequence is said never to play.
TEST(CubeCommand, WarnsOfSequencesThatCannotPlay) {
    const ScratchFolder folder;
    const std::string file = (folder.Path() / "two.c").string();
    ASSERT_EQ(
        Sim({"--effect", "sweep", "--cube", "4", "--frames", "2", "--ms", "16", "--save", file})
            .status,
        0);
    std::string text = ReadTextFile(file);
    text.replace(text.find("S(AUCUN),"), 9, "S(BP1),");
    std::ofstream(file) << text;
    const SimRun ran = Sim({file});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.err.find("the BP1 sequence never plays"), std::string::npos) << ran.err;
}

// The wiring test of a 4×4×4 on the Uno: LED 1 alone, then LED 2, half a second each.
TEST(CubeCommand, RunsTheWiringTestOfACube) {
    const SimRun ran = Sim({"--wiring-test", "--cube", "4", "--ms", "1100"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("62        496.0  1:#.../..../..../.... 2:..../"), std::string::npos)
        << ran.out;
    EXPECT_NE(ran.out.find("1:.#../..../..../...."), std::string::npos) << ran.out;
    EXPECT_EQ(ran.err, "");
}

// The picture of a larger cube: every lamp inside the picture, no two lamps
// of a layer on each other, and each layer clear of the others, at every size.
TEST(CubePicture, EveryLampStandsClear) {
    const QRectF target(10, 20, 300, 300);
    for (int size = 4; size <= kMostCubeSize; ++size)
        for (int z = 0; z < size; ++z) {
            double top = 1e9;
            std::vector<QRectF> lamps;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRectF lamp = CubeLampCircle(size, x, y, z, target);
                    ASSERT_TRUE(target.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(lamp))
                        << size << " " << x << y << z;
                    for (const QRectF& other : lamps) {
                        const QPointF gap = lamp.center() - other.center();
                        EXPECT_GE(std::hypot(gap.x(), gap.y()),
                                  (lamp.width() + other.width()) / 2 - 1e-9)
                            << size << " " << x << y << z;
                    }
                    lamps.push_back(lamp);
                    top = std::min(top, lamp.top());
                }
            // The layer above ends above this one's top.
            if (z + 1 < size) {
                for (int y = 0; y < size; ++y)
                    EXPECT_LT(CubeLampCircle(size, 0, y, z + 1, target).bottom(), top) << size;
            }
        }
}

}  // namespace
}  // namespace ledcube

namespace ledcube {
namespace {

// A 5×5×5 on a Mega 2560 on the desk, simulated: avrdude flashes the built
// program through the board's own stk500v2 bootloader on its pseudo-terminal,
// verifies it, and the program starts; the flash then holds the HEX's bytes.
TEST(CubeCommand, FlashesTheMegaThroughItsBootloader) {
    const ScratchFolder folder;
    const std::string file = (folder.Path() / "sweep5.c").string();
    const std::string hex = (folder.Path() / "sweep5.hex").string();
    ASSERT_EQ(Sim({"--effect", "sweep", "--cube", "5", "--chip", "mega", "--frames", "5", "--ms",
                   "40", "--save", file, "--hex", hex})
                  .status,
              0);
    chip::SimulatedBoard board(chip::kMega2560, chip::BootloaderOf(chip::kMega2560, folder.Path()));
    const SimRun ran = Sim({file, "--flash", "--port", board.Port(), "--hex", hex, "--ms", "50"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("to the ATmega2560 on " + board.Port() + " and verified"),
              std::string::npos)
        << ran.out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!board.ProgramRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(board.ProgramRunning());
    for (const chip::HexChunk& chunk : chip::ReadIntelHex(hex))
        EXPECT_EQ(board.Flash(chunk.address, chunk.bytes.size()), chunk.bytes) << chunk.address;
}

}  // namespace
}  // namespace ledcube

namespace ledcube {
namespace {

// Live on a Mega 2560's 5×5×5: --live --flash puts the live program on the
// simulated board through its bootloader, then streams the program's frames
// in the order it shows them.
TEST(CubeCommand, StreamsACubeLiveToTheMega) {
    const ScratchFolder folder;
    const std::string file = (folder.Path() / "sweep5.c").string();
    ASSERT_EQ(Sim({"--effect", "sweep", "--cube", "5", "--chip", "mega", "--frames", "5", "--ms",
                   "80", "--save", file})
                  .status,
              0);
    chip::SimulatedBoard board(chip::kMega2560, chip::BootloaderOf(chip::kMega2560, folder.Path()));
    board.StartRecording();
    const SimRun ran = Sim({file, "--live", "--flash", "--port", board.Port(), "--ms", "1000"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("streamed "), std::string::npos) << ran.out;
    std::vector<CubeCells> sent = test::CubeFramesSent(board.RecordedInput(), 5);
    // The cube starts dark, then the sweep's layers one after the other, a frame each.
    while (!sent.empty() && sent.front().Dark()) sent.erase(sent.begin());
    ASSERT_GE(sent.size(), 10u);
    for (std::size_t k = 0; k < sent.size(); ++k)
        for (int z = 0; z < 5; ++z)
            EXPECT_EQ(sent[k].Layer(z) != 0, z == static_cast<int>(k % 5)) << k << " " << z;
}

}  // namespace
}  // namespace ledcube
