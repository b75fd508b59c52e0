// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/NewCubeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "player/CubeWiringDialog.h"
#include "player/PlayerSettings.h"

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
      wirings_(new QComboBox(this)),
      edit_(new QPushButton(tr("Wiring…"), this)),
      wiring_(new QLabel(this)) {
    setWindowTitle(tr("New cube"));
    size_->setRange(kLeastCubeSize, kMostCubeSize);
    size_->setValue(8);
    wiring_->setWordWrap(true);
    auto* form = new QFormLayout(this);
    form->addRow(tr("LEDs a side:"), size_);
    form->addRow(tr("Chip or board:"), chips_);
    auto* wiring = new QHBoxLayout;
    wiring->addWidget(wirings_, 1);
    wiring->addWidget(edit_);
    form->addRow(tr("Wiring:"), wiring);
    form->addRow(QString(), wiring_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(size_, &QSpinBox::valueChanged, this, [this] { ListChips(); });
    connect(chips_, &QComboBox::currentIndexChanged, this, [this] { ListWirings(); });
    connect(wirings_, &QComboBox::currentIndexChanged, this, [this] { ShowWiring(); });
    connect(edit_, &QPushButton::clicked, this, &NewCubeDialog::EditWiring);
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

void NewCubeDialog::ChooseWiring(const QString& name) {
    const int index = wirings_->findText(name);
    if (index >= 0) wirings_->setCurrentIndex(index);
}

std::optional<chip::CubeTarget> NewCubeDialog::Target() const {
    if (Size() == kLeastCubeSize) return std::nullopt;
    const std::optional<chip::Chip> chip =
        chip::ChipNamed(chips_->currentData().toString().toStdString());
    if (!chip) return std::nullopt;
    const QString path = wirings_->currentData().toString();
    for (const SavedCubeWiring& saved : saved_)
        if (!path.isEmpty() && saved.path == path) return chip::CubeTarget{*chip, saved.wiring};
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
    ListWirings();
}

void NewCubeDialog::ListWirings() {
    const QString was = wirings_->currentData().toString();
    const QSignalBlocker quiet(wirings_);
    wirings_->clear();
    const std::optional<chip::Chip> chip =
        chip::ChipNamed(chips_->currentData().toString().toStdString());
    const bool larger = Size() > kLeastCubeSize && chip;
    wirings_->setEnabled(larger);
    edit_->setEnabled(larger);
    saved_ = larger ? SavedCubeWirings(*chip, Size()) : std::vector<SavedCubeWiring>();
    if (larger) wirings_->addItem(tr("the default"), QString());
    for (const SavedCubeWiring& saved : saved_) wirings_->addItem(saved.name, saved.path);
    wirings_->setCurrentIndex(std::max(wirings_->findData(was), 0));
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

void NewCubeDialog::EditWiring() {
    const std::optional<chip::CubeTarget> target = Target();
    if (!target) return;
    const QString name = wirings_->currentData().toString().isEmpty() ? tr("my cube %1").arg(Size())
                                                                      : wirings_->currentText();
    CubeWiringDialog dialog(target->chip, target->wiring, name, this);
    if (dialog.exec() != QDialog::Accepted) return;
    ListWirings();
    wirings_->setCurrentIndex(std::max(wirings_->findData(dialog.SavedPath()), 0));
}

}  // namespace ledcube::player
