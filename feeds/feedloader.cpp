/*
 * Builds a bookmaker's feed address on the server, downloads it and fills the grid with its rows,
 * reporting how the download went. LoadBookmakerFeed clears the grid, then hands the download to
 * FillBookmakerFeed. FillBookmakerFeed shows the title before filling, so the title is shown even
 * when the fill throws partway through.
 */
#include "feeds/feedloader.h"

#include "feeds/drawfill.h"
#include "feeds/vendor.h"
#include "grid/gridmodel.h"

QUrl feedUrl(Bookmaker bookmaker, const QUrl &server)
{
    return vendor::onServer(server, QString::fromLatin1(bookmakerInfo(bookmaker).feedPath));
}

FeedDownload FillBookmakerFeed(Bookmaker bookmaker, const QUrl &url, const Download &download, GridModel &grid,
                               const ShowTitle &showTitle, int rowLimit)
{
    FeedDownload result;
    result.url = url;
    result.outcome = download.outcome;
    result.reason = download.error;
    // Before the fill, which may stop on a refused number.
    if (showTitle)
        showTitle(DrawTitle(download.body), result);
    // Only FillEnd::RowLimit sets the flag; every other end of the fill leaves it false.
    result.rowLimitReached = FillMatches(download.body, bookmaker, grid, rowLimit) == FillEnd::RowLimit;
    return result;
}

FeedDownload LoadBookmakerFeed(Bookmaker bookmaker, HttpClient &http, const QUrl &server, GridModel &grid,
                               const ShowTitle &showTitle, int rowLimit)
{
    grid.RemoveAllRows();
    const QUrl url = feedUrl(bookmaker, server);
    return FillBookmakerFeed(bookmaker, url, http.get(url), grid, showTitle, rowLimit);
}
