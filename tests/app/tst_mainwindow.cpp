#include "app/desktop.h"
#include "app/skin.h"
#include "tests/app/windowfixture.h"
#include "views/linklabel.h"
#include "app/mainwindow.h"
#include "views/radiobox.h"
#include "feeds/httpclient.h"
#include "feeds/vendor.h"
#include "tests/support/fakehttpserver.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "views/gridview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

// Lets drawTitleTellsWhatHappened_data hold an Answer per row.
Q_DECLARE_METATYPE(FakeHttpServer::Answer)

namespace {

// Icons are compared by their 16×16 pictures, since QIcon has no content equality.
bool sameImage(const QIcon &a, const QIcon &b)
{
    return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

} // namespace

// Each slot makes a fresh Fixture, so no window or server state carries over between slots.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The name is printed when a lookup fails, so a missing component is identified.
    void componentsCarryTheirNames()
    {
        Fixture f;
        for (const QString &name : componentNames())
            QVERIFY2(f.form.findChild<QWidget *>(name), qPrintable(name));
    }

    // Expected pixel rectangles relative to each widget's parent; Page's 685×508 matches the
    // client size that storedStateAtStart checks.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Page") << u"Page"_s << QRect(0, 0, 685, 508);
        QTest::newRow("Image1") << u"Image1"_s << QRect(0, 0, 683, 486);
        QTest::newRow("start") << u"spSkinXFormButton1"_s << QRect(448, 360, 121, 25);
        QTest::newRow("panel") << u"spSkinPanel1"_s << QRect(0, 0, 683, 41);
        QTest::newRow("ch1") << u"ch1"_s << QRect(8, 8, 65, 25);
        QTest::newRow("ch2") << u"ch2"_s << QRect(72, 8, 89, 25);
        QTest::newRow("ch3") << u"ch3"_s << QRect(168, 8, 57, 25);
        QTest::newRow("tirage") << u"tirage"_s << QRect(240, 8, 345, 21);
        QTest::newRow("refresh") << u"spSkinXFormButton2"_s << QRect(592, 8, 75, 25);
        QTest::newRow("NX") << u"NX"_s << QRect(2, 43, 671, 293);
        QTest::newRow("box1") << u"spSkinCheckRadioBox1"_s << QRect(8, 336, 129, 25);
        QTest::newRow("box6") << u"spSkinCheckRadioBox6"_s << QRect(8, 456, 113, 25);
        QTest::newRow("mmm") << u"mmm"_s << QRect(192, 336, 457, 21);
        QTest::newRow("MX") << u"MX"_s << QRect(192, 360, 481, 121);
    }

    // Looked up by object name; a null result fails before geometry() is called.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Fixture f;
        auto *widget = f.form.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    // Checks the state before any click: About in front, no requests made and nothing logged.
    void storedStateAtStart()
    {
        Fixture f;
        TForm1 &form = f.form;
        QCOMPARE(form.windowTitle(), u"Vorlan"_s);
        QCOMPARE(form.client->size(), QSize(685, 508));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(form.minimumSize(), form.maximumSize()); // fixed size
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.Page->count(), 2);
        QCOMPARE(form.Page->tabText(0), u"About"_s);
        QCOMPARE(form.Page->tabText(1), u"FonBet"_s);
        // Tab icons come from ImageList2: index 0 for About, 1 for FonBet.
        QVERIFY(sameImage(form.Page->tabIcon(0), form.ImageList2[0]));
        QVERIFY(sameImage(form.Page->tabIcon(1), form.ImageList2[1]));
        // After the creation handler: About alone, in front.
        QCOMPARE(form.Page->currentIndex(), 0);
        // The draw tab exists but is hidden until Start succeeds.
        QVERIFY(form.Page->isTabVisible(0));
        QVERIFY(!form.Page->isTabVisible(1));
        QVERIFY(form.ch1->isChecked());
        QVERIFY(!form.ch2->isChecked() && !form.ch3->isChecked());
        // Only the second pick box (index 1) starts checked.
        for (int n = 0; n < 6; ++n)
            QCOMPARE(form.pickBoxes[n]->isChecked(), n == 1);
        // That box shows the DBB column alone.
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::DBB});
        // Every column up to Book2 is shown; past it only DBB. For example Book2 is visible, OBB
        // hidden, DBB visible.
        for (int c = 0; c <= matchcol::ADB; ++c)
            QCOMPARE(form.NX->isColumnHidden(c), c > matchcol::Book2 && c != matchcol::DBB);
        QCOMPARE(form.spSkinShadowLabel1->text(), u"Version: 4.6"_s);
        QCOMPARE(form.tirage->text(), QString());
        QCOMPARE(form.mmm->text(), QString());
        // The detail grid has 5 columns but no rows until a match is clicked.
        QCOMPARE(form.details().RowCount(), 0);
        QCOMPARE(form.details().columnCount(), 5);
        // Nothing is fetched until Start is pressed.
        QVERIFY(f.server.requests().isEmpty()); // no network at start
        QVERIFY(f.desktop.log.isEmpty());
    }

    // Both statuses count as a live version.
    void startButtonPasses_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("302") << 302;
    }

    // A 200 or a 302 on the version check lets Start load the Fonbet feed.
    void startButtonPasses()
    {
        QFETCH(int, status);
        Fixture f;
        auto answer = FakeHttpServer::Answer::withStatus(status);
        // The redirect is not followed: the path list below has no "/elsewhere".
        if (status == 302)
            answer = FakeHttpServer::Answer::redirect(302, "/elsewhere"_ba);
        f.server.setAnswer("/refresh/vorlan4.6.txt"_ba, answer);
        f.start();
        // The version check comes first, then exactly one feed request.
        QCOMPARE(f.paths(), (QStringList{u"/refresh/vorlan4.6.txt"_s, u"/vorlan/fonbet.xml"_s}));
        // After a successful start, About is hidden and the draw page is shown.
        QVERIFY(!f.form.Page->isTabVisible(0));
        QVERIFY(f.form.Page->isTabVisible(1));
        QCOMPARE(f.form.Page->tabText(1), u"FonBet"_s);
        QVERIFY(sameImage(f.form.Page->tabIcon(1), f.form.ImageList2[1]));
        QVERIFY(f.form.ch1->isChecked());
        QCOMPARE(f.form.tirage->text(), u"Fon draw"_s);
        // The fixture's Fonbet feed holds three matches; row 1's home team is "Fon B".
        QCOMPARE(f.form.matches().RowCount(), 3);
        QCOMPARE(f.cell(matchcol::Home, 1), u"Fon B"_s);
        QVERIFY(f.desktop.log.isEmpty());
    }

    // Any of these statuses on the version check counts as a retired version.
    void retiredVersionTakesTheUpdatePath_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        QTest::newRow("301") << 301;
    }

    // Checks that a retired version shows the update message, opens the download page and closes,
    // without loading a feed.
    void retiredVersionTakesTheUpdatePath()
    {
        QFETCH(int, status);
        Fixture f;
        // The 301 points back to the same path, yet only that path appears in the request list
        // checked below.
        f.server.setAnswer("/refresh/vorlan4.6.txt"_ba,
                           status == 301 ? FakeHttpServer::Answer::redirect(301, "/refresh/vorlan4.6.txt"_ba)
                                         : FakeHttpServer::Answer::withStatus(status));
        const QUrl url = f.server.url();
        // A plain click: start() is not used, as this path never reaches the draw page.
        f.click(f.form.spSkinXFormButton1);
        // The order matters: the message first, then the browser opened, then the window closed.
        QCOMPARE(f.desktop.log,
                 (QStringList{u"message: "_s + vendor::updateMessage(url),
                              u"open: "_s + vendor::downloadPageUrl(url).toString(), u"close"_s}));
        // The update message carries its Russian line after \r even in this untranslated run.
        QVERIFY(vendor::updateMessage(url).contains(u"\rОбновите программу с сайта!"_s));
        QVERIFY(!f.form.isVisible());
        // Every request was the version check, so no feed was fetched.
        for (const auto &request : f.server.requests())
            QCOMPARE(request.path, "/refresh/vorlan4.6.txt"_ba); // no feed was loaded
    }

    // Each kind of failure on the version check must keep About in front and log one message
    // naming the cause.
    void unreachableServerKeepsTheAboutPage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // a part of it, in any case
        QTest::newRow("refused") << u"refused"_s << u"connection refused"_s;
        // "300 ms" follows from the probe timeout set in the test.
        QTest::newRow("silent") << u"silent"_s << u"no answer within 300 ms"_s;
        QTest::newRow("reset") << u"reset"_s << u"connection"_s;
    }

    // Covers refused, silent and reset connections on Start's version check.
    void unreachableServerKeepsTheAboutPage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Fixture f;
        // Shortens the wait for the silent case, which sets the 300 ms in its message.
        f.http.setProbeTimeout(std::chrono::milliseconds(300));
        FakeHttpServer::Answer marker = FakeHttpServer::Answer::ok("ok"_ba);
        // silent: the server never answers; reset: it drops the connection.
        marker.silent = kind == u"silent";
        marker.reset = kind == u"reset";
        f.server.setAnswer("/refresh/vorlan4.6.txt"_ba, marker);
        // The window under test talks to f.server, unless nothing listens.
        std::optional<TForm1> refused;
        TForm1 *form = &f.form;
        const QUrl closed = FakeHttpServer::closedUrl();
        // Only the refused case needs a window aimed at a closed port; the others use the
        // fixture's own.
        if (kind == u"refused") {
            refused.emplace(f.desktop, f.http, closed);
            refused->show();
            // The window must be exposed before the click.
            QVERIFY(QTest::qWaitForWindowExposed(&*refused));
            form = &*refused;
        }

        // Start on whichever window is under test.
        f.click(form->spSkinXFormButton1);

        // Exactly one entry: no browser, no close.
        QCOMPARE(f.desktop.log.size(), 1);
        const QString message = f.desktop.log.constFirst();
        QVERIFY2(message.startsWith(u"message: Cannot reach the server "_s), qPrintable(message));
        // The message names the address actually tried.
        const QUrl server = kind == u"refused" ? closed : f.server.url();
        QVERIFY2(message.contains(u"%1:%2"_s.arg(server.host()).arg(server.port())), qPrintable(message));
        // Case-insensitive, so "Connection refused" and "connection refused" both match.
        QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        // One message in one language (English: this test installs no translation).
        QVERIFY2(!message.contains(u'\r') && !message.contains(u"Нет связи"_s), qPrintable(message));
        // No browser, no close: About stays, and Start works again.
        QVERIFY(form->isVisible());
        // About stays current and the draw tab stays hidden.
        QCOMPARE(form->Page->currentIndex(), 0);
        QVERIFY(form->Page->isTabVisible(0));
        QVERIFY(!form->Page->isTabVisible(1));
        // Only the version check was asked for.
        for (const auto &request : f.server.requests())
            QCOMPARE(request.path, "/refresh/vorlan4.6.txt"_ba); // no feed was loaded

        // The second window's address stays closed, so a second Start can only repeat the same
        // message.
        if (kind == u"refused") {
            f.click(form->spSkinXFormButton1);
            // Two entries after two clicks: Start keeps working after a failure.
            QCOMPARE(f.desktop.log.size(), 2); // asked again, same answer
            return;
        }
        // Once the server answers normally, Start on the fixture's window succeeds.
        f.server.setAnswer("/refresh/vorlan4.6.txt"_ba, FakeHttpServer::Answer::ok("ok"_ba));
        f.start();
        QCOMPARE(f.form.matches().RowCount(), 3);
        // A successful start logs nothing, so the count is still 1.
        QCOMPARE(f.desktop.log.size(), 1);
    }

    // A bad number in the second of three matches stops the load on Start.
    void loadErrorKeepsAboutStateAndButtonWorksAgain()
    {
        Fixture f;
        // The fourth match field is the text that fails number conversion, as with "abc" in
        // tst_language.
        const QByteArray bad = "<TIRAGE>Bad</TIRAGE>"_ba + match("L", "1", "First")
                               + match("L", "2", "Second", "<>"_ba) + match("L", "3", "Third");
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, FakeHttpServer::Answer::ok(bad));
        f.click(f.form.spSkinXFormButton1);
        // One error entry, the toolkit's own wording.
        QCOMPARE(f.desktop.log, QStringList{u"error: '<>' is not a valid floating point value."_s});
        // About stays in front and the draw tab stays hidden.
        QCOMPARE(f.form.Page->currentIndex(), 0);
        QVERIFY(f.form.Page->isTabVisible(0));
        QVERIFY(!f.form.Page->isTabVisible(1));
        // Two rows remain: the first match and the failing one, which row 1 ("Second") shows was
        // kept.
        QCOMPARE(f.form.matches().RowCount(), 2); // the rows so far stay
        QCOMPARE(f.cell(matchcol::Home, 1), u"Second"_s);

        // A good feed replaces the bad one before trying again.
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, FakeHttpServer::Answer::ok(kFonbet));
        f.start();
        // Each Start repeats the version check, so its path appears twice.
        QCOMPARE(f.paths().count(u"/refresh/vorlan4.6.txt"_s), 2); // checked again
        QCOMPARE(f.form.matches().RowCount(), 3);
    }

    // A 500 response is not parsed even though its body holds "<MATCH>": no rows, and the title
    // says why, with no message box.
    void failedDownloadStillShowsTheDrawPage()
    {
        Fixture f;
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, FakeHttpServer::Answer::withStatus(500, "<MATCH>"_ba));
        f.start();
        QCOMPARE(f.form.matches().RowCount(), 0);
        QCOMPARE(f.form.tirage->text(), u"No draw: HTTP status 500 Internal Server Error"_s);
        QVERIFY(f.desktop.log.isEmpty());
    }

    // Each row names a kind (complete, refused, served or limited), the server's answer, the
    // expected title start, the rows kept and a tooltip reason.
    void drawTitleTellsWhatHappened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<FakeHttpServer::Answer>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("reason"); // in the tooltip, with the feed's address

        using Answer = FakeHttpServer::Answer;
        // An empty reason means a complete load: no tooltip and no warning colour.
        QTest::newRow("complete") << u"complete"_s << Answer::ok(kFonbet) << u"Fon draw"_s << 3 << QString();
        // The title's markup arrives escaped in the feed and must show as literal text.
        const QByteArray markup = "<TIRAGE><b>Bold</b> &amp; draw</TIRAGE>"_ba + match("L", "1", "A");
        QTest::newRow("complete, markup in the title")
            << u"complete"_s << Answer::ok(markup) << u"<b>Bold</b> &amp; draw"_s << 1 << QString();
        // The answer is unused here: the second window talks to a closed port.
        QTest::newRow("refused") << u"refused"_s << Answer() << u"No draw: connection refused"_s << 0
                                 << u"Connection refused"_s;
        QTest::newRow("404") << u"served"_s << Answer::withStatus(404) << u"No draw: HTTP status 404 Not Found"_s
                             << 0 << u"HTTP status 404 Not Found"_s;
        // Cuts the feed where the second match's tag begins.
        Answer cut = Answer::ok(kFonbet);
        // The search for "<MATCH>" starts at the first "</MATCH>", so it finds the second match's
        // opening tag and exactly one whole match arrives.
        cut.cutAfter = kFonbet.indexOf("<MATCH>", kFonbet.indexOf("</MATCH>"));
        QTest::newRow("cut after one match") << u"served"_s << cut << u"Fon draw (incomplete)"_s << 1
                                             << u"closed"_s;
        Answer cutTitle = Answer::ok(kFonbet);
        // 12 bytes, short of the end of the title, so no title is read and the label starts
        // "Incomplete draw: ".
        cutTitle.cutAfter = 12;
        QTest::newRow("cut inside the title") << u"served"_s << cutTitle << u"Incomplete draw: "_s << 0
                                              << u"closed"_s;
        Answer badChunk;
        // A raw head with chunked encoding and no length, so the body below is read as chunks.
        badChunk.rawHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"_ba;
        // The first chunk's size is cutAfter in hex (300 would be "12c") and covers one match; the
        // next size line, "zz", is invalid, so reading stops there.
        badChunk.body = QByteArray::number(cut.cutAfter, 16) + "\r\n" + kFonbet.first(cut.cutAfter)
                        + "\r\nzz\r\n" + kFonbet.sliced(cut.cutAfter) + "\r\n0\r\n\r\n";
        QTest::newRow("bad chunk size after one match")
            << u"served"_s << badChunk << u"Fon draw (incomplete)"_s << 1
            << u"chunk size 'zz' is not a hexadecimal number, after "_s;
        Answer badLength = Answer::ok(kFonbet);
        // The invalid length header is added alongside the same cut; the reason names the header,
        // and one row remains.
        badLength.headers.append({"Content-Length"_ba, "-1"_ba});
        badLength.cutAfter = cut.cutAfter;
        QTest::newRow("Content-Length -1, cut after one match")
            << u"served"_s << badLength << u"Fon draw (incomplete)"_s << 1
            << u"Content-Length '-1' is not a number"_s;
        // The server stops sending after one match without closing; the 300 ms stall timeout ends
        // the wait.
        Answer stall = Answer::ok(kFonbet);
        stall.stallAfter = cut.cutAfter;
        QTest::newRow("stalls after one match") << u"served"_s << stall << u"Fon draw (incomplete)"_s << 1
                                                << u"no data"_s;
        // The row limit of 2 stops the load before the third match.
        QTest::newRow("more matches than a load makes")
            << u"limited"_s << Answer::ok(kFonbet) << u"Fon draw (incomplete)"_s << 2
            << u"a load stops after 2 rows"_s;
    }

    // Reloads through spSkinXFormButton2Click and checks the title, its tooltip, colour and rows
    // for each case.
    void drawTitleTellsWhatHappened()
    {
        QFETCH(QString, kind);
        QFETCH(FakeHttpServer::Answer, answer);
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(QString, reason);
        Fixture f;
        // The skin's style sheet supplies the warning colour checked below.
        f.form.setStyleSheet(skinStyleSheet());
        // Keeps the stall case short; its reason is "no data".
        f.http.setStallTimeout(std::chrono::milliseconds(300));
        // A first complete load records the plain title and its colour as the baseline.
        f.start();
        QCOMPARE(f.form.tirage->text(), u"Fon draw"_s);
        const QColor plain = f.form.tirage->palette().color(QPalette::WindowText);

        // The address the tooltip should name.
        const QUrl server = kind == u"refused" ? FakeHttpServer::closedUrl() : f.server.url();
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, answer);
        // Declared after the fixture, so it is destroyed first.
        std::optional<TForm1> other; // to reach a server where nothing listens
        if (kind == u"refused") {
            other.emplace(f.desktop, f.http, server);
            other->setStyleSheet(skinStyleSheet());
            other->show();
            QVERIFY(QTest::qWaitForWindowExposed(&*other));
        }
        // The window under test: the second one only in the refused case.
        TForm1 &form = other ? *other : f.form;
        // The limit applies only to this reload.
        if (kind == u"limited")
            form.setRowLimit(2);
        // The reload slot is called directly, so the same call works on either window.
        form.spSkinXFormButton2Click();
        // Waits until the reload has finished on that window.
        Fixture::settle(&form);
        // Restoring the limit here keeps the later reload from being cut short.
        form.setRowLimit(kDrawRowLimit);

        // A prefix match, as failure titles go on with their reason.
        QVERIFY2(form.tirage->text().startsWith(text), qPrintable(form.tirage->text()));
        // Plain text, so escaped markup in a feed title never renders.
        QCOMPARE(form.tirage->textFormat(), Qt::PlainText);
        QCOMPARE(form.matches().RowCount(), rows);
        // Download problems show on the label alone, with no message box.
        QVERIFY(f.desktop.log.isEmpty());
        const QColor shown = form.tirage->palette().color(QPalette::WindowText);
        // Complete cases end here: exact title, no tooltip, the plain colour.
        if (reason.isEmpty()) {
            QCOMPARE(form.tirage->text(), text);
            QCOMPARE(form.tirage->toolTip(), QString());
            QCOMPARE(shown, plain);
            return;
        }
        // Made from plain text: feed text in it would not be markup.
        QVERIFY2(Qt::mightBeRichText(form.tirage->toolTip()), qPrintable(form.tirage->toolTip()));
        // The tooltip's plain lines: the feed's address, then the reason.
        const QStringList tip =
            toolTipText(form.tirage).split(u'\n');
        // Exactly two lines.
        QCOMPARE(tip.size(), 2);
        // The first line is the feed's full address.
        QCOMPARE(tip[0], server.toString() + u"/vorlan/fonbet.xml"_s);
        QVERIFY2(tip[1].contains(reason, Qt::CaseInsensitive), qPrintable(tip[1]));
        QVERIFY2(shown != plain, qPrintable(shown.name())); // the skin's warning colour
        // The exact warning colour the skin gives.
        QCOMPARE(shown, QColor(u"#b3261e"_s));

        // A complete download again: the title as it came, no warning.
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, FakeHttpServer::Answer::ok(kFonbet));
        // The refused window still points at the closed port, so a reload there could not
        // complete.
        if (kind != u"refused") {
            form.spSkinXFormButton2Click();
            Fixture::settle(&form);
            QCOMPARE(form.tirage->text(), u"Fon draw"_s);
            QCOMPARE(form.tirage->toolTip(), QString());
            QCOMPARE(form.tirage->palette().color(QPalette::WindowText), plain);
        }
    }

    // Switching bookmakers reloads the grid and tab but keeps the pick choice and the detail
    // panel.
    void choosingBookmakers()
    {
        Fixture f;
        f.start();
        // Fills the panel so it can be checked after the switch.
        f.clickCell(matchcol::Home, 0);
        const QString panel = f.form.mmm->text();
        // Box 5 (index 4) shows AOB.
        f.click(f.form.pickBoxes[4]);

        // ch2 unchecks ch1, retitles the tab "Marathon" with icon 2, and loads its two matches.
        f.click(f.form.ch2);
        QVERIFY(!f.form.ch1->isChecked());
        QVERIFY(f.form.ch2->isChecked());
        QCOMPARE(f.form.Page->tabText(1), u"Marathon"_s);
        QVERIFY(sameImage(f.form.Page->tabIcon(1), f.form.ImageList2[2]));
        QCOMPARE(f.form.matches().RowCount(), 2);
        // A missing date or time shows as "-".
        QCOMPARE(f.cell(matchcol::Date, 0), u"-"_s);
        QCOMPARE(f.cell(matchcol::Time, 1), u"-"_s);
        QCOMPARE(f.form.tirage->text(), u"Marathon draw"_s);
        // The pick choice and the detail panel stay as they were.
        QVERIFY(f.form.pickBoxes[4]->isChecked());
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::AOB});
        QCOMPARE(f.form.mmm->text(), panel);

        // Request count before clicking the already checked box.
        const auto requests = f.server.requests().size();
        f.click(f.form.ch2); // already checked: nothing
        // No new request was made.
        QCOMPARE(f.server.requests().size(), requests);

        // The third bookmaker: tab "1XBET", icon 3.
        f.click(f.form.ch3);
        QCOMPARE(f.form.Page->tabText(1), u"1XBET"_s);
        QVERIFY(sameImage(f.form.Page->tabIcon(1), f.form.ImageList2[3]));
        QCOMPARE(f.cell(matchcol::Home, 0), u"One A"_s);
        QVERIFY(f.desktop.log.isEmpty());
    }

    // A reload fetches only the checked bookmaker's feed, and only once.
    void refreshLoadsTheCheckedBookmakerOnce()
    {
        Fixture f;
        f.start();
        f.click(f.form.ch2);
        const auto before = f.server.requests().size();
        f.click(f.form.spSkinXFormButton2);
        // Only requests after the switch are compared.
        QCOMPARE(f.paths().mid(before), QStringList{u"/vorlan/marathon.xml"_s});
        QCOMPARE(f.form.Page->tabText(1), u"Marathon"_s);
    }

    // A 404 for the new bookmaker still switches the tab, over an empty grid.
    void failedDownloadLeavesNewTabOverEmptyGrid()
    {
        Fixture f;
        f.start();
        f.server.setAnswer("/vorlan/1xbet.xml"_ba, FakeHttpServer::Answer::withStatus(404));
        f.click(f.form.ch3);
        QCOMPARE(f.form.Page->tabText(1), u"1XBET"_s);
        QVERIFY(f.form.ch3->isChecked());
        QCOMPARE(f.form.matches().RowCount(), 0);
        QCOMPARE(f.form.tirage->text(), u"No draw: HTTP status 404 Not Found"_s);
        f.server.setAnswer("/vorlan/1xbet.xml"_ba, FakeHttpServer::Answer::ok(kOneXBet));
        // After a good answer, a reload fills the grid and clears the tooltip.
        f.click(f.form.spSkinXFormButton2);
        QCOMPARE(f.form.matches().RowCount(), 1);
        QCOMPARE(f.form.tirage->text(), u"1x draw"_s);
        QCOMPARE(f.form.tirage->toolTip(), QString());
    }

    // One row per pick box, named "box 1" to "box 6".
    void pickBoxesChooseTheShownColumn_data()
    {
        QTest::addColumn<int>("box");
        for (int n = 0; n < 6; ++n)
            QTest::addRow("box %d", n + 1) << n;
    }

    // Columns OBB to ADB are consecutive, so box n shows OBB + n: box index 1 gives DBB, as at
    // start.
    void pickBoxesChooseTheShownColumn()
    {
        QFETCH(int, box);
        Fixture f;
        f.start();
        f.click(f.form.pickBoxes[box]);
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::OBB + box});
        QVERIFY(f.form.ch1->isChecked());
        // Clicking the checked box again changes nothing.
        f.click(f.form.pickBoxes[box]); // the checked box: nothing changes
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::OBB + box});
        // A reload keeps the chosen column.
        f.click(f.form.spSkinXFormButton2);
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::OBB + box});
    }

    // Clicking a match fills the panel; clicking another cell of that row or reloading leaves it
    // unchanged.
    void cellClickFillsTheDetailPanel()
    {
        Fixture f;
        f.start();
        f.clickCell(matchcol::Home, 1);
        // Date and time, three spaces, then home and away joined by " - ".
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon B - Guests"_s);
        // Plain text, so feed names cannot inject markup.
        QCOMPARE(f.form.mmm->textFormat(), Qt::PlainText);
        // Six rows, one per method.
        QCOMPARE(f.form.details().RowCount(), 6);
        QCOMPARE(f.detail(1, 0), u"45"_s);
        QCOMPARE(f.detail(4, 4), u"17"_s);
        QStringList before;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 6; ++r)
                before << f.detail(c, r);

        // The picture cell of the same row gives the same panel.
        f.clickCell(matchcol::Sport, 1); // the picture cell: the same panel
        QStringList after;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 6; ++r)
                after << f.detail(c, r);
        QCOMPARE(after, before);

        // A reload does not clear or change the panel.
        f.click(f.form.spSkinXFormButton2); // a reload leaves the panel alone
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon B - Guests"_s);
        QCOMPARE(f.form.details().RowCount(), 6);
    }

    // After sorting, a click picks the row as shown, not as loaded.
    void clickAfterSortingShowsTheShownRow()
    {
        Fixture f;
        f.start();
        QHeaderView *header = f.form.NX->horizontalHeader();
        // 5 px into the Pool 1 section, and 9 px down, inside the header.
        const QPoint pool1(header->sectionViewportPosition(matchcol::Pool1) + 5, 9);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pool1);
        // The second click reverses the order, so the row with Pool 1 100 is first.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pool1); // descending: 100 first
        // View row 0 is now Fon C, mapped back through the sort.
        f.clickCell(matchcol::Home, 0);
        QCOMPARE(f.form.mmm->text(), u"12.12 19:00   Fon C - Guests"_s);
        QCOMPARE(f.detail(1, 0), u"100"_s);
    }

    // The cell at (0, 1) gets picture 1 and the hint "NHL Hockey"; the cell at (0, 0) gets picture
    // 0.
    void leagueHintAndHockeyPicture()
    {
        Fixture f;
        f.start();
        QCOMPARE(f.form.matches().imageIndex(0, 1), 1);
        QCOMPARE(f.form.matches().hint(0, 1), u"NHL Hockey"_s);
        QCOMPARE(f.form.matches().imageIndex(0, 0), 0);
    }

    void linkLabelOpensTheHomePage()
    {
        Fixture f;
        // A click inside the label opens the home page through the desktop.
        QTest::mouseClick(f.form.spSkinLinkLabel1, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.desktop.log, QStringList{u"open: "_s + vendor::homePage().toString()});
    }

    // A number the grid refuses stops the fill with the error box, whose text
    // stays as it is; the rows so far stay, and the draw is marked as
    // stopping short, on the label and in a saved file.
    void badNumberMarksTheDraw_data()
    {
        // true: the bad feed comes on Start; false: on a reload from the draw page.
        QTest::addColumn<bool>("onStart"); // else a reload on the draw page
        // Covers the first, middle and last positions.
        QTest::addColumn<int>("match");   // 1 to 3: which match holds "4x2" as its Book 1

        for (const bool onStart : {true, false}) {
            const char *when = onStart ? "Start" : "reload";
            QTest::addRow("first match, %s", when) << onStart << 1;
            QTest::addRow("middle match, %s", when) << onStart << 2;
            QTest::addRow("last match, %s", when) << onStart << 3;
        }
    }

    // Feeds three matches with "4x2" as Book 1 in one of them and checks the error box, the kept
    // rows, the marked title and the saved draw.
    void badNumberMarksTheDraw()
    {
        QFETCH(bool, onStart);
        QFETCH(int, match);
        QByteArray feed = "<TIRAGE>Fon draw</TIRAGE>"_ba;
        for (int n = 1; n <= 3; ++n) {
            // The name match is qualified with :: because the local int named match hides the free
            // function.
            QByteArray one = ::match("Liga", QByteArray::number(n), "Fon " + QByteArray::number(n));
            // Only the chosen match has its Book 1 value of 45 replaced.
            if (n == match)
                one.replace("<P1B>45</P1B>", "<P1B>4x2</P1B>");
            feed += one;
        }
        Fixture f;
        // For the reload case the window is started first, so the draw page is in front.
        if (!onStart)
            f.start();
        // Set after start(), so only the later click gets the bad feed.
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, FakeHttpServer::Answer::ok(feed));

        f.click(onStart ? f.form.spSkinXFormButton1 : f.form.spSkinXFormButton2);

        // The error box keeps the toolkit's wording.
        QCOMPARE(f.desktop.log, QStringList{u"error: '4x2' is not a valid floating point value."_s});
        const QString url = f.server.url().toString() + u"/vorlan/fonbet.xml"_s;
        const QString reason = u"Stopped at match %1: '4x2' in Book 1 is not a number"_s.arg(match);
        // The error details hold the feed's address, then where the fill stopped.
        QCOMPARE(f.desktop.errorDetails, url + u'\n' + reason);
        // Rows up to and including the failing match remain: match 2 leaves 2 rows, with row 1
        // being "Fon 2".
        QCOMPARE(f.form.matches().RowCount(), match);
        QCOMPARE(f.cell(matchcol::Home, match - 1), u"Fon %1"_s.arg(match));
        QCOMPARE(f.form.tirage->text(), u"Fon draw (incomplete)"_s);
        QCOMPARE(toolTipText(f.form.tirage), url + u'\n' + reason);
        // The "warning" property is what the skin's style sheet colours.
        QCOMPARE(f.form.tirage->property("skinState").toString(), u"warning"_s);
        // Start that ends on an error leaves the About page in front, Start usable.
        QCOMPARE(f.form.Page->currentIndex(), onStart ? 0 : 1);
        // Start stays enabled after the error.
        QVERIFY(f.form.spSkinXFormButton1->isEnabled());
        // The saved draw opens with the marked title line.
        if (!onStart)
            QVERIFY(f.savedDraw().startsWith("Fon draw (incomplete)\n"));
    }

    // Sends the feed in drips of 64 bytes every 10 ms, so the load takes long enough to sample the
    // cursor.
    void busyCursorWhileWaitingOnTheNetwork()
    {
        Fixture f;
        auto slow = FakeHttpServer::Answer::ok(kFonbet);
        slow.dripBytes = 64;
        slow.dripInterval = std::chrono::milliseconds(10);
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, slow);
        QList<Qt::CursorShape> seen;
        QTimer probe;
        // Records the override cursor's shape, or an arrow when there is none.
        connect(&probe, &QTimer::timeout, &probe, [&] {
            seen << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                     : Qt::ArrowCursor);
        });
        // Samples every 5 ms while the load runs.
        probe.start(5); // timers still run: the window keeps painting meanwhile
        f.start();
        probe.stop();
        QVERIFY(seen.contains(Qt::BusyCursor));
        // The override cursor is gone once the load ends.
        QVERIFY(!QApplication::overrideCursor()); // restored after the load
        QCOMPARE(f.form.matches().RowCount(), 3);
    }

    // Closing asks nothing: close() succeeds at once.
    void closingAsksNothing()
    {
        Fixture f;
        QVERIFY(f.form.close());
        QCOMPARE(f.desktop.log, QStringList{u"close"_s});
    }
};

// Creates the application and runs the slots in declaration order.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
