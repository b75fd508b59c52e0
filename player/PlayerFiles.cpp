// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "chip/CubeFirmware.h"
#include "chip/WiringCheck.h"
#include "kit/Application.h"
#include "player/PlayerSettings.h"
#include "player/PlayerText.h"

namespace ledcube::player {

namespace {

// The wiring test plays under this name; it is in no folder.
const QString kWiringTestName = QStringLiteral("wiring-test.c");

}  // namespace

QString OpenDialogFolder(const QString& shownFile) {
    if (!shownFile.isEmpty()) return NearestExistingFolder(QFileInfo(shownFile).absolutePath());
    return NearestExistingFolder(QDir::homePath() + QStringLiteral("/D"));
}

PlayerFiles::PlayerFiles(QWidget* window, ProgramDocument& document, ProgramSource& source,
                         PlayerQuestions& questions)
    : QObject(window),
      window_(window),
      document_(document),
      source_(source),
      questions_(questions),
      line_(new QLabel(tr("No program open: open one, or drop a file here."), window)) {
    line_->setObjectName(QStringLiteral("file-line"));
    // A long path never widens the window: what does not fit is cut, the tip holds it whole.
    line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(&document_, &ProgramDocument::changed, this, &PlayerFiles::Loaded);
}

void PlayerFiles::OpenFile(const QString& file) {
    if (!MayDropEdits()) return;
    wiringTest_ = false;
    lastFile_ = QFileInfo(file).absoluteFilePath();
    // Another program plays from its start: nothing of the old one's
    // selection stays paused or held. Its program comes into the panel when read.
    emit AnotherProgram(false);
    line_->setText(lastFile_);
    line_->setToolTip(lastFile_);
    line_->setProperty("path", lastFile_);
    window_->setWindowTitle(tr("%1[*] — LED cube player").arg(QFileInfo(file).fileName()));
    source_.Open(lastFile_);
}

void PlayerFiles::ChooseFile() {
    const QString shown = line_->property("path").toString();
    const QString file =
        QFileDialog::getOpenFileName(window_, tr("Open a cube program"), OpenDialogFolder(shown),
                                     tr("Cube programs (*.c);;All files (*)"));
    if (!file.isEmpty()) OpenFile(file);
}

void PlayerFiles::Loaded(ProgramDocument::Change change) {
    const QString path = document_.Path();
    if (wiringTest_ || path.isEmpty()) return;
    if (change == ProgramDocument::Change::Saved ||
        (change == ProgramDocument::Change::Loaded && path == source_.Followed())) {
        // A file enters the recent files once it has been read as a program, or saved.
        recent_ = WithRecentFile(recent_, path);
        line_->setText(path);
        line_->setProperty("path", path);
    }
}

bool PlayerFiles::MayDropEdits() {
    if (!document_.Modified()) return true;
    const QString name =
        document_.Path().isEmpty() ? tr("The new program") : QFileInfo(document_.Path()).fileName();
    switch (questions_.unsavedEdits(tr("%1 has edits that are not saved. Save them?").arg(name))) {
        case QMessageBox::Save:
            return Save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

bool PlayerFiles::Save() {
    if (document_.SavesInPlace()) return SaveTo(document_.Path());
    return SaveAs();
}

bool PlayerFiles::SaveAs() {
    QString proposed;
    if (document_.SavesInPlace())
        proposed = document_.Path();
    else if (!document_.Path().isEmpty() && !wiringTest_)
        proposed = ProposedSaveName(document_.Path());
    else
        proposed = ProposedSaveName(OpenDialogFolder(lastFile_) + QStringLiteral("/cube.c"));
    const QString path = questions_.saveName(proposed);
    return !path.isEmpty() && SaveTo(path);
}

bool PlayerFiles::SaveTo(const QString& path) {
    if (const std::optional<QString> problem = document_.SaveAs(path)) {
        questions_.warn(*problem);
        return false;
    }
    wiringTest_ = false;
    lastFile_ = document_.Path();
    source_.FollowSaved(lastFile_);
    return true;
}

void PlayerFiles::NewProgram() {
    NewCube(kLayerCount, std::nullopt);
}

void PlayerFiles::NewCube(int size, const std::optional<chip::CubeTarget>& target) {
    if (!MayDropEdits()) return;
    wiringTest_ = false;
    emit AnotherProgram(false);
    source_.Forget();
    if (target)
        document_.NewCube(size, *target);
    else
        document_.New();
    line_->setText(target ? tr("A new program for a cube of %1×%1×%1: not saved yet").arg(size)
                          : tr("A new program: not saved yet"));
    line_->setProperty("path", QString());
}

void PlayerFiles::ReloadFile() {
    if (!lastFile_.isEmpty()) OpenFile(lastFile_);
}

void PlayerFiles::PlayWiringTest() {
    if (!MayDropEdits()) return;
    // A larger cube's test is for the chip and wiring its program names.
    const std::optional<chip::CubeTarget> target = document_.Target();
    wiringTest_ = true;
    emit AnotherProgram(true);
    source_.Forget();
    document_.Load(kWiringTestName, target ? chip::CubeProgramText(
                                                 chip::CubeWiringTest(target->chip, target->wiring),
                                                 target->chip, target->wiring)
                                           : chip::WiringTestProgram());
    line_->setText(
        target ? tr("The wiring test of the %1×%1×%1 cube wired as %2: each LED alone in turn, "
                    "then each layer and the whole cube; a button held lights its layer. Compare "
                    "the real cube.")
                     .arg(target->wiring.size)
                     .arg(QString::fromStdString(
                         chip::CubeWiringSummary(target->chip, target->wiring)))
               : tr("The wiring test: each LED alone in turn, then each layer and the whole "
                    "cube; a button held lights its layer. Compare the real cube."));
    line_->setProperty("path", QString());
    window_->setWindowTitle(tr("Wiring test — LED cube player"));
}

void PlayerFiles::AttachMenus(QMenu* recent, QMenu* programs) {
    // Filled as they open, never while one of their actions runs.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecent(recent); });
    connect(programs, &QMenu::aboutToShow, this, [this, programs] { FillPrograms(programs); });
    EnableMenus(recent, programs);
}

void PlayerFiles::EnableMenus(QMenu* recent, QMenu* programs) const {
    recent->setEnabled(!recent_.isEmpty());
    programs->setEnabled(ProgramsOfFile() > 1);
}

int PlayerFiles::ProgramsOfFile() const {
    return wiringTest_ ? 0 : document_.ProgramsInFile();
}

void PlayerFiles::FillRecent(QMenu* menu) {
    menu->clear();
    for (const QString& file : recent_)
        menu->addAction(
            QFileInfo(file).fileName() + QStringLiteral("  —  ") + QFileInfo(file).absolutePath(),
            this, [this, file] { Guarded([&] { OpenFile(file); }); });
}

void PlayerFiles::FillPrograms(QMenu* menu) {
    menu->clear();
    const int count = ProgramsOfFile();
    for (int number = 1; number <= count; ++number) {
        QAction* action = menu->addAction(tr("Program &%1").arg(number), this, [this, number] {
            Guarded([&] {
                if (!MayDropEdits()) return;
                emit AnotherProgram(false);
                source_.ChooseProgram(number);
            });
        });
        action->setCheckable(true);
        action->setChecked(number == document_.ProgramNumber());
    }
}

bool PlayerFiles::IsFileDrop(const QMimeData* data) {
    return data->hasUrls() && data->urls().first().isLocalFile();
}

void PlayerFiles::Drop(const QMimeData* data) {
    OpenFile(data->urls().first().toLocalFile());
}

}  // namespace ledcube::player
