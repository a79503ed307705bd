// vorlan-bench-startup: the time from constructing a window to its first
// frame, offscreen, in a fresh process. "window" is the program's main
// window, "minimal" a plain widget with a label, both under the program's
// application set-up; "plain" is the same widgets as the program's window
// built plainly, under a plain set-up (tools/bench/plainwindow.h). Prints
// the milliseconds to construct and to the first frame, and ends there.

#include "tools/bench/benchapplication.h"
#include "app/desktop.h"
#include "app/mainwindow.h"
#include "app/skin.h"
#include "feeds/httpclient.h"
#include "feeds/vendor.h"
#include "tools/bench/firstframe.h"
#include "tools/bench/plainwindow.h"

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QWidget> minimalWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(u"Vorlan"_s);
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(u"Vorlan"_s, window.get()));
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *const kind = argc == 2 ? argv[1] : "";
    const bool program = std::strcmp(kind, "window") == 0;
    const bool plain = std::strcmp(kind, "plain") == 0;
    if (!program && !plain && std::strcmp(kind, "minimal") != 0) {
        std::fputs("usage: vorlan-bench-startup window|minimal|plain\n", stderr);
        return 2;
    }
    benchapplication::offscreenUnlessTold();

    // The program's application set-up, the same for the program's window
    // and the minimal one.
    QApplication app(argc, argv);
    benchapplication::nameAsTheProgram();
    if (plain)
        applyPlainSetup(app);
    else
        applySkin(app);
    SystemDesktop desktop;
    HttpClient http;

    FirstFrame frame;
    const std::unique_ptr<QWidget> window = program ? std::make_unique<TForm1>(desktop, http, vendor::serverUrl())
        : plain                                     ? std::make_unique<PlainWindow>()
                                                    : minimalWindow();
    const qint64 constructed = frame.nsecsSinceStart();
    frame.watch(window.get());
    window->show();
    QApplication::exec();
    if (frame.nsecsToFrame() < 0) {
        std::fputs("vorlan-bench-startup: no frame was painted\n", stderr);
        return 1;
    }
    // Milliseconds with a point whatever the locale: the table reads them back.
    const QByteArray line = QByteArray::number(double(constructed) / 1e6, 'f', 3) + ' '
        + QByteArray::number(double(frame.nsecsToFrame()) / 1e6, 'f', 3) + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    // Ends here, without tearing the window down: what callgrind counts of
    // this process is then the start-up to the first frame, for every kind.
    std::fflush(stdout);
    std::_Exit(0);
}
