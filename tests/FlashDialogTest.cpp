// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include "TestSupport.h"
#include "chip/Avrdude.h"
#include "chip/FirmwareBuild.h"
#include "chip/ShowDecoder.h"
#include "chip/SimulatedBoard.h"
#include "player/FlashDialog.h"

namespace ledcube::player {
namespace {

using test::CellsOn;

std::string Bp1AndAucun() {
    return ProgramHeader() + SwitchBlockOpen(SwitchCombination::BP1) +
           FrameBlock(150, CellsOn({2})) + FrameBlock(45, CellsOn({11, 12})) + SwitchBlockClose() +
           SwitchBlockOpen(SwitchCombination::Aucun) + FrameBlock(75, CellsOn({5, 23})) +
           SwitchBlockClose() + ProgramClose();
}

// Runs the dialog's Flash to its end; the progress values it showed on the way.
std::vector<int> FlashToTheEnd(FlashDialog& dialog) {
    std::vector<int> seen;
    dialog.Flash();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (seen.empty() || seen.back() != dialog.Progress()) seen.push_back(dialog.Progress());
            return !dialog.Busy();
        },
        120000));
    return seen;
}

TEST(FlashDialog, FlashesTheSimulatedUnoWithAMovingProgressBarAndTheChipPlaysTheFrames) {
    const ScratchFolder boot;
    chip::SimulatedBoard board(chip::kUno, chip::BootloaderOf(chip::kUno, boot.Path()));
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"), chip::kUno);
    dialog.SetPort(QString::fromStdString(board.Port()));
    const std::vector<int> seen = FlashToTheEnd(dialog);
    EXPECT_TRUE(dialog.StatusText().startsWith(QStringLiteral("flashed ")) &&
                dialog.StatusText().endsWith(QStringLiteral(" to the ATmega328P on ") +
                                             QString::fromStdString(board.Port()) +
                                             QStringLiteral(" and verified")))
        << dialog.StatusText().toStdString() << dialog.Log().toStdString();
    EXPECT_EQ(dialog.Progress(), 100);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int p) { return p > 0 && p < 100; }))
        << "the progress bar never moved between 0 and 100";
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.ProgramRunning(); }, 10000));
    const std::vector<chip::ShownFrame> shown =
        chip::DecodeShow(board.Play(SwitchCombination::BP1, 600));
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(chip::CellsText(shown[0].cells), chip::CellsText(CellsOn({2})));
    EXPECT_EQ(chip::CellsText(shown[1].cells), chip::CellsText(CellsOn({11, 12})));
}

struct DialogFailure {
    const char* name;
    const char* chip;
    const char* programmer;  // none: the board's own
    bool board;              // a simulated Uno behind the port, else nothing
    const char* avrdude;
    std::string says;
};

void PrintTo(const DialogFailure& c, std::ostream* out) {
    *out << c.name;
}

class FlashDialogFailureTest : public testing::TestWithParam<DialogFailure> {};

TEST_P(FlashDialogFailureTest, SaysWhatWentWrong) {
    const DialogFailure& c = GetParam();
    const ScratchFolder boot;
    std::optional<chip::SimulatedBoard> board;
    int master = -1;
    int slave = -1;
    std::string port;
    if (c.board) {
        board.emplace(chip::kUno, chip::BootloaderOf(chip::kUno, boot.Path()));
        port = board->Port();
    } else {
        char name[256] = {};
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        port = name;
    }
    if (c.avrdude) qputenv("AVRDUDE", c.avrdude);
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"), chip::kUno);
    dialog.ChooseChip(QString::fromLatin1(c.chip));
    if (c.programmer) dialog.ChooseProgrammer(QString::fromLatin1(c.programmer));
    dialog.SetPort(QString::fromStdString(port));
    FlashToTheEnd(dialog);
    qunsetenv("AVRDUDE");
    if (master >= 0) close(master), close(slave);
    std::string says = c.says;
    if (const std::size_t at = says.find("PORT"); at != std::string::npos)
        says.replace(at, 4, port);
    EXPECT_TRUE(dialog.StatusText().startsWith(QString::fromStdString(says)))
        << dialog.StatusText().toStdString() << "\n"
        << dialog.Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FlashDialogFailureTest,
    testing::Values(
        DialogFailure{"avrdude missing", "uno", nullptr, true, "/nonexistent/avrdude",
                      chip::AvrdudeMissing()},
        DialogFailure{
            "another chip answers", "atmega16", "arduino", true, nullptr,
            "the chip that answered is an ATmega328P (signature 1E 95 0F), not the ATmega16"},
        DialogFailure{"nothing answers", "uno", nullptr, false, nullptr,
                      "nothing answers on PORT"}),
    [](const testing::TestParamInfo<DialogFailure>& info) {
        return test::TestName(info.param.name);
    });

