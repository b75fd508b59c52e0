// SPDX-License-Identifier: GPL-3.0-or-later
// Larger cubes in the player: the layer editor's geometry and strokes, a new
// cube edited, saved and read back, the window showing its chip's frame, and
// the program going out to the cube: exported, flashed, tested and live.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>

#include "LiveFrames.h"
#include "PlayerView.h"
#include "base/TextFile.h"
#include "chip/CubeFirmware.h"
#include "chip/IntelHex.h"
#include "chip/SimulatedBoard.h"
#include "chip/WiringCheck.h"
#include "kit/CubePainter.h"
#include "kit/LampWidget.h"
#include "pipeline/CubeBuild.h"
#include "player/FlashDialog.h"
#include "player/FramePanel.h"
#include "player/LayerEditor.h"
#include "player/PlayerWindow.h"
#include "program/Animation.h"

namespace ledcube::player {
namespace {

namespace fs = std::filesystem;

TEST(LayerEditorGeometry, FindsTheCellUnderEachCellsCentreAndNothingBetweenTheGrids) {
    for (const QRectF area : {QRectF(0, 0, 300, 260), QRectF(10, 20, 500, 300)})
        for (int size = 3; size <= 8; ++size)
            for (int editing : {0, size - 1}) {
                const QRectF large = EditedGridRect(size, area);
                for (int z = 0; z < size; ++z)
                    for (int y = 0; y < size; ++y)
                        for (int x = 0; x < size; ++x) {
                            const double side = large.width() / size;
                            const QPointF centre =
                                large.topLeft() + QPointF(x + 0.5, y + 0.5) * side;
                            const auto hit = LayerHitAt(size, editing, area, centre);
                            ASSERT_TRUE(hit && hit->large) << size << " " << x << "," << y;
                            EXPECT_EQ(hit->cell, (LayerCell{x, y, editing}));
                            const QRectF small = SmallGridRect(size, z, area);
                            const QPointF there = small.topLeft() + QPointF(x + 0.5, y + 0.5) *
                                                                        (small.width() / size);
                            const auto onSmall = LayerHitAt(size, editing, area, there);
                            ASSERT_TRUE(onSmall && !onSmall->large) << size << " layer " << z;
                            EXPECT_EQ(onSmall->cell, (LayerCell{x, y, z}));
                        }
                EXPECT_FALSE(LayerHitAt(size, editing, area, area.topLeft() + QPointF(1, 1)));
                // The small grids lie below the large one, apart from each other.
                EXPECT_LT(large.bottom(), SmallGridRect(size, 0, area).top());
                EXPECT_LT(SmallGridRect(size, 0, area).right(),
                          SmallGridRect(size, 1, area).left());
            }
}

TEST(LayerEditorStroke, PaintsExactlyTheCellsOfTheLineEachTouchingTheLast) {
    const struct {
        LayerCell from, to;
        std::vector<std::pair<int, int>> cells;
    } cases[] = {
        {{0, 0, 2}, {3, 0, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{3, 3, 2}, {0, 0, 2}, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
        {{0, 0, 2}, {6, 2, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
        {{1, 5, 2}, {1, 1, 2}, {{1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}},
        {{6, 6, 2}, {6, 6, 2}, {{6, 6}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> crossed;
        for (const LayerCell& cell : CellsOnStroke(c.from, c.to)) {
            EXPECT_EQ(cell.z, 2);
            crossed.push_back({cell.x, cell.y});
        }
        EXPECT_EQ(crossed, c.cells)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

double Luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(LargerThumbnail, KeepsLitCellsThreeTimesAsBrightAsDarkOnesAtFourAndEight) {
    for (const int size : {4, 8}) {
        std::mt19937 random(static_cast<unsigned>(size));
        CubeCells cells(size);
        for (int n = 1; n <= cells.Count(); ++n) cells.Set(n, random() % 2 == 0);
        QImage image(ThumbnailSize(size), QImage::Format_RGB32);
        QPainter painter(&image);
        PaintThumbnail(painter, QRectF(image.rect()), cells);
        painter.end();
        for (int z = 0; z < size; ++z)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRectF cell = ThumbnailCell(size, x, y, z, QRectF(image.rect()));
                    EXPECT_GE(cell.width(), 2.5) << size;
                    const QColor pixel = image.pixelColor(cell.center().toPoint());
                    EXPECT_GE(Contrast(pixel, cells.Get(x, y, z) ? kThumbnailTile : kThumbnailLit),
                              3.0)
                        << size << ": " << x << "," << y << "," << z;
                }
    }
}

// A player window on a clock the test steps.
struct CubePlayerWindow {
    CubePlayerWindow() : window([this] { return now.load(); }) {
        window.Questions().warn = [](const QString& message) {
            ADD_FAILURE() << message.toStdString();
        };
        window.Questions().saveName = [this](const QString&) {
            return QString::fromStdString(saveAs.string());
        };
        window.show();
    }
    // Waits until the cube shows these cells, the chip's clock running on.
    bool Shows(const CubeCells& cells) {
        return QTest::qWaitFor(
            [&] {
                now = now + 0.02;
                return test::Cube(window)->Size() == cells.Size() &&
                       test::Cube(window)->Cells() == cells;
            },
            30000);
    }
    ScratchFolder folder;
    fs::path saveAs = folder.Path() / "new4.c";
    std::atomic<double> now = 0;
    PlayerWindow window;
};

chip::CubeTarget UnoFor(int size) {
    return {chip::kUno, *chip::DefaultCubeWiring(chip::kUno, size)};
}

TEST(PlayerCube, NewCubeDrawnSavedAndReadBackIsTheSameAndUndoTakesBackTheDrag) {
    CubePlayerWindow p;
    p.window.NewCube(4, UnoFor(4));
    ProgramDocument& document = p.window.Document();
    EXPECT_EQ(document.Size(), 4);
    EXPECT_TRUE(p.window.windowTitle().contains(QStringLiteral("4×4×4 cube")));
    document.Select({0});
    document.InsertEmptyFrame();
    ASSERT_EQ(document.Selection(), std::vector<int>{1});
    auto* editor = p.window.findChild<LayerEditor*>(QStringLiteral("layer-editor"));
    ASSERT_NE(editor, nullptr);
    const QRectF grid = EditedGridRect(4, editor->GridArea());
    const auto at = [&grid](double x, double y) {
        return (grid.topLeft() + QPointF(x + 0.5, y + 0.5) * (grid.width() / 4)).toPoint();
    };
    const int before = document.History().count();
    QTest::mousePress(editor, Qt::LeftButton, {}, at(0, 1));
    QTest::mouseMove(editor, at(1.4, 1));
    QTest::mouseMove(editor, at(3, 1));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, at(3, 1));
    CubeCells drawn(4);
    for (int x = 0; x < 4; ++x) drawn.Set(x, 1, 0, true);
    EXPECT_EQ(document.Content().blocks[1].frame.cells, drawn);
    EXPECT_EQ(document.History().count(), before + 1);
    EXPECT_TRUE(p.Shows(drawn)) << "the chip shows the frame drawn";
    document.History().undo();
    EXPECT_TRUE(document.Content().blocks[1].frame.cells.Dark());
    document.History().redo();
    ASSERT_TRUE(p.window.SaveAs());
    const std::string saved = ReadTextFile(p.saveAs);
    EXPECT_EQ(saved, chip::CubeProgramText(program::CubeProgramOf(document.Content()), chip::kUno,
                                           UnoFor(4).wiring));
    p.window.OpenFile(QString::fromStdString(p.saveAs.string()));
    EXPECT_EQ(p.window.Document().Content().blocks[1].frame.cells, drawn);
    EXPECT_FALSE(p.window.Document().ReadOnlyReason().has_value());
    p.saveAs = p.folder.Path() / "again.c";
    ASSERT_TRUE(p.window.SaveAs());
    EXPECT_EQ(ReadTextFile(p.saveAs), saved);
}

TEST(PlayerCube, TheEightCubeWindowShowsTheFrameItsChipShows) {
    CubePlayerWindow p;
    program::CubeProgram program{8, {{SwitchCombination::Aucun, {}}}};
    std::mt19937 random(8);
    for (int f = 0; f < 3; ++f) {
        CubeCells cells(8);
        for (int n = 1; n <= cells.Count(); ++n) cells.Set(n, random() % 5 == 0);
        program.sequences[0].frames.push_back({cells, 200});
    }
    const fs::path file = p.folder.Path() / "eight.c";
    std::ofstream(file, std::ios::binary)
        << chip::CubeProgramText(program, chip::kUno, UnoFor(8).wiring);
    p.window.OpenFile(QString::fromStdString(file.string()));
    for (const int frame : {2, 1}) {
        p.window.Document().Select({1 + frame});
        emit test::Panel(p.window)->SelectionChanged({1 + frame});
        EXPECT_TRUE(p.Shows(program.sequences[0].frames[static_cast<std::size_t>(frame)].cells))
            << "frame " << frame;
    }
}

TEST(PlayerCube, AFrameMovedPastTheEndsOfTheSequencesStaysPutAndSelected) {
    ProgramDocument document;
    document.NewCube(4, UnoFor(4));
    document.Select({0});
    document.InsertEmptyFrame();
    document.InsertEmptyFrame();  // O F F C
    for (const auto& [at, step] : {std::pair{2, 1}, std::pair{1, -1}}) {
        const program::Animation before = document.Content();
        document.Select({at});
        document.MoveFrames(step);
        EXPECT_EQ(document.Content(), before) << step;
        EXPECT_EQ(document.Selection(), std::vector<int>{at}) << step;
    }
}

TEST(PlayerCube, AFrameMovedOutOfASequenceGoesIntoTheNextOne) {
    program::CubeProgram two{4, {{SwitchCombination::BP1, {}}, {SwitchCombination::Aucun, {}}}};
    for (int s = 0; s < 2; ++s) {
        CubeCells cells(4);
        cells.Set(s + 1, true);
        two.sequences[static_cast<std::size_t>(s)].frames.push_back({cells, 80});
    }
    ProgramDocument document;
    document.Load(QStringLiteral("two.c"),
                  chip::CubeProgramText(two, chip::kUno, UnoFor(4).wiring));
    document.Select({1});  // O(BP1) F1 C O(Aucun) F2 C
    document.MoveFrames(1);
    const program::CubeProgram moved = program::CubeProgramOf(document.Content());
    ASSERT_EQ(moved.sequences.size(), 2u);
    EXPECT_TRUE(moved.sequences[0].frames.empty());
    ASSERT_EQ(moved.sequences[1].frames.size(), 2u);
    EXPECT_EQ(moved.sequences[1].frames[0], two.sequences[0].frames[0]);
    EXPECT_EQ(document.Selection(), std::vector<int>{3});
}

// A program of `size` for the Uno: BP1 plays two frames, Aucun one.
program::CubeProgram TwoSequences(int size) {
    program::CubeProgram program{size,
                                 {{SwitchCombination::BP1, {}}, {SwitchCombination::Aucun, {}}}};
    for (const int n : {1, 2, 3}) {
        CubeCells cells(size);
        for (int k = n; k <= cells.Count(); k += 3 + n) cells.Set(k, true);
        program.sequences[n < 3 ? 0 : 1].frames.push_back({cells, 80 * n});
    }
    return program;
}

fs::path WriteCube(const fs::path& folder, const program::CubeProgram& program) {
    const fs::path file = folder / ("cube" + std::to_string(program.size) + ".c");
    std::ofstream(file, std::ios::binary)
        << chip::CubeProgramText(program, chip::kUno, UnoFor(program.size).wiring);
    return file;
}

// Export animation writes one round of the sequence under the buttons held,
// each frame as long as on the chip; a 4×4×4 on the Uno has no buttons, so its
// Aucun sequence plays whatever is held, and a combination with no frames is refused.
TEST(PlayerCube, ExportsOneRoundOfWhatItsChipShowsUnderTheButtonsHeld) {
    const struct {
        int size;
        SwitchCombination held;
        std::vector<std::size_t> frames;  // of TwoSequences, in the order shown
        const char* problem;
    } cases[] = {
        {8, SwitchCombination::BP1, {0, 1}, nullptr},
        {8, SwitchCombination::Aucun, {2}, nullptr},
        {8, SwitchCombination::BP2, {}, "no frame plays under BP2"},
        {4, SwitchCombination::BP1, {2}, nullptr},
    };
    for (const auto& c : cases) {
        const program::CubeProgram program = TwoSequences(c.size);
        CubePlayerWindow p;
        const fs::path gif = p.folder.Path() / "out.gif";
        p.window.Questions().gifName = [&](const QString&) {
            return QString::fromStdString(gif.string());
        };
        QString told;
        p.window.Questions().tell = [&](const QString& message) { told = message; };
        p.window.Questions().warn = [&](const QString& message) { told = message; };
        p.window.OpenFile(QString::fromStdString(WriteCube(p.folder.Path(), program).string()));
        if (c.held != SwitchCombination::Aucun) {
            const int button = static_cast<int>(c.held);
            QTest::keyPress(&p.window, static_cast<Qt::Key>(Qt::Key_1 + button));
        }
        // Exported once the chip plays under them.
        CubeCells first(c.size);
        if (!c.frames.empty())
            first = program.sequences[c.frames[0] < 2 ? 0 : 1].frames[c.frames[0] % 2].cells;
        ASSERT_TRUE(p.Shows(first)) << c.size;
        p.window.ExportAnimation();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 60000)) << c.size;
        if (c.problem) {
            EXPECT_TRUE(told.contains(QLatin1String(c.problem))) << told.toStdString();
            EXPECT_FALSE(fs::exists(gif));
            continue;
        }
        EXPECT_TRUE(told.startsWith(QStringLiteral("Wrote "))) << told.toStdString();
        QImageReader reader(QString::fromStdString(gif.string()));
        ASSERT_EQ(reader.imageCount(), static_cast<int>(c.frames.size())) << c.size;
        for (const std::size_t k : c.frames) {
            ASSERT_FALSE(reader.read().isNull());
            const int ms = program.sequences[k < 2 ? 0 : 1].frames[k % 2].ms;
            EXPECT_NEAR(reader.nextImageDelay(), ms, 10) << c.size << " frame " << k;
        }
    }
}

// Put on the cube: the 8×8×8's program goes through the simulated Uno's
// bootloader, built for the chip and wiring its file names, and the board's
// flash then holds the build of the program proven on its simulated chip.
TEST(PlayerCube, PutsTheEightCubeOnTheSimulatedUnoAsBuiltAndProven) {
    CubePlayerWindow p;
    chip::SimulatedBoard board(chip::kUno, chip::BootloaderOf(chip::kUno, p.folder.Path()));
    const program::CubeProgram program = TwoSequences(8);
    const fs::path file = WriteCube(p.folder.Path(), program);
    p.window.OpenFile(QString::fromStdString(file.string()));
    p.window.PutOnTheCube();
    FlashDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = p.window.findChild<FlashDialog*>()); }));
    dialog->SetPort(QString::fromStdString(board.Port()));
    dialog->Flash();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Busy(); }, 120000));
    EXPECT_TRUE(dialog->StatusText().endsWith(QStringLiteral(" and verified")))
        << dialog->StatusText().toStdString() << dialog->Log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.ProgramRunning(); }, 10000));
    const pipeline::CubeBuilt built =
        pipeline::BuildCube({chip::CubeProgramText(program, chip::kUno, UnoFor(8).wiring), program,
                             UnoFor(8), "cube8.c"});
    for (const chip::HexChunk& chunk : chip::ReadIntelHex(built.built.firmware.hex))
        EXPECT_EQ(board.Flash(chunk.address, chunk.bytes.size()), chunk.bytes) << chunk.address;
}

