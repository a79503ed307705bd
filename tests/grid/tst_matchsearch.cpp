/*
 * Tests matchsearch::find and matchingRows on six matches that Draw loads into a GridModel, with
 * the home and away names as cell text and the league as the hint of the Sport cell. find takes a
 * needle, a current row (-1 for none) and a direction, and returns the next matching row or -1.
 * Its rows show case-free part matching in Latin and Cyrillic, е and ё read as one letter,
 * wrapping at both ends, and the DBB column left out of the search. matchingRows returns every
 * matching row in ascending order.
 */
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "grid/matchsearch.h"

#include <QTest>

using namespace Qt::StringLiterals;
using matchsearch::Direction;

namespace {

// Rows: 0 Спартак - ЦСКА (РФПЛ), 1 Arsenal - Chelsea (Premier League),
// 2 Локомотив - Зенит (РФПЛ), 3 Динамо - Салават Юлаев (КХЛ Hockey),
// 4 Нефтехимик - Металлург (КХЛ Hockey), 5 Ак Барс - Трактор (КХЛ, Ёлка cup).
struct Draw
{
    GridModel grid{matchGridColumns()};

    Draw()
    {
        const QList<QStringList> rows{
            {u"Спартак"_s, u"ЦСКА"_s, u"РФПЛ"_s},
            {u"Arsenal"_s, u"Chelsea"_s, u"Premier League"_s},
            {u"Локомотив"_s, u"Зенит"_s, u"РФПЛ"_s},
            {u"Динамо"_s, u"Салават Юлаев"_s, u"КХЛ Hockey"_s},
            {u"Нефтехимик"_s, u"Металлург"_s, u"КХЛ Hockey"_s},
            {u"Ак Барс"_s, u"Трактор"_s, u"КХЛ, Ёлка cup"_s},
        };
        grid.AppendRows(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            grid.SetCellText(matchcol::Home, r, rows[r][0]);
            grid.SetCellText(matchcol::Away, r, rows[r][1]);
            // The league goes in as a hint rather than as text; the "league, the hint" row shows
            // that find reads hints.
            grid.SetCellHint(grid.CellAt(matchcol::Sport, r), rows[r][2]);
        }
    }
};

} // namespace

class MatchSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("found");

        const Direction forward = Direction::Forward;
        const Direction backward = Direction::Backward;
        QTest::newRow("home, first row from the top") << u"Спартак"_s << -1 << forward << 0;
        QTest::newRow("away") << u"Chelsea"_s << -1 << forward << 1;
        QTest::newRow("league, the hint") << u"premier"_s << -1 << forward << 1;
        QTest::newRow("Latin, any case") << u"aRsEnAl"_s << -1 << forward << 1;
        QTest::newRow("Cyrillic, any case") << u"зЕНИТ"_s << -1 << forward << 2;
        QTest::newRow("part of a name") << u"лават"_s << -1 << forward << 3;
        QTest::newRow("е finds ё") << u"елка"_s << -1 << forward << 5;
        QTest::newRow("ё finds е") << u"мЁталлург"_s << -1 << forward << 4;
        QTest::newRow("Ё finds ё") << u"ЁЛКА"_s << -1 << forward << 5;
        // The current row is skipped: кхл matches rows 3, 4 and 5, so searching forward from 3
        // gives 4.
        QTest::newRow("next after the current row") << u"кхл"_s << 3 << forward << 4;
        // рфпл matches only rows 0 and 2, so forward from 2 passes the end and wraps to 0.
        QTest::newRow("next wraps to the top") << u"рфпл"_s << 2 << forward << 0;
        QTest::newRow("previous") << u"кхл"_s << 5 << backward << 4;
        QTest::newRow("previous wraps to the bottom") << u"рфпл"_s << 0 << backward << 2;
        // With no current row, a backward search starts at the bottom, so the last match, row 5,
        // comes first.
        QTest::newRow("previous from nowhere: the last") << u"кхл"_s << -1 << backward << 5;
        // A full wrap reaches the current row again, so a lone match on that row is returned.
        QTest::newRow("the only match is the current row") << u"Трактор"_s << 5 << forward << 5;
        QTest::newRow("none") << u"Барселона"_s << -1 << forward << -1;
        QTest::newRow("none, stepping") << u"Барселона"_s << 2 << backward << -1;
        QTest::newRow("empty text finds nothing") << QString() << -1 << forward << -1;
        QTest::newRow("the match's other columns aren't searched") << u"1X"_s << -1 << forward << -1;
    }

    void find()
    {
        QFETCH(QString, needle);
        QFETCH(int, from);
        QFETCH(Direction, direction);
        QFETCH(int, found);
        Draw draw;
        // Row 0 gets "1X" in its DBB cell so that the last find row can show this column isn't
        // searched.
        draw.grid.SetCellText(matchcol::DBB, 0, u"1X"_s);
        QCOMPARE(matchsearch::find(draw.grid, needle, from, direction), found);
    }

    void matchingRows()
    {
        const Draw draw;
        QCOMPARE(matchsearch::matchingRows(draw.grid, u"кхл"_s), (QList<int>{3, 4, 5}));
        // The needle is the Cyrillic а. Row 1 holds only Latin a, and row 2's texts have no а, so
        // neither is returned.
        QCOMPARE(matchsearch::matchingRows(draw.grid, u"а"_s), (QList<int>{0, 3, 4, 5}));
        QCOMPARE(matchsearch::matchingRows(draw.grid, u"zzz"_s), QList<int>{});
        QCOMPARE(matchsearch::matchingRows(draw.grid, QString()), QList<int>{});
    }

    void emptyGrid()
    {
        const GridModel grid(matchGridColumns());
        QCOMPARE(matchsearch::find(grid, u"a"_s, -1, Direction::Forward), -1);
        // Row 0 is a row the empty grid lacks; both calls return -1.
        QCOMPARE(matchsearch::find(grid, u"a"_s, 0, Direction::Backward), -1);
    }
};

QTEST_GUILESS_MAIN(MatchSearchTest)
#include "tst_matchsearch.moc"
