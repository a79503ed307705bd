// vorlan-bench-look: the window's look, to check that a change to how the
// skin is applied leaves every pixel where it was.
//     vorlan-bench-look DIR                write the window's pictures into DIR
//     vorlan-bench-look --compare OLD NEW  compare two such folders pixel by pixel
// The pictures are QWidget::grab()s, offscreen, at the screen's scale
// (QT_SCALE_FACTOR=2 for a 2x screen; the names say which): both pages, the
// states the skin draws differently (hover, pressed, inactive, focus,
// selection, the warning title, both tabs), the system menu, a tooltip, a message
// box and the save dialog. --compare lists each picture that differs, with the number of pixels
// and the rectangle they lie in, and exits with 1 if any does.

#include "tools/bench/benchapplication.h"
#include "tools/bench/benchdesktop.h"
#include "app/drawtitle.h"
#include "app/mainwindow.h"
#include "app/skin.h"
#include "feeds/bookmaker.h"
#include "feeds/drawfill.h"
#include "feeds/feedloader.h"
#include "feeds/httpclient.h"
#include "feeds/vendor.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tools/bench/generatedfeed.h"
#include "views/gridview.h"
#include "views/linklabel.h"
#include "views/radiobox.h"
#include "views/skincaption.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {


// Lets the window settle: posted events, layouts, polish and repaints.
void settle()
{
    const QDeadlineTimer deadline(200);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The pointer over widget, as QApplication marks it, or off it again.
void hover(QWidget *widget, bool over)
{
    widget->setAttribute(Qt::WA_UnderMouse, over);
    if (over) {
        const QPointF inside(2, 2);
        QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
    widget->update();
}

class Shots
{
public:
    explicit Shots(const QString &dir) : m_dir(dir) {}

    void take(const QString &name, QWidget *widget)
    {
        settle();
        const QString path = m_dir.filePath(u"%1@%2x.png"_s.arg(name).arg(qRound(qApp->devicePixelRatio())));
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "vorlan-bench-look: cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        ++m_count;
    }
    int count() const { return m_count; }

private:
    QDir m_dir;
    int m_count = 0;
};

int writeShots(const QString &dir)
{
    QStandardPaths::setTestModeEnabled(true); // the window reads its settings
    applySkin(*qApp);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "vorlan-bench-look: cannot make %s\n", qPrintable(dir));
        return 1;
    }
    Shots shots(dir);
    BenchDesktop desktop;
    HttpClient http;
    TForm1 form(desktop, http, vendor::serverUrl(u"http://127.0.0.1:9"_s));
    form.move(0, 0);
    form.show();
    form.activateWindow();
    settle();
    shots.take(u"about"_s, &form);

    hover(form.spSkinXFormButton1, true);
    hover(form.spSkinLinkLabel1, true);
    shots.take(u"about-hover"_s, &form);
    hover(form.spSkinXFormButton1, false);
    hover(form.spSkinLinkLabel1, false);
    form.spSkinXFormButton1->setDown(true);
    shots.take(u"about-pressed"_s, &form);
    form.spSkinXFormButton1->setDown(false);

    // The caption's buttons under the pointer and pressed.
    auto *minimize = form.spDynamicSkinForm1->findChild<QToolButton *>(u"skinMinimizeButton"_s);
    auto *close = form.spDynamicSkinForm1->findChild<QToolButton *>(u"skinCloseButton"_s);
    hover(minimize, true);
    close->setDown(true);
    shots.take(u"caption-hover-pressed"_s, &form);
    hover(minimize, false);
    close->setDown(false);

    // Both tabs showing, the pointer over the one not selected.
    form.Page->setTabVisible(TForm1::kDrawPage, true);
    QTabBar *tabRow = form.Page->tabBar();
    const QPointF overTab(tabRow->tabRect(TForm1::kDrawPage).center());
    QHoverEvent hoverTab(QEvent::HoverMove, overTab, tabRow->mapToGlobal(overTab), QPointF(-1, -1));
    QCoreApplication::sendEvent(tabRow, &hoverTab);
    shots.take(u"tabs-hover"_s, &form);
    QHoverEvent leaveTab(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), overTab);
    QCoreApplication::sendEvent(tabRow, &leaveTab);

    // The draw page with a draw, a clicked match and the match grid's focus.
    form.Page->setTabVisible(TForm1::kDrawPage, true);
    form.Page->setCurrentIndex(TForm1::kDrawPage);
    form.Page->setTabVisible(TForm1::kAboutPage, false);
    form.matches().setDecimalSeparator(u'.');
    const QByteArray feed = generateFeed(40, FeedShape::Plain);
    FillMatches(feed, Bookmaker::FonBet, form.matches());
    const QString title = DrawTitle(feed);
    FeedDownload complete;
    complete.outcome = Download::Outcome::Complete;
    showDrawTitle(*form.tirage, title, complete);
    form.NXCellClick(0, 2);
    form.NX->selectRow(2);
    form.NX->setFocus();
    shots.take(u"draw"_s, &form);

    form.MX->selectRow(1);
    form.MX->setFocus();
    hover(form.spSkinXFormButton2, true);
    hover(form.ch2, true);
    hover(form.pickBoxes[0], true);
    hover(form.pickBoxes[1], true);
    shots.take(u"draw-detail-focus-hover"_s, &form);
    for (QWidget *w : {static_cast<QWidget *>(form.spSkinXFormButton2), static_cast<QWidget *>(form.ch2),
                       static_cast<QWidget *>(form.pickBoxes[0]), static_cast<QWidget *>(form.pickBoxes[1])})
        hover(w, false);

    FeedDownload broken;
    broken.outcome = Download::Outcome::Broken;
    broken.url = feedUrl(Bookmaker::FonBet, QUrl(u"http://127.0.0.1:9"_s));
    broken.reason = u"Connection closed"_s;
    showDrawTitle(*form.tirage, title, broken);
    form.spSkinXFormButton2->setDown(true);
    shots.take(u"draw-warning-pressed"_s, &form);
    form.spSkinXFormButton2->setDown(false);

    // Another window in front: the caption in its inactive colours.
    {
        QWidget other;
        other.setGeometry(800, 600, 50, 50);
        other.show();
        other.activateWindow();
        settle();
        shots.take(u"draw-inactive"_s, &form);
    }
    form.activateWindow();

    QMenu *menu = form.spDynamicSkinForm1->systemMenu();
    menu->popup(QPoint(20, 40));
    settle();
    menu->setActiveAction(menu->actions().constLast());
    shots.take(u"menu"_s, menu);
    menu->hide();

    // A pick box's tooltip, as the user sees it over the box.
    QWidget *tipped = form.pickBoxes[0];
    QToolTip::showText(tipped->mapToGlobal(QPoint(4, 4)), tipped->toolTip(), tipped);
    settle();
    bool tipShown = false;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) {
            shots.take(u"tooltip"_s, w);
            tipShown = true;
        }
    }
    if (!tipShown) {
        std::fputs("vorlan-bench-look: no tooltip was shown\n", stderr);
        return 1;
    }
    QToolTip::hideText();

    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    u"'x' is not a valid floating point value."_s, QMessageBox::Ok, &form);
    box.setTextFormat(Qt::PlainText);
    box.show();
    shots.take(u"message"_s, &box);
    box.hide();

    // The save dialog on an empty folder of a fixed name, so nothing in it
    // changes from run to run.
    const QString folder = QDir::temp().filePath(u"vorlan-bench-look"_s);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFileDialog save(&form, u"Save draw as"_s, QDir(folder).filePath(u"draw.csv"_s),
                     u"CSV, comma-separated (*.csv);;CSV for a spreadsheet in this locale (*.csv)"_s);
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.resize(600, 400);
    save.show();
    shots.take(u"save-dialog"_s, &save);
    save.hide();
    QDir(folder).removeRecursively();

    std::printf("%d pictures in %s\n", shots.count(), qPrintable(dir));
    return 0;
}

