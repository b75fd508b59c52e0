// SPDX-License-Identifier: GPL-3.0-or-later
// What the player costs and how quickly it answers with an 8×8×8 cube, with
// its real window, its worker thread and the wall clock: a 400-frame program
// on the Uno opened to its first frame shown, an edit to the lamps showing it
// (each edit builds the program again with avr-gcc), the processor time of
// 20 s of playing at ×1, the most frames an 8×8×8's table holds and 1,000
// frames of a 5×5×5 (on the Mega) opened to the first frame shown, and the
// frame panel of 1,000 frames of 8×8×8 scrolled through a page at a time.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "PlayerView.h"
#include "Playing.h"
#include "chip/CubeFirmware.h"
#include "kit/Application.h"
#include "kit/LampWidget.h"
#include "player/FramePanel.h"
#include "player/PlayerWindow.h"

namespace {

using namespace ledcube;

constexpr int kFrameMs = 80;

CubeCells Pattern(int frame, int size = 8) {
    CubeCells cells(size);
    for (int n = 1; n <= cells.Count(); ++n) cells.Set(n, (n * 7 + frame * 3) % 11 == 0);
    return cells;
}

// `frames` frames of the pattern from `first` in one Aucun sequence, written for the chip.
std::string WriteProgram(const ScratchFolder& folder, const chip::Chip& chip, int frames, int first,
                         int size = 8) {
    program::CubeProgram program{size, {{SwitchCombination::Aucun, {}}}};
    for (int frame = 0; frame < frames; ++frame)
        program.sequences[0].frames.push_back({Pattern(first + frame, size), kFrameMs});
    const std::string file =
        (folder.Path() / (std::string(chip.id) + std::to_string(frames) + ".c")).string();
    std::ofstream(file, std::ios::binary)
        << chip::CubeProgramText(program, chip, *chip::DefaultCubeWiring(chip, size));
    return file;
}

bool Shows(const player::PlayerWindow& window, const CubeCells& cells) {
    return test::Cube(window)->Size() == cells.Size() && test::Cube(window)->Cells() == cells;
}

// Opens the program of the patterns from `first`; how long until the cube
// shows its first frame, or -1.
long long OpenToFirstFrame(player::PlayerWindow& window, const std::string& file, int first,
                           int size = 8) {
    QElapsedTimer opened;
    opened.start();
    window.OpenFile(QString::fromStdString(file));
    if (!QTest::qWaitFor([&] { return Shows(window, Pattern(first, size)); }, 60000)) {
        std::fprintf(stderr, "%s did not show its first frame: %s\n", file.c_str(),
                     qPrintable(test::ProblemText(window)));
        return -1;
    }
    return opened.elapsed();
}

// Frame 5 selected, then LED 100 turned on and off in it five times: each
// edit to the lamps showing the edited frame, built and run on the chip.
bool Edits(player::PlayerWindow& window) {
    window.Document().Select({5});
    if (!QTest::qWaitFor([&] { return Shows(window, Pattern(4)); }, 30000)) return false;
    CubeCells cells = Pattern(4);
    std::vector<long long> times;
    for (int edit = 0; edit < 5; ++edit) {
        cells.Set(100, !cells.Get(100));
        QElapsedTimer edited;
        edited.start();
        window.ToggleLamp(100);
        if (!QTest::qWaitFor([&] { return Shows(window, cells); }, 20000)) return false;
        times.push_back(edited.elapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "8x8x8 on the uno: an edit (LED 100 of frame 5 of 400) to the lamps showing it: median "
        "%lld ms, longest %lld ms\n",
        times[2], times[4]);
    window.Document().Select({});
    return true;
}

// The panel scrolled from the top to the end a page at a time, each page painted.
void Scrolling(player::PlayerWindow& window, int frames) {
    QAbstractItemView* panel = test::Panel(window);
    QScrollBar* bar = panel->verticalScrollBar();
    bar->setValue(0);
    QApplication::processEvents();
    QElapsedTimer scrolled;
    scrolled.start();
    int pages = 0;
    long long longest = 0;
    while (bar->value() < bar->maximum()) {
        QElapsedTimer page;
        page.start();
        bar->setValue(bar->value() + bar->pageStep());
        panel->viewport()->repaint();
        longest = std::max(longest, page.elapsed());
        ++pages;
    }
    std::printf(
        "8x8x8: the frame panel of %d frames scrolled a page at a time: %d pages, %.1f ms a page, "
        "the longest %lld ms\n",
        frames, pages, static_cast<double>(scrolled.elapsed()) / std::max(pages, 1), longest);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const ScratchFolder folder;
    player::PlayerWindow window(chip::WallClock());
    window.resize(1100, 800);
    window.show();
    window.Questions().unsavedEdits = [](const QString&) { return QMessageBox::Discard; };
    const long long opened = OpenToFirstFrame(window, WriteProgram(folder, chip::kUno, 400, 0), 0);
    if (opened < 0) return 1;
    std::printf("8x8x8 on the uno: 400 frames opened to the first frame shown: %lld ms\n", opened);
    if (!Edits(window) || !bench::PlayOn(window, [&] { return test::Cube(window)->Cells(); }))
        return 1;
    QTest::qWait(1000);
    bench::Playing(QStringLiteral("8x8x8 on the uno"));
    const int most = chip::CubeTableRowsHeld(8) - 1;
    const long long eight =
        OpenToFirstFrame(window, WriteProgram(folder, chip::kMega2560, most, 1000), 1000);
    const long long five =
        OpenToFirstFrame(window, WriteProgram(folder, chip::kMega2560, 1000, 3000, 5), 3000, 5);
    if (eight < 0 || five < 0) return 1;
    std::printf(
        "on the mega: %d frames of 8x8x8 (the most its table holds) opened to the first frame "
        "shown: %lld ms; 1000 frames of 5x5x5: %lld ms\n",
        most, eight, five);
    // More than a table holds: the panel shows them, the window says why they do not play.
    window.OpenFile(QString::fromStdString(WriteProgram(folder, chip::kUno, 1000, 0)));
    if (!QTest::qWaitFor([&] { return !test::ProblemText(window).isEmpty(); }, 20000)) return 1;
    Scrolling(window, 1000);
    return 0;
}