// The wiring test of a larger cube's program is its own wiring's: the cube's
// first LED alone, then the next, on the window's cube as on its chip.
TEST(PlayerCube, TheWiringTestOfALargerCubeIsForItsChipAndWiring) {
    CubePlayerWindow p;
    p.window.NewCube(5, UnoFor(5));
    p.window.PlayWiringTest();
    EXPECT_EQ(p.window.Document().Size(), 5);
    EXPECT_FALSE(p.window.Document().ReadOnlyReason().has_value());
    const program::CubeProgram test = chip::CubeWiringTest(chip::kUno, UnoFor(5).wiring);
    const program::CubeProgram shown = program::CubeProgramOf(p.window.Document().Content());
    ASSERT_EQ(shown.sequences.size(), test.sequences.size());
    for (std::size_t s = 0; s < test.sequences.size(); ++s) {
        EXPECT_EQ(shown.sequences[s].buttons, test.sequences[s].buttons);
        ASSERT_EQ(shown.sequences[s].frames.size(), test.sequences[s].frames.size());
        for (std::size_t f = 0; f < test.sequences[s].frames.size(); ++f)
            EXPECT_EQ(shown.sequences[s].frames[f].cells, test.sequences[s].frames[f].cells);
    }
    for (const program::CubeSequence& sequence : test.sequences)
        if (sequence.buttons == SwitchCombination::Aucun) {
            EXPECT_TRUE(p.Shows(sequence.frames[0].cells));
            EXPECT_TRUE(p.Shows(sequence.frames[1].cells));
        }
}

