/*
 * Runs one HTTP GET over a raw QTcpSocket. requestHead builds the request text, and start
 * connects. The connected handler writes the request, then read passes incoming bytes to an
 * HttpResponseReader and copies body bytes into body. Two single-shot timers bound idle time and
 * total time. Every way out goes through finish: a done or broken answer, a close, a socket error,
 * a timer, an oversized body, or stop(). finish keeps the first End, stops the timers, aborts the
 * socket and queues ended(); because m_end is set, later calls do nothing.
 */
#include "feeds/httpexchange.h"

#include <QNetworkProxy>

using namespace Qt::StringLiterals;

QByteArray HttpExchange::requestHead(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                                     bool absoluteTarget)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 literal is bracketed, because its colons would otherwise read as a port.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != 80)
        host += ':' + QByteArray::number(url.port());
    if (absoluteTarget)
        target = "http://" + host + target;

    QByteArray head = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &[name, value] : headers)
        head += name + ": " + value + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

HttpExchange::HttpExchange(QObject *parent) : QObject(parent)
{
    // The route is chosen by whoever starts the exchange, never by Qt's
    // application proxy.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    // Each timer fires once per start, and PreciseTimer keeps it close to the milliseconds given.
    for (QTimer *timer : {&m_stall, &m_total}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        connected = true;
        // Connecting counts as activity, so the stall bound restarts before the request is
        // written.
        resetStall();
        m_socket.write(m_request);
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &HttpExchange::read);
    connect(&m_socket, &QTcpSocket::disconnected, this, &HttpExchange::closed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &HttpExchange::failed);
    connect(&m_stall, &QTimer::timeout, this, [this] { finish(End::Stalled); });
    connect(&m_total, &QTimer::timeout, this, [this] { finish(End::TooLong); });
}

HttpExchange::~HttpExchange()
{
    // No signal of the socket may reach a half-destroyed exchange.
    m_socket.disconnect(this);
    m_socket.abort();
}

void HttpExchange::start(const Route &route, const QByteArray &request, const Limits &limits)
{
    // An exchange runs at most once; start after the end does nothing.
    if (m_end)
        return;
    m_route = route;
    m_request = request;
    m_limits = limits;
    // The stall timer already runs during the connect, so it bounds connecting too.
    resetStall();
    m_total.start(limits.total);
    m_socket.connectToHost(route.host, route.port);
}

void HttpExchange::stop()
{
    finish(End::Stopped);
}

void HttpExchange::resetStall()
{
    if (m_limits.stall && !m_end)
        m_stall.start(*m_limits.stall);
}

void HttpExchange::read()
{
    bool grew = false;
    while (!m_end && m_socket.bytesAvailable() > 0) {
        const qint64 available = m_socket.bytesAvailable();
        resetStall();
        grew = true;
        // Once the head is in, body bytes go from the socket to the body in
        // one copy, where the framing allows it.
        if (const qint64 direct = response.directBodyRoom(); direct >= 0) {
            // At the limit space is 0, so count is 0 and the wanted > space check below ends the
            // exchange as TooBig.
            const qint64 space = m_limits.maxBodySize - body.size();
            const qint64 wanted = std::min(available, direct);
            const qint64 count = std::min(wanted, space);
            const qsizetype before = body.size();
            body.resize(before + count);
            // A read error of -1 counts as zero bytes.
            const qint64 got = std::max<qint64>(0, m_socket.read(body.data() + before, count));
            body.resize(before + got);
            received += got;
            response.tookDirectBody(got);
            // Getting fewer bytes than asked means the socket is drained for now.
            if (got < count)
                break;
            // Example: limit 100, body 90, 20 ready: 10 are read, the body stays at exactly 100,
            // and the exchange ends as TooBig.
            if (wanted > space) {
                finish(End::TooBig);
                return;
            }
        } else {
            const QByteArray bytes = m_socket.read(available);
            received += bytes.size();
            // Comparing before and after take runs the head checks only once, on the read that
            // completes the head.
            const bool headWasIn = response.headIsIn();
            response.take(bytes);
            if (!headWasIn && response.headIsIn()) {
                if (m_limits.headIsEnough && m_limits.headIsEnough(response)) {
                    finish(End::HeadIsEnough);
                    return;
                }
                // Room for the whole body at once, as far as the limit allows.
                if (const std::optional<qint64> length = response.contentLength())
                    body.reserve(std::min(*length, m_limits.maxBodySize));
            }
            const QByteArray piece = response.takeBody();
            const qint64 room = m_limits.maxBodySize - body.size();
            // Example: room 10 and a piece of 25 keeps the first 10 bytes, then ends as TooBig.
            if (piece.size() > room) {
                body.append(piece.first(room));
                finish(End::TooBig);
                return;
            }
            body.append(piece);
        }
        // A Done or Broken reader both end as Finished; feedOutcome tells them apart by the
        // reader's state.
        if (response.state() == HttpResponseReader::State::Done
            || response.state() == HttpResponseReader::State::Broken) {
            finish(End::Finished);
            return;
        }
    }
    // progress comes at most once per read call and never after the end.
    if (grew && !m_end)
        Q_EMIT progress(received);
}

void HttpExchange::closed()
{
    if (m_end)
        return;
    // Bytes still buffered are read first, since they may complete the answer.
    read();
    if (m_end)
        return;
    // Tells the reader no more bytes will come before the exchange ends as Finished.
    response.close();
    finish(End::Finished);
}

void HttpExchange::failed(QAbstractSocket::SocketError error)
{
    if (m_end)
        return;
    // The socket's own words come from Qt, in the interface language once
    // Qt's translation is installed.
    QString reason;
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        // A close by the server is handled like a normal disconnect, not as an error.
        closed();
        return;
    case QAbstractSocket::ConnectionRefusedError:
        reason = tr("connection refused");
        break;
    case QAbstractSocket::HostNotFoundError:
        reason = tr("host %1 not found").arg(m_route.host);
        break;
    default:
        reason = m_socket.errorString();
        break;
    }
    //: %1 why the connection failed, %2:%3 the proxy's host and port
    socketError = m_route.viaProxy ? tr("%1 (proxy %2:%3)").arg(reason, m_route.host, QString::number(m_route.port)) : reason;
    finish(End::SocketError);
}

void HttpExchange::finish(End why)
{
    if (m_end)
        return;
    // Only the first End is kept, and aborting the socket here keeps any later socket signal from
    // producing a second one.
    m_end = why;
    m_stall.stop();
    m_total.stop();
    m_socket.abort();
    // Always from the event loop, so whoever is told may do anything,
    // deleting the exchange included.
    QMetaObject::invokeMethod(this, [this, why] { Q_EMIT ended(why); }, Qt::QueuedConnection);
}
