#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "grid/showncolumns.h"
#include "grid/tablewriter.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Three matches with what a feed may hold: a decimal value, Cyrillic, a
// quote, the separators, a line break, a would-be formula, a lone "-".
struct Draw
{
    GridModel grid{matchGridColumns()};

    explicit Draw(QChar decimalSeparator)
    {
        grid.setDecimalSeparator(decimalSeparator);
        grid.AppendRows(3);
        const QString half = u"45"_s + decimalSeparator + u'5';
        const QStringList homes{u"Спартак"_s, u"Team \"A\", Ltd; Co"_s, u"=HYPERLINK(\"x\")"_s};
        const QStringList aways{u"ЦСКА"_s, u"Line\r\nbreak\tand tab"_s, u"-"_s};
        for (int r = 0; r < 3; ++r) {
            grid.SetCellText(matchcol::Num, r, QString::number(r + 1));
            grid.SetCellText(matchcol::Home, r, homes[r]);
            grid.SetCellText(matchcol::Away, r, aways[r]);
            grid.SetCellText(matchcol::Pool1, r, half);
            grid.SetCellText(matchcol::DBB, r, u"1X"_s);
        }
        grid.SetCellImageIndex(grid.CellAt(matchcol::Sport, 1), 1);
    }
};

// Sport, Home, Away, Pool 1 and DBB, shown in that order.
ShownColumns someColumns()
{
    ShownColumns shown;
    shown.numbers = {matchcol::Sport, matchcol::Home, matchcol::Away, matchcol::Pool1, matchcol::DBB};
    shown.captions = {u"Sport"_s, u"Home"_s, u"Away"_s, u"Pool 1"_s, u"DBB"_s};
    shown.imageNames = {u"Football"_s, u"Hockey"_s};
    return shown;
}

// A device that takes a few bytes, then refuses.
class FullDevice final : public QIODevice
{
public:
    FullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        if (m_taken + len > 100)
            return -1;
        m_taken += len;
        return len;
    }

private:
    qint64 m_taken = 0;
};

} // namespace

class TableWriterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableText_data()
    {
        QTest::addColumn<QChar>("decimalSeparator");
        QTest::addColumn<TableForm>("form");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("copy: captions only") << QChar(u'.') << TableForm::TabSeparated << QList<int>{}
                                             << QStringList{} << u"Sport\tHome\tAway\tPool 1\tDBB\n"_s;
        // Tabs and line breaks would split a field: they become blanks. The
        // formula gets its apostrophe; a lone "-" doesn't.
        QTest::newRow("copy: rows in the order given")
            << QChar(u',') << TableForm::TabSeparated << QList<int>{2, 1} << QStringList{}
            << u"Sport\tHome\tAway\tPool 1\tDBB\n"
               "Football\t'=HYPERLINK(\"x\")\t-\t45,5\t1X\n"
               "Hockey\tTeam \"A\", Ltd; Co\tLine  break and tab\t45,5\t1X\n"_s;
        // Decimal comma: ";" between fields, so "45,5" stays one number;
        // quoted where a field holds ";", a quote or a line break.
        QTest::newRow("spreadsheet, decimal comma")
            << QChar(u',') << TableForm::Spreadsheet << QList<int>{0, 1, 2} << QStringList{u"FonBet"_s, u"Тираж 5"_s}
            << u"FonBet;Тираж 5;;;\n"
               "Sport;Home;Away;Pool 1;DBB\n"
               "Football;Спартак;ЦСКА;45,5;1X\n"
               "Hockey;\"Team \"\"A\"\", Ltd; Co\";\"Line\r\nbreak\tand tab\";45,5;1X\n"
               "Football;\"'=HYPERLINK(\"\"x\"\")\";-;45,5;1X\n"_s;
        QTest::newRow("spreadsheet, decimal point")
            << QChar(u'.') << TableForm::Spreadsheet << QList<int>{1} << QStringList{u"FonBet"_s, u"Тираж, 5"_s}
            << u"FonBet,\"Тираж, 5\",,,\n"
               "Sport,Home,Away,Pool 1,DBB\n"
               "Hockey,\"Team \"\"A\"\", Ltd; Co\",\"Line\r\nbreak\tand tab\",45.5,1X\n"_s;
        // The title is feed text too.
        QTest::newRow("spreadsheet, title that would be a formula")
            << QChar(u'.') << TableForm::Spreadsheet << QList<int>{} << QStringList{u"FonBet"_s, u"+7 draw"_s}
            << u"FonBet,'+7 draw,,,\nSport,Home,Away,Pool 1,DBB\n"_s;
    }

    void tableText()
    {
        QFETCH(QChar, decimalSeparator);
        QFETCH(TableForm, form);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, title);
        QFETCH(QString, text);
        const Draw draw(decimalSeparator);
        QCOMPARE(::tableText(draw.grid, someColumns(), rows, form, title), text);
    }

    // The file is the same table as the text, every row, after a byte order
    // mark, in UTF-8, however many blocks it takes.
    void spreadsheetFileIsTheTableInUtf8()
    {
        Draw draw(u',');
        draw.grid.AppendRows(5000);
        for (int r = 3; r < draw.grid.RowCount(); ++r)
            draw.grid.SetCellText(matchcol::Home, r, u"Команда %1"_s.arg(r));
        QList<int> all;
        for (int r = 0; r < draw.grid.RowCount(); ++r)
            all << r;
        const QStringList title{u"MarathonBet"_s, u"Тираж"_s};

        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeSpreadsheetCsv(buffer, draw.grid, someColumns(), title));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 ::tableText(draw.grid, someColumns(), all, TableForm::Spreadsheet, title));
    }

    void refusedWriteIsReported()
    {
        Draw draw(u'.');
        draw.grid.AppendRows(100);
        FullDevice full;
        QVERIFY(!writeSpreadsheetCsv(full, draw.grid, someColumns(), {u"FonBet"_s, u"Title"_s}));
    }

    // A lone empty field is written as "", so that no record is an empty line.
    void loneEmptyFieldIsQuoted()
    {
        const Draw draw(u'.');
        ShownColumns away;
        away.numbers = {matchcol::Date};
        away.captions = {u"Date"_s};
        QCOMPARE(::tableText(draw.grid, away, {0}, TableForm::Spreadsheet), u"Date\n\"\"\n"_s);
    }

    // What vorlan-feed writes for a spreadsheet: the columns shown at start.
    void columnsAtStart()
    {
        const Draw draw(u'.');
        const ShownColumns shown = matchColumnsAtStart();
        QCOMPARE(shown.numbers, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, matchcol::DBB}));
        QCOMPARE(shown.captions, (QStringList{u"Sport"_s, u"#"_s, u"Date"_s, u"Time"_s, u"Home"_s, u"Away"_s,
                                              u"Pool 1"_s, u"Pool X"_s, u"Pool 2"_s, u"Book 1"_s, u"Book X"_s,
                                              u"Book 2"_s, u"DBB"_s}));
        QCOMPARE(shown.text(draw.grid, 1, 0), u"Hockey"_s);
        QCOMPARE(shown.text(draw.grid, 0, 0), u"Football"_s);
        QCOMPARE(shown.text(draw.grid, 0, 4), u"Спартак"_s);
        QCOMPARE(shown.text(draw.grid, 0, 6), u"45.5"_s);
    }
};

QTEST_GUILESS_MAIN(TableWriterTest)
#include "tst_tablewriter.moc"
