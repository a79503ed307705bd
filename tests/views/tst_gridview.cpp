/*
 * Exercises GridView over a GridModel holding the three matches, through real mouse and key events
 * on a shown widget. The checks cover which presses emit cellClicked, what a copy puts on the
 * clipboard, how header clicks reorder the model's own rows, and which hints appear. They also
 * cover how column visibility, widths and order are kept, restored or refused, and how the header
 * behaves. Each test builds a fresh Fixture, which fills the model before handing it to the view,
 * so geometry from visualRect is real. The view shows the model through a text proxy, and tests
 * address cells both through the proxy and through grid model indexes.
 */
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tests/views/threematches.h"
#include "views/gridtextproxy.h"
#include "views/gridview.h"

#include <QAbstractItemModelTester>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A shown match grid with the three matches.
struct Fixture
{
    GridModel model{matchGridColumns()};
    GridView view;

    Fixture()
    {
        // The model is filled before setGridModel, so the view starts with the three rows already
        // present.
        fillThreeMatches(model);
        view.setGridModel(&model);
        // A fixed size and a wait until exposed give real cell rectangles; centre and the point
        // (50, 250) below the rows depend on them.
        view.resize(671, 293);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    QPoint centre(int column, int row) const
    {
        // Uses the grid model's own index; textProxyAddsNamesAndHelp checks that such indexes are
        // placed where the shown proxy rows are.
        return view.visualRect(model.index(row, column)).center();
    }

    // Reads the grid model directly, so after a header sort it gives the model's reordered rows.
    QString home(int row) const { return model.cellText(matchcol::Home, row); }
};

} // namespace

class GridViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A click counts only when press and release fall on one cell; column 0, the picture cell,
    // must click like a text cell.
    void clickFiresOnlyForPressAndReleaseOnOneCell_data()
    {
        QTest::addColumn<int>("pressColumn");
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<int>("releaseColumn");
        QTest::addColumn<int>("releaseRow");
        QTest::addColumn<bool>("fires");
        QTest::newRow("same cell") << 4 << 1 << 4 << 1 << true;
        QTest::newRow("picture cell") << 0 << 2 << 0 << 2 << true;
        QTest::newRow("other column") << 4 << 1 << 5 << 1 << false;
        QTest::newRow("other row") << 4 << 1 << 4 << 2 << false;
    }

    void clickFiresOnlyForPressAndReleaseOnOneCell()
    {
        QFETCH(int, pressColumn);
        QFETCH(int, pressRow);
        QFETCH(int, releaseColumn);
        QFETCH(int, releaseRow);
        QFETCH(bool, fires);
        Fixture f;
        QSignalSpy clicks(&f.view, &GridView::cellClicked);
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.centre(pressColumn, pressRow));
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {},
                            f.centre(releaseColumn, releaseRow));
        // The signal carries column then row, the reverse of model.index's argument order.
        QCOMPARE(clicks.count(), fires ? 1 : 0);
        if (fires)
            QCOMPARE(clicks.first(), (QVariantList{pressColumn, pressRow}));
    }

    void otherButtonsAndEmptyAreaFireNothing()
    {
        Fixture f;
        QSignalSpy clicks(&f.view, &GridView::cellClicked);
        // Right and middle clicks on a cell, and a left click below the last row, must emit
        // nothing.
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, f.centre(4, 0));
        QTest::mouseClick(f.view.viewport(), Qt::MiddleButton, {}, f.centre(4, 0));
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(50, 250)); // below the rows
        QCOMPARE(clicks.count(), 0);
        // The same cell clicked with the left button proves the view still emits after the ignored
        // presses.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.centre(4, 0));
        QCOMPARE(clicks.count(), 1);
    }

    // Only plain Return and keypad Enter fire; Ctrl with Return, Space and moving keys do not.
    void keysClickOnlyOnEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("fires");
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << false;
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << false;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << false;
        QTest::newRow("End") << int(Qt::Key_End) << int(Qt::ControlModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    }

    // A key that moves the current cell is not a click; Enter clicks the
    // current cell, wherever the key moves had put it.
    void keysClickOnlyOnEnter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, fires);
        Fixture f;
        // Starting on row 1's away cell means a firing key must report exactly that cell.
        f.view.setCurrentIndex(f.model.index(1, matchcol::Away));
        QSignalSpy clicks(&f.view, &GridView::cellClicked);
        QTest::keyClick(&f.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks.count(), fires ? 1 : 0);
        if (fires)
            QCOMPARE(clicks.first(), (QVariantList{int(matchcol::Away), 1}));
        // Down then Return must click wherever the current cell now is, so the last emission
        // matches currentIndex whatever the tested key did.
        QTest::keyClick(&f.view, Qt::Key_Down);
        QTest::keyClick(&f.view, Qt::Key_Return);
        QCOMPARE(clicks.count(), fires ? 2 : 1);
        QCOMPARE(clicks.last(), (QVariantList{f.view.currentIndex().column(), f.view.currentIndex().row()}));
    }

    // Enter with no current cell: nothing to click.
    void enterWithoutACurrentCellFiresNothing()
    {
        Fixture f;
        // An invalid index leaves no current cell.
        f.view.setCurrentIndex({});
        QSignalSpy clicks(&f.view, &GridView::cellClicked);
        QTest::keyClick(&f.view, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
    }

    // Ctrl+C copies the selected rows; with none selected it leaves the
    // clipboard as it was rather than putting a lone header line there.
    void copyTakesTheSelectedRowsOnly()
    {
        Fixture f;
        f.view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Seeded text shows whether a copy with nothing selected touched the clipboard.
        QGuiApplication::clipboard()->setText(u"kept"_s);
        f.view.clearSelection();
        QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"kept"_s);

        f.view.selectRow(1);
        QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier);
        // Empty parts are dropped, so a trailing newline does not add a line.
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the header, then the row
        QVERIFY2(lines.at(1).contains(u"Bravo"_s), qPrintable(lines.at(1)));
    }

    void headerClicksSortThenFlip()
    {
        Fixture f;
        QSignalSpy clicks(&f.view, &GridView::cellClicked);
        QHeaderView *header = f.view.horizontalHeader();
        // 5 pixels into the Pool1 section and 9 pixels down, inside the 18-pixel header, so the
        // click lands on that caption.
        const QPoint pool1(header->sectionViewportPosition(matchcol::Pool1) + 5, 9);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pool1);
        QCOMPARE(clicks.count(), 0); // the header is not a cell
        // The first click sorts by Pool1, and the model's own rows follow that order.
        QCOMPARE((QStringList{f.home(0), f.home(1), f.home(2)}),
                 (QStringList{u"Bravo"_s, u"Charlie"_s, u"Alpha"_s}));

        // Rows follow the shown order: the first shown row is row 0.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.centre(matchcol::Home, 0));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().at(1).toInt(), 0);
        QCOMPARE(f.home(clicks.first().at(1).toInt()), u"Bravo"_s);

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pool1);
        // A second click on the same caption flips the order to descending, which brings Alpha to
        // the top.
        QCOMPARE(f.view.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(f.home(0), u"Alpha"_s);

        const QPoint home(header->sectionViewportPosition(matchcol::Home) + 5, 9);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, home);
        // Moving to another column starts again ascending; by home name Alpha comes first.
        QCOMPARE(f.view.sortColumn(), int(matchcol::Home));
        QCOMPARE(f.view.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(f.home(0), u"Alpha"_s);
    }

    // text is set only for non-picture columns; cellHint goes to the model; shown is what hintAt
    // must return, and overCell is expected only for the name too long for its column, whose
    // markup comes back unchanged.
    void hints_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cellHint");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("overCell");
        const QString longName = u"Borussia Mönchengladbach & <b>Friends</b>"_s;
        QTest::newRow("cut text, fit flag") << int(matchcol::Home) << longName << QString()
                                            << longName << true;
        QTest::newRow("short text, no hint") << int(matchcol::Home) << u"Ajax"_s << QString()
                                             << QString() << false;
        QTest::newRow("picture with league") << int(matchcol::Sport) << QString()
                                             << u"NHL Hockey"_s << u"NHL Hockey"_s << false;
        QTest::newRow("picture with empty hint") << int(matchcol::Sport) << QString() << QString()
                                                 << QString() << false;
    }

    void hints()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, cellHint);
        QFETCH(QString, shown);
        QFETCH(bool, overCell);
        Fixture f;
        // The Sport cell shows a picture, so its text is left as filled and only its hint varies.
        if (column != matchcol::Sport)
            f.model.SetCellText(column, 0, text);
        f.model.SetCellHint(f.model.CellAt(column, 0), cellHint);
        const GridView::Hint hint = f.view.hintAt(f.centre(column, 0));
        QCOMPARE(hint.text, shown);
        QCOMPARE(hint.overCell, overCell);
        // (50, 250) lies below the three rows, so there is no cell and no hint.
        QCOMPARE(f.view.hintAt(QPoint(50, 250)).text, QString()); // outside the data rows
    }

    void columnsFollowModelVisibility()
    {
        Fixture f;
        // DBB shown and AOB hidden come from the column specs; only the model's SetColumnVisible
        // changes that in the view.
        QVERIFY(!f.view.isColumnHidden(matchcol::DBB));
        QVERIFY(f.view.isColumnHidden(matchcol::AOB));
        f.model.SetColumnVisible(f.model.ColumnAt(matchcol::AOB), true);
        QVERIFY(!f.view.isColumnHidden(matchcol::AOB));
        // The Home column's starting width.
        QCOMPARE(f.view.columnWidth(matchcol::Home), 104);
        QVERIFY(f.view.horizontalHeader()->sectionsMovable());
    }

    // The texts the view adds pass the model through unchanged otherwise.
    void textProxyAddsNamesAndHelp()
    {
        Fixture f;
        // The tester watches the shown model for the rest of the test and reports any breach of
        // the model contract through QtTest.
        QAbstractItemModelTester tester(f.view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.model.SetCellImageIndex(f.model.CellAt(matchcol::Sport, 1), 1);
        // The second list names pictures by image index: row 1, set to index 1, must read Hockey,
        // and row 0 must read Football.
        f.view.setImages({}, {u"Football"_s, u"Hockey"_s});
        // Only the first column gets a name; headerName for Home falls back to the model's own
        // caption.
        f.view.texts()->setHeaderNames({u"Sport"_s});
        f.view.texts()->setHeaderHelp({u"What <b> means"_s, u"Number"_s});

        const QAbstractItemModel *shown = f.view.model();
        QCOMPARE(shown->index(1, matchcol::Sport).data(Qt::AccessibleTextRole).toString(), u"Hockey"_s);
        QCOMPARE(shown->index(0, matchcol::Sport).data(Qt::AccessibleTextRole).toString(), u"Football"_s);
        QCOMPARE(shown->index(0, matchcol::Home).data().toString(), u"Alpha"_s);
        QCOMPARE(f.view.texts()->cellText(shown->index(1, matchcol::Sport)), u"Hockey"_s);
        QCOMPARE(f.view.texts()->cellText(shown->index(2, matchcol::Home)), u"Charlie"_s);
        QCOMPARE(f.view.texts()->headerName(matchcol::Sport), u"Sport"_s);
        QCOMPARE(f.view.texts()->headerName(matchcol::Home), u"Home"_s);
        // Help is plain text: markup in it is shown, not obeyed.
        const QString tip = shown->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(u"&lt;b&gt;"_s), qPrintable(tip));
        // Column 2 has no help entry, so it has no tooltip at all rather than an empty one.
        QVERIFY(!shown->headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());

        // Rows of the grid model itself are placed as the view shows them.
        QCOMPARE(f.view.visualRect(f.model.index(2, matchcol::Home)),
                 f.view.visualRect(shown->index(2, matchcol::Home)));
        QVERIFY(f.view.visualRect(f.model.index(2, matchcol::Home)).isValid());
    }

    void arrangementRoundTrip()
    {
        Fixture f;
        QHeaderView *header = f.view.horizontalHeader();
        header->moveSection(header->visualIndex(matchcol::Away), 0);
        f.view.setColumnWidth(matchcol::Home, 150);
        f.model.SetColumnVisible(f.model.ColumnAt(matchcol::OBB), true);
        f.view.setColumnWidth(matchcol::OBB, 60);
        // OBB's width is set while it is shown and must be kept after it is hidden again.
        f.model.SetColumnVisible(f.model.ColumnAt(matchcol::OBB), false); // hidden keeps its width
        const GridView::Arrangement arranged = f.view.arrangement();
        QCOMPARE(arranged.order.first(), int(matchcol::Away));
        QCOMPARE(arranged.widths[matchcol::Home], 150);
        QCOMPARE(arranged.widths[matchcol::OBB], 60);
        // PoolJoint1 was never touched, so it keeps its starting width.
        QCOMPARE(arranged.widths[matchcol::PoolJoint1], 25);

        Fixture other;
        // A second fixture takes the saved arrangement. OBB stays hidden there because visibility
        // belongs to the model, and showing it reveals the restored 60.
        QVERIFY(other.view.setArrangement(arranged));
        QCOMPARE(other.view.arrangement().widths, arranged.widths);
        QCOMPARE(other.view.arrangement().order, arranged.order);
        QCOMPARE(other.view.columnWidth(matchcol::Home), 150);
        QCOMPARE(other.view.horizontalHeader()->logicalIndex(0), int(matchcol::Away));
        QVERIFY(other.view.isColumnHidden(matchcol::OBB)); // visibility is the model's
        other.model.SetColumnVisible(other.model.ColumnAt(matchcol::OBB), true);
        QCOMPARE(other.view.columnWidth(matchcol::OBB), 60);
    }

    // Only the row with 32 widths and 32 order entries, each 50 wide and with no repeat, is
    // accepted; the others vary the counts or width, or repeat column 3.
    void arrangementThatDoesNotFitIsRefused_data()
    {
        QTest::addColumn<int>("widthsCount");
        QTest::addColumn<int>("orderCount");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("repeated"); // an order entry repeated in place of another, or -1
        QTest::newRow("fits") << 32 << 32 << 50 << -1;
        QTest::newRow("too few widths") << 31 << 32 << 50 << -1;
        QTest::newRow("too many in order") << 32 << 33 << 50 << -1;
        QTest::newRow("no widths") << 0 << 0 << 50 << -1;
        QTest::newRow("zero width") << 32 << 32 << 0 << -1;
        QTest::newRow("negative width") << 32 << 32 << -5 << -1;
        QTest::newRow("huge width") << 32 << 32 << 100000 << -1;
        QTest::newRow("column twice") << 32 << 32 << 50 << 3;
    }

    void arrangementThatDoesNotFitIsRefused()
    {
        QFETCH(int, widthsCount);
        QFETCH(int, orderCount);
        QFETCH(int, width);
        QFETCH(int, repeated);
        Fixture f;
        const GridView::Arrangement before = f.view.arrangement();
        GridView::Arrangement arrangement;
        for (int i = 0; i < widthsCount; ++i)
            arrangement.widths << width;
        // The order runs 31 down to 0, so a successful set puts column 31 first.
        for (int i = 0; i < orderCount; ++i)
            arrangement.order << orderCount - 1 - i;
        // Replacing the first entry, 31, with 3 leaves column 3 listed twice and 31 missing.
        if (repeated >= 0)
            arrangement.order[0] = repeated;
        const bool fits = widthsCount == 32 && orderCount == 32 && width == 50 && repeated < 0;
        QCOMPARE(f.view.setArrangement(arrangement), fits);
        if (fits) {
            QCOMPARE(f.view.horizontalHeader()->logicalIndex(0), 31);
            return;
        }
        // A refused arrangement changes nothing: widths and order equal those read before the
        // attempt.
        QCOMPARE(f.view.arrangement().widths, before.widths);
        QCOMPARE(f.view.arrangement().order, before.order);
    }

    // The header keeps its fixed height whatever its captions would need; a
    // header let free to size itself measures them.
    void headerHeight_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed") << true;
        QTest::newRow("free") << false;
    }

    void headerHeight()
    {
        QFETCH(bool, fixed);
        Fixture f;
        QHeaderView *header = f.view.horizontalHeader();
        if (!fixed) {
            // Lifting the minimum and maximum height frees the header from its fixed height.
            header->setMinimumHeight(0);
            header->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        QFont big = header->font();
        big.setPixelSize(40);
        header->setFont(big);
        if (!fixed) {
            // A free header measures the 40-pixel captions and asks for more than 40 pixels.
            QVERIFY2(header->sizeHint().height() > 40, qPrintable(QString::number(header->sizeHint().height())));
            return;
        }
        int widest = 0;
        for (int c = 0; c < header->count(); ++c)
            widest = std::max(widest, header->sectionSize(c));
        // A fixed header keeps height 18 and reports the widest section as its width, whatever the
        // font.
        QCOMPARE(header->sizeHint(), QSize(widest, 18));
        QCOMPARE(header->height(), 18);
    }

    void resetColumnsFromTheHeaderMenu()
    {
        Fixture f;
        const GridView::Arrangement first = f.view.arrangement();
        QHeaderView *header = f.view.horizontalHeader();
        header->moveSection(header->visualIndex(matchcol::Book2), 0);
        f.view.setColumnWidth(matchcol::Date, 200);
        QCOMPARE(header->contextMenuPolicy(), Qt::ActionsContextMenu);
        // The header's context menu offers exactly one action.
        QCOMPARE(header->actions().size(), 1);
        QAction *reset = header->actions().first();
        QCOMPARE(reset->text(), u"Reset columns"_s);
        // Reset brings back the starting widths and order; Date returns to 65, and visibility
        // stays as the specs set it.
        reset->trigger();
        QCOMPARE(f.view.arrangement().widths, first.widths);
        QCOMPARE(f.view.arrangement().order, first.order);
        QCOMPARE(f.view.columnWidth(matchcol::Date), 65);
        QVERIFY(!f.view.isColumnHidden(matchcol::DBB));
        QVERIFY(f.view.isColumnHidden(matchcol::OBB));
    }

    // Every paint of the header gets the one icon made from its picture, so
    // that the picture is loaded once and Qt's pixmap cache takes it once,
    // however often the grid is reloaded and repainted.
    void headerPictureMadeOnce()
    {
        QTemporaryDir dir;
        // A 16 by 16 red PNG in a temporary folder becomes the Sport header picture of a model
        // that no view shows.
        QImage flag(16, 16, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        const QString path = dir.filePath(u"flag.png"_s);
        QVERIFY(flag.save(path));
        QList<ColumnSpec> columns = matchGridColumns();
        columns[matchcol::Sport].headerImage = path;
        GridModel model(columns);

        const auto icon = [&model] {
            return model.headerData(matchcol::Sport, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
        };
        const QIcon first = icon();
        QVERIFY(!first.isNull());
        const QPixmap shown = first.pixmap(QSize(16, 16));
        QCOMPARE(shown.toImage().pixelColor(8, 8), QColor(Qt::red));
        // Adding then removing rows reloads the model; afterwards every query must return the same
        // icon and pixmap cache keys as the first.
        model.AppendRows(2);
        model.RemoveAllRows();
        for (int paint = 0; paint < 3; ++paint) {
            QCOMPARE(icon().cacheKey(), first.cacheKey());
            QCOMPARE(icon().pixmap(QSize(16, 16)).cacheKey(), shown.cacheKey());
        }
        // Home has no header picture, so it has no decoration at all.
        QVERIFY(!model.headerData(matchcol::Home, Qt::Horizontal, Qt::DecorationRole).isValid());
    }
};

QTEST_MAIN(GridViewTest)
#include "tst_gridview.moc"
