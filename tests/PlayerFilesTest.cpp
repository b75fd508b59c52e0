// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files as a user meets them: reload, the programs of a file,
// the recent files, the lines that say what is edited, read-only copies, and
// the window beside the editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "InLanguage.h"
#include "PlayerView.h"
#include "TestSupport.h"
#include "base/TextFile.h"
#include "firmware/FirmwareText.h"
#include "kit/LampWidget.h"
#include "player/FramePanel.h"
#include "player/PlayerWindow.h"
#include "program/Animation.h"

namespace ledcube::player {
namespace {

namespace fs = std::filesystem;
using test::CellsOn;

QString QPath(const fs::path& file) {
    return QString::fromStdString(file.string());
}

std::string Program(std::initializer_list<CellState> frames, int firstMs = 600) {
    std::string text = ProgramHeader();
    for (const CellState& cells : frames) {
        text += FrameBlock(firstMs, cells);
        firstMs = 600;
    }
    return text + ProgramClose();
}

// A player window on a clock the test steps, its files in a scratch folder.
struct PlayerOnFiles {
    PlayerOnFiles() : window([this] { return now.load(); }) {
        window.Questions().warn = [](const QString& message) {
            ADD_FAILURE() << message.toStdString();
        };
        window.Questions().saveName = [this](const QString&) { return QPath(saveAs); };
        window.show();
    }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
        return folder.Path() / name;
    }
    // Opens the file and waits until its program plays.
    void Open(const fs::path& file) {
        window.OpenFile(QPath(file));
        EXPECT_TRUE(Playing()) << file;
    }
    bool Playing() {
        return QTest::qWaitFor(
            [&] {
                return !test::SizesText(window).isEmpty() && test::ProblemText(window).isEmpty();
            },
            20000);
    }
    // Waits until the lamps show these cells, the chip's clock running on.
    bool Shows(const CellState& cells) {
        return QTest::qWaitFor(
            [&] {
                now = now + 0.05;
                for (int n = 1; n <= kCellCount; ++n)
                    if (test::Cube(window)->Lamp(n)->IsLit() != (cells.Get(n) != 0)) return false;
                return true;
            },
            20000);
    }
    bool WhereSays(const QString& text) {
        return QTest::qWaitFor([&] { return test::WhereText(window).contains(text); }, 20000);
    }
    void Select(std::vector<int> blocks) {
        test::Panel(window)->SelectBlocks(blocks);
        emit test::Panel(window)->SelectionChanged(test::Panel(window)->SelectedBlocks());
    }
    QStringList Recent() const { return window.Memory().recentFiles; }

    ScratchFolder folder;
    fs::path saveAs = folder.Path() / "copy.c";
    std::atomic<double> now = 0;
    PlayerWindow window;
};

TEST(PlayerFiles, ReloadGoesBackToTheProgramShownBeforeTheWiringTest) {
    PlayerOnFiles p;
    const fs::path file = p.Write("cube.c", Program({CellsOn({1}), CellsOn({2}), CellsOn({3})}));
    p.Open(file);
    p.window.PlayWiringTest();
    ASSERT_TRUE(p.WhereSays("")) << test::WhereText(p.window).toStdString();
    ASSERT_NE(test::Panel(p.window)->model()->rowCount(), 3);
    p.window.ReloadFile();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return test::Panel(p.window)->model()->rowCount() == 3; }, 20000))
        << test::ProblemText(p.window).toStdString();
    EXPECT_TRUE(p.window.windowTitle().startsWith("cube.c"))
        << p.window.windowTitle().toStdString();
    EXPECT_TRUE(p.Playing());
}

TEST(PlayerFiles, SaysAnUnfinishedProgramAndPlaysAnotherOfTheFile) {
    PlayerOnFiles p;
    const std::string first = Program({CellsOn({4})});
    const std::string unfinished = ProgramHeader() + FrameBlock(600, CellsOn({9}));
    p.Open(p.Write("two.c", first + unfinished));
    EXPECT_TRUE(p.WhereSays("unfinished: still being recorded, or the editor was closed"));
    EXPECT_TRUE(p.Shows(CellsOn({9})));
    // File → Program of the file, as it opens.
    const auto programOne = [&p]() -> QAction* {
        for (QMenu* menu : p.window.findChildren<QMenu*>()) {
            if (!menu->title().contains("gram of the file")) continue;
            EXPECT_TRUE(menu->isEnabled());
            emit menu->aboutToShow();
            for (QAction* action : menu->actions())
                if (action->text() == "Program &1") return action;
        }
        return nullptr;
    };
    QAction* one = programOne();
    ASSERT_NE(one, nullptr) << "File → Program of the file lists the programs";
    EXPECT_FALSE(one->isChecked());
    one->trigger();
    EXPECT_TRUE(p.WhereSays("program 1 of the 2 in the file"))
        << test::WhereText(p.window).toStdString();
    EXPECT_TRUE(p.Shows(CellsOn({4})));
    one = programOne();
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isChecked());
}

TEST(PlayerFiles, RecentFilesHoldWhatWasReadOrSavedAndNotWhatWasRefused) {
    PlayerOnFiles p;
    const fs::path notes = p.Write("notes.c", "int main(void) { return 0; }\n");
    p.window.OpenFile(QPath(notes));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !test::ProblemText(p.window).isEmpty(); }, 20000));
    EXPECT_FALSE(p.Recent().contains(QPath(notes))) << "a file that is no program";
    const fs::path cube = p.Write("cube.c", Program({CellsOn({1})}));
    p.Open(cube);
    EXPECT_EQ(p.Recent().value(0), QPath(cube));
    ASSERT_TRUE(p.window.SaveAs());
    EXPECT_EQ(p.Recent().value(0), QPath(p.saveAs)) << "saved as: opened first next time";
    EXPECT_EQ(p.Recent().value(1), QPath(cube));
}

