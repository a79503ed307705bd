// vorlan-bench-table: the benchmark's tables (scripts/bench builds and runs
// it). Our fill against pugixml and a memchr pass on the same generated
// feeds, at 1,000, 10,000 and 100,000 matches in the plain, unclosed and
// nested shapes; vorlan-feed against a plain pugixml converter; the main
// window's first frame against a minimal window's; the window's memory over
// 2,000 loads. Then the window against a plain Qt peer of it: loads, sorts
// and memory, and the first frame and its instructions against the same
// widgets built plainly.

#include "grid/errortext.h"
#include "tools/bench/fillcase.h"
#include "tools/bench/generatedfeed.h"
#include "tools/bench/median.h"
#include "tools/bench/processcase.h"
#include "tools/bench/wellformedtwin.h"
#include "tools/bench/windowcase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Paths of the companion programs, taken from macros given at compile time.
const QString kFeedTool = QString::fromUtf8(VORLAN_FEED_TOOL);
const QString kCsvPeer = QString::fromUtf8(VORLAN_CSV_PEER);
const QString kStartup = QString::fromUtf8(VORLAN_STARTUP);
const QString kLoads = QString::fromUtf8(VORLAN_LOADS);
const QString kWindow = QString::fromUtf8(VORLAN_WINDOW);
const QString kDemoServer = QString::fromUtf8(VORLAN_DEMO_SERVER);

// Three significant figures or whole numbers, whichever is longer.
QString fixed(double value)
{
    // Decimals shrink as the value grows: 123.4 gives "123", 12.34 "12.3", 1.234 "1.23"; 0 and
    // negatives get 2. Below 1 they follow the first significant digit: 0.0123 has floor(log10)
    // -2, so 4 decimals, "0.0123", capped at 6.
    const int decimals = value >= 100 ? 0
        : value >= 10                 ? 1
        : value >= 1 || value <= 0    ? 2
                                      : std::min(6, 2 - int(std::floor(std::log10(value))));
    return QString::number(value, 'f', decimals);
}

QString ratio(double ours, double theirs)
{
    // One decimal below 10, none from 10 up: 12.5 over 5 gives "2.5×", 60 over 5 "12×"; a dash
    // where theirs is 0 or less.
    return theirs > 0 ? QString::number(ours / theirs, 'f', ours / theirs >= 10 ? 0 : 1) + u"×"_s : u"–"_s;
}

QString perSecond(qsizetype bytes, double ms)
{
    // Bytes over 1,000 per millisecond is megabytes per second: 5,000,000 bytes in 10 ms gives
    // 500.
    return ms > 0 ? QString::number(double(bytes) / 1e3 / ms, 'f', 0) : u"–"_s;
}

QString microsEach(double ms, int matches)
{
    // Microseconds per match: 20 ms over 10,000 matches gives 2, printed "2.00".
    return matches > 0 ? fixed(ms * 1e3 / matches) : u"–"_s;
}

using Row = QStringList;

void printTable(const QList<Row> &rows)
{
    // Each column is as wide as its widest cell across all rows, the header included; rows may
    // differ in length.
    QList<qsizetype> widths;
    for (const Row &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.append(0);
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    // The stream flushes to stdout as it goes out of scope.
    QTextStream out(stdout);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QString line = u"|"_s;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // Text left, figures right.
            const QString cell = c == 0 ? rows[r][c].leftJustified(widths[c])
                                        : rows[r][c].rightJustified(widths[c]);
            line += u' ' + cell + u" |"_s;
        }
        out << line << '\n';
        // A rule under the first row only, each segment two wider than its column for the spaces
        // around the cell.
        if (r == 0) {
            QString rule = u"|"_s;
            for (qsizetype width : widths)
                rule += QString(width + 2, u'-') + u'|';
            out << rule << '\n';
        }
    }
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

struct FirstFrames
{
    double windowMs = 0, minimalMs = 0, plainMs = 0;                // constructed to first frame
    double windowBuildMs = 0, minimalBuildMs = 0, plainBuildMs = 0; // of which constructing
    double windowToPlain = 0; // the median of the runs' ratios, each pair run back to back
};

