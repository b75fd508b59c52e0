// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <type_traits>
#include <utility>

namespace ledcube::player {

// Work running in the background, counted so that the application waits
// for it as it goes: what the work uses (the program's own tables among
// them) must outlive it, and would not once the application's end runs on
// into the destruction of the program's statics.
void BackgroundStarted();
void BackgroundEnded();

// Runs `work` on a thread of its own and gives its result to `done` on the
// thread of `context`, unless the context is gone by then: a window that
// closes abandons its work, which ends on its own and deletes its thread. The
// work must own all it touches (capture by value), and never reach the context.
// The application, as it goes, waits for the work still running.
// The result crosses to the window's thread as a queued call, which
// ThreadSanitizer sees (a thread pool's hand-over inside Qt it does not).
template <typename Work, typename Done>
void RunInBackground(QObject* context, Work work, Done done) {
    BackgroundStarted();
    QThread* worker = QThread::create([receiver = QPointer<QObject>(context),
                                       work = std::move(work), done = std::move(done)]() mutable {
        struct Ends {
            ~Ends() { BackgroundEnded(); }
        } ends;
        auto result = work();
        // To the application, which outlives the work; the context is asked there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver = std::move(receiver), done = std::move(done),
             result = std::move(result)]() mutable {
                if (!receiver.isNull()) done(result);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

}  // namespace ledcube::player
