// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "LiveFrames.h"
#include "SimCommandRun.h"
#include "TestSupport.h"
#include "chip/Avrdude.h"
#include "chip/FirmwareBuild.h"
#include "chip/ShowDecoder.h"
#include "chip/SimulatedBoard.h"
#include "compact/LiveBuild.h"
#include "firmware/FlashEstimate.h"
#include "program/ProgramReader.h"
#include "sim/SimCommand.h"

namespace ledcube::sim {

using namespace ledcube::program;
using namespace ledcube::chip;
namespace {

using test::CellsOn;

// Two frames between the sequences, a BP1 sequence of three and an Aucun sequence of one.
std::string Recorded() {
    return ProgramHeader() + FrameBlock(90, CellsOn({1, 14, 27})) +
           SwitchBlockOpen(SwitchCombination::BP1) + FrameBlock(150, CellsOn({2})) +
           FrameBlock(45, CellsOn({11, 12})) + FrameBlock(60, CellsOn({20})) + SwitchBlockClose() +
           SwitchBlockOpen(SwitchCombination::Aucun) + FrameBlock(75, CellsOn({5, 23})) +
           SwitchBlockClose() + ProgramClose();
}

// The shown frames match the recorded round, round after round, from the first.
void ExpectShows(const std::vector<ShownFrame>& shown, const std::vector<RecordedFrame>& frames,
                 SwitchCombination buttons) {
    std::vector<RecordedFrame> round;
    for (const RecordedFrame& frame : frames)
        if (PlaysUnder(frame, buttons) && frame.repeatCount > 0) round.push_back(frame);
    ASSERT_GE(shown.size(), 2 * round.size()) << CombinationName(buttons);
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        EXPECT_EQ(CellsText(shown[i].cells), CellsText(round[i % round.size()].cells)) << i;
        EXPECT_EQ(shown[i].passes, round[i % round.size()].repeatCount) << i;
    }
}

bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class BoardTest : public testing::TestWithParam<Chip> {};

// A board at 1 kHz, so that a cycle is a millisecond: after running `ran`
// cycles with the wall clock at `now` ms, it may run on at `due` ms.
struct PaceStep {
    std::uint64_t ran;
    int now;
    int due;
    int behind;  // how far behind the wall clock it was, before letting go
};

TEST(BoardPace, WaitsForTheWallClockAndLetsGoOfTimeTheMachineTook) {
    const BoardPace::Clock::time_point zero{};
    BoardPace pace(zero, 1000);
    const PaceStep steps[] = {
        {1, 0, 1, 0},        // ahead: waits
        {2, 2, 2, 0},        // on time
        {5, 45, 5, 40},      // 40 ms behind: a hiccup, made up
        {6, 300, 300, 294},  // 294 ms taken from it: let go, runs on at once
        {7, 300, 301, 0},    // and goes on from there rather than racing
        {8, 330, 302, 28},   // behind again, within a hiccup: catches up
    };
    for (const PaceStep& step : steps) {
        EXPECT_EQ(pace.Due(step.ran, zero + std::chrono::milliseconds(step.now)),
                  zero + std::chrono::milliseconds(step.due))
            << step.ran;
        EXPECT_EQ(pace.Behind(), std::chrono::milliseconds(step.behind)) << step.ran;
    }
}

}  // namespace

void PrintTo(const Chip& chip, std::ostream* out) {
    *out << chip.id;
}

