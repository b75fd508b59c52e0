// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QVBoxLayout>

#include "kit/SteadyLabel.h"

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

}  // namespace
