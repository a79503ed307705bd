// vorlan-bench-window: a draw loaded and shown in a real window, offscreen,
// in a fresh process:
//     vorlan-bench-window window|peer SERVER MATCHES [--sort]
// "window" is the program's window: Start is clicked (the version check,
// then the FonBet feed from SERVER) and the load is timed until the match
// grid has painted its rows. "peer" is the same widgets built plainly
// (tools/bench/plainwindow.h), whose Start loads the same feed path with
// QNetworkAccessManager and QXmlStreamReader into a QStandardItemModel
// (tools/bench/peerload.h); SERVER then serves the feed's well-formed twin.
// With --sort, a click on the header of Pool 1 and then of Home follows,
// each timed until the grid has painted the sorted rows, and then pages
// down the grid by its scroll bar, each timed until the rows it brings are
// painted.
// Prints, in one line: the load's milliseconds, the peak resident memory and
// the resident memory before the load in KiB, and with --sort the two
// sorts' milliseconds and the median page's.

#include "tools/bench/benchapplication.h"
#include "tools/bench/benchdesktop.h"
#include "app/mainwindow.h"
#include "app/skin.h"
#include "feeds/feedloader.h"
#include "feeds/httpclient.h"
#include "feeds/vendor.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tools/bench/median.h"
#include "tools/bench/paintwait.h"
#include "tools/bench/peerload.h"
#include "tools/bench/plainwindow.h"
#include "tools/bench/processmemory.h"
#include "views/gridview.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "vorlan-bench-window: %s\n", qPrintable(why));
    std::exit(1);
}


double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void waitForFirstFrame(QWidget *window)
{
    PaintWait frame(window, [] { return true; });
    window->show();
    if (!frame.wait())
        fail(u"the window painted no frame"_s);
}

// A left click on a column's header, as the user makes it.
void clickHeader(QHeaderView *header, int column)
{
    QWidget *target = header->viewport();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    const QPoint global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(target, &release);
}

// The time from a header click to the sorted rows painted; sorted() then
// says whether the grid shows them sorted by that column.
double timeSort(QTableView *view, int column, const std::function<bool()> &sorted)
{
    bool clicked = false;
    PaintWait shown(view->viewport(), [&clicked] { return clicked; });
    QElapsedTimer timer;
    timer.start();
    clickHeader(view->horizontalHeader(), column);
    clicked = true;
    if (!shown.wait())
        fail(u"the sorted grid was not painted"_s);
    const double ms = msSince(timer);
    if (!sorted())
        fail(u"a click on header %1 did not sort by it"_s.arg(column));
    return ms;
}

// The median time of a page down by the view's scroll bar, as a click in its
// trough makes it, until the rows it brings are painted.
double timeScroll(QTableView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    std::vector<double> pages;
    for (int page = 0; page < 41; ++page) {
        bool scrolled = false;
        PaintWait shown(view->viewport(), [&scrolled] { return scrolled; });
        const int before = bar->value();
        QElapsedTimer timer;
        timer.start();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        scrolled = true;
        if (bar->value() == before)
            fail(u"the grid did not scroll"_s);
        if (!shown.wait())
            fail(u"the scrolled grid was not painted"_s);
        pages.push_back(msSince(timer));
    }
    return median(pages);
}

// Rows of a view's model in ascending order of a column, as display texts
// or numbers: the first, the middle and the last row are enough to tell.
bool ascending(const QAbstractItemModel &model, int column, bool numbers)
{
    const int last = model.rowCount() - 1;
    const auto at = [&](int row) { return model.index(row, column).data(); };
    if (numbers)
        return at(0).toDouble() <= at(last / 2).toDouble() && at(last / 2).toDouble() <= at(last).toDouble();
    return QString::localeAwareCompare(at(0).toString(), at(last / 2).toString()) <= 0
           && QString::localeAwareCompare(at(last / 2).toString(), at(last).toString()) <= 0;
}

struct Figures
{
    double loadMs = 0;
    qint64 peakKiB = 0;
    qint64 beforeKiB = 0;
    double numberSortMs = -1;
    double textSortMs = -1;
    double scrollMs = -1;
};