TEST(PlayerFiles, EveryLineIsTrueAfterUndoAndSave) {
    PlayerOnFiles p;
    p.Open(p.Write("cube.c", Program({CellsOn({1}), CellsOn({2})})));
    p.Select({1});
    ASSERT_TRUE(p.Shows(CellsOn({2})));
    p.window.ToggleLamp(5);
    EXPECT_TRUE(p.WhereSays("the program as edited in the player"));
    EXPECT_TRUE(test::EditStateText(p.window).contains("edited copy of cube.c"));
    test::Action(p.window, QStringLiteral("undo"))->trigger();
    EXPECT_TRUE(p.WhereSays("the only program in the file"))
        << "undone back to the file's program: " << test::WhereText(p.window).toStdString();
    EXPECT_EQ(test::EditStateText(p.window), QString());
    test::Action(p.window, QStringLiteral("redo"))->trigger();
    EXPECT_TRUE(p.WhereSays("the program as edited in the player"));
    ASSERT_TRUE(p.window.SaveAs());
    EXPECT_EQ(test::EditStateText(p.window), QString()) << "saved: no longer an edited copy";
    EXPECT_TRUE(p.WhereSays("the only program in the file"))
        << "saved: the program of copy.c, " << test::WhereText(p.window).toStdString();
    EXPECT_TRUE(p.window.windowTitle().startsWith("copy.c"));
}

TEST(PlayerFiles, EditsDroppedGiveWayToTheProgramOpenedReloadedOrChosen) {
    PlayerOnFiles p;
    p.window.Questions().unsavedEdits = [](const QString&) { return QMessageBox::Discard; };
    const fs::path two =
        p.Write("two.c", Program({CellsOn({4})}) + Program({CellsOn({9}), CellsOn({8})}));
    const fs::path other = p.Write("other.c", Program({CellsOn({27})}));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"another file opened", [&] { p.window.OpenFile(QPath(other)); }},
        {"the file reloaded", [&] { p.window.ReloadFile(); }},
        {"another program of the file chosen",
         [&] {
             for (QMenu* menu : p.window.findChildren<QMenu*>())
                 if (menu->title().contains("gram of the file")) {
                     emit menu->aboutToShow();
                     menu->actions().first()->trigger();
                 }
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        p.Open(two);
        p.Select({0});
        p.window.ToggleLamp(1);
        ASSERT_TRUE(p.window.Document().Modified());
        leave();
        EXPECT_FALSE(p.window.Document().Modified());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !test::WhereText(p.window).contains("as edited in the player"); }, 20000))
            << test::WhereText(p.window).toStdString();
        EXPECT_EQ(p.window.Document().Content().blocks.empty(), false);
        EXPECT_NE(p.window.Document().Content().blocks[0].frame.cells,
                  CubeCellsOf(CellsOn({1, 9})));
    }
}

TEST(PlayerFiles, AReadOnlyProgramIsSavedAsACleanCopyThatCanBeEdited) {
    PlayerOnFiles p;
    const std::string clean = Program({CellsOn({1}), CellsOn({27})});
    std::string handEdited = clean;
    handEdited.insert(handEdited.find("while(i<"), "// my favourite frame\n");
    p.Open(p.Write("mine.c", handEdited));
    ASSERT_TRUE(test::EditStateText(p.window).startsWith("read-only"));
    ASSERT_TRUE(test::Action(p.window, QStringLiteral("save-as"))->isEnabled());
    EXPECT_FALSE(test::Action(p.window, QStringLiteral("save"))->isEnabled());
    ASSERT_TRUE(p.window.SaveAs());
    EXPECT_EQ(ReadTextFile(p.saveAs), clean);
    EXPECT_EQ(test::EditStateText(p.window), QString());
    p.Select({0});
    p.window.ToggleLamp(2);
    EXPECT_EQ(p.window.Document().Content().blocks[0].frame.cells, CubeCellsOf(CellsOn({1, 2})));
}

TEST(PlayerFiles, AnotherChipShowsTheFrameSelected) {
    PlayerOnFiles p;
    // A first frame longer than the test waits: only a run to the frame selected shows it.
    p.Open(p.Write("cube.c", Program({CellsOn({1}), CellsOn({14}), CellsOn({27})}, 150000)));
    p.Select({1});
    ASSERT_TRUE(p.Shows(CellsOn({14})));
    p.window.ChooseChip(QStringLiteral("uno"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return test::ChipText(p.window).startsWith("Arduino Uno"); }, 5000));
    EXPECT_TRUE(p.Shows(CellsOn({14}))) << test::ShowingText(p.window).toStdString();
    EXPECT_TRUE(test::ShowingText(p.window).contains("frame 2 of 3"))
        << test::ShowingText(p.window).toStdString();
}

TEST(PlayerFiles, TheWindowWithItsPanelFitsBesideTheEditor) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        std::optional<test::SpeakFrench> language;
        if (french) language.emplace();
        PlayerOnFiles p;
        p.Open(p.Write("a-rather-long-name-for-a-cube-program-in-a-deep-folder.c",
                       Program({CellsOn({1})})));
        ASSERT_TRUE(test::Action(p.window, QStringLiteral("show-panel"))->isChecked());
        // 1,920 px less the editor's 971 and a window frame.
        EXPECT_LE(p.window.minimumSizeHint().width(), 940);
        EXPECT_LE(p.window.width(), 940);
    }
}

}  // namespace
}  // namespace ledcube::player
