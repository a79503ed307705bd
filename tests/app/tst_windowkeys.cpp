#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QApplication>
#include <QTabBar>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = FakeHttpServer::Answer;

namespace {

const QByteArray kMarker = "/refresh/vorlan4.6.txt"_ba;

// The window shown and active, so that its keys reach it.
void activate(TForm1 &form)
{
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

} // namespace

// The window without a mouse: keys that need no focus for the buttons and
// boxes (which still take none), and the grids by keyboard.
class WindowKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startKeysPressStart_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    // Wherever the focus is on the About page (the tab bar is all Tab
    // reaches), the key does what Start does: the check, then the draw.
    void startKeysPressStart()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Fixture f;
        activate(f.form);
        QTabBar *tabs = f.form.Page->tabBar();
        tabs->setFocus();
        QTRY_VERIFY(tabs->hasFocus());
        QTest::keyClick(tabs, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        Fixture::settle(&f.form);
        QCOMPARE(f.paths(), (QStringList{QString::fromLatin1(kMarker), u"/vorlan/fonbet.xml"_s}));
        QCOMPARE(f.form.Page->currentIndex(), int(TForm1::kDrawPage));
        QCOMPARE(f.form.matches().RowCount(), 3);
        QVERIFY(f.desktop.log.isEmpty());
    }

    // Only while Start can be clicked: not during its check, not on the
    // draw page (where Enter belongs to the grid).
    void startKeysOnlyWhereStartCanBeClicked()
    {
        Fixture f;
        activate(f.form);
        Answer slowMarker = Answer::ok("ok"_ba);
        slowMarker.dripHead = true;
        slowMarker.dripBytes = 8;
        slowMarker.dripInterval = 20ms;
        f.server.setAnswer(kMarker, slowMarker);
        QTest::keyClick(&f.form, Qt::Key_Space);
        QVERIFY(f.form.isBusy());
        QVERIFY(!f.form.spSkinXFormButton1->isEnabled());
        QTest::keyClick(&f.form, Qt::Key_Return);
        QTest::keyClick(&f.form, Qt::Key_Space);
        Fixture::settle(&f.form);
        QCOMPARE(f.paths(), (QStringList{QString::fromLatin1(kMarker), u"/vorlan/fonbet.xml"_s}));

        QCOMPARE(f.form.Page->currentIndex(), int(TForm1::kDrawPage));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(&f.form, key);
        QVERIFY(!f.form.isBusy());
        QCOMPARE(f.server.requests().size(), 2);
        QVERIFY(f.desktop.log.isEmpty());
    }

