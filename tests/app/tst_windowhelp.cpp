/*
 * Tests the window's help text and what a screen reader is told: header tooltips on the NX and MX
 * grids, the six pick-box tooltips, accessible names and descriptions, radio-button roles and
 * states, and the accessible cells of one NX row. Each test builds its own Fixture, and tests that
 * read grid contents call start() first so that the grids are filled. Tooltips are read from the
 * model's header data, and one test also raises a real tooltip with a QHelpEvent sent to the
 * header viewport.
 */
#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QSet>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Only Table and Cell get words; any other role prints as its number, so an unexpected role still
// shows in the dump.
QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Table:
        return u"Table"_s;
    case QAccessible::Cell:
        return u"Cell"_s;
    default:
        return QString::number(role);
    }
}

} // namespace

// The window explains itself: header and pick-box tooltips, and what a
// screen reader is told.
class WindowHelpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names a grid by object name, a column index and words its header tooltip must
    // contain, ignoring case; MX columns are given as plain numbers.
    void headersExplainTheirColumns_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("sport") << u"NX"_s << 0 << QStringList{u"football"_s, u"league"_s};
        QTest::newRow("Pool X") << u"NX"_s << int(matchcol::PoolX) << QStringList{u"pool"_s, u"draw (X)"_s};
        QTest::newRow("Book 2") << u"NX"_s << int(matchcol::Book2) << QStringList{u"bookmaker"_s, u"away win"_s};
        QTest::newRow("pool joint count")
            << u"NX"_s << int(matchcol::PoolJointCount) << QStringList{u"pool's joint search"_s};
        QTest::newRow("book separate 2")
            << u"NX"_s << int(matchcol::BookSeparate2)
            << QStringList{u"bookmaker's separate search"_s, u"away win"_s, u"averaged"_s};
        QTest::newRow("OBB") << u"NX"_s << int(matchcol::OBB)
                             << QStringList{u"single outcome"_s, u"bookmaker's joint search"_s};
        QTest::newRow("DBB") << u"NX"_s << int(matchcol::DBB)
                             << QStringList{u"Double Bet Bookmaker"_s, u"double chance"_s, u"lowest"_s,
                                            u"bookmaker's joint search"_s, u"9 ranks above 45"_s};
        QTest::newRow("OBP") << u"NX"_s << int(matchcol::OBP) << QStringList{u"pool's separate search"_s};
        QTest::newRow("DBP") << u"NX"_s << int(matchcol::DBP)
                             << QStringList{u"double chance"_s, u"pool's separate search"_s};
        QTest::newRow("AOB") << u"NX"_s << int(matchcol::AOB) << QStringList{u"OBB"_s, u"OBP"_s, u"agree"_s};
        QTest::newRow("ADB") << u"NX"_s << int(matchcol::ADB) << QStringList{u"DBB"_s, u"DBP"_s, u"agree"_s};
        QTest::newRow("Method") << u"MX"_s << 0 << QStringList{u"distribution"_s, u"search"_s};
        QTest::newRow("X,%") << u"MX"_s << 2 << QStringList{u"draw (X)"_s};
        QTest::newRow("Count") << u"MX"_s << 4 << QStringList{u"joint search"_s};
    }

    // Every header has a tooltip; a few are checked for what they say, and the
    // tooltip really shows when the pointer rests on the header.
    void headersExplainTheirColumns()
    {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QStringList, words);
        Fixture f;
        f.start();
        auto *view = f.form.findChild<GridView *>(grid);
        QVERIFY(view);
        // Every tooltip must be longer than 12 characters, and the set of distinct tips must be as
        // large as the column count, so no two headers share a tooltip.
        QSet<QString> distinct;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QString tip = view->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
            QVERIFY2(tip.size() > 12, qPrintable(QString::number(c)));
            distinct << tip;
        }
        QCOMPARE(distinct.size(), view->model()->columnCount());

        const QString tip = view->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        for (const QString &word : words)
            QVERIFY2(tip.contains(word, Qt::CaseInsensitive), qPrintable(tip));

        // A hidden column has no section to hover over, so only the word check applies to it.
        if (view->isColumnHidden(column))
            return;
        QHeaderView *header = view->horizontalHeader();
        // The point is 5 pixels into the section and 9 down, in viewport coordinates;
        // sectionViewportPosition already allows for horizontal scrolling.
        const QPoint at(header->sectionViewportPosition(column) + 5, 9);
        QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &help);
        // Retries until the tooltip shows, since it may not appear within the same call.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        // QToolTip is shared by the whole application, so it is hidden to keep the next data row
        // from seeing this one.
        QToolTip::hideText();
    }

    // In the column header's words, then the box's key.
    void pickBoxesSayWhatTheirColumnHolds()
    {
        Fixture f;
        // Box n stands for column OBB + n, so the six boxes cover six consecutive columns.
        for (int n = 0; n < 6; ++n) {
            const QString tip = f.form.pickBoxes[n]->toolTip();
            const QString header =
                f.form.NX->model()->headerData(matchcol::OBB + n, Qt::Horizontal, Qt::ToolTipRole).toString();
            QVERIFY(!header.isEmpty());
            QVERIFY2(tip.startsWith(header), qPrintable(tip));
            // The tip may be HTML, so it is reduced to plain text before the suffix check; box 0
            // must end with "Alt+1".
            QVERIFY2(QTextDocumentFragment::fromHtml(tip).toPlainText().endsWith(u"Alt+%1"_s.arg(n + 1)),
                     qPrintable(tip));
        }
    }

    // What a screen reader is told: a name for every component, the grids by
    // what they hold, the titles by their text.
    void componentsHaveAccessibleNames()
    {
        Fixture f;
        // The form and its client are added directly; the rest are looked up by name, and a name
        // not found gives null, which fails at the QVERIFY below.
        QList<QWidget *> components{&f.form, f.form.client};
        for (const QString &name : componentNames())
            components << f.form.findChild<QWidget *>(name);
        for (QWidget *widget : std::as_const(components)) {
            QVERIFY(widget);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        const auto name = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name(f.form.NX), u"Matches of the draw"_s);
        QCOMPARE(name(f.form.MX), u"Method rows of the clicked match"_s);
        QCOMPARE(name(f.form.spSkinXFormButton2), u"REFRESH"_s);
        // Before start the title label is empty, so its accessible name falls back to what the
        // label is.
        QCOMPARE(name(f.form.tirage), u"Draw title"_s); // empty: says what it is
        QCOMPARE(name(f.form.mmm), u"Match title"_s);

        // After start and a click on row 1, the titles' names are their texts, and the draw title
        // keeps "Draw title" as its description.
        f.start();
        f.clickCell(matchcol::Home, 1);
        QCOMPARE(name(f.form.tirage), u"Fon draw"_s);
        QCOMPARE(name(f.form.mmm), u"12.12 19:00   Fon B - Guests"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.form.tirage)->text(QAccessible::Description),
                 u"Draw title"_s);
    }

    void radioBoxesAreRadioButtons()
    {
        Fixture f;
        f.start();
        // Only pickBoxes[4] and ch2 are clicked, so these two alone must report checked in the
        // loop.
        f.click(f.form.pickBoxes[4]);
        f.click(f.form.ch2);
        QList<RadioBox *> boxes{f.form.ch1, f.form.ch2, f.form.ch3};
        boxes << f.form.pickBoxes;
        // Three bookmaker boxes plus six pick boxes make 9.
        QCOMPARE(boxes.size(), 9);
        for (RadioBox *box : std::as_const(boxes)) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QCOMPARE(face->text(QAccessible::Name), box->text());
            QVERIFY(face->state().checkable);
            QCOMPARE(bool(face->state().checked), box == f.form.ch2 || box == f.form.pickBoxes[4]);
            // Every box takes no keyboard focus, so none may report itself focusable.
            QVERIFY(!face->state().focusable); // mouse only, as before
        }
    }

    void sportCellSaysHockeyOrFootball()
    {
        Fixture f;
        f.start();
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(f.form.NX)->tableInterface();
        QVERIFY(table);
        // The fixture's feed has football in row 0 and hockey in row 1, read through the table
        // interface's cells.
        QCOMPARE(table->cellAt(0, matchcol::Sport)->text(QAccessible::Name), u"Football"_s);
        QCOMPARE(table->cellAt(1, matchcol::Sport)->text(QAccessible::Name), u"Hockey"_s);
        QCOMPARE(table->cellAt(1, matchcol::Home)->text(QAccessible::Name), u"Fon B"_s);
    }

    // What a screen reader reads for one row: the grid, then each shown cell
    // with its column header, in the shown order.
    void accessibleTreeOfOneRow()
    {
        Fixture f;
        f.start();
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(f.form.NX);
        QAccessibleTableInterface *table = grid->tableInterface();
        // The first dump line describes the grid itself; each following line is one cell of row 1.
        QStringList dump{u"%1 \"%2\" (%3 rows)"_s.arg(roleName(grid->role()),
                                                        grid->text(QAccessible::Name))
                             .arg(table->rowCount())};
        // The loop runs over the accessible table's columns and checks that each cell reports its
        // own row and column.
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface *cell = table->cellAt(1, column);
            QAccessibleTableCellInterface *cellFace = cell->tableCellInterface();
            QCOMPARE(cellFace->columnIndex(), column);
            QCOMPARE(cellFace->rowIndex(), 1);
            const QList<QAccessibleInterface *> headers = cellFace->columnHeaderCells();
            // A cell with no header cell gets an empty header name, not a failure.
            const QString headerName = headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
            dump << u"  %1 \"%2\" under \"%3\""_s.arg(roleName(cell->role()), cell->text(QAccessible::Name),
                                                       headerName);
        }
        // The dump is printed so that a failing comparison can be read against the whole row.
        qInfo().noquote() << u"\n"_s + dump.join(u'\n');
        // One grid line plus 13 cell lines, so the table interface exposes 13 columns for this
        // row.
        QCOMPARE(dump.size(), 1 + 13);
        QCOMPARE(dump[1], u"  Cell \"Hockey\" under \"Sport\""_s);
        QCOMPARE(dump[5], u"  Cell \"Fon B\" under \"Home\""_s);
        // dump[13] is the last exposed column, with the header "DBB".
        QCOMPARE(dump[13], u"  Cell \"12\" under \"DBB\""_s);
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets and tooltips need.
QTEST_MAIN(WindowHelpTest)
#include "tst_windowhelp.moc"
