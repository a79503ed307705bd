/*
 * Builds real widgets and checks through QAccessible what a screen reader is told of them. The
 * widgets are a shown GridView over a GridModel, a QTabWidget, RadioBox and RadioGroup widgets on
 * a page, and plain widgets and frames. The checks cover table size, header names, cell names and
 * descriptions, child indexes and rectangles, selection, tab pressing, grouping, roles and
 * descriptions. The Grid helper shows the three matches of fillThreeMatches at a fixed size and
 * waits until the window is exposed, so child rectangles and hit tests work on a laid-out view.
 */
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tests/views/threematches.h"
#include "views/accessibility.h"
#include "views/gridaccessible.h"
#include "views/gridtextproxy.h"
#include "views/gridview.h"
#include "views/radiobox.h"
#include "views/radiogroup.h"

#include <QAccessible>
#include <QFrame>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The tests compare these pointers directly, relying on QAccessible keeping one cached interface
// per object.
QAccessibleInterface *face(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A shown match grid with the three matches, the second a hockey one.
struct Grid
{
    GridModel model{matchGridColumns()};
    GridView view;

    Grid()
    {
        fillThreeMatches(model);
        // The second row's sport cell gets a hint, which the accessible cell reports as its
        // description.
        model.SetCellHint(model.CellAt(matchcol::Sport, 1), u"NHL Hockey"_s);
        view.setGridModel(&model);
        view.setImages({QPixmap(16, 16), QPixmap(16, 16)}, {u"Football"_s, u"Hockey"_s});
        view.texts()->setHeaderNames({u"Sport"_s});
        view.resize(671, 293);
        view.show();
        // QVERIFY here records a failure and returns from the constructor only, so the test goes
        // on with an unexposed view and fails in its later checks.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // face takes a non-const QObject, hence the const_cast; the interface is looked up afresh on
    // each call.
    QAccessibleTableInterface *table() const { return face(const_cast<GridView *>(&view))->tableInterface(); }

    // Reads each column's header through the cell in row 0, giving the names in the order the
    // table reports its columns.
    QStringList headerNames() const
    {
        QStringList names;
        for (int c = 0; c < table()->columnCount(); ++c)
            names << table()->cellAt(0, c)->tableCellInterface()->columnHeaderCells().value(0)->text(
                QAccessible::Name);
        return names;
    }
};

} // namespace

// What a screen reader is told of the views' widgets.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Hidden columns are left out, shown ones come in their shown order,
    // and every child is found again where the table says it is.
    void gridReportsShownColumnsInShownOrder()
    {
        Grid g;
        // 13 columns while none is hidden; the row count leaves out the header row.
        QCOMPARE(g.table()->columnCount(), 13);
        QCOMPARE(g.table()->rowCount(), 3);
        g.model.SetColumnVisible(g.model.ColumnAt(matchcol::Date), false);
        // visualIndex turns the logical Home column into its shown place, and moveSection moves it
        // to the front.
        g.view.horizontalHeader()->moveSection(g.view.horizontalHeader()->visualIndex(matchcol::Home), 0);
        QCOMPARE(g.headerNames(), (QStringList{u"Home"_s, u"Sport"_s, u"#"_s, u"Time"_s, u"Away"_s, u"Pool 1"_s,
                                               u"Pool X"_s, u"Pool 2"_s, u"Book 1"_s, u"Book X"_s, u"Book 2"_s,
                                               u"DBB"_s}));
        // cellAt takes shown positions: column 0 is now Home and column 1 Sport, and with Date
        // hidden, shown column 5 is Pool 1, where Charlie's row holds 45.
        QCOMPARE(g.table()->cellAt(2, 0)->text(QAccessible::Name), u"Charlie"_s);
        QCOMPARE(g.table()->cellAt(1, 1)->text(QAccessible::Name), u"Football"_s);
        QCOMPARE(g.table()->cellAt(1, 1)->text(QAccessible::Description), u"NHL Hockey"_s);
        QCOMPARE(g.table()->cellAt(2, 5)->text(QAccessible::Name), u"45"_s);

        QAccessibleInterface *grid = face(&g.view);
        // The children are the header row plus three data rows, each with the 12 shown columns: 4
        // × 12 = 48, with the 12 headers first.
        QCOMPARE(grid->childCount(), (3 + 1) * 12);
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface *child = grid->child(i);
            QCOMPARE(grid->indexOfChild(child), i);
            QCOMPARE(child->parent(), grid);
            QCOMPARE(child->role(), i < 12 ? QAccessible::ColumnHeader : QAccessible::Cell);
            QCOMPARE(grid->child(i), child); // the same interface each time
            const QRect rect = child->rect();
            QVERIFY(!rect.isEmpty());
            // Hit-testing the centre of each child's rectangle must give that same child back.
            QCOMPARE(grid->childAt(rect.center().x(), rect.center().y()), child);
        }
        // One past the last child, row 3, and shown column 12 are all out of range and give null.
        QCOMPARE(grid->child(grid->childCount()), nullptr);
        QCOMPARE(g.table()->cellAt(3, 0), nullptr);
        QCOMPARE(g.table()->cellAt(0, 12), nullptr);
    }

    // After a sort a cell reads what its row then holds.
    void gridCellsFollowASort()
    {
        Grid g;
        QAccessibleInterface *first = g.table()->cellAt(0, matchcol::Home);
        QCOMPARE(first->text(QAccessible::Name), u"Alpha"_s);
        // Emitting the header's click signal sorts by Pool 1 ascending, so Bravo moves to row 0
        // and Alpha to row 2.
        g.view.horizontalHeader()->sectionClicked(matchcol::Pool1); // 9, 45, 100
        // The interface taken before the sort is reused: it stands for a row position, not for
        // Alpha's data.
        QCOMPARE(first->text(QAccessible::Name), u"Bravo"_s);
        QCOMPARE(g.table()->cellAt(2, matchcol::Home)->text(QAccessible::Name), u"Alpha"_s);
    }

    // With no rows the headers are there all the same, and nothing warns.
    void emptyGridHasItsHeaders()
    {
        // Any warning during the test, from any source, fails it.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        Grid g;
        g.model.RemoveAllRows();
        QCOMPARE(g.table()->rowCount(), 0);
        QCOMPARE(g.headerNames().size(), 13);
        QCOMPARE(g.headerNames().first(), u"Sport"_s);
        QCOMPARE(g.headerNames().last(), u"DBB"_s);
        // With no data rows, cellAt(0, 0) gives the header of column 0, and row 1 is out of range.
        QCOMPARE(g.table()->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(g.table()->cellAt(1, 0), nullptr);
        // Only the 13 headers remain as children, as no column is hidden here.
        QCOMPARE(face(&g.view)->childCount(), 13);
        QVERIFY(g.table()->selectedCells().isEmpty());
        QVERIFY(g.table()->selectedColumns().isEmpty());
    }

    // The number the view's events give a cell (QTableView's would count
    // the hidden columns too) is the cell's place in the table, also with
    // columns hidden and moved.
    void eventsNameTheRightCell()
    {
        Grid g;
        g.model.SetColumnVisible(g.model.ColumnAt(matchcol::Num), false);
        g.view.horizontalHeader()->moveSection(g.view.horizontalHeader()->visualIndex(matchcol::Away), 0);
        QAccessibleInterface *grid = face(&g.view);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < g.model.columnCount(); ++column) {
                // childIndex maps a model index to the child number the view's accessibility
                // events carry, or -1 for a hidden column.
                const int child = gridaccessible::childIndex(&g.view, g.view.model()->index(row, column));
                if (g.view.isColumnHidden(column)) {
                    QCOMPARE(child, -1);
                    continue;
                }
                QAccessibleInterface *cell = grid->child(child);
                QVERIFY(cell);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
                QCOMPARE(cell->text(QAccessible::Name),
                         g.view.texts()->cellText(g.view.model()->index(row, column)));
                QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                         g.view.texts()->headerName(column));
            }
        }
        // Row 2's cells start after the header row and rows 0 and 1: (2 + 1) × 12 = 36. With #
        // hidden and Away moved first, Home is shown after Away, Sport, Date and Time, so its
        // index is 36 + 4 = 40.
        QCOMPARE(gridaccessible::childIndex(&g.view, g.view.model()->index(2, matchcol::Home)), (2 + 1) * 12 + 4);
    }

    // Selecting a row through the table is not a click.
    void selectingARowIsNoClick()
    {
        Grid g;
        QSignalSpy clicks(&g.view, &GridView::cellClicked);
        QVERIFY(g.table()->selectRow(1));
        QCOMPARE(g.table()->selectedRows(), QList<int>{1});
        QVERIFY(g.table()->isRowSelected(1));
        QVERIFY(g.table()->cellAt(1, matchcol::Home)->state().selected);
        // Selecting row 1 counts all 13 of its cells as selected.
        QCOMPARE(g.table()->selectedCellCount(), 13);
        QVERIFY(g.table()->unselectRow(1));
        QVERIFY(g.table()->selectedRows().isEmpty());
        // Selecting a column is refused and returns false.
        QVERIFY(!g.table()->selectColumn(1));
        // None of the selections above emitted cellClicked.
        QCOMPARE(clicks.count(), 0);
    }

    // Hidden tabs are left out; a tab hidden after it was read reads as not
    // shown and can't be pressed.
    void tabBarOffersOnlyShownTabs()
    {
        QTabWidget tabs;
        // T&wo holds a mnemonic ampersand, which the accessible name drops, as the later check for
        // "Two" shows.
        for (const QString &name : {u"One"_s, u"T&wo"_s, u"Three"_s})
            tabs.addTab(new QWidget, name);
        tabs.setTabVisible(1, false);
        tabs.resize(300, 200);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QAccessibleInterface *bar = face(tabs.tabBar());
        QCOMPARE(bar->role(), QAccessible::PageTabList);
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            // Only children with the PageTab role are collected; other children of the bar are
            // skipped.
            if (bar->child(i)->role() == QAccessible::PageTab) {
                names << bar->child(i)->text(QAccessible::Name);
                QCOMPARE(bar->indexOfChild(bar->child(i)), i);
                QCOMPARE(bar->child(i)->parent(), bar);
            }
        }
        QCOMPARE(names, (QStringList{u"One"_s, u"Three"_s}));

        // With Two hidden, child 1 is the tab Three, which sits at tab index 2.
        QAccessibleInterface *three = bar->child(1);
        three->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs.currentIndex(), 2);
        QVERIFY(three->state().selected);

        tabs.setTabVisible(1, true);
        QCOMPARE(bar->child(1)->text(QAccessible::Name), u"Two"_s);
        // Taken while Two is shown, so the hide that follows changes a tab whose interface is
        // already in hand.
        QAccessibleInterface *two = bar->child(1);
        tabs.setTabVisible(1, false);
        QVERIFY(two->state().invisible);
        QVERIFY(two->actionInterface()->actionNames().isEmpty());
        // A press on the hidden tab leaves tab 2 current and the tab still hidden.
        two->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs.currentIndex(), 2);
        QVERIFY(!tabs.isTabVisible(1));
    }

    // A named group holds the boxes of its group number; the others stay
    // where they are.
    void radioGroupHoldsItsBoxes()
    {
        QWidget page;
        QList<RadioBox *> first;
        for (int i = 0; i < 3; ++i)
            first << new RadioBox(u"a%1"_s.arg(i), 1, &page);
        auto *label = new QFrame(&page);
        auto *second = new RadioBox(u"b"_s, 2, &page);
        // Created last, the group still gathers the group-1 boxes made before it.
        new RadioGroup(u"Firsts"_s, 1, &page);
        QAccessibleInterface *container = face(&page);
        // The page has six child widgets but three accessible children: the group stands in for
        // its three boxes, followed by the frame and the group-2 box.
        QCOMPARE(container->childCount(), 3);
        QAccessibleInterface *group = container->child(0);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), u"Firsts"_s);
        QCOMPARE(group->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(group->child(i)->object(), first[i]);
            QCOMPARE(face(first[i])->parent(), group);
            QCOMPARE(group->indexOfChild(face(first[i])), i);
        }
        QCOMPARE(container->child(1)->object(), label);
        QCOMPARE(container->child(2)->object(), second);
        QCOMPARE(face(second)->parent(), container);
        QCOMPARE(container->indexOfChild(group), 0);
        QCOMPARE(container->indexOfChild(face(second)), 2);
    }

    void roles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::newRow("top-level widget") << u"window"_s << int(QAccessible::Window);
        QTest::newRow("child widget") << u"child"_s << int(QAccessible::Client);
        QTest::newRow("frame") << u"frame"_s << int(QAccessible::Pane);
    }

    // A window is a frame to a screen reader, a plain frame inside it a panel.
    void roles()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        // Called on each row before any interface of the new widgets is requested.
        accessibility::install();
        QWidget window;
        window.setWindowTitle(u"Title"_s);
        QWidget *child = new QWidget(&window);
        QFrame *frame = new QFrame(&window);
        // Picks the widget for the row: the window with no parent, a plain child widget, or a
        // QFrame.
        QWidget *which = kind == u"window"_s ? &window : kind == u"child"_s ? child : frame;
        QCOMPARE(int(face(which)->role()), role);
        if (which == &window)
            QCOMPARE(face(which)->text(QAccessible::Name), u"Title"_s);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("plain");
        QTest::newRow("plain") << u"Key: Alt+1"_s << u"Key: Alt+1"_s;
        QTest::newRow("two lines") << u"What\nKey: F5"_s << u"What\nKey: F5"_s;
        // Qt::convertFromPlainText escapes < and & and wraps the text in a paragraph; the plain
        // form restores them and puts the second paragraph on a new line.
        QTest::newRow("rich") << Qt::convertFromPlainText(u"9 < 45 & more"_s) + u"<p>Key: Alt+2</p>"_s
                              << u"9 < 45 & more\nKey: Alt+2"_s;
    }

    // A radio box's description is its tooltip as plain text.
    void plainText()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, plain);
        QCOMPARE(accessibility::plainText(toolTip), plain);
        QWidget page;
        auto *box = new RadioBox(u"box"_s, 1, &page);
        box->setToolTip(toolTip);
        // The box's accessible description must be the same conversion of its tooltip.
        QCOMPARE(face(box)->text(QAccessible::Description), plain);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
