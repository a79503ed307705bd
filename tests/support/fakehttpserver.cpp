/*
 * Serves scripted HTTP answers to tests. FakeHttpServer listens on a free loopback port and hands
 * each accepted socket to a Connection parented to it. A Connection reads the head up to the blank
 * line, parses it with Request::fromHead, records it, looks up the Answer by the exact path (404
 * when none), emits requestReceived and then plays the script: silence, a reset, a whole, cut or
 * stalled body, a body dripped by timer, or an endless body paced by bytesWritten. A client that
 * closes before the script is whole is counted in m_abandoned.
 */
#include "tests/support/fakehttpserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace {

// Codes not listed get the reason "Status".
QByteArray reasonFor(int code)
{
    switch (code) {
    case 200: return "OK"_ba;
    case 204: return "No Content"_ba;
    case 301: return "Moved Permanently"_ba;
    case 302: return "Found"_ba;
    case 303: return "See Other"_ba;
    case 307: return "Temporary Redirect"_ba;
    case 400: return "Bad Request"_ba;
    case 403: return "Forbidden"_ba;
    case 404: return "Not Found"_ba;
    case 500: return "Internal Server Error"_ba;
    case 503: return "Service Unavailable"_ba;
    default: return "Status"_ba;
    }
}

// A head larger than this without its blank line gets the connection aborted.
constexpr qsizetype maxRequestHead = 64 * 1024;
// An endless body is topped up only while fewer than this many bytes wait to be written.
constexpr qint64 endlessBacklog = 256 * 1024;

} // namespace

FakeHttpServer::Answer FakeHttpServer::Answer::ok(QByteArray body, QByteArray contentType)
{
    // Status and reason keep their defaults, 200 "OK".
    Answer answer;
    answer.headers.append({"Content-Type"_ba, std::move(contentType)});
    answer.body = std::move(body);
    return answer;
}

FakeHttpServer::Answer FakeHttpServer::Answer::withStatus(int code, QByteArray body)
{
    Answer answer;
    answer.status = code;
    answer.reason = reasonFor(code);
    answer.headers.append({"Content-Type"_ba, "text/html"_ba});
    answer.body = std::move(body);
    return answer;
}

FakeHttpServer::Answer FakeHttpServer::Answer::redirect(int code, QByteArray location)
{
    // Built on withStatus, so the reason and text/html header carry over and Location follows
    // them.
    Answer answer = withStatus(code, "<html>moved</html>"_ba);
    answer.headers.append({"Location"_ba, std::move(location)});
    return answer;
}

FakeHttpServer::Request FakeHttpServer::Request::fromHead(const QByteArray &head)
{
    Request request;
    // Splitting on '\n' leaves '\r' at line ends, which trimmed() removes; "GET /a HTTP/1.1" gives
    // method "GET" and path "/a", and missing parts come out empty.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.first(colon).trimmed(), line.sliced(colon + 1).trimmed()});
    }
    return request;
}

