/*
 * Exercises HttpClient against a scripted local FakeHttpServer, and sometimes a FakeHttpProxy,
 * that answers each path with a configured Answer and records every request it hears. The blocking
 * get() returns a Download whose outcome is Complete, Broken (the transfer ended early but keeps
 * what arrived) or Failed (nothing usable), along with the body and an error text. The
 * asynchronous startGet() and startProbe() return replies that emit progress and finished while
 * the event loop runs. Each test sets answers, builds a client, optionally tightens its stall,
 * total or body-size bounds, then checks the Download and the server's request log. Data-driven
 * cases pair a _data function that fills rows with a test that QFETCHes them.
 */
#include "feeds/httpclient.h"
#include "tests/support/fakehttpproxy.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/proxyenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = FakeHttpServer::Answer;
using Outcome = Download::Outcome;

// Answer is used as a QTest column type, in addColumn<Answer> and QFETCH, which needs it
// registered as a metatype.
Q_DECLARE_METATYPE(FakeHttpServer::Answer)

namespace {

// Most tests serve and request this one path; server.url() takes a QString, so callers convert it
// from Latin-1.
const QByteArray feedPath = "/vorlan/fonbet.xml"_ba;

// Builds a body whose byte i is 'a' + i % 26, so 28 bytes read "abc…zab". Any prefix is distinct
// from a shifted or reordered copy, which lets the tests check that a truncated body is exactly
// the first n bytes.
QByteArray numberedBytes(qsizetype size)
{
    // The buffer is left unfilled because the loop writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the exact request line and header values the feed download sends.
    void sendsFeedHeaders()
    {
        FakeHttpServer server;
        server.setAnswer(feedPath, Answer::ok("<TIRAGE>x</TIRAGE>"_ba));
        HttpClient http;

        // get() blocks until the transfer ends, so the server's log is complete when it returns.
        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, Outcome::Complete);
        QCOMPARE(download.body, "<TIRAGE>x</TIRAGE>"_ba);
        QVERIFY(download.error.isEmpty());
        // A single request shows there is no retry and no extra request ahead of the GET.
        QCOMPARE(server.requests().size(), 1);
        const FakeHttpServer::Request &request = server.requests().constFirst();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, feedPath);
        QCOMPARE(request.header("Accept"), "text/html, */*"_ba);
        QCOMPARE(request.header("Content-Type"), "text/html"_ba);
        QCOMPARE(request.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)"_ba);
        // Asks for the body as it is. The framing cases fail a gzip-encoded answer for this
        // reason.
        QCOMPARE(request.header("Accept-Encoding"), "identity"_ba);
    }

    // The feed download connects directly, whatever proxy is set up.
    void goesDirectPastAConfiguredProxy_data()
    {
        // The column picks where the proxy is configured: true puts the fake proxy in the
        // http_proxy environment variable through ProxyEnvironment, false sets it as Qt's
        // application proxy.
        QTest::addColumn<bool>("systemProxy"); // else Qt's application proxy
        QTest::newRow("application proxy") << false;
        QTest::newRow("http_proxy") << true;
    }

    void goesDirectPastAConfiguredProxy()
    {
        QFETCH(bool, systemProxy);
        FakeHttpServer server;
        server.setAnswer(feedPath, Answer::ok("feed"_ba));
        FakeHttpProxy proxy;
        const ProxyEnvironment environment(systemProxy ? proxy.url().toEncoded() : QByteArray());
        if (!systemProxy)
            QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, proxy.port()));
        HttpClient http;

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));
        // The application proxy is cleared before any check. A failing QCOMPARE returns from the
        // function at once and would otherwise leave the proxy set for the tests after it.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

        QCOMPARE(download.outcome, Outcome::Complete);
        QCOMPARE(server.requests().size(), 1);
        // The proxy recording nothing, while the server got the request, shows the connection went
        // straight to the server.
        QVERIFY(proxy.requests().isEmpty());
    }

    // A download runs while the event loop goes on: progress as bytes come,
    // and a stop that closes the connection and keeps what had arrived.
    void stopKeepsWhatArrived()
    {
        // 10,000 bytes at 100 bytes every 10 ms take about a second, which leaves time to stop the
        // transfer partway through.
        const QByteArray body = numberedBytes(10'000);
        Answer drip = Answer::ok(body);
        drip.dripBytes = 100;
        drip.dripInterval = 10ms;
        FakeHttpServer server;
        server.setAnswer(feedPath, drip);
        HttpClient http;

        // startGet() returns at once. The reply runs only while the event loop is spun, here by
        // the QTRY_ macros.
        const std::unique_ptr<FeedReply> reply = http.startGet(server.url(QString::fromLatin1(feedPath)));
        QSignalSpy progress(reply.get(), &HttpReply::progress);
        QSignalSpy finished(reply.get(), &HttpReply::finished);
        // QTRY_VERIFY spins the event loop and polls until the condition holds or the QTest
        // timeout expires.
        QTRY_VERIFY(reply->received() > 500);
        QVERIFY(!reply->isFinished());
        QVERIFY(progress.size() > 1);
        // The last progress signal carries the same byte count that received() reports.
        QCOMPARE(progress.constLast().at(0).toLongLong(), reply->received());
        // Stopping while bytes are still coming must end the reply with a single finished signal.
        reply->stop();
        QTRY_COMPARE(finished.size(), 1);

        const Download &download = reply->download();
        QCOMPARE(download.outcome, Outcome::Broken);
        QCOMPARE(download.error, u"stopped by the user"_s);
        // The kept body must be a real part-way prefix: well above zero, and short of the 10,000
        // bytes the server would have sent.
        QVERIFY(download.body.size() > 300 && download.body.size() < body.size());
        QVERIFY(body.startsWith(download.body));
        // The server counts an answer as abandoned when the client closed the connection before
        // the answer was fully sent.
        QTRY_COMPARE(server.abandonedAnswers(), 1);
        // Checked again after the wait above, to show that the closing connection did not cause a
        // second finished signal.
        QCOMPARE(finished.size(), 1);
    }

    // A silent answer accepts the request but never sends a head. Both the feed reply and the
    // probe reply must still end when stopped.
    void stopBeforeAnyAnswer()
    {
        Answer silent = Answer::ok("feed"_ba);
        silent.silent = true;
        FakeHttpServer server;
        server.setAnswer(feedPath, silent);
        HttpClient http;

        const std::unique_ptr<FeedReply> feed = http.startGet(server.url(QString::fromLatin1(feedPath)));
        const std::unique_ptr<ProbeReply> probe = http.startProbe(server.url(QString::fromLatin1(feedPath)));
        // Waits until both requests have reached the server, so that stop() acts on connections
        // that are open.
        QTRY_COMPARE(server.requests().size(), 2);
        feed->stop();
        probe->stop();
        QTRY_VERIFY(feed->isFinished() && probe->isFinished());

        QCOMPARE(feed->download().outcome, Outcome::Broken);
        QVERIFY(feed->download().body.isEmpty());
        QCOMPARE(feed->download().error, u"stopped by the user"_s);
        // The probe's status stays 0 when it is stopped before any status line arrives.
        QCOMPARE(probe->probe().status, 0);
        QCOMPARE(probe->probe().error, u"stopped by the user"_s);
        // Both connections must be closed by the client, one per reply.
        QTRY_COMPARE(server.abandonedAnswers(), 2);
    }

    // A reply dropped while it runs closes its connection and says nothing more.
    void droppedReplyIsSilent()
    {
        Answer drip = Answer::ok(numberedBytes(10'000));
        drip.dripBytes = 100;
        drip.dripInterval = 10ms;
        FakeHttpServer server;
        server.setAnswer(feedPath, drip);
        HttpClient http;
        // The lambda is connected with listener as its context object, so it stays connected for
        // the whole test while the reply is destroyed.
        QObject listener;
        int heard = 0;

        std::unique_ptr<FeedReply> reply = http.startGet(server.url(QString::fromLatin1(feedPath)));
        connect(reply.get(), &HttpReply::finished, &listener, [&heard] { ++heard; });
        QTRY_VERIFY(reply->received() > 0);
        // Destroying the reply mid-transfer must close its connection without emitting finished.
        reply.reset();

        QTRY_COMPARE(server.abandonedAnswers(), 1);
        // After the server sees the abandoned answer, a further 50 ms gives any late finished
        // signal time to arrive before heard is checked.
        QTest::qWait(50);
        QCOMPARE(heard, 0);
    }

    // The client keeps a cookie from one answer and sends it with the next request to the same
    // server. Only name=value goes back, not attributes such as Path.
    void sendsCookiesBack()
    {
        FakeHttpServer server;
        Answer first = Answer::ok("one"_ba);
        first.headers.append({"Set-Cookie"_ba, "vorlan_session=abc123; Path=/"_ba});
        server.setAnswer("/vorlan/fonbet.xml"_ba, first);
        server.setAnswer("/vorlan/marathon.xml"_ba, Answer::ok("two"_ba));
        HttpClient http;

        // The result is ignored; this call only has to receive the Set-Cookie header.
        http.get(server.url(u"/vorlan/fonbet.xml"_s));
        const Download second = http.get(server.url(u"/vorlan/marathon.xml"_s));

        QCOMPARE(second.outcome, Outcome::Complete);
        QCOMPARE(server.requests().size(), 2);
        // The first request must carry no cookie, so the one on the second request can only have
        // come from the first answer.
        QVERIFY(server.requests().at(0).header("Cookie").isEmpty());
        QCOMPARE(server.requests().at(1).header("Cookie"), "vorlan_session=abc123"_ba);
    }

    void failures_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<Answer>("answer");

        // With the port closed, the default Answer is never served; the row only tests failing to
        // connect.
        QTest::newRow("closed port") << false << Answer();
        QTest::newRow("404") << true << Answer::withStatus(404, "<html>gone</html>"_ba);
        QTest::newRow("500") << true << Answer::withStatus(500, "<html>oops</html>"_ba);
        // Redirects count as failures and are not followed; the served /vorlan/moved.xml would
        // show up as a second request if they were.
        QTest::newRow("302 redirect") << true << Answer::redirect(302, "/vorlan/moved.xml"_ba);
        QTest::newRow("301 redirect") << true << Answer::redirect(301, "/vorlan/moved.xml"_ba);
        // An error status with a body that never ends must still yield Failed with an empty body,
        // so the client cannot be reading the error body to its end.
        Answer endlessError = Answer::withStatus(503);
        endlessError.endless = true;
        QTest::newRow("503 with endless body") << true << endlessError;
    }

    void failures()
    {
        QFETCH(bool, reachable);
        QFETCH(Answer, answer);
        FakeHttpServer server;
        server.setAnswer(feedPath, answer);
        server.setAnswer("/vorlan/moved.xml"_ba, Answer::ok("<MATCH>moved</MATCH>"_ba));
        // closedUrl() points at a port where nothing listens, so no request reaches the server.
        const QUrl url = reachable ? server.url(QString::fromLatin1(feedPath))
                                   : FakeHttpServer::closedUrl();
        HttpClient http;
        // A 5-second stall bound keeps any row that hangs from running far longer.
        http.setStallTimeout(5s);

        const Download download = http.get(url);

        QCOMPARE(download.outcome, Outcome::Failed);
        QVERIFY(download.body.isEmpty());
        QVERIFY(!download.error.isEmpty());
        // A redirect is not followed.
        QCOMPARE(server.requests().size(), reachable ? 1 : 0);
    }

    // URLs that are not plain http with a host must fail without any transfer.
    void notPlainHttp_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("local file") << QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
        QTest::newRow("data") << QUrl(u"data:text/plain,hello"_s);
        // With a single slash after the scheme, the URL has an empty host.
        QTest::newRow("no host") << QUrl(u"http:/vorlan/fonbet.xml"_s);
    }

    void notPlainHttp()
    {
        QFETCH(QUrl, url);
        HttpClient http;
        const Download download = http.get(url);
        QCOMPARE(download.outcome, Outcome::Failed);
        QVERIFY(download.body.isEmpty());
    }

    // Transfers that start and then end early are Broken, and keep every body byte that arrived
    // before the end.
    void brokenTransfers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("reason"); // its beginning

        const QByteArray body = numberedBytes(100);
        Answer cut = Answer::ok(body);
        // The answer declares 100 bytes but the connection closes after 10, and the error reports
        // both counts.
        cut.cutAfter = 10;
        QTest::newRow("cut after 10 bytes") << cut << body.first(10)
                                            << u"connection closed after 10 of 100 bytes"_s;
        Answer cutAtStart = Answer::ok(body);
        cutAtStart.cutAfter = 0;
        QTest::newRow("cut before the body") << cutAtStart << QByteArray()
                                             << u"connection closed after 0 of 100 bytes"_s;
        Answer silent = Answer::ok(body);
        silent.silent = true;
        // A server that never answers runs into the 400 ms stall bound, and the reason names that
        // bound.
        QTest::newRow("never answers") << silent << QByteArray() << u"no answer for 400 ms"_s;
        Answer stall = Answer::ok(body);
        stall.stallAfter = 7;
        // Only the start of the reason is fixed; the column compares by prefix, so the text after
        // "after " is not checked.
        QTest::newRow("stalls mid-body") << stall << body.first(7) << u"no data for 400 ms after "_s;
        Answer dripThenStall = Answer::ok(body);
        // Three 10-byte pieces arrive 20 ms apart, then the server stops sending. The gap grows
        // past the 400 ms bound, and the 30 bytes received are kept.
        dripThenStall.stallAfter = 30;
        dripThenStall.dripBytes = 10;
        dripThenStall.dripInterval = 20ms;
        QTest::newRow("drips, then stalls") << dripThenStall << body.first(30)
                                            << u"no data for 400 ms after "_s;
    }

    void brokenTransfers()
    {
        QFETCH(Answer, answer);
        QFETCH(QByteArray, expected);
        QFETCH(QString, reason);
        FakeHttpServer server;
        server.setAnswer(feedPath, answer);
        HttpClient http;
        // Matches the 400 ms that the reasons in the data rows name.
        http.setStallTimeout(400ms);
        QElapsedTimer clock;
        clock.start();

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, Outcome::Broken);
        QCOMPARE(download.body, expected);
        QVERIFY2(download.error.startsWith(reason), qPrintable(download.error));
        // Ten seconds is far above 400 ms, so an error that took this long would not have come
        // from the stall bound.
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
    }

    // What a server may send in place of a well-framed answer, and how the
    // client takes it: the body ends only where the answer says it does.
    void framing_data()
    {
        // The rows send hand-written heads to check how the client decides where the body ends.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("reason"); // exact; empty when complete

        const QByteArray body = numberedBytes(100);
        // Builds an answer from a status line, Content-Type, the caller's header lines,
        // Connection: close and a blank line. A cut of -1 sends the whole body, while 0 closes
        // before any body byte.
        const auto raw = [](const QByteArray &headers, const QByteArray &rawBody, qsizetype cut = -1) {
            Answer answer;
            answer.rawHead = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"_ba + headers
                             + "Connection: close\r\n\r\n"_ba;
            answer.body = rawBody;
            answer.cutAfter = cut;
            return answer;
        };
        // Builds a single Content-Length header line holding the exact text given.
        const auto length = [](const QByteArray &value) { return "Content-Length: "_ba + value + "\r\n"_ba; };

        // Content-Length.
        QTest::newRow("length -1, closed early") << raw(length("-1"), body, 50) << Outcome::Broken
            << body.first(50) << u"Content-Length '-1' is not a number"_s;
        // Content-Length must be plain decimal digits. A hex value, a sign, an exponent or a comma
        // list is rejected as not a number, and the body is read until the close and marked
        // Broken.
        QTest::newRow("length 0x2000, closed early") << raw(length("0x2000"), body, 50) << Outcome::Broken
            << body.first(50) << u"Content-Length '0x2000' is not a number"_s;
        QTest::newRow("length 1e4, closed early") << raw(length("1e4"), body, 50) << Outcome::Broken
            << body.first(50) << u"Content-Length '1e4' is not a number"_s;
        // Even when all 100 bytes arrive, an unreadable length still makes the transfer Broken.
        QTest::newRow("length +100") << raw(length("+100"), body) << Outcome::Broken << body
            << u"Content-Length '+100' is not a number"_s;
        // Twenty nines exceed the 64-bit range, whose largest value (about 9.22e18) has 19 digits,
        // so this row gets a separate out-of-range reason.
        QTest::newRow("length of twenty 9s, closed early")
            << raw(length("99999999999999999999"), body, 50) << Outcome::Broken << body.first(50)
            << u"Content-Length '99999999999999999999' is out of range"_s;
        QTest::newRow("length '100, 100' on one line") << raw(length("100, 100"), body, 50)
            << Outcome::Broken << body.first(50) << u"Content-Length '100, 100' is not a number"_s;
        // Lengths that disagree make the answer Broken, though the whole body is kept; lengths
        // that agree are taken as one.
        QTest::newRow("two lengths that disagree") << raw(length("50") + length("100"), body)
            << Outcome::Broken << body << u"two Content-Length headers disagree: 50 and 100"_s;
        QTest::newRow("two lengths that agree") << raw(length("100") + length("100"), body)
            << Outcome::Complete << body << QString();
        QTest::newRow("body shorter than its length") << raw(length("100"), body, 50) << Outcome::Broken
            << body.first(50) << u"connection closed after 50 of 100 bytes"_s;
        // Bytes beyond a valid length are dropped: with a length of 60 and 100 bytes sent, the
        // body holds the first 60 and the outcome is Complete.
        QTest::newRow("body longer than its length") << raw(length("60"), body) << Outcome::Complete
            << body.first(60) << QString();
        // Without a length or chunked coding, the body ends when the server closes, which is why
        // raw() adds Connection: close.
        QTest::newRow("no length: the body ends at the close") << raw({}, body) << Outcome::Complete
            << body << QString();

        // Chunks.
        const QByteArray chunked = "Transfer-Encoding: chunked\r\n"_ba;
        // A chunk size is in hexadecimal: "a" announces 10 bytes.
        const QByteArray firstChunk = "a\r\n"_ba + body.first(10) + "\r\n"_ba;
        // The second chunk's ";name=value" extension and the trailer after the 0 chunk are
        // skipped, leaving 10 + 5 = 15 body bytes.
        QTest::newRow("chunked") << raw(chunked, firstChunk + "5;name=value\r\n"_ba + body.sliced(10, 5)
                                                     + "\r\n0\r\nX-Trailer: 1\r\n\r\n"_ba)
            << Outcome::Complete << body.first(15) << QString();
        Answer chunkedPieces = raw(chunked, firstChunk + "5;name=value\r\n"_ba + body.sliced(10, 5)
                                                + "\r\n0\r\nX-Trailer: 1\r\n\r\n"_ba);
        // dripHead sends the head in 3-byte pieces as well, so status, header and chunk-size lines
        // arrive split across reads.
        chunkedPieces.dripHead = true;
        chunkedPieces.dripBytes = 3;
        chunkedPieces.dripInterval = 1ms;
        QTest::newRow("chunked, head and body in 3-byte pieces") << chunkedPieces << Outcome::Complete
                                                                 << body.first(15) << QString();
        // 50 is not a multiple of 7, so the close comes part-way through a piece.
        Answer lengthPieces = raw(length("100"), body, 50);
        lengthPieces.dripBytes = 7;
        lengthPieces.dripInterval = 1ms;
        QTest::newRow("length, body in 7-byte pieces, closed early") << lengthPieces << Outcome::Broken
            << body.first(50) << u"connection closed after 50 of 100 bytes"_s;
        // With both chunked coding and a length present, the chunks decide: the body is 10 bytes,
        // not 3.
        QTest::newRow("chunked beats a length") << raw(length("3") + chunked, firstChunk + "0\r\n\r\n"_ba)
            << Outcome::Complete << body.first(10) << QString();
        // The error names the bad size text and counts the 10 bytes taken before it.
        QTest::newRow("chunk size zz") << raw(chunked, firstChunk + "zz\r\n"_ba + body + "\r\n0\r\n\r\n"_ba)
            << Outcome::Broken << body.first(10)
            << u"chunk size 'zz' is not a hexadecimal number, after 10 bytes of the body"_s;
        // Twenty hex digits need 80 bits, more than a 64-bit size holds, so the size is too large
        // rather than not a number.
        QTest::newRow("chunk size of twenty Fs")
            << raw(chunked, firstChunk + "FFFFFFFFFFFFFFFFFFFF\r\n"_ba + body)
            << Outcome::Broken << body.first(10)
            << u"chunk size 'FFFFFFFFFFFFFFFFFFFF' is too large, after 10 bytes of the body"_s;
        QTest::newRow("chunk size -5") << raw(chunked, firstChunk + "-5\r\n"_ba + body)
            << Outcome::Broken << body.first(10)
            << u"chunk size '-5' is not a hexadecimal number, after 10 bytes of the body"_s;
        // The chunk announces 5 bytes but 10 follow before its CRLF; the 5 are kept and the answer
        // is Broken.
        QTest::newRow("chunk longer than its size")
            << raw(chunked, "5\r\n"_ba + body.first(10) + "\r\n0\r\n\r\n"_ba) << Outcome::Broken
            << body.first(5) << u"a chunk runs past its size, after 5 bytes of the body"_s;
        // Hex 14 is 20 bytes. Only 3 of them arrive, so the body holds 10 + 3 = 13 bytes.
        QTest::newRow("closed inside a chunk") << raw(chunked, firstChunk + "14\r\n"_ba + body.sliced(10, 3))
            << Outcome::Broken << body.first(13)
            << u"connection closed inside the chunked body after 13 bytes"_s;
        // Without the closing 0 chunk, a close ends the transfer as Broken.
        QTest::newRow("closed before the last chunk") << raw(chunked, firstChunk) << Outcome::Broken
            << body.first(10) << u"connection closed inside the chunked body after 10 bytes"_s;
        // A coding list that is not chunked alone gives Failed with no body, since the bytes can't
        // be framed.
        QTest::newRow("another transfer coding") << raw("Transfer-Encoding: gzip, chunked\r\n"_ba, body)
            << Outcome::Failed << QByteArray() << u"Transfer-Encoding 'gzip, chunked' is not supported"_s;

        // Content coding: asked for as it is, so anything else is of no use.
        QTest::newRow("gzip-encoded body") << raw("Content-Encoding: gzip\r\n"_ba + length("20"),
                                                  QByteArray(20, '\x1f'))
            << Outcome::Failed << QByteArray() << u"the server sent the body gzip-encoded, not as it is"_s;

        // The head.
        Answer interim = raw(length("100"), body);
        // The interim 100 Continue head is skipped, and the 200 head after it frames the body.
        interim.rawHead.prepend("HTTP/1.1 100 Continue\r\n\r\n"_ba);
        QTest::newRow("100 Continue first") << interim << Outcome::Complete << body << QString();
        Answer garbage;
        // An answer whose first line is not an HTTP status line gives Failed, quoting that line.
        garbage.rawHead = "SSH-2.0-OpenSSH\r\n\r\n"_ba;
        QTest::newRow("not HTTP") << garbage << Outcome::Failed << QByteArray()
                                  << u"not an HTTP answer: 'SSH-2.0-OpenSSH'"_s;
        // A single 70,000-byte header line takes the head past the 65,536-byte limit.
        Answer flood = raw(QByteArray("X-Flood: ").append(70'000, 'f') + "\r\n"_ba, body);
        QTest::newRow("header flood") << flood << Outcome::Failed << QByteArray()
                                      << u"response head longer than 65,536 bytes"_s;
        // The space in the field name makes the line malformed, so it is not read as
        // Content-Length.
        Answer badHeader = raw("Content Length: 5\r\n"_ba, body);
        QTest::newRow("malformed header line") << badHeader << Outcome::Failed << QByteArray()
                                               << u"malformed header line 'Content Length: 5'"_s;
        Answer cutHead;
        cutHead.rawHead = "HTTP/1.1 200 OK\r\nContent-Le"_ba;
        // The connection closes after this partial head, with no blank line and no body.
        cutHead.cutAfter = 0;
        QTest::newRow("closed inside the head") << cutHead << Outcome::Failed << QByteArray()
                                                << u"connection closed inside the response head"_s;
        Answer reset = Answer::ok(body);
        // With reset, the connection is closed before any byte is sent, which is reported
        // differently from a close inside the head.
        reset.reset = true;
        QTest::newRow("reset before any answer") << reset << Outcome::Failed << QByteArray()
                                                 << u"connection closed before any answer"_s;
    }

    void framing()
    {
        QFETCH(Answer, answer);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, expected);
        QFETCH(QString, reason);
        FakeHttpServer server;
        server.setAnswer(feedPath, answer);
        HttpClient http;
        // A 2-second bound keeps any row that the server leaves open from hanging the run.
        http.setStallTimeout(2s);

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        // The reason is compared first, so a mismatch shows the client's own error text.
        QCOMPARE(download.error, reason);
        QCOMPARE(download.outcome, outcome);
        QCOMPARE(download.body, expected);
    }

    // The head is about 190 bytes, sent 20 at a time every 100 ms: close to a second, over three
    // times the 300 ms stall bound. It can only finish if each header piece restarts the stall
    // timer.
    void headerLinesCountAsProgress()
    {
        // A head that takes several stall bounds to arrive, a line at a time.
        QByteArray head = "HTTP/1.1 200 OK\r\n"_ba;
        for (int n = 0; n < 8; ++n)
            head += "X-Line-" + QByteArray::number(n) + ": waiting\r\n";
        const QByteArray body = numberedBytes(40);
        Answer drip;
        drip.rawHead = head + "Content-Length: 40\r\n\r\n"_ba;
        drip.body = body;
        drip.dripHead = true;
        drip.dripBytes = 20;
        drip.dripInterval = 100ms;
        FakeHttpServer server;
        server.setAnswer(feedPath, drip);
        HttpClient http;
        http.setStallTimeout(300ms);

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.error, QString());
        QCOMPARE(download.outcome, Outcome::Complete);
        QCOMPARE(download.body, body);
    }

    // 10,000 bytes at one byte every 20 ms would take 200 s. The 500 ms total bound must end the
    // transfer as Broken, keeping the prefix that arrived.
    void totalTimeIsBounded()
    {
        // Each piece comes well within the stall bound; only the total ends it.
        const QByteArray body = numberedBytes(10'000);
        Answer drip = Answer::ok(body);
        drip.dripBytes = 1;
        drip.dripInterval = 20ms;
        FakeHttpServer server;
        server.setAnswer(feedPath, drip);
        HttpClient http;
        http.setStallTimeout(5s);
        http.setTotalTimeout(500ms);
        QElapsedTimer clock;
        clock.start();

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, Outcome::Broken);
        QVERIFY(!download.body.isEmpty());
        QVERIFY(download.body.size() < body.size());
        QVERIFY(body.startsWith(download.body));
        // Five seconds equals the stall bound, so ending sooner shows the total bound stopped the
        // transfer.
        QVERIFY2(clock.elapsed() < 5'000, qPrintable(QString::number(clock.elapsed())));
    }

    // Six 10-byte pieces 150 ms apart take about 0.9 s, more than the 600 ms stall bound, but no
    // gap between pieces reaches it.
    void steadyDripCompletes()
    {
        // Slower in all than the stall bound, but never silent that long.
        const QByteArray body = numberedBytes(60);
        Answer drip = Answer::ok(body);
        drip.dripBytes = 10;
        drip.dripInterval = 150ms;
        FakeHttpServer server;
        server.setAnswer(feedPath, drip);
        HttpClient http;
        http.setStallTimeout(600ms);

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, Outcome::Complete);
        QCOMPARE(download.body, body);
    }

    // With a 100-byte limit, 99 and 100 bytes complete. Anything larger is Broken and keeps
    // exactly the first 100 bytes.
    void bodyLimit_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray body = numberedBytes(1000);
        QTest::newRow("under") << Answer::ok(body.first(99)) << Outcome::Complete << body.first(99);
        QTest::newRow("exactly") << Answer::ok(body.first(100)) << Outcome::Complete
                                 << body.first(100);
        QTest::newRow("one over") << Answer::ok(body.first(101)) << Outcome::Broken
                                  << body.first(100);
        // A 4 MiB body checks that the client stops at the limit instead of reading the whole
        // body.
        QTest::newRow("far over") << Answer::ok(numberedBytes(4 * 1024 * 1024)) << Outcome::Broken
                                  << body.first(100);
        Answer pieces = Answer::ok(body);
        pieces.dripBytes = 30;
        pieces.dripInterval = 5ms;
        QTest::newRow("over in pieces") << pieces << Outcome::Broken << body.first(100);
        Answer endless = Answer::ok(body);
        endless.endless = true;
        // A body that never ends can only be stopped by the limit.
        QTest::newRow("endless") << endless << Outcome::Broken << body.first(100);
    }

    void bodyLimit()
    {
        QFETCH(Answer, answer);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, expected);
        FakeHttpServer server;
        server.setAnswer(feedPath, answer);
        HttpClient http;
        http.setMaxBodySize(100);

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, outcome);
        QCOMPARE(download.body, expected);
    }

    // A 200 answer with length 0 and a 204 answer both complete with an empty body.
    void successWithoutBody_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("200, length 0") << Answer::ok({});
        QTest::newRow("204") << Answer::withStatus(204);
    }

    void successWithoutBody()
    {
        QFETCH(Answer, answer);
        FakeHttpServer server;
        server.setAnswer(feedPath, answer);
        HttpClient http;

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, Outcome::Complete);
        QVERIFY(download.body.isEmpty());
    }

    // Appending every byte value from 0 to 255 covers NUL and bytes that are never valid UTF-8.
    void bodyIsTakenAsBytes()
    {
        // Windows-1251 text, a NUL and bytes that are not UTF-8, under a
        // header that claims UTF-8: all must come back untouched.
        QByteArray body = "<HOME>\xd1\xef\xe0\xf0\xf2\xe0\xea</HOME>"_ba;
        for (int byte = 0; byte < 256; ++byte)
            body.append(char(byte));
        FakeHttpServer server;
        // The charset in Content-Type must not change the bytes returned.
        server.setAnswer(feedPath, Answer::ok(body, "text/html; charset=utf-8"_ba));
        HttpClient http;

        const Download download = http.get(server.url(QString::fromLatin1(feedPath)));

        QCOMPARE(download.outcome, Outcome::Complete);
        QCOMPARE(download.body, body);
    }

    // One client must keep working after a failed download between two that succeed.
    void oneClientServesManyDownloads()
    {
        FakeHttpServer server;
        server.setAnswer("/a"_ba, Answer::ok("first"_ba));
        server.setAnswer("/b"_ba, Answer::withStatus(404));
        server.setAnswer("/c"_ba, Answer::ok("third"_ba));
        HttpClient http;

        QCOMPARE(http.get(server.url(u"/a"_s)).body, "first"_ba);
        QCOMPARE(http.get(server.url(u"/b"_s)).outcome, Outcome::Failed);
        const Download last = http.get(server.url(u"/c"_s));
        QCOMPARE(last.outcome, Outcome::Complete);
        QCOMPARE(last.body, "third"_ba);
    }
};

// Runs with a QCoreApplication, which provides the event loop the client and the fake server need,
// and no GUI.
QTEST_GUILESS_MAIN(HttpClientTest)
#include "tst_httpclient.moc"
