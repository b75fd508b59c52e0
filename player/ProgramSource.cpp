// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ProgramSource.h"

#include <QFileInfo>

#include "player/PlayerText.h"
#include "program/SimError.h"

namespace ledcube::player {

namespace {

// The same program said the same way: nothing new for the engine.
bool SamePlay(const ProgramToPlay& a, const ProgramToPlay& b) {
    return a.text == b.text && a.where == b.where && a.openSequence == b.openSequence &&
           a.name == b.name;
}

}  // namespace

ProgramSource::ProgramSource(ProgramDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&follower_, &FileFollower::Read, this, &ProgramSource::FileRead);
    connect(&follower_, &FileFollower::Missing, this, &ProgramSource::Missing);
    connect(&document_, &ProgramDocument::changed, this, &ProgramSource::DocumentChanged);
}

void ProgramSource::Open(const QString& file) {
    DropEdits();
    number_.reset();
    follower_.Follow(file);
}

void ProgramSource::ChooseProgram(int number) {
    DropEdits();
    number_ = number;
    Reload();
}

void ProgramSource::DropEdits() {
    another_ = true;
    sent_.reset();
    // The user saved or dropped the edits: the file's program comes in their place.
    dropping_ = true;
    document_.New();
    dropping_ = false;
}

void ProgramSource::Reload() {
    follower_.Reload();
}

void ProgramSource::FollowSaved(const QString& file) {
    if (QFileInfo(file).absoluteFilePath() == follower_.Path()) return;
    // What was saved is what plays: the file's text is the document's.
    follower_.Follow(file);
}

void ProgramSource::Forget() {
    follower_.Stop();
    number_.reset();
    another_ = true;
}

void ProgramSource::FileRead(const QString& path, const std::string& text) {
    // Unsaved edits are not overwritten by the file.
    if (document_.Modified()) return;
    const bool same = path == document_.Path() && text == document_.FileText() &&
                      number_.value_or(document_.ProgramsInFile()) == document_.ProgramNumber();
    if (same && sent_) return;
    try {
        document_.Load(path, text, number_);
    } catch (const program::SimError& error) {
        Missing(Subject(QFileInfo(path).fileName(), QString::fromUtf8(error.what())));
        return;
    }
    // The same program read again after a problem: the engine plays it anew.
    if (!sent_) DocumentChanged(ProgramDocument::Change::Loaded);
}

void ProgramSource::Missing(const QString& problem) {
    sent_.reset();
    emit Problem(problem);
}

void ProgramSource::DocumentChanged(ProgramDocument::Change change) {
    if (change == ProgramDocument::Change::Selected || dropping_) return;
    ProgramToPlay play = document_.ToPlay();
    if (sent_ && SamePlay(play, *sent_) && !another_) return;
    play.another = another_;
    another_ = false;
    sent_ = play;
    emit Play(play);
}

}  // namespace ledcube::player
