#include "app/drawtitle.h"

#include "feeds/drawfill.h"
#include "feeds/feedloader.h"
#include "grid/errortext.h"
#include "grid/griderror.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "views/skinelement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The context the label's texts are translated in.
struct DrawTitle
{
    Q_DECLARE_TR_FUNCTIONS(DrawTitle)
};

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
    //: %1 why no draw came
    showProblem(label, DrawTitle::tr("No draw: %1").arg(inSentence(reason)), feed, reason);
}

// The title (when one arrived) marked incomplete; reason says why the rows
// stop short (a broken transfer, a limit on rows).
void markDrawIncomplete(QLabel &label, const QString &title, const QUrl &feed, const QString &reason)
{
    //: %1 why the draw's rows stop short
    const QString text = title.isEmpty() ? DrawTitle::tr("Incomplete draw: %1").arg(inSentence(reason))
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
    if (bytes == 1)
        return DrawTitle::tr("1 byte");
    if (bytes < 1024)
        return DrawTitle::tr("%1 bytes", "a count of bytes", int(bytes)).arg(bytes);
    if (bytes < 1024 * 1024)
        return DrawTitle::tr("%1 KB", "kilobytes").arg(bytes / 1024);
    return DrawTitle::tr("%1 MB", "megabytes").arg(messageLocale().toString(double(bytes) / (1024 * 1024), 'f', 1));
}

void showLoading(QLabel &label, const QString &bookmaker, const QUrl &feed, qint64 received)
{
    //: %1 the bookmaker, %2 how much of its draw has come, such as "12 KB"; empty at first
    label.setText(DrawTitle::tr("Loading %1… %2").arg(bookmaker, amountReceived(received)).trimmed());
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
    //: %1 why the download broke off, %2 the limit on rows
    markDrawIncomplete(label, title, load.url,
                       load.reason.isEmpty() ? limit : DrawTitle::tr("%1; %2").arg(load.reason, limit));
}

QString markStoppedAt(QLabel &label, const QString &title, const QUrl &feed, const QString &downloadProblem,
                      const GridError &error, const GridModel &grid)
{
    //: %1 the match's number in the list, %2 the value as the feed gives it, %3 the column's header
    QString reason = DrawTitle::tr("Stopped at match %1: '%2' in %3 is not a number")
                         .arg(QString::number(error.row() + 1), error.value(), columnName(grid, error.column()));
    // A feed cut short ends inside a match: the cut comes first.
    if (!downloadProblem.isEmpty())
        reason = DrawTitle::tr("%1; %2").arg(downloadProblem, inSentence(reason));
    markDrawIncomplete(label, title, feed, reason);
    return reason;
}

QString savedTitle(const QString &title, bool incomplete)
{
    //: %1 the draw's title as the feed gives it
    return incomplete ? DrawTitle::tr("%1 (incomplete)").arg(title) : title;
}
