#include "app/mainwindow.h"
#include "grid/gridlayouts.h"
#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>


using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = FakeHttpServer::Answer;

namespace {

const QByteArray kMarker = "/refresh/vorlan4.6.txt"_ba;

// The feed in small pieces, far apart: a load that takes a few seconds.
Answer dripping(const QByteArray &body)
{
    Answer answer = Answer::ok(body);
    answer.dripBytes = 16;
    answer.dripInterval = 20ms;
    return answer;
}

// body under a head of known size, falling silent after its first `sent`
// bytes: the label's count says when all of them are in.
Answer stallingAfter(const QByteArray &body, qsizetype sent)
{
    Answer answer;
    answer.rawHead = "HTTP/1.1 200 OK\r\nContent-Length: "_ba + QByteArray::number(body.size()) + "\r\n\r\n"_ba;
    answer.body = body;
    answer.stallAfter = sent;
    return answer;
}

} // namespace

// The window while a check or a load runs: it goes on taking input, shows
// progress, lets the user stop or replace the work, and closes at once.
class WindowWorkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closingEndsTheWorkAtOnce_data()
    {
        QTest::addColumn<bool>("duringTheCheck"); // else during Start's load
        QTest::newRow("during the check") << true;
        QTest::newRow("during the load") << false;
    }

    void closingEndsTheWorkAtOnce()
    {
        QFETCH(bool, duringTheCheck);
        Fixture f;
        Answer silent = Answer::ok("ok"_ba);
        silent.silent = true;
        if (duringTheCheck)
            f.server.setAnswer(kMarker, silent);
        else
            f.server.setAnswer("/vorlan/fonbet.xml"_ba, dripping(kFonbet));
        QFile::remove(OwnSettings::file());
        Fixture::press(f.form.spSkinXFormButton1);
        QTRY_COMPARE(f.server.requests().size(), duringTheCheck ? 1 : 2);
        QVERIFY(f.form.isBusy());
        QElapsedTimer clock;
        clock.start();

        QVERIFY(f.form.close());

        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!f.form.isBusy());
        QVERIFY(!f.form.isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(QFile::exists(OwnSettings::file())); // the arrangement, as on any close
        QTRY_COMPARE(f.server.abandonedAnswers(), 1);
        QCOMPARE(f.desktop.log, QStringList{u"close"_s});
    }

    // Whatever the user asks for while a load runs replaces it: the earlier
    // connection closes and the grid ends with what was asked for last.
    void laterLoadReplacesTheRunningOne_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstHome");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("tab");
        QTest::newRow("another bookmaker") << u"1XBet"_s << u"1x draw"_s << u"One A"_s << 1 << u"1XBET"_s;
        QTest::newRow("REFRESH") << u"REFRESH"_s << u"Marathon draw"_s << u"Mar A"_s << 2 << u"Marathon"_s;
        QTest::newRow("F5") << u"F5"_s << u"Marathon draw"_s << u"Mar A"_s << 2 << u"Marathon"_s;
    }

    void laterLoadReplacesTheRunningOne()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(QString, firstHome);
        QFETCH(int, rows);
        QFETCH(QString, tab);
        Fixture f;
        f.start();
        f.server.setAnswer("/vorlan/marathon.xml"_ba, dripping(kMarathon + kMarathon));
        Fixture::press(f.form.ch2);
        QCOMPARE(f.form.Page->tabText(1), u"Marathon"_s); // at once, before any byte
        QTRY_VERIFY(f.form.tirage->text().contains(u"bytes"_s));
        QVERIFY(f.form.tirage->text().startsWith(u"Loading MarathonBet\u2026"_s));
        QVERIFY(f.form.isBusy());
        QCOMPARE(f.form.matches().RowCount(), 0);

        f.server.setAnswer("/vorlan/marathon.xml"_ba, Answer::ok(kMarathon));
        if (action == u"1XBet")
            Fixture::press(f.form.ch3);
        else if (action == u"REFRESH")
            Fixture::press(f.form.spSkinXFormButton2);
        else
            QTest::keyClick(&f.form, Qt::Key_F5);
        Fixture::settle(&f.form);

        QTRY_COMPARE(f.server.abandonedAnswers(), 1);
        QCOMPARE(f.form.tirage->text(), title);
        QCOMPARE(f.form.matches().RowCount(), rows);
        QCOMPARE(f.cell(matchcol::Home, 0), firstHome);
        QCOMPARE(f.form.Page->tabText(1), tab);
        QCOMPARE(f.server.requests().size(), 4); // marker, FonBet, the replaced load, the last
        // Nothing of the replaced load turns up later.
        QTest::qWait(200);
        QCOMPARE(f.form.tirage->text(), title);
        QCOMPARE(f.form.matches().RowCount(), rows);
        QVERIFY(f.desktop.log.isEmpty());
    }

    void titleShowsTheBytesAsTheyCome()
    {
        Fixture f;
        f.start();
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, dripping(kFonbet));
        QStringList seen;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (seen.value(seen.size() - 1) != f.form.tirage->text())
                seen << f.form.tirage->text();
        });
        watch.start(5);
        Fixture::press(f.form.spSkinXFormButton2);
        Fixture::settle(&f.form);
        watch.stop();

        QCOMPARE(f.form.tirage->text(), u"Fon draw"_s);
        QStringList loading;
        for (const QString &text : std::as_const(seen)) {
            if (text.startsWith(u"Loading FonBet\u2026 "_s))
                loading << text;
        }
        QVERIFY2(loading.size() >= 3, qPrintable(seen.join(u" | "_s)));
        qint64 last = 0;
        for (const QString &text : std::as_const(loading)) {
            const QString count = text.section(u' ', 2, 2);
            QVERIFY2(text.endsWith(u" bytes"_s), qPrintable(text));
            QVERIFY2(count.toLongLong() > last, qPrintable(seen.join(u" | "_s)));
            last = count.toLongLong();
        }
    }

    // Esc stops what runs: a stopped check leaves Start to be pressed again,
    // a stopped load shows the matches that had come, marked incomplete.
    void escapeStopsTheCheck()
    {
        Fixture f;
        Answer silent = Answer::ok("ok"_ba);
        silent.silent = true;
        f.server.setAnswer(kMarker, silent);
        Fixture::press(f.form.spSkinXFormButton1);
        QTRY_COMPARE(f.server.requests().size(), 1);
        QVERIFY(!f.form.spSkinXFormButton1->isEnabled());
        QCOMPARE(f.form.spSkinXFormButton1->text(), u"Checking\u2026"_s);

        QTest::keyClick(&f.form, Qt::Key_Escape);
        Fixture::settle(&f.form);

        QTRY_COMPARE(f.server.abandonedAnswers(), 1);
        QCOMPARE(f.form.Page->currentIndex(), 0);
        QVERIFY(!f.form.Page->isTabVisible(1));
        QVERIFY(f.form.spSkinXFormButton1->isEnabled());
        QCOMPARE(f.form.spSkinXFormButton1->text(), u"Start"_s);
        QVERIFY(f.desktop.log.isEmpty()); // no message: the user stopped it
        QVERIFY(!QApplication::overrideCursor());

        f.server.setAnswer(kMarker, Answer::ok("ok"_ba));
        f.start();
        QCOMPARE(f.form.tirage->text(), u"Fon draw"_s);
    }

    void escapeStopsTheLoad_data()
    {
        QTest::addColumn<bool>("onStart"); // else a reload on the draw page
        QTest::newRow("reload") << false;
        QTest::newRow("Start's load") << true;
    }

    void escapeStopsTheLoad()
    {
        QFETCH(bool, onStart);
        Fixture f;
        if (!onStart)
            f.start();
        // The title and the first match, then silence.
        const qsizetype sent = kFonbet.indexOf("</MATCH>") + 8;
        const Answer stall = stallingAfter(kFonbet, sent);
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, stall);
        Fixture::press(onStart ? f.form.spSkinXFormButton1 : f.form.spSkinXFormButton2);
        const QString allIn = u"Loading FonBet\u2026 %1 bytes"_s.arg(stall.rawHead.size() + sent);
        QTRY_COMPARE(f.form.tirage->text(), allIn);
        // On the About page, Start tells the same.
        if (onStart)
            QCOMPARE(f.form.spSkinXFormButton1->text(), u"Loading\u2026 %1 bytes"_s.arg(stall.rawHead.size() + sent));

        QTest::keyClick(&f.form, Qt::Key_Escape);
        Fixture::settle(&f.form);

        QCOMPARE(f.form.matches().RowCount(), 1);
        QCOMPARE(f.cell(matchcol::Home, 0), u"Fon A"_s);
        QCOMPARE(f.form.tirage->text(), u"Fon draw (incomplete)"_s);
        QVERIFY2(toolTipText(f.form.tirage).endsWith(u"\nstopped by the user"_s), qPrintable(toolTipText(f.form.tirage)));
        QTRY_COMPARE(f.server.abandonedAnswers(), 1);
        QVERIFY(f.desktop.log.isEmpty());
        // A stopped Start stays on the About page, and Start works again.
        QCOMPARE(f.form.Page->currentIndex(), onStart ? 0 : 1);
        QVERIFY(f.form.spSkinXFormButton1->isEnabled());
        QCOMPARE(f.form.spSkinXFormButton1->text(), u"Start"_s);
        if (onStart) {
            f.server.setAnswer("/vorlan/fonbet.xml"_ba, Answer::ok(kFonbet));
            f.start();
            QCOMPARE(f.form.matches().RowCount(), 3);
        }
    }

    // Stopped inside the first match: the fill takes what came, as after any
    // cut, and stops at its first missing number with the error box; the
    // mark names the stop first.
    void escapeInsideTheFirstMatch()
    {
        Fixture f;
        f.start();
        const qsizetype sent = kFonbet.indexOf("<P1>");
        const Answer stall = stallingAfter(kFonbet, sent);
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, stall);
        Fixture::press(f.form.spSkinXFormButton2);
        QTRY_COMPARE(f.form.tirage->text(), u"Loading FonBet\u2026 %1 bytes"_s.arg(stall.rawHead.size() + sent));

        QTest::keyClick(&f.form, Qt::Key_Escape);
        Fixture::settle(&f.form);

        QCOMPARE(f.desktop.log, QStringList{u"error: '' is not a valid floating point value."_s});
        QCOMPARE(f.form.matches().RowCount(), 1);
        QCOMPARE(f.form.tirage->text(), u"Fon draw (incomplete)"_s);
        QVERIFY2(toolTipText(f.form.tirage)
                     .endsWith(u"\nstopped by the user; stopped at match 1: '' in Pool 1 is not a number"_s),
                 qPrintable(toolTipText(f.form.tirage)));
    }

    void escapeWithNothingRunningDoesNothing()
    {
        Fixture f;
        f.start();
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QVERIFY(!f.form.isBusy());
        QCOMPARE(f.form.tirage->text(), u"Fon draw"_s);
        QCOMPARE(f.server.requests().size(), 2);
    }

    void secondStartPressIsIgnored()
    {
        Fixture f;
        Answer slowMarker = Answer::ok("ok"_ba);
        slowMarker.dripHead = true;
        slowMarker.dripBytes = 8;
        slowMarker.dripInterval = 20ms;
        f.server.setAnswer(kMarker, slowMarker);
        Fixture::press(f.form.spSkinXFormButton1);
        QVERIFY(!f.form.spSkinXFormButton1->isEnabled());
        Fixture::press(f.form.spSkinXFormButton1);
        f.form.spSkinXFormButton1Click(); // even past the disabled button
        Fixture::settle(&f.form);

        QCOMPARE(f.paths(), (QStringList{QString::fromLatin1(kMarker), u"/vorlan/fonbet.xml"_s}));
        QCOMPARE(f.form.Page->currentIndex(), 1);
        QCOMPARE(f.form.matches().RowCount(), 3);
    }

    // Clicks while a load runs act when they are made, never later.
    void clicksDuringALoadActAtOnce()
    {
        Fixture f;
        f.start();
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, dripping(kFonbet));
        Fixture::press(f.form.spSkinXFormButton2);
        QVERIFY(f.form.isBusy());
        Fixture::press(f.form.pickBoxes[4]); // "All One Bets"
        QVERIFY(f.form.isBusy());
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::AOB});
        Fixture::press(f.form.pickBoxes[0]);
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::OBB});
        // The draw being replaced can't be saved meanwhile: its rows are gone.
        QVERIFY(!f.form.saveDrawAction->isEnabled());
        Fixture::settle(&f.form);
        QVERIFY(f.form.saveDrawAction->isEnabled());

        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::OBB});
        QVERIFY(f.form.pickBoxes[0]->isChecked());
        QVERIFY(f.form.ch1->isChecked());
        QCOMPARE(f.form.matches().RowCount(), 3);
        QCOMPARE(f.server.requests().size(), 3);
    }
};

QTEST_MAIN(WindowWorkTest)
#include "tst_windowwork.moc"
