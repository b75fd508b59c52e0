// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/CubePainter.h"

#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace ledcube {

namespace {

int Mix(int dark, int lit, double brightness) {
    return static_cast<int>(dark + (lit - dark) * brightness + 0.5);
}

}  // namespace

QColor LampColour(double brightness) {
    const double b = std::clamp(brightness, 0.0, 1.0);
    return QColor(Mix(kLampDark.red(), kLampLit.red(), b),
                  Mix(kLampDark.green(), kLampLit.green(), b),
                  Mix(kLampDark.blue(), kLampLit.blue(), b));
}

Rect CubeBounds() {
    int left = IndicatorRect(1).left;
    int top = IndicatorRect(1).top;
    int right = left;
    int bottom = top;
    for (int n = 1; n <= kCellCount; ++n) {
        const Rect control = IndicatorRect(n);
        const Rect lamp = LampRect(control.width, control.height, LampHeight(n));
        left = std::min(left, control.left + lamp.left);
        top = std::min(top, control.top + lamp.top);
        right = std::max(right, control.left + lamp.left + lamp.width);
        bottom = std::max(bottom, control.top + lamp.top + lamp.height);
    }
    return {left, top, right - left, bottom - top};
}

QRectF LampCircle(int n, const QRectF& target) {
    static const Rect bounds = CubeBounds();
    const double scale = std::min(target.width() / bounds.width, target.height() / bounds.height);
    const QPointF origin(target.left() + (target.width() - bounds.width * scale) / 2,
                         target.top() + (target.height() - bounds.height * scale) / 2);
    const Rect control = IndicatorRect(n);
    const Rect lamp = LampRect(control.width, control.height, LampHeight(n));
    return QRectF(origin.x() + (control.left + lamp.left - bounds.left) * scale,
                  origin.y() + (control.top + lamp.top - bounds.top) * scale, lamp.width * scale,
                  lamp.height * scale);
}

int LampAtPoint(const QPointF& point, const QRectF& target) {
    for (int n = 1; n <= kCellCount; ++n) {
        const QRectF circle = LampCircle(n, target);
        const QPointF offset = point - circle.center();
        const double rx = circle.width() / 2;
        const double ry = circle.height() / 2;
        if (rx > 0 && ry > 0 &&
            offset.x() * offset.x() / (rx * rx) + offset.y() * offset.y() / (ry * ry) <= 1.0)
            return n;
    }
    return 0;
}

