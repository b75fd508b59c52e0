// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "PlayerView.h"
#include "TestSupport.h"
#include "chip/CubeFirmware.h"
#include "chip/CubeWiring.h"
#include "effects/Effect.h"
#include "firmware/FirmwareText.h"
#include "kit/LampWidget.h"
#include "player/EffectDialog.h"
#include "player/PlayerWindow.h"
#include "player/ProgramDocument.h"

namespace ledcube::player {
namespace {

std::size_t FrameCount(const ProgramDocument& document) {
    return program::AnimationFrames(document.Content()).size();
}

bool AnyLit(const CubeView* cube) {
    for (int n = 1; n <= kCellCount; ++n)
        if (cube->Lamp(n)->IsLit()) return true;
    return false;
}

EffectDialog* OpenDialog(PlayerWindow& window) {
    test::Action(window, QStringLiteral("effect"))->trigger();
    EffectDialog* dialog = window.findChild<EffectDialog*>();
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

// Insert → Effect…: Rain previewed on the simulated chip, inserted after the
// selection as one step of the history, undone and done again; a formula
// that does not parse says where and inserts nothing.
TEST(EffectDialog, PreviewsOnTheChipThenInsertsTheFramesAsOneUndoableEdit) {
    PlayerWindow window(chip::WallClock());
    const std::string two = ProgramHeader() + SwitchBlockOpen(SwitchCombination::Aucun) +
                            FrameBlock(300, test::CellsOn({1})) +
                            FrameBlock(300, test::CellsOn({2})) + SwitchBlockClose() +
                            ProgramClose();
    window.Document().Load(QStringLiteral("two.c"), two);
    window.Document().Select({1});  // the first frame
    EffectDialog* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseEffect(QStringLiteral("rain"));
    dialog->SetSetting(QStringLiteral("density"), QStringLiteral("1"));
    dialog->SetFrames(24);
    dialog->SetMs(150);
    EXPECT_EQ(dialog->EffectTitle(), QStringLiteral("Rain"));
    EXPECT_TRUE(dialog->ProblemText().isEmpty()) << dialog->ProblemText().toStdString();
    ASSERT_EQ(dialog->Frames().size(), 24u);
    EXPECT_TRUE(dialog->RoomText().startsWith(QStringLiteral("the program would then take about ")))
        << dialog->RoomText().toStdString();
    EXPECT_TRUE(dialog->Fits());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->Previewing() && AnyLit(dialog->findChild<CubeView*>()); }, 20000))
        << dialog->ProblemText().toStdString();
    dialog->accept();
    ASSERT_EQ(FrameCount(window.Document()), 26u);
    EXPECT_EQ(window.Document().History().undoText(),
              QStringLiteral("Insert effect Rain: 24 frames"));
    // After the first frame, before the second.
    const std::vector<program::RecordedFrame> frames =
        program::AnimationFrames(window.Document().Content());
    EXPECT_EQ(frames[0].cells, test::CellsOn({1}));
    EXPECT_EQ(CubeCellsOf(frames[1].cells), dialog->Frames()[0]);
    EXPECT_EQ(frames[1].repeatCount, RepeatCount(150));
    EXPECT_EQ(frames[25].cells, test::CellsOn({2}));
    window.Document().History().undo();
    EXPECT_EQ(window.Document().Text(), two);
    window.Document().History().redo();
    EXPECT_EQ(FrameCount(window.Document()), 26u);

