#include "app/mainwindow.h"
#include "app/skin.h"
#include "feeds/httpclient.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tests/app/fakedesktop.h"
#include "views/findfield.h"
#include "views/gridview.h"
#include "views/matchfinder.h"
#include "views/skinelement.h"
#include "views/skincaption.h"
#include "views/gridview.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QResource>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Mean and spread of the luminance over a rectangle of an image.
struct Luminance
{
    double mean = 0;
    double deviation = 0;
};

Luminance luminance(const QImage &image, const QRect &area)
{
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double v = qGray(image.pixel(x, y));
            sum += v;
            squares += v * v;
            ++n;
        }
    }
    const double mean = sum / n;
    return {mean, std::sqrt(squares / n - mean * mean)};
}

// A frameless window like the program's, with a client area under the caption.
struct SkinnedWindow
{
    QWidget window;
    SkinCaption *caption;
    QLineEdit *edit;

    SkinnedWindow()
    {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowSystemMenuHint);
        window.setWindowTitle(u"Vorlan"_s);
        caption = new SkinCaption(&window);
        const QSize client(300, 200);
        window.setFixedSize(SkinCaption::windowSize(client));
        edit = new QLineEdit(&window);
        edit->setGeometry(QRect(SkinCaption::clientRect(client).topLeft() + QPoint(10, 10),
                                QSize(120, 22)));
        window.move(100, 100);
        applySkin(window);
    }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QPoint captionPoint() const { return QPoint(caption->width() / 2, SkinCaption::height() / 2); }
};

QColor pixelAt(QWidget *widget, QPoint pos)
{
    return widget->grab().toImage().pixelColor(pos);
}

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void pictures_data();
    void pictures();
    void skinPicturesExist();
    void skinStoredCompressed();
    void skinElementsInUseHaveRules();
    void aboutPictureLeavesRoomForControls_data();
    void aboutPictureLeavesRoomForControls();
    void applySkinSetsStyleFontAndIcon();

    void selectionShowsOnlyWithFocus_data();
    void selectionShowsOnlyWithFocus();
    void currentCellHasAFocusFrame_data();
    void currentCellHasAFocusFrame();
    void foundRowShowsWhileFinding();
    void dialogsTakeTheSkin();

    void captionFollowsWindow();
    void frameDrawnAroundClient();
    void systemMenuOffersMinimizeAndClose();
    void systemMenuCloseClosesWindow();
    void altF4ClosesWindow();
    void captionButtons_data();
    void captionButtons();
    void dragMovesWindow();
    void doubleClickChangesNothing();
    void inactiveCaptionLooksDifferent();
    void captionButtonLooks_data();
    void captionButtonLooks();
    void captionMenuAndHintTakeTheSkin();
    void tabRowLook();
};

void TestSkin::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the window reads its settings
    applySkin(*qApp);
}

void TestSkin::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("clearCorners");

    const QSize small(16, 16);
    // Each with its "@2x" variant for a 2x screen, twice the size.
    const QList<std::pair<QString, QSize>> drawn = {
        {u"football"_s, small}, {u"puck"_s, small},     {u"flag"_s, small},
        {u"info"_s, small},     {u"fonbet"_s, small},   {u"marathon"_s, small},
        {u"onexbet"_s, small},  {u"radio"_s, QSize(13, 13)}, {u"radio-checked-hover"_s, QSize(13, 13)},
        {u"caption-close"_s, QSize(12, 12)},            {u"arrow-up"_s, QSize(9, 9)},
    };
    for (const auto &[name, size] : drawn) {
        QTest::newRow(qPrintable(name)) << u":/pictures/%1.png"_s.arg(name) << size << true;
        QTest::newRow(qPrintable(name + u"@2x"_s))
            << u":/pictures/%1@2x.png"_s.arg(name) << size * 2 << true;
    }
    for (int size : {16, 24, 32, 64}) {
        QTest::addRow("icon%d", size)
            << u":/pictures/icon%1.png"_s.arg(size) << QSize(size, size) << true;
    }
    // The About picture at the size the page shows it, and twice that.
    QTest::newRow("about") << u":/pictures/about.jpg"_s << QSize(683, 486) << false;
    QTest::newRow("about@2x") << u":/pictures/about@2x.jpg"_s << QSize(1366, 972) << false;
}

