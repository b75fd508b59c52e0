// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "chip/CubeWiring.h"
#include "player/PlayerQuestions.h"
#include "player/ProgramDocument.h"
#include "player/ProgramSource.h"

class QDropEvent;
class QLabel;
class QMenu;
class QMimeData;
class QWidget;

namespace ledcube::player {

// Where Open… starts: the folder of the file shown (or the nearest one that
// exists), else the folder D in the home folder where the editor writes.
QString OpenDialogFolder(const QString& shownFile);

// The player's files: open, new, save, save as, reload, the wiring test, the
// recent files, the programs of the file, drops, and the question before
// unsaved edits are dropped. It owns the line that names the file.
class PlayerFiles : public QObject {
    Q_OBJECT

  public:
    PlayerFiles(QWidget* window, ProgramDocument& document, ProgramSource& source,
                PlayerQuestions& questions);

    QLabel* Line() const { return line_; }
    void OpenFile(const QString& file);
    void ChooseFile();
    // Saves; false when not saved (cancelled or failed, the edits kept).
    bool Save();
    bool SaveAs();
    void NewProgram();
    // An empty program of a cube of `size` built for `target`; the 3×3×3's without one.
    void NewCube(int size, const std::optional<chip::CubeTarget>& target);
    // Reads the program shown again from its file, or the last file after the wiring test.
    void ReloadFile();
    // Plays the wiring test, naming what is lit, until another program is opened or made.
    void PlayWiringTest();
    // True when there are no unsaved edits, or the user saved or discarded them.
    bool MayDropEdits();
    // File → Open Recent and File → Program of the file: filled as they open,
    // enabled when they hold something.
    void AttachMenus(QMenu* recent, QMenu* programs);
    void EnableMenus(QMenu* recent, QMenu* programs) const;
    QStringList RecentFiles() const { return recent_; }
    void SetRecentFiles(const QStringList& files) { recent_ = files; }
    // A file dropped on the window: whether it is one, and opening it.
    static bool IsFileDrop(const QMimeData* data);
    void Drop(const QMimeData* data);

  signals:
    // Another program plays from its start; `wiringTest` when it is the wiring test.
    void AnotherProgram(bool wiringTest);

  private:
    void FillRecent(QMenu* menu);
    void FillPrograms(QMenu* menu);
    int ProgramsOfFile() const;
    bool SaveTo(const QString& path);
    void Loaded(ProgramDocument::Change change);
    void ShowName();

    QWidget* window_;
    ProgramDocument& document_;
    ProgramSource& source_;
    PlayerQuestions& questions_;
    QLabel* line_;
    QStringList recent_;
    QString lastFile_;  // the file opened or saved last, which Reload goes back to
    bool wiringTest_ = false;
};

}  // namespace ledcube::player
