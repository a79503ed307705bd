#pragma once

#include "feeds/bookmaker.h"
#include "feeds/drawfill.h"
#include "feeds/httpclient.h"

#include <QString>
#include <QUrl>

#include <functional>

class GridModel;

// Where the bookmaker's feed lies on server.
QUrl feedUrl(Bookmaker bookmaker, const QUrl &server);

// How a load's download went: what the window tells the user about it.
struct FeedDownload
{
    QUrl url;
    Download::Outcome outcome = Download::Outcome::Failed;
    QString reason; // what went wrong, in plain words; empty when complete
    bool rowLimitReached = false; // the fill stopped at the row limit
};

// Called with the draw title (empty when there is none) and how the download
// went, before the rows are filled.
using ShowTitle = std::function<void(const QString &title, const FeedDownload &download)>;

// The fill step of a load: appends the rows of bookmaker's feed as download
// brought it from url (all of it, or the part that arrived). showTitle comes
// first. A number the grid refuses throws GridError, leaving the rows set so
// far. At most rowLimit rows are made.
FeedDownload FillBookmakerFeed(Bookmaker bookmaker, const QUrl &url, const Download &download, GridModel &grid,
                               const ShowTitle &showTitle, int rowLimit = kDrawRowLimit);

// Replaces the grid's rows with the bookmaker's current draw from server.
// Before the rows are filled, showTitle gets the draw title (empty when there
// is none) and how the download went. A failed download is not an error: the
// grid shows what arrived, possibly nothing. A number the grid refuses throws
// GridError, leaving the rows set so far. At most rowLimit rows are made.
// Waits for the download; for programs without a window.
FeedDownload LoadBookmakerFeed(Bookmaker bookmaker, HttpClient &http, const QUrl &server, GridModel &grid,
                               const ShowTitle &showTitle, int rowLimit = kDrawRowLimit);
