/*
 * Paints a SkinBox: SkinBox::paint drops corner radii that do not fit the rectangle, fills the
 * ground, then draws each edge that has a width as a straight piece plus arc corners. The helpers
 * share only the Edge and Corner enums, which index the border's sides, the colours and the radii.
 * The painter's state is saved before drawing and restored after it, so the caller's pen, brush
 * and hints are left as they were.
 */
#include "app/skinbox.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The order must match SkinBox::colours (left, top, right, bottom), since an Edge value indexes
// that array directly.
enum Edge { Left, Top, Right, Bottom };
// The order must match SkinBox::radii, since a Corner value indexes that array directly.
enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

int width(const QMargins &border, Edge edge)
{
    switch (edge) {
    case Left:
        return border.left();
    case Top:
        return border.top();
    case Right:
        return border.right();
    case Bottom:
        return border.bottom();
    }
    return 0;
}

// Radii that do not fit the box side by side are dropped in pairs.
std::array<int, 4> fittedRadii(std::array<int, 4> r, const QRect &rect)
{
    // The checks run in turn, so a pair zeroed earlier can let a later pair fit; e.g. radii
    // 4,4,0,0 in a 6-wide box: 4+4 > 6, so both top corners become square.
    if (r[TopLeft] + r[TopRight] > rect.width())
        r[TopLeft] = r[TopRight] = 0;
    if (r[BottomLeft] + r[BottomRight] > rect.width())
        r[BottomLeft] = r[BottomRight] = 0;
    if (r[TopLeft] + r[BottomLeft] > rect.height())
        r[TopLeft] = r[BottomLeft] = 0;
    if (r[TopRight] + r[BottomRight] > rect.height())
        r[TopRight] = r[BottomRight] = 0;
    return r;
}

// The outline the ground fills when a corner is round: along the middle of
// each edge, so the ground's anti-aliased rim lies under the border.
QPainterPath groundOutline(const QRectF &rect, const QMargins &b, const std::array<int, 4> &r)
{
    QPainterPath path;
    // The outline runs through the middle of the top border, half its width down from the box's
    // top.
    qreal y = rect.y() + b.top() / 2.0;
    path.moveTo(rect.x() + r[TopLeft], y);
    path.lineTo(rect.right() - r[TopRight], y);
    qreal x = rect.right() - b.right() / 2.0;
    // The arc's box is shrunk by the border width so the curve also runs along the border's
    // middle; e.g. radius 3 on a 1-pixel border gives a box 5 wide.
    path.arcTo(x - 2 * r[TopRight] + b.right(), y, r[TopRight] * 2 - b.right(), r[TopRight] * 2 - b.top(), 90, -90);
    path.lineTo(x, rect.bottom() - r[BottomRight]);
    y = rect.bottom() - b.bottom() / 2.0;
    path.arcTo(x - 2 * r[BottomRight] + b.right(), y - 2 * r[BottomRight] + b.bottom(),
               r[BottomRight] * 2 - b.right(), r[BottomRight] * 2 - b.bottom(), 0, -90);
    path.lineTo(rect.x() + r[BottomLeft], y);
    x = rect.left() + b.left() / 2.0;
    path.arcTo(x, rect.bottom() - 2 * r[BottomLeft] + b.bottom() / 2.0, r[BottomLeft] * 2 - b.left(),
               r[BottomLeft] * 2 - b.bottom(), 270, -90);
    path.lineTo(x, rect.top() + r[TopLeft]);
    path.arcTo(x, rect.top() + b.top() / 2.0, r[TopLeft] * 2 - b.left(), r[TopLeft] * 2 - b.top(), 180, -90);
    path.closeSubpath();
    return path;
}

// One straight edge, a rectangle or, where it meets an edge of another
// colour at a square corner, a trapezoid that leaves the mitre's other half
// to that edge.
void drawEdge(QPainter *painter, const QRectF &r, qreal cut1, qreal cut2, Edge edge, const QColor &colour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    const qreal thickness = (edge == Top || edge == Bottom) ? r.height() : r.width();
    // A one-pixel-thick edge, or one with no cut at either end, is filled as a plain rectangle.
    if (thickness == 1 || (cut1 == 0 && cut2 == 0)) {
        painter->drawRect(r);
        return;
    }
    const qreal x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    QPolygonF quad;
    switch (edge) {
    case Top:
        // The outer side keeps its full length and the inner side is shortened by each cut; the
        // slant is at 45 degrees when the cut equals this edge's thickness.
        quad << QPointF(x1, y1) << QPointF(x1 + cut1, y2) << QPointF(x2 - cut2, y2) << QPointF(x2, y1);
        break;
    case Bottom:
        quad << QPointF(x1 + cut1, y1) << QPointF(x1, y2) << QPointF(x2, y2) << QPointF(x2 - cut2, y1);
        break;
    case Left:
        quad << QPointF(x1, y1) << QPointF(x1, y2) << QPointF(x2, y2 - cut2) << QPointF(x2, y1 + cut1);
        break;
    case Right:
        quad << QPointF(x1, y1 + cut1) << QPointF(x1, y2 - cut2) << QPointF(x2, y2) << QPointF(x2, y1);
        break;
    }
    painter->drawConvexPolygon(quad);
}

