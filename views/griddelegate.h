#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>

// Draws image cells as the picture of their index, centred; every other
// cell as text on one line with an ellipsis when it doesn't fit. The
// current cell of a grid that has the focus gets a frame.
class GridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}

    void setImages(const QList<QPixmap> &images) { m_images = images; }

    // The colour of the current cell's frame; without one, the highlight's.
    QColor focusFrameColor() const { return m_focusFrameColor; }
    void setFocusFrameColor(const QColor &color) { m_focusFrameColor = color; }

    // Where a cell's text goes; wider text is cut with an ellipsis.
    static constexpr int kTextMargin = 2;
    static QRect textRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintValue(QPainter *painter, const QStyleOptionViewItem &option, const QStyleOptionViewItem &opt,
                    const QModelIndex &index, const QString &text) const;

    QList<QPixmap> m_images;
    QColor m_focusFrameColor;
};
