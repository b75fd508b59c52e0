// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chip/CubeWiring.h"
#include "firmware/FirmwareText.h"
#include "player/ProgramToPlay.h"
#include "program/Animation.h"

namespace ledcube::player {

// The transform as the menus and the Undo menu name it: "Shift right".
QString TransformName(program::CellTransform transform);

// The name Save proposes for a file the player did not write: NAME-2.c, or the
// next number free in the same folder.
QString ProposedSaveName(const QString& path);

// A change of the program, as the undo history keeps it.
using AnimationChange =
    std::function<std::vector<int>(program::Animation&, const std::vector<int>&)>;
// Makes `change` on `animation` with the blocks `selected`, as an edit of the
// document does: a larger cube's frames (`larger`) all stay in sequences.
// Returns the selection after it.
std::vector<int> ApplyChange(const AnimationChange& change, program::Animation& animation,
                             const std::vector<int>& selected, bool larger);
// The change that inserts `frames` after the selection, or at the end.
AnimationChange InsertingFrames(std::vector<program::AnimationFrame> frames);

// The program the player edits, and the one owner of it: its blocks, the
// selected blocks, the undo history and the file it was read from or saved
// to. It reads a file's text once and hands the engine what to play. No
// widgets: the window shows it and forwards the user's edits.
class ProgramDocument : public QObject {
    Q_OBJECT

  public:
    // What a change touched.
    enum class Change { Loaded, Edited, Selected, Saved };

    ProgramDocument();

    // The program the player plays of this file's text: program `number` (from
    // 1), else its last one, closed when it is still being recorded. Raises
    // SimError when it is no program. A program edited by hand opens
    // read-only. Forgets the undo history.
    void Load(const QString& path, const std::string& fileText,
              std::optional<int> number = std::nullopt);
    // An empty program of no file.
    void New();
    // An empty program of a cube of `size` (4 to 8) built for this chip and
    // wiring, of no file: one Aucun sequence, no frame.
    void NewCube(int size, const chip::CubeTarget& target);
    // The LEDs a side of the program's cube (3 to 8).
    int Size() const { return animation_.size; }
    // What a cube of 4 or more a side is built for; none for the 3×3×3.
    const std::optional<chip::CubeTarget>& Target() const { return target_; }
    // The file's text as last read or written.
    const std::string& FileText() const { return fileText_; }
    // Which program of its file it is, and how many the file holds (0 for none).
    int ProgramNumber() const { return preview_.number; }
    int ProgramsInFile() const { return preview_.count; }
    // What the engine is to build and play: the file's program as read, or the edits.
    ProgramToPlay ToPlay() const;
    // Which program of the file plays and what is unusual about it, or that it is edited.
    QString WhereText() const;
    // The program's file name in messages: "new.c" before it has one.
    QString Name() const;

    const program::Animation& Content() const { return animation_; }
    std::string Text() const;
    const QString& Path() const { return path_; }
    // Why the program cannot be edited; none when it can.
    const std::optional<QString>& ReadOnlyReason() const { return readOnly_; }
    // Edited away from a file still being recorded: the file's later frames are not taken.
    bool EditedCopy() const { return editedCopy_; }
    // Unsaved edits.
    bool Modified() const { return !history_.isClean(); }
    // Save as… can write the program as the editor writes it: it is not
    // edited beyond reading (a read-only program edited by hand is saved clean).
    bool SavesCleanCopy() const { return !readOnly_ || preview_.animation.has_value(); }
    // Save writes the file itself (the player wrote it) rather than asking for a name.
    bool SavesInPlace() const { return savedByUs_ && !path_.isEmpty(); }

    const std::vector<int>& Selection() const { return selection_; }
    void Select(std::vector<int> blocks);

    QUndoStack& History() { return history_; }

