#pragma once

#include "tests/support/fakehttpserver.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

// A stand-in for an HTTP proxy on 127.0.0.1 at a free port. It records every
// request as it was asked (its target in absolute form, its headers) and
// forwards it to the address it names, passing the answer back (502 when
// nothing listens there); when it wants credentials that a request lacks, it
// answers 407 itself.
class FakeHttpProxy final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FakeHttpProxy)

public:
    // Its path is the target as sent: "http://host:port/path".
    using Request = FakeHttpServer::Request;

    explicit FakeHttpProxy(QObject *parent = nullptr);
    ~FakeHttpProxy() override;

    // "http://127.0.0.1:PORT", or with user and password in it.
    QUrl url(const QString &user = {}, const QString &password = {}) const;
    quint16 port() const { return m_listener.serverPort(); }

    // Requests without "Proxy-Authorization: Basic" for these get 407.
    void requireCredentials(const QByteArray &user, const QByteArray &password);

    const QList<Request> &requests() const { return m_requests; }

private:
    class Connection;

    void accept();

    QTcpServer m_listener;
    QByteArray m_wanted; // the Proxy-Authorization value asked for; empty: none
    QList<Request> m_requests;
};
