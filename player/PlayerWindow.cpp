// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PlayerWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Sysutils.h"
#include "chip/FirmwareBuild.h"
#include "chip/WiringCheck.h"
#include "compact/LiveBuild.h"
#include "effects/Effect.h"
#include "firmware/FlashEstimate.h"
#include "kit/Application.h"
#include "kit/LampWidget.h"
#include "kit/Translations.h"
#include "pipeline/BuildPipeline.h"
#include "player/CubeWiringDialog.h"
#include "player/EffectDialog.h"
#include "player/FrameClipboard.h"
#include "player/FramePanel.h"
#include "player/LayerEditor.h"
#include "player/LiveControl.h"
#include "player/NewCubeDialog.h"
#include "player/PlayerFiles.h"
#include "player/WiringDialog.h"
#include "program/SimError.h"
#include "workflow/RecordingWorkflow.h"

namespace ledcube::player {

namespace {

constexpr int kTickMs = 40;  // 25 frames a second

}  // namespace

PlayerWindow::PlayerWindow(chip::Clock clock, QWidget* parent)
    : QWidget(parent),
      engine_(new PlayerEngine(clock)),
      questions_(DialogQuestions(this)),
      source_(document_),
      files_(new PlayerFiles(this, document_, source_, questions_)),
      cubePane_(new CubePane(clock, this)),
      editPane_(new EditPane(this)),
      live_(new LiveControl(
          this, cubePane_, questions_, [this] { return document_.ToPlay(); },
          [this](std::function<void(PlayerEngine&)> command) { Post(std::move(command)); })) {
    setWindowTitle(tr("LED cube player"));
    setAcceptDrops(true);
    cubePane_->AddAbove(MakeFileRow());
    auto* splitter = new QSplitter(this);
    splitter->addWidget(cubePane_);
    splitter->addWidget(editPane_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({560, 320});
    MakeMenus();
    auto* whole = new QVBoxLayout(this);
    whole->setMenuBar(menus_->Bar());
    whole->addWidget(splitter);
    // The cube scales with the window: on a small screen the window is made to fit
    // (the title bar's height left for the window manager).
    const QRect free = screen()->availableGeometry();
    resize(std::min(880, free.width()), std::min(760, free.height() - 40));
    ConnectPanes();
    StartEngine();
    UpdateEditState();
}

PlayerWindow::~PlayerWindow() {
    // The history's last signals, as it goes, find no window to update.
    document_.disconnect(this);
    document_.History().disconnect(this);
    thread_.quit();
    thread_.wait();
}

QLayout* PlayerWindow::MakeFileRow() {
    auto* open = new QPushButton(tr("Open…"), this);
    open->setFocusPolicy(Qt::NoFocus);
    connect(open, &QPushButton::clicked, files_, &PlayerFiles::ChooseFile);
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addWidget(files_->Line(), 1);
    return row;
}

void PlayerWindow::MakeMenus() {
    recent_ = new QMenu(this);
    programs_ = new QMenu(this);
    files_->AttachMenus(recent_, programs_);
    WindowCommands commands;
    commands.newProgram = [this] { files_->NewProgram(); };
    commands.newCube = [this] {
        NewCubeDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted) files_->NewCube(dialog.Size(), dialog.Target());
    };
    commands.open = [this] { files_->ChooseFile(); };
    commands.save = [this] { files_->Save(); };
    commands.saveAs = [this] { files_->SaveAs(); };
    commands.reload = [this] { files_->ReloadFile(); };
    commands.putOnCube = [this] { PutOnTheCube(); };
    commands.exportAnimation = [this] { ExportAnimation(); };
    commands.wiringTest = [this] { files_->PlayWiringTest(); };
    commands.quit = [this] { close(); };
    commands.cut = [this] {
        CopyFrames();
        document_.CutFrames();
    };
    commands.copy = [this] { CopyFrames(); };
    commands.paste = [this] { PasteFrames(); };
    commands.effect = [this] { InsertEffect(); };
    commands.live = [this](bool on) { cubePane_->SetLive(on); };
    commands.recent = recent_;
    commands.programs = programs_;
    menus_ = std::make_unique<PlayerMenus>(this, document_, commands, Panel(), editPane_);
    connect(cubePane_, &CubePane::LiveToggled, Action(QStringLiteral("live")),
            &QAction::setChecked);
}

PlayerMemory PlayerWindow::Memory() const {
    PlayerMemory memory = memory_;
    memory.recentFiles = files_->RecentFiles();
    memory.programmer = live_->programmer;
    memory.port = live_->port;
    memory.chip = QString::fromLatin1(cubePane_->ChosenChip().id);
    memory.wiring = cubePane_->ChosenWiring();
    memory.speedIndex = cubePane_->SpeedIndex();
    memory.panelShown = Action(QStringLiteral("show-panel"))->isChecked();
    memory.place = geometry();
    return memory;
}

void PlayerWindow::Restore(const PlayerMemory& memory) {
    memory_ = memory;
    files_->SetRecentFiles(memory.recentFiles);
    live_->programmer = memory.programmer;
    live_->port = memory.port;
    UpdateEditState();
    cubePane_->ChooseSpeed(memory.speedIndex);
    Action(QStringLiteral("show-panel"))->setChecked(memory.panelShown);
    if (chip::ChipNamed(memory.chip.toStdString())) cubePane_->ChooseChip(memory.chip);
    if (!memory.wiring.isEmpty() && QFileInfo::exists(memory.wiring))
        cubePane_->ChooseWiring(memory.wiring);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    if (memory.place)
        if (const std::optional<QRect> place = PlaceOnScreens(*memory.place, screens))
            setGeometry(*place);
}

void PlayerWindow::EditWiring() {
    // A larger cube's program is built for the wiring of its chip it names.
    if (const std::optional<chip::CubeTarget> target = document_.Target()) {
        CubeWiringDialog dialog(target->chip, target->wiring,
                                tr("my cube %1").arg(document_.Size()), this);
        if (dialog.exec() == QDialog::Accepted)
            document_.Rewire(dialog.Wiring(), QFileInfo(dialog.SavedPath()).completeBaseName());
        return;
    }
    const chip::Chip chip = cubePane_->ChosenChip();
    const QString wiring = cubePane_->ChosenWiring();
    WiringDialog dialog(
        chip, wiring.isEmpty() ? tr("my cube") : QFileInfo(wiring).completeBaseName(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    cubePane_->ListWirings();
    cubePane_->ChooseWiring(dialog.SavedPath());
}

void PlayerWindow::ConnectPanes() {
    connect(cubePane_, &CubePane::ButtonsChanged, this,
            [this](int held) { Post([held](PlayerEngine& engine) { engine.SetButtons(held); }); });
    connect(cubePane_, &CubePane::PausedChanged, this, [this](bool paused) {
        Post([paused](PlayerEngine& engine) { engine.SetPaused(paused); });
    });
    connect(cubePane_, &CubePane::StepClicked, this,
            [this] { Post([](PlayerEngine& engine) { engine.Step(); }); });
    connect(cubePane_, &CubePane::SpeedChanged, this, [this](double speed) {
        Post([speed](PlayerEngine& engine) { engine.SetSpeed(speed); });
    });
    connect(cubePane_, &CubePane::CompactChanged, this,
            [this](bool on) { Post([on](PlayerEngine& engine) { engine.SetCompact(on); }); });
    connect(cubePane_, &CubePane::ChipChanged, this, &PlayerWindow::ChipChanged);
    connect(cubePane_, &CubePane::WiringClicked, this,
            [this] { Guarded([this] { EditWiring(); }); });
    connect(cubePane_, &CubePane::LiveToggled, this,
            [this](bool on) { Guarded([this, on] { live_->Toggled(on); }); });
    connect(cubePane_->Cube(), &CubeView::LampClicked, this, &PlayerWindow::ToggleLamp);
    connect(editPane_, &EditPane::DurationEntered, this, &PlayerWindow::ApplyDuration);
    LayerEditor* layers = editPane_->Layers();
    connect(layers, &LayerEditor::Painted, this, &PlayerWindow::PaintCells);
    connect(layers, &LayerEditor::LayerSet, this,
            [this](int z, bool on) { document_.SetLayer(z, on); });
    connect(layers, &LayerEditor::LayerCopiedUp, this, [this](int z) { document_.CopyLayerUp(z); });
    connect(Panel(), &FramePanel::SelectionChanged, this,
            [this](const std::vector<int>& blocks) { document_.Select(blocks); });
    connect(Panel(), &FramePanel::SelectionClickedAgain, this, &PlayerWindow::ShowSelectedFrame);
    connect(&Panel()->Model(), &FrameListModel::MoveRequested, this,
            [this](int to) { document_.MoveFramesTo(to); });
    connect(&document_, &ProgramDocument::changed, this, &PlayerWindow::DocumentChanged);
    // The history counts an edit only once it has been made.
    connect(&document_.History(), &QUndoStack::cleanChanged, this, [this] { UpdateEditState(); });
    connect(files_, &PlayerFiles::AnotherProgram, this, [this](bool wiringTest) {
        cubePane_->SetPaused(false);
        cubePane_->NameWhatIsLit(wiringTest);
        Panel()->setFocus();
    });
    connect(&source_, &ProgramSource::Play, this, [this](const ProgramToPlay& program) {
        Post([program, edit = engine_->NextEdit()](PlayerEngine& engine) {
            engine.Play(program, edit);
        });
    });
    connect(&source_, &ProgramSource::Problem, this, [this](const QString& problem) {
        Post([problem](PlayerEngine& engine) { engine.Drop(problem); });
    });
}

void PlayerWindow::ChipChanged(const chip::Chip& chip) {
    Post([chip](PlayerEngine& engine) { engine.SetChip(chip); });
    Panel()->Model().SetClock(ProgramClockHz());
    live_->ChipChanged(chip);
    UpdateEditState();
    // The same program for the other chip: the frame selected is shown again.
    if (!program::FrameBlocks(document_.Content(), document_.Selection()).empty())
        ShowSelectedFrame();
}

void PlayerWindow::StartEngine() {
    engine_->moveToThread(&thread_);
    // The engine goes with its thread, on its thread.
    connect(&thread_, &QThread::finished, engine_, &QObject::deleteLater);
    connect(engine_, &PlayerEngine::Updated, this, &PlayerWindow::ShowNews);
    thread_.start();
    Post([](PlayerEngine& engine) { engine.StartTicking(kTickMs); });
}

void PlayerWindow::ShowNews() {
    const EngineNews news = engine_->News().Take();
    if (news.problem) cubePane_->ShowProblem(*news.problem);
    if (news.loaded) cubePane_->ShowLoaded(*news.loaded);
    if (news.held) cubePane_->ShowHeld(*news.held);
    if (news.live) live_->Show(*news.live);
    if (news.frame) {
        Panel()->Model().SetShownFrame(news.frame->frame - 1);
        cubePane_->ShowFrame(*news.frame);
    }
}

void PlayerWindow::OpenFile(const QString& file) {
    files_->OpenFile(file);
}

void PlayerWindow::ApplyDuration(const QString& text) {
    if (program::FrameBlocks(document_.Content(), document_.Selection()).empty()) return;
    std::int32_t duration = 0;
    try {
        duration = FrameDuration(text.toStdString());
    } catch (const Exception& error) {
        questions_.warn(QString::fromStdString(error.Message()));
        return;
    }
    const int size = document_.Size();
    const int passes = program::PassesOf(duration, size);
    const QString shortFrame =
        size == kLayerCount
            ? QString::fromStdString(ShortFrameQuestion(duration))
            : tr("A frame of %1 ms lasts less than one pass over the layers (%2 ms): the cube "
                 "will never show it.\n\nSet this duration anyway?")
                  .arg(duration)
                  .arg(kCubePassMs);
    if (passes <= 0 && !questions_.confirm(shortFrame)) return;
    document_.SetRepeatCount(passes);
}

void PlayerWindow::CopyFrames() {
    const std::vector<program::AnimationFrame> frames =
        program::FramesAt(document_.Content(), document_.Selection());
    if (!frames.empty()) CopyFramesToClipboard(frames);
}

void PlayerWindow::PasteFrames() {
    std::vector<program::AnimationFrame> frames;
    try {
        frames = FramesOnClipboard(document_.Size());
    } catch (const program::SimError& error) {
        questions_.warn(tr("Nothing to paste: %1.").arg(QString::fromStdString(error.what())));
        return;
    }
    document_.PasteFrames(frames);
}

unsigned PlayerWindow::ProgramClockHz() const {
    return document_.Target() ? document_.Target()->chip.clockHz : cubePane_->ChosenChip().clockHz;
}

void PlayerWindow::DocumentChanged(ProgramDocument::Change change) {
    if (change == ProgramDocument::Change::Loaded) {
        Panel()->Model().SetClock(ProgramClockHz());
        const std::optional<chip::CubeTarget>& target = document_.Target();
        const QString chip = target ? QString::fromUtf8(target->chip.name) : QString();
        cubePane_->LockChip(target ? tr("The program of a cube of %1×%1×%1 is built for the chip "
                                        "and wiring its file names: the %2")
                                         .arg(document_.Size())
                                         .arg(chip)
                                   : QString(),
                            chip);
    }
    if (change == ProgramDocument::Change::Selected)
        Panel()->SelectBlocks(document_.Selection());
    else
        Panel()->Show(document_.Content(), document_.Selection());
    UpdateEditState();
    // A program read from the file plays on; an edit or a new selection shows the frame selected.
    if (change == ProgramDocument::Change::Edited || change == ProgramDocument::Change::Selected)
        ShowSelectedFrame();
}

void PlayerWindow::ShowSelectedFrame() {
    const program::Animation& animation = document_.Content();
    const std::vector<int> frames = program::FrameBlocks(animation, document_.Selection());
    if (frames.empty()) {
        Post([](PlayerEngine& engine) { engine.ShowRecordedFrame(-1); });
        return;
    }
    const program::AnimationFrame& first =
        animation.blocks[static_cast<std::size_t>(frames.front())].frame;
    editPane_->ShowDuration(first.repeatCount * program::FramePassMs(animation.size));
    const int number = program::FrameNumber(animation, frames.front());
    cubePane_->SetPaused(true);
    Post([number](PlayerEngine& engine) { engine.ShowRecordedFrame(number); });
}

void PlayerWindow::PaintCells(const std::vector<int>& cells, bool on) {
    if (cells.size() == 1) {
        document_.ToggleLamp(cells.front());
        return;
    }
    const auto count = static_cast<long long>(cells.size());
    document_.PaintCells(
        QString::fromStdString(on ? Counted(count, Tr("PlayerWindow", "Light LED"),
                                            Tr("PlayerWindow", "Light %1 LEDs"))
                                  : Counted(count, Tr("PlayerWindow", "Put out LED"),
                                            Tr("PlayerWindow", "Put out %1 LEDs"))),
        cells, on);
}

void PlayerWindow::UpdateEditState() {
    const QString path = document_.Path();
    const QString name = path.isEmpty() ? tr("new program") : QFileInfo(path).fileName();
    const int size = document_.Size();
    setWindowTitle(size == kLayerCount
                       ? tr("%1[*] — LED cube player").arg(name)
                       : tr("%1[*] — %2×%2×%2 cube — LED cube player").arg(name).arg(size));
    setWindowModified(document_.Modified());
    QString state;
    if (document_.ReadOnlyReason())
        state = *document_.ReadOnlyReason();
    else if (document_.EditedCopy() && document_.Modified())
        state = tr("edited copy of %1 — no longer following the file").arg(name);
    editPane_->ShowState(state);
    const std::vector<program::AnimationFrame> selected =
        program::FramesAt(document_.Content(), document_.Selection());
    editPane_->ShowSelected(selected, !document_.ReadOnlyReason(), ProgramClockHz());
    editPane_->Layers()->Show(
        selected.empty() ? std::nullopt : std::optional<CubeCells>(selected.front().cells),
        !document_.ReadOnlyReason());
    // Nothing to put on the cube or to export before a program has frames.
    menus_->UpdateEnabled(
        document_.ReadOnlyReason() || program::FrameCount(document_.Content()) > 0,
        document_.SavesCleanCopy());
    files_->EnableMenus(recent_, programs_);
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    if (!files_->MayDropEdits()) {
        event->ignore();
        return;
    }
    if (remember) remember(Memory());
    event->accept();
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    if (!cubePane_->TakeButtonKey(event, true)) QWidget::keyPressEvent(event);
}

void PlayerWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!cubePane_->TakeButtonKey(event, false)) QWidget::keyReleaseEvent(event);
}

void PlayerWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) cubePane_->ReleaseKeys();
    QWidget::changeEvent(event);
}

void PlayerWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (PlayerFiles::IsFileDrop(event->mimeData())) event->acceptProposedAction();
}

void PlayerWindow::dropEvent(QDropEvent* event) {
    files_->Drop(event->mimeData());
    event->acceptProposedAction();
}

}  // namespace ledcube::player