void PaintLamp(QPainter& painter, const QRectF& circle, double brightness) {
    const double b = std::clamp(brightness, 0.0, 1.0);
    const QColor colour = LampColour(b);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = circle.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colour.darker(200), 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(inner);
    // A small glint up and to the left makes the lamp read as a round bulb.
    const qreal glint = inner.width() / 4;
    const QPointF glintCentre = inner.center() - QPointF(glint, glint) * 0.9;
    QRadialGradient shine(glintCentre, glint);
    shine.setColorAt(0.0, colour.lighter(150 + static_cast<int>(20 * b)));
    shine.setColorAt(1.0, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(glintCentre, glint, glint);
    painter.restore();
}

void PaintCube(QPainter& painter, const QRectF& target, const CubeGlow& glow, double lampScale) {
    for (int n = 1; n <= kCellCount; ++n) {
        const QRectF circle = LampCircle(n, target);
        const QSizeF size = circle.size() * lampScale;
        PaintLamp(painter, QRectF(circle.center() - QPointF(size.width(), size.height()) / 2, size),
                  glow[n - 1]);
    }
}

QRectF CubeLampCircle(int size, int x, int y, int z, const QRectF& target) {
    // In units of the column pitch: a row forward moves a lamp left and down,
    // a layer up by the rows' depth and a gap; the back row's lamps are smaller.
    constexpr double kRowLeft = 0.5, kRowDown = 0.3, kLamp = 0.5, kBackLamp = 0.7;
    const int last = size - 1;
    const double layerPitch = last * kRowDown + 0.8;
    const double width = last + last * kRowLeft + kLamp;
    const double height = last * layerPitch + last * kRowDown + kLamp;
    const double scale = std::min(target.width() / width, target.height() / height);
    const double lamp = kLamp * (kBackLamp + (1 - kBackLamp) * y / std::max(1, last));
    const double centreX = (last - y) * kRowLeft + x + kLamp / 2;
    const double centreY = (last - z) * layerPitch + y * kRowDown + kLamp / 2;
    const QPointF origin(target.left() + (target.width() - width * scale) / 2,
                         target.top() + (target.height() - height * scale) / 2);
    return QRectF(origin.x() + (centreX - lamp / 2) * scale,
                  origin.y() + (centreY - lamp / 2) * scale, lamp * scale, lamp * scale);
}

CubeGlow GlowOf(const CubeCells& cells) {
    CubeGlow glow{};
    for (int n = 1; n <= kCellCount; ++n) glow[n - 1] = cells.Get(n) ? 1.0 : 0.0;
    return glow;
}

void PaintCubeCells(QPainter& painter, const QRectF& target, const CubeCells& cells) {
    if (cells.Size() == kLayerCount) {
        PaintCube(painter, target, GlowOf(cells));
        return;
    }
    const int n = cells.Size();
    for (int y = 0; y < n; ++y)
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                PaintLamp(painter, CubeLampCircle(n, x, y, z, target),
                          cells.Get(x, y, z) ? 1.0 : 0.0);
}

std::unique_ptr<QGuiApplication> ApplicationForText() {
    if (QGuiApplication::instance() != nullptr) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ledcube-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

namespace {

// A place about the cube's centre: x to the right, y to the front, z up.
struct Point3 {
    double x, y, z;
};

// Where LED n of a cube of `size` stands about the centre, each axis from -1 to 1.
Point3 PlaceAboutCentre(int size, int n) {
    const double half = (size - 1) / 2.0;
    return {((n - 1) % size - half) / half, ((n - 1) / size % size - half) / half,
            ((n - 1) / (size * size) - half) / half};
}

Point3 Turned(const Point3& p, const CubeTurn& turn) {
    const double x = p.x * std::cos(turn.yaw) - p.y * std::sin(turn.yaw);
    const double y = p.x * std::sin(turn.yaw) + p.y * std::cos(turn.yaw);
    return {x, y * std::cos(turn.pitch) - p.z * std::sin(turn.pitch),
            y * std::sin(turn.pitch) + p.z * std::cos(turn.pitch)};
}

}  // namespace

namespace {

// The lamps of the cube's front view, LED n at n - 1.
std::vector<QRectF> FrontView(int size, const QRectF& target) {
    std::vector<QRectF> circles;
    for (int n = 1; n <= size * size * size; ++n)
        circles.push_back(size == kLayerCount
                              ? LampCircle(n, target)
                              : CubeLampCircle(size, (n - 1) % size, (n - 1) / size % size,
                                               (n - 1) / (size * size), target));
    return circles;
}

// The LED at column x, row y, layer z, less one.
std::size_t IndexOf(int size, int x, int y, int z) {
    return static_cast<std::size_t>(x + size * (y + size * z));
}

// The 12 edges of the box through the corner lamps of `lamps`.
std::array<QLineF, 12> EdgesOf(int size, const std::vector<QRectF>& lamps) {
    const int last = size - 1;
    std::array<QLineF, 12> edges;
    std::size_t e = 0;
    for (int a = 0; a <= last; a += last)
        for (int b = 0; b <= last; b += last) {
            const auto centre = [&](int x, int y, int z) {
                return lamps[IndexOf(size, x, y, z)].center();
            };
            edges[e++] = QLineF(centre(0, a, b), centre(last, a, b));
            edges[e++] = QLineF(centre(a, 0, b), centre(a, last, b));
            edges[e++] = QLineF(centre(a, b, 0), centre(a, b, last));
        }
    return edges;
}

}  // namespace

TurnedCube TurnCube(int size, const CubeTurn& turn, const QRectF& target) {
    TurnedCube cube;
    const std::vector<QRectF> front = FrontView(size, target);
    const int count = size * size * size;
    for (int n = 1; n <= count; ++n)
        cube.depth.push_back(Turned(PlaceAboutCentre(size, n), turn).y);
    if (turn == CubeTurn{}) {
        cube.lamps = front;
        cube.edges = EdgesOf(size, front);
        return cube;
    }
    // The front view read as the picture of the cube: a step along each axis
    // on screen, and the size of a lamp in the back and in the front row.
    const int last = size - 1;
    const auto centre = [&](int x, int y, int z) { return front[IndexOf(size, x, y, z)].center(); };
    const QPointF origin = size % 2 == 1 ? centre(last / 2, last / 2, last / 2)
                                         : (centre(0, 0, 0) + centre(last, last, last)) / 2;
    const QPointF ex = (centre(last, 0, 0) - centre(0, 0, 0)) / 2;
    const QPointF ey = (centre(0, last, 0) - centre(0, 0, 0)) / 2;
    const QPointF ez = (centre(0, 0, last) - centre(0, 0, 0)) / 2;
    const double back = front[0].width();
    const double nearest = front[IndexOf(size, 0, last, 0)].width();
    const QPointF middle = target.center();
    double fit = 1;  // turned, the cube shrinks as much as it must to stay in the target
    for (int n = 1; n <= count; ++n) {
        const Point3 p = PlaceAboutCentre(size, n);
        // What the front view puts beside that picture stays with the lamp.
        const QPointF aside = front[static_cast<std::size_t>(n - 1)].center() -
                              (origin + p.x * ex + p.y * ey + p.z * ez);
        const Point3 t = Turned(p, turn);
        const QPointF at = origin + t.x * ex + t.y * ey + t.z * ez + aside - middle;
        const double lamp = back + (nearest - back) * (t.y + 1) / 2;
        const QRectF c(at.x() - lamp / 2, at.y() - lamp / 2, lamp, lamp);
        cube.lamps.push_back(c);
        for (const double reach : {-c.left(), c.right()})
            if (reach > 0) fit = std::min(fit, target.width() / 2 / reach);
        for (const double reach : {-c.top(), c.bottom()})
            if (reach > 0) fit = std::min(fit, target.height() / 2 / reach);
    }
    const double scale = fit * turn.zoom;
    for (QRectF& c : cube.lamps)
        c = QRectF(middle.x() + c.left() * scale, middle.y() + c.top() * scale, c.width() * scale,
                   c.height() * scale);
    cube.edges = EdgesOf(size, cube.lamps);
    return cube;
}

int TurnedCubeLampAt(const TurnedCube& cube, const QPointF& point) {
    int nearest = 0;
    for (int n = 1; n <= static_cast<int>(cube.lamps.size()); ++n) {
        const QRectF& circle = cube.lamps[static_cast<std::size_t>(n - 1)];
        const QPointF offset = point - circle.center();
        const double r = circle.width() / 2;
        if (offset.x() * offset.x() + offset.y() * offset.y() > r * r) continue;
        if (nearest == 0 || cube.depth[static_cast<std::size_t>(n - 1)] >
                                cube.depth[static_cast<std::size_t>(nearest - 1)])
            nearest = n;
    }
    return nearest;
}

std::vector<int> FarthestFirst(const TurnedCube& cube) {
    std::vector<int> order(cube.lamps.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
    std::stable_sort(order.begin(), order.end(), [&cube](int a, int b) {
        return cube.depth[static_cast<std::size_t>(a - 1)] <
               cube.depth[static_cast<std::size_t>(b - 1)];
    });
    return order;
}

void PaintCubeEdges(QPainter& painter, const TurnedCube& cube) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80, 0xA0), 1.0));
    for (const QLineF& edge : cube.edges) painter.drawLine(edge);
    painter.restore();
}