    void bookmakerKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("firstHome");
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << u"ch2"_s << u"Marathon"_s << u"/vorlan/marathon.xml"_s
                                << u"Mar A"_s;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << u"ch3"_s << u"1XBET"_s << u"/vorlan/1xbet.xml"_s
                                << u"One A"_s;
    }

    // As a click on the box: the box is checked, the tab renamed, the feed
    // loaded; the checked box's key, like a click on it, does nothing.
    void bookmakerKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, box);
        QFETCH(QString, tab);
        QFETCH(QString, feed);
        QFETCH(QString, firstHome);
        Fixture f;
        activate(f.form);
        QTest::keyClick(&f.form, Qt::Key(key), Qt::ControlModifier); // the About page: nothing
        QVERIFY(!f.form.isBusy());
        QVERIFY(f.server.requests().isEmpty());
        QVERIFY(f.form.ch1->isChecked());

        f.start();
        f.form.NX->setFocus();
        QTRY_VERIFY(f.form.NX->hasFocus());
        QTest::keyClick(f.form.NX, Qt::Key(key), Qt::ControlModifier);
        Fixture::settle(&f.form);
        auto *chosen = f.form.findChild<RadioBox *>(box);
        QVERIFY(chosen->isChecked());
        QVERIFY(!f.form.ch1->isChecked());
        QCOMPARE(f.form.Page->tabText(TForm1::kDrawPage), tab);
        QCOMPARE(f.paths().last(), feed);
        QCOMPARE(f.cell(matchcol::Home, 0), firstHome);
        QVERIFY(f.form.NX->hasFocus()); // the key took no focus

        const auto before = f.server.requests().size();
        QTest::keyClick(&f.form, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(!f.form.isBusy());
        QCOMPARE(f.server.requests().size(), before);

        QTest::keyClick(&f.form, Qt::Key_1, Qt::ControlModifier);
        Fixture::settle(&f.form);
        QVERIFY(f.form.ch1->isChecked());
        QCOMPARE(f.form.Page->tabText(TForm1::kDrawPage), u"FonBet"_s);
        QCOMPARE(f.paths().last(), u"/vorlan/fonbet.xml"_s);
        QVERIFY(f.desktop.log.isEmpty());
    }

    // A key's error reaches the error box, as the click's does.
    void bookmakerKeyGoesThroughTheErrorGuard()
    {
        Fixture f;
        activate(f.form);
        f.start();
        const QByteArray bad = "<TIRAGE>Bad</TIRAGE>"_ba + match("L", "1", "First", "<>"_ba);
        f.server.setAnswer("/vorlan/marathon.xml"_ba, FakeHttpServer::Answer::ok(bad));
        QTest::keyClick(&f.form, Qt::Key_2, Qt::ControlModifier);
        Fixture::settle(&f.form);
        QCOMPARE(f.desktop.log, QStringList{u"error: '<>' is not a valid floating point value."_s});
        QVERIFY(f.form.ch2->isChecked());
    }

    void pickKeys_data()
    {
        QTest::addColumn<int>("box"); // Alt+box+1
        QTest::addColumn<int>("column");
        QTest::newRow("Alt+1") << 0 << int(matchcol::OBB);
        QTest::newRow("Alt+3") << 2 << int(matchcol::OBP);
        QTest::newRow("Alt+4") << 3 << int(matchcol::DBP);
        QTest::newRow("Alt+5") << 4 << int(matchcol::AOB);
        QTest::newRow("Alt+6") << 5 << int(matchcol::ADB);
    }

    // As a click on the box: the box alone of its six is checked, and its
    // column alone is shown; the bookmaker stays, nothing is loaded, and the
    // focus (and so the painted selection) stays where it was.
    void pickKeys()
    {
        QFETCH(int, box);
        QFETCH(int, column);
        Fixture f;
        activate(f.form);
        const Qt::Key key = Qt::Key(Qt::Key_1 + box);
        QTest::keyClick(&f.form, key, Qt::AltModifier); // the About page: nothing
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::DBB});

        f.start();
        f.clickCell(matchcol::Home, 1);
        QTRY_VERIFY(f.form.NX->hasFocus());
        const auto requests = f.server.requests().size();
        QTest::keyClick(f.form.NX, key, Qt::AltModifier);
        QCOMPARE(f.visiblePickColumns(), QList<int>{column});
        for (int n = 0; n < 6; ++n)
            QCOMPARE(f.form.pickBoxes[n]->isChecked(), n == box);
        QVERIFY(f.form.ch1->isChecked());
        QVERIFY(f.form.NX->hasFocus());
        QVERIFY(f.form.NX->selectionModel()->isRowSelected(1));
        QCOMPARE(f.server.requests().size(), requests);

        // The checked box's key, like a click on it, changes nothing.
        QTest::keyClick(f.form.NX, key, Qt::AltModifier);
        QCOMPARE(f.visiblePickColumns(), QList<int>{column});
        QTest::keyClick(f.form.NX, Qt::Key_2, Qt::AltModifier);
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::DBB});
        QVERIFY(f.form.pickBoxes[TForm1::kDefaultPickBox]->isChecked());
    }

    // A click on a box leaves the focus, and the grid's painted selection,
    // where they were.
    void clickingABoxKeepsTheFocus()
    {
        Fixture f;
        activate(f.form);
        f.start();
        f.clickCell(matchcol::Home, 2);
        QTRY_VERIFY(f.form.NX->hasFocus());
        Fixture::press(f.form.pickBoxes[0]);
        f.click(f.form.ch3);
        QVERIFY(f.form.NX->hasFocus());
        for (QWidget *mouseOnly : {static_cast<QWidget *>(f.form.ch3), static_cast<QWidget *>(f.form.pickBoxes[0]),
                                   static_cast<QWidget *>(f.form.spSkinXFormButton2)})
            QCOMPARE(mouseOnly->focusPolicy(), Qt::NoFocus);
    }

    // Tab and Shift+Tab leave the grid, never move cell by cell in it, and
    // so reach the detail grid and come back.
    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void tabLeavesTheGrid()
    {
        QFETCH(bool, backwards);
        Fixture f;
        activate(f.form);
        f.start();
        f.form.NX->setFocus();
        QTRY_VERIFY(f.form.NX->hasFocus());
        const QModelIndex current = f.form.NX->model()->index(2, matchcol::Away);
        f.form.NX->setCurrentIndex(current);
        const auto tab = [&](QWidget *from) {
            if (backwards)
                QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(from, Qt::Key_Tab);
        };
        tab(f.form.NX);
        QVERIFY(!f.form.NX->hasFocus());
        QCOMPARE(f.form.NX->currentIndex(), current); // no move inside the grid
        for (int n = 0; n < 10 && !f.form.MX->hasFocus(); ++n)
            tab(QApplication::focusWidget());
        QVERIFY(f.form.MX->hasFocus());
        for (int n = 0; n < 10 && !f.form.NX->hasFocus(); ++n)
            tab(QApplication::focusWidget());
        QVERIFY(f.form.NX->hasFocus());
        QCOMPARE(f.form.NX->currentIndex(), current);
    }

    // Arrow keys move the selection and show nothing; Enter shows the
    // current row's match as a click on it does.
    void enterShowsTheCurrentRow()
    {
        Fixture f;
        activate(f.form);
        f.start();
        f.clickCell(matchcol::Home, 0);
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon A - Guests"_s);
        QCOMPARE(f.detail(1, 0), u"9"_s);

        QTest::keyClick(f.form.NX, Qt::Key_Down);
        QTest::keyClick(f.form.NX, Qt::Key_Down);
        QVERIFY(f.form.NX->selectionModel()->isRowSelected(2));
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon A - Guests"_s); // a move is not a click
        QCOMPARE(f.detail(1, 0), u"9"_s);

        QTest::keyClick(f.form.NX, Qt::Key_Return);
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon C - Guests"_s);
        QCOMPARE(f.detail(1, 0), u"100"_s);
        QTest::keyClick(f.form.NX, Qt::Key_Up);
        QTest::keyClick(f.form.NX, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon B - Guests"_s);
        QCOMPARE(f.detail(1, 0), u"45"_s);
        QCOMPARE(f.form.details().RowCount(), 6);
        QVERIFY(f.desktop.log.isEmpty());
        QVERIFY(!f.form.isBusy()); // Enter started no load
    }

    // A grid reached by Tab has a current cell for Enter at once.
    void enterAfterTabShowsTheFirstRow()
    {
        Fixture f;
        activate(f.form);
        f.start();
        f.form.Page->tabBar()->setFocus();
        QTRY_VERIFY(f.form.Page->tabBar()->hasFocus());
        for (int n = 0; n < 10 && !f.form.NX->hasFocus(); ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(f.form.NX->hasFocus());
        QTest::keyClick(f.form.NX, Qt::Key_Return);
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon A - Guests"_s);
    }

    void tooltipsNameTheKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Start") << u"spSkinXFormButton1"_s << QStringList{u"Enter"_s, u"Space"_s, u"Esc"_s};
        QTest::newRow("REFRESH") << u"spSkinXFormButton2"_s << QStringList{u"F5"_s, u"Esc"_s};
        QTest::newRow("FonBet") << u"ch1"_s << QStringList{u"FonBet"_s, u"Ctrl+1"_s};
        QTest::newRow("MarathonBet") << u"ch2"_s << QStringList{u"MarathonBet"_s, u"Ctrl+2"_s};
        QTest::newRow("1XBet") << u"ch3"_s << QStringList{u"1XBet"_s, u"Ctrl+3"_s};
        QTest::newRow("One Bets Bookmaker") << u"spSkinCheckRadioBox1"_s << QStringList{u"One Bet Bookmaker"_s, u"Alt+1"_s};
        QTest::newRow("All Double Bets") << u"spSkinCheckRadioBox6"_s << QStringList{u"All Double Bets"_s, u"Alt+6"_s};
    }

    void tooltipsNameTheKeys()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, words);
        Fixture f;
        auto *widget = f.form.findChild<QWidget *>(control);
        QVERIFY(widget);
        const QString tip = toolTipText(widget);
        for (const QString &word : std::as_const(words))
            QVERIFY2(tip.contains(word), qPrintable(tip));
    }
};

QTEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"
