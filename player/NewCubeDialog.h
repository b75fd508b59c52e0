// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "chip/CubeWiring.h"
#include "player/PlayerSettings.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ledcube::player {

// The chips that have a wiring of their own for a cube of `size` (4 to 8),
// the Uno first and the Mega among them.
std::vector<chip::Chip> ChipsForCube(int size);

// Asks for a new program's cube: its size (3 to 8) and, for 4 and more, the
// chip or board and its wiring for that size: the default or one saved, said
// in a line, or a new one made with Wiring….
class NewCubeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit NewCubeDialog(QWidget* parent = nullptr);

    int Size() const;
    // What the cube is built for; none for the 3×3×3, which plays on the chip chosen.
    std::optional<chip::CubeTarget> Target() const;
    void Choose(int size, const QString& chipId);
    // Chooses the wiring saved under this name, if it is listed.
    void ChooseWiring(const QString& name);
    // Opens Wiring… for the chip and size chosen, from the wiring chosen.
    void EditWiring();

  private:
    void ListChips();
    void ListWirings();
    void ShowWiring();

    QSpinBox* size_;
    QComboBox* chips_;
    QComboBox* wirings_;
    QPushButton* edit_;
    QLabel* wiring_;
    std::vector<SavedCubeWiring> saved_;  // as listed, read once
};

}  // namespace ledcube::player
