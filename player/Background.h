// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>
#include <utility>

namespace ledcube::player {

// Runs `work` on Qt's thread pool and gives its result to `done` on the
// thread of `context`, unless the context is gone by then: a window that
// closes abandons its work, which ends on its own. The work must own all it
// touches (capture by value), and never reach the context.
template <typename Work, typename Done>
void RunInBackground(QObject* context, Work work, Done done) {
    using Result = std::invoke_result_t<Work>;
    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)] {
                         done(watcher->result());
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

}  // namespace ledcube::player
