#include "feeds/httpreply.h"

#include "grid/errortext.h"

#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QPromise>
#include <QThreadPool>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "30 s" for whole seconds, else "300 ms".
QString durationText(std::chrono::milliseconds duration)
{
    if (duration.count() % 1000 == 0)
        return HttpReply::tr("%1 s", "seconds").arg(duration.count() / 1000);
    return HttpReply::tr("%1 ms", "milliseconds").arg(duration.count());
}

// "5,323 bytes", or "41 MB" once it is a megabyte or more.
QString sizeText(qint64 bytes)
{
    if (bytes == 1)
        return HttpReply::tr("1 byte");
    if (bytes < 1'000'000)
        return HttpReply::tr("%1 bytes", "a count of bytes", int(bytes)).arg(groupedNumber(bytes));
    if (bytes < 10'000'000)
        return HttpReply::tr("%1 MB", "megabytes").arg(messageLocale().toString(double(bytes) / 1e6, 'f', 1));
    return HttpReply::tr("%1 MB", "megabytes").arg(groupedNumber(bytes / 1'000'000));
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

QString statusText(const HttpResponseReader &response)
{
    //: %1 the status code, %2 the server's own words for it (in English as a rule)
    QString text = HttpReply::tr("HTTP status %1 %2")
                       .arg(QString::number(response.status()), QString::fromLatin1(response.reasonPhrase()))
                       .trimmed();
    const QByteArray location = response.header("Location");
    if (!location.isEmpty())
        //: %1 the HTTP status, %2 the address the server redirects to
        text = HttpReply::tr("%1, not followed to %2").arg(text, QString::fromLatin1(location));
    return text;
}

QString stallText(const HttpExchange &exchange, std::chrono::milliseconds bound)
{
    if (!exchange.connected)
        return HttpReply::tr("no connection within %1").arg(durationText(bound));
    if (exchange.received == 0)
        return HttpReply::tr("no answer for %1").arg(durationText(bound));
    //: %1 how long nothing came, %2 how much had come before
    return HttpReply::tr("no data for %1 after %2").arg(durationText(bound), sizeText(exchange.received));
}

QString stoppedText()
{
    return HttpReply::tr("stopped by the user");
}

QString notPlainHttpText(const QUrl &url)
{
    return HttpReply::tr("not a plain HTTP address: %1").arg(url.toString());
}

// A content coding that the feed request did not ask for.
QByteArray unaskedCoding(const HttpResponseReader &response)
{
    const QByteArray coding = response.header("Content-Encoding").trimmed().toLower();
    return coding.isEmpty() || coding == "identity" ? QByteArray() : coding;
}

// Why a feed's head is refused: an error status, or a body coding that was
// not asked for; empty when the body is wanted.
QString refusal(const HttpResponseReader &response)
{
    if (!isSuccess(response.status()))
        return statusText(response);
    if (const QByteArray coding = unaskedCoding(response); !coding.isEmpty())
        //: %1 the content coding, such as gzip
        return HttpReply::tr("the server sent the body %1-encoded, not as it is").arg(QString::fromLatin1(coding));
    return {};
}

// How a feed download went, from the exchange, why it ended and the limits
// it ran under; takes the exchange's body.
Download feedOutcome(HttpExchange &exchange, HttpExchange::End end, const HttpExchange::Limits &limits)
{
    const HttpResponseReader &response = exchange.response;
    Download received;
    received.body = std::move(exchange.body);
    received.outcome = Download::Outcome::Broken;
    const QString refused = response.headIsIn() ? refusal(response) : QString();
    switch (end) {
    case HttpExchange::End::Stalled:
        received.error = stallText(exchange, *limits.stall);
        return received;
    case HttpExchange::End::TooLong:
        //: %1 how long the download may take, %2 how much had come
        received.error = HttpReply::tr("not done after %1 (%2 in)").arg(durationText(limits.total),
                                                                        sizeText(exchange.received));
        return received;
    case HttpExchange::End::TooBig:
        received.error = HttpReply::tr("body longer than %1").arg(sizeText(limits.maxBodySize));
        return received;
    case HttpExchange::End::SocketError:
        received.error = exchange.socketError;
        if (!response.headIsIn()) {
            received.outcome = Download::Outcome::Failed;
            received.body.clear();
        }
        return received;
    case HttpExchange::End::Stopped:
        // What came of a wanted body stays; an error page does not.
        if (refused.isEmpty()) {
            received.error = stoppedText();
            return received;
        }
        break;
    case HttpExchange::End::HeadIsEnough:
    case HttpExchange::End::Finished:
        break;
    }
    if (!response.headIsIn() || !refused.isEmpty()) {
        received.outcome = Download::Outcome::Failed;
        received.body.clear();
        received.error = response.headIsIn() ? refused : response.problem();
    } else if (response.state() != HttpResponseReader::State::Done) {
        received.error = response.problem();
    } else {
        received.outcome = Download::Outcome::Complete;
    }
    return received;
}

bool isHttpProxy(const QNetworkProxy &proxy)
{
    return proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
}

} // namespace

bool isPlainHttpUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"http"_s && !url.host().isEmpty();
}

