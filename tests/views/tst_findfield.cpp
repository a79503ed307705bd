#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "views/findfield.h"
#include "views/gridview.h"
#include "views/matchfinder.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window with the match grid, its find field and finder, and window-wide
// Esc and Enter shortcuts such as a window may set for other things.
struct Fixture
{
    GridModel model{matchGridColumns()};
    QWidget window;
    GridView *view = new GridView(&window);
    FindField *field = new FindField(view);
    std::unique_ptr<MatchFinder> finding;
    MatchFinder &finder;
    QShortcut *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QShortcut *enter = new QShortcut(QKeySequence(Qt::Key_Return), &window);

    explicit Fixture(int extraRows = 0) : finding(makeFinder(*view, *field, model)), finder(*finding)
    {
        const QList<QStringList> rows{
            {u"Спартак"_s, u"ЦСКА"_s, u"РФПЛ"_s},
            {u"Arsenal"_s, u"Chelsea"_s, u"Premier League"_s},
            {u"Динамо"_s, u"Салават Юлаев"_s, u"КХЛ Hockey"_s},
            {u"Нефтехимик"_s, u"Металлург"_s, u"КХЛ Hockey"_s},
            {u"Ак Барс"_s, u"Трактор"_s, u"КХЛ, Ёлка cup"_s},
        };
        model.AppendRows(int(rows.size()) + extraRows);
        for (int r = 0; r < model.RowCount(); ++r) {
            const QStringList match = rows.value(r, {u"Home %1"_s.arg(r), u"Away %1"_s.arg(r), u"Liga"_s});
            model.SetCellText(matchcol::Home, r, match[0]);
            model.SetCellText(matchcol::Away, r, match[1]);
            model.SetCellHint(model.CellAt(matchcol::Sport, r), match[2]);
        }
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        window.resize(671, 293);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QList<int> selected() const { return view->selectedRowNumbers(); }
    int current() const { return view->currentIndex().row(); }
    // Typed as a keyboard layout sends it: a key event with the text, for
    // Cyrillic too.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field->edit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The finder works on a grid that has its model.
    static std::unique_ptr<MatchFinder> makeFinder(GridView &view, FindField &field, GridModel &model)
    {
        view.setGridModel(&model);
        return std::make_unique<MatchFinder>(view, field);
    }
};

} // namespace

class FindFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Typing goes to the first matching row: selected, current, and no click,
    // so whatever listens to clicks (the detail panel) hears nothing.
    void typingSelectsTheFirstMatch()
    {
        Fixture f;
        QSignalSpy clicks(f.view, &GridView::cellClicked);
        f.view->selectRow(4);
        f.finder.open();
        QVERIFY(f.field->isVisible());
        QTRY_VERIFY(f.field->edit()->hasFocus());
        f.type(u"кх"_s);
        QCOMPARE(f.selected(), QList<int>{2});
        QCOMPARE(f.current(), 2);
        QCOMPARE(f.field->note(), u"1 of 3"_s);
        f.type(u"л, ё"_s);
        QCOMPARE(f.selected(), QList<int>{4});
        QCOMPARE(f.field->note(), u"1 of 1"_s);
        QCOMPARE(clicks.count(), 0);
    }

    // Enter and next step down, previous up; both wrap around.
    void nextAndPreviousWrap()
    {
        Fixture f;
        f.finder.open();
        f.type(u"КХЛ"_s);
        QCOMPARE(f.current(), 2);
        QTest::keyClick(f.field->edit(), Qt::Key_Return);
        QCOMPARE(f.current(), 3);
        QCOMPARE(f.field->note(), u"2 of 3"_s);
        QTest::keyClick(f.field->edit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.current(), 4);
        f.finder.next();
        QCOMPARE(f.current(), 2);
        QCOMPARE(f.field->note(), u"1 of 3"_s);
        f.finder.previous();
        QCOMPARE(f.current(), 4);
        QCOMPARE(f.selected(), QList<int>{4});
        f.finder.previous();
        QCOMPARE(f.current(), 3);
        // The window's own Enter never heard the field's.
        QCOMPARE(QSignalSpy(f.enter, &QShortcut::activated).count(), 0);
    }

    // Next starts from the row the user is on, wherever they put it.
    void nextFollowsTheUsersRow()
    {
        Fixture f;
        f.finder.open();
        f.type(u"кхл"_s);
        f.view->setCurrentIndex(f.view->model()->index(3, matchcol::Home));
        f.finder.next();
        QCOMPARE(f.current(), 4);
    }

    void noMatchSaysSo()
    {
        Fixture f;
        f.finder.open();
        f.type(u"Арс"_s); // Cyrillic: "Ак Барс"
        QCOMPARE(f.selected(), QList<int>{4});
        f.type(u"е"_s);   // "Арсе": no row; the selection stays
        QCOMPARE(f.field->note(), u"Not found"_s);
        QCOMPARE(f.field->edit()->property("skinState").toString(), u"notfound"_s);
        QCOMPARE(f.selected(), QList<int>{4});
        f.finder.next();
        QCOMPARE(f.field->note(), u"Not found"_s);
        for (int n = 0; n < 4; ++n)
            QTest::keyClick(f.field->edit(), Qt::Key_Backspace);
        QCOMPARE(f.field->note(), QString());
        QCOMPARE(f.field->edit()->property("skinState").toString(), QString());
    }

    // Esc closes the field, even with a window shortcut on Esc, and gives
    // the grid the focus with the found row still selected.
    void escapeClosesTheField()
    {
        Fixture f;
        QSignalSpy windowEscape(f.escape, &QShortcut::activated);
        QSignalSpy dismissed(f.field, &FindField::dismissed);
        f.finder.open();
        f.type(u"Chelsea"_s);
        QTest::keyClick(f.field->edit(), Qt::Key_Escape);
        QVERIFY(f.field->isHidden());
        QTRY_VERIFY(f.view->hasFocus());
        QCOMPARE(f.selected(), QList<int>{1});
        QCOMPARE(windowEscape.count(), 0);
        QCOMPARE(dismissed.count(), 1);

        // Opened again: the same text, selected for typing over.
        f.finder.open();
        QCOMPARE(f.field->text(), u"Chelsea"_s);
        QCOMPARE(f.field->edit()->selectedText(), u"Chelsea"_s);
    }

    // Next with no text yet asks for one; with a text it finds at once and
    // shows the field with its note, leaving the focus where it was.
    void nextWithoutTextOpensTheField()
    {
        Fixture f;
        f.finder.next();
        QVERIFY(f.field->isVisible());
        QTRY_VERIFY(f.field->edit()->hasFocus());
        f.type(u"зенит"_s);
        QTest::keyClick(f.field->edit(), Qt::Key_Escape);
        f.field->edit()->setText(u"Трактор"_s);
        f.view->setFocus();
        QTRY_VERIFY(f.view->hasFocus());
        f.finder.previous();
        QVERIFY(f.field->isVisible());
        QVERIFY(f.view->hasFocus());
        QCOMPARE(f.current(), 4);
    }

    // The field lies over the top right of the grid's rows, inside them.
    void fieldLiesOverTheGrid()
    {
        Fixture f(200);
        f.finder.open();
        const QRect rows = f.view->viewport()->geometry();
        QVERIFY2(rows.contains(f.field->geometry()), qPrintable(u"%1 %2"_s.arg(rows.width()).arg(f.field->width())));
        QVERIFY(f.field->geometry().right() > rows.right() - 10);
        QVERIFY(f.field->geometry().top() < rows.top() + 10);
        QVERIFY(f.view->verticalScrollBar()->isVisible());

        // A match far down is scrolled into view.
        f.type(u"Home 180"_s);
        QCOMPARE(f.current(), 180);
        const QRect row = f.view->visualRect(f.view->model()->index(180, matchcol::Home));
        QVERIFY(f.view->viewport()->rect().intersects(row));

        f.window.resize(500, 293);
        QTRY_VERIFY(f.view->viewport()->geometry().contains(f.field->geometry()));
    }

    // What the note counted is gone with the rows it counted.
    void reloadClearsTheNote()
    {
        Fixture f;
        f.finder.open();
        f.type(u"Arsenal"_s);
        QCOMPARE(f.field->note(), u"1 of 1"_s);
        f.model.RemoveAllRows();
        QCOMPARE(f.field->note(), QString());
        f.finder.next();
        QCOMPARE(f.field->note(), u"Not found"_s);
    }
};

QTEST_MAIN(FindFieldTest)
#include "tst_findfield.moc"
