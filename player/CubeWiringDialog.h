// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "chip/CubeWiring.h"
#include "player/WiringDialog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace ledcube::player {

// Wiring… for a cube of 4 or more a side: how its columns are driven (a pin
// each, or a chain of 74HC595 on the chip's SPI with its latch and output
// enable), the pins of its layers (or the chain's last register) and of its
// buttons if it has them, the three levels, the board's header drawn with
// what each pin carries, and the name it is saved under. What Save writes is
// read back first with the rules of a cube's wiring file, so a wiring that
// file would refuse is never saved.
class CubeWiringDialog : public QDialog {
    Q_OBJECT

  public:
    CubeWiringDialog(const chip::Chip& chip, const chip::CubeWiring& start, const QString& name,
                     QWidget* parent = nullptr);

    chip::CubeWiring Wiring() const;
    void SetDriver(chip::CubeDriver driver);
    // The pin of a line by the name its row shows ("column 3", "layer 1",
    // "latch", "enable", "BP2") and the pin's ("D12", "none" for the enable).
    void SetPin(const QString& line, const QString& pin);
    void SetLayersOnChain(bool on);
    void SetButtons(bool on);
    void SetName(const QString& name);
    // Saves the wiring; false, with the reason shown, when it cannot be.
    bool Save();
    QString SavedPath() const { return saved_; }
    QString ProblemText() const;
    // What the header drawn shows on each pin.
    PinLabels Labels() const;

  private:
    // A line of the cube and the list of the pins it may take.
    enum class Kind { Chain, Column, Layer, Button };  // chain: the latch, the enable
    struct Line {
        QString name;
        Kind kind;
        QComboBox* pins;
    };
    // The rows of the form, every line's among them.
    void AddRows(const chip::CubeWiring& start);
    // The lines and levels set as `start` has them.
    void Start(const chip::CubeWiring& start);
    // The form beside the header, the problem and the buttons below.
    void Lay();
    QComboBox* AddLine(const QString& name, Kind kind, bool optional = false);
    const Line* LineNamed(const QString& name) const;
    std::optional<chip::Pin> PinOf(const QString& line) const;
    void ChoosePin(const QString& line, const std::optional<chip::Pin>& pin);
    // Gives the columns and layers of a direct cube a pin each.
    void SpreadPins();
    // Shows the rows the driver uses, marks the pins taken and draws the header.
    void Refresh();

    chip::Chip chip_;
    int size_;
    std::vector<chip::ChipPin> pins_;
    QFormLayout* form_;
    QLineEdit* name_;
    QComboBox* driver_;
    QLabel* spi_;
    QCheckBox* layersOnChain_;
    QCheckBox* buttons_;
    std::vector<QComboBox*> levels_;
    std::vector<Line> lines_;
    HeaderView* header_;
    QLabel* problem_;
    QString saved_;
};

}  // namespace ledcube::player