// Every picture the program refers to is in the resources, at its size, and
// the small ones are drawn on a transparent ground.
void TestSkin::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, clearCorners);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    if (!clearCorners)
        return;
    QVERIFY(image.hasAlphaChannel());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The grid's header shows the flag's bottom-left pixel as transparent.
    for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                          QPoint(size.width() - 1, size.height() - 1)}) {
        QCOMPARE(qAlpha(argb.pixel(corner)), 0);
    }
    QCOMPARE(qAlpha(argb.pixel(size.width() / 2, size.height() / 2)), 255);
}

// A picture the skin names but the resources lack would silently draw nothing.
void TestSkin::skinPicturesExist()
{
    const QString sheet = skinStyleSheet();
    static const QRegularExpression url(uR"(url\(([^)]+)\))"_s);
    int count = 0;
    for (const QRegularExpressionMatch &m : url.globalMatch(sheet)) {
        const QString path = m.captured(1);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        ++count;
    }
    QVERIFY(count >= 8);
}

void TestSkin::skinStoredCompressed()
{
    const QResource stored(u":/skin/vorlan.qss"_s);
    QVERIFY(stored.isValid());
    QCOMPARE(stored.compressionAlgorithm(), QResource::ZlibCompression);
    QVERIFY(stored.size() < stored.uncompressedSize());

    // Read back as plain text, whole.
    const QString sheet = skinStyleSheet();
    QCOMPARE(sheet.toUtf8().size(), stored.uncompressedSize());
    QVERIFY(sheet.contains(u"QHeaderView::section"_s));
}

// Every element of the skin that a control of the real window names is drawn
// by a rule of the style sheet, but the window's ground and frame ("form")
// and the page control ("tab"), which SkinStyle draws (frameDrawnAroundClient
// and tabRowLook check them); a name without a rule falls back to the plain
// look.
void TestSkin::skinElementsInUseHaveRules()
{
    FakeDesktop desktop;
    HttpClient http;
    TForm1 form(desktop, http, QUrl(u"http://127.0.0.1:9/"_s));

    QSet<QString> inUse;
    QList<QWidget *> widgets = form.findChildren<QWidget *>();
    widgets << &form;
    for (const QWidget *widget : std::as_const(widgets)) {
        if (const QString element = skinelement::of(widget); !element.isEmpty())
            inUse << element;
    }
    const QSet<QString> expected{u"form"_s,  u"tab"_s,      u"stdlabel"_s, u"resizebutton"_s,
                                 u"panel"_s, u"radiobox"_s, u"label"_s,    u"button"_s,
                                 u"findfield"_s};
    QCOMPARE(inUse, expected);
    inUse.remove(u"form"_s);
    inUse.remove(u"tab"_s);

    const QString sheet = skinStyleSheet();
    for (const QString &element : std::as_const(inUse)) {
        const QString selector = u"[skinElement=\"%1\"]"_s.arg(element);
        QVERIFY2(sheet.contains(selector), qPrintable(element));
    }
}

// The version label, the link and the start button sit on the picture; their
// places must be calm, and dark enough for the skin's white label text.
void TestSkin::aboutPictureLeavesRoomForControls_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("1x") << u":/pictures/about.jpg"_s;
    QTest::newRow("2x") << u":/pictures/about@2x.jpg"_s;
}

void TestSkin::aboutPictureLeavesRoomForControls()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    QVERIFY2(jpeg.size() > 40 * 1024 && jpeg.size() < 400 * 1024,
             QByteArray::number(jpeg.size()).constData());
    QVERIFY(jpeg.startsWith("\xFF\xD8"_ba));
    QVERIFY(jpeg.contains("\xFF\xC0"_ba));  // baseline frame
    QVERIFY(!jpeg.contains("\xFF\xC2"_ba)); // no progressive frame

    const QImage page = QImage::fromData(jpeg).scaled(683, 486, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
    const Luminance corner = luminance(page, QRect(580, 0, 100, 45));
    QVERIFY2(corner.deviation < 12, qPrintable(QString::number(corner.deviation)));
    QVERIFY2(corner.mean < 90, qPrintable(QString::number(corner.mean)));
    const Luminance button = luminance(page, QRect(440, 352, 137, 41));
    QVERIFY2(button.deviation < 12, qPrintable(QString::number(button.deviation)));
}