// The round corners at the two ends of an edge, as arcs of its width.
void drawCorners(QPainter *painter, const QRectF &r, int r1, int r2, Edge edge, const QColor &colour)
{
    const qreal w = (edge == Top || edge == Bottom) ? r.height() : r.width();
    const qreal half = w / 2;
    // Square caps extend each arc's ends by half the pen width, so the arc overlaps the straight
    // part rather than leaving a seam.
    QPen pen(colour, w, Qt::SolidLine, Qt::SquareCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const qreal x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // Each arc spans 45 degrees, half of its corner; the neighbouring edge draws the other half,
    // so a corner can change colour on the diagonal. Qt takes angles in sixteenths of a degree. A
    // zero radius draws nothing.
    const auto arc = [&](int radius, qreal x, qreal y, int start, int span) {
        if (radius > 0)
            painter->drawArc(QRectF(x, y, 2 * radius - w, 2 * radius - w), start * 16, span * 16);
    };
    switch (edge) {
    case Top:
        arc(r1, x1 - r1 + half, y1 + half, 135, -45);
        arc(r2, x2 - r2 + half, y1 + half, 45, 45);
        break;
    case Bottom:
        arc(r1, x1 - r1 + half, y2 - 2 * r1 + half, -90, -45);
        arc(r2, x2 - r2 + half, y2 - 2 * r2 + half, -90, 45);
        break;
    case Left:
        arc(r1, x1 + half, y1 - r1 + half, 135, 45);
        arc(r2, x1 + half, y2 - r2 + half, 180, 45);
        break;
    case Right:
        arc(r1, x2 - 2 * r1 + half, y1 - r1 + half, 45, -45);
        arc(r2, x2 - 2 * r2 + half, y2 - r2 + half, 315, 45);
        break;
    }
}

} // namespace

void SkinBox::paint(QPainter *painter, const QRect &rect) const
{
    const std::array<int, 4> r = fittedRadii(radii, rect);
    const bool round = r[0] || r[1] || r[2] || r[3];
    const QRectF box(rect);

    painter->save();
    // A box with only square corners is filled without anti-aliasing, so the fill keeps hard pixel
    // edges.
    painter->setRenderHint(QPainter::Antialiasing, round);
    if (ground.style() != Qt::NoBrush) {
        if (round)
            painter->fillPath(groundOutline(box, border, r), ground);
        else
            painter->fillRect(rect, ground);
    }

    // Edges are always anti-aliased, since mitres and arcs have slanted or curved sides.
    painter->setRenderHint(QPainter::Antialiasing);
    // An edge meeting another at a square corner cuts its end on the mitre,
    // unless the other is missing or of the same colour.
    const auto cut = [this](Edge edge, Edge other, int radius) -> qreal {
        // E.g. a 3-pixel left edge meeting a 3-pixel bottom edge of another colour at a square
        // corner is cut by 3 at that end.
        if (radius || width(border, other) == 0 || colours[other] == colours[edge])
            return 0;
        return width(border, other);
    };
    // One side: its straight part, then its round corners, if any.
    const auto side = [&](Edge edge, const QRectF &straight, Corner c1, Edge other1, Corner c2, Edge other2) {
        drawEdge(painter, straight, cut(edge, other1, r[c1]), cut(edge, other2, r[c2]), edge, colours[edge]);
        if (r[c1] || r[c2])
            drawCorners(painter, straight, r[c1], r[c2], edge, colours[edge]);
    };
    // Each straight part stops short of a round corner by that corner's radius; drawCorners draws
    // the arc in that gap.
    const qreal left = box.left(), top = box.top(), right = box.left() + box.width(),
                bottom = box.top() + box.height();
    // The order is bottom, right, left, top: where straight parts overlap at a square corner, the
    // later edge covers the earlier one. Its cut then leaves the other half of the mitre showing.
    if (border.bottom() > 0)
        side(Bottom,
             QRectF(QPointF(left + r[BottomLeft], bottom - border.bottom()), QPointF(right - r[BottomRight], bottom)),
             BottomLeft, Left, BottomRight, Right);
    if (border.right() > 0)
        side(Right, QRectF(QPointF(right - border.right(), top + r[TopRight]), QPointF(right, bottom - r[BottomRight])),
             TopRight, Top, BottomRight, Bottom);
    if (border.left() > 0)
        side(Left, QRectF(QPointF(left, top + r[TopLeft]), QPointF(left + border.left(), bottom - r[BottomLeft])),
             TopLeft, Top, BottomLeft, Bottom);
    if (border.top() > 0)
        side(Top, QRectF(QPointF(left + r[TopLeft], top), QPointF(right - r[TopRight], top + border.top())),
             TopLeft, Left, TopRight, Right);
    painter->restore();
}
