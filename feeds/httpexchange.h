#pragma once

#include "feeds/httpresponse.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

// One GET on a connection of its own, running while the event loop goes on:
// ended by the answer, by the connection, by a bound, or by stop(). Every
// byte of the answer counts as progress.
class HttpExchange final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpExchange)

public:
    enum class End {
        Finished,     // the answer is read, whole or broken off
        HeadIsEnough, // the head is in and the body is not wanted
        SocketError,  // see socketError
        Stalled,      // nothing for the stall bound
        TooLong,      // not done within the total bound
        TooBig,       // the body passed its limit
        Stopped,      // stop() was called
    };

    struct Limits
    {
        std::optional<std::chrono::milliseconds> stall; // none: no stall bound
        std::chrono::milliseconds total;
        qint64 maxBodySize = 0;
        // Asked once the head is in: true ends the exchange there.
        std::function<bool(const HttpResponseReader &)> headIsEnough;
    };

    // Where the connection goes: straight to the URL's host, or to an HTTP
    // proxy that is handed the whole address.
    struct Route
    {
        QString host;
        quint16 port = 80;
        bool viaProxy = false;

        static Route direct(const QUrl &url) { return {url.host(), quint16(url.port(80)), false}; }
    };

    // "GET", the target, Host, then headers, asking for the connection to
    // close. The target is the path, or the whole address for a proxy.
    static QByteArray requestHead(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                                  bool absoluteTarget = false);

    explicit HttpExchange(QObject *parent = nullptr);
    ~HttpExchange() override;

    // Connects and sends request; ended() follows once, never from within
    // this call.
    void start(const Route &route, const QByteArray &request, const Limits &limits);
    // Closes the connection now; ended(Stopped) follows at once unless it had ended.
    void stop();

    bool hasEnded() const { return m_end.has_value(); }

    HttpResponseReader response;
    QByteArray body;     // up to the limit
    QString socketError; // in plain words
    bool connected = false;
    qint64 received = 0; // bytes of the answer, head included

Q_SIGNALS:
    // More of the answer came: received bytes in all so far.
    void progress(qint64 received);
    void ended(HttpExchange::End end);

private:
    void read();
    void closed();
    void failed(QAbstractSocket::SocketError error);
    void resetStall();
    void finish(End why);

    QTcpSocket m_socket;
    QTimer m_stall;
    QTimer m_total;
    Route m_route;
    QByteArray m_request;
    Limits m_limits;
    std::optional<End> m_end;
};