void TestSkin::applySkinSetsStyleFontAndIcon()
{
    // Fusion under the skin's own drawing; the style sheet goes on the
    // windows' parts, not on the whole application.
    const auto *style = qobject_cast<const QProxyStyle *>(qApp->style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), u"fusion"_s);
    QVERIFY(qApp->styleSheet().isEmpty());

    QWidget plain;
    const QFontInfo font(plain.font());
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY2(font.family() == u"Arial"_s || font.family() == u"Liberation Sans"_s,
             qPrintable(font.family()));

    const QList<QSize> sizes = qApp->windowIcon().availableSizes();
    for (int size : {16, 24, 32, 64})
        QVERIFY(sizes.contains(QSize(size, size)));
}

void TestSkin::selectionShowsOnlyWithFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("selection");
    QTest::newRow("match grid") << u"NX"_s << QColor(128, 0, 0);
    QTest::newRow("detail grid") << u"MX"_s << QColor();
}

// The match grid selects in maroon, the detail grid in the system highlight,
// and neither paints a selection while it lacks the focus: the grids of the
// real window, once its draw page is open.
void TestSkin::selectionShowsOnlyWithFocus()
{
    QFETCH(QString, name);
    QFETCH(QColor, selection);

    FakeDesktop desktop;
    HttpClient http;
    TForm1 form(desktop, http, QUrl(u"http://127.0.0.1:9/"_s));
    form.matches().AppendRows(3);
    for (int row = 0; row < 3; ++row)
        form.matches().SetCellText(matchcol::Home, row, u"Home %1"_s.arg(row));
    form.NXCellClick(0, 1); // the detail grid's six method rows
    form.Page->setTabVisible(TForm1::kDrawPage, true);
    form.Page->setCurrentIndex(TForm1::kDrawPage);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (!selection.isValid())
        selection = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QVERIFY(selection != QColor(Qt::white));

    GridView *view = name == u"NX"_s ? form.NX : form.MX;
    GridView *other = view == form.NX ? form.MX : form.NX;
    view->selectRow(1);
    // A cell on the window's white: the match number, the pool's share.
    const int column = view == form.NX ? int(matchcol::Num) : 1;
    const QPoint cell = view->visualRect(view->gridModel()->index(1, column)).center();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->viewport()->grab().toImage().pixelColor(cell), selection);

    other->setFocus();
    QTRY_VERIFY(!view->hasFocus());
    QCOMPARE(view->viewport()->grab().toImage().pixelColor(cell), QColor(Qt::white));
}

void TestSkin::currentCellHasAFocusFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::newRow("match grid, selected row") << u"NX"_s << 1;
    QTest::newRow("match grid, other row") << u"NX"_s << 2;
    QTest::newRow("detail grid") << u"MX"_s << 1;
}