TEST(FlashDialog, CancelStopsAvrdudeAndSaysTheChipMayHoldPartOfTheProgram) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"), chip::kUno);
    dialog.SetPort(QString::fromLatin1(name));
    dialog.Flash();
    // avrdude is trying to reach the board when the user gives up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Log().isEmpty(); }, 30000));
    dialog.Cancel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Busy(); }, 10000));
    close(master), close(slave);
    EXPECT_EQ(dialog.StatusText().toStdString(), chip::FlashStopped());
}

// A board pulled or gone silent after it was sent `bytes` bytes (of the 858
// of the program and the talk around them), and what the dialog then says.
struct GoneBoard {
    const char* name;
    bool pulled;  // its port goes away, else it only stops answering
    std::size_t bytes;
    long long mostMs;  // the longest the flash may then take
    QString starts, ends;
};

void PrintTo(const GoneBoard& c, std::ostream* out) {
    *out << c.name;
}

class GoneBoardTest : public testing::TestWithParam<GoneBoard> {};

TEST_P(GoneBoardTest, EndsTheFlashWithinSecondsInOneSentence) {
    const GoneBoard& c = GetParam();
    const ScratchFolder boot;
    chip::SimulatedBoard board(chip::kUno, chip::BootloaderOf(chip::kUno, boot.Path()));
    if (c.pulled)
        board.PullAfter(c.bytes);
    else
        board.GoAwayAfter(c.bytes);
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"), chip::kUno);
    dialog.show();
    const QString port = QString::fromStdString(board.Port());
    dialog.SetPort(port);
    dialog.Flash();
    // Timed from avrdude's first message, the build before it left out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Log().isEmpty() || !dialog.Busy(); }, 60000));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Busy(); }, 30000))
        << dialog.Log().toStdString();
    EXPECT_LT(timer.elapsed(), c.mostMs);
    const QString says = dialog.StatusText();
    EXPECT_TRUE(says.startsWith(QString(c.starts).replace("PORT", port)) && says.endsWith(c.ends))
        << says.toStdString() << "\n"
        << dialog.Log().toStdString();
    // Every line of the sentence shows.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == says) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GoneBoardTest,
    testing::Values(GoneBoard{"pulled after the first byte", true, 1, 3000,
                              "the board on PORT went away before it answered",
                              ": check the cable and flash again"},
                    GoneBoard{"pulled while writing", true, 500, 3000,
                              "the board on PORT went away after ",
                              " bytes: check the cable and flash again"},
                    GoneBoard{"silent while writing", false, 500, chip::kStallMs + 2000,
                              "the board stopped answering on PORT after ",
                              " bytes: check the cable and flash again"}),
    [](const testing::TestParamInfo<GoneBoard>& info) { return test::TestName(info.param.name); });

// Run in a process of its own by the test below: flashes to the port that
// LEDCUBE_FLASH_PORT names, and waits in the event loop to be killed.
TEST(DISABLED_KilledPlayer, FlashesUntilKilled) {
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"), chip::kUno);
    dialog.SetPort(QString::fromLocal8Bit(std::getenv("LEDCUBE_FLASH_PORT")));
    dialog.Flash();
    for (;;) QTest::qWait(100);
}