std::array<QRectF, kCellCount> TurnedLampCircles(const CubeTurn& turn, const QRectF& target) {
    const std::vector<QRectF> lamps = TurnCube(kLayerCount, turn, target).lamps;
    std::array<QRectF, kCellCount> circles;
    std::copy(lamps.begin(), lamps.end(), circles.begin());
    return circles;
}

QRectF TurnedLampCircle(int n, const CubeTurn& turn, const QRectF& target) {
    return TurnedLampCircles(turn, target)[static_cast<std::size_t>(n - 1)];
}

double TurnedDepth(int n, const CubeTurn& turn) {
    return Turned(PlaceAboutCentre(kLayerCount, n), turn).y;
}

int TurnedLampAtPoint(const QPointF& point, const CubeTurn& turn, const QRectF& target) {
    if (turn == CubeTurn{}) return LampAtPoint(point, target);
    const std::array<QRectF, kCellCount> circles = TurnedLampCircles(turn, target);
    int nearest = 0;
    for (int n = 1; n <= kCellCount; ++n) {
        const QRectF& circle = circles[static_cast<std::size_t>(n - 1)];
        const QPointF offset = point - circle.center();
        const double r = circle.width() / 2;
        if (offset.x() * offset.x() + offset.y() * offset.y() > r * r) continue;
        if (nearest == 0 || TurnedDepth(n, turn) > TurnedDepth(nearest, turn)) nearest = n;
    }
    return nearest;
}

