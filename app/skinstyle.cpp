#include "app/skinstyle.h"

#include "app/skinbox.h"
#include "views/skincaption.h"
#include "views/skinelement.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

const QColor kGround(0xe3, 0xeb, 0xf7);
const QColor kPaneBorder(0x6c, 0x93, 0xcc);
constexpr int kRowIndent = 2;     // the tab row, from the pane's left edge
constexpr int kPaneUnderRow = 1;  // the pane's top edge, up under the tab row's last line
constexpr int kContentsInset = 1; // the pages, inside the pane's border

// A gradient across a box, from its top left to (x2, y2) in parts of its
// width and height.
QBrush gradient(qreal x2, qreal y2, std::initializer_list<QGradientStop> stops)
{
    QLinearGradient g(0, 0, x2, y2);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setStops(QGradientStops(stops));
    return g;
}

QBrush vertical(std::initializer_list<QGradientStop> stops)
{
    return gradient(0, 1, stops);
}

QBrush diagonal(std::initializer_list<QGradientStop> stops)
{
    return gradient(1, 1, stops);
}

bool isSkinnedPageControl(const QWidget *widget)
{
    return qobject_cast<const QTabWidget *>(widget) && skinelement::of(widget) == u"tab"_s;
}

bool isSkinnedTabRow(const QWidget *widget)
{
    return qobject_cast<const QTabBar *>(widget) && isSkinnedPageControl(widget->parentWidget());
}

// The window's ground and its 3-pixel border on the left, right and bottom;
// none at the top, under the caption.
void drawWindowFrame(QPainter *painter, const QRect &rect)
{
    const SkinBox frame{kGround,
                        QMargins(3, 0, 3, 3),
                        {QColor(0x2a, 0x62, 0xc0), QColor(), QColor(0x1e, 0x4f, 0xa0), QColor(0x1b, 0x4a, 0x98)}};
    frame.paint(painter, rect);
}

void drawCaption(QPainter *painter, const QRect &rect, bool active)
{
    const QColor edge = active ? QColor(0x1b, 0x4a, 0x98) : QColor(0x70, 0x90, 0xc0);
    const SkinBox bar{active ? vertical({{0, QColor(0x8b, 0xba, 0xf4)},
                                         {0.1, QColor(0x5d, 0x96, 0xe8)},
                                         {0.48, QColor(0x3a, 0x77, 0xd6)},
                                         {0.52, QColor(0x2c, 0x67, 0xc8)},
                                         {1, QColor(0x35, 0x72, 0xd4)}})
                             : vertical({{0, QColor(0xb9, 0xcd, 0xec)},
                                         {0.1, QColor(0x9b, 0xb6, 0xe0)},
                                         {0.48, QColor(0x86, 0xa4, 0xd6)},
                                         {0.52, QColor(0x7a, 0x99, 0xcf)},
                                         {1, QColor(0x86, 0xa3, 0xd6)}}),
                      QMargins(0, 0, 0, 1),
                      {QColor(), QColor(), QColor(), edge}};
    bar.paint(painter, rect);
}

// The caption's minimise and close buttons: a round-cornered gradient in a
// pale rim, the button's picture in the middle.
bool drawCaptionButton(QPainter *painter, const QStyleOptionToolButton &option, const QWidget *button)
{
    if (!button || !qobject_cast<const SkinCaption *>(button->parentWidget()))
        return false;
    const bool close = button->objectName() == u"skinCloseButton"_s;
    if (!close && button->objectName() != u"skinMinimizeButton"_s)
        return false;

    // Each button's diagonal gradient (top left, middle, bottom right): as
    // it rests, under the pointer, and pressed.
    static constexpr QRgb kGrounds[2][3][3] = {
        {{0x86b2f4, 0x3f7ae0, 0x2457c2}, {0xa8cbff, 0x5a92f0, 0x3568d4}, {0x1c4ca8, 0x2c62c8, 0x4a82e4}},
        {{0xf2a286, 0xdc5a34, 0xb8371a}, {0xffbca4, 0xee6e46, 0xc8442a}, {0xa83014, 0xc84a28, 0xe06c48}},
    };
    int look = 0;
    if (option.state & QStyle::State_Sunken)
        look = 2;
    else if (option.state & QStyle::State_MouseOver)
        look = 1;
    const QRgb *colours = kGrounds[close ? 1 : 0][look];
    const QBrush ground = diagonal({{0, QColor(colours[0])}, {0.5, QColor(colours[1])}, {1, QColor(colours[2])}});
    // The rim is pale, not white, in both of the window's states.
    const QColor rim(0xe8, 0xee, 0xf8);
    const SkinBox box{ground, QMargins(1, 1, 1, 1), {rim, rim, rim, rim}, {3, 3, 3, 3}};
    box.paint(painter, option.rect);

    static const QIcon minimizePicture(u":/pictures/caption-minimize.png"_s);
    static const QIcon closePicture(u":/pictures/caption-close.png"_s);
    (close ? closePicture : minimizePicture).paint(painter, option.rect.adjusted(1, 1, -1, -1), Qt::AlignCenter);
    return true;
}

