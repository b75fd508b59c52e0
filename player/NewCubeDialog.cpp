// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/NewCubeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace ledcube::player {

std::vector<chip::Chip> ChipsForCube(int size) {
    std::vector<chip::Chip> chips;
    for (const chip::Chip& chip : chip::Chips())
        if (chip::DefaultCubeWiring(chip, size)) chips.push_back(chip);
    if (chip::DefaultCubeWiring(chip::kMega2560, size)) chips.push_back(chip::kMega2560);
    std::stable_partition(chips.begin(), chips.end(),
                          [](const chip::Chip& chip) { return chip == chip::kUno; });
    return chips;
}

NewCubeDialog::NewCubeDialog(QWidget* parent)
    : QDialog(parent),
      size_(new QSpinBox(this)),
      chips_(new QComboBox(this)),
      wiring_(new QLabel(this)) {
    setWindowTitle(tr("New cube"));
    size_->setRange(kLeastCubeSize, kMostCubeSize);
    size_->setValue(8);
    wiring_->setWordWrap(true);
    auto* form = new QFormLayout(this);
    form->addRow(tr("LEDs a side:"), size_);
    form->addRow(tr("Chip or board:"), chips_);
    form->addRow(tr("Wiring:"), wiring_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(size_, &QSpinBox::valueChanged, this, [this] { ListChips(); });
    connect(chips_, &QComboBox::currentIndexChanged, this, [this] { ShowWiring(); });
    ListChips();
}

int NewCubeDialog::Size() const {
    return size_->value();
}

void NewCubeDialog::Choose(int size, const QString& chipId) {
    size_->setValue(size);
    const int index = chips_->findData(chipId);
    if (index >= 0) chips_->setCurrentIndex(index);
}

std::optional<chip::CubeTarget> NewCubeDialog::Target() const {
    if (Size() == kLeastCubeSize) return std::nullopt;
    const std::optional<chip::Chip> chip =
        chip::ChipNamed(chips_->currentData().toString().toStdString());
    if (!chip) return std::nullopt;
    return chip::CubeTarget{*chip, *chip::DefaultCubeWiring(*chip, Size())};
}

void NewCubeDialog::ListChips() {
    const QString was = chips_->currentData().toString();
    const QSignalBlocker quiet(chips_);
    chips_->clear();
    if (Size() > kLeastCubeSize)
        for (const chip::Chip& chip : ChipsForCube(Size()))
            chips_->addItem(QString::fromUtf8(chip.name), QString::fromLatin1(chip.id));
    chips_->setEnabled(Size() > kLeastCubeSize);
    const int index = chips_->findData(was);
    chips_->setCurrentIndex(std::max(index, 0));
    ShowWiring();
}

void NewCubeDialog::ShowWiring() {
    const std::optional<chip::CubeTarget> target = Target();
    wiring_->setText(
        Size() == kLeastCubeSize
            ? tr("the 3×3×3 of the editor, played on the chip chosen in the window")
        : target ? QString::fromStdString(chip::CubeWiringSummary(target->chip, target->wiring))
                 : QString());
}

}  // namespace ledcube::player
