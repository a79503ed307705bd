/*
 * Runs a local HTTP proxy for tests. FakeHttpProxy listens on a free loopback port and makes one
 * Connection per accepted socket, parented to the proxy. A Connection gathers the client's request
 * head up to the blank line and records it in the proxy's request list. It then either answers 407
 * when the proxy wants credentials the request lacks, or rewrites the absolute target into a path,
 * drops Proxy-Authorization and relays the head over its own socket to the named host. Server
 * bytes flow back to the client, a server close closes the client, and each Connection deletes
 * itself once the client disconnects.
 */
#include "tests/support/fakehttpproxy.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

// One client connection: reads one request, then answers 407 or relays it.
class FakeHttpProxy::Connection final : public QObject
{
public:
    Connection(FakeHttpProxy &proxy, QTcpSocket *client) : QObject(&proxy), m_proxy(proxy), m_client(client)
    {
        // Parenting the client socket to the Connection ties its life to this one exchange.
        m_client->setParent(this);
        m_server.setParent(this);
        connect(m_client, &QTcpSocket::readyRead, this, &Connection::read);
        connect(m_client, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        // Set on the first server byte, so a later error never injects a 502 into an answer
        // already under way.
        connect(&m_server, &QTcpSocket::readyRead, this, [this] {
            m_answered = true;
            m_client->write(m_server.readAll());
        });
        connect(&m_server, &QTcpSocket::disconnected, m_client, &QTcpSocket::disconnectFromHost);
        // The client is closed on every server error; the 502 is written only when nothing was
        // relayed yet.
        connect(&m_server, &QTcpSocket::errorOccurred, this, [this] {
            // As a proxy does when the server can't be reached.
            if (m_server.state() != QAbstractSocket::ConnectedState && !m_answered)
                m_client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            m_client->disconnectFromHost();
        });
        // Bytes that arrived before the Connection was set up are read at once.
        read();
    }

private:
    void read()
    {
        // Only the head is relayed; client bytes after it are left unread.
        if (m_relaying)
            return;
        m_head += m_client->readAll();
        // Until the blank line arrives, bytes pile up in m_head across readyRead calls.
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_relaying = true;
        const Request request = Request::fromHead(m_head.first(end));
        m_proxy.m_requests.append(request);

        // An empty m_wanted means no credentials are required; otherwise the header must equal it
        // exactly, "Basic " prefix included.
        if (!m_proxy.m_wanted.isEmpty() && request.header("Proxy-Authorization") != m_proxy.m_wanted) {
            m_client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                            "Proxy-Authenticate: Basic realm=\"test\"\r\n"
                            "Content-Length: 0\r\nConnection: close\r\n\r\n");
            m_client->disconnectFromHost();
            return;
        }
        const QUrl target(QString::fromLatin1(request.path));
        QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
        if (target.hasQuery())
            path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
        QByteArray forwarded = request.method + ' ' + path + " HTTP/1.1\r\n";
        for (const FakeHttpServer::Header &header : std::as_const(request.headers)) {
            if (header.first.compare("Proxy-Authorization", Qt::CaseInsensitive) != 0)
                forwarded += header.first + ": " + header.second + "\r\n";
        }
        forwarded += "\r\n";
        // The request is written only once the server socket connects; a failed connect ends in
        // the errorOccurred handler.
        connect(&m_server, &QTcpSocket::connected, this, [this, forwarded] { m_server.write(forwarded); });
        m_server.connectToHost(target.host(), quint16(target.port(80)));
    }

    FakeHttpProxy &m_proxy;
    QTcpSocket *m_client;
    QTcpSocket m_server;
    QByteArray m_head;
    bool m_relaying = false;
    bool m_answered = false; // the server has begun its answer
};

FakeHttpProxy::FakeHttpProxy(QObject *parent) : QObject(parent)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &FakeHttpProxy::accept);
    // Port 0 lets the system pick a free port; failing to listen ends the test process.
    if (!m_listener.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeHttpProxy: cannot listen: %s", qPrintable(m_listener.errorString()));
}

FakeHttpProxy::~FakeHttpProxy()
{
    m_listener.close();
}

QUrl FakeHttpProxy::url(const QString &user, const QString &password) const
{
    QUrl url(u"http://127.0.0.1:%1"_s.arg(port()));
    url.setUserName(user);
    url.setPassword(password);
    return url;
}

void FakeHttpProxy::requireCredentials(const QByteArray &user, const QByteArray &password)
{
    // For user "u" and password "p" this gives "Basic dTpw".
    m_wanted = "Basic " + (user + ':' + password).toBase64();
}

void FakeHttpProxy::accept()
{
    // Drains every pending connection, not just one per signal.
    while (QTcpSocket *socket = m_listener.nextPendingConnection())
        new Connection(*this, socket);
}
