// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/LayerEditor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "kit/CubePainter.h"

namespace ledcube::player {

namespace {

constexpr double kSmallGap = 0.3;  // between small grids, in small grids
constexpr double kRowGap = 8;      // pixels between the large grid and the small ones

// The side of a small grid.
double SmallSide(int size, const QRectF& area) {
    return std::min(area.width() / (size + kSmallGap * (size - 1)), area.height() * 0.2);
}

// The cell of an N × N grid in `grid` under `point`, if any.
std::optional<LayerCell> CellIn(int size, const QRectF& grid, const QPointF& point, int z) {
    if (!grid.contains(point)) return std::nullopt;
    const auto index = [size](double offset, double side) {
        return std::clamp(static_cast<int>(offset / side * size), 0, size - 1);
    };
    return LayerCell{index(point.x() - grid.left(), grid.width()),
                     index(point.y() - grid.top(), grid.height()), z};
}

QRectF CellRect(int size, const QRectF& grid, int x, int y) {
    const double side = grid.width() / size;
    return {grid.left() + x * side, grid.top() + y * side, side, side};
}

}  // namespace

QRectF EditedGridRect(int size, const QRectF& area) {
    const double side =
        std::max(0.0, std::min(area.width(), area.height() - SmallSide(size, area) - kRowGap));
    return {area.center().x() - side / 2, area.top(), side, side};
}

QRectF SmallGridRect(int size, int z, const QRectF& area) {
    const double side = SmallSide(size, area);
    const double across = side * (size + kSmallGap * (size - 1));
    return {area.center().x() - across / 2 + z * side * (1 + kSmallGap), area.bottom() - side, side,
            side};
}

std::optional<LayerHit> LayerHitAt(int size, int editing, const QRectF& area,
                                   const QPointF& point) {
    if (const auto cell = CellIn(size, EditedGridRect(size, area), point, editing))
        return LayerHit{*cell, true};
    for (int z = 0; z < size; ++z)
        if (const auto cell = CellIn(size, SmallGridRect(size, z, area), point, z))
            return LayerHit{*cell, false};
    return std::nullopt;
}

std::vector<LayerCell> CellsOnStroke(const LayerCell& from, const LayerCell& to) {
    std::vector<LayerCell> cells;
    const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (LayerCell at = from;;) {
        cells.push_back(at);
        if (at.x == to.x && at.y == to.y) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.y += sy;
        }
    }
    return cells;
}