// Medians of the in-process times of fresh runs, the three windows in turn.
FirstFrames firstFrames(int repeats)
{
    // Index 0 is the program's window, 1 minimal, 2 plain, here and in the FirstFrames fields.
    std::vector<double> frame[3], build[3];
    const QString kinds[3] = {u"window"_s, u"minimal"_s, u"plain"_s};
    for (int r = 0; r < repeats; ++r) {
        // Every repeat runs all three kinds in turn, so the window run and plain run of the same
        // index are the back-to-back pairs the ratios use.
        for (int k = 0; k < 3; ++k) {
            const QList<QByteArray> figures = runOutput(kStartup, {kinds[k]}).trimmed().split(' ');
            bool built = false;
            bool painted = false;
            // Two numbers, construction then first frame, as vorlan-bench-startup prints them;
            // either one unreadable throws.
            build[k].push_back(figures.value(0).toDouble(&built));
            frame[k].push_back(figures.value(1).toDouble(&painted));
            if (!built || !painted)
                throw std::runtime_error((kStartup + u' ' + kinds[k] + u" printed no times"_s).toStdString());
        }
    }
    std::vector<double> ratios;
    for (std::size_t r = 0; r < frame[0].size(); ++r)
        ratios.push_back(frame[0][r] / frame[2][r]);
    return {median(frame[0]), median(frame[1]), median(frame[2]),
            median(build[0]), median(build[1]), median(build[2]), median(ratios)};
}

// The window's resident set after `first` loads of the demo draw and after
// `loads`, in KiB, from one run.
struct LoadMemory
{
    qint64 firstKiB = 0;
    qint64 lastKiB = 0;
};

LoadMemory loadMemory(int loads, int first)
{
    // Exactly two lines are expected, such as "200 12345" then "2000 12400": first for `first`
    // loads, then for `loads`.
    const QList<QByteArray> lines =
        runOutput(kLoads, {QString::number(loads), QString::number(first)}).trimmed().split('\n');
    // "LOADS KIB" a line: the KiB, when the line is for that many loads.
    const auto kiB = [&lines](qsizetype line, int after) -> std::optional<qint64> {
        const QList<QByteArray> figures = lines.value(line).split(' ');
        bool read = false;
        const qint64 value = figures.value(1).toLongLong(&read);
        // A line fails if it has other than two fields, if its load count differs, or if the KiB
        // is not a number.
        if (figures.size() != 2 || figures[0].toInt() != after || !read)
            return std::nullopt;
        return value;
    };
    const std::optional<qint64> atFirst = kiB(0, first);
    const std::optional<qint64> atLast = kiB(1, loads);
    if (lines.size() != 2 || !atFirst || !atLast)
        throw std::runtime_error((kLoads + u" printed no memory figures"_s).toStdString());
    return {*atFirst, *atLast};
}

} // namespace

