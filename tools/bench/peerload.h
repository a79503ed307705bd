#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class PlainWindow;
class QNetworkAccessManager;
class QNetworkReply;
class QStandardItemModel;

// The plain peer's feed, read as a Qt programmer would: QXmlStreamReader over
// the well-formed twin into a new QStandardItemModel of the match grid's 32
// columns, a QStandardItem a cell. Column 0 shows the football or the puck,
// 1 to 5 the texts, 6 to 25 the numbers (as doubles, so a header click sorts
// them by value), in the grid's order; the pick columns 26 to 31 are left
// empty. As in the fill, a value a match lacks keeps the last match's.
QStandardItemModel *readPeerFeed(const QByteArray &twin, QObject *parent);

// Start on the plain window loads the feed at url: the download with
// QNetworkAccessManager, then readPeerFeed, then the draw page in front.
class PeerLoad final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PeerLoad)

public:
    PeerLoad(QNetworkAccessManager &network, PlainWindow &window, const QUrl &url);

    bool isBusy() const { return m_reply != nullptr; }

private:
    void start();
    void finish();

    QNetworkAccessManager &m_network;
    PlainWindow &m_window;
    QUrl m_url;
    QNetworkReply *m_reply = nullptr;
};