LayerEditor::LayerEditor(QWidget* parent)
    : QWidget(parent),
      on_(new QPushButton(tr("Layer on"), this)),
      off_(new QPushButton(tr("Layer off"), this)),
      copy_(new QPushButton(tr("Copy up"), this)) {
    setObjectName(QStringLiteral("layer-editor"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(200);
    on_->setToolTip(tr("Light every LED of the layer being edited"));
    off_->setToolTip(tr("Put out every LED of the layer being edited"));
    copy_->setToolTip(tr("Copy the layer being edited onto the layer above it"));
    connect(on_, &QPushButton::clicked, this, [this] { emit LayerSet(editing_, true); });
    connect(off_, &QPushButton::clicked, this, [this] { emit LayerSet(editing_, false); });
    connect(copy_, &QPushButton::clicked, this, [this] { emit LayerCopiedUp(editing_); });
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addStretch(1);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {on_, off_, copy_}) row->addWidget(button);
    box->addLayout(row);
    Enable();
}

void LayerEditor::Show(const std::optional<CubeCells>& cells, bool editable) {
    const int size = cells ? cells->Size() : 0;
    if (cells_ && size != cells_->Size()) editing_ = 0;
    cells_ = cells;
    editable_ = editable;
    if (!stroke_.empty() && !cells) stroke_.clear();
    Enable();
    update();
}

void LayerEditor::SetEditing(int z) {
    if (!cells_) return;
    editing_ = std::clamp(z, 0, cells_->Size() - 1);
    Enable();
    update();
}

void LayerEditor::Enable() {
    const bool can = cells_.has_value() && editable_;
    on_->setEnabled(can);
    off_->setEnabled(can);
    copy_->setEnabled(can && editing_ + 1 < cells_->Size());
}

QRectF LayerEditor::GridArea() const {
    return QRectF(rect()).adjusted(4, 4, -4, -(on_->sizeHint().height() + 8));
}

int LayerEditor::CellNumber(const LayerCell& cell) const {
    const int size = cells_->Size();
    return 1 + cell.x + size * cell.y + size * size * cell.z;
}

void LayerEditor::paintEvent(QPaintEvent*) {
    if (!cells_) return;
    QPainter painter(this);
    const int size = cells_->Size();
    const QRectF area = GridArea();
    const auto lit = [this](int x, int y, int z) {
        for (const LayerCell& cell : stroke_)
            if (cell == LayerCell{x, y, z}) return strokeOn_;
        return cells_->Get(x, y, z);
    };
    const auto grid = [&](const QRectF& square, int z, bool large) {
        painter.fillRect(square, kThumbnailTile);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRectF cell = CellRect(size, square, x, y);
                const double inset = std::max(1.0, cell.width() * 0.1);
                const QRectF inner = cell.adjusted(inset, inset, -inset, -inset);
                if (lit(x, y, z)) {
                    painter.fillRect(inner, kThumbnailLit);
                } else if (large) {
                    painter.setPen(QPen(kThumbnailDark, 1));
                    painter.drawRect(inner);
                }
            }
        painter.setPen(QPen(z == editing_ ? palette().highlight().color() : kThumbnailDark,
                            z == editing_ && !large ? 3 : 1));
        painter.drawRect(square.adjusted(-1, -1, 0, 0));
    };
    grid(EditedGridRect(size, area), editing_, true);
    for (int z = 0; z < size; ++z) grid(SmallGridRect(size, z, area), z, false);
    painter.setPen(palette().text().color());
    const QRectF large = EditedGridRect(size, area);
    painter.drawText(QRectF(area.left(), large.top(), large.left() - area.left() - 4, 20),
                     Qt::AlignRight | Qt::AlignTop, tr("Layer %1").arg(editing_ + 1));
}

void LayerEditor::mousePressEvent(QMouseEvent* event) {
    if (!cells_ || event->button() != Qt::LeftButton) return;
    const std::optional<LayerHit> hit =
        LayerHitAt(cells_->Size(), editing_, GridArea(), event->position());
    if (!hit) return;
    if (!hit->large) {
        SetEditing(hit->cell.z);
        return;
    }
    if (!editable_) return;
    strokeOn_ = !cells_->Get(hit->cell.x, hit->cell.y, hit->cell.z);
    stroke_ = {hit->cell};
    update();
}

void LayerEditor::mouseMoveEvent(QMouseEvent* event) {
    if (stroke_.empty()) return;
    const int size = cells_->Size();
    const QRectF grid = EditedGridRect(size, GridArea());
    // Outside the grid the stroke goes on to the nearest cell on its edge.
    const QPointF point(std::clamp(event->position().x(), grid.left(), grid.right() - 0.01),
                        std::clamp(event->position().y(), grid.top(), grid.bottom() - 0.01));
    const std::optional<LayerCell> to = CellIn(size, grid, point, editing_);
    if (!to || *to == stroke_.back()) return;
    for (const LayerCell& cell : CellsOnStroke(stroke_.back(), *to))
        if (std::find(stroke_.begin(), stroke_.end(), cell) == stroke_.end())
            stroke_.push_back(cell);
    update();
}

void LayerEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (stroke_.empty() || event->button() != Qt::LeftButton) return;
    std::vector<int> cells;
    for (const LayerCell& cell : stroke_) cells.push_back(CellNumber(cell));
    stroke_.clear();
    emit Painted(cells, strokeOn_);
    update();
}

void LayerEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_Up:
            SetEditing(editing_ + 1);
            return;
        case Qt::Key_PageDown:
        case Qt::Key_Down:
            SetEditing(editing_ - 1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace ledcube::player
