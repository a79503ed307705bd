#pragma once

#include <QString>

class GridError;
class GridModel;
class QLabel;
class QUrl;
struct FeedDownload;

// How much of an answer has come: "734 bytes", "12 KB", "1.5 MB"; empty for none.
QString amountReceived(qint64 bytes);

// While a load runs: the bookmaker and how much of its feed has come.
void showLoading(QLabel &label, const QString &bookmaker, const QUrl &feed, qint64 received);

// The draw title label after a load. A complete download shows the title as
// it came. Otherwise the label says what happened, in the skin's warning
// colour, and its tooltip gives the feed's address and the full reason.
void showDrawTitle(QLabel &label, const QString &title, const FeedDownload &download);

// The title (when one arrived) marked incomplete after a load stopped at
// rowLimit rows, with the download's own reason, if any, before the limit's.
void markRowLimitReached(QLabel &label, const QString &title, const FeedDownload &load, int rowLimit);

// The title (when one arrived) marked incomplete after the fill stopped at a
// number the grid refused; the tooltip names the match, the value and the
// column, after downloadProblem (why the download broke off) if any. Returns the
// reason.
QString markStoppedAt(QLabel &label, const QString &title, const QUrl &feed, const QString &downloadProblem,
                      const GridError &error, const GridModel &grid);

// The title line a saved draw carries: the title, marked when the rows stop short.
QString savedTitle(const QString &title, bool incomplete);
