// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "player/FileFollower.h"
#include "player/ProgramDocument.h"
#include "player/ProgramToPlay.h"

namespace ledcube::player {

// Keeps the document in step with the file it follows, and says what the
// engine is to play each time that changes: the file's program as read, or
// the user's edits. While there are unsaved edits the file is not taken.
class ProgramSource : public QObject {
    Q_OBJECT

  public:
    explicit ProgramSource(ProgramDocument& document, QObject* parent = nullptr);

    // Follows `file` and plays its last program.
    void Open(const QString& file);
    // Plays program `number` (from 1) of the file followed.
    void ChooseProgram(int number);
    // Reads the followed file again.
    void Reload();
    // Follows `file` from now on (the document was saved there).
    void FollowSaved(const QString& file);
    // Follows no file: the document plays as it is (a new program, the wiring test).
    void Forget();
    const QString& Followed() const { return follower_.Path(); }

  signals:
    void Play(const ledcube::player::ProgramToPlay& program);
    // Nothing plays, and why.
    void Problem(const QString& problem);

  private:
    // Empties the document without playing it, before another program is read.
    void DropEdits();
    void FileRead(const QString& path, const std::string& text);
    void Missing(const QString& problem);
    void DocumentChanged(ProgramDocument::Change change);

    ProgramDocument& document_;
    FileFollower follower_;
    std::optional<int> number_;          // the program of the file chosen; none: its last
    std::optional<ProgramToPlay> sent_;  // what the engine was last given
    bool another_ = true;                // the next program sent is another one
    bool dropping_ = false;              // the document is emptied, nothing to play
};

}  // namespace ledcube::player
