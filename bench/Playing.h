// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace ledcube::bench {

// The processor time this process has taken so far, in seconds.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Clicks Play (a frame selected paused the player) and waits until what
// `shown` reads of the cube changes; false when it does not within 2 s.
template <typename Shown>
bool PlayOn(QWidget& window, Shown shown) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Play")) button->click();
    const auto before = shown();
    return QTest::qWaitFor([&] { return !(shown() == before); }, 2000);
}

// Lets the player play for 20 s and says the processor time it took, as
// "NAME: playing at x1 for 20.0 s: …".
inline void Playing(const QString& name) {
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // The application's own event loop, as the player runs: QTest::qWait would
    // wake a hundred times a second to look for events, which costs as much.
    QEventLoop loop;
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = CpuSeconds() - cpuBefore;
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf(
        "%s: playing at x1 for %.1f s: %.2f s of processor time, %.1f %% of one core (%s)\n",
        qPrintable(name), seconds, cpu, 100 * cpu / seconds,
        qPrintable(QApplication::platformName()));
}

}  // namespace ledcube::bench
