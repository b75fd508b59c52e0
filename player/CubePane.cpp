// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/CubePane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Language.h"
#include "chip/WiringCheck.h"
#include "kit/LampWidget.h"
#include "kit/SteadyLabel.h"
#include "player/PlayerSettings.h"

namespace ledcube::player {

namespace {

struct Speed {
    const char* label;
    double factor;
};
constexpr Speed kSpeeds[] = {{"×1/100", 0.01}, {"×1/10", 0.1}, {"×1/4", 0.25}, {"×1/2", 0.5},
                             {"×1", 1.0},      {"×2", 2.0},    {"×5", 5.0},    {"×10", 10.0}};
constexpr int kNormalSpeed = 4;

}  // namespace

CubePane::CubePane(chip::Clock clock, QWidget* parent)
    : QWidget(parent),
      clock_(std::move(clock)),
      layout_(new QVBoxLayout(this)),
      cube_(new CubeView(this)),
      problem_(new QLabel(this)),
      time_(new SteadyLabel(this)),
      showing_(new SteadyLabel(this)),
      sizes_(new QLabel(this)),
      where_(new QLabel(this)),
      pause_(new QPushButton(tr("Pause"), this)),
      step_(new QPushButton(tr("Step"), this)),
      speed_(new QComboBox(this)),
      chips_(new QComboBox(this)),
      fileChip_(new QLabel(this)) {
    // Named for what reads them from outside: the tests, and the pictures.
    const std::pair<QWidget*, const char*> named[] = {
        {problem_, "problem"}, {time_->Label(), "time"}, {showing_->Label(), "showing"},
        {sizes_, "sizes"},     {where_, "where"},        {chips_, "chips"}};
    for (const auto& [widget, name] : named) widget->setObjectName(QString::fromLatin1(name));
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problem_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    problem_->hide();
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(problem_);
    layout_->addWidget(cube_, 1);
    layout_->addLayout(MakePushButtons());
    auto* hint = new QLabel(
        tr("Hold a button with the mouse or keys 1, 2, 3; Shift-click latches it."), this);
    hint->setWordWrap(true);
    layout_->addWidget(hint);
    layout_->addLayout(MakeControls());
    layout_->addLayout(MakeReadout());
    ShowWhere();
}

QLayout* CubePane::MakePushButtons() {
    auto* row = new QHBoxLayout;
    for (int b = 0; b < 3; ++b) {
        auto* button = new QPushButton(QStringLiteral("BP%1").arg(b + 1), this);
        button->setObjectName(QStringLiteral("bp%1").arg(b + 1));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(40);
        button->setToolTip(
            tr("Held while you hold it or key %1; Shift-click holds it until the next Shift-click")
                .arg(b + 1));
        connect(button, &QPushButton::pressed, this, [this, b] {
            pad_.MousePress(b, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
            UpdateButtons();
        });
        connect(button, &QPushButton::released, this, [this, b] {
            pad_.MouseRelease(b);
            UpdateButtons();
        });
        buttons_[b] = button;
        row->addWidget(button);
    }
    return row;
}

// Two rows, so that the window with its frame panel fits beside the editor:
// playing, then the chip and the real cube.
QLayout* CubePane::MakeControls() {
    auto* controls = new QVBoxLayout;
    controls->addLayout(MakePlayingRow());
    controls->addLayout(MakeCubeRow());
    return controls;
}

QLayout* CubePane::MakePlayingRow() {
    pause_->setCheckable(true);
    pause_->setFocusPolicy(Qt::NoFocus);
    pause_->setToolTip(tr("Pause or play on (Space)"));
    connect(pause_, &QPushButton::toggled, this, [this](bool paused) {
        pause_->setText(paused ? tr("Play") : tr("Pause"));
        step_->setEnabled(paused);
        emit PausedChanged(paused);
    });
    new QShortcut(Qt::Key_Space, this, pause_, &QPushButton::toggle);
    step_->setFocusPolicy(Qt::NoFocus);
    step_->setEnabled(false);
    step_->setToolTip(tr("While paused: on to the next layer slot (Right arrow)"));
    connect(step_, &QPushButton::clicked, this, &CubePane::StepClicked);
    new QShortcut(Qt::Key_Right, this, step_, &QPushButton::click);
    for (const Speed& speed : kSpeeds)
        speed_->addItem(QString::fromUtf8(speed.label), speed.factor);
    speed_->setCurrentIndex(kNormalSpeed);
    speed_->setFocusPolicy(Qt::NoFocus);
    speed_->setToolTip(tr("Simulated time against real time"));
    connect(speed_, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit SpeedChanged(speed_->itemData(index).toDouble()); });
    auto* playing = new QHBoxLayout;
    playing->addWidget(pause_);
    playing->addWidget(step_);
    playing->addWidget(new QLabel(tr("Speed:"), this));
    playing->addWidget(speed_);
    playing->addStretch(1);
    return playing;
}

QLayout* CubePane::MakeCubeRow() {
    compact_ = new QCheckBox(tr("Compact build"), this);
    compact_->setFocusPolicy(Qt::NoFocus);
    compact_->setToolTip(
        tr("Play the compact build (ledcube-sim --compact): the frames as a table in flash"));
    connect(compact_, &QCheckBox::toggled, this, &CubePane::CompactChanged);
    live_ = new QCheckBox(tr("Live"), this);
    live_->setObjectName(QStringLiteral("live-box"));
    live_->setFocusPolicy(Qt::NoFocus);
    live_->setToolTip(
        tr("Show on the real cube what the player shows, through its serial line, and play "
           "with the cube's own buttons (Ctrl+L)"));
    connect(live_, &QCheckBox::toggled, this, [this](bool on) {
        NoteLive(QString());
        emit LiveToggled(on);
    });
    ListWirings();
    chips_->setFocusPolicy(Qt::NoFocus);
    chips_->setToolTip(
        tr("The chip or board the firmware is built for, and the wirings saved for it "
           "(ledcube-sim --chip, --wiring)"));
    connect(chips_, &QComboBox::currentIndexChanged, this, &CubePane::TakeChosenChip);
    auto* wiring = new QPushButton(tr("Wiring…"), this);
    wiring->setFocusPolicy(Qt::NoFocus);
    wiring->setToolTip(tr("The pins and levels of your cube on the chip or board chosen"));
    connect(wiring, &QPushButton::clicked, this, &CubePane::WiringClicked);
    chips_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chips_->setMinimumContentsLength(18);
    auto* cube = new QHBoxLayout;
    cube->addWidget(chips_, 1);
    fileChip_->setObjectName(QStringLiteral("file-chip"));
    fileChip_->hide();
    cube->addWidget(fileChip_, 1);
    cube->addWidget(wiring);
    cube->addWidget(compact_);
    cube->addWidget(live_);
    return cube;
}

QLayout* CubePane::MakeReadout() {
    auto* readout = new QGridLayout;
    // The time and what shows change many times a second.
    const std::pair<QString, QWidget*> rows[] = {{tr("Cube time:"), time_},
                                                 {tr("Showing:"), showing_},
                                                 {tr("Program:"), where_},
                                                 {tr("Sizes:"), sizes_}};
    where_->setWordWrap(true);
    sizes_->setWordWrap(true);
    int row = 0;
    for (const auto& [caption, line] : rows) {
        readout->addWidget(new QLabel(caption, this), row, 0, Qt::AlignTop);
        readout->addWidget(line, row++, 1);
    }
    // The live cube's line, while live.
    liveCaption_ = new QLabel(tr("Live:"), this);
    liveLine_ = new QLabel(this);
    liveLine_->setObjectName(QStringLiteral("live-line"));
    liveLine_->setWordWrap(true);
    readout->addWidget(liveCaption_, row, 0, Qt::AlignTop);
    readout->addWidget(liveLine_, row, 1);
    liveCaption_->hide();
    liveLine_->hide();
    readout->setColumnStretch(1, 1);
    return readout;
}

void CubePane::AddAbove(QLayout* row) {
    layout_->insertLayout(0, row);
}

namespace {

constexpr int kWiringRole = Qt::UserRole + 1;

}  // namespace

void CubePane::ListWirings() {
    const QSignalBlocker quiet(chips_);
    const QString id = QString::fromLatin1(chosen_.id);
    const QString wiring = ChosenWiring();
    chips_->clear();
    std::vector<SavedWiring> wirings = SavedWirings();
    for (const QString& path : extraWirings_)
        if (std::none_of(wirings.begin(), wirings.end(),
                         [&](const SavedWiring& w) { return w.path == path; }))
            wirings.push_back(WiringAt(path));
    for (const chip::Chip& chip : chip::Chips()) {
        const QString chipId = QString::fromLatin1(chip.id);
        chips_->addItem(QString::fromUtf8(chip.name), chipId);
        for (const SavedWiring& saved : wirings) {
            // A file that names no chip (or a wrong one) is listed under the cube's own.
            const bool here =
                saved.chipId == chipId || (!chip::ChipNamed(saved.chipId.toStdString()) &&
                                           chip.wiring == chip::Wiring::Atmega8535);
            // A larger cube's wiring is chosen with its program, not here.
            if (!here || saved.cube) continue;
            chips_->addItem(QStringLiteral("    ") +
                                tr("%1, wired as %2").arg(QString::fromUtf8(chip.name), saved.name),
                            chipId);
            chips_->setItemData(chips_->count() - 1, saved.path, kWiringRole);
        }
    }
    int index = chips_->findData(wiring, kWiringRole);
    if (wiring.isEmpty() || index < 0) index = chips_->findData(id);
    chips_->setCurrentIndex(index);
    chosenIndex_ = index;
}

QString CubePane::ChosenWiring() const {
    return chips_->currentData(kWiringRole).toString();
}

void CubePane::ChooseChip(const QString& id) {
    chips_->setCurrentIndex(chips_->findData(id));
}

bool CubePane::ChooseWiring(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    if (chips_->findData(full, kWiringRole) < 0) {
        extraWirings_ << full;
        ListWirings();
    }
    const int index = chips_->findData(full, kWiringRole);
    if (index == chips_->currentIndex()) return TakeChosenChip();
    chips_->setCurrentIndex(index);  // takes it
    return chips_->currentIndex() == index;
}

bool CubePane::TakeChosenChip() {
    const QString wiring = ChosenWiring();
    if (wiring.isEmpty()) {
        chosen_ = *chip::ChipNamed(chips_->currentData().toString().toStdString());
    } else {
        try {
            chosen_ = LoadWiring(wiring);
        } catch (const std::exception& error) {
            // Never half taken: the chip and wiring before stay chosen and play
            // on, and the file's wrong line is said.
            const QSignalBlocker quiet(chips_);
            chips_->setCurrentIndex(chosenIndex_);
            ShowProblem(QString::fromStdString(error.what()));
            return false;
        }
    }
    chosenIndex_ = chips_->currentIndex();
    emit ChipChanged(chosen_);
    return true;
}

int CubePane::SpeedIndex() const {
    return speed_->currentIndex();
}

void CubePane::ChooseSpeed(int index) {
    if (index >= 0 && index < speed_->count()) speed_->setCurrentIndex(index);
}

void CubePane::ChooseCompact(bool compact) {
    compact_->setChecked(compact);
}

void CubePane::SetPaused(bool paused) {
    pause_->setChecked(paused);
}

void CubePane::LockChip(const QString& why, const QString& shown) {
    chips_->setVisible(why.isEmpty());
    fileChip_->setVisible(!why.isEmpty());
    fileChip_->setText(shown);
    fileChip_->setToolTip(why);
    compact_->setEnabled(why.isEmpty());
    compact_->setToolTip(why);
}

void CubePane::ShowFrame(const chip::PlayerFrame& frame) {
    if (frame.larger.Size() > kLayerCount)
        cube_->ShowCells(frame.larger);
    else
        cube_->SetGlow(frame.glow);
    const bool cubeChanged =
        !(frame.larger == shownFrame_.larger) || frame.glow != shownFrame_.glow;
    shownFrame_ = frame;
    if (!problem_->isHidden()) return;
    const bool nothingShown = frame.frame == 0 && !frame.stopped && framesKnown_;
    QString showing = nothingShown && !held_.hint.isEmpty()
                          ? held_.hint
                          : QString::fromStdString(chip::DescribeShowing(frame, framesKnown_));
    if (namingLit_ && frame.larger.Size() == kLayerCount) {
        CellState lit;
        for (int n = 1; n <= kCellCount; ++n)
            lit.Set(n, frame.glow[static_cast<std::size_t>(n - 1)] > 0.5);
        showing +=
            QStringLiteral(" — ") + QString::fromStdString(chip::LitDescription(lit, chosen_));
    }
    const double now = clock_();
    if (cubeChanged || showing != showing_->text() || pause_->isChecked() ||
        now - timeShownAt_ >= kQuietTimeSeconds || now < timeShownAt_) {
        time_->setText(QString::fromStdString(chip::SimulatedTimeText(frame.cycle, frame.clockHz)));
        timeShownAt_ = now;
    }
    showing_->setText(showing);
}

void CubePane::ShowHeld(const HeldButtons& held) {
    held_ = held;
    DrawButtons();
    ShowWhere();
}

void CubePane::ShowLive(const LiveNews& live) {
    shownLive_ = live;
    const bool session = !live.says.isEmpty();
    const bool shown = session || !liveNote_.isEmpty();
    liveLine_->setText(session ? live.says : liveNote_);
    liveLine_->setStyleSheet(live.state == compact::LiveSession::State::Live || !session
                                 ? QString()
                                 : QStringLiteral("QLabel { color: #a00000; }"));
    liveCaption_->setVisible(shown);
    liveLine_->setVisible(shown);
}

void CubePane::NoteLive(const QString& note) {
    liveNote_ = note;
    ShowLive(shownLive_);
}

void CubePane::SetLive(bool on) {
    live_->setChecked(on);
}

bool CubePane::LiveChosen() const {
    return live_->isChecked();
}

void CubePane::ShowWhere() {
    if (!problem_->isHidden()) return;
    if (!programLoaded_) {
        where_->setText(tr("no program: open one, or start a new one"));
        return;
    }
    QString where = programWhere_.isEmpty() ? tr("the only program in the file") : programWhere_;
    if (held_.following)
        where = QString::fromStdString(JoinClauses(where.toStdString(), held_.says.toStdString()));
    where_->setText(where);
}

void CubePane::ShowLoaded(const LoadedProgram& program) {
    problem_->hide();
    programLoaded_ = true;
    framesKnown_ = program.framesKnown;
    sizes_->setText(program.sizes);
    programWhere_ = program.where;
    ShowWhere();
}

void CubePane::ShowProblem(const QString& message) {
    problem_->setText(message);
    problem_->show();
    programLoaded_ = false;
    for (QLabel* label : {sizes_, where_}) label->clear();
    for (SteadyLabel* label : {time_, showing_}) label->clear();
}

void CubePane::UpdateButtons() {
    DrawButtons();
    emit ButtonsChanged(pad_.HeldBits());
}

void CubePane::DrawButtons() {
    // Held by the user, on the live cube, or by the player following the sequence being recorded.
    for (int b = 0; b < 3; ++b)
        buttons_[b]->setDown(pad_.Held(b) || (held_.fromCube & (1 << b)) != 0 ||
                             (held_.following && (held_.bits & (1 << b)) != 0));
}

bool CubePane::TakeButtonKey(QKeyEvent* event, bool down) {
    const int button = event->key() - Qt::Key_1;
    if (button < 0 || button > 2) return false;
    if (!event->isAutoRepeat()) {
        pad_.Key(button, down);
        UpdateButtons();
    }
    return true;
}

void CubePane::ReleaseKeys() {
    pad_.ReleaseKeys();
    UpdateButtons();
}

}  // namespace ledcube::player
