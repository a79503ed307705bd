#pragma once

#include "feeds/httpexchange.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

// The only addresses the client fetches: http:// with a host.
bool isPlainHttpUrl(const QUrl &url);

// What a GET brought back. A failure keeps no body; a transfer that broke off
// keeps the part that arrived.
struct Download
{
    enum class Outcome { Complete, Failed, Broken };

    Outcome outcome = Outcome::Failed;
    QByteArray body;
    QString error; // empty when complete
};

// What a status probe found: the server's status, or why none came.
struct StatusProbe
{
    int status = 0;    // 0: no answer at all
    QString error;     // why no status came; empty when one did
};

// A request that runs in the background, like a QNetworkReply: progress()
// while the answer comes in, then finished() once, always from the event
// loop. Deleting it closes its connection, and nothing more is heard of it.
class HttpReply : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpReply)

public:
    ~HttpReply() override;

    // The address it asked.
    const QUrl &url() const { return m_url; }
    bool isFinished() const { return m_finished; }
    // Bytes of the answer so far, head included.
    qint64 received() const { return m_exchange.received; }
    // The user gives up on it: the connection is closed, and finished()
    // follows with what had arrived.
    void stop();
    // Returns once finished, running a local event loop meanwhile; for
    // programs without a window.
    void waitForFinished();

Q_SIGNALS:
    void progress(qint64 received);
    void finished();

protected:
    HttpReply(const QUrl &url, QObject *parent);

    // Works out the result once the exchange has ended.
    virtual void conclude(HttpExchange::End end) = 0;
    // Ends it before its answer, with a result the caller sets itself (a
    // refused address, a proxy not found in time); false when it has ended.
    bool endEarly();

    const QUrl m_url;
    HttpExchange m_exchange;

private:
    bool m_finished = false;
    bool m_early = false;
};

// A feed download: the body as the server sent it, or why not.
class FeedReply final : public HttpReply
{
    Q_OBJECT

public:
    // Set-Cookie values of the answer go to cookieSink before finished().
    FeedReply(const QUrl &url, const QByteArray &request, const HttpExchange::Limits &limits,
              std::function<void(const QList<QByteArray> &)> cookieSink, QObject *parent = nullptr);

    // Valid once finished.
    const Download &download() const { return m_download; }
    Download takeDownload() { return std::move(m_download); }

private:
    void conclude(HttpExchange::End end) override;

    HttpExchange::Limits m_limits;
    std::function<void(const QList<QByteArray> &)> m_cookieSink;
    Download m_download;
};

// A status probe: the status of the answer, and nothing of its body. It
// goes through the system's proxy for its address when there is an HTTP one
// (http_proxy and no_proxy on Linux, the system's settings on Windows).
class ProbeReply final : public HttpReply
{
    Q_OBJECT

public:
    // headers: the request's own; the proxy's credentials are added when it
    // has some. bound: the whole probe, the proxy's look-up included.
    ProbeReply(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
               std::chrono::milliseconds bound, QObject *parent = nullptr);

    // Valid once finished.
    const StatusProbe &probe() const { return m_probe; }

private:
    void connectThrough(const QNetworkProxy &proxy);
    void conclude(HttpExchange::End end) override;
    // "proxy HOST:PORT"
    QString proxyName() const;

    QList<QPair<QByteArray, QByteArray>> m_headers;
    std::chrono::milliseconds m_bound;
    QDeadlineTimer m_deadline;
    QFutureWatcher<QNetworkProxy> m_lookup;
    QTimer m_lookupBound;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    StatusProbe m_probe;
};