QSize ThumbnailSize(int size) {
    return size <= 5 ? QSize(100, 36) : QSize(140, 64);
}

namespace {

// How a thumbnail lays out the layers: how many side by side, in how many
// rows, in cells, with a gap between layers and half a cell of margin.
struct ThumbnailGrid {
    int perRow;
    int rows;
    double cell;
    QPointF origin;
};

constexpr double kLayerGap = 0.8;
constexpr double kMargin = 0.5;

ThumbnailGrid GridOf(int size, const QRectF& area) {
    const int perRow = size <= 5 ? size : (size + 1) / 2;
    const int rows = (size + perRow - 1) / perRow;
    const double across = perRow * size + (perRow - 1) * kLayerGap + 2 * kMargin;
    const double down = rows * size + (rows - 1) * kLayerGap + 2 * kMargin;
    const double cell = std::min(area.width() / across, area.height() / down);
    const QPointF origin(area.center().x() - cell * across / 2 + cell * kMargin,
                         area.center().y() - cell * down / 2 + cell * kMargin);
    return {perRow, rows, cell, origin};
}

// The square of layer z in the thumbnail.
QRectF LayerSquare(int size, int z, const ThumbnailGrid& grid) {
    const int band = grid.rows - 1 - z / grid.perRow;
    return {grid.origin.x() + (z % grid.perRow) * (size + kLayerGap) * grid.cell,
            grid.origin.y() + band * (size + kLayerGap) * grid.cell, size * grid.cell,
            size * grid.cell};
}

}  // namespace

QRectF ThumbnailCell(int size, int x, int y, int z, const QRectF& area) {
    const ThumbnailGrid grid = GridOf(size, area);
    const QPointF corner = LayerSquare(size, z, grid).topLeft();
    // Each cell a little inside its square, so that neighbours stand apart.
    const double inset = grid.cell * 0.12;
    return {corner.x() + x * grid.cell + inset, corner.y() + y * grid.cell + inset,
            grid.cell - 2 * inset, grid.cell - 2 * inset};
}

QRectF ThumbnailCell(int n, const QRectF& area) {
    const CellPlace place = PlaceOf(n);
    return ThumbnailCell(kLayerCount, place.column, place.row, place.layer - 1, area);
}

void PaintThumbnail(QPainter& painter, const QRectF& area, const CubeCells& cells) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kThumbnailTile);
    painter.drawRect(area);
    const int size = cells.Size();
    // Too small to outline each dark cell: a larger cube's layers are outlined instead.
    if (size > kLayerCount) {
        const ThumbnailGrid grid = GridOf(size, area);
        painter.setPen(QPen(kThumbnailDark, 1.0));
        painter.setBrush(Qt::NoBrush);
        for (int z = 0; z < size; ++z)
            painter.drawRect(LayerSquare(size, z, grid).adjusted(-1, -1, 0, 0));
    }
    for (int z = 0; z < size; ++z)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRectF cell = ThumbnailCell(size, x, y, z, area);
                if (cells.Get(x, y, z)) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(kThumbnailLit);
                    painter.drawRect(cell);
                } else if (size == kLayerCount) {
                    painter.setPen(QPen(kThumbnailDark, 1.0));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
                }
            }
    painter.restore();
}

}  // namespace ledcube