QByteArray FakeHttpServer::Request::header(QByteArrayView name) const
{
    for (const Header &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

// One client connection: reads one request, then plays its answer's script.
class FakeHttpServer::Connection final : public QObject
{
public:
    Connection(FakeHttpServer &server, QTcpSocket *socket)
        : QObject(&server), m_server(server), m_socket(socket)
    {
        m_socket->setParent(this);
        connect(m_socket, &QTcpSocket::readyRead, this, &Connection::read);
        // bytesWritten drives refill(), which only acts for an endless body.
        connect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::refill);
        connect(m_socket, &QTcpSocket::disconnected, this, [this] {
            // The server's own close happens after m_whole is set, so only client closes
            // mid-script are counted.
            if (m_answering && !m_whole)
                ++m_server.m_abandoned;
            deleteLater();
        });
        connect(&m_drip, &QTimer::timeout, this, &Connection::dripPiece);
        read();
    }

private:
    void read()
    {
        // Once answering, further client bytes are read and thrown away.
        if (m_answering) {
            m_socket->readAll();
            return;
        }
        m_head += m_socket->readAll();
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > maxRequestHead)
                m_socket->abort();
            return;
        }
        m_answering = true;
        const Request request = Request::fromHead(m_head.first(end));
        // Recorded before the signal, so a handler already sees this request in requests().
        m_server.m_requests.append(request);
        m_answer = m_server.answerFor(request);
        Q_EMIT m_server.requestReceived();
        answer();
    }

    QByteArray head() const
    {
        if (!m_answer.rawHead.isEmpty())
            return m_answer.rawHead;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(m_answer.status) + ' ' + m_answer.reason
                          + "\r\n";
        bool hasLength = false;
        for (const Header &header : std::as_const(m_answer.headers)) {
            // For a body "abc" with no Content-Length given, "Content-Length: 3" is added; an
            // endless body gets none.
            hasLength = hasLength || header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
            head += header.first + ": " + header.second + "\r\n";
        }
        if (!hasLength && !m_answer.endless)
            head += "Content-Length: " + QByteArray::number(m_answer.body.size()) + "\r\n";
        return head + "Connection: close\r\n\r\n";
    }

    void answer()
    {
        if (m_answer.silent)
            return;
        if (m_answer.reset) {
            // Lingering for no time makes closing send a reset, not a FIN.
            const linger now{1, 0};
            ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            // Marked whole before the abort, so the reset is not counted as abandoned.
            m_whole = true;
            m_socket->abort();
            return;
        }
        // dripHead has effect only with dripBytes above zero; otherwise the head goes out at once.
        const bool dripHead = m_answer.dripHead && m_answer.dripBytes > 0;
        if (!dripHead)
            m_socket->write(head());

        if (m_answer.endless) {
            m_filler = m_answer.body.isEmpty() ? QByteArray(64 * 1024, 'x') : m_answer.body;
            m_pending = m_filler;
        } else {
            // cutAfter wins over stallAfter, and the limit is clamped: with a 10-byte body,
            // cutAfter 4 sends 4 bytes, stallAfter 20 sends all 10.
            const qsizetype limit = m_answer.cutAfter >= 0   ? m_answer.cutAfter
                                    : m_answer.stallAfter >= 0 ? m_answer.stallAfter
                                                               : m_answer.body.size();
            m_pending = m_answer.body.first(std::min(limit, m_answer.body.size()));
        }
        // The head becomes the first bytes of the drip, so it too arrives in pieces.
        if (dripHead)
            m_pending.prepend(head());
        if (m_answer.dripBytes > 0) {
            m_drip.start(m_answer.dripInterval);
            return;
        }
        if (m_answer.endless) {
            // refill() fills up to the backlog; later bytesWritten signals keep it going.
            refill();
            return;
        }
        m_socket->write(std::exchange(m_pending, {}));
        finish();
    }

    void dripPiece()
    {
        // With dripBytes 3 and 7 bytes pending, ticks write 3, 3 and 1, then finish().
        const qsizetype size = std::min(m_answer.dripBytes, m_pending.size());
        m_socket->write(m_pending.first(size));
        m_pending.remove(0, size);
        // An endless drip reloads the filler, so it never reaches finish().
        if (m_answer.endless && m_pending.isEmpty())
            m_pending = m_filler;
        if (m_pending.isEmpty()) {
            m_drip.stop();
            finish();
        }
    }

    // Keeps an endless body flowing only as fast as the client takes it.
    void refill()
    {
        if (!m_answer.endless || m_answer.dripBytes > 0 || !m_answering)
            return;
        // Stops once the backlog is reached or the socket is no longer connected.
        while (m_socket->state() == QAbstractSocket::ConnectedState
               && m_socket->bytesToWrite() < endlessBacklog)
            m_socket->write(m_filler);
    }

    void finish()
    {
        // A stall returns without marking the answer whole, so a later client close counts as
        // abandoned; a cut closes and counts as whole.
        if (m_answer.stallAfter >= 0 && m_answer.cutAfter < 0)
            return;
        m_whole = true;
        m_socket->disconnectFromHost();
    }

    FakeHttpServer &m_server;
    QTcpSocket *m_socket;
    QByteArray m_head;
    bool m_answering = false;
    bool m_whole = false; // all of the answer's script is sent
    Answer m_answer;
    QByteArray m_pending;
    QByteArray m_filler;
    QTimer m_drip;
};

FakeHttpServer::FakeHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
    // Port 0 lets the system pick a free port; failing to listen ends the test process.
    if (!m_listener.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeHttpServer: cannot listen: %s", qPrintable(m_listener.errorString()));
}

FakeHttpServer::~FakeHttpServer()
{
    m_listener.close();
}

QUrl FakeHttpServer::url() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_listener.serverPort()));
}

QUrl FakeHttpServer::url(const QString &path) const
{
    return QUrl(url().toString() + path);
}

void FakeHttpServer::setAnswer(const QByteArray &path, const Answer &answer)
{
    // A later answer for the same path replaces the earlier one; the key must equal the request
    // path as sent, query included.
    m_answers.insert(path, answer);
}

QUrl FakeHttpServer::closedUrl()
{
    QTcpServer probe;
    // The port comes from listening on port 0 and closing at once, so nothing listens there when
    // the URL is returned.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeHttpServer: cannot find a free port");
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(u"http://127.0.0.1:%1"_s.arg(port));
}

void FakeHttpServer::accept()
{
    while (QTcpSocket *socket = m_listener.nextPendingConnection())
        new Connection(*this, socket);
}

FakeHttpServer::Answer FakeHttpServer::answerFor(const Request &request) const
{
    // Paths without an answer get 404 with a small HTML body.
    return m_answers.value(request.path, Answer::withStatus(404, "<html>Not Found</html>"_ba));
}
