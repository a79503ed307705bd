/*
 * Measures the program's window against the plain peer for each feed size in the list. For each
 * size it generates a plain feed and starts two local feed servers: one serves the feed, the other
 * serves its well-formed twin. It then runs the bench program for the window and for the peer in
 * turn, each run in a fresh process, and parses the figures each run prints into a Run. Every
 * figure becomes the median of the runs, plus the median of the ratios of back-to-back pairs. Only
 * the last size also measures the sorts, the scroll and memory under C, then times the sorts again
 * under ru_RU.UTF-8.
 */
#include "tools/bench/windowcase.h"

#include "tools/bench/generatedfeed.h"
#include "tools/bench/median.h"
#include "tools/bench/processcase.h"
#include "tools/bench/wellformedtwin.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>
#include <stdexcept>
#include <vector>

#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// A vorlan-demo-server serving one feed as FonBet's, until destroyed.
class FeedServer
{
public:
    // Writes the feed to vorlan/fonbet.xml under a temporary root and starts the server on that
    // root. The server's first output line is taken as its URL, with each wait for output lasting
    // up to 10 seconds. Any failure throws.
    FeedServer(const QString &program, const QByteArray &feed)
    {
        if (!m_root.isValid() || !QDir(m_root.path()).mkpath(u"vorlan"_s))
            fail(u"no folder for the served feed"_s);
        QFile file(m_root.filePath(u"vorlan/fonbet.xml"_s));
        if (!file.open(QIODevice::WriteOnly) || file.write(feed) != feed.size())
            fail(u"cannot write %1"_s.arg(file.fileName()));
        file.close();
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // Gone with the bench, however that ends.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(program, {u"--root"_s, m_root.path()});
        // It prints its address first.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                fail(u"%1 printed no address"_s.arg(program));
        }
        m_url = QString::fromUtf8(m_process.readLine().trimmed());
    }
    // The servers live inside one size's loop pass, so both are killed and reaped before the next
    // size's servers start.
    ~FeedServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(FeedServer)

    QString url() const { return m_url; }

private:
    // Declared before the process, so the folder is removed only after the destructor body has
    // killed the server.
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_url;
};

struct Run
{
    double loadMs = 0;
    double peakMiB = 0;
    double beforeMiB = 0;
    double numberSortMs = 0;
    double textSortMs = 0;
    double scrollMs = 0;
};

Run run(const QString &window, const QString &kind, const QString &url, int matches, bool sort,
        const QByteArray &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, QString::fromLatin1(locale));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QStringList arguments{kind, url, QString::number(matches)};
    if (sort)
        arguments << u"--sort"_s;
    const QList<QByteArray> figures = runOutput(window, arguments, environment).trimmed().split(' ');
    std::vector<double> values;
    for (const QByteArray &figure : figures) {
        bool ok = false;
        values.push_back(figure.toDouble(&ok));
        if (!ok)
            fail(u"%1 %2 printed %3"_s.arg(window, arguments.join(u' '), QString::fromLatin1(figures.join(' '))));
    }
    // Without sort, three figures are expected: load, peak and before. With sort, the two sorts
    // and the scroll follow as three more.
    if (values.size() != (sort ? 6u : 3u))
        fail(u"%1 %2 printed %3 figures"_s.arg(window, arguments.join(u' ')).arg(values.size()));
    Run r{values[0], values[1] / 1024, values[2] / 1024, 0, 0, 0};
    if (sort) {
        r.numberSortMs = values[3];
        r.textSortMs = values[4];
        r.scrollMs = values[5];
    }
    return r;
}

// Pairs the runs by index, up to the shorter list. A pair whose peer value is not positive still
// counts toward both medians but adds no ratio.
template<typename Field>
WindowPair medians(const std::vector<Run> &ours, const std::vector<Run> &peer, Field field)
{
    std::vector<double> a, b, ratios;
    for (std::size_t i = 0; i < ours.size() && i < peer.size(); ++i) {
        a.push_back(ours[i].*field);
        b.push_back(peer[i].*field);
        if (peer[i].*field > 0)
            ratios.push_back(ours[i].*field / (peer[i].*field));
    }
    return {median(a), median(b), median(ratios)};
}

} // namespace

WindowFigures measureWindow(const QString &window, const QString &server, const std::vector<int> &sizes,
                            bool quick)
{
    WindowFigures figures;
    // The sizes must not be empty. The last entry counts as the largest whatever the order of the
    // list.
    figures.sortedMatches = sizes.back();
    for (int matches : sizes) {
        const QByteArray feed = generateFeed(matches, FeedShape::Plain);
        const FeedServer oursServer(server, feed);
        const FeedServer peerServer(server, wellFormedTwin(feed));
        const bool largest = matches == sizes.back();
        // Fewer repeats for bigger feeds. For example, 500 matches gives 9 repeats, 5000 gives 7
        // and 50000 gives 3, while quick gives 1 for every size.
        const int repeats = quick ? 1 : matches <= 1000 ? 9 : matches <= 10000 ? 7 : 3;
        // Under C: the loads, and on the largest the sorts and the memory.
        std::vector<Run> ours, peer;
        // Ours and the peer alternate within each repeat, so each ratio compares two runs taken
        // back to back.
        for (int r = 0; r < repeats; ++r) {
            ours.push_back(run(window, u"window"_s, oursServer.url(), matches, largest, "C"));
            peer.push_back(run(window, u"peer"_s, peerServer.url(), matches, largest, "C"));
        }
        figures.loadMs[matches] = medians(ours, peer, &Run::loadMs);
        if (!largest)
            continue;
        figures.numberSortMs = medians(ours, peer, &Run::numberSortMs);
        figures.textSortMs = medians(ours, peer, &Run::textSortMs);
        figures.scrollMs = medians(ours, peer, &Run::scrollMs);
        figures.peakMiB = medians(ours, peer, &Run::peakMiB);
        figures.beforeLoadMiB = medians(ours, peer, &Run::beforeMiB);
        // Under a collating locale: the sorts again.
        ours.clear();
        peer.clear();
        for (int r = 0; r < repeats; ++r) {
            ours.push_back(run(window, u"window"_s, oursServer.url(), matches, true, "ru_RU.UTF-8"));
            peer.push_back(run(window, u"peer"_s, peerServer.url(), matches, true, "ru_RU.UTF-8"));
        }
        figures.numberSortCollatedMs = medians(ours, peer, &Run::numberSortMs);
        figures.textSortCollatedMs = medians(ours, peer, &Run::textSortMs);
    }
    return figures;
}