TEST(FlashDialog, AvrdudeDiesWithTheWindowsProcess) {
    const ScratchFolder folder;
    const test::AvrdudeSpy spy(folder.Path());
    // A port with nothing behind it: avrdude seeks the board for seconds.
    int master = -1;
    int slave = -1;
    char port[256] = {};
    ASSERT_EQ(openpty(&master, &slave, port, nullptr, nullptr), 0);
    const pid_t player = test::StartDisabledTest(
        "DISABLED_KilledPlayer.FlashesUntilKilled",
        {"AVRDUDE=" + spy.Program().string(), std::string("LEDCUBE_FLASH_PORT=") + port});
    ASSERT_GT(player, 0);
    const std::optional<pid_t> avrdude = spy.Started(60);
    ::kill(player, SIGKILL);
    int status = 0;
    ::waitpid(player, &status, 0);
    close(master), close(slave);
    ASSERT_TRUE(avrdude.has_value());
    EXPECT_TRUE(test::ProcessEnds(*avrdude, 1.0));
    ::kill(*avrdude, SIGKILL);
}

TEST(FlashDialog, NamesTheWiringChosenWithTheChip) {
    chip::PinWiring wiring = chip::DefaultWiring(chip::kUno.wiring);
    chip::NameWiring(wiring, "mycube");
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"),
                       chip::WithWiring(chip::kUno, wiring));
    const QComboBox* chips = dialog.findChildren<QComboBox*>()[0];
    EXPECT_EQ(chips->currentText(), QStringLiteral("Arduino Uno (ATmega328P), wired as mycube"));
    // Another chip is the chip alone; the player's again with its wiring.
    dialog.ChooseChip(QStringLiteral("atmega16"));
    EXPECT_EQ(chips->currentText(), QStringLiteral("ATmega16"));
    dialog.ChooseChip(QStringLiteral("uno"));
    int master = -1;
    int slave = -1;
    char port[256] = {};
    ASSERT_EQ(openpty(&master, &slave, port, nullptr, nullptr), 0);
    dialog.SetPort(QString::fromLatin1(port));
    dialog.Flash();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.StatusText().startsWith("writing"); }, 60000));
    EXPECT_EQ(dialog.StatusText(),
              QStringLiteral("writing to the Arduino Uno (ATmega328P), wired as mycube…"));
    dialog.Cancel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Busy(); }, 10000));
    close(master), close(slave);
}

TEST(FlashDialog, EachChipKeepsTheProgrammerLastChosenForIt) {
    FlashDialog dialog(Bp1AndAucun(), QStringLiteral("cube.c"), chip::kUno);
    const auto programmer = [&] {
        return dialog.findChildren<QComboBox*>()[1]->currentData().toString();
    };
    EXPECT_EQ(programmer(), QStringLiteral("arduino"));
    dialog.ChooseChip(QStringLiteral("atmega16"));
    EXPECT_EQ(programmer(), QStringLiteral("usbasp"));
    dialog.ChooseProgrammer(QStringLiteral("usbtiny"));
    dialog.ChooseChip(QStringLiteral("uno"));
    EXPECT_EQ(programmer(), QStringLiteral("arduino"));
    dialog.ChooseChip(QStringLiteral("atmega16"));
    EXPECT_EQ(programmer(), QStringLiteral("usbtiny"));
}

TEST(PortLabel, ShowsTheBoardsUsbNameBesideThePort) {
    EXPECT_EQ(PortLabel("/dev/ttyACM0", "Arduino Uno", "Arduino LLC"),
              "/dev/ttyACM0 — Arduino Uno (Arduino LLC)");
    EXPECT_EQ(PortLabel("/dev/ttyUSB0", "USB2.0-Serial", ""), "/dev/ttyUSB0 — USB2.0-Serial");
    EXPECT_EQ(PortLabel("/dev/ttyS0", "", ""), "/dev/ttyS0");
}

}  // namespace
}  // namespace ledcube::player
