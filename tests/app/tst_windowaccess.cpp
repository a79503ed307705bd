#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QAccessible>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *face(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList childNames(QAccessibleInterface *parent, QAccessible::Role role)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child && child->role() == role)
            names << child->text(QAccessible::Name);
    }
    return names;
}

QStringList headers(QAccessibleTableInterface *table)
{
    QStringList names;
    for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleInterface *cell = table->cellAt(0, column);
        if (!cell || !cell->tableCellInterface()) {
            names << u"(no cell)"_s;
            continue;
        }
        const QList<QAccessibleInterface *> header = cell->tableCellInterface()->columnHeaderCells();
        names << (header.isEmpty() ? u"(none)"_s : header.first()->text(QAccessible::Name));
    }
    return names;
}

// Walks the tree as a screen reader does, checking that each child knows its
// parent and its place; collects every interface.
void walk(QAccessibleInterface *node, QList<QAccessibleInterface *> &all)
{
    all << node;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        QVERIFY2(child, qPrintable(node->text(QAccessible::Name)));
        QCOMPARE(child->parent(), node);
        QCOMPARE(node->indexOfChild(child), i);
        walk(child, all);
        if (QTest::currentTestFailed())
            return;
    }
}

const QStringList kShownAtStart{u"Sport"_s,  u"#"_s,      u"Date"_s,   u"Time"_s,   u"Home"_s,
                                u"Away"_s,   u"Pool 1"_s, u"Pool X"_s, u"Pool 2"_s, u"Book 1"_s,
                                u"Book X"_s, u"Book 2"_s, u"DBB"_s};

} // namespace