// While a grid has the focus its current cell is framed in the skin's
// colour, on a selected row or not; without the focus, no frame.
void TestSkin::currentCellHasAFocusFrame()
{
    QFETCH(QString, name);
    QFETCH(int, row);

    QWidget window;
    window.setStyleSheet(skinStyleSheet()); // the grids' rules, as the draw page takes them
    auto *layout = new QVBoxLayout(&window);
    GridModel model(matchGridColumns());
    model.AppendRows(3);
    auto *view = new GridView;
    view->setObjectName(name);
    view->setGridModel(&model);
    auto *other = new QLineEdit;
    layout->addWidget(view);
    layout->addWidget(other);
    window.resize(500, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->selectRow(1);
    view->selectionModel()->setCurrentIndex(view->model()->index(row, matchcol::Home),
                                            QItemSelectionModel::NoUpdate);

    const QColor frame = view->focusFrameColor();
    QCOMPARE(frame, QColor(0xf0, 0xa4, 0x3c)); // from the skin
    const QRect cell = view->visualRect(model.index(row, matchcol::Home));
    const QList<QPoint> edges{QPoint(cell.left(), cell.center().y()), QPoint(cell.center().x(), cell.top()),
                              QPoint(cell.right(), cell.center().y()), QPoint(cell.center().x(), cell.bottom())};
    const QRect neighbour = view->visualRect(model.index(row, matchcol::Away));
    const QPoint beside(neighbour.left() + 1, neighbour.center().y());

    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QImage shot = view->viewport()->grab().toImage();
    for (const QPoint &edge : edges)
        QCOMPARE(shot.pixelColor(edge), frame);
    QVERIFY(shot.pixelColor(beside) != frame);

    other->setFocus();
    QTRY_VERIFY(!view->hasFocus());
    shot = view->viewport()->grab().toImage();
    for (const QPoint &edge : edges)
        QVERIFY(shot.pixelColor(edge) != frame);
}

// The find field takes the focus from the match grid, yet the row it found
// shows selected, in the grid's own maroon, until the focus goes elsewhere.
void TestSkin::foundRowShowsWhileFinding()
{
    QWidget window;
    window.setStyleSheet(skinStyleSheet()); // the grids' rules, as the draw page takes them
    auto *layout = new QVBoxLayout(&window);
    auto *view = new GridView;
    view->setObjectName(u"NX"_s);
    auto *other = new QLineEdit;
    layout->addWidget(view);
    layout->addWidget(other);
    GridModel model(matchGridColumns());
    model.AppendRows(3);
    for (int row = 0; row < 3; ++row)
        model.SetCellText(matchcol::Home, row, u"Team %1"_s.arg(row));
    view->setGridModel(&model);
    FindField field(view);
    MatchFinder finder(*view, field);
    window.resize(671, 200);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    finder.open();
    QTRY_VERIFY(field.edit()->hasFocus());
    QTest::keyClicks(field.edit(), u"team 1"_s);
    QCOMPARE(view->selectedRowNumbers(), QList<int>{1});
    const QPoint cell = view->visualRect(model.index(1, matchcol::Away)).center();
    // Maroon, give or take the style's shading of the current row.
    const auto selected = [&] {
        const QColor colour = view->viewport()->grab().toImage().pixelColor(cell);
        return std::abs(colour.red() - 128) <= 4 && colour.green() <= 4 && colour.blue() <= 4;
    };
    QTRY_VERIFY(selected());

    QTest::keyClick(field.edit(), Qt::Key_Escape);
    QTRY_VERIFY(view->hasFocus());
    QVERIFY(selected());
    other->setFocus();
    QTRY_VERIFY(!view->hasFocus());
    QCOMPARE(view->viewport()->grab().toImage().pixelColor(cell), QColor(Qt::white));
}

// Dialogs (the error box, the save dialog) are skinned too: a message box
// over the window shows the skin's ground and its buttons their gradient.
void TestSkin::dialogsTakeTheSkin()
{
    FakeDesktop desktop;
    HttpClient http;
    TForm1 form(desktop, http, QUrl(u"http://127.0.0.1:9/"_s));
    QMessageBox box(QMessageBox::Critical, u"Vorlan"_s, u"'x' is not a valid floating point value."_s,
                    QMessageBox::Ok, &form);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(0xe3, 0xeb, 0xf7));
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    QVERIFY(ok);
    QVERIFY(ok->width() >= 64); // the skin's minimum width in message boxes
    const QImage button = ok->grab().toImage();
    // Lighter at the top than at the bottom, as the skin's gradient runs.
    QVERIFY(button.pixelColor(ok->width() / 2, 3).lightness()
            > button.pixelColor(ok->width() / 2, ok->height() - 4).lightness());
}

void TestSkin::captionFollowsWindow()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    QCOMPARE(w.caption->objectName(), u"spDynamicSkinForm1"_s);
    QCOMPARE(w.caption->geometry(), QRect(0, 0, w.window.width(), SkinCaption::height()));
    auto *title = w.caption->findChild<QLabel *>(u"skinCaptionTitle"_s);
    QVERIFY(title);
    QCOMPARE(title->text(), u"Vorlan"_s);
    w.window.setWindowTitle(u"Other"_s);
    QCOMPARE(title->text(), u"Other"_s);

    // Client area: inside the border on three sides, under the caption.
    const QSize client(685, 508);
    const QSize outer = SkinCaption::windowSize(client);
    const QRect inner = SkinCaption::clientRect(client);
    QCOMPARE(inner.top(), SkinCaption::height());
    QCOMPARE(inner.left(), outer.width() - 1 - inner.right());
    QCOMPARE(outer.height() - 1 - inner.bottom(), SkinCaption::border());
}

// The skin draws the border; the client area shows the window's background.
void TestSkin::frameDrawnAroundClient()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    const QImage shot = w.window.grab().toImage();
    const int middle = w.window.height() - 20;
    const QColor inside = shot.pixelColor(SkinCaption::border() + 2, middle);
    QVERIFY(inside.lightness() > 200);
    // A blue frame on a pale ground, left, right and bottom.
    for (QPoint edge : {QPoint(0, middle), QPoint(w.window.width() - 1, middle),
                        QPoint(w.window.width() / 2, w.window.height() - 1)}) {
        const QColor frame = shot.pixelColor(edge);
        QVERIFY2(frame.blue() > frame.red() + 60 && frame.lightness() < 140,
                 qPrintable(frame.name()));
    }
}

