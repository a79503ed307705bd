#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class GridModel;
class QPagedPaintDevice;
struct ShownColumns;

// The shown draw on paper. Every page starts with a heading (the draw title,
// the bookmaker, when it was printed) and the shown columns' captions, then
// as many rows as fit; its number stands at its foot. The columns are fitted
// to the page width: widened in proportion when the table is narrower, and
// when it is wider the widest cut down first, their texts ending in "…".
// Everything is drawn as text in Arial (Liberation Sans where Arial is
// missing), so a PDF of it can be searched and copied, Cyrillic included.
class DrawPages
{
    Q_DECLARE_TR_FUNCTIONS(DrawPages)

public:
    // Takes the texts of every row of grid, top to bottom, under the shown
    // columns, so that later changes to the grid don't reach the pages.
    DrawPages(const GridModel &grid, const ShownColumns &shown, const QString &bookmaker, const QString &title,
              const QDateTime &printed);

    // Portrait when the table fits across the device's page in portrait,
    // else landscape.
    QPageLayout::Orientation orientationFor(QPagedPaintDevice &device) const;
    // The device's page as the pages are printed on it: 12 mm margins, the
    // orientation above.
    void setUpPage(QPagedPaintDevice &device) const;

    // How many pages paint() fills on device, in its page layout.
    int pageCount(QPagedPaintDevice &device) const;

    // Paints every page on device, in its page layout, turning the pages.
    void paint(QPagedPaintDevice &device) const;

    // The heading's note of when it was printed, in the user's locale.
    QString printedText() const;

private:
    struct Layout;
    Layout layoutFor(QPagedPaintDevice &device, const QPageLayout &page) const;
    int pagesFor(const Layout &layout) const;
    // The table's width before fitting, in the units of device.
    QList<qreal> naturalWidths(QPagedPaintDevice &device) const;

    QStringList m_captions;
    QList<Qt::Alignment> m_alignments;
    QList<bool> m_bold;
    QList<QStringList> m_rows;
    QString m_bookmaker;
    QString m_title;
    QDateTime m_printed;
    QFont m_font;
};
