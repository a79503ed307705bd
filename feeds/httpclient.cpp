/*
 * Builds feed downloads and status probes from HttpClient's settings. startGet gives FeedReply a
 * request head, the limits and a sink that stores each answer's Set-Cookie values in m_cookies
 * under that URL. feedRequest reads those cookies back, so they go with later requests to the same
 * URL. get and probeStatus start a reply and block until it finishes.
 */
#include "feeds/httpclient.h"

#include "feeds/httpexchange.h"

#include <QNetworkCookie>

using namespace Qt::StringLiterals;

HttpClient::HttpClient(QObject *parent) : QObject(parent)
{
}

std::unique_ptr<FeedReply> HttpClient::startGet(const QUrl &url)
{
    // An address that is not plain HTTP gets an empty head; FeedReply then ends early with its own
    // error and sends nothing.
    return std::make_unique<FeedReply>(
        url, isPlainHttpUrl(url) ? feedRequest(url) : QByteArray(),
        HttpExchange::Limits{m_stallTimeout, m_totalTimeout, m_maxBodySize, {}},
        [this, url](const QList<QByteArray> &cookies) {
            for (const QByteArray &value : cookies)
                m_cookies.setCookiesFromUrl(QNetworkCookie::parseCookies(value), url);
        });
}

std::unique_ptr<ProbeReply> HttpClient::startProbe(const QUrl &url)
{
    // A connection of its own, no cookie and no cache on either side; the
    // body is never read.
    return std::make_unique<ProbeReply>(url,
                                        QList<QPair<QByteArray, QByteArray>>{
                                            {"User-Agent"_ba, "InetURL:/1.0"_ba},
                                            {"Cache-Control"_ba, "no-cache"_ba},
                                            {"Pragma"_ba, "no-cache"_ba},
                                        },
                                        m_probeTimeout);
}

Download HttpClient::get(const QUrl &url)
{
    const std::unique_ptr<FeedReply> reply = startGet(url);
    reply->waitForFinished();
    return reply->takeDownload();
}

StatusProbe HttpClient::probeStatus(const QUrl &url)
{
    const std::unique_ptr<ProbeReply> reply = startProbe(url);
    reply->waitForFinished();
    return reply->probe();
}

QByteArray HttpClient::feedRequest(const QUrl &url) const
{
    QList<QPair<QByteArray, QByteArray>> headers{
        {"Accept"_ba, "text/html, */*"_ba},
        {"Content-Type"_ba, "text/html"_ba},
        {"User-Agent"_ba, "Mozilla/3.0 (compatible; Indy Library)"_ba},
        {"Accept-Encoding"_ba, "identity"_ba},
    };
    QByteArray cookies;
    // The cookies are joined into one Cookie header as name and value only, separated by "; ",
    // e.g. a=1; b=2.
    for (const QNetworkCookie &cookie : m_cookies.cookiesForUrl(url))
        cookies += (cookies.isEmpty() ? "" : "; ") + cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    if (!cookies.isEmpty())
        headers.append({"Cookie"_ba, cookies});
    return HttpExchange::requestHead(url, headers);
}
