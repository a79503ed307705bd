#include "app/drawtitle.h"

#include "feeds/drawfill.h"
#include "feeds/feedloader.h"
#include "grid/griderror.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "views/skinelement.h"

#include <QLabel>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The skin draws a label in its warning colour while this is set.
void setWarning(QLabel &label, bool warning)
{
    skinelement::setStyleProperty(&label, "skinState", warning ? u"warning"_s : QString());
}

void showProblem(QLabel &label, const QString &text, const QUrl &feed, const QString &reason)
{
    label.setText(text);
    label.setToolTip(Qt::convertFromPlainText(feed.toDisplayString() + u'\n' + reason));
    setWarning(label, true);
}

// "Connection refused" reads "connection refused" after a colon; "HTTP status
// 404" keeps its capitals.
QString inSentence(const QString &reason)
{
    if (reason.size() > 1 && reason[0].isUpper() && reason[1].isLower())
        return reason[0].toLower() + reason.sliced(1);
    return reason;
}

// "No draw: " and the reason.
void showNoDraw(QLabel &label, const QUrl &feed, const QString &reason)
{
    showProblem(label, u"No draw: "_s + inSentence(reason), feed, reason);
}

// The title (when one arrived) marked incomplete; reason says why the rows
// stop short (a broken transfer, a limit on rows).
void markDrawIncomplete(QLabel &label, const QString &title, const QUrl &feed, const QString &reason)
{
    const QString text = title.isEmpty() ? u"Incomplete draw: "_s + inSentence(reason)
                                         : savedTitle(title, true);
    showProblem(label, text, feed, reason);
}

// How a reader names a column: its header, or the result line it comes from
// for the hidden columns whose headers are a bare "1", "X", "2" or "Count".
QString columnName(const GridModel &grid, int column)
{
    using namespace matchcol;
    if ((column >= PoolJoint1 && column <= PoolJointCount) || (column >= PoolSeparate1 && column <= PoolSeparate2))
        return u"ITOG"_s;
    if ((column >= BookJoint1 && column <= BookJointCount) || (column >= BookSeparate1 && column <= BookSeparate2))
        return u"ITOG2"_s;
    return grid.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

} // namespace

QString amountReceived(qint64 bytes)
{
    if (bytes <= 0)
        return {};
    if (bytes < 1024)
        return u"%1 bytes"_s.arg(bytes);
    if (bytes < 1024 * 1024)
        return u"%1 KB"_s.arg(bytes / 1024);
    return u"%1 MB"_s.arg(QString::number(double(bytes) / (1024 * 1024), 'f', 1));
}

void showLoading(QLabel &label, const QString &bookmaker, const QUrl &feed, qint64 received)
{
    label.setText(u"Loading %1\u2026 %2"_s.arg(bookmaker, amountReceived(received)).trimmed());
    label.setToolTip(Qt::convertFromPlainText(feed.toDisplayString()));
    setWarning(label, false);
}

void showDrawTitle(QLabel &label, const QString &title, const FeedDownload &download)
{
    switch (download.outcome) {
    case Download::Outcome::Complete:
        label.setText(title);
        label.setToolTip(QString());
        setWarning(label, false);
        return;
    case Download::Outcome::Failed:
        showNoDraw(label, download.url, download.reason);
        return;
    case Download::Outcome::Broken:
        markDrawIncomplete(label, title, download.url, download.reason);
        return;
    }
}

void markRowLimitReached(QLabel &label, const QString &title, const FeedDownload &load, int rowLimit)
{
    const QString limit = rowLimitReason(rowLimit);
    markDrawIncomplete(label, title, load.url, load.reason.isEmpty() ? limit : load.reason + u"; "_s + limit);
}

QString markStoppedAt(QLabel &label, const QString &title, const QUrl &feed, const QString &downloadProblem,
                      const GridError &error, const GridModel &grid)
{
    QString reason = u"Stopped at match %1: '%2' in %3 is not a number"_s.arg(error.row() + 1)
                         .arg(error.value(), columnName(grid, error.column()));
    // A feed cut short ends inside a match: the cut comes first.
    if (!downloadProblem.isEmpty())
        reason = downloadProblem + u"; "_s + inSentence(reason);
    markDrawIncomplete(label, title, feed, reason);
    return reason;
}

QString savedTitle(const QString &title, bool incomplete)
{
    return incomplete ? title + u" (incomplete)"_s : title;
}
