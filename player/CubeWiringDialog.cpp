// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/CubeWiringDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/Translations.h"
#include "player/PlayerSettings.h"

namespace ledcube::player {

namespace {

const QString kNone = QStringLiteral("none");

}  // namespace

CubeWiringDialog::CubeWiringDialog(const chip::Chip& chip, const chip::CubeWiring& start,
                                   const QString& name, QWidget* parent)
    : QDialog(parent),
      chip_(chip),
      size_(start.size),
      pins_(chip::ChipPins(chip)),
      form_(new QFormLayout),
      name_(new QLineEdit(name, this)),
      driver_(new QComboBox(this)),
      spi_(new QLabel(this)),
      layersOnChain_(new QCheckBox(tr("on the chain's last register"), this)),
      buttons_(new QCheckBox(tr("BP1, BP2 and BP3"), this)),
      header_(new HeaderView(this)),
      problem_(new QLabel(this)) {
    setWindowTitle(tr("Wiring of the %1×%1×%1 — %2").arg(size_).arg(QString::fromUtf8(chip.name)));
    AddRows(start);
    Start(start);
    connect(driver_, &QComboBox::currentIndexChanged, this, [this] {
        SpreadPins();
        Refresh();
    });
    connect(layersOnChain_, &QCheckBox::toggled, this, &CubeWiringDialog::Refresh);
    connect(buttons_, &QCheckBox::toggled, this, &CubeWiringDialog::Refresh);
    Lay();
    Refresh();
}

void CubeWiringDialog::AddRows(const chip::CubeWiring& start) {
    driver_->addItem(tr("a pin for each column"), static_cast<int>(chip::CubeDriver::Direct));
    driver_->addItem(tr("a chain of 74HC595 on the SPI"),
                     static_cast<int>(chip::CubeDriver::Shift));
    const chip::SpiPins spi = chip::SpiPinsOf(chip_);
    spi_->setText(tr("data %1, clock %2")
                      .arg(QString::fromStdString(chip::PinName(chip_, spi.data)),
                           QString::fromStdString(chip::PinName(chip_, spi.clock))));
    form_->addRow(tr("Name:"), name_);
    form_->addRow(tr("Columns:"), driver_);
    form_->addRow(tr("SPI:"), spi_);
    AddLine(tr("latch"), Kind::Chain);
    AddLine(tr("enable"), Kind::Chain, true);
    form_->addRow(tr("Layers:"), layersOnChain_);
    for (int n = 1; n <= size_ * size_; ++n) AddLine(tr("column %1").arg(n), Kind::Column);
    for (int n = 1; n <= size_; ++n) AddLine(tr("layer %1").arg(n), Kind::Layer);
    form_->addRow(tr("Buttons:"), buttons_);
    for (int n = 1; n <= 3; ++n) AddLine(QStringLiteral("BP%1").arg(n), Kind::Button);
    const QString levelNames[] = {tr("Columns lit by a level:"), tr("Layers on at a level:"),
                                  tr("Buttons pressed read:")};
    const bool high[] = {start.columnsLitHigh, start.layersOnHigh, start.buttonsPressedHigh};
    for (int n = 0; n < 3; ++n) {
        auto* level = new QComboBox(this);
        level->addItem(tr("high"), true);
        level->addItem(tr("low"), false);
        level->setCurrentIndex(high[n] ? 0 : 1);
        levels_.push_back(level);
        form_->addRow(levelNames[n], level);
        connect(level, &QComboBox::currentIndexChanged, this, &CubeWiringDialog::Refresh);
    }
}

void CubeWiringDialog::Start(const chip::CubeWiring& start) {
    SetDriver(start.driver);
    for (std::size_t n = 0; n < start.columns.size(); ++n)
        ChoosePin(tr("column %1").arg(n + 1), start.columns[n]);
    for (std::size_t n = 0; n < start.layers.size(); ++n)
        ChoosePin(tr("layer %1").arg(n + 1), start.layers[n]);
    for (std::size_t n = 0; n < start.buttons.size(); ++n)
        ChoosePin(QStringLiteral("BP%1").arg(n + 1), start.buttons[n]);
    if (start.driver == chip::CubeDriver::Shift) ChoosePin(tr("latch"), start.latch);
    ChoosePin(tr("enable"), start.enable);
    layersOnChain_->setChecked(start.layers.empty());
    buttons_->setChecked(!start.buttons.empty());
}

void CubeWiringDialog::Lay() {
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        if (Save()) accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A 64-column cube's rows scroll beside the header.
    auto* rows = new QWidget(this);
    rows->setLayout(form_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(rows->minimumSizeHint().width() + 24);
    auto* columns = new QHBoxLayout;
    columns->addWidget(scroll, 1);
    columns->addWidget(header_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(problem_);
    layout->addWidget(box);
    resize(sizeHint().width(), 560);
}

QComboBox* CubeWiringDialog::AddLine(const QString& name, Kind kind, bool optional) {
    auto* list = new QComboBox(this);
    if (optional) list->addItem(tr("none"), kNone);
    for (const chip::ChipPin& pin : pins_)
        if (kind == Kind::Button ? pin.input : pin.output)
            list->addItem(QString::fromStdString(pin.name), QString::fromStdString(pin.name));
    // Long enough for "D13 — column 12 (the ISP header's SCK)", not for every text at once.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(24);
    lines_.push_back({name, kind, list});
    QString label = name;
    label[0] = label[0].toUpper();
    // "Latch:", "Verrou :" in French.
    form_->addRow(tr("%1:").arg(label), list);
    connect(list, &QComboBox::currentIndexChanged, this, &CubeWiringDialog::Refresh);
    return list;
}

const CubeWiringDialog::Line* CubeWiringDialog::LineNamed(const QString& name) const {
    for (const Line& line : lines_)
        if (line.name == name) return &line;
    return nullptr;
}

std::optional<chip::Pin> CubeWiringDialog::PinOf(const QString& line) const {
    const Line* found = LineNamed(line);
    if (found == nullptr) return std::nullopt;
    const chip::ChipPin* pin =
        chip::FindChipPin(pins_, found->pins->currentData().toString().toStdString());
    if (pin == nullptr) return std::nullopt;
    return pin->pin;
}

void CubeWiringDialog::ChoosePin(const QString& line, const std::optional<chip::Pin>& pin) {
    const Line* found = LineNamed(line);
    if (found == nullptr) return;
    // Refreshed once the pins are chosen, not for each.
    const QSignalBlocker quiet(found->pins);
    const int index =
        found->pins->findData(pin ? QString::fromStdString(chip::PinName(chip_, *pin)) : kNone);
    if (index >= 0) found->pins->setCurrentIndex(index);
}

void CubeWiringDialog::SetPin(const QString& line, const QString& pin) {
    const chip::ChipPin* named = chip::FindChipPin(pins_, pin.toStdString());
    ChoosePin(line, named ? std::optional(named->pin) : std::nullopt);
    Refresh();
}

void CubeWiringDialog::SpreadPins() {
    if (driver_->currentData().toInt() != static_cast<int>(chip::CubeDriver::Direct)) return;
    // Each column and layer a pin of its own in the chip's order, apart from
    // the buttons' and the serial line's; what is left over stays as it is.
    std::vector<chip::Pin> free;
    const chip::CubeWiring wiring = Wiring();
    for (const chip::ChipPin& pin : pins_)
        if (pin.output && std::find(wiring.buttons.begin(), wiring.buttons.end(), pin.pin) ==
                              wiring.buttons.end())
            free.push_back(pin.pin);
    std::size_t next = 0;
    for (const Line& line : lines_)
        if (next < free.size() && (line.kind == Kind::Column || line.kind == Kind::Layer))
            ChoosePin(line.name, free[next++]);
}

void CubeWiringDialog::SetDriver(chip::CubeDriver driver) {
    driver_->setCurrentIndex(driver_->findData(static_cast<int>(driver)));
}

void CubeWiringDialog::SetLayersOnChain(bool on) {
    layersOnChain_->setChecked(on);
}

void CubeWiringDialog::SetButtons(bool on) {
    buttons_->setChecked(on);
}

void CubeWiringDialog::SetName(const QString& name) {
    name_->setText(name);
}

QString CubeWiringDialog::ProblemText() const {
    return problem_->text();
}

chip::CubeWiring CubeWiringDialog::Wiring() const {
    chip::CubeWiring wiring;
    wiring.size = size_;
    wiring.driver = static_cast<chip::CubeDriver>(driver_->currentData().toInt());
    const bool shift = wiring.driver == chip::CubeDriver::Shift;
    if (shift) {
        wiring.latch = PinOf(tr("latch")).value_or(chip::Pin{});
        wiring.enable = PinOf(tr("enable"));
    } else {
        for (int n = 1; n <= size_ * size_; ++n)
            wiring.columns.push_back(*PinOf(tr("column %1").arg(n)));
    }
    if (!shift || !layersOnChain_->isChecked())
        for (int n = 1; n <= size_; ++n) wiring.layers.push_back(*PinOf(tr("layer %1").arg(n)));
    if (buttons_->isChecked())
        for (int n = 1; n <= 3; ++n)
            wiring.buttons.push_back(*PinOf(QStringLiteral("BP%1").arg(n)));
    wiring.columnsLitHigh = levels_[0]->currentData().toBool();
    wiring.layersOnHigh = levels_[1]->currentData().toBool();
    wiring.buttonsPressedHigh = levels_[2]->currentData().toBool();
    return wiring;
}

PinLabels CubeWiringDialog::Labels() const {
    const chip::CubeWiring wiring = Wiring();
    PinLabels labels;
    const auto add = [&](const std::vector<chip::Pin>& pins, const QString& name) {
        for (std::size_t n = 0; n < pins.size(); ++n) labels.push_back({pins[n], name.arg(n + 1)});
    };
    add(wiring.columns, tr("column %1"));
    add(wiring.layers, tr("layer %1"));
    add(wiring.buttons, QStringLiteral("BP%1"));
    if (wiring.driver == chip::CubeDriver::Shift) {
        const chip::SpiPins spi = chip::SpiPinsOf(chip_);
        labels.push_back({spi.data, tr("data")});
        labels.push_back({spi.clock, tr("clock")});
        labels.push_back({wiring.latch, tr("latch")});
        if (wiring.enable) labels.push_back({*wiring.enable, tr("enable")});
    }
    return labels;
}

void CubeWiringDialog::Refresh() {
    const bool shift = driver_->currentData().toInt() == static_cast<int>(chip::CubeDriver::Shift);
    form_->setRowVisible(spi_, shift);
    form_->setRowVisible(layersOnChain_, shift);
    const PinLabels labels = Labels();
    for (const Line& line : lines_) {
        const bool column = line.kind == Kind::Column;
        const bool layer = line.kind == Kind::Layer;
        const bool button = line.kind == Kind::Button;
        const bool chain = line.kind == Kind::Chain;
        form_->setRowVisible(line.pins, (column && !shift) || (chain && shift) ||
                                            (layer && !(shift && layersOnChain_->isChecked())) ||
                                            (button && buttons_->isChecked()));
        // Each list names the line that takes a pin, and what else the pin is.
        for (int i = 0; i < line.pins->count(); ++i) {
            const chip::ChipPin* pin =
                chip::FindChipPin(pins_, line.pins->itemData(i).toString().toStdString());
            if (pin == nullptr) continue;
            QString text = QString::fromStdString(pin->name);
            QStringList takers;
            for (const auto& [taken, by] : labels)
                if (taken == pin->pin && by != line.name) takers << by;
            if (takers.size() == 1) text += QStringLiteral(" — ") + takers.front();
            if (takers.size() > 1)
                text +=
                    QStringLiteral(" — ") +
                    LocalPlural(takers.size() - 1, tr("%1 and %2 other"), tr("%1 and %2 others"))
                        .arg(takers.front())
                        .arg(takers.size() - 1);
            if (!pin->note.empty())
                text += QStringLiteral(" (%1)").arg(QString::fromStdString(pin->note));
            line.pins->setItemText(i, text);
        }
    }
    header_->Show(chip_, labels);
    problem_->clear();
}

bool CubeWiringDialog::Save() {
    const chip::CubeWiring wiring = Wiring();
    try {
        // What a wiring file would refuse is refused here, in the same words.
        chip::ReadCubeWiring(chip::CubeWiringText(chip_, wiring),
                             (name_->text() + QStringLiteral(".wiring")).toStdString(), chip_);
        saved_ = SaveCubeWiring(name_->text(), chip_, wiring);
    } catch (const std::exception& error) {
        problem_->setText(QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

}  // namespace ledcube::player
