#include "app/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The top-left that shows as much of `frame` as `area` allows: moved in from
// the right and bottom first, then from the left and top, so a frame larger
// than the area keeps its caption and its corner in reach.
QPoint clampedInto(const QRect &frame, const QRect &area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return {x, y};
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QList<QRect> windowplacement::availableAreas()
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    }
    return areas;
}

QPoint windowplacement::placed(const QRect &frame, const QList<QRect> &areas)
{
    const QRect *best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect &area : areas) {
        if (area.contains(frame))
            return frame.topLeft();
        // Ties go to the earlier area, the primary first.
        if (const qint64 shared = overlap(frame, area); shared > bestOverlap) {
            best = &area;
            bestOverlap = shared;
        }
    }
    if (!best)
        return centred(frame, areas);
    return clampedInto(frame, *best);
}

QPoint windowplacement::centred(const QRect &frame, const QList<QRect> &areas)
{
    if (areas.isEmpty())
        return frame.topLeft();
    QRect middle = frame;
    middle.moveCenter(areas.first().center());
    return clampedInto(middle, areas.first());
}
