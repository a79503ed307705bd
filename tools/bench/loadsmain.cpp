// vorlan-bench-loads: the window's memory over many loads of the demo draw.
// Starts the demo server on 127.0.0.1, builds the main window offscreen with
// the program's application set-up, presses Start, then loads the draw again
// and again, a bookmaker's box and REFRESH in turn, through the window's own
// handlers, each load waited for and painted. Prints the resident set size
// after the first loads and after all of them:
//   vorlan-bench-loads [LOADS [FIRST]]      (2000 and 200 by default)
// prints "FIRST KIB" and "LOADS KIB", a line each.

#include "tools/bench/benchapplication.h"
#include "tools/bench/benchdesktop.h"
#include "tools/bench/paintwait.h"
#include "tools/bench/processmemory.h"
#include "app/mainwindow.h"
#include "app/skin.h"
#include "feeds/httpclient.h"
#include "feeds/vendor.h"
#include "grid/gridmodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "vorlan-bench-loads: %s\n", qPrintable(message));
    std::exit(1);
}

// Resident set size in KiB.
qint64 resident()
{
    const qint64 kiB = residentKiB();
    if (kiB <= 0)
        fail(u"no VmRSS in /proc/self/status: the memory is read on Linux only"_s);
    return kiB;
}

// The window back in its event loop with nothing running, and painted.
void settle(const TForm1 &form)
{
    if (!waitUntilIdle([&form] { return form.isBusy(); }))
        fail(u"the window was still busy after two minutes"_s);
    QCoreApplication::processEvents();
}

int count(const char *text, const char *what)
{
    bool ok = false;
    const int n = QByteArray(text).toInt(&ok);
    if (!ok || n < 1)
        fail(u"%1 must be a whole number from 1, not \"%2\""_s.arg(QString::fromLatin1(what),
                                                                     QString::fromLocal8Bit(text)));
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    const int loads = argc > 1 ? count(argv[1], "LOADS") : 2000;
    const int first = argc > 2 ? count(argv[2], "FIRST") : 200;
    if (argc > 3 || first > loads)
        fail(u"usage: vorlan-bench-loads [LOADS [FIRST]], FIRST at most LOADS"_s);
    benchapplication::offscreenUnlessTold();

    QApplication app(argc, argv);
    benchapplication::nameAsTheProgram();
    applySkin(app);
    // Settings of the run's own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral(VORLAN_DEMO_SERVER), {u"--port"_s, u"0"_s});
    if (!server.waitForStarted() || !server.waitForReadyRead(10000))
        fail(u"the demo server did not start: "_s + server.errorString());
    const QUrl url(QString::fromUtf8(server.readLine().trimmed()));

    BenchDesktop desktop;
    HttpClient http;
    {
        TForm1 form(desktop, http, url);
        form.show();
        settle(form);
        // The buttons by their names, as a widget test finds them.
        const auto button = [&form](const QString &name) {
            auto *found = form.findChild<QAbstractButton *>(name);
            if (!found)
                fail(u"the window has no button "_s + name);
            return found;
        };
        button(u"spSkinXFormButton1"_s)->click(); // Start: the version check, then the first load
        settle(form);
        if (form.Page->currentIndex() != TForm1::kDrawPage || form.matches().RowCount() == 0)
            fail(u"Start did not show the demo draw from "_s + url.toString());

        const std::array boxes{button(u"ch1"_s), button(u"ch2"_s), button(u"ch3"_s)};
        QAbstractButton *refresh = button(u"spSkinXFormButton2"_s);
        qint64 atFirst = 0;
        for (int load = 1; load <= loads; ++load) {
            if (load > 1) {
                // A box that isn't checked, since clicking the checked one loads nothing.
                if (load % 2 == 0)
                    boxes[std::size_t(load / 2 % 3)]->click();
                else
                    refresh->click();
                settle(form);
                if (form.matches().RowCount() == 0)
                    fail(u"load %1 showed no rows"_s.arg(load));
            }
            if (load == first)
                atFirst = resident();
        }
        std::printf("%d %lld\n%d %lld\n", first, static_cast<long long>(atFirst), loads,
                    static_cast<long long>(resident()));
    }
    server.kill();
    server.waitForFinished();
    return 0;
}
