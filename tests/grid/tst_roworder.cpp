// Header-click sorting against the comparison it has always made: every row
// compared anew with QString::localeAwareCompare (texts) or < (numbers,
// image indices) in a stable sort. The grid sorts on keys read once (a
// collation rank per distinct text); the order must come out the same, row
// for row, on random rows full of equal keys. CTest runs this program under
// LC_ALL=C, ru_RU.UTF-8 and de_DE.UTF-8 (tests/grid/CMakeLists.txt).

#include "grid/gridmodel.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

enum Column { TextKey, NumberKey, ImageKey, Id, ColumnCount };

QList<ColumnSpec> columns()
{
    QList<ColumnSpec> specs(ColumnCount);
    specs[TextKey].kind = CellKind::Text;
    specs[NumberKey].kind = CellKind::Number;
    specs[ImageKey].kind = CellKind::Image;
    specs[Id].kind = CellKind::Text;
    return specs;
}

// Pieces a text is made of: case pairs, Cyrillic with "ё" composed and
// decomposed, German letters a collation folds, digits, spaces, punctuation
// and a soft hyphen that collation ignores.
const QStringList kPieces{
    u"a"_s, u"A"_s, u"b"_s, u"B"_s, u"z"_s, u"Z"_s, u"е"_s, u"Е"_s, u"ё"_s, u"Ё"_s, u"е\u0308"_s,
    u"ж"_s, u"Ж"_s, u"Спартак"_s, u"спартак"_s, u"ЦСКА"_s, u"Зенит"_s, u"ä"_s, u"Ä"_s, u"ß"_s,
    u"ss"_s, u"ö"_s, u"o"_s, u"1"_s, u"10"_s, u"2"_s, u" "_s, u"-"_s, u"."_s, u"\u00AD"_s,
};
const QStringList kNumbers{u"0"_s, u"-0"_s, u"1"_s, u"1.0"_s, u"0.5"_s, u"-3"_s, u"100"_s, u"2.25"_s, u"9"_s, u"45"_s};

QString randomText(QRandomGenerator &random)
{
    QString text;
    for (int n = random.bounded(4); n > 0; --n) // a quarter of them empty
        text += kPieces[random.bounded(int(kPieces.size()))];
    return text;
}

// The ids of the rows in their shown order.
QStringList ids(const GridModel &grid)
{
    QStringList out;
    for (int row = 0; row < grid.RowCount(); ++row)
        out << grid.cellText(Id, row);
    return out;
}

// The sort as the grid always made it, on the rows as they stand.
QStringList referenceSort(const GridModel &grid, int column, Qt::SortOrder order)
{
    const GridRows &cells = grid.cells();
    auto less = [&](int a, int b) {
        switch (cells.kind(column)) {
        case CellKind::Number:
            return cells.number(column, a) < cells.number(column, b);
        case CellKind::Image:
            return cells.image(column, a) < cells.image(column, b);
        case CellKind::Text:
            break;
        }
        return QString::localeAwareCompare(cells.text(column, a), cells.text(column, b)) < 0;
    };
    std::vector<int> rows(std::size_t(grid.RowCount()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return order == Qt::AscendingOrder ? less(a, b) : less(b, a); });
    QStringList out;
    for (int row : rows)
        out << cells.text(Id, row);
    return out;
}

} // namespace

class RowOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QCoreApplication has handed LC_ALL to setlocale(); a locale that
        // is not installed fails here rather than sorting as C.
        const QByteArray wanted = qgetenv("LC_ALL");
        QVERIFY2(!wanted.isEmpty(), "run with LC_ALL set, as CTest does");
        const char *current = std::setlocale(LC_ALL, nullptr);
        QVERIFY2(current && wanted == current, qPrintable(u"%1 missing: run scripts/setup.sh"_s.arg(QString::fromLatin1(wanted))));
        m_collated = wanted != "C";
        const QLocale collation = QLocale().collation();
        QCOMPARE(collation.language() == QLocale::C, !m_collated);
        // The reference itself must collate where the locale does: a
        // collation puts "a" before "B", the C order after.
        QCOMPARE(QString::localeAwareCompare(u"a"_s, u"B"_s) < 0, m_collated);
    }

    void sameOrderAsEveryComparisonCollated_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("rows");
        QTest::newRow("2 rows") << 1u << 2;
        QTest::newRow("17 rows") << 2u << 17;
        QTest::newRow("600 rows") << 3u << 600;
        QTest::newRow("3000 rows") << 4u << 3000;
    }

    // A run of header clicks on random columns in random orders, each sort
    // starting from the order the last left.
    void sameOrderAsEveryComparisonCollated()
    {
        QFETCH(quint32, seed);
        QFETCH(int, rows);
        QRandomGenerator random(seed);
        GridModel grid(columns());
        grid.setDecimalSeparator(u'.');
        grid.AppendRows(rows);
        for (int row = 0; row < rows; ++row) {
            grid.SetCellText(TextKey, row, randomText(random));
            grid.SetCellText(NumberKey, row, kNumbers[random.bounded(int(kNumbers.size()))]);
            grid.SetCellImageIndex(grid.CellAt(ImageKey, row), random.bounded(3));
            grid.SetCellText(Id, row, QString::number(row));
        }
        for (int click = 0; click < 12; ++click) {
            const int column = click < 4 ? TextKey : random.bounded(int(Id));
            const auto order = click % 2 ? Qt::DescendingOrder : Qt::AscendingOrder;
            const QStringList expected = referenceSort(grid, column, order);
            grid.sort(column, order);
            QCOMPARE(ids(grid), expected);
        }
    }

    // Texts a collation finds equal, or that only the empty text's rule
    // keeps apart, keep their order; the cases named here must come out
    // exactly as the reference has them.
    void namedCases_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("empty and ignorable") << QStringList{u"\u00AD"_s, QString(), u"a"_s, QString(), u"\u00AD"_s};
        QTest::newRow("ё composed and not") << QStringList{u"е\u0308"_s, u"ж"_s, u"ё"_s, u"е"_s, u"Ё"_s, u"е\u0308"_s};
        QTest::newRow("case") << QStringList{u"b"_s, u"B"_s, u"a"_s, u"A"_s, u"b"_s, u"a"_s};
        QTest::newRow("digits as text") << QStringList{u"9"_s, u"45"_s, u"100"_s, u"045"_s};
        QTest::newRow("ß and ss") << QStringList{u"ss"_s, u"ß"_s, u"st"_s, u"sr"_s, u"ß"_s};
        QTest::newRow("all equal") << QStringList{u"x"_s, u"x"_s, u"x"_s};
        // UTF-16 order is not code point order above the basic plane, and a
        // NUL ends no QString.
        QTest::newRow("beyond the basic plane") << QStringList{u"\uFF21"_s, u"\U0001F600"_s, u"\uE000"_s, u"\U0001F600"_s};
        QTest::newRow("NUL inside") << QStringList{u"a\0c"_s, u"a\0b"_s, u"a"_s, u"a\0b"_s};
    }

    void namedCases()
    {
        QFETCH(QStringList, texts);
        GridModel grid(columns());
        grid.AppendRows(int(texts.size()));
        for (int row = 0; row < texts.size(); ++row) {
            grid.SetCellText(TextKey, row, texts[row]);
            grid.SetCellText(Id, row, QString::number(row));
        }
        for (const auto order : {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder}) {
            const QStringList expected = referenceSort(grid, TextKey, order);
            grid.sort(TextKey, order);
            QCOMPARE(ids(grid), expected);
        }
    }

private:
    bool m_collated = false;
};

QTEST_GUILESS_MAIN(RowOrderTest)
#include "tst_roworder.moc"
