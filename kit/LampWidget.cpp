// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/LampWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/CellLayout.h"

CubeLamp::CubeLamp(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CubeLamp::SetBrightness(double brightness) {
    brightness = std::clamp(brightness, 0.0, 1.0);
    // Steps finer than a colour level would repaint for nothing.
    if (std::abs(brightness_ - brightness) < 1.0 / 256 && (brightness_ == 0) == (brightness == 0) &&
        (brightness_ == 1) == (brightness == 1))
        return;
    brightness_ = brightness;
    update();
}

void CubeLamp::SetLampHeight(int height) {
    lampHeight_ = height;
    update();
}

void CubeLamp::paintEvent(QPaintEvent*) {
    const ledcube::Rect lamp = ledcube::LampRect(width(), height(), lampHeight_);
    if (lamp.width < 2) return;
    QPainter painter(this);
    ledcube::PaintLamp(painter, QRectF(lamp.left, lamp.top, lamp.width, lamp.height), brightness_);
}

CubeView::CubeView(QWidget* parent) : QWidget(parent) {
    for (int n = 1; n <= ledcube::kCellCount; ++n) lamps_[n - 1] = new CubeLamp(this);
    setMinimumSize(200, 200);
    setFocusPolicy(Qt::ClickFocus);
    // It paints its whole area: what lies under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CubeView::SetGlow(const ledcube::CubeGlow& glow) {
    if (size_ != ledcube::kLayerCount) {
        size_ = ledcube::kLayerCount;
        for (CubeLamp* lamp : lamps_) lamp->show();
        Lay();
    }
    for (int n = 1; n <= ledcube::kCellCount; ++n) lamps_[n - 1]->SetBrightness(glow[n - 1]);
}

void CubeView::ShowCells(const ledcube::CubeCells& cells) {
    if (cells.Size() == ledcube::kLayerCount) {
        SetGlow(ledcube::GlowOf(cells));
        return;
    }
    const bool resized = cells.Size() != size_;
    if (!resized && cells == cells_) return;
    if (resized) {
        cells_ = cells;
        size_ = cells.Size();
        for (CubeLamp* lamp : lamps_) lamp->hide();
        Lay();
        return;
    }
    // One rectangle round the lamps that changed is painted again, every lamp
    // in it in its order: a region of each lamp's own costs more to keep and
    // to paint through than the lamps it spares.
    QRect changed;
    for (int n = 1; n <= cells.Count(); ++n)
        if (cells.Get(n) != cells_.Get(n)) changed |= LampBounds(n);
    cells_ = cells;
    update(changed);
}

QRect CubeView::LampBounds(int n) const {
    return picture_.lamps[static_cast<std::size_t>(n - 1)].toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRectF CubeView::LampArea() const {
    return QRectF(rect()).adjusted(8, 8, -8, -8);
}

void CubeView::SetTurn(const ledcube::CubeTurn& turn) {
    turn_ = turn;
    turn_.pitch = std::clamp(turn_.pitch, -1.5, 1.5);
    turn_.zoom = std::clamp(turn_.zoom, 0.4, 3.0);
    Lay();
}

void CubeView::mousePressEvent(QMouseEvent* event) {
    // The lamps take no input: a press on one comes here.
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        dragged_ = false;
        pressedAt_ = event->position();
        pressedTurn_ = turn_;
    }
    QWidget::mousePressEvent(event);
}

void CubeView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPointF moved = event->position() - pressedAt_;
    if (!dragged_ && moved.manhattanLength() < 5) return;
    dragged_ = true;
    // A drag across the whole view turns the cube once round.
    const double perPixel = 2 * std::numbers::pi / std::max(1, width());
    SetTurn({pressedTurn_.yaw - moved.x() * perPixel, pressedTurn_.pitch + moved.y() * perPixel,
             pressedTurn_.zoom});
}

void CubeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (dragged_) return;
    const int n = size_ == ledcube::kLayerCount
                      ? ledcube::TurnedLampAtPoint(pressedAt_, turn_, LampArea())
                      : ledcube::TurnedCubeLampAt(picture_, pressedAt_);
    if (n != 0) emit LampClicked(n);
}

void CubeView::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    SetTurn({});
    event->accept();
}

void CubeView::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    SetTurn({turn_.yaw, turn_.pitch, turn_.zoom * std::pow(1.15, steps)});
    event->accept();
}

void CubeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) {
        SetTurn({});
        return;
    }
    QWidget::keyPressEvent(event);
}

void CubeView::resizeEvent(QResizeEvent*) {
    Lay();
}

void CubeView::Lay() {
    picture_ = ledcube::TurnCube(size_, turn_, LampArea());
    order_ = ledcube::FarthestFirst(picture_);
    stage_ = QPixmap();
    update();
    if (size_ != ledcube::kLayerCount) return;
    for (int n = 1; n <= ledcube::kCellCount; ++n) {
        const QRect circle = picture_.lamps[static_cast<std::size_t>(n - 1)].toAlignedRect();
        lamps_[n - 1]->setGeometry(circle);
        lamps_[n - 1]->SetLampHeight(circle.height());
    }
    // The farthest first, so that the nearer lamps cover them.
    for (const int n : order_) lamps_[n - 1]->raise();
}

const QPixmap& CubeView::Sprite(int diameter, bool lit) {
    if (sprites_.size() > 256) sprites_.clear();  // zoomed through many sizes
    QPixmap& sprite = sprites_[{diameter, lit}];
    if (sprite.isNull()) {
        const qreal ratio = devicePixelRatioF();
        sprite = QPixmap(QSize(diameter, diameter) * ratio);
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter painter(&sprite);
        ledcube::PaintLamp(painter, QRectF(0, 0, diameter, diameter), lit ? 1.0 : 0.0);
    }
    return sprite;
}

const QPixmap& CubeView::Stage() {
    const qreal ratio = devicePixelRatioF();
    if (stage_.size() != size() * ratio || stage_.devicePixelRatio() != ratio) {
        stage_ = QPixmap(size() * ratio);
        stage_.setDevicePixelRatio(ratio);
        stage_.fill(palette().window().color());
        QPainter painter(&stage_);
        ledcube::PaintCubeEdges(painter, picture_);
    }
    return stage_;
}

void CubeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        stage_ = QPixmap();
    QWidget::changeEvent(event);
}

void CubeView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    painter.drawPixmap(area, Stage(),
                       QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    if (size_ == ledcube::kLayerCount) return;
    for (const int n : order_) {
        if (!area.intersects(LampBounds(n))) continue;
        const QRectF& lamp = picture_.lamps[static_cast<std::size_t>(n - 1)];
        const int diameter = std::max(2, static_cast<int>(std::lround(lamp.width())));
        const QPointF corner = lamp.center() - QPointF(diameter, diameter) / 2.0;
        painter.drawPixmap(corner.toPoint(), Sprite(diameter, cells_.Get(n)));
    }
}