void TestSkin::systemMenuOffersMinimizeAndClose()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    auto *icon = w.caption->findChild<QLabel *>(u"skinCaptionIcon"_s);
    QVERIFY(icon);
    QVERIFY(!icon->pixmap().isNull());
    QTest::mouseClick(icon, Qt::LeftButton);
    QMenu *menu = w.caption->systemMenu();
    QTRY_VERIFY(menu->isVisible());

    QStringList texts;
    QAction *close = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->text() == u"Close"_s)
            close = action;
    }
    QCOMPARE(texts, QStringList({u"Minimize"_s, u"Close"_s}));
    QVERIFY(close);
    QCOMPARE(close->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    menu->hide();
}

void TestSkin::systemMenuCloseClosesWindow()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    QTest::mouseClick(w.caption->findChild<QLabel *>(u"skinCaptionIcon"_s), Qt::LeftButton);
    QMenu *menu = w.caption->systemMenu();
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    QAction *close = actions.last();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
    QTRY_VERIFY(!w.window.isVisible());
}

void TestSkin::altF4ClosesWindow()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_F4, Qt::AltModifier);
    QTRY_VERIFY(!w.window.isVisible());
}

void TestSkin::captionButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<bool>("minimizedAfter");
    QTest::newRow("minimise") << u"skinMinimizeButton"_s << true << true;
    QTest::newRow("close") << u"skinCloseButton"_s << false << false;
}

void TestSkin::captionButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, visibleAfter);
    QFETCH(bool, minimizedAfter);

    SkinnedWindow w;
    QVERIFY(w.showActive());
    auto *control = w.caption->findChild<QToolButton *>(button);
    QVERIFY(control);
    QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(control, Qt::LeftButton);
    QTRY_COMPARE(w.window.isVisible(), visibleAfter);
    QCOMPARE(bool(w.window.windowState() & Qt::WindowMinimized), minimizedAfter);
}

void TestSkin::dragMovesWindow()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    const QPoint start = w.window.pos();
    const QPoint grip = w.captionPoint();
    QTest::mousePress(w.caption, Qt::LeftButton, {}, grip);
    QTest::mouseMove(w.caption, grip + QPoint(40, 25));
    QTest::mouseRelease(w.caption, Qt::LeftButton, {}, grip + QPoint(40, 25));
    QTRY_COMPARE(w.window.pos(), start + QPoint(40, 25));

    // Once released, moving the pointer leaves the window where it is.
    QTest::mouseMove(w.caption, grip + QPoint(5, 5));
    QCOMPARE(w.window.pos(), start + QPoint(40, 25));
}

void TestSkin::doubleClickChangesNothing()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    const QRect before = w.window.geometry();
    QTest::mouseDClick(w.caption, Qt::LeftButton, {}, w.captionPoint());
    QTest::mouseDClick(w.caption->findChild<QLabel *>(u"skinCaptionTitle"_s), Qt::LeftButton);
    QCOMPARE(w.window.geometry(), before);
    QCOMPARE(w.window.windowState(), Qt::WindowNoState);
    QVERIFY(w.window.isVisible());
}

void TestSkin::inactiveCaptionLooksDifferent()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    const QPoint spot(w.caption->width() - 80, 4);
    const QColor active = pixelAt(w.caption, spot);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const QColor inactive = pixelAt(w.caption, spot);
    QVERIFY(active != inactive);
    QVERIFY(active.hslSaturation() > inactive.hslSaturation());
}

void TestSkin::captionButtonLooks_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("minimise") << u"skinMinimizeButton"_s;
    QTest::newRow("close") << u"skinCloseButton"_s;
}

