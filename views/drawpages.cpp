/*
 * Lays out and paints a grid's shown columns as a paged table for printing. The constructor copies
 * the captions, each shown column's alignment and boldness, and every row's texts. setUpPage sets
 * 12 mm margins and picks portrait when the columns' natural widths fit across it, landscape
 * otherwise. pageCount and paint both build their Layout from the device's current page layout, so
 * they agree on rows per page when called after setUpPage. Each page gets a heading with the
 * title, bookmaker and print time, then a caption row, its share of the rows, and a page-number
 * foot.
 */
#include "views/drawpages.h"

#include "grid/gridmodel.h"
#include "grid/showncolumns.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Sizes in points.
constexpr qreal kBodySize = 9;
constexpr qreal kTitleSize = 13;
constexpr qreal kPadding = 3;    // either side of a cell's text
constexpr qreal kRowSpacing = 1.45; // a row's height in lines of text
constexpr qreal kGap = 6;        // under the heading, over the foot

// Long texts further down a huge draw don't widen their columns; they are
// cut like any text too wide for its column.
constexpr int kMeasuredRows = 10'000;

QFont withSize(QFont font, qreal points, bool bold)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Cuts the widest columns down to a common width until the table fits, or
// widens every column in proportion when it is narrower.
QList<qreal> fitted(QList<qreal> widths, qreal available)
{
    const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    // An empty list or a zero total leaves nothing to scale by, so the widths come back unchanged.
    if (widths.isEmpty() || total <= 0)
        return widths;
    // Example: widths 10 and 30 with 80 available are each multiplied by 80/40, giving 20 and 60.
    if (total <= available) {
        for (qreal &w : widths)
            w *= available / total;
        return widths;
    }
    QList<qreal> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    // The cap c where the columns under it plus c for each of the rest fill the page.
    qreal below = 0;
    // Example: widths 10, 20 and 70 with 60 available. The first candidate, 60/3 = 20, exceeds 10.
    // The next, 50/2 = 25, exceeds 20. The last, 30/1 = 30, is at most 70, so the cap is 30 and
    // the widths become 10, 20 and 30, which sum to 60.
    qreal cap = available / qreal(sorted.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const qreal rest = qreal(sorted.size() - i);
        const qreal candidate = (available - below) / rest;
        // Once the even share of what is left no longer exceeds the next narrowest column, that
        // column and every wider one are cut to it. Because the total exceeds the page, the last
        // column always reaches this point.
        if (candidate <= sorted[i]) {
            cap = candidate;
            break;
        }
        below += sorted[i];
    }
    for (qreal &w : widths)
        w = std::min(w, cap);
    return widths;
}

} // namespace

// Every measure that a page count or a paint needs, in device units, worked out afresh by
// layoutFor from the device and a page layout.
struct DrawPages::Layout
{
    qreal unit = 1; // device units in a point
    QFont body;
    QFont bold;
    QFont titleFont;
    QSizeF paper;   // the paintable part of the page
    QList<qreal> widths;
    qreal rowHeight = 0;
    qreal headingHeight = 0; // title and bookmaker lines, and the gap under them
    qreal footHeight = 0;
    // At least 1, so pagesFor never divides by zero.
    int rowsPerPage = 1;
};

DrawPages::DrawPages(const GridModel &grid, const ShownColumns &shown, const QString &bookmaker,
                     const QString &title, const QDateTime &printed)
    : m_captions(shown.captions)
    , m_bookmaker(bookmaker)
    , m_title(title)
    , m_printed(printed)
{
    m_font.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    m_font.setStyleHint(QFont::SansSerif);
    for (int at = 0; at < shown.size(); ++at) {
        const ColumnSpec &column = grid.column(shown.numbers[at]);
        // Image cells are centred across. Text cells keep only the horizontal part of their
        // column's alignment, and every cell is centred vertically.
        const Qt::Alignment across = column.kind == CellKind::Image ? Qt::AlignHCenter
                                                                    : column.alignment & Qt::AlignHorizontal_Mask;
        m_alignments << (across | Qt::AlignVCenter);
        m_bold << column.bold;
    }
    // Each cell's text, as the shown columns give it, is read once here; measuring and painting
    // later use only these copies.
    m_rows.reserve(grid.RowCount());
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList texts;
        texts.reserve(shown.size());
        for (int at = 0; at < shown.size(); ++at)
            texts << shown.text(grid, row, at);
        m_rows << texts;
    }
}

