// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "model/CubeCells.h"

class QPushButton;

namespace ledcube::player {

// A cell of a layer: column x from the left, row y from the back, layer z from the bottom.
struct LayerCell {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const LayerCell&) const = default;
};

// Where the layer editor draws, fitted to `area`: the layer being edited as a
// large N × N grid, and under it every layer as a small grid, the bottom one
// at the left. Each grid is seen from above, its back row at the top.
QRectF EditedGridRect(int size, const QRectF& area);
QRectF SmallGridRect(int size, int z, const QRectF& area);

// What a point of the editor is on: a cell of the large grid (layer
// `editing`), or a small grid (its layer, x and y of the cell under it); none
// between the grids.
struct LayerHit {
    LayerCell cell;
    bool large = false;
};
std::optional<LayerHit> LayerHitAt(int size, int editing, const QRectF& area, const QPointF& point);

// The cells of a straight stroke from one cell to another of a layer, both
// included, each touching the one before (Bresenham's line).
std::vector<LayerCell> CellsOnStroke(const LayerCell& from, const LayerCell& to);

// Edits one frame a layer at a time: a click on the large grid turns a cell on
// or off, a drag paints (or, from a lit cell, erases) the cells it crosses;
// a click on a small grid, Page Up / Page Down or the arrows up and down choose
// the layer; buttons light or put out the whole layer and copy it to the one
// above. Each stroke comes out as one signal, made one step of the history.
class LayerEditor : public QWidget {
    Q_OBJECT

  public:
    explicit LayerEditor(QWidget* parent = nullptr);

    // The frame to edit; none when no frame is selected (or it cannot be edited).
    void Show(const std::optional<CubeCells>& cells, bool editable);
    int Editing() const { return editing_; }
    void SetEditing(int z);
    // Where the grids are drawn, in the editor's coordinates.
    QRectF GridArea() const;

  signals:
    // A stroke: these cells of the frame (numbers 1..N³) turned on or off.
    void Painted(const std::vector<int>& cells, bool on);
    void LayerSet(int z, bool on);
    void LayerCopiedUp(int z);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int CellNumber(const LayerCell& cell) const;
    void Enable();

    std::optional<CubeCells> cells_;
    bool editable_ = false;
    int editing_ = 0;
    // The stroke under way: the cells crossed so far and what it paints.
    std::vector<LayerCell> stroke_;
    bool strokeOn_ = true;
    QPushButton* on_;
    QPushButton* off_;
    QPushButton* copy_;
};

}  // namespace ledcube::player
