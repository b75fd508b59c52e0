// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ProgramDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Language.h"
#include "chip/CubeFirmware.h"
#include "kit/SaveText.h"
#include "program/SimError.h"

namespace ledcube::player {

namespace {

using program::Animation;
using program::CellTransform;

const std::pair<CellTransform, const char*> kTransformNames[] = {
    {CellTransform::ShiftRight, QT_TRANSLATE_NOOP("ProgramDocument", "Shift right")},
    {CellTransform::ShiftLeft, QT_TRANSLATE_NOOP("ProgramDocument", "Shift left")},
    {CellTransform::ShiftBack, QT_TRANSLATE_NOOP("ProgramDocument", "Shift to the back")},
    {CellTransform::ShiftFront, QT_TRANSLATE_NOOP("ProgramDocument", "Shift to the front")},
    {CellTransform::ShiftUp, QT_TRANSLATE_NOOP("ProgramDocument", "Shift up a layer")},
    {CellTransform::ShiftDown, QT_TRANSLATE_NOOP("ProgramDocument", "Shift down a layer")},
    {CellTransform::TurnClockwise,
     QT_TRANSLATE_NOOP("ProgramDocument", "Turn clockwise (seen from above)")},
    {CellTransform::TurnAnticlockwise,
     QT_TRANSLATE_NOOP("ProgramDocument", "Turn anticlockwise (seen from above)")},
    {CellTransform::MirrorLeftRight, QT_TRANSLATE_NOOP("ProgramDocument", "Mirror left ↔ right")},
    {CellTransform::MirrorBackFront, QT_TRANSLATE_NOOP("ProgramDocument", "Mirror back ↔ front")},
    {CellTransform::MirrorTopBottom, QT_TRANSLATE_NOOP("ProgramDocument", "Mirror top ↔ bottom")},
    {CellTransform::Invert, QT_TRANSLATE_NOOP("ProgramDocument", "Invert")},
};

std::optional<std::string> FileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

}  // namespace

QString TransformName(CellTransform transform) {
    for (const auto& [kind, name] : kTransformNames)
        if (kind == transform) return QCoreApplication::translate("ProgramDocument", name);
    return {};
}

QString ProposedSaveName(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("c") : info.suffix();
    for (int number = 2;; ++number) {
        const QString name =
            QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(number).arg(suffix);
        const QString candidate = info.dir().filePath(name);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

// One edit as the history keeps it: the program and the selection before and after.
class AnimationCommand : public QUndoCommand {
  public:
    AnimationCommand(ProgramDocument& document, const QString& name, program::Animation after,
                     std::vector<int> selectionAfter)
        : QUndoCommand(name),
          document_(document),
          before_(document.animation_),
          selectionBefore_(document.selection_),
          after_(std::move(after)),
          selectionAfter_(std::move(selectionAfter)) {}

    void undo() override { document_.Put(before_, selectionBefore_); }
    void redo() override { document_.Put(after_, selectionAfter_); }

  private:
    ProgramDocument& document_;
    program::Animation before_;
    std::vector<int> selectionBefore_;
    program::Animation after_;
    std::vector<int> selectionAfter_;
};

ProgramDocument::ProgramDocument() = default;

void ProgramDocument::Load(const QString& path, const std::string& fileText,
                           std::optional<int> number) {
    if (program::IsCubeProgram(fileText)) {
        LoadLarger(path, fileText);
        return;
    }
    program::ProgramPreview preview =
        number ? program::PreviewProgram(fileText, *number) : program::PreviewLastProgram(fileText);
    const program::Animation animation = preview.animation.value_or(program::Animation());
    readOnly_.reset();
    if (!preview.animation)
        readOnly_ = tr("read-only: the program holds text the editor never writes (%1)")
                        .arg(QString::fromStdString(preview.unreadable));
    else if (preview.handEditedLine)
        readOnly_ = tr("read-only: the program was edited by hand (from line %1 it is not the "
                       "editor's text: a comment, a blank line, spacing or a value the editor "
                       "never writes); it plays as written")
                        .arg(*preview.handEditedLine);
    preview_ = std::move(preview);
    std::vector<int> selection;
    for (const int at : selection_)
        if (at < static_cast<int>(animation.blocks.size()) &&
            animation.blocks[static_cast<std::size_t>(at)].kind !=
                program::AnimationBlock::Kind::Close)
            selection.push_back(at);
    Begin(path, fileText, animation, std::nullopt, selection);
}

void ProgramDocument::LoadLarger(const QString& path, const std::string& fileText) {
    const program::CubeFileRead read = program::ReadCubeFile(fileText);
    const chip::CubeWiringRead wiring = chip::ReadCubeWiring(
        read.wiring, QFileInfo(path).fileName().toStdString(), std::nullopt, read.wiringLine);
    const chip::CubeTarget target{wiring.chip, wiring.wiring};
    readOnly_.reset();
    if (chip::CubeProgramText(read.program, target.chip, target.wiring) != fileText)
        readOnly_ =
            tr("read-only: the program was edited by hand (it is not the text the "
               "player writes for its table of frames); it plays as written");
    preview_ = {};
    preview_.number = 1;
    preview_.count = 1;
    Begin(path, fileText, program::AnimationOf(read.program), target, {});
}

void ProgramDocument::NewCube(int size, const chip::CubeTarget& target) {
    readOnly_.reset();
    preview_ = {};
    program::Animation empty{{}, size};
    program::KeepFramesInSequences(empty, {});
    Begin({}, {}, empty, target, {});
}

void ProgramDocument::Begin(const QString& path, const std::string& fileText,
                            const program::Animation& animation,
                            const std::optional<chip::CubeTarget>& target,
                            const std::vector<int>& selection) {
    history_.clear();
    path_ = path;
    fileText_ = fileText;
    editedCopy_ = false;
    savedByUs_ = false;
    target_ = target;
    fileTarget_ = target;
    fileAnimation_ = animation;
    Put(animation, selection, Change::Loaded);
}

std::string ProgramDocument::Text() const {
    if (!target_) return program::AnimationText(animation_);
    return chip::CubeProgramText(program::CubeProgramOf(animation_), target_->chip,
                                 target_->wiring);
}

void ProgramDocument::New() {
    readOnly_.reset();
    preview_ = {};
    Begin({}, {}, {}, std::nullopt, {});
}

bool ProgramDocument::AsInFile() const {
    return !path_.isEmpty() &&
           (readOnly_ || (animation_ == fileAnimation_ && target_ == fileTarget_));
}

QString ProgramDocument::Name() const {
    return path_.isEmpty() ? QStringLiteral("new.c") : QFileInfo(path_).fileName();
}

QString ProgramDocument::WhereText() const {
    return WhereText(AsInFile());
}

QString ProgramDocument::WhereText(bool asInFile) const {
    if (target_)
        return (asInFile
                    ? tr("the program of a cube of %1×%1×%1 for the %2")
                    : tr("the program of a cube of %1×%1×%1 for the %2, as edited in the player"))
            .arg(Size())
            .arg(QString::fromUtf8(target_->chip.name));
    if (!asInFile) return tr("the program as edited in the player");
    if (savedByUs_) return {};
    QString where;
    const auto add = [&where](const QString& note) {
        where = QString::fromStdString(JoinClauses(where.toStdString(), note.toStdString()));
    };
    if (preview_.count > 1 && preview_.number == preview_.count)
        add(tr("the last of the %1 programs in the file").arg(preview_.count));
    else if (preview_.count > 1)
        add(tr("program %1 of the %2 in the file").arg(preview_.number).arg(preview_.count));
    if (preview_.unfinished && preview_.number == preview_.count)
        add(
            tr("unfinished: still being recorded, or the editor was closed before Finir; "
               "plays as far as it goes"));
    else if (preview_.unfinished)
        add(tr("unfinished: plays as far as it goes"));
    if (preview_.tornLine)
        add(tr("its last block is cut off at line %1: the whole frames before it play")
                .arg(*preview_.tornLine));
    if (!preview_.warnings.empty())
        add(preview_.warnings.size() == 1
                ? QString::fromStdString(preview_.warnings.front())
                : tr("%1 (and %2 more such lines)")
                      .arg(QString::fromStdString(preview_.warnings.front()))
                      .arg(preview_.warnings.size() - 1));
    return where;
}

ProgramToPlay ProgramDocument::ToPlay() const {
    ProgramToPlay play;
    // Whether it is the file's is a walk over every block: asked once.
    const bool asInFile = AsInFile();
    play.name = Name();
    play.where = WhereText(asInFile);
    if (target_) {
        play.text = asInFile ? fileText_ : Text();
        play.larger = ProgramToPlay::Larger{program::CubeProgramOf(animation_), *target_};
        return play;
    }
    if (!asInFile || savedByUs_) {
        play.text = Text();
        play.frames = program::AnimationFrames(animation_);
        return play;
    }
    play.text = preview_.text;
    play.frames = preview_.frames;
    play.openSequence = preview_.openSequence;
    if (!preview_.warnings.empty())
        play.notOnOff = QString::fromStdString(preview_.warnings.front());
    return play;
}

void ProgramDocument::Select(std::vector<int> blocks) {
    if (blocks == selection_) return;
    selection_ = std::move(blocks);
    emit changed(Change::Selected);
}

std::vector<int> ApplyChange(const AnimationChange& change, program::Animation& animation,
                             const std::vector<int>& selected, bool larger) {
    std::vector<int> selection = change(animation, selected);
    // A larger cube's program has no frames between its sequences.
    if (larger && program::HasFramesBetweenSequences(animation))
        selection = program::KeepFramesInSequences(animation, selection);
    return selection;
}

AnimationChange InsertingFrames(std::vector<program::AnimationFrame> frames) {
    return [frames = std::move(frames)](program::Animation& a, const std::vector<int>& s) {
        return program::InsertFrames(a, program::InsertionPoint(a, s), frames);
    };
}

void ProgramDocument::Edit(const QString& name, const AnimationChange& change) {
    if (readOnly_) return;
    program::Animation after = animation_;
    std::vector<int> selection = ApplyChange(change, after, selection_, target_.has_value());
    if (after == animation_) {
        Select(std::move(selection));
        return;
    }
    if (!path_.isEmpty() && !savedByUs_) editedCopy_ = true;
    history_.push(new AnimationCommand(*this, name, std::move(after), std::move(selection)));
}

void ProgramDocument::DeleteSelection() {
    const std::size_t frames = program::FrameBlocks(animation_, selection_).size();
    Edit(frames < selection_.size()
             ? QCoreApplication::translate("ProgramDocument", "Delete sequence")
             : QString::fromStdString(Counted(static_cast<long long>(frames),
                                              Tr("ProgramDocument", "Delete frame"),
                                              Tr("ProgramDocument", "Delete %1 frames"))),
         [](Animation& a, const std::vector<int>& s) { return program::DeleteBlocks(a, s); });
}

void ProgramDocument::CutFrames() {
    Edit(QString::fromStdString(
             Counted(static_cast<long long>(program::FrameBlocks(animation_, selection_).size()),
                     Tr("ProgramDocument", "Cut frame"), Tr("ProgramDocument", "Cut %1 frames"))),
         [](Animation& a, const std::vector<int>& s) {
             return program::DeleteBlocks(a, program::FrameBlocks(a, s));
         });
}

void ProgramDocument::PasteFrames(const std::vector<program::AnimationFrame>& frames) {
    Edit(QString::fromStdString(Counted(static_cast<long long>(frames.size()),
                                        Tr("ProgramDocument", "Paste frame"),
                                        Tr("ProgramDocument", "Paste %1 frames"))),
         [&frames](Animation& a, const std::vector<int>& s) {
             return program::InsertFrames(a, program::InsertionPoint(a, s), frames);
         });
}

void ProgramDocument::DuplicateFrames() {
    Edit(QString::fromStdString(
             Counted(static_cast<long long>(program::FrameBlocks(animation_, selection_).size()),
                     Tr("ProgramDocument", "Duplicate frame"),
                     Tr("ProgramDocument", "Duplicate %1 frames"))),
         [](Animation& a, const std::vector<int>& s) {
             return program::InsertFrames(a, program::InsertionPoint(a, s),
                                          program::FramesAt(a, s));
         });
}

void ProgramDocument::InsertEffect(const QString& title,
                                   const std::vector<program::AnimationFrame>& frames) {
    const auto count = static_cast<long long>(frames.size());
    Edit(QString::fromStdString(Plural(count, Tr("ProgramDocument", "Insert effect %1: %2 frame"),
                                       Tr("ProgramDocument", "Insert effect %1: %2 frames"))
                                    .Arg(title.toStdString())
                                    .Arg(Number(count))
                                    .Str()),
         InsertingFrames(frames));
}

void ProgramDocument::InsertEmptyFrame() {
    Edit(QCoreApplication::translate("ProgramDocument", "Insert empty frame"),
         [](Animation& a, const std::vector<int>& s) {
             // As long as the frame it follows, else 150 ms.
             const std::vector<program::AnimationFrame> selected = program::FramesAt(a, s);
             const program::AnimationFrame empty{selected.empty()
                                                     ? 150 / program::FramePassMs(a.size)
                                                     : selected.back().repeatCount,
                                                 CubeCells(a.size)};
             return program::InsertFrames(a, program::InsertionPoint(a, s), {empty});
         });
}

void ProgramDocument::MoveFrames(int step) {
    Edit(step < 0 ? QCoreApplication::translate("ProgramDocument", "Move up")
                  : QCoreApplication::translate("ProgramDocument", "Move down"),
         [step, larger = target_.has_value()](Animation& a, const std::vector<int>& s) {
             std::vector<int> moved = program::MoveFrames(a, s, step);
             // A frame leaving a larger cube's sequence goes on into the next one.
             // At either end there is none: Edit gives it back its sequence.
             if (larger && program::HasFramesBetweenSequences(a))
                 moved = program::MoveFrames(a, moved, step);
             return moved;
         });
}

void ProgramDocument::MoveFramesTo(int block) {
    Edit(QCoreApplication::translate("ProgramDocument", "Move frames"),
         [block](Animation& a, const std::vector<int>& s) {
             return program::MoveFramesTo(a, s, block);
         });
}

void ProgramDocument::NewSequence(SwitchCombination combination) {
    Edit(QCoreApplication::translate("ProgramDocument", "New %1 sequence")
             .arg(QString::fromLatin1(CombinationName(combination))),
         [combination](Animation& a, const std::vector<int>& s) {
             return program::NewSequence(a, s, combination);
         });
}

void ProgramDocument::SetSequenceButtons(SwitchCombination combination) {
    Edit(QCoreApplication::translate("ProgramDocument", "Make it a %1 sequence")
             .arg(QString::fromLatin1(CombinationName(combination))),
         [combination](Animation& a, const std::vector<int>& s) {
             if (s.empty()) return s;
             if (const std::optional<int> open = program::SequenceOpening(a, s.front()))
                 a.blocks[static_cast<std::size_t>(*open)].combination = combination;
             return s;
         });
}

void ProgramDocument::DeleteSequence() {
    Edit(QCoreApplication::translate("ProgramDocument", "Delete sequence"),
         [](Animation& a, const std::vector<int>& s) {
             if (s.empty()) return s;
             const std::optional<int> open = program::SequenceOpening(a, s.front());
             return open ? program::DeleteBlocks(a, {*open}) : s;
         });
}

void ProgramDocument::Transform(CellTransform transform) {
    Edit(TransformName(transform), [transform](Animation& a, const std::vector<int>& s) {
        program::TransformFrames(a, s, transform);
        return s;
    });
}

void ProgramDocument::DuplicateTransformed(CellTransform transform) {
    Edit(QCoreApplication::translate("ProgramDocument", "Duplicate and %1")
             .arg(TransformName(transform).toLower()),
         [transform](Animation& a, const std::vector<int>& s) {
             const std::vector<int> copies =
                 program::InsertFrames(a, program::InsertionPoint(a, s), program::FramesAt(a, s));
             program::TransformFrames(a, copies, transform);
             return copies;
         });
}

void ProgramDocument::SetRepeatCount(int passes) {
    Edit(QCoreApplication::translate("ProgramDocument", "Set the duration to %1 ms")
             .arg(static_cast<long long>(passes) * program::FramePassMs(Size())),
         [passes](Animation& a, const std::vector<int>& s) {
             for (const int at : program::FrameBlocks(a, s))
                 a.blocks[static_cast<std::size_t>(at)].frame.repeatCount = passes;
             return s;
         });
}

void ProgramDocument::Put(const program::Animation& animation, const std::vector<int>& selection,
                          Change change) {
    animation_ = animation;
    selection_ = selection;
    emit changed(change);
}

std::optional<QString> ProgramDocument::SaveAs(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!SavesCleanCopy()) return *readOnly_;
    const bool sameFile = !path_.isEmpty() &&
                          QFileInfo(path).absoluteFilePath() == QFileInfo(path_).absoluteFilePath();
    if (sameFile && FileContent(path) != std::optional<std::string>(fileText_))
        return QCoreApplication::translate("ProgramDocument",
                                           "%1 changed on disk since it was read: it is not "
                                           "overwritten. Save under another "
                                           "name; your edits are kept.")
            .arg(name);
    const std::string text = Text();
    if (const std::optional<QString> why = SaveText(path, text))
        return QCoreApplication::translate(
                   "ProgramDocument",
                   "%1 cannot be written (%2); nothing was written and your edits are kept.")
            .arg(QDir::toNativeSeparators(path), *why);
    path_ = QFileInfo(path).absoluteFilePath();
    fileText_ = text;
    fileAnimation_ = animation_;
    fileTarget_ = target_;
    savedByUs_ = true;
    editedCopy_ = false;
    // What was written is the editor's text: the copy can be edited.
    readOnly_.reset();
    history_.setClean();
    emit changed(Change::Saved);
    return std::nullopt;
}

}  // namespace ledcube::player
