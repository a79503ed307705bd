#include "app/skinstyle.h"

#include "views/skinelement.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

const QColor kGround(0xe3, 0xeb, 0xf7);
const QColor kFrameLeft(0x2a, 0x62, 0xc0);
const QColor kFrameRight(0x1e, 0x4f, 0xa0);
const QColor kFrameBottom(0x1b, 0x4a, 0x98);
constexpr qreal kFrameWidth = 3;
const QColor kPaneBorder(0x6c, 0x93, 0xcc);
constexpr int kRowIndent = 2;     // the tab row, from the pane's left edge
constexpr int kPaneUnderRow = 1;  // the pane's top edge, up under the tab row's last line
constexpr int kContentsInset = 1; // the pages, inside the pane's border

bool isSkinnedPageControl(const QWidget *widget)
{
    return qobject_cast<const QTabWidget *>(widget) && skinelement::of(widget) == u"tab"_s;
}

// The window's ground and its border on the left, right and bottom (none at
// the top, under the caption), the edges mitred where they meet, as a style
// sheet draws a solid border of several colours.
void drawWindowFrame(QPainter *painter, const QRect &rect)
{
    painter->fillRect(rect, kGround);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal w = kFrameWidth;
    const qreal left = rect.x(), top = rect.y();
    const qreal right = left + rect.width(), bottom = top + rect.height();
    const auto edge = [painter](const QColor &colour, std::initializer_list<QPointF> corners) {
        painter->setBrush(colour);
        painter->drawConvexPolygon(QPolygonF(corners));
    };
    // In the order a style sheet draws them: bottom, right, left.
    edge(kFrameBottom, {QPointF(left + w, bottom - w), QPointF(left, bottom), QPointF(right, bottom),
                        QPointF(right - w, bottom - w)});
    edge(kFrameRight, {QPointF(right - w, top), QPointF(right - w, bottom - w), QPointF(right, bottom),
                       QPointF(right, top)});
    edge(kFrameLeft, {QPointF(left, top), QPointF(left, bottom), QPointF(left + w, bottom - w),
                      QPointF(left + w, top)});
    painter->restore();
}

} // namespace

SkinStyle::SkinStyle(QStyle *base)
    : QProxyStyle(base)
{
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    if (!frame || !isSkinnedPageControl(widget))
        return QProxyStyle::subElementRect(element, option, widget);
    const QRect pane = frame->rect.adjusted(0, frame->tabBarSize.height() - kPaneUnderRow, 0, 0);
    switch (element) {
    case SE_TabWidgetTabBar:
        return QRect(frame->rect.topLeft() + QPoint(kRowIndent, 0), frame->tabBarSize);
    case SE_TabWidgetTabPane:
        return pane;
    case SE_TabWidgetTabContents:
        return pane.adjusted(kContentsInset, kContentsInset, -kContentsInset, -kContentsInset);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == PE_Widget && widget && skinelement::of(widget) == u"form"_s) {
        drawWindowFrame(painter, option->rect);
        return;
    }
    if (element != PE_FrameTabWidget || !isSkinnedPageControl(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The ground, then the border's edges over it, as a style sheet draws a
    // solid one-pixel border.
    const QRect r = option->rect;
    painter->fillRect(r, kGround);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kPaneBorder);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), kPaneBorder);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), kPaneBorder);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), kPaneBorder);
}
