// The benchmark's plain Qt peer of the window reads the same values from the
// well-formed twin that the fill puts in the grid, so its load does the
// same work as ours.

#include "feeds/bookmaker.h"
#include "feeds/drawfill.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tools/bench/generatedfeed.h"
#include "tools/bench/peerload.h"
#include "tools/bench/wellformedtwin.h"

#include <QIcon>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Generates a feed of the given shape and match count, fills a GridModel from it with the FonBet
// fill, then builds the benchmark's QStandardItemModel from the feed's well-formed twin and
// compares the two cell by cell: sport icon, texts from Num to Away, and numbers from Pool1 to
// BookSeparate2. The data rows cover plain, unclosed and nested feeds and a draw with no matches,
// where only the row and column counts are checked. The macro lets FeedShape travel through a
// QTest data column.
Q_DECLARE_METATYPE(FeedShape)

namespace {

// Renders the icon at 16×16 and device pixel ratio 1, then converts it to ARGB32, so two icons
// from different sources compare as images of the same size and format.
QImage iconImage(const QVariant &decoration)
{
    return qvariant_cast<QIcon>(decoration).pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestBenchQtPeer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void peerReadsWhatTheFillShows_data()
    {
        QTest::addColumn<FeedShape>("shape");
        QTest::addColumn<int>("matches");
        QTest::newRow("plain") << FeedShape::Plain << 40;
        QTest::newRow("unclosed") << FeedShape::Unclosed << 5;
        QTest::newRow("nested") << FeedShape::Nested << 5;
        QTest::newRow("plain, no match") << FeedShape::Plain << 0;
    }

    void peerReadsWhatTheFillShows()
    {
        QFETCH(FeedShape, shape);
        QFETCH(int, matches);
        const QByteArray feed = generateFeed(matches, shape);
        GridModel grid(matchGridColumns());
        grid.setDecimalSeparator(u'.');
        FillMatches(feed, Bookmaker::FonBet, grid);
        QCOMPARE(grid.RowCount(), matches);

        // The peer is given the feed's well-formed twin rather than the feed itself; the
        // unique_ptr owns the model it returns, created with a null parent.
        const std::unique_ptr<QStandardItemModel> peer(readPeerFeed(wellFormedTwin(feed), nullptr));
        QCOMPARE(peer->rowCount(), matches);
        QCOMPARE(peer->columnCount(), int(matchcol::Count));
        const QImage puck = iconImage(QIcon(u":/pictures/puck.png"_s));
        for (int row = 0; row < matches; ++row) {
            const auto cell = [&](int column) { return peer->index(row, column).data(); };
            const QImage sport = iconImage(peer->index(row, matchcol::Sport).data(Qt::DecorationRole));
            QVERIFY(!sport.isNull());
            // The peer's sport icon must be the puck picture exactly when the grid gives the sport
            // cell image index 1; any other index must give a different picture.
            QCOMPARE(sport == puck, grid.imageIndex(matchcol::Sport, row) == 1);
            for (int c = matchcol::Num; c <= matchcol::Away; ++c)
                QCOMPARE(cell(c).toString(), grid.cellText(c, row));
            // The pool and book columns must hold doubles, not text, and equal the grid's parsed
            // numbers exactly, so the peer sorts and loads the same values the fill produced.
            for (int c = matchcol::Pool1; c <= matchcol::BookSeparate2; ++c) {
                QCOMPARE(cell(c).typeId(), QMetaType::Double); // sorted by value
                QCOMPARE(cell(c).toDouble(), grid.cells().number(c, row));
            }
        }
    }
};

QTEST_MAIN(TestBenchQtPeer)
#include "tst_benchqtpeer.moc"