QString DrawPages::printedText() const
{
    return tr("Printed %1").arg(QLocale().toString(m_printed, QLocale::ShortFormat));
}

QList<qreal> DrawPages::naturalWidths(QPagedPaintDevice &device) const
{
    // A point is 1/72 inch, so this turns the padding in points into device units.
    const qreal unit = device.logicalDpiX() / 72.0;
    const QFontMetricsF body(withSize(m_font, kBodySize, false), &device);
    const QFontMetricsF bold(withSize(m_font, kBodySize, true), &device);
    QList<qreal> widths;
    for (qsizetype at = 0; at < m_captions.size(); ++at) {
        // A column is at least as wide as its caption, which is drawn bold.
        qreal width = bold.horizontalAdvance(m_captions[at]);
        const QFontMetricsF &cells = m_bold.value(at) ? bold : body;
        for (qsizetype row = 0; row < std::min<qsizetype>(m_rows.size(), kMeasuredRows); ++row)
            width = std::max(width, cells.horizontalAdvance(m_rows[row][at]));
        // Padding is added on both sides, matching the inset cellText leaves.
        widths << width + 2 * kPadding * unit;
    }
    return widths;
}

void DrawPages::setUpPage(QPagedPaintDevice &device) const
{
    device.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    // The orientation is chosen after the margins are set, because the portrait width it tests
    // depends on them.
    device.setPageOrientation(orientationFor(device));
}

QPageLayout::Orientation DrawPages::orientationFor(QPagedPaintDevice &device) const
{
    // The test always uses the portrait width, whatever orientation the device has now, so a table
    // that fits upright stays upright.
    QPageLayout portrait = device.pageLayout();
    portrait.setOrientation(QPageLayout::Portrait);
    const qreal available = portrait.paintRectPixels(device.logicalDpiX()).width();
    const QList<qreal> widths = naturalWidths(device);
    const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    return total <= available ? QPageLayout::Portrait : QPageLayout::Landscape;
}

DrawPages::Layout DrawPages::layoutFor(QPagedPaintDevice &device, const QPageLayout &page) const
{
    Layout layout;
    layout.unit = device.logicalDpiY() / 72.0;
    layout.body = withSize(m_font, kBodySize, false);
    layout.bold = withSize(m_font, kBodySize, true);
    layout.titleFont = withSize(m_font, kTitleSize, true);
    layout.paper = page.paintRectPixels(device.logicalDpiX()).size();
    // The widths are fitted to this layout's paint width, so in landscape they may be widened or
    // still cut.
    layout.widths = fitted(naturalWidths(device), layout.paper.width());

    const QFontMetricsF body(layout.body, &device);
    const QFontMetricsF title(layout.titleFont, &device);
    layout.rowHeight = body.height() * kRowSpacing;
    layout.headingHeight = title.height() + body.height() * kRowSpacing + kGap * layout.unit;
    layout.footHeight = body.height() + kGap * layout.unit;
    // One row height is held back for the caption row that each page repeats. Example: paper 700,
    // heading 40, foot 20 and rows of 15 leave 625, so 41 rows fit.
    const qreal forRows = layout.paper.height() - layout.headingHeight - layout.footHeight - layout.rowHeight;
    layout.rowsPerPage = std::max(1, int(forRows / layout.rowHeight));
    return layout;
}

int DrawPages::pagesFor(const Layout &layout) const
{
    // Ceiling division: 100 rows at 41 a page give 3 pages, and no rows still give one page
    // showing only the captions.
    return std::max(1, int((m_rows.size() + layout.rowsPerPage - 1) / layout.rowsPerPage));
}

int DrawPages::pageCount(QPagedPaintDevice &device) const
{
    return pagesFor(layoutFor(device, device.pageLayout()));
}

