#include "app/skinstyle.h"

#include "views/skinelement.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

const QColor kPaneGround(0xe3, 0xeb, 0xf7);
const QColor kPaneBorder(0x6c, 0x93, 0xcc);
constexpr int kRowIndent = 2;     // the tab row, from the pane's left edge
constexpr int kPaneUnderRow = 1;  // the pane's top edge, up under the tab row's last line
constexpr int kContentsInset = 1; // the pages, inside the pane's border

bool isSkinnedPageControl(const QWidget *widget)
{
    return qobject_cast<const QTabWidget *>(widget) && skinelement::of(widget) == u"tab"_s;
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
    if (element != PE_FrameTabWidget || !isSkinnedPageControl(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The ground, then the border's edges over it, as a style sheet draws a
    // solid one-pixel border.
    const QRect r = option->rect;
    painter->fillRect(r, kPaneGround);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kPaneBorder);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), kPaneBorder);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), kPaneBorder);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), kPaneBorder);
}