// A tab of the skinned tab row, by its state: the unselected ones stand two
// pixels lower; the selected one has an orange top edge and a bottom edge
// of the pane's ground, so it opens into its page.
struct TabLook
{
    int marginTop;
    int borderTop;
    QColor top;
    QColor bottom;
    QBrush ground;
};

constexpr QMargins kTabPadding(6, 2, 9, 2);
constexpr int kTabMarginRight = 1;
constexpr int kTabMinContentsHeight = 14;
const QColor kTabEdge(0x7e, 0xa2, 0xd4);
const QColor kTabText(0x0e, 0x2f, 0x66);

TabLook tabLook(QStyle::State state)
{
    if (state & QStyle::State_Selected)
        return {0, 3, QColor(0xf0, 0xa4, 0x3c), kGround,
                vertical({{0, QColor(0xff, 0xff, 0xff)}, {1, kGround}})};
    if (state & QStyle::State_MouseOver)
        return {2, 2, QColor(0x5d, 0x9c, 0xf0), kPaneBorder,
                vertical({{0, QColor(0xff, 0xff, 0xff)},
                          {0.5, QColor(0xed, 0xf5, 0xff)},
                          {0.51, QColor(0xdc, 0xeb, 0xff)},
                          {1, QColor(0xd2, 0xe5, 0xff)}})};
    return {2, 1, kTabEdge, kPaneBorder,
            vertical({{0, QColor(0xfb, 0xfd, 0xff)},
                      {0.5, QColor(0xe2, 0xec, 0xf9)},
                      {0.51, QColor(0xd3, 0xe2, 0xf6)},
                      {1, QColor(0xc9, 0xdb, 0xf2)}})};
}

// Where a tab's border lies within its place in the row.
QRect tabBorderRect(const QRect &place, const TabLook &look)
{
    return place.adjusted(0, look.marginTop, -kTabMarginRight, 0);
}

// What lies around a tab's icon and text within its place: its margin,
// border and padding.
QMargins tabBox(const TabLook &look)
{
    return QMargins(1 + kTabPadding.left(), look.marginTop + look.borderTop + kTabPadding.top(),
                    kTabMarginRight + 1 + kTabPadding.right(), 1 + kTabPadding.bottom());
}

} // namespace

SkinStyle::SkinStyle(QStyle *base)
    : QProxyStyle(base)
{
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_TabBarTabText && isSkinnedTabRow(widget)) {
        // From the tab's place: when the label is drawn, the option already
        // holds its contents.
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            const auto *bar = static_cast<const QTabBar *>(widget);
            QStyleOptionTab contents(*tab);
            const QRect place = tab->tabIndex >= 0 ? bar->tabRect(tab->tabIndex) : tab->rect;
            contents.rect = place.marginsRemoved(tabBox(tabLook(tab->state)));
            return QProxyStyle::subElementRect(element, &contents, widget);
        }
    }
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

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                  const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (type != CT_TabBarTab || !tab || !isSkinnedTabRow(widget))
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // The tab bar measures the icon, the text and the gap between them; the
    // icon's offset and a little air come on top.
    const int iconRoom = tab->icon.isNull() ? 0 : 6 + 4 + 2;
    return QSize(contentsSize.width() + iconRoom, qMax(contentsSize.height(), kTabMinContentsHeight))
        .grownBy(tabBox(tabLook(tab->state)));
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        // The tabs' padding and the selected tab's rise are the skin's own.
        if (isSkinnedTabRow(widget))
            return 0;
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == PE_Widget && widget && skinelement::of(widget) == u"form"_s) {
        drawWindowFrame(painter, option->rect);
        return;
    }
    if (element == PE_Widget && qobject_cast<const SkinCaption *>(widget)) {
        drawCaption(painter, option->rect, option->state & State_Active);
        return;
    }
    if (element != PE_FrameTabWidget || !isSkinnedPageControl(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const SkinBox pane{kGround, QMargins(1, 1, 1, 1), {kPaneBorder, kPaneBorder, kPaneBorder, kPaneBorder}};
    pane.paint(painter, option->rect);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (!tab || !isSkinnedTabRow(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const TabLook look = tabLook(tab->state);
    switch (element) {
    case CE_TabBarTabShape: {
        const SkinBox box{look.ground, QMargins(1, look.borderTop, 1, 1), {kTabEdge, look.top, kTabEdge, look.bottom},
                          {4, 4, 0, 0}};
        box.paint(painter, tabBorderRect(tab->rect, look));
        return;
    }
    case CE_TabBarTabLabel: {
        QStyleOptionTab label(*tab);
        label.rect = tab->rect.marginsRemoved(tabBox(look));
        label.palette.setColor(widget->foregroundRole(), kTabText);
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
    }
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (control == CC_ToolButton) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
            button && drawCaptionButton(painter, *button, widget))
            return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