HttpReply::HttpReply(const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{
    connect(&m_exchange, &HttpExchange::progress, this, &HttpReply::progress);
    connect(&m_exchange, &HttpExchange::ended, this, [this](HttpExchange::End end) {
        if (!m_early)
            conclude(end);
        m_finished = true;
        Q_EMIT finished();
    });
}

HttpReply::~HttpReply() = default;

void HttpReply::stop()
{
    m_exchange.stop();
}

bool HttpReply::endEarly()
{
    if (m_exchange.hasEnded())
        return false;
    m_early = true;
    m_exchange.stop();
    return true;
}

void HttpReply::waitForFinished()
{
    if (m_finished)
        return;
    QEventLoop loop;
    connect(this, &HttpReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

FeedReply::FeedReply(const QUrl &url, const QByteArray &request, const HttpExchange::Limits &limits,
                     std::function<void(const QList<QByteArray> &)> cookieSink, QObject *parent)
    : HttpReply(url, parent)
    , m_limits(limits)
    , m_cookieSink(std::move(cookieSink))
{
    if (!isPlainHttpUrl(url)) {
        endEarly();
        m_download.error = notPlainHttpText(url);
        return;
    }
    // The body of an error page or a redirect is never used, nor one in a
    // coding that was not asked for.
    m_limits.headIsEnough = [](const HttpResponseReader &response) { return !refusal(response).isEmpty(); };
    m_exchange.start(HttpExchange::Route::direct(url), request, m_limits);
}

void FeedReply::conclude(HttpExchange::End end)
{
    if (m_exchange.response.headIsIn() && m_cookieSink)
        m_cookieSink(m_exchange.response.headerValues("Set-Cookie"));
    m_download = feedOutcome(m_exchange, end, m_limits);
    if (m_download.outcome != Download::Outcome::Complete && m_download.error.isEmpty())
        m_download.error = tr("the answer ended without a reason given");
}

ProbeReply::ProbeReply(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                       std::chrono::milliseconds bound, QObject *parent)
    : HttpReply(url, parent)
    , m_headers(headers)
    , m_bound(bound)
    , m_deadline(bound)
{
    if (!isPlainHttpUrl(url)) {
        endEarly();
        m_probe.error = notPlainHttpText(url);
        return;
    }
    // The system's answer may take a while (a proxy script to fetch), so it
    // is asked on a pooled thread while the window goes on; a reply that goes
    // first leaves the answer to nobody.
    auto promise = std::make_shared<QPromise<QNetworkProxy>>();
    m_lookup.setFuture(promise->future());
    connect(&m_lookup, &QFutureWatcher<QNetworkProxy>::finished, this, [this] {
        m_lookupBound.stop();
        if (!m_exchange.hasEnded() && m_lookup.future().resultCount() > 0)
            connectThrough(m_lookup.future().result());
    });
    QThreadPool::globalInstance()->start([promise, url] {
        promise->start();
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        promise->addResult(proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy)));
        promise->finish();
    });
    m_lookupBound.setSingleShot(true);
    connect(&m_lookupBound, &QTimer::timeout, this, [this] {
        if (endEarly())
            m_probe.error = tr("no answer within %1").arg(durationText(m_bound));
    });
    m_lookupBound.start(bound);
}

void ProbeReply::connectThrough(const QNetworkProxy &proxy)
{
    HttpExchange::Route route = HttpExchange::Route::direct(m_url);
    QList<QPair<QByteArray, QByteArray>> headers = m_headers;
    if (isHttpProxy(proxy)) {
        m_proxy = proxy;
        route = {proxy.hostName(), proxy.port(), true};
        if (!proxy.user().isEmpty()) {
            const QByteArray credentials = (proxy.user() + u':' + proxy.password()).toUtf8();
            headers.append({"Proxy-Authorization"_ba, "Basic " + credentials.toBase64()});
        }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline.remainingTimeAsDuration());
    m_exchange.start(route, HttpExchange::requestHead(m_url, headers, route.viaProxy),
                     {std::nullopt, std::max(left, std::chrono::milliseconds(1)), 0,
                      [](const HttpResponseReader &) { return true; }});
}

QString ProbeReply::proxyName() const
{
    return tr("proxy %1:%2").arg(m_proxy.hostName(), QString::number(m_proxy.port()));
}

void ProbeReply::conclude(HttpExchange::End end)
{
    const HttpResponseReader &response = m_exchange.response;
    if (response.headIsIn()) {
        const int status = response.status();
        // A proxy's own refusals are no answer from the server.
        if (isHttpProxy(m_proxy) && status == 407) {
            //: %1 "proxy HOST:PORT", %2 its HTTP status
            m_probe.error = tr("the %1 asks for a user name and password (%2)").arg(proxyName(), statusText(response));
            return;
        }
        if (isHttpProxy(m_proxy) && (status == 502 || status == 504)) {
            //: %1 "proxy HOST:PORT", %2 its HTTP status
            m_probe.error = tr("the %1 could not reach the server (%2)").arg(proxyName(), statusText(response));
            return;
        }
        m_probe.status = status;
        return;
    }
    switch (end) {
    case HttpExchange::End::TooLong:
        m_probe.error = tr("no answer within %1").arg(durationText(m_bound));
        break;
    case HttpExchange::End::SocketError:
        m_probe.error = m_exchange.socketError;
        break;
    case HttpExchange::End::Stopped:
        m_probe.error = stoppedText();
        break;
    default:
        m_probe.error = response.problem();
        break;
    }
    if (m_probe.error.isEmpty())
        m_probe.error = tr("no status in the answer");
}
