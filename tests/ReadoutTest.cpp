// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "PlayerView.h"
#include "kit/SteadyLabel.h"
#include "player/CubePane.h"

namespace ledcube {
namespace {

// Counts the times a widget is asked to lay its children out again.
class LayoutCount : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

// A clock's text that changes many times a second lays nothing out again while
// it fits on its line; a text that needs more lines makes the label taller, and
// a short one after it makes it one line high again.
TEST(SteadyLabel, LaysTheWindowOutOnlyWhenTheTextNeedsAnotherHeight) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new SteadyLabel(&window);
    layout->addWidget(label);
    layout->addStretch(1);
    window.resize(300, 300);
    label->setText(QStringLiteral("0.000 s"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const int oneLine = label->height();
    LayoutCount counted;
    window.installEventFilter(&counted);
    for (int ms = 0; ms < 50; ++ms) {
        label->setText(QStringLiteral("%1.%2 s").arg(ms / 10).arg(ms % 10 * 37, 3, 10, QChar('0')));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counted.count, 0);
    EXPECT_EQ(label->Label()->text(), QStringLiteral("4.333 s"));
    EXPECT_EQ(label->height(), oneLine);

    const QString longer = QStringLiteral(
        "frame 12 of 400 in the BP1 sequence, 80 ms, shown under BP1 and BP3 "
        "held, while the recording goes on");
    label->setText(longer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->height() > oneLine; }, 2000));
    EXPECT_EQ(label->height(), label->Label()->heightForWidth(label->width()));
    label->setText(QStringLiteral("frame 13"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->height() == oneLine; }, 2000));
}

// While the chip plays on and shows what it showed, only the cube time moves
// on: the pane shows it at most ten times a second of the clock, not at every
// tick, and at once when the cube changes or the player pauses.
TEST(CubePane, ShowsThePlayingTimeTenTimesASecondAndAtOnceWhenAnythingElseChanges) {
    double now = 0;
    player::CubePane pane([&now] { return now; });
    pane.ShowLoaded({QStringLiteral("sizes"), QString(), true});
    chip::PlayerFrame frame;
    frame.clockHz = 1000000;
    frame.larger = CubeCells(8);
    frame.frame = 1;
    const struct {
        double at;
        bool cubeChanges;
        bool pauses;
        const char* time;  // the time shown
    } steps[] = {
        {0.00, false, false, "0.000 s"}, {0.04, false, false, "0.000 s"},
        {0.08, false, false, "0.000 s"}, {0.12, false, false, "0.120 s"},
        {0.16, true, false, "0.160 s"},  {0.20, false, false, "0.160 s"},
        {0.24, false, true, "0.240 s"},  {0.25, false, true, "0.250 s"},
    };
    for (const auto& step : steps) {
        now = step.at;
        frame.cycle = static_cast<std::uint64_t>(std::lround(step.at * frame.clockHz));
        if (step.cubeChanges) frame.larger.Set(100, !frame.larger.Get(100));
        if (step.pauses) pane.SetPaused(true);
        pane.ShowFrame(frame);
        EXPECT_EQ(test::TimeText(pane), QString::fromLatin1(step.time)) << "at " << step.at;
    }
}

}  // namespace
}  // namespace ledcube
