// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSerialPort>
#include <QTest>
#include <fstream>
#include <map>
#include <random>

#include "LiveFrames.h"
#include "PlayerView.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "chip/CubeSimulator.h"
#include "chip/ShowDecoder.h"
#include "chip/SimulatedBoard.h"
#include "compact/LiveBuild.h"
#include "pipeline/BuildPipeline.h"
#include "player/FlashDialog.h"
#include "player/PlayerWindow.h"

namespace ledcube::player {
namespace {

using test::LitCells;
using test::LitFrames;
using test::SentFrames;

namespace fs = std::filesystem;

constexpr int kFrames = 60;

// Frame k of the Aucun sequence: the bits of k + 1 on cells 1 to 6, and one more cell.
CellState AucunFrame(int k) {
    CellState cells;
    for (int bit = 0; bit < 6; ++bit) cells.Set(1 + bit, ((k + 1) >> bit) & 1);
    cells.Set(27 - k % 20, true);
    return cells;
}

int AucunMs(int k) {
    return 150 + 30 * (k % 3);
}

const CellState kBp1First = test::CellsOn({25, 26});
const CellState kBp1Second = test::CellsOn({24});

std::string LiveShow() {
    std::string text = ProgramHeader() + SwitchBlockOpen(SwitchCombination::BP1) +
                       FrameBlock(150, kBp1First) + FrameBlock(150, kBp1Second) +
                       SwitchBlockClose() + SwitchBlockOpen(SwitchCombination::Aucun);
    for (int k = 0; k < kFrames; ++k) text += FrameBlock(AucunMs(k), AucunFrame(k));
    return text + SwitchBlockClose() + ProgramClose();
}

// How long each frame of the Aucun sequence lasts on the player's chip (the Uno's build).
std::map<std::string, double> ChipDurations() {
    pipeline::BuildPlan plan;
    plan.chip = chip::kUno;
    const std::string text = LiveShow();
    const pipeline::BuiltProgram built =
        pipeline::BuildProgram({text, program::ReadProgram(text), "show.c"}, plan);
    chip::CubeChip cube(built.firmware.hex, chip::kUno);
    cube.HoldButtons(SwitchCombination::Aucun);
    const double ms = 2 * kFrames * 210.0;
    chip::PortTrace trace{chip::kUno.clockHz, 0, {}};
    trace.writes = cube.Run(static_cast<std::uint64_t>(ms * chip::kUno.clockHz / 1000));
    trace.endCycle = cube.Cycle();
    std::map<std::string, double> durations;
    const std::vector<chip::ShownFrame> frames = LitFrames(trace);
    for (std::size_t i = 1; i + 1 < frames.size(); ++i)
        durations[chip::CellsText(frames[i].cells)] = frames[i].durationMs;
    return durations;
}

// Waits (in real time: the board is) until `done`, at most `seconds`.
bool WaitFor(const std::function<bool()>& done, double seconds) {
    return QTest::qWaitFor(done, static_cast<int>(seconds * 1000));
}

TEST(LiveOnTheBoard, TheSimulatedUnoShowsWhatThePlayersChipShowsAndItsButtonsPlayThePlayer) {
    const test::TempHome home;
    const ScratchFolder folder;
    chip::SimulatedBoard board(chip::kUno, chip::BootloaderOf(chip::kUno, folder.Path()),
                               folder.Path() / "ttyACM0");
    const QString port = QString::fromStdString(board.Port());
    const fs::path file = folder.Path() / "show.c";
    std::ofstream(file, std::ios::binary) << LiveShow();

    PlayerWindow window(chip::WallClock());
    window.ChooseChip(QStringLiteral("uno"));
    window.OpenFile(QString::fromStdString(file.string()));
    ASSERT_TRUE(
        WaitFor([&] { return test::WhereText(window).contains(QStringLiteral("program")); }, 20))
        << test::ProblemText(window).toStdString();

    // Live at first: no port known, so the live program is put on the board first.
    window.SetLive(true);
    FlashDialog* dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (dialog = window.findChild<FlashDialog*>()) != nullptr; }, 5));
    ASSERT_TRUE(dialog->LiveProgramChosen());
    dialog->SetPort(port);
    dialog->Flash();
    ASSERT_TRUE(WaitFor([&] { return !dialog->Busy(); }, 120))
        << dialog->StatusText().toStdString();
    ASSERT_TRUE(dialog->StatusText().startsWith(QStringLiteral("flashed ")))
        << dialog->StatusText().toStdString() << dialog->Log().toStdString();
    dialog->close();
    const QString live = QStringLiteral("live on the Arduino Uno (ATmega328P) on ") + port;
    ASSERT_TRUE(WaitFor([&] { return test::LiveText(window) == live; }, 15))
        << test::LiveText(window).toStdString();

    // The board's pins show the frames the player sends it, in the program's
    // order, each as long as on the player's chip: measured from the second
    // frame sent after the dialog, the window settled.
    const std::uint64_t pass = PacedPassCycles(chip::kUno.clockHz);
    const auto framesSent = [&] { return SentFrames(board.RecordedInput(), pass).size(); };
    board.StartRecording();
    ASSERT_TRUE(WaitFor([&] { return framesSent() >= 2; }, 5));
    board.StartRecording();
    ASSERT_TRUE(WaitFor([&] { return framesSent() > kFrames + 1; }, kFrames * 0.4));
    const std::vector<chip::ShownFrame> shown = LitFrames(board.Recording());
    const std::vector<chip::SimulatedBoard::Behind> behind = board.RecordedBehind();
    const std::vector<test::SentFrame> sentFrames = SentFrames(board.RecordedInput(), pass);
    EXPECT_EQ(test::ShownDiffersFromSent(shown, sentFrames), std::nullopt);
    const std::vector<std::string> sent = LitCells(sentFrames);
    std::vector<std::string> round;
    for (int k = 0; k < kFrames; ++k) round.push_back(chip::CellsText(AucunFrame(k)));
    const std::optional<int> skipped = test::SkippedInRound(sent, round);
    ASSERT_TRUE(skipped.has_value()) << "a frame sent is not the program's";
    if (!test::kInstrumentedBuild) {
        EXPECT_LE(*skipped, 2);
    }
    const std::map<std::string, double> durations = ChipDurations();
    // The board's own time is the wall clock's only while the machine gives
    // its thread the processor: a frame that starts or ends while the board
    // was behind is measured off by as much, and is not judged.
    const auto judged = [&](const chip::ShownFrame& frame) {
        return std::ranges::none_of(behind, [&](const chip::SimulatedBoard::Behind& late) {
            const double at = late.cycle * 1000.0 / chip::kUno.clockHz;
            const double end = frame.startMs + frame.durationMs;
            return std::abs(at - frame.startMs) <= late.ms + 60 ||
                   std::abs(at - end) <= late.ms + 60;
        });
    };
    std::vector<double> off;  // how much longer each frame lasted than on the player's chip, in ms
    for (std::size_t i = 1; i + 1 < shown.size(); ++i)  // the first and last cut by the recording
        if (judged(shown[i]))
            off.push_back(shown[i].durationMs - durations.at(chip::CellsText(shown[i].cells)));
    std::ranges::sort(off, {}, [](double ms) { return std::abs(ms); });
    std::cout << "[ live     ] " << off.size() << " frames of " << shown.size()
              << " measured while the board kept the wall clock's time";
    if (!off.empty())
        std::cout << ": they differ from the player's chip by " << off[off.size() / 2]
                  << " ms (median), " << off.back() << " ms at worst";
    std::cout << "\n";
    if (!test::kInstrumentedBuild) {
        // Each frame lasts within 2 % (3 ms of 150 ms); a hiccup of the machine's scheduler
        // may hold one frame back, never by more than a tick and a half.
        const auto late = std::ranges::count_if(off, [](double ms) { return std::abs(ms) > 3; });
        EXPECT_LE(late, 2) << "frames off by more than 3 ms";
        if (!off.empty()) {
            EXPECT_LT(std::abs(off.back()), 25);
        }
    }

    // BP1 held on the cube plays the BP1 sequence in the player, its button shown held.
    board.PressButtons(SwitchCombination::BP1);
    ASSERT_TRUE(WaitFor([&] { return test::ButtonShownHeld(window, 0); }, 5));
    // The firmware reads its buttons when the Aucun sequence ends (60 frames, 10.8 s).
    EXPECT_TRUE(
        WaitFor([&] { return test::ShowingText(window).startsWith(QStringLiteral("BP1")); }, 12))
        << test::ShowingText(window).toStdString();
    board.StartRecording();
    QTest::qWait(700);
    bool bp1Shown = false;
    for (const chip::ShownFrame& frame : LitFrames(board.Recording())) {
        EXPECT_TRUE(frame.cells == kBp1First || frame.cells == kBp1Second)
            << chip::CellsText(frame.cells);
        bp1Shown = bp1Shown || frame.cells == kBp1Second;
    }
    EXPECT_TRUE(bp1Shown);
    board.PressButtons(SwitchCombination::Aucun);
    ASSERT_TRUE(WaitFor([&] { return !test::ButtonShownHeld(window, 0); }, 5));

    // Pulled: one line, the player plays on; plugged in again, it is live again.
    board.Unplug();
    ASSERT_TRUE(
        WaitFor([&] { return test::LiveText(window).contains(QStringLiteral(" went away")); }, 5))
        << test::LiveText(window).toStdString();
    const QString time = test::TimeText(window);
    EXPECT_TRUE(WaitFor([&] { return test::TimeText(window) != time; }, 2));
    board.PlugIn();
    ASSERT_TRUE(WaitFor([&] { return test::LiveText(window) == live; }, 15))
        << test::LiveText(window).toStdString();
    board.StartRecording();
    QTest::qWait(600);
    EXPECT_FALSE(LitFrames(board.Recording()).empty());

    // Bytes flipped and dropped on the line never show a frame that was not sent.
    window.SetLive(false);
    ASSERT_TRUE(WaitFor([&] { return test::LiveText(window).isEmpty(); }, 5));
    QSerialPort line;
    line.setPortName(port);
    line.setBaudRate(115200);
    ASSERT_TRUE(line.open(QIODevice::ReadWrite)) << line.errorString().toStdString();
    // The port's opening resets the board: ask until the live program answers.
    QByteArray answer;
    ASSERT_TRUE(WaitFor(
        [&] {
            line.write("?");
            line.waitForReadyRead(100);
            answer += line.readAll();
            return answer.contains("ledcube-live");
        },
        10));
    // The recording's first frame, cut by its start, is the dark one before
    // anything is sent.
    board.StartRecording();
    QTest::qWait(100);
    std::mt19937 random(5);
    std::vector<std::string> whole;  // the frames sent whole
    for (int round = 0; round < 30; ++round) {
        CellState cells;
        for (int n = 1; n <= kCellCount; ++n) cells.Set(n, random() % 2 == 0);
        cells.Set(1 + static_cast<int>(random() % 27), true);
        std::vector<std::uint8_t> frame = compact::LiveFrame(cells);
        switch (round % 3) {
            case 0:
                whole.push_back(chip::CellsText(cells));
                break;
            case 1:
                frame[1 + random() % 5] ^= static_cast<std::uint8_t>(1u << (random() % 7));
                break;
            default:
                frame.erase(frame.begin() + 1 + static_cast<long>(random() % 5));
        }
        line.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
        line.waitForBytesWritten(100);
        QTest::qWait(40);
    }
    QTest::qWait(100);
    const std::vector<test::SentFrame> received = SentFrames(board.RecordedInput(), pass);
    EXPECT_EQ(LitCells(received), whole);
    EXPECT_EQ(test::ShownDiffersFromSent(LitFrames(board.Recording()), received), std::nullopt);
    line.close();

    // Put on the cube while live: the live session lets go of the port for
    // avrdude, and Live ends once the cube runs the program.
    window.SetLive(true);
    ASSERT_TRUE(WaitFor([&] { return test::LiveText(window) == live; }, 15))
        << test::LiveText(window).toStdString();
    window.PutOnTheCube();
    FlashDialog* put = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (put = window.findChild<FlashDialog*>()) != nullptr; }, 5));
    EXPECT_TRUE(
        WaitFor([&] { return test::LiveText(window).startsWith(QStringLiteral("paused")); }, 5))
        << test::LiveText(window).toStdString();
    put->SetPort(port);
    put->Flash();
    ASSERT_TRUE(WaitFor([&] { return !put->Busy(); }, 60)) << put->StatusText().toStdString();
    EXPECT_TRUE(put->StatusText().startsWith(QStringLiteral("flashed ")))
        << put->StatusText().toStdString() << put->Log().toStdString();
    put->close();
    EXPECT_TRUE(
        WaitFor([&] { return test::LiveText(window).startsWith(QStringLiteral("off: ")); }, 5))
        << test::LiveText(window).toStdString();
    EXPECT_TRUE(WaitFor([&] { return board.ProgramRunning(); }, 10));
}

}  // namespace
}  // namespace ledcube::player
