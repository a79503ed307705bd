/*
 * Paints grid cells in three steps. First, the style draws the background and selection from a
 * copy of the option stripped of its text, icon and focus flag. Then paintValue() draws either the
 * pixmap named by the cell's image index or its elided text. Last, the focus frame is drawn by
 * hand. textRect() is public and static, so the text area can be computed outside painting too.
 */
#include "views/griddelegate.h"

#include "grid/gridmodel.h"

#include <QApplication>
#include <QPainter>

QRect GridDelegate::textRect(const QRect &cell)
{
    // Example: a cell 20 pixels wide leaves 16 for its text.
    return cell.adjusted(kTextMargin, 0, -kTextMargin, 0);
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // Background and selection as the style draws them, then the content
    // ourselves: the style's text margins would cut two digits in a 20-pixel
    // column.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is saved before being cleared, so the style draws none and paintValue() still has
    // it.
    const QString text = opt.text;
    opt.text.clear();
    opt.icon = {};
    opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    // The frame of the current cell is ours, drawn whatever the style does
    // (Fusion draws one only after a Tab).
    const bool focused = opt.state & QStyle::State_HasFocus;
    // The flag is removed so that no style draws a frame of its own; focused remembers it for the
    // frame below.
    opt.state &= ~QStyle::State_HasFocus;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // option keeps the cell's own rectangle and state; opt adds the font, palette and alignment
    // that initStyleOption() filled in.
    paintValue(painter, option, opt, index, text);

    if (focused) {
        const QColor color = m_focusFrameColor.isValid() ? m_focusFrameColor
                                                         : opt.palette.color(QPalette::Highlight);
        painter->save();
        painter->setPen(QPen(color, 1));
        painter->setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel pen on the cell's outermost pixels rather than
        // straddling into its neighbours.
        painter->drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }
}

void GridDelegate::paintValue(QPainter *painter, const QStyleOptionViewItem &option,
                              const QStyleOptionViewItem &opt, const QModelIndex &index,
                              const QString &text) const
{
    // A cell with an image index draws its picture only, even if it also has text.
    const QVariant image = index.data(GridModel::ImageIndexRole);
    if (image.isValid()) {
        // An index outside the list shows nothing.
        const int i = image.toInt();
        if (i < 0 || i >= m_images.size())
            return;
        const QPixmap &pixmap = m_images.at(i);
        // The device-independent size keeps a high-DPI pixmap from being drawn at its raw pixel
        // size.
        QRect target(QPoint(), pixmap.deviceIndependentSize().toSize());
        target.moveCenter(option.rect.center());
        painter->drawPixmap(target, pixmap);
        return;
    }

    const QRect area = textRect(option.rect);
    const QString shown = opt.fontMetrics.elidedText(text, Qt::ElideRight, area.width());
    const bool selected = opt.state & QStyle::State_Selected;
    // The inactive colour group is used when the window is not active, so selected text matches
    // the style's inactive highlight.
    const QPalette::ColorGroup group = opt.state & QStyle::State_Active ? QPalette::Active
                                                                        : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(selected ? opt.palette.color(group, QPalette::HighlightedText)
                             : opt.palette.color(group, QPalette::Text));
    painter->drawText(area, int(opt.displayAlignment) | Qt::TextSingleLine, shown);
    painter->restore();
}