// Live on the simulated Uno with a 5×5×5 (a chain of 74HC595, wired without
// buttons: the simulated board drives none of a cube's button pins, which
// may read as held): the live program of that size and wiring goes on the
// board first, then the board is sent the frames the player's chip shows, in
// their order.
TEST(LiveOnTheBoard, ALargerCubeIsStreamedAsItsChipShowsIt) {
    const ScratchFolder folder;
    chip::SimulatedBoard board(chip::kUno, chip::BootloaderOf(chip::kUno, folder.Path()));
    program::CubeProgram program{5, {{SwitchCombination::Aucun, {}}}};
    for (int z = 0; z < 5; ++z) {
        CubeCells cells(5);
        cells.SetLayer(z, (std::uint64_t{1} << 25) - 1);
        program.sequences[0].frames.push_back({cells, 160});
    }
    PlayerWindow window(chip::WallClock());
    window.Questions().warn = [](const QString& message) {
        ADD_FAILURE() << message.toStdString();
    };
    chip::CubeWiring wiring = *chip::DefaultCubeWiring(chip::kUno, 5);
    wiring.buttons.clear();
    const fs::path file = folder.Path() / "five.c";
    std::ofstream(file, std::ios::binary) << chip::CubeProgramText(program, chip::kUno, wiring);
    window.OpenFile(QString::fromStdString(file.string()));
    window.SetLive(true);
    FlashDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = window.findChild<FlashDialog*>()); }));
    ASSERT_TRUE(dialog->LiveProgramChosen());
    dialog->SetPort(QString::fromStdString(board.Port()));
    dialog->Flash();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Busy(); }, 120000));
    ASSERT_TRUE(dialog->StatusText().startsWith(QStringLiteral("flashed ")))
        << dialog->StatusText().toStdString() << dialog->Log().toStdString();
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return test::LiveText(window).startsWith(QStringLiteral("live on the Arduino Uno"));
        },
        15000))
        << test::LiveText(window).toStdString();
    board.StartRecording();
    // Real time: a slow machine (a sanitizer's build) sends fewer frames a second.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return test::CubeFramesSent(board.RecordedInput(), 5).size() >= 8; }, 20000))
        << test::LiveText(window).toStdString() << "; bytes " << board.RecordedInput().size()
        << ", frames " << test::CubeFramesSent(board.RecordedInput(), 5).size() << "; "
        << test::ShowingText(window).toStdString() << "; " << test::TimeText(window).toStdString()
        << "; held " << test::ButtonShownHeld(window, 0) << test::ButtonShownHeld(window, 1)
        << test::ButtonShownHeld(window, 2) << "; cells " << test::Cube(window)->Cells().Layer(0)
        << " " << test::Cube(window)->Cells().Layer(4);
    const std::vector<CubeCells> sent = test::CubeFramesSent(board.RecordedInput(), 5);
    // Each frame sent is one of the program's, most of them the next going
    // round; a machine that fell behind (a sanitizer's build) sends the newest
    // of the frames due at once, passing over one or two.
    std::vector<std::size_t> order;
    for (const CubeCells& cells : sent) {
        std::size_t at = 0;
        while (at < 5 && !(program.sequences[0].frames[at].cells == cells)) ++at;
        ASSERT_LT(at, 5u) << "frame " << order.size() << " sent is none of the program's";
        order.push_back(at);
    }
    std::size_t next = 0;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::size_t step = (order[k] + 5 - order[k - 1]) % 5;
        EXPECT_TRUE(step >= 1 && step <= 3)
            << "frame " << k << ": " << order[k - 1] << " to " << order[k];
        next += step == 1 ? 1 : 0;
    }
    EXPECT_GE(2 * next, order.size() - 1);
}

}  // namespace
}  // namespace ledcube::player
