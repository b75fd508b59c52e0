// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

namespace ledcube::player {

// Follows one file on disk: reads it whole once each time it changes and
// hands its text on, or says why there is none. The folder is watched too, so
// a file replaced, deleted and written again, or not made yet, is seen.
class FileFollower : public QObject {
    Q_OBJECT

  public:
    explicit FileFollower(QObject* parent = nullptr);

    // Follows `path` and reads it now.
    void Follow(const QString& path);
    void Stop();
    const QString& Path() const { return path_; }
    // Reads the file now; Read is emitted even when its text is the same.
    void Reload();

  signals:
    void Read(const QString& path, const std::string& text);
    // The file cannot be read: why, and that the follower waits for it.
    void Missing(const QString& problem);

  private:
    void Watch();
    // A change the system's notice missed: the file's size or time differ.
    void CheckNow();

    QString path_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QTimer poll_;
    bool seen_ = false;  // the file could be read once
    qint64 seenSize_ = -1;
    qint64 seenModified_ = -1;
};

}  // namespace ledcube::player
