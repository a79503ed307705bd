#pragma once

#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QRect>

#include <array>

class QPainter;

// A box of the skin, drawn the way a style sheet draws a box with a solid
// border, so that the parts the skin draws in code look exactly like those
// its style sheet draws: the ground filled inside the border's outer edge
// (round corners anti-aliased), then the edges over it, bottom, right, left,
// top, mitred where two of different colours meet, and circular corners as
// arcs of the edge's width.
struct SkinBox
{
    QBrush ground;       // a gradient spans the box, as in a style sheet
    QMargins border;     // each edge's width; 0 for none
    // Each edge's colour, in QMargins' order: left, top, right, bottom.
    std::array<QColor, 4> colours;
    // Each corner's radius: top left, top right, bottom right, bottom left.
    std::array<int, 4> radii{};

    void paint(QPainter *painter, const QRect &rect) const;
};
