#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where the window stands when it opens: wholly on one screen, never with its
// caption or its corner out of reach. Works on rectangles only, so the rule is
// tested without screens; availableAreas() reads the real ones.
namespace windowplacement {

// The screens' available areas (without panels and docks), the primary first.
QList<QRect> availableAreas();

// The top-left for a window whose frame would stand at `frame`: kept where the
// whole frame fits inside one area; otherwise moved into the area that holds
// most of it, as little as needed; centred on the first area when none holds
// any of it. A frame larger than the area starts at the area's top-left.
// With no areas at all, the frame stays where it is.
QPoint placed(const QRect &frame, const QList<QRect> &areas);

// The top-left for a frame centred on the first area (a first run), never
// above or left of it.
QPoint centred(const QRect &frame, const QList<QRect> &areas);

} // namespace windowplacement
