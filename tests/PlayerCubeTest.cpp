// SPDX-License-Identifier: GPL-3.0-or-later
// Larger cubes in the player: the layer editor's geometry and strokes, a new
// cube edited, saved and read back, and the window showing its chip's frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>

#include "PlayerView.h"
#include "base/TextFile.h"
#include "chip/CubeFirmware.h"
#include "kit/CubePainter.h"
#include "kit/LampWidget.h"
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

}  // namespace
}  // namespace ledcube::player