// The windows are left standing when the figures are in: the process ends
// there, and tearing down the peer's sorted model alone takes minutes
// (each QStandardItem looks for its own row one by one as it goes).
Figures runWindow(const QUrl &server, int matches, bool sort)
{
    applySkin(*qApp);
    auto *desktop = new BenchDesktop;
    auto *http = new HttpClient;
    TForm1 &form = *new TForm1(*desktop, *http, server);
    waitForFirstFrame(&form);

    Figures f;
    f.beforeKiB = residentKiB();
    PaintWait shown(form.NX->viewport(), [&form] { return form.matches().RowCount() > 0; });
    QElapsedTimer timer;
    timer.start();
    form.spSkinXFormButton1->click();
    if (!waitUntilIdle([&form] { return form.isBusy(); }))
        fail(u"the window's load did not end"_s);
    if (form.matches().RowCount() != matches)
        fail(u"the window shows %1 rows, not %2"_s.arg(form.matches().RowCount()).arg(matches));
    if (!shown.wait())
        fail(u"the window's rows were not painted"_s);
    f.loadMs = msSince(timer);
    f.peakKiB = peakResidentKiB();

    if (sort) {
        const QAbstractItemModel &model = *form.NX->model();
        f.numberSortMs = timeSort(form.NX, matchcol::Pool1, [&] {
            return form.NX->sortColumn() == matchcol::Pool1 && ascending(model, matchcol::Pool1, true);
        });
        f.textSortMs = timeSort(form.NX, matchcol::Home, [&] {
            return form.NX->sortColumn() == matchcol::Home && ascending(model, matchcol::Home, false);
        });
        f.scrollMs = timeScroll(form.NX);
    }
    return f;
}

Figures runPeer(const QUrl &server, int matches, bool sort)
{
    applyPlainSetup(*qApp);
    auto *network = new QNetworkAccessManager;
    PlainWindow &window = *new PlainWindow;
    PeerLoad &load = *new PeerLoad(*network, window, feedUrl(Bookmaker::FonBet, server));
    waitForFirstFrame(&window);

    Figures f;
    f.beforeKiB = residentKiB();
    PaintWait shown(window.matches->viewport(), [&window] { return window.matches->model()->rowCount() > 0; });
    QElapsedTimer timer;
    timer.start();
    window.start->click();
    if (!waitUntilIdle([&load] { return load.isBusy(); }))
        fail(u"the peer's load did not end"_s);
    if (window.matches->model()->rowCount() != matches)
        fail(u"the peer shows %1 rows, not %2"_s.arg(window.matches->model()->rowCount()).arg(matches));
    if (!shown.wait())
        fail(u"the peer's rows were not painted"_s);
    f.loadMs = msSince(timer);
    f.peakKiB = peakResidentKiB();

    if (sort) {
        const QHeaderView *header = window.matches->horizontalHeader();
        f.numberSortMs = timeSort(window.matches, matchcol::Pool1, [&] {
            return header->sortIndicatorSection() == matchcol::Pool1
                   && ascending(*window.matches->model(), matchcol::Pool1, true);
        });
        f.textSortMs = timeSort(window.matches, matchcol::Home, [&] {
            return header->sortIndicatorSection() == matchcol::Home
                   && ascending(*window.matches->model(), matchcol::Home, false);
        });
        f.scrollMs = timeScroll(window.matches);
    }
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool program = argc >= 4 && std::strcmp(argv[1], "window") == 0;
    const bool peer = argc >= 4 && std::strcmp(argv[1], "peer") == 0;
    const bool sort = argc == 5 && std::strcmp(argv[4], "--sort") == 0;
    if ((!program && !peer) || (argc == 5 && !sort) || argc > 5) {
        std::fputs("usage: vorlan-bench-window window|peer SERVER MATCHES [--sort]\n", stderr);
        return 2;
    }
    benchapplication::offscreenUnlessTold();

    QApplication app(argc, argv);
    benchapplication::nameAsTheProgram();
    // The window reads and keeps its arrangement; never in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    const QUrl server(QString::fromLocal8Bit(argv[2]));
    const int matches = std::atoi(argv[3]);

    const Figures f = program ? runWindow(server, matches, sort) : runPeer(server, matches, sort);
    // Figures with a point whatever the locale: the table reads them back.
    QByteArray line = QByteArray::number(f.loadMs, 'f', 3) + ' ' + QByteArray::number(f.peakKiB) + ' '
        + QByteArray::number(f.beforeKiB);
    if (sort)
        line += ' ' + QByteArray::number(f.numberSortMs, 'f', 3) + ' ' + QByteArray::number(f.textSortMs, 'f', 3)
            + ' ' + QByteArray::number(f.scrollMs, 'f', 3);
    line += '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fflush(stdout);
    // Without tearing down what the run left standing (see runWindow).
    std::_Exit(0);
}