namespace {

TEST_P(BoardTest, AvrdudeFlashesTheBootloaderAndTheChipShowsTheRecordedFrames) {
    const Chip board = GetParam();
    const ScratchFolder boot;
    SimulatedBoard simulated(board, BootloaderOf(board, boot.Path()));
    const test::CommandRun run = test::RunCommand(
        Recorded(), {"--flash", "--chip", board.id, "--port", simulated.Port(), "--ms", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The bytes written are the HEX's.
    const ScratchFolder scratch;
    const int bytes = test::HexBytes(BuildFirmware(Recorded(), "cube.c", scratch, board).hex);
    EXPECT_NE(run.out.find("flashed " + GroupThousands(bytes, ',') +
                           " bytes to the ATmega328P on " + simulated.Port() + " and verified"),
              std::string::npos)
        << run.out;
    // The reset that ends programming starts the program.
    ASSERT_TRUE(WaitFor([&] { return simulated.ProgramRunning(); }, 10));
    const std::vector<RecordedFrame> frames = ReadProgram(Recorded());
    for (const SwitchCombination buttons : {SwitchCombination::BP1, SwitchCombination::Aucun})
        ExpectShows(DecodeShow(simulated.Play(buttons, 2000)), frames, buttons);
}

// What a board did once avrdude flashed the recorded program through its
// bootloader: the program's first second as the bootloader started it, and
// two seconds under BP1 started afresh.
struct Flashed {
    PortTrace start;
    PortTrace played;
};

Flashed FlashAndWatch(const Chip& board, bool passOver) {
    const ScratchFolder boot;
    const std::filesystem::path bootloader = BootloaderOf(board, boot.Path());
    // The board's chip passes over its delay loops or not; ledcube-sim proves with its own.
    SimulatedBoard simulated(board, bootloader, {}, passOver);
    const test::CommandRun run =
        test::RunCommand(Recorded(), {"--flash", "--chip", board.id, "--port", simulated.Port()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(WaitFor([&] { return simulated.StartKept(); }, 15)) << passOver;
    simulated.Stop();
    return {simulated.StartOfProgram(), simulated.Play(SwitchCombination::BP1, 2000)};
}

// The bootloader, avrdude's talk with it and the program it starts do the
// same with the delay loops passed over as stepped, write for write.
TEST_P(BoardTest, DoesTheSameWithTheDelayLoopsPassedOverOrStepped) {
    const Flashed on = FlashAndWatch(GetParam(), true);
    const Flashed off = FlashAndWatch(GetParam(), false);
    const std::vector<RecordedFrame> frames = ReadProgram(Recorded());
    ExpectShows(DecodeShow(on.start), frames, SwitchCombination::Aucun);
    EXPECT_EQ(on.start.writes, off.start.writes);
    ExpectShows(DecodeShow(on.played), frames, SwitchCombination::BP1);
    EXPECT_EQ(on.played.writes, off.played.writes);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardTest, testing::Values(kUno, kNanoOld),
                         [](const testing::TestParamInfo<Chip>& info) {
                             return test::TestName(info.param.id);
                         });

// ledcube-sim --live --flash on the simulated Uno: the live program put on it and the show
// streamed, the board's wires showing the frames the BP1 round plays, in order.
TEST(LiveCommand, PutsTheLiveProgramOnTheBoardAndStreamsTheShowInOrder) {
    const ScratchFolder boot;
    SimulatedBoard board(kUno, BootloaderOf(kUno, boot.Path()));
    const std::vector<std::string> options = {"--live",     "--chip",    "uno", "--port",
                                              board.Port(), "--buttons", "BP1"};
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), options.begin(), options.end());
        return more;
    };
    const test::CommandRun flashed = test::RunCommand(Recorded(), with({"--flash", "--ms", "100"}));
    ASSERT_EQ(flashed.status, 0) << flashed.err;
    board.StartRecording();
    const test::CommandRun run = test::RunCommand(Recorded(), with({"--ms", "2000"}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch said;
    ASSERT_TRUE(std::regex_search(
        run.out, said,
        std::regex(R"(streamed (\d+) frames in 2\.0 s to the Arduino Uno \(ATmega328P\) on )" +
                   board.Port())))
        << run.out;
    const std::size_t streamed = std::stoul(said[1]);

    // Every frame streamed reached the board whole, and what it showed with
    // LEDs lit is what it was sent.
    const std::vector<test::SentFrame> sentFrames =
        test::SentFrames(board.RecordedInput(), PacedPassCycles(kUno.clockHz));
    EXPECT_EQ(sentFrames.size(), streamed);
    EXPECT_EQ(test::ShownDiffersFromSent(test::LitFrames(board.Recording()), sentFrames),
              std::nullopt);
    const std::vector<std::string> sent = test::LitCells(sentFrames);
    // About eight rounds in two seconds, in the order of the BP1 round; a
    // machine busy elsewhere may send the newer of two frames due at once.
    std::vector<std::string> round;
    for (const RecordedFrame& frame : ReadProgram(Recorded()))
        if (PlaysUnder(frame, SwitchCombination::BP1)) round.push_back(CellsText(frame.cells));
    ASSERT_GE(sent.size(), 3 * round.size());
    const std::optional<int> skipped = test::SkippedInRound(sent, round);
    ASSERT_TRUE(skipped.has_value()) << "a frame sent is not the round's";
    if (!test::kInstrumentedBuild) {
        EXPECT_LE(*skipped, 1);
    }
}

// ledcube-sim --live where the cube cannot be had: each in its own sentence
// with the fix, never the system's message of an earlier call.
TEST(LiveCommand, SaysWhyTheCubeCannotBeHadAndTheFix) {
    const ScratchFolder boot;
    const std::filesystem::path bootloader = BootloaderOf(kUno, boot.Path());
    const struct {
        const char* name;
        std::size_t pullAfter;  // the board pulled once sent so many bytes; none: no board
        std::string says;
    } cases[] = {
        {"no board", 0, "there is no port PORT: plug the cube in, or choose its port"},
        {"pulled while asked", 1, "the cube on PORT went away: check its cable"},
        {"runs something else", SIZE_MAX,
         "the Arduino Uno (ATmega328P) on PORT does not answer as the live program does: put the "
         "live program on it with --live --flash"},
    };
    for (const auto& c : cases) {
        std::optional<SimulatedBoard> board;
        std::string port = (boot.Path() / "ttyACM9").string();
        if (c.pullAfter != 0) {
            board.emplace(kUno, bootloader);
            board->PullAfter(c.pullAfter);
            port = board->Port();
        }
        const test::CommandRun run = test::RunCommand(
            Recorded(), {"--live", "--chip", "uno", "--port", port, "--ms", "500"});
        EXPECT_EQ(run.status, 1) << c.name;
        std::string says = c.says;
        says.replace(says.find("PORT"), 4, port);
        EXPECT_NE(run.err.find(says), std::string::npos) << c.name << ": " << run.err;
    }
}

struct FailureCase {
    const char* name;
    std::function<std::vector<std::string>(const std::string& port)> options;
    bool board;           // a simulated Uno on the port, else nothing behind it
    const char* avrdude;  // the AVRDUDE variable, or none
    std::string says;
    std::size_t pullAfter = SIZE_MAX;  // the board pulled once sent so many bytes
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FlashFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FlashFailureTest, SaysWhatWentWrongInOneSentence) {
    const FailureCase& c = GetParam();
    std::optional<SimulatedBoard> board;
    const ScratchFolder boot;
    int master = -1;
    int slave = -1;
    std::string port;
    if (c.board) {
        board.emplace(kUno, BootloaderOf(kUno, boot.Path()));
        board->PullAfter(c.pullAfter);
        port = board->Port();
    } else {
        char name[256] = {};
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        port = name;
    }
    if (c.avrdude) setenv("AVRDUDE", c.avrdude, 1);
    std::vector<std::string> arguments = c.options(port);
    arguments.insert(arguments.end(), {"--flash", "--ms", "10"});
    const auto start = std::chrono::steady_clock::now();
    const test::CommandRun run = test::RunCommand(Recorded(), arguments);
    // The build included: every way a flash fails ends within seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    unsetenv("AVRDUDE");
    if (master >= 0) close(master), close(slave);
    EXPECT_EQ(run.status, 1);
    std::string says = c.says;
    if (const std::size_t at = says.find("PORT"); at != std::string::npos)
        says.replace(at, 4, port);
    EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FlashFailureTest,
    testing::Values(
        FailureCase{"avrdude missing",
                    [](const std::string& port) {
                        return std::vector<std::string>{"--chip", "uno", "--port", port};
                    },
                    false, "/nonexistent/avrdude", AvrdudeMissing()},
        FailureCase{"a port that does not answer",
                    [](const std::string& port) {
                        return std::vector<std::string>{"--chip", "uno", "--port", port};
                    },
                    false, nullptr, "nothing answers on PORT"},
        FailureCase{"pulled after the first byte",
                    [](const std::string& port) {
                        return std::vector<std::string>{"--chip", "uno", "--port", port};
                    },
                    true, nullptr,
                    "the board on PORT went away before it answered: check the cable and flash "
                    "again",
                    1},
        FailureCase{"pulled while writing",
                    [](const std::string& port) {
                        return std::vector<std::string>{"--chip", "uno", "--port", port};
                    },
                    true, nullptr, "the board on PORT went away after ", 1200},
        FailureCase{
            "another chip answers",
            [](const std::string& port) {
                return std::vector<std::string>{"--chip",  "atmega16", "--programmer",
                                                "arduino", "--port",   port};
            },
            true, nullptr,
            "the chip that answered is an ATmega328P (signature 1E 95 0F), not the ATmega16"}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        return test::TestName(info.param.name);
    });

TEST(FlashWatch, StopsARunWhoseBoardWentAwayOrStoppedAnswering) {
    const std::string retry = "avrdude: stk500_recv(): programmer is not responding\n";
    const std::string ready = "avrdude: AVR device initialized and ready to accept instructions\n";
    const std::string writing = ready + "avrdude: writing flash (1898 bytes):\n\nWriting | ";
    const std::string verifying = writing + std::string(50, '#') + " | 100% 0.30s\n\nReading | ";
    // Each case: the log at 0 ms with the port there, then at `ms` with `more`
    // added and the port there or not; the reason to stop then.
    const struct {
        std::string log, more;
        long long ms;
        bool portThere;
        FlashStop stop;
        bool portAtStart = true;  // else never there: avrdude's to report
    } cases[] = {
        {"", retry, kFirstAnswerMs - 1, true, FlashStop::None},
        {"", retry + retry, kFirstAnswerMs, true, FlashStop::NoAnswer},  // retries are no answer
        {ready, "", kFirstAnswerMs, true, FlashStop::None},  // it answered: the stall time
        {ready, retry, kStallMs, true, FlashStop::Stalled},
        {writing + "#", "#", kStallMs + 1000, true, FlashStop::None},  // a new mark is an answer
        {writing + "#", retry, kStallMs, true, FlashStop::Stalled},
        {verifying + "#", "", kStallMs, true, FlashStop::Stalled},
        {"", "", 100, false, FlashStop::PortGone},  // gone before anything answered
        {writing + "##", "#", 100, false, FlashStop::PortGone},
        {"", "", 100, false, FlashStop::None, false},
    };
    for (const auto& c : cases) {
        FlashWatch watch(c.portAtStart);
        EXPECT_EQ(watch.Check(c.log, 0, c.portAtStart), FlashStop::None) << c.log;
        EXPECT_EQ(watch.Check(c.log + c.more, c.ms, c.portThere), c.stop) << c.log + c.more;
    }
}

TEST(FlashWatch, SaysHowFarTheFlashGotAndTheRemedy) {
    const std::string writing = "Writing | " + std::string(25, '#');
    const std::string verifying = "Writing | " + std::string(50, '#') + " | 100%\nReading | #";
    const std::string port = "/dev/ttyACM0";
    const struct {
        FlashStop why;
        std::string log;
        bool serial;
        std::string says;
    } cases[] = {
        {FlashStop::PortGone, "", true,
         "the board on /dev/ttyACM0 went away before it answered: check the cable and flash "
         "again"},
        {FlashStop::PortGone, writing, true,
         "the board on /dev/ttyACM0 went away after 949 of 1,898 bytes: check the cable and "
         "flash again"},
        {FlashStop::PortGone, verifying, true,
         "the board on /dev/ttyACM0 went away while the 1,898 bytes written were verified: check "
         "the cable and flash again"},
        {FlashStop::Stalled, writing, true,
         "the board stopped answering on /dev/ttyACM0 after 949 of 1,898 bytes: check the cable "
         "and flash again"},
        {FlashStop::Stalled, writing, false,
         "the programmer (/dev/ttyACM0) stopped answering after 949 of 1,898 bytes: check its "
         "cable and the chip's power, and flash again"},
        {FlashStop::NoAnswer, "", true,
         "nothing answers on /dev/ttyACM0: check that the board is plugged in"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(StoppedSentence(c.why, c.log, 1898, kUno, c.serial, port).starts_with(c.says))
            << StoppedSentence(c.why, c.log, 1898, kUno, c.serial, port);
}

TEST(FlashStall, ABoardThatStopsAnsweringInTheMiddleIsGivenUpWithOneSentence) {
    const ScratchFolder boot;
    SimulatedBoard board(kUno, BootloaderOf(kUno, boot.Path()));
    board.GoAwayAfter(1200);
    const ScratchFolder scratch;
    const std::filesystem::path hex = BuildFirmware(Recorded(), "cube.c", scratch, kUno).hex;
    const auto start = std::chrono::steady_clock::now();
    const FlashRun run = FlashChip(hex, kUno, std::nullopt, board.Port(), 3000);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              3 + 8)
        << run.log;
    EXPECT_FALSE(run.outcome.flashed);
    const std::string sentence = run.outcome.sentence;
    EXPECT_TRUE(
        sentence.starts_with("the board stopped answering on " + board.Port() + " after ") &&
        sentence.ends_with(" of " + GroupThousands(HexDataBytes(hex), ',') +
                           " bytes: check the cable and flash again"))
        << sentence << "\n"
        << run.log;
}

struct LogCase {
    const char* name;
    std::string log;
    int exitCode;
    std::string says;
};

void PrintTo(const LogCase& c, std::ostream* out) {
    *out << c.name;
}

class AvrdudeLogTest : public testing::TestWithParam<LogCase> {};

// avrdude's own lines, as it prints them when things go wrong on a real desk.
TEST_P(AvrdudeLogTest, ReadsAsOneSentenceWithTheRemedy) {
    const FlashOutcome outcome =
        ReadAvrdudeLog(GetParam().log, GetParam().exitCode, kUno, "/dev/ttyACM0");
    EXPECT_FALSE(outcome.flashed);
    EXPECT_EQ(outcome.sentence.substr(0, GetParam().says.size()), GetParam().says)
        << outcome.sentence;
}

INSTANTIATE_TEST_SUITE_P(
    Logs, AvrdudeLogTest,
    testing::Values(
        LogCase{"no permission",
                "avrdude OS error: cannot open port /dev/ttyACM0: Permission denied\n"
                "avrdude error: unable to open programmer arduino on port /dev/ttyACM0\n",
                1, "no permission to use /dev/ttyACM0: add yourself to the dialout group"},
        LogCase{"no such port",
                "avrdude OS error: cannot open port /dev/ttyACM0: No such file or directory\n", 1,
                "there is no serial port /dev/ttyACM0"},
        LogCase{"no programmer on USB",
                "avrdude error: cannot find USB device with vid=0x16c0 pid=0x5dc "
                "vendor='www.fischl.de' "
                "product='USBasp'\n",
                1, "no programmer found"},
        LogCase{"verification",
                "avrdude: 2698 bytes of flash written\n"
                "avrdude error: verification mismatch, first mismatch at byte 0x0040\n",
                1,
                "verification failed: the chip does not hold what was written (first difference at "
                "byte 0x0040)"},
        LogCase{"an unknown chip answers",
                "avrdude: device signature = 0x1e9999\n"
                "avrdude error: expected signature for ATmega328P is 1E 95 0F\n",
                1, "the chip that answered is a chip avrdude does not know (signature 1E 99 99)"}),
    [](const testing::TestParamInfo<LogCase>& info) { return test::TestName(info.param.name); });

TEST(FlashProgress, FollowsTheWritingThenTheVerifying) {
    const std::string start =
        "Reading | ################################################## | 100% 0.00s\n";
    EXPECT_EQ(ProgressIn(start).percent, 0);
    const std::string writing = start + "Writing | #########################";
    EXPECT_EQ(ProgressIn(writing).percent, 25);
    const std::string verifying =
        writing + "######################### | 100% 0.5s\n\nReading | ##########";
    EXPECT_EQ(ProgressIn(verifying).percent, 60);
    EXPECT_TRUE(ProgressIn(verifying).verifying);
}

}  // namespace
}  // namespace ledcube::sim