// Each caption button shows its picture on its own gradient, and the pointer
// over it and a press each change how it looks.
void TestSkin::captionButtonLooks()
{
    QFETCH(QString, button);
    SkinnedWindow w;
    QVERIFY(w.showActive());
    auto *control = w.caption->findChild<QToolButton *>(button);
    QVERIFY(control);
    QCOMPARE(control->size(), QSize(21, 21));

    const QImage normal = control->grab().toImage();
    // The picture, pale, in the middle; the gradient around it.
    int palest = 0;
    for (int y = 5; y < 16; ++y) {
        for (int x = 5; x < 16; ++x)
            palest = qMax(palest, normal.pixelColor(x, y).lightness());
    }
    QVERIFY2(palest > 200, qPrintable(QString::number(palest)));
    const QColor ground = normal.pixelColor(3, 10);
    QVERIFY2(ground.lightness() < 180 && ground.hslSaturation() > 100, qPrintable(ground.name()));

    control->setAttribute(Qt::WA_UnderMouse);
    const QImage hovered = control->grab().toImage();
    control->setDown(true);
    const QImage pressed = control->grab().toImage();
    control->setDown(false);
    control->setAttribute(Qt::WA_UnderMouse, false);
    QVERIFY(hovered != normal);
    QVERIFY(pressed != normal);
    QVERIFY(pressed != hovered);
    QCOMPARE(control->grab().toImage(), normal);
}

// The caption has no style sheet of its own, yet its menu and its buttons'
// hints look like every other menu and hint of the skin.
void TestSkin::captionMenuAndHintTakeTheSkin()
{
    SkinnedWindow w;
    QVERIFY(w.showActive());
    const QColor menuBorder(0x4a, 0x76, 0xb8);
    const QColor hintBorder(0x6a, 0x8f, 0xc9);
    const QColor hintGround(0xf4, 0xf8, 0xfe);

    QMenu *menu = w.caption->systemMenu();
    menu->popup(w.caption->mapToGlobal(QPoint(0, SkinCaption::height())));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->grab().toImage().pixelColor(0, menu->height() / 2), menuBorder);
    menu->hide();

    auto *close = w.caption->findChild<QToolButton *>(u"skinCloseButton"_s);
    QVERIFY(close);
    const QPoint spot(5, 5);
    QHelpEvent help(QEvent::ToolTip, spot, close->mapToGlobal(spot));
    QApplication::sendEvent(close, &help);
    QWidget *hint = nullptr;
    QTRY_VERIFY((hint = [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible())
                return top;
        }
        return static_cast<QWidget *>(nullptr);
    }()));
    const QImage shot = hint->grab().toImage();
    QCOMPARE(shot.pixelColor(0, shot.height() / 2), hintBorder);
    QCOMPARE(shot.pixelColor(1, 1), hintGround);
    QToolTip::hideText();
}

// The page control's tabs: the selected one stands two pixels taller with an
// orange top edge and opens into its page; the others have a blue-grey top
// edge, a brighter blue one under the pointer.
void TestSkin::tabRowLook()
{
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    skinelement::set(tabs, u"tab"_s);
    applySkin(window);
    tabs->addTab(new QWidget, QIcon(u":/pictures/info.png"_s), u"About"_s);
    tabs->addTab(new QWidget, u"FonBet"_s);
    tabs->setGeometry(0, 0, 300, 120);
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabBar *row = tabs->tabBar();

    const QRect selected = row->tabRect(0);
    const QRect other = row->tabRect(1);
    QCOMPARE(selected.height(), other.height());
    QVERIFY2(selected.width() > row->fontMetrics().horizontalAdvance(u"About"_s) + 16,
             "the text and the icon fit the tab");
    const int x1 = selected.center().x(), x2 = other.center().x();

    QImage shot = row->grab().toImage();
    const QColor orange(0xf0, 0xa4, 0x3c);
    for (int y = 0; y < 3; ++y)
        QCOMPARE(shot.pixelColor(x1, selected.top() + y), orange);
    QCOMPARE(shot.pixelColor(x1, selected.bottom()), QColor(0xe3, 0xeb, 0xf7)); // no line under it
    QCOMPARE(shot.pixelColor(x2, other.top() + 2), QColor(0x7e, 0xa2, 0xd4));
    QVERIFY(shot.pixelColor(x2, other.top() + 1) != QColor(0x7e, 0xa2, 0xd4)); // two pixels lower
    QCOMPARE(shot.pixelColor(x2, other.bottom()), QColor(0x6c, 0x93, 0xcc));

    QTest::mouseMove(row, other.center());
    const QColor blue(0x5d, 0x9c, 0xf0);
    QTRY_COMPARE(row->grab().toImage().pixelColor(x2, other.top() + 2), blue);
    QCOMPARE(row->grab().toImage().pixelColor(x2, other.top() + 3), blue);
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
