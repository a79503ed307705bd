/*
 * Builds the column lists of the match and detail grids and the translated names for the sport
 * column. A list position is the column number, so the order of appends must match the matchcol
 * enum.
 */
#include "grid/gridlayouts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Text columns sort as text; every other kind, image included, sorts as numbers. The font colour
// always starts as the fixed button text colour.
ColumnSpec column(CellKind kind, const QString &header, int width, Qt::Alignment alignment,
                  const QColor &background, bool visible, bool textFitHint)
{
    ColumnSpec spec;
    spec.kind = kind;
    spec.header = header;
    spec.width = width;
    spec.alignment = alignment;
    spec.background = background;
    spec.fontColor = systemcolor::buttonText;
    spec.visible = visible;
    spec.sort = kind == CellKind::Text ? SortType::Text : SortType::Numeric;
    spec.textFitHint = textFitHint;
    return spec;
}

} // namespace

QList<ColumnSpec> matchGridColumns()
{
    using enum CellKind;
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    const QColor window = systemcolor::window;
    const QColor caption = systemcolor::inactiveCaption;
    const QColor pink(255, 128, 192);
    const QColor blue(128, 128, 255);
    const QColor red(255, 128, 128);

    QList<ColumnSpec> c;
    // The sport column shows a header picture instead of a caption, so its header text stays
    // empty.
    ColumnSpec sport = column(Image, {}, 25, centre, window, true, false);
    sport.headerImage = u":/pictures/flag.png"_s;
    c << sport;
    c << column(Text, u"#"_s, 20, centre, window, true, true);
    c << column(Text, u"Date"_s, 65, centre, window, true, true);
    c << column(Text, u"Time"_s, 40, centre, window, true, true);
    c << column(Text, u"Home"_s, 104, left, window, true, true);
    c << column(Text, u"Away"_s, 112, left, window, true, true);
    for (const QString &h : {u"Pool 1"_s, u"Pool X"_s, u"Pool 2"_s})
        c << column(Number, h, 40, centre, caption, true, true);
    for (const QString &h : {u"Book 1"_s, u"Book X"_s, u"Book 2"_s})
        c << column(Number, h, 40, centre, pink, true, true);
    // Two hidden groups of four, blue then red, each three outcome columns and a bold count:
    // columns 12–15 and 16–19.
    for (const QColor &colour : {blue, red}) {
        for (const QString &h : {u"1"_s, u"X"_s, u"2"_s})
            c << column(Number, h, 25, centre, colour, false, true);
        ColumnSpec count = column(Number, u"Count"_s, 40, centre, colour, false, true);
        count.bold = true;
        c << count;
    }
    // Two hidden groups of three without the text-fit hint: columns 20–22 and 23–25.
    for (int i = 0; i < 2; ++i) {
        for (const QString &h : {u"1"_s, u"X"_s, u"2"_s})
            c << column(Number, h, 25, centre, window, false, false);
    }
    for (const QString &h : {u"OBB"_s, u"DBB"_s, u"OBP"_s, u"DBP"_s, u"AOB"_s, u"ADB"_s}) {
        // Of the six yellow pick columns only DBB starts visible.
        ColumnSpec pick = column(Text, h, 30, centre, QColor(255, 255, 0), h == u"DBB"_s, true);
        pick.fontColor = QColor(0, 0, 128);
        pick.bold = true;
        c << pick;
    }
    // 1 + 5 + 3 + 3 + 2×4 + 2×3 + 6 = 32; a column added or dropped here without changing matchcol
    // fails this in debug builds.
    Q_ASSERT(c.size() == matchcol::Count);
    return c;
}

QString sportColumnName()
{
    return QCoreApplication::translate("MatchGrid", "Sport");
}

QStringList sportNames()
{
    // A name's list position is its image index: 0 for Football, 1 for Hockey.
    return {QCoreApplication::translate("MatchGrid", "Football"), QCoreApplication::translate("MatchGrid", "Hockey")};
}

QList<ColumnSpec> detailGridColumns()
{
    using enum CellKind;
    const Qt::Alignment centre = Qt::AlignHCenter;
    QList<ColumnSpec> c;
    // Every detail column, percentages and count too, is a text cell, so it sorts as text and
    // SetCellText stores it without parsing.
    c << column(Text, u"Method"_s, 300, Qt::AlignLeft, systemcolor::inactiveCaption, true, true);
    for (const QString &h : {u"1,%"_s, u"X,%"_s, u"2,%"_s})
        c << column(Text, h, 40, centre, systemcolor::window, true, true);
    ColumnSpec count = column(Text, u"Count"_s, 40, centre, systemcolor::inactiveCaption, true, true);
    count.bold = true;
    c << count;
    return c;
}
