/*
 * Exercises the version check: withHttpPrefix, the yes/no CheckVersionUrl, the three-way
 * checkVersion with state, status, URL and reason, the wording of unreachableMessage, and the
 * vendor address builders. The probe runs through HttpClient against a FakeHttpServer. A 200 or
 * 302 status counts as current, any other status as retired, and no answer at all as unreachable.
 * A ProxyEnvironment is held from initTestCase to cleanupTestCase, and throughTheSystemProxy sets
 * its own inside a single test to route the probe through a FakeHttpProxy.
 */
#include "feeds/httpclient.h"
#include "feeds/vendor.h"
#include "feeds/versioncheck.h"
#include "tests/support/fakehttpproxy.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/proxyenvironment.h"

#include <QElapsedTimer>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = FakeHttpServer::Answer;

// Answer and VersionCheck::State are used as column types in QFETCH rows, which needs them
// registered as metatypes.
Q_DECLARE_METATYPE(FakeHttpServer::Answer)
Q_DECLARE_METATYPE(VersionCheck::State)

namespace {

const QByteArray markerPath = "/refresh/vorlan4.6.txt"_ba;

// Gives the marker's full URL as text, because CheckVersionUrl and checkVersion take a QString.
QString markerOn(const FakeHttpServer &server)
{
    return server.url(QString::fromLatin1(markerPath)).toString();
}

} // namespace

class VersionCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The machine's own proxy, if it has one, plays no part here.
    void initTestCase() { m_noProxy.emplace(); }
    // Destroying the environment after the last test is the counterpart to emplace() in
    // initTestCase.
    void cleanupTestCase() { m_noProxy.reset(); }

    void prefix_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("requested");

        QTest::newRow("no scheme") << u"www.vorlan.example/refresh/vorlan4.6.txt"_s
                                   << u"http://www.vorlan.example/refresh/vorlan4.6.txt"_s;
        QTest::newRow("http") << u"http://x/a"_s << u"http://x/a"_s;
        QTest::newRow("upper-case scheme kept") << u"HTTP://X/A"_s << u"HTTP://X/A"_s;
        QTest::newRow("mixed-case scheme kept") << u"Http://x"_s << u"Http://x"_s;
        QTest::newRow("https is prefixed") << u"https://x/a"_s << u"http://https://x/a"_s;
        QTest::newRow("http:// inside the query") << u"ftp://x/?back=http://y"_s
                                                  << u"ftp://x/?back=http://y"_s;
        QTest::newRow("upper-case inside") << u"x/?u=HTTP://y"_s << u"x/?u=HTTP://y"_s;
        QTest::newRow("empty") << QString() << u"http://"_s;
    }

    void prefix()
    {
        QFETCH(QString, url);
        QFETCH(QString, requested);
        QCOMPARE(withHttpPrefix(url), requested);
    }

    void status_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("passes");

        QTest::newRow("200") << Answer::ok("4.6"_ba, "text/plain"_ba) << true;
        // The 302 points at /gone.txt, which answers 404, yet the check still passes: the status
        // itself is judged, because the redirect is never followed.
        QTest::newRow("302") << Answer::redirect(302, "/gone.txt"_ba) << true;
        QTest::newRow("301") << Answer::redirect(301, "/refresh/vorlan4.6.txt"_ba) << false;
        QTest::newRow("307") << Answer::redirect(307, "/refresh/vorlan4.6.txt"_ba) << false;
        QTest::newRow("204") << Answer::withStatus(204) << false;
        QTest::newRow("403") << Answer::withStatus(403, "<html>no</html>"_ba) << false;
        QTest::newRow("404") << Answer::withStatus(404, "<html>gone</html>"_ba) << false;
        QTest::newRow("500") << Answer::withStatus(500, "<html>oops</html>"_ba) << false;
    }

    void status()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, passes);
        FakeHttpServer server;
        server.setAnswer(markerPath, answer);
        server.setAnswer("/gone.txt"_ba, Answer::withStatus(404));
        HttpClient http;

        // Only one request is ever made, so the /gone.txt answer set above must never be
        // requested.
        QCOMPARE(CheckVersionUrl(http, markerOn(server)), passes);
        // A redirect is not followed.
        QCOMPARE(server.requests().size(), 1);
    }

    void unreachableIsFalse()
    {
        HttpClient http;
        // Nothing listens on the closed port, so the check returns false without an HTTP status.
        QVERIFY(!CheckVersionUrl(http, FakeHttpServer::closedUrl().toString() + u"/refresh/vorlan4.6.txt"_s));
    }

    void silentServerIsFalseWithinTheBound()
    {
        Answer silent = Answer::ok("4.6"_ba);
        silent.silent = true;
        FakeHttpServer server;
        server.setAnswer(markerPath, silent);
        HttpClient http;
        // The probe has its own timeout, separate from the stall bound that feed downloads use.
        http.setProbeTimeout(300ms);
        QElapsedTimer clock;
        clock.start();

        QVERIFY(!CheckVersionUrl(http, markerOn(server)));

        // One request shows the silent server was not retried, and the clock shows the 300 ms
        // bound ended the wait.
        QCOMPARE(server.requests().size(), 1);
        QVERIFY2(clock.elapsed() < 5'000, qPrintable(QString::number(clock.elapsed())));
    }

    void threeWay_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<VersionCheck::State>("state");
        QTest::addColumn<int>("status");
        // The reason is matched as a substring, ignoring case, so only a stable part of it is
        // given.
        QTest::addColumn<QString>("reason"); // a part of it, in any case

        using State = VersionCheck::State;
        QTest::newRow("200") << true << Answer::ok("4.6"_ba, "text/plain"_ba) << State::Current << 200
                             << QString();
        QTest::newRow("302") << true << Answer::redirect(302, "/gone.txt"_ba) << State::Current << 302
                             << QString();
        QTest::newRow("301") << true << Answer::redirect(301, "/gone.txt"_ba) << State::Retired << 301
                             << QString();
        QTest::newRow("404") << true << Answer::withStatus(404) << State::Retired << 404 << QString();
        QTest::newRow("500") << true << Answer::withStatus(500) << State::Retired << 500 << QString();
        // Without any HTTP answer, the status stays 0 and the state is Unreachable.
        QTest::newRow("refused") << false << Answer() << State::Unreachable << 0
                                 << u"connection refused"_s;
        Answer silent = Answer::ok("4.6"_ba);
        silent.silent = true;
        // The reason names the 300 ms probe timeout set in threeWay.
        QTest::newRow("silent") << true << silent << State::Unreachable << 0
                                << u"no answer within 300 ms"_s;
        Answer reset = Answer::ok("4.6"_ba);
        reset.reset = true;
        QTest::newRow("reset") << true << reset << State::Unreachable << 0 << u"connection"_s;
    }

    void threeWay()
    {
        QFETCH(bool, reachable);
        QFETCH(Answer, answer);
        QFETCH(VersionCheck::State, state);
        QFETCH(int, status);
        QFETCH(QString, reason);
        FakeHttpServer server;
        server.setAnswer(markerPath, answer);
        server.setAnswer("/gone.txt"_ba, Answer::withStatus(404));
        const QString url = reachable ? markerOn(server)
                                      : FakeHttpServer::closedUrl().toString() + QString::fromLatin1(markerPath);
        HttpClient http;
        http.setProbeTimeout(300ms);

        const VersionCheck check = checkVersion(http, url);

        QCOMPARE(check.state, state);
        QCOMPARE(check.status, status);
        // The check keeps the address it was given, so a message can name that address later.
        QCOMPARE(check.url, QUrl(url));
        if (reason.isEmpty())
            QCOMPARE(check.reason, QString());
        else
            QVERIFY2(check.reason.contains(reason, Qt::CaseInsensitive), qPrintable(check.reason));
        // The yes/no form agrees.
        QCOMPARE(CheckVersionUrl(http, url), state == VersionCheck::State::Current);
    }

    // The check goes through the system's HTTP proxy for its address, as a
    // browser would; a proxy that can't be used leaves the server unreachable
    // (never the update path), and no_proxy goes straight.
    void throughTheSystemProxy_data()
    {
        // The proxy kinds: "listening" relays requests; "wants credentials" requires a login;
        // "server down" relays to a marker on a closed port; "closed" puts the proxy address on a
        // port where nothing listens.
        QTest::addColumn<QString>("proxyKind");
        QTest::addColumn<QString>("noProxy");
        QTest::addColumn<bool>("credentials");
        QTest::addColumn<VersionCheck::State>("state");
        QTest::addColumn<bool>("proxied"); // the proxy was asked
        QTest::addColumn<QString>("reason"); // a part of it

        using State = VersionCheck::State;
        QTest::newRow("through the proxy") << u"listening"_s << QString() << false << State::Current << true
                                           << QString();
        QTest::newRow("with credentials") << u"wants credentials"_s << QString() << true << State::Current
                                          << true << QString();
        QTest::newRow("no_proxy names the host") << u"listening"_s << u"localhost,127.0.0.1"_s << false
                                                 << State::Current << false << QString();
        QTest::newRow("no_proxy names another host") << u"listening"_s << u"elsewhere.example"_s << false
                                                     << State::Current << true << QString();
        QTest::newRow("407 without credentials") << u"wants credentials"_s << QString() << false
                                                 << State::Unreachable << true << u"407"_s;
        QTest::newRow("proxy can't reach the server") << u"server down"_s << QString() << false
                                                      << State::Unreachable << true << u"502"_s;
        QTest::newRow("proxy refuses the connection") << u"closed"_s << QString() << false
                                                      << State::Unreachable << false
                                                      << u"connection refused (proxy 127.0.0.1:"_s;
    }

    void throughTheSystemProxy()
    {
        QFETCH(QString, proxyKind);
        QFETCH(QString, noProxy);
        QFETCH(bool, credentials);
        QFETCH(VersionCheck::State, state);
        QFETCH(bool, proxied);
        QFETCH(QString, reason);
        FakeHttpServer server;
        server.setAnswer(markerPath, Answer::ok("4.6"_ba, "text/plain"_ba));
        // For "server down", the marker points at a closed port, so the proxy is asked but cannot
        // reach the server.
        const QString marker = proxyKind == u"server down"
                                   ? FakeHttpServer::closedUrl().toString() + QString::fromLatin1(markerPath)
                                   : markerOn(server);
        FakeHttpProxy proxy;
        // The password contains a colon, which has to survive being written into the proxy URL and
        // read back out of it.
        if (proxyKind == u"wants credentials")
            proxy.requireCredentials("bob"_ba, "s3cret:x"_ba);
        QUrl proxyUrl = proxyKind == u"closed" ? FakeHttpServer::closedUrl() : proxy.url();
        if (credentials) {
            proxyUrl.setUserName(u"bob"_s);
            proxyUrl.setPassword(u"s3cret:x"_s);
        }
        // Holds http_proxy and no_proxy for this test only; destroying it at scope end undoes
        // them.
        const ProxyEnvironment environment(proxyUrl.toEncoded(), noProxy.toLatin1());
        HttpClient http;
        // A 2-second bound keeps a proxy that never answers from stalling the row.
        http.setProbeTimeout(2s);

        const VersionCheck check = checkVersion(http, marker);

        QCOMPARE(check.state, state);
        QCOMPARE(proxy.requests().size(), proxied ? 1 : 0);
        if (proxied) {
            const FakeHttpProxy::Request &asked = proxy.requests().constFirst();
            QCOMPARE(asked.method, "GET"_ba);
            // A request through a proxy carries the whole address, not only the path.
            QCOMPARE(asked.path, marker.toLatin1()); // the whole address, for a proxy
            QCOMPARE(asked.header("User-Agent"), "InetURL:/1.0"_ba);
            // Proxy-Authorization is sent only when the proxy URL holds credentials.
            QCOMPARE(asked.header("Proxy-Authorization").isEmpty(), !credentials);
        }
        // The server hears of it only when the proxy let it through, or none was used.
        QCOMPARE(server.requests().size(), state == VersionCheck::State::Current ? 1 : 0);
        // Credentials meant for the proxy must not reach the server.
        if (state == VersionCheck::State::Current)
            QVERIFY(server.requests().constFirst().header("Proxy-Authorization").isEmpty());
        if (reason.isEmpty()) {
            QCOMPARE(check.reason, QString());
        } else {
            QVERIFY2(check.reason.contains(reason), qPrintable(check.reason));
            QVERIFY2(check.reason.contains(u"proxy"_s), qPrintable(check.reason));
            // The reason appears inside the message shown to the user, so the proxy detail reaches
            // the user too.
            QVERIFY2(unreachableMessage(check).contains(check.reason), qPrintable(unreachableMessage(check)));
        }
    }

    // The message names host and port only, not the path, and puts the reason in parentheses.
    void unreachableMessageNamesHostAndReason()
    {
        VersionCheck check;
        check.url = QUrl(u"http://127.0.0.1:8080/refresh/vorlan4.6.txt"_s);
        check.reason = u"Connection refused"_s;

        // One message in the interface language, English with no translation
        // installed: never a second half in another language.
        QCOMPARE(unreachableMessage(check),
                 u"Cannot reach the server 127.0.0.1:8080 (Connection refused). Check the Internet connection "
                 "and press Start again."_s);
    }

    // Each answer's body never ends, declares a huge length or stalls. The check must still return
    // once the status is known.
    void bodyIsNotRead_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("passes");

        Answer endless = Answer::ok({}, "text/plain"_ba);
        endless.endless = true;
        QTest::newRow("endless 200") << endless << true;
        Answer huge = endless;
        // 1073741824 is 2^30 bytes, 1 GiB.
        huge.headers.append({"Content-Length"_ba, "1073741824"_ba});
        QTest::newRow("1 GiB declared") << huge << true;
        Answer stalled = Answer::ok(QByteArray(1000, 'v'), "text/plain"_ba);
        stalled.stallAfter = 10;
        QTest::newRow("body stalls") << stalled << true;
        Answer endlessError = Answer::withStatus(404);
        endlessError.endless = true;
        // A 404 is a failure even though its body never ends.
        QTest::newRow("endless 404") << endlessError << false;
    }

    void bodyIsNotRead()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, passes);
        FakeHttpServer server;
        server.setAnswer(markerPath, answer);
        HttpClient http;
        QElapsedTimer clock;
        clock.start();

        // With the default 30-second bound: returning well before it shows
        // that the call did not wait for the body.
        QCOMPARE(CheckVersionUrl(http, markerOn(server)), passes);

        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
    }

    // Both cache-bypass headers are sent, so that neither HTTP/1.1 nor HTTP/1.0 caches answer for
    // the server.
    void requestBypassesCaches()
    {
        FakeHttpServer server;
        server.setAnswer(markerPath, Answer::ok("4.6"_ba, "text/plain"_ba));
        HttpClient http;

        QVERIFY(CheckVersionUrl(http, markerOn(server)));

        QCOMPARE(server.requests().size(), 1);
        const FakeHttpServer::Request &request = server.requests().constFirst();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, markerPath);
        QCOMPARE(request.header("User-Agent"), "InetURL:/1.0"_ba);
        QCOMPARE(request.header("Cache-Control"), "no-cache"_ba);
        QCOMPARE(request.header("Pragma"), "no-cache"_ba);
    }

    void keepsNothingBetweenCalls()
    {
        // A cacheable answer that sets a cookie: the second call must still
        // reach the server, and without the cookie.
        Answer cacheable = Answer::ok("4.6"_ba, "text/plain"_ba);
        // max-age=3600 would allow a cache to reuse the answer for an hour, so a second request
        // reaching the server shows no cache was used.
        cacheable.headers.append({"Cache-Control"_ba, "max-age=3600"_ba});
        cacheable.headers.append({"Set-Cookie"_ba, "seen=1; Path=/"_ba});
        FakeHttpServer server;
        server.setAnswer(markerPath, cacheable);
        HttpClient http;

        QVERIFY(CheckVersionUrl(http, markerOn(server)));
        QVERIFY(CheckVersionUrl(http, markerOn(server)));

        QCOMPARE(server.requests().size(), 2);
        // The cookie set by the first answer must not be sent with the second.
        QVERIFY(server.requests().at(1).header("Cookie").isEmpty());
    }

    // The feed GET stores a cookie for the same host and path that the probe then requests, so a
    // leak would show up here.
    void sendsNoFeedCookie()
    {
        // The client keeps the feed's cookies for the run; the probe is not
        // a feed request and sends none of them.
        Answer feed = Answer::ok("<TIRAGE>x</TIRAGE>"_ba);
        feed.headers.append({"Set-Cookie"_ba, "vorlan_session=abc123; Path=/"_ba});
        FakeHttpServer server;
        server.setAnswer("/vorlan/fonbet.xml"_ba, feed);
        server.setAnswer(markerPath, Answer::ok("4.6"_ba, "text/plain"_ba));
        HttpClient http;

        QCOMPARE(http.get(server.url(u"/vorlan/fonbet.xml"_s)).outcome, Download::Outcome::Complete);
        QVERIFY(CheckVersionUrl(http, markerOn(server)));

        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(server.requests().at(1).path, markerPath);
        QVERIFY(server.requests().at(1).header("Cookie").isEmpty());
    }

    void urlWithoutSchemeReachesTheServer()
    {
        FakeHttpServer server;
        server.setAnswer(markerPath, Answer::ok("4.6"_ba, "text/plain"_ba));
        // Host and port with no scheme must be given the http prefix and then reach the local
        // server.
        const QString bare = u"127.0.0.1:%1"_s.arg(server.url().port()) + QString::fromLatin1(markerPath);
        HttpClient http;

        QVERIFY(CheckVersionUrl(http, bare));
        QCOMPARE(server.requests().size(), 1);
    }

    // An empty server falls back to the vendor's own site. A mirror's path is kept, and a trailing
    // slash is dropped before the download page path is appended.
    void vendorAddresses_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("downloadPage");
        QTest::addColumn<QString>("site");

        // The download page address carries a query and a Cyrillic fragment. The fragment is
        // checked on its own to show it reads back as the same text.
        const QString page = u"/index.php?option=com_content&view=article&id=65&Itemid=20#скачать"_s;
        QTest::newRow("vendor") << QString() << u"http://vorlan.example/refresh/vorlan4.6.txt"_s
                                << u"http://vorlan.example"_s + page << u"vorlan.example"_s;
        QTest::newRow("local mirror") << u"http://127.0.0.1:8080"_s
                                      << u"http://127.0.0.1:8080/refresh/vorlan4.6.txt"_s
                                      << u"http://127.0.0.1:8080"_s + page << u"127.0.0.1:8080"_s;
        QTest::newRow("mirror below a path") << u"http://mirror.example/vorlan-site/"_s
                                             << u"http://mirror.example/vorlan-site/refresh/vorlan4.6.txt"_s
                                             << u"http://mirror.example/vorlan-site"_s + page
                                             << u"mirror.example"_s;
    }

    void vendorAddresses()
    {
        QFETCH(QString, server);
        QFETCH(QString, marker);
        QFETCH(QString, downloadPage);
        QFETCH(QString, site);
        const QUrl base = vendor::serverUrl(server);

        QCOMPARE(vendor::markerUrl(base), QUrl(marker));
        QCOMPARE(vendor::downloadPageUrl(base), QUrl(downloadPage));
        QCOMPARE(vendor::downloadPageUrl(base).fragment(), u"скачать"_s);
        // The update message is two lines in one string, separated by a carriage return, and names
        // only the site's host and port.
        QCOMPARE(vendor::updateMessage(base),
                 u"Update Programm from site "_s + site + u"\rОбновите программу с сайта!"_s);
    }

private:
    // Held in an optional so that it exists only between initTestCase and cleanupTestCase, not for
    // the lifetime of the test object.
    std::optional<ProxyEnvironment> m_noProxy;
};

QTEST_GUILESS_MAIN(VersionCheckTest)
#include "tst_versioncheck.moc"
