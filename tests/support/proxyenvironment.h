#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

// The proxy settings that the system's look-up reads on Linux, set for as
// long as this lives and put back after: tests never go through the proxy
// of the machine they run on, and choose their own where they need one.
class ProxyEnvironment
{
public:
    explicit ProxyEnvironment(const QByteArray &httpProxy = {}, const QByteArray &noProxy = {})
    {
        for (const char *name : {"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"}) {
            m_saved.append({name, qgetenv(name)});
            qunsetenv(name);
        }
        if (!httpProxy.isEmpty())
            qputenv("http_proxy", httpProxy);
        if (!noProxy.isEmpty())
            qputenv("no_proxy", noProxy);
    }

    ~ProxyEnvironment()
    {
        for (const auto &[name, value] : std::as_const(m_saved)) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    Q_DISABLE_COPY_MOVE(ProxyEnvironment)

private:
    QList<QPair<const char *, QByteArray>> m_saved;
};