    EffectDialog* formula = OpenDialog(window);
    ASSERT_NE(formula, nullptr);
    formula->ChooseEffect(QStringLiteral("formula"));
    formula->SetFormula(QStringLiteral("return (x + ;"));
    EXPECT_TRUE(
        formula->ProblemText().startsWith(QStringLiteral("formula.js, line 1: SyntaxError")))
        << formula->ProblemText().toStdString();
    EXPECT_TRUE(formula->Frames().empty());
    EXPECT_FALSE(
        formula->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    formula->SetFormula(QStringLiteral("return (x + y + z + t) % 3 == 0;"));
    EXPECT_EQ(formula->Frames().size(), 24u);
    formula->reject();
    EXPECT_EQ(FrameCount(window.Document()), 26u);
}

// Insert → Effect… on an 8×8×8 program: the script is given the cube's size,
// the preview plays the frames on the program's own chip and wiring, the room
// is the frames' table in its flash, and the frames go into the sequence in
// whole passes, one step of the history.
TEST(EffectDialog, MakesALargerCubesFramesAtItsSizeAndPreviewsThemOnItsChip) {
    PlayerWindow window(chip::WallClock());
    window.NewCube(8, chip::CubeTarget{chip::kUno, *chip::DefaultCubeWiring(chip::kUno, 8)});
    window.Document().Select({0});
    EffectDialog* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseEffect(QStringLiteral("rain"));
    dialog->SetFrames(10);
    dialog->SetMs(100);
    ASSERT_EQ(dialog->Frames().size(), 10u) << dialog->ProblemText().toStdString();
    effects::Effect rain;
    for (const effects::Effect& each : effects::ListEffects(effects::EffectFolders()))
        if (each.name == "rain") rain = each;
    EXPECT_EQ(dialog->Frames(),
              effects::RunCubeEffect(rain, effects::ChooseValues(rain, {}), 10, 8));
    EXPECT_TRUE(dialog->RoomText().startsWith(QStringLiteral("the frames' table would then take ")))
        << dialog->RoomText().toStdString();
    EXPECT_TRUE(dialog->Fits());
    const CubeView* preview = dialog->findChild<CubeView*>();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->Previewing() && preview->Size() == 8 && !preview->Cells().Dark(); },
        20000))
        << dialog->ProblemText().toStdString();
    dialog->accept();
    const program::CubeProgram made = program::CubeProgramOf(window.Document().Content());
    ASSERT_EQ(made.sequences.size(), 1u);
    ASSERT_EQ(made.sequences[0].frames.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(made.sequences[0].frames[k].cells, dialog->Frames()[k]) << k;
        EXPECT_EQ(made.sequences[0].frames[k].ms, 96) << k;  // 12 passes of 8 ms
    }
    EXPECT_EQ(window.Document().History().undoText(),
              QStringLiteral("Insert effect Rain: 10 frames"));
}

// With nothing selected, the frames go at the end of the last sequence (a
// larger cube's program has no frames between sequences), and the room line
// counts them there: the table's rows are the sequence's and the frames'.
TEST(EffectDialog, TheRoomOfALargerCubeCountsTheFramesWhereTheEditPutsThem) {
    PlayerWindow window(chip::WallClock());
    window.NewCube(8, chip::CubeTarget{chip::kUno, *chip::DefaultCubeWiring(chip::kUno, 8)});
    window.Document().Select({});
    EffectDialog* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseEffect(QStringLiteral("rain"));
    dialog->SetFrames(10);
    const QString bytes = QString::number((1 + 10) * chip::CubeRowBytes(8));
    EXPECT_TRUE(dialog->RoomText().startsWith(
        QStringLiteral("the frames' table would then take %1 of").arg(bytes)))
        << dialog->RoomText().toStdString();
    dialog->accept();
    const program::CubeProgram made = program::CubeProgramOf(window.Document().Content());
    ASSERT_EQ(made.sequences.size(), 1u);
    EXPECT_EQ(made.sequences[0].frames.size(), 10u);
}

// More frames of 8×8×8 than a table holds: the room line and the preview say
// so in one sentence, the command line's, where the compiler failed at a line
// of the table.
TEST(EffectDialog, APreviewOfMoreFramesThanTheTableHoldsSaysSo) {
    PlayerWindow window(chip::WallClock());
    window.NewCube(8, chip::CubeTarget{chip::kUno, *chip::DefaultCubeWiring(chip::kUno, 8)});
    EffectDialog* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseEffect(QStringLiteral("rain"));
    const int frames = chip::CubeTableRowsHeld(8);  // with the sequence's row, one too many
    dialog->SetFrames(frames);
    program::CubeProgram program{8, {{SwitchCombination::Aucun, {}}}};
    for (const CubeCells& cells : dialog->Frames())
        program.sequences[0].frames.push_back({cells, 100});
    const std::optional<std::string> refused = chip::CubeTableProblem(program);
    ASSERT_TRUE(refused.has_value());
    // The room line says why the frames do not go in, before they are inserted.
    EXPECT_EQ(dialog->RoomText().toStdString(), *refused);
    EXPECT_FALSE(dialog->Fits());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->ProblemText().isEmpty(); }, 20000));
    EXPECT_EQ(dialog->ProblemText().toStdString(), *refused);
    EXPECT_FALSE(dialog->Previewing());
}

}  // namespace
}  // namespace ledcube::player
