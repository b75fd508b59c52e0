// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "kit/CubePainter.h"

// One lamp of the cube picture: a round light on the left of the control,
// from maroon when dark to bright red when lit. It only shows; it takes no input.
class CubeLamp : public QWidget {
    Q_OBJECT

  public:
    explicit CubeLamp(QWidget* parent = nullptr);

    bool IsLit() const { return brightness_ >= 0.5; }
    void SetLit(bool lit) { SetBrightness(lit ? 1.0 : 0.0); }
    // Between 0 (dark) and 1 (lit); the lamp repaints only when it changes.
    double Brightness() const { return brightness_; }
    void SetBrightness(double brightness);
    int LampHeight() const { return lampHeight_; }
    void SetLampHeight(int height);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double brightness_ = 0.0;
    int lampHeight_ = 15;
};

// The whole cube, scaled to the widget's size: the 3×3×3's 27 lamps laid out
// as in the editor's picture, a larger cube's lamps painted from the farthest,
// and a thin wire frame of the cube's edges. Dragged, it turns about its
// centre (left–right and up–down); the wheel zooms; a double-click or Home
// goes back to the front view.
class CubeView : public QWidget {
    Q_OBJECT

  public:
    explicit CubeView(QWidget* parent = nullptr);

    // The 3×3×3's lamps at these brightnesses.
    void SetGlow(const ledcube::CubeGlow& glow);
    // A cube of 4 or more a side lit as `cells` says.
    void ShowCells(const ledcube::CubeCells& cells);
    // The LEDs a side of the cube shown, and a larger cube's cells.
    int Size() const { return size_; }
    const ledcube::CubeCells& Cells() const { return cells_; }
    // Where the lamps and edges are drawn now.
    const ledcube::TurnedCube& Picture() const { return picture_; }
    const CubeLamp* Lamp(int n) const { return lamps_[n - 1]; }
    // Where the lamps are drawn, in the view's coordinates.
    QRectF LampArea() const;
    const ledcube::CubeTurn& Turn() const { return turn_; }
    void SetTurn(const ledcube::CubeTurn& turn);

  signals:
    // A click on LED n's lamp (in any view; a drag turns the cube instead).
    void LampClicked(int n);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Lay();
    // The window's colour and the cube's edges at the view's size, painted once
    // for each turn and size and copied under the lamps at each paint: drawing
    // the edges' long lines costs more than all the lamps.
    const QPixmap& Stage();
    // Where lamp n is painted, and the pixel round it.
    QRect LampBounds(int n) const;
    // A lamp of `diameter` pixels, lit or dark, drawn once and kept.
    const QPixmap& Sprite(int diameter, bool lit);

    std::array<CubeLamp*, ledcube::kCellCount> lamps_{};
    int size_ = ledcube::kLayerCount;
    ledcube::CubeCells cells_;
    ledcube::TurnedCube picture_;
    std::vector<int> order_;  // the lamps, farthest first
    std::map<std::pair<int, bool>, QPixmap> sprites_;
    QPixmap stage_;
    ledcube::CubeTurn turn_;
    ledcube::CubeTurn pressedTurn_;  // as it was when the button went down
    QPointF pressedAt_;
    bool pressed_ = false;
    bool dragged_ = false;
};