int compare(const QString &before, const QString &after)
{
    const QStringList names = QDir(before).entryList({u"*.png"_s}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "vorlan-bench-look: no pictures in %s\n", qPrintable(before));
        return 2;
    }
    int differing = 0;
    for (const QString &name : names) {
        const QImage a = QImage(QDir(before).filePath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage b = QImage(QDir(after).filePath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (b.isNull() || a.size() != b.size()) {
            std::printf("%s: missing or of another size\n", qPrintable(name));
            ++differing;
            continue;
        }
        qint64 pixels = 0;
        QRect where;
        for (int y = 0; y < a.height(); ++y) {
            const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (ra[x] != rb[x]) {
                    ++pixels;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        if (pixels == 0) {
            std::printf("%s: same\n", qPrintable(name));
            continue;
        }
        ++differing;
        std::printf("%s: %lld pixels differ, within %d,%d %dx%d\n", qPrintable(name), pixels, where.x(), where.y(),
                    where.width(), where.height());
    }
    std::printf("%d of %lld pictures differ\n", differing, qint64(names.size()));
    return differing ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    benchapplication::offscreenUnlessTold();
    QApplication app(argc, argv);
    benchapplication::nameAsTheProgram();
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == u"--compare"_s)
        return compare(args[2], args[3]);
    if (args.size() == 2 && !args[1].startsWith(u'-'))
        return writeShots(args[1]);
    std::fputs("usage: vorlan-bench-look DIR | --compare OLD NEW\n", stderr);
    return 2;
}
