/*
 * Turns a feed's well-formed twin into rows of the match grid's model, and drives the download
 * behind the plain window's Start. readPeerFeed walks the XML tokens once. It keeps the latest
 * text of each field and both result lines, and appends a row when a match closes or the next one
 * opens. PeerLoad's start issues the GET; finish, on the reply's finished signal, reads the body,
 * hands the new model to the window and brings the draw page forward.
 */
#include "tools/bench/peerload.h"

#include "tools/bench/plainwindow.h"

#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Tag names in column order: index 0 picks the icon, 1 to 5 become text cells, 6 to 11 numbers.
constexpr std::array<QStringView, 12> kFields{u"LEAGUE", u"NUM",  u"DATE", u"TIME",  u"HOME",  u"AWAY",
                                              u"P1",     u"DRAW", u"P2",   u"P1B",   u"DRAWB", u"P2B"};
constexpr int kLeague = 0;
constexpr int kFirstNumber = 6;

struct ResultLine
{
    QString separate; // before "<br/>": 1/X/2
    QString joint;    // in "<b>": 1/X/2(count)
};

// ITOG's or ITOG2's content, up to its end tag.
ResultLine readLine(QXmlStreamReader &reader)
{
    ResultLine line;
    // depth counts elements opened inside the line: text directly in it is the separate result,
    // text inside any child the joint one.
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            // An end tag seen at depth 0 is the line's own, so the reader is left just past it.
            if (depth-- == 0)
                return line;
            break;
        case QXmlStreamReader::Characters:
            (depth == 0 ? line.separate : line.joint) += reader.text();
            break;
        default:
            break;
        }
    }
    return line;
}

QStandardItem *numberItem(QStringView text)
{
    auto *item = new QStandardItem;
    item->setData(text.trimmed().toDouble(), Qt::DisplayRole);
    return item;
}

// "a/b/c" or "a/b/c(n)" as numbers.
void appendNumbers(QList<QStandardItem *> &row, const QString &text, bool withCount)
{
    const QList<QStringView> parts = QStringView(text).split(u'/');
    for (int i = 0; i < 3; ++i) {
        QStringView part = parts.value(i);
        if (i == 2 && withCount)
            part = part.first(std::max<qsizetype>(part.indexOf(u'('), 0));
        row.append(numberItem(part));
    }
    if (withCount) {
        const QStringView last = parts.value(2);
        const qsizetype open = last.indexOf(u'(');
        // The count between '(' and the last character: "3(7)" gives "7"; without '(' the cell
        // gets an empty view, so 0.
        row.append(numberItem(open < 0 ? QStringView() : last.sliced(open + 1).chopped(1)));
    }
}

} // namespace

QStandardItemModel *readPeerFeed(const QByteArray &twin, QObject *parent)
{
    QStandardItemModel *model = emptyMatchModel(parent);
    const QIcon football(u":/pictures/football.png"_s);
    const QIcon puck(u":/pictures/puck.png"_s);
    std::array<QString, kFields.size()> fields;
    ResultLine pool, book;
    const auto appendRow = [&] {
        QList<QStandardItem *> row;
        row.reserve(32);
        auto *sport = new QStandardItem;
        sport->setIcon(fields[kLeague].contains(u"Hockey"_s) ? puck : football);
        row.append(sport);
        for (int f = 1; f < kFirstNumber; ++f)
            row.append(new QStandardItem(fields[std::size_t(f)]));
        for (std::size_t f = kFirstNumber; f < kFields.size(); ++f)
            row.append(numberItem(fields[f]));
        appendNumbers(row, pool.joint, true);
        appendNumbers(row, book.joint, true);
        appendNumbers(row, pool.separate, false);
        appendNumbers(row, book.separate, false);
        // 1 icon, 5 texts, 6 numbers, two joint lines of 4 and two separate lines of 3 make 26
        // cells; the pick columns are padded empty.
        while (row.size() < 32)
            row.append(new QStandardItem);
        model->appendRow(row);
    };

    // A match's row is made at its end tag, or where the next match opens
    // inside it: document order, as the fill has it. Values are read only
    // inside a match: the root is a DRAW too.
    bool open = false;
    QXmlStreamReader reader(twin);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"MATCH") {
            // std::exchange returns the old flag, so a MATCH end tag with no match open makes no
            // row.
            if (std::exchange(open, false))
                appendRow();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"MATCH") {
            // A MATCH opening while one is open ends the earlier one: its row is made before any
            // of the new match's values are read.
            if (std::exchange(open, true))
                appendRow();
        } else if (!open) {
            continue;
        } else if (name == u"ITOG") {
            pool = readLine(reader);
        } else if (name == u"ITOG2") {
            book = readLine(reader);
        } else if (const auto field = std::find(kFields.begin(), kFields.end(), name); field != kFields.end()) {
            fields[std::size_t(field - kFields.begin())] = reader.readElementText();
        }
    }
    return model;
}

PeerLoad::PeerLoad(QNetworkAccessManager &network, PlainWindow &window, const QUrl &url)
    : m_network(network)
    , m_window(window)
    , m_url(url)
{
    connect(window.start, &QPushButton::clicked, this, &PeerLoad::start);
}

void PeerLoad::start()
{
    if (m_reply)
        m_reply->deleteLater();
    m_reply = m_network.get(QNetworkRequest(m_url));
    connect(m_reply, &QNetworkReply::finished, this, &PeerLoad::finish);
}

void PeerLoad::finish()
{
    // Clearing m_reply turns isBusy false; deleteLater defers the deletion to the event loop, so
    // readAll below still reads the reply.
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    m_window.setMatchModel(readPeerFeed(reply->readAll(), &m_window));
    m_window.pages->setTabVisible(1, true);
    m_window.pages->setCurrentIndex(1);
    m_window.pages->setTabVisible(0, false);
}