// What a screen reader gets from the window, through Qt's accessibility
// interfaces (what its AT-SPI bridge hands on).
class WindowAccessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A frame (window) under its title, not a filler.
    void windowIsAFrameUnderItsTitle()
    {
        Fixture f;
        QAccessibleInterface *window = face(&f.form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Vorlan"_s);
    }

    // Every button, the caption's two included, has a name; every
    // description is plain text; every child knows its parent and place;
    // and reading all of it, on both pages, prints no warning.
    void wholeTreeReadsCleanly()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        Fixture f;
        for (int page = 0; page < 2; ++page) {
            if (page == 1) {
                f.start();
                f.clickCell(matchcol::Home, 1);
            }
            QList<QAccessibleInterface *> all;
            walk(face(&f.form), all);
            if (QTest::currentTestFailed())
                return;
            QStringList buttons;
            for (QAccessibleInterface *node : std::as_const(all)) {
                const QString name = node->text(QAccessible::Name);
                const QString description = node->text(QAccessible::Description);
                QVERIFY2(!description.contains(u'<'), qPrintable(description));
                const QAccessible::Role role = node->role();
                if (role == QAccessible::PushButton || role == QAccessible::RadioButton
                    || role == QAccessible::PageTab) {
                    QVERIFY2(!name.isEmpty(), qPrintable(node->parent()->text(QAccessible::Name)));
                    if (role == QAccessible::PushButton)
                        buttons << name;
                }
                if (QAccessibleTableInterface *table = node->tableInterface()) {
                    for (int c = 0; c < table->columnCount(); ++c)
                        table->columnDescription(c);
                    table->selectedCells();
                    table->cellAt(table->rowCount(), 0); // past the end: nothing, and no warning
                    table->cellAt(0, table->columnCount());
                }
            }
            QVERIFY2(buttons.contains(u"Minimize"_s) && buttons.contains(u"Close"_s), qPrintable(buttons.join(u", ")));
            QVERIFY(buttons.contains(page == 0 ? u"Start"_s : u"REFRESH"_s));
        }
    }

    void radioBoxesFormNamedGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("bookmakers") << u"Bookmaker"_s << u"spSkinPanel1"_s
                                    << QStringList{u"FonBet"_s, u"MarathonBet"_s, u"1XBet"_s};
        QTest::newRow("pick columns") << u"Pick column"_s << u"spSkinTabSheet2"_s
                                      << QStringList{u"One Bets Bookmaker"_s, u"Double Bets Bookmaker"_s,
                                                     u"One Bets Pool"_s, u"Double Bets Pool"_s,
                                                     u"All One Bets"_s, u"All Double Bets"_s};
    }

    // Each set of boxes is one named group holding them: their container
    // lists the group in their place, and the boxes are its children.
    void radioBoxesFormNamedGroups()
    {
        QFETCH(QString, group);
        QFETCH(QString, container);
        QFETCH(QStringList, boxes);
        Fixture f;
        QAccessibleInterface *holder = face(f.form.findChild<QWidget *>(container));
        QCOMPARE(childNames(holder, QAccessible::Grouping), QStringList{group});
        QVERIFY(childNames(holder, QAccessible::RadioButton).isEmpty());

        QAccessibleInterface *groupFace = nullptr;
        for (int i = 0; i < holder->childCount(); ++i) {
            if (holder->child(i)->role() == QAccessible::Grouping)
                groupFace = holder->child(i);
        }
        QVERIFY(groupFace);
        QCOMPARE(groupFace->parent(), holder);
        QCOMPARE(childNames(groupFace, QAccessible::RadioButton), boxes);
        QCOMPARE(groupFace->childCount(), boxes.size());
        QVERIFY(groupFace->state().invisible); // the draw page isn't shown yet
        f.start();
        QVERIFY(!groupFace->state().invisible);
        for (int i = 0; i < groupFace->childCount(); ++i) {
            auto *box = qobject_cast<RadioBox *>(groupFace->child(i)->object());
            QVERIFY(box);
            QCOMPARE(face(box)->parent(), groupFace);
            QVERIFY(!face(box)->rect().isEmpty());
            QVERIFY(groupFace->rect().contains(face(box)->rect()));
        }
    }

    // Only the shown columns, in their shown order, each under its header:
    // the one pick column shown, never the hidden "1", "X", "2", "Count".
    void matchGridReportsItsShownColumns()
    {
        Fixture f;
        QAccessibleTableInterface *table = face(f.form.NX)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(headers(table), kShownAtStart); // no rows yet, the headers all the same

        f.start();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(headers(table), kShownAtStart);
        QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), u"Fon C"_s);
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Description), u"NHL Hockey"_s);
        QCOMPARE(face(f.form.NX)->childCount(), (3 + 1) * 13);

        f.click(f.form.pickBoxes[4]);
        QStringList shown = kShownAtStart;
        shown.last() = u"AOB"_s;
        QCOMPARE(headers(table), shown);

        QHeaderView *header = f.form.NX->horizontalHeader();
        header->moveSection(header->visualIndex(matchcol::Away), 0);
        shown.move(5, 0);
        QCOMPARE(headers(table), shown);
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), u"Guests"_s);
        QCOMPARE(table->cellAt(2, 5)->text(QAccessible::Name), u"Fon C"_s);
        QCOMPARE(table->columnDescription(0), u"Away"_s);
    }

    // The detail grid has its headers from the start, while it has no row.
    void detailGridHasHeadersFromTheStart()
    {
        Fixture f;
        QAccessibleTableInterface *table = face(f.form.MX)->tableInterface();
        QVERIFY(table);
        const QStringList expected{u"Method"_s, u"1,%"_s, u"X,%"_s, u"2,%"_s, u"Count"_s};
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(headers(table), expected);
        QCOMPARE(childNames(face(f.form.MX), QAccessible::ColumnHeader), expected);

        f.start();
        f.clickCell(matchcol::Home, 0);
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(headers(table), expected);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), u"9"_s);
    }

    // A hidden tab is not among the tab bar's children, reads as not shown,
    // and pressing it does nothing.
    void hiddenTabIsNeitherShownNorPressable()
    {
        Fixture f;
        QAccessibleInterface *bar = face(f.form.Page->tabBar());
        QCOMPARE(childNames(bar, QAccessible::PageTab), QStringList{u"About"_s});
        QAccessibleInterface *about = bar->child(0);
        QVERIFY(!about->state().invisible);
        QVERIFY(about->state().selected);
        QCOMPARE(about->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        f.start();
        QCOMPARE(childNames(bar, QAccessible::PageTab), QStringList{u"FonBet"_s});
        QVERIFY(about->state().invisible);
        QVERIFY(about->actionInterface()->actionNames().isEmpty());
        about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.form.Page->currentIndex(), int(TForm1::kDrawPage));
        QVERIFY(!f.form.Page->isTabVisible(TForm1::kAboutPage));
        QCOMPARE(f.server.requests().size(), 2);
    }

    // Pressing the shown tab works as a click on it.
    void shownTabIsPressable()
    {
        Fixture f;
        f.start();
        f.form.Page->setTabVisible(TForm1::kAboutPage, true); // both shown, as before Start
        QAccessibleInterface *bar = face(f.form.Page->tabBar());
        QCOMPARE(childNames(bar, QAccessible::PageTab), (QStringList{u"About"_s, u"FonBet"_s}));
        bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.form.Page->currentIndex(), int(TForm1::kAboutPage));
        QVERIFY(bar->child(0)->state().selected);
        QVERIFY(!bar->child(1)->state().selected);
    }
};

QTEST_MAIN(WindowAccessTest)
#include "tst_windowaccess.moc"
