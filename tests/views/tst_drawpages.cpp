/*
 * Checks how DrawPages turns a match grid into printed pages. Each test fills a GridModel through
 * Draw and builds DrawPages from it with the start-of-grid columns, two heading texts and a fixed
 * print time. It then writes a PDF with writePdf and reads it back through the poppler helpers as
 * plain text, page info or word boxes. The page count DrawPages reports is compared with the pages
 * actually found in the PDF, so the layout and the count must agree.
 */
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "grid/showncolumns.h"
#include "tests/support/poppler.h"
#include "views/drawpages.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed print time, so the printed text can be checked against QLocale's short format of the
// same value.
const QDateTime kPrinted(QDate(2025, 3, 12), QTime(14, 5));

// count matches: "Команда N" at home, every third a hockey match, decimal
// percentages and a pick.
struct Draw
{
    // Uses the match grid's column specs; the constructor fills it, so the grid is complete before
    // any DrawPages is made from it.
    GridModel grid{matchGridColumns()};

    // A non-empty longName replaces the away team on every row, while an empty one keeps the short
    // name. Home names are zero-padded to three digits, so row 14 becomes Команда 015, and each
    // home name is a distinct string found once in the text.
    explicit Draw(int count, const QString &longName = {})
    {
        // The separator is set to a point before the pool value 45.5 is written, matching the text
        // the tests look for.
        grid.setDecimalSeparator(u'.');
        grid.AppendRows(count);
        for (int r = 0; r < count; ++r) {
            grid.SetCellText(matchcol::Num, r, QString::number(r + 1));
            grid.SetCellText(matchcol::Date, r, u"12.03"_s);
            grid.SetCellText(matchcol::Time, r, u"19:30"_s);
            grid.SetCellText(matchcol::Home, r, u"Команда %1"_s.arg(r + 1, 3, 10, QChar(u'0')));
            grid.SetCellText(matchcol::Away, r, longName.isEmpty() ? u"Гости"_s : longName);
            grid.SetCellText(matchcol::Pool1, r, u"45.5"_s);
            grid.SetCellText(matchcol::DBB, r, u"1X"_s);
            // Rows with r % 3 == 1 (1, 4, 7 and so on) get sport picture 1 and the rest keep the
            // default, so fifteen rows give five of that sport, and both sport names must show up
            // in the text.
            if (r % 3 == 1)
                grid.SetCellImageIndex(grid.CellAt(matchcol::Sport, r), 1);
        }
    }
};

// The pages written as a PDF the way the window exports them.
QString writePdf(const QTemporaryDir &dir, const DrawPages &pages, int *pageCount = nullptr)
{
    const QString path = dir.filePath(u"draw.pdf"_s);
    QPdfWriter writer(path);
    // A4 is what is asked for; setUpPage may turn it to landscape, as fittedToThePageWidth checks
    // through pdfinfo.
    writer.setPageSize(QPageSize(QPageSize::A4));
    // setUpPage runs before pageCount and paint, so both use the page size and orientation it
    // chose.
    pages.setUpPage(writer);
    if (pageCount)
        *pageCount = pages.pageCount(writer);
    pages.paint(writer);
    return path;
}

// The first page's size in points, from pdfinfo: "595 x 842 pts (A4)".
QSizeF pageSize(const QString &info)
{
    // pdfinfo's field splits on spaces into width, "x" and height; with fewer than three parts the
    // size is empty and the page-size comparisons fail.
    const QStringList parts = poppler::infoField(info, u"Page size"_s).split(u' ');
    return parts.size() >= 3 ? QSizeF(parts[0].toDouble(), parts[2].toDouble()) : QSizeF();
}

} // namespace

class DrawPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A usual draw fits one page: heading, captions, rows, all as text.
    void fifteenMatchesOnePage()
    {
        const Draw draw(15);
        const DrawPages pages(draw.grid, matchColumnsAtStart(), u"FonBet"_s, u"Тираж 1234 Футбол-Хоккей"_s,
                              kPrinted);
        QTemporaryDir dir;
        int count = 0;
        const QString pdf = writePdf(dir, pages, &count);
        const poppler::Run text = poppler::text(pdf);
        QVERIFY2(text.ok, qPrintable(text.error));
        // The PDF and DrawPages' own count must both say one page.
        QCOMPARE(poppler::pages(text.out).size(), 1);
        QCOMPARE(count, 1);
        for (const QString &expected :
             {u"Тираж 1234 Футбол-Хоккей"_s, u"FonBet"_s, pages.printedText(), u"Команда 015"_s, u"Гости"_s,
              u"Hockey"_s, u"Football"_s, u"45.5"_s, u"1X"_s, u"Page 1 of 1"_s})
            QVERIFY2(text.out.contains(expected), qPrintable(expected + u"\n"_s + text.out));
        for (const QString &caption : matchColumnsAtStart().captions)
            QVERIFY2(text.out.contains(caption), qPrintable(caption));
        QVERIFY(pages.printedText().contains(QLocale().toString(kPrinted, QLocale::ShortFormat)));
        // Narrow enough for portrait.
        const poppler::Run info = poppler::info(pdf);
        QVERIFY2(info.ok, qPrintable(info.error));
        // 595 by 842 points is A4 portrait; toSize rounds the doubles pdfinfo reports.
        QCOMPARE(pageSize(info.out).toSize(), QSize(595, 842));
    }

    // A long draw takes more pages, each under the same heading and
    // captions; every match is on exactly one of them.
    void threeHundredMatchesRepeatTheCaptions()
    {
        const Draw draw(300);
        const DrawPages pages(draw.grid, matchColumnsAtStart(), u"MarathonBet"_s, u"Тираж 77"_s, kPrinted);
        QTemporaryDir dir;
        int count = 0;
        const poppler::Run text = poppler::text(writePdf(dir, pages, &count));
        QVERIFY2(text.ok, qPrintable(text.error));
        const QStringList onPages = poppler::pages(text.out);
        // More than three pages proves the rows really spilled over, so the per-page checks below
        // test repetition rather than a single page.
        QVERIFY2(onPages.size() > 3, qPrintable(QString::number(onPages.size())));
        QCOMPARE(onPages.size(), count);
        for (int p = 0; p < onPages.size(); ++p) {
            const QString &page = onPages[p];
            QVERIFY2(page.contains(u"Тираж 77"_s), qPrintable(page));
            QVERIFY(page.contains(u"MarathonBet"_s));
            // Page numbers count from one, so index p is printed as page p + 1 of count.
            QVERIFY(page.contains(u"Page %1 of %2"_s.arg(p + 1).arg(count)));
            for (const QString &caption : matchColumnsAtStart().captions)
                QVERIFY2(page.contains(caption), qPrintable(u"page %1 lacks %2"_s.arg(p + 1).arg(caption)));
        }
        // Each padded home name must occur exactly once in the whole text: a row printed twice at
        // a page break, or dropped, changes its count.
        for (int r = 1; r <= 300; ++r) {
            const QString team = u"Команда %1"_s.arg(r, 3, 10, QChar(u'0'));
            QCOMPARE(text.out.count(team), 1);
        }
    }

    // Each row gives the team name, the page size expected in points, and whether that name should
    // survive uncut.
    void fittedToThePageWidth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("whole");

        QTest::newRow("short names: portrait") << u"Гости"_s << QSize(595, 842) << true;
        QTest::newRow("long names: landscape")
            << u"Локомотив-Кузбасс Новокузнецк"_s << QSize(842, 595) << true;
        // Too wide even so: the widest columns are cut down first.
        QTest::newRow("very long names: landscape, cut")
            << u"Очень длинное название команды, которое никак не поместится на странице"_s << QSize(842, 595)
            << false;
    }

    // Portrait where the table fits across, landscape where it needs it, and
    // nothing runs past the right margin; what doesn't fit ends in "…".
    void fittedToThePageWidth()
    {
        QFETCH(QString, name);
        QFETCH(QSize, page);
        QFETCH(bool, whole);
        // Forty rows with the same name as both home and away, so the two team columns widen
        // together.
        Draw draw(40);
        for (int r = 0; r < draw.grid.RowCount(); ++r) {
            draw.grid.SetCellText(matchcol::Home, r, name);
            draw.grid.SetCellText(matchcol::Away, r, name);
        }
        const DrawPages pages(draw.grid, matchColumnsAtStart(), u"1XBet"_s, u"Тираж"_s, kPrinted);
        QTemporaryDir dir;
        const QString pdf = writePdf(dir, pages);
        const poppler::Run info = poppler::info(pdf);
        QVERIFY2(info.ok, qPrintable(info.error));
        QCOMPARE(pageSize(info.out).toSize(), page);

        // Where every word stands: nothing past the right margin (12 mm).
        const poppler::Run boxes = poppler::run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        QVERIFY2(boxes.ok, qPrintable(boxes.error));
        // Captures only xMax, the right edge of each word box in the bbox output of pdftotext.
        const QRegularExpression word(uR"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)")re"_s);
        // 12 mm is 12 / 25.4 inches times 72 points, about 34 points, so on A4 portrait the limit
        // is near 595 - 34 = 561.
        const qreal rightMargin = pageSize(info.out).width() - 12 / 25.4 * 72;
        int words = 0;
        qreal rightmost = 0;
        for (auto it = word.globalMatch(boxes.out); it.hasNext(); ++words)
            rightmost = std::max(rightmost, it.next().captured(1).toDouble());
        QVERIFY(words > 100);
        // Half a point of slack for rounding; the next check, within 5 points of the margin, shows
        // the table was spread to the full width rather than merely kept inside it.
        QVERIFY2(rightmost <= rightMargin + 0.5, qPrintable(QString::number(rightmost)));
        QVERIFY2(rightmost > rightMargin - 5, qPrintable(QString::number(rightmost))); // and across it

        const poppler::Run text = poppler::text(pdf);
        QVERIFY2(text.ok, qPrintable(text.error));
        // whole decides both checks: a cut name is missing from the text and an ellipsis is
        // present; its first five characters must appear either way.
        QCOMPARE(text.out.contains(name), whole);
        QCOMPARE(text.out.contains(u"\u2026"_s), !whole);
        QVERIFY(text.out.contains(name.left(5)));
        for (const QString &caption : matchColumnsAtStart().captions)
            QVERIFY2(text.out.contains(caption), qPrintable(caption));
    }

    // The pages keep the texts they were made from.
    void laterChangesDoNotReachThePages()
    {
        Draw draw(2);
        const DrawPages pages(draw.grid, matchColumnsAtStart(), u"FonBet"_s, u"Тираж"_s, kPrinted);
        // The rows are removed after construction, yet row 2's home name must still print, so
        // DrawPages has to hold the texts itself rather than read the grid when painting.
        draw.grid.RemoveAllRows();
        QTemporaryDir dir;
        const poppler::Run text = poppler::text(writePdf(dir, pages));
        QVERIFY2(text.ok, qPrintable(text.error));
        QVERIFY(text.out.contains(u"Команда 002"_s));
    }

    // An empty draw still prints its heading and captions on one page.
    void emptyDrawIsOnePage()
    {
        const Draw draw(0);
        // No rows and an empty heading text.
        const DrawPages pages(draw.grid, matchColumnsAtStart(), u"FonBet"_s, QString(), kPrinted);
        QTemporaryDir dir;
        int count = 0;
        const poppler::Run text = poppler::text(writePdf(dir, pages, &count));
        QVERIFY2(text.ok, qPrintable(text.error));
        QCOMPARE(count, 1);
        QCOMPARE(poppler::pages(text.out).size(), 1);
        // Pool 1 is one of the captions, printed though there is no row under it.
        QVERIFY(text.out.contains(u"Pool 1"_s));
    }
};

QTEST_MAIN(DrawPagesTest)
#include "tst_drawpages.moc"
