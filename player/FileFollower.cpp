// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/FileFollower.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "base/Language.h"
#include "base/Sysutils.h"
#include "base/TextFile.h"
#include "player/PlayerText.h"

namespace ledcube::player {

namespace {

// Changes closer together than this are read once.
constexpr int kSettleMs = 20;
// How often the file's size and time are compared, in case a notice was lost.
constexpr int kPollMs = 1000;

}  // namespace

FileFollower::FileFollower(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    poll_.setInterval(kPollMs);
    connect(&settle_, &QTimer::timeout, this, &FileFollower::Reload);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    connect(&poll_, &QTimer::timeout, this, &FileFollower::CheckNow);
}

void FileFollower::Follow(const QString& path) {
    Stop();
    path_ = QFileInfo(path).absoluteFilePath();
    seen_ = false;
    poll_.start();
    Reload();
}

void FileFollower::Stop() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    settle_.stop();
    poll_.stop();
    path_.clear();
}

void FileFollower::Reload() {
    if (path_.isEmpty()) return;
    Watch();
    const QString name = QFileInfo(path_).fileName();
    std::string text;
    try {
        text = ReadTextFile(path_.toStdString());
    } catch (const Exception&) {
        if (QFileInfo::exists(path_))
            emit Missing(Subject(name, tr("the file cannot be read; waiting for it to change")));
        else if (seen_)
            emit Missing(Subject(name, tr("the file is gone; waiting for it to come back")));
        else
            emit Missing(tr("waiting for %1 to be created").arg(HomeRelative(path_)));
        return;
    }
    seen_ = true;
    const QFileInfo read(path_);
    seenSize_ = read.size();
    seenModified_ = read.lastModified().toMSecsSinceEpoch();
    emit Read(path_, text);
}

void FileFollower::CheckNow() {
    const QFileInfo now(path_);
    if (now.exists() &&
        (now.size() != seenSize_ || now.lastModified().toMSecsSinceEpoch() != seenModified_))
        settle_.start();
}

void FileFollower::Watch() {
    // An editor that replaces the file, or a file deleted and written again,
    // drops it from the watch: the folder is watched to see it come back. A
    // folder not made yet (the editor makes ~/D at its first write) is waited
    // for in the nearest folder that exists.
    const QString folder = NearestExistingFolder(QFileInfo(path_).absolutePath());
    for (const QString& watched : watcher_.directories())
        if (watched != folder) watcher_.removePath(watched);
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (QFileInfo::exists(path_) && !watcher_.files().contains(path_)) watcher_.addPath(path_);
}

}  // namespace ledcube::player