namespace {

// The tables; a run that fails throws.
int table(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Prints the benchmark's table; scripts/bench builds and runs it."_s);
    parser.addHelpOption();
    const QCommandLineOption quick(u"quick"_s, u"Only 1,000 and 10,000 matches, fewer runs: a smoke test."_s);
    parser.addOption(quick);
    parser.process(app.arguments());
    const bool isQuick = parser.isSet(quick);

    // --quick drops the 100,000 size and cuts the repeats throughout.
    const std::vector<int> sizes = isQuick ? std::vector<int>{1000, 10000} : std::vector<int>{1000, 10000, 100000};
    // Twelve columns; every later row of this table gives twelve cells, with dashes where a case
    // has no figure.
    QList<Row> rows{{u"case"_s, u"bytes"_s, u"ours ms"_s, u"MB/s"_s, u"µs a match"_s, u"parse ms"_s,
                     u"ours / parse"_s, u"peer ms"_s, u"ours / peer"_s, u"memchr ms"_s, u"ours / memchr"_s,
                     u"heap B a match"_s}};
    QStringList perMatchGrowth;
    for (FeedShape shape : {FeedShape::Plain, FeedShape::Unclosed, FeedShape::Nested}) {
        double firstCost = 0;
        double lastCost = 0;
        for (int matches : sizes) {
            // Fewer repeats for larger feeds: 41 at 1,000, 15 at 10,000, 7 at 100,000; 3 each when
            // quick.
            const int repeats = isQuick ? 3 : matches <= 1000 ? 41 : matches <= 10000 ? 15 : 7;
            const QByteArray feed = generateFeed(matches, shape);
            const FillFigures f = measureFill(feed, matches, repeats);
            // The last cell gives heap bytes per row, and that as a multiple of the feed's own
            // bytes per match.
            rows.append({u"fill, %1 %2"_s.arg(feedShapeName(shape), groupedNumber(matches)), groupedNumber(f.bytes),
                         fixed(f.fillMs), perSecond(f.bytes, f.fillMs), microsEach(f.fillMs, matches),
                         fixed(f.parseMs), ratio(f.fillMs, f.parseMs), fixed(f.peerMs),
                         ratio(f.fillMs, f.peerMs), fixed(f.floorMs), ratio(f.fillMs, f.floorMs),
                         u"%1 (%2 the feed)"_s.arg(groupedNumber(qint64(f.bytesPerRow)),
                                                   ratio(f.bytesPerRow, double(f.bytes) / matches))});
            (firstCost == 0 ? firstCost : lastCost) = f.fillMs / matches;
        }
        // firstCost keeps the per-match cost at the first size and lastCost ends with the largest:
        // 0.02 over 0.01 ms gives "2.0×".
        perMatchGrowth.append(u"%1 %2"_s.arg(feedShapeName(shape), ratio(lastCost, firstCost)));
    }

    // The command-line tool on a file, against the plain converter.
    const int fileMatches = sizes.back();
    QTemporaryDir dir;
    const QByteArray feed = generateFeed(fileMatches, FeedShape::Plain);
    const QString feedPath = writeFile(dir, u"feed.xml"_s, feed);
    // The tool reads the generated feed, the converter its well-formed twin: the same matches for
    // both.
    const QString twinPath = writeFile(dir, u"twin.xml"_s, wellFormedTwin(feed));
    std::vector<double> tool, converter;
    // Tool and converter alternate within each run: one run each when quick, else 7.
    for (int r = 0; r < (isQuick ? 1 : 7); ++r) {
        tool.push_back(timeRun(kFeedTool, {feedPath}));
        converter.push_back(timeRun(kCsvPeer, {twinPath}));
    }
    const double toolMs = median(tool);
    const double converterMs = median(converter);
    rows.append({u"vorlan-feed FILE > /dev/null, plain %1"_s.arg(groupedNumber(fileMatches)), groupedNumber(feed.size()),
                 fixed(toolMs), perSecond(feed.size(), toolMs), microsEach(toolMs, fileMatches), u"–"_s,
                 u"–"_s, fixed(converterMs), ratio(toolMs, converterMs), u"–"_s, u"–"_s, u"–"_s});

    // 21 fresh processes for each kind, 3 when quick.
    const FirstFrames frames = firstFrames(isQuick ? 3 : 21);
    // The peer column here holds the minimal window's time; the plain window is set against the
    // program's in the second table.
    rows.append({u"first frame, offscreen (constructing: %1 / %2 ms)"_s.arg(fixed(frames.windowBuildMs),
                                                                           fixed(frames.minimalBuildMs)),
                 u"–"_s, fixed(frames.windowMs), u"–"_s, u"–"_s, u"–"_s, u"–"_s, fixed(frames.minimalMs),
                 ratio(frames.windowMs, frames.minimalMs), u"–"_s, u"–"_s, u"–"_s});

    // Memory over many loads: nothing may grow a load once Qt's caches settle.
    const int loads = isQuick ? 400 : 2000;
    // Growth is counted from load 200, not from start-up, so what the first loads allocate once
    // stays out of it.
    const int firstLoads = 200;
    const LoadMemory memory = loadMemory(loads, firstLoads);
    rows.append({u"window RSS after %1 / %2 loads of the demo draw: %3 / %4 KiB (%5%6 KiB)"_s.arg(
                     groupedNumber(firstLoads), groupedNumber(loads), groupedNumber(memory.firstKiB),
                     groupedNumber(memory.lastKiB), memory.lastKiB >= memory.firstKiB ? u"+"_s : QString(),
                     groupedNumber(memory.lastKiB - memory.firstKiB)),
                 u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s, u"–"_s});
    const WindowFigures window = measureWindow(kWindow, kDemoServer, sizes, isQuick);
    const qint64 windowInstructions = instructionCount(kStartup, {u"window"_s});
    const qint64 plainInstructions = instructionCount(kStartup, {u"plain"_s});

    // The first table is printed only after every run has finished, the window runs included, so a
    // failing run prints none of it.
    printTable(rows);
    // A temporary stream, flushed as the statement ends.
    QTextStream(stdout)
        << "\nMedians of paired runs. parse: pugixml parses the well-formed twin (\"<br/>\", MATCH closed). "
           "peer: pugixml parses it, takes the 12 fields and both result lines into std::string, splits "
           "the triples and converts the 20 numbers; for vorlan-feed, a plain pugixml converter printing "
           "the same fields and numbers as CSV; for the first frame, a plain widget with a label under "
           "the same application set-up (constructing: of the first-frame time, window / minimal). memchr: one pass counting the \"<\". heap: the grid's heap "
           "(mallinfo2) after a fill, per row. window RSS: the main window offscreen on the demo server, "
           "loading the demo draw by a bookmaker's box and REFRESH in turn (vorlan-bench-loads); goal: "
           "under 1,024 KiB between the two.\n"
        << "µs a match at " << groupedNumber(sizes.back()) << " / at " << groupedNumber(sizes.front()) << ": "
        << perMatchGrowth.join(u", "_s) << "\n\n";

    // A second table with its own column widths: four columns.
    QList<Row> windowRows{{u"window, offscreen"_s, u"ours"_s, u"peer"_s, u"ours / peer"_s}};
    // The ratio cell takes pair.ratio as given rather than dividing the two medians beside it,
    // with two decimals where the first table's ratio() gives one.
    const auto pairRow = [&](const QString &name, WindowPair pair) {
        // Hundredths: the goals lie a few of them apart.
        windowRows.append({name, fixed(pair.ours), fixed(pair.peer),
                           pair.ratio > 0 ? QString::number(pair.ratio, 'f', 2) + u"×"_s : u"–"_s});
    };
    // One row for each feed size measured, in the order measureWindow gives them.
    for (const auto &[matches, pair] : window.loadMs)
        pairRow(u"load and show %1 matches, ms"_s.arg(groupedNumber(matches)), pair);
    const QString sorted = groupedNumber(window.sortedMatches);
    pairRow(u"header sort of %1 rows, number (Pool 1), C, ms"_s.arg(sorted), window.numberSortMs);
    pairRow(u"header sort of %1 rows, number (Pool 1), ru_RU, ms"_s.arg(sorted), window.numberSortCollatedMs);
    pairRow(u"header sort of %1 rows, text (Home), C, ms"_s.arg(sorted), window.textSortMs);
    pairRow(u"header sort of %1 rows, text (Home), ru_RU, ms"_s.arg(sorted), window.textSortCollatedMs);
    pairRow(u"scroll a page down and repaint, %1 rows, ms"_s.arg(sorted), window.scrollMs);
    pairRow(u"peak memory loading %1 matches, MiB (before: %2 / %3)"_s.arg(sorted, fixed(window.beforeLoadMiB.ours),
                                                                          fixed(window.beforeLoadMiB.peer)),
            window.peakMiB);
    // frames already holds all three figures: the window's and plain's medians and the median of
    // their paired ratios.
    pairRow(u"first frame against the same widgets built plainly, ms (constructing: %1 / %2)"_s.arg(
                fixed(frames.windowBuildMs), fixed(frames.plainBuildMs)),
            {frames.windowMs, frames.plainMs, frames.windowToPlain});
    // instructionCount gives -1 without valgrind or without callgrind's summary; a 0 count also
    // takes the dashed row.
    if (windowInstructions > 0 && plainInstructions > 0)
        pairRow(u"start-up to the first frame, millions of instructions (callgrind)"_s,
                {double(windowInstructions) / 1e6, double(plainInstructions) / 1e6,
                 double(windowInstructions) / double(plainInstructions)});
    else
        windowRows.append({u"start-up to the first frame, instructions (callgrind)"_s, u"–"_s, u"–"_s, u"no valgrind"_s});
    printTable(windowRows);
    QTextStream(stdout)
        << "\nMedians of paired runs, each in a fresh process, offscreen; ours / peer: the median of the "
           "pairs' ratios, each pair run back to back. ours: the program's window; load: "
           "Start clicked (the version check, then the FonBet feed over HTTP from a local vorlan-demo-server) "
           "until the match grid has painted its rows; sort: a click on the column's header until the sorted "
           "rows are painted, under LC_ALL=C or ru_RU.UTF-8; scroll: a page down by the grid's scroll bar until "
           "its rows are painted, the median of 41 pages after the sorts; memory: resident, peak (VmHWM) at the end of the "
           "load, before: resident just before it. peer: the same widgets built plainly (no style sheet, "
           "QStandardItemModels in QTableViews), whose Start downloads the feed's well-formed twin with "
           "QNetworkAccessManager from a server of its own and reads it with QXmlStreamReader into a new "
           "QStandardItemModel of 32 columns (pick columns left empty), sorted by QStandardItemModel::sort, "
           "which compares texts by code point under every locale, where ours collates. First frame: "
           "constructing the window to its first frame under each one's application set-up (ours: the skin; "
           "the plain one: Fusion, the font, the icon); instructions: the whole process, start to the first "
           "frame, as callgrind counts them.\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // QCoreApplication is enough here: the windows run only in the child processes.
    QCoreApplication app(argc, argv);
    // A failed run unwinds, so the servers and folders made for it go too.
    try {
        // Exceptions from every run end here, printed after the program's name, with exit status
        // 1.
        return table(app);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "vorlan-bench-table: %s\n", e.what());
        return 1;
    }
}