    // The edits of the selection, each one step of the history named for the
    // Undo menu ("Delete 3 frames"). None changes a read-only program.
    // Deletes the rows selected; a sequence's opening takes its frames along.
    void DeleteSelection();
    // Deletes the frames selected (the window has copied them).
    void CutFrames();
    // Inserts frames after the selection.
    void PasteFrames(const std::vector<program::AnimationFrame>& frames);
    // A copy of the frames selected after them, the copy selected.
    void DuplicateFrames();
    // An empty frame after the selection, as long as the frame it follows.
    void InsertEmptyFrame();
    // An effect's frames after the selection, one step of the history named
    // after the effect ("Insert effect Rain: 24 frames").
    void InsertEffect(const QString& title, const std::vector<program::AnimationFrame>& frames);
    // The frames selected one row up (-1) or down (1).
    void MoveFrames(int step);
    // The frames selected before row `block` (the end: the number of rows).
    void MoveFramesTo(int block);
    // Opens a sequence of these buttons around the frames selected, or an empty one after.
    void NewSequence(SwitchCombination combination);
    // The sequence of the first row selected plays under other buttons.
    void SetSequenceButtons(SwitchCombination combination);
    // Deletes the sequence of the first row selected, with its frames.
    void DeleteSequence();
    // The frames selected moved, turned, mirrored or inverted.
    void Transform(program::CellTransform transform);
    // A copy of the frames selected after them, transformed, the copy selected.
    void DuplicateTransformed(program::CellTransform transform);
    // Every frame selected lasts `passes` passes.
    void SetRepeatCount(int passes);
    // LED n of the first frame selected on or off.
    void ToggleLamp(int n);
    // The cells of the first frame selected lit (or put out), one step named `name`.
    void PaintCells(const QString& name, const std::vector<int>& cells, bool on);
    // Every LED of layer `z` (0 the bottom) of the first frame selected on or off.
    void SetLayer(int z, bool on);
    // Layer `z` of the first frame selected copied onto the layer above it.
    void CopyLayerUp(int z);
    // A larger cube's program built for another wiring of its chip, one step
    // of the history named after the wiring.
    void Rewire(const chip::CubeWiring& wiring, const QString& name);

    // Writes the program to `path` through a file that replaces the old one
    // whole or not at all. Returns the reason it did not, with the edits kept:
    // the file changed since it was read, or it cannot be written.
    std::optional<QString> SaveAs(const QString& path);

  signals:
    // After every change of the content, the selection, or the file it is saved in.
    void changed(ProgramDocument::Change change);

  private:
    friend class AnimationCommand;
    friend class RewireCommand;
    // One step of the history: the change made on a copy of the program and
    // the selection, returning the selection after it.
    void Edit(const QString& name, const AnimationChange& change);
    // The program is the file's, as read or written: not edited since.
    bool AsInFile() const;
    QString WhereText(bool asInFile) const;
    void Put(const program::Animation& animation, const std::vector<int>& selection,
             Change change = Change::Edited);
    // The program read or made afresh, of this file (none: of no file) and
    // built for `target` (a larger cube's), its history forgotten.
    void Begin(const QString& path, const std::string& fileText,
               const program::Animation& animation, const std::optional<chip::CubeTarget>& target,
               const std::vector<int>& selection);
    // A larger cube's file: its program, chip and wiring.
    void LoadLarger(const QString& path, const std::string& fileText);
    // One step changing the cells of the first frame selected.
    void EditCells(const QString& name, const std::function<void(CubeCells&)>& change);

    program::Animation animation_;
    std::vector<int> selection_;
    QUndoStack history_;
    QString path_;
    std::string fileText_;              // the file as last read or written
    program::ProgramPreview preview_;   // of the program read from the file
    program::Animation fileAnimation_;  // as the file holds it
    std::optional<chip::CubeTarget> fileTarget_;
    std::optional<QString> readOnly_;
    bool editedCopy_ = false;
    bool savedByUs_ = false;
    std::optional<chip::CubeTarget> target_;
};

}  // namespace ledcube::player