void DrawPages::paint(QPagedPaintDevice &device) const
{
    const Layout layout = layoutFor(device, device.pageLayout());
    const int pages = pagesFor(layout);
    const qreal padding = kPadding * layout.unit;
    const qreal tableWidth = std::accumulate(layout.widths.begin(), layout.widths.end(), qreal(0));
    // A grey rule half a point wide.
    const QPen rule(QColor(128, 128, 128), 0.5 * layout.unit);

    QPainter painter(&device);
    const auto cellText = [&](const QRectF &cell, const QString &text, Qt::Alignment alignment,
                              const QFont &font) {
        painter.setFont(font);
        // Text too wide for its cell is cut with an ellipsis so that it fits inside the padding.
        const QString shown = QFontMetricsF(font, &device)
                                  .elidedText(text, Qt::ElideRight, cell.width() - 2 * padding);
        painter.drawText(cell.adjusted(padding, 0, -padding, 0), int(alignment) | Qt::TextSingleLine, shown);
    };
    // A row of cells from y, with the rules around it.
    const auto tableRow = [&](qreal y, const QStringList &texts, bool captions) {
        qreal x = 0;
        for (qsizetype at = 0; at < layout.widths.size(); ++at) {
            const QRectF cell(x, y, layout.widths[at], layout.rowHeight);
            if (captions)
                painter.fillRect(cell, QColor(230, 230, 230));
            cellText(cell, texts.value(at), captions ? Qt::AlignCenter : m_alignments.value(at),
                     captions || m_bold.value(at) ? layout.bold : layout.body);
            x += layout.widths[at];
        }
        painter.setPen(rule);
        painter.drawLine(QPointF(0, y + layout.rowHeight), QPointF(tableWidth, y + layout.rowHeight));
        // Only the caption row draws its own top rule; every other row's top is the bottom rule of
        // the row above it.
        if (captions)
            painter.drawLine(QPointF(0, y), QPointF(tableWidth, y));
        x = 0;
        painter.drawLine(QPointF(x, y), QPointF(x, y + layout.rowHeight));
        for (qreal width : layout.widths) {
            x += width;
            painter.drawLine(QPointF(x, y), QPointF(x, y + layout.rowHeight));
        }
        // The pen goes back to black because drawText paints with the current pen.
        painter.setPen(Qt::black);
    };

    const QFontMetricsF titleMetrics(layout.titleFont, &device);
    const QFontMetricsF bodyMetrics(layout.body, &device);
    for (int page = 0; page < pages; ++page) {
        // The painter begins on the first page itself, so newPage is needed only for later pages.
        if (page > 0)
            device.newPage();
        painter.setPen(Qt::black);
        // The heading.
        const qreal width = layout.paper.width();
        // Heading cells start one padding left of the paper and reach one padding past its right
        // edge. After cellText's inset, their text lines up with the table's left edge at x = 0.
        cellText(QRectF(-padding, 0, width + 2 * padding, titleMetrics.height()), m_title,
                 Qt::AlignLeft | Qt::AlignVCenter, layout.titleFont);
        const QRectF second(-padding, titleMetrics.height(), width + 2 * padding, bodyMetrics.height() * kRowSpacing);
        const QString printed = printedText();
        // The print time takes the right end of the second line, and the bookmaker's cell stops
        // short of it, so a long bookmaker name is cut instead of running under the time.
        const qreal printedWidth = bodyMetrics.horizontalAdvance(printed) + 2 * padding;
        cellText(second.adjusted(0, 0, -printedWidth, 0), m_bookmaker, Qt::AlignLeft | Qt::AlignVCenter,
                 layout.body);
        cellText(second.adjusted(second.width() - printedWidth, 0, 0, 0), printed,
                 Qt::AlignRight | Qt::AlignVCenter, layout.body);

        // The table: captions, then this page's rows.
        qreal y = layout.headingHeight;
        tableRow(y, m_captions, true);
        y += layout.rowHeight;
        // This page's slice of the rows; the last page takes whatever remains.
        const qsizetype first = qsizetype(page) * layout.rowsPerPage;
        const qsizetype last = std::min(m_rows.size(), first + layout.rowsPerPage);
        for (qsizetype row = first; row < last; ++row, y += layout.rowHeight)
            tableRow(y, m_rows[row], false);

        // The foot.
        cellText(QRectF(0, layout.paper.height() - bodyMetrics.height(), width, bodyMetrics.height()),
                 tr("Page %1 of %2").arg(page + 1).arg(pages), Qt::AlignCenter, layout.body);
    }
}
