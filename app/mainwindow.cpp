#include "app/mainwindow.h"

#include "app/desktop.h"
#include "app/drawactions.h"
#include "app/drawtitle.h"
#include "app/lazyicon.h"
#include "app/picturedecode.h"
#include "views/linklabel.h"
#include "views/radiobox.h"
#include "views/shadowlabel.h"
#include "app/skin.h"
#include "app/windowkeys.h"
#include "app/windowplacement.h"
#include "app/windowsettings.h"
#include "views/accessibility.h"
#include "views/radiogroup.h"
#include "views/skincaption.h"
#include "views/skinelement.h"
#include "views/titlelabel.h"
#include "grid/errortext.h"
#include "feeds/feedloader.h"
#include "feeds/httpclient.h"
#include "feeds/httpreply.h"
#include "feeds/vendor.h"
#include "feeds/versioncheck.h"
#include "views/columnhelp.h"
#include "views/detailpanel.h"
#include "grid/griderror.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "views/gridtextproxy.h"
#include "views/gridview.h"
#include "views/pickcolumns.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextDocument>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize(685, 508);

template<typename W>
W *place(W *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QFont arial(int pixelSize, bool bold = false)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPushButton *skinButton(const QString &caption, const QString &element, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    skinelement::set(button, element);
    return button;
}

// A picture at the density of the screen it is shown on: QIcon takes the
// "@2x" variant on a 2x screen, where a plain QPixmap would be upscaled.
QPixmap sharpPixmap(const QString &path, QSize size, qreal devicePixelRatio)
{
    return QIcon(path).pixmap(size, devicePixelRatio);
}

} // namespace

TForm1::TForm1(Desktop &desktop, HttpClient &http, const QUrl &server, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowSystemMenuHint)
    , IdHTTP1(&http)
    , m_desktop(desktop)
    , m_server(server)
{
    // Before anything asks what a screen reader is told of the window.
    accessibility::install();
    // The About picture decodes on another core while the rest is built.
    PictureDecode aboutPicture(u":/pictures/about.jpg"_s, devicePixelRatio());
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Vorlan"_s);
    // The application's icon once the skin has set it: decoding it again
    // would only slow the start.
    const QIcon icon = QGuiApplication::windowIcon();
    setWindowIcon(icon.isNull() ? applicationIcon() : icon);

    const qreal ratio = devicePixelRatio();
    ImageList1 = {sharpPixmap(u":/pictures/football.png"_s, QSize(16, 16), ratio),
                  sharpPixmap(u":/pictures/puck.png"_s, QSize(16, 16), ratio)};
    // Decoded when a tab first shows one: the start shows only the first.
    ImageList2 = {lazyPicture(u":/pictures/info.png"_s, QSize(16, 16)),
                  lazyPicture(u":/pictures/fonbet.png"_s, QSize(16, 16)),
                  lazyPicture(u":/pictures/marathon.png"_s, QSize(16, 16)),
                  lazyPicture(u":/pictures/onexbet.png"_s, QSize(16, 16))};

    spDynamicSkinForm1 = new SkinCaption(this);
    client = place(new QWidget(this), u"client"_s, SkinCaption::clientRect(kClientSize));
    setFixedSize(SkinCaption::windowSize(kClientSize));

    Page = place(new QTabWidget(client), u"Page"_s, QRect(QPoint(), kClientSize));
    skinelement::set(Page, u"tab"_s);
    Page->setIconSize(QSize(16, 16));
    applySkin(*this);
    createAboutPage();
    createDrawPage();
    explainColumns();
    nameComponents();
    Image1->setPixmap(aboutPicture.take());
    // The stored state: About in front, both tabs shown.
    Page->setCurrentIndex(kAboutPage);

    move(windowplacement::centred(frameGeometry(), windowplacement::availableAreas()));

    restoreArrangement();
    bindHandlers();
    bindShortcuts();
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

void TForm1::createAboutPage()
{
    spSkinTabSheet1 = new QWidget;
    spSkinTabSheet1->setObjectName(u"spSkinTabSheet1"_s);
    Page->addTab(spSkinTabSheet1, ImageList2.value(0), u"About"_s);

    Image1 = place(new QLabel(spSkinTabSheet1), u"Image1"_s, QRect(0, 0, 683, 486));
    // Stretched, proportions not kept. The picture is stored at the page's
    // size (and twice that as "@2x"), so start-up decodes only what is shown.
    Image1->setScaledContents(true);

    auto *version = new ShadowLabel(u"Version: "_s + vendor::version, spSkinTabSheet1);
    spSkinShadowLabel1 = place(version, u"spSkinShadowLabel1"_s, QRect(584, 8, 76, 19));
    spSkinShadowLabel1->setFont(arial(14, true));
    skinelement::set(spSkinShadowLabel1, u"stdlabel"_s);
    version->setShadow(QColor(0, 0, 0, 160), QPoint(1, 1));
    spSkinShadowLabel1->adjustSize();

    spSkinLinkLabel1 = place(new LinkLabel(vendor::host, vendor::homePage().toString(), spSkinTabSheet1),
                             u"spSkinLinkLabel1"_s, QRect(582, 24, 80, 14));
    QFont linkFont = arial(12);
    linkFont.setUnderline(true);
    spSkinLinkLabel1->setFont(linkFont);
    spSkinLinkLabel1->adjustSize();

    spSkinXFormButton1 = place(skinButton(tr("Start"), u"resizebutton"_s, spSkinTabSheet1),
                               u"spSkinXFormButton1"_s, QRect(448, 360, 121, 25));
}

void TForm1::createDrawPage()
{
    spSkinTabSheet2 = new QWidget;
    spSkinTabSheet2->setObjectName(u"spSkinTabSheet2"_s);
    const BookmakerInfo &fonbet = bookmakerInfo(Bookmaker::FonBet);
    Page->addTab(spSkinTabSheet2, ImageList2.value(fonbet.tabImage), fonbet.tabCaption);

    spSkinPanel1 = place(new QFrame(spSkinTabSheet2), u"spSkinPanel1"_s, QRect(0, 0, 683, 41));
    spSkinPanel1->setFrameShape(QFrame::StyledPanel);
    skinelement::set(spSkinPanel1, u"panel"_s);

    ch1 = place(new RadioBox(fonbet.name, 1, spSkinPanel1), u"ch1"_s, QRect(8, 8, 65, 25));
    ch2 = place(new RadioBox(bookmakerInfo(Bookmaker::MarathonBet).name, 1, spSkinPanel1), u"ch2"_s,
                QRect(72, 8, 89, 25));
    ch3 = place(new RadioBox(bookmakerInfo(Bookmaker::OneXBet).name, 1, spSkinPanel1), u"ch3"_s,
                QRect(168, 8, 57, 25));
    ch1->setChecked(true);

    tirage = place(new TitleLabel(tr("Draw title"), spSkinPanel1), u"tirage"_s, QRect(240, 8, 345, 21));
    spSkinXFormButton2 = place(skinButton(u"REFRESH"_s, u"button"_s, spSkinPanel1),
                               u"spSkinXFormButton2"_s, QRect(592, 8, 75, 25));

    m_matches = new GridModel(matchGridColumns(), this);
    NX = place(new GridView(spSkinTabSheet2), u"NX"_s, QRect(2, 43, 671, 293));
    NX->setGridModel(m_matches);
    NX->setImages(ImageList1, sportNames());

    const QStringList captions{u"One Bets Bookmaker"_s, u"Double Bets Bookmaker"_s,
                               u"One Bets Pool"_s,      u"Double Bets Pool"_s,
                               u"All One Bets"_s,       u"All Double Bets"_s};
    const int widths[] = {129, 150, 150, 113, 97, 113};
    for (int n = 0; n < 6; ++n) {
        auto *box = place(new RadioBox(captions[n], 1, spSkinTabSheet2),
                          u"spSkinCheckRadioBox%1"_s.arg(n + 1), QRect(8, 336 + 24 * n, widths[n], 25));
        pickBoxes.append(box);
    }
    pickBoxes[kDefaultPickBox]->setChecked(true);

    mmm = place(new TitleLabel(tr("Match title"), spSkinTabSheet2), u"mmm"_s, QRect(192, 336, 457, 21));
    m_details = new GridModel(detailGridColumns(), this);
    MX = place(new GridView(spSkinTabSheet2), u"MX"_s, QRect(192, 360, 481, 121));
    MX->setGridModel(m_details);
}

// Header tooltips on both grids, and the same words on the pick boxes.
void TForm1::explainColumns()
{
    QStringList matchHelp;
    for (int c = 0; c < matchcol::Count; ++c)
        matchHelp << columnhelp::matchColumn(c);
    NX->texts()->setHeaderHelp(matchHelp);
    QStringList detailHelp;
    for (int c = 0; c < m_details->columnCount(); ++c)
        detailHelp << columnhelp::detailColumn(c);
    MX->texts()->setHeaderHelp(detailHelp);
    // A pick box says what its column holds, in the column header's words.
    for (int n = 0; n < pickBoxes.size(); ++n)
        pickBoxes[n]->setToolTip(
            NX->model()->headerData(matchcol::OBB + n, Qt::Horizontal, Qt::ToolTipRole).toString());
}

// What a screen reader calls each component; buttons, boxes, labels with a
// text and the window take theirs from their text.
void TForm1::nameComponents()
{
    // Each group of boxes is read as one, under its name.
    new RadioGroup(tr("Bookmaker"), 1, spSkinPanel1);
    new RadioGroup(tr("Pick column"), 1, spSkinTabSheet2);
    client->setAccessibleName(u"Vorlan"_s);
    spDynamicSkinForm1->setAccessibleName(tr("Window caption"));
    Page->setAccessibleName(tr("Pages"));
    spSkinTabSheet1->setAccessibleName(tr("About page"));
    Image1->setAccessibleName(tr("About picture"));
    spSkinTabSheet2->setAccessibleName(tr("Draw page"));
    spSkinPanel1->setAccessibleName(tr("Bookmaker"));
    NX->setAccessibleName(tr("Matches of the draw"));
    NX->texts()->setHeaderNames({sportColumnName()});
    MX->setAccessibleName(tr("Method rows of the clicked match"));
}

void TForm1::bindHandlers()
{
    // Bound only now, after the stored checked states, so none runs at start.
    connect(spSkinXFormButton1, &QPushButton::clicked, this, handler(&TForm1::spSkinXFormButton1Click));
    connect(spSkinXFormButton2, &QPushButton::clicked, this, handler(&TForm1::spSkinXFormButton2Click));
    connect(ch1, &RadioBox::selected, this, handler(&TForm1::ch1Click));
    connect(ch2, &RadioBox::selected, this, handler(&TForm1::ch2Click));
    connect(ch3, &RadioBox::selected, this, handler(&TForm1::ch3Click));
    const std::array pickHandlers{
        &TForm1::spSkinCheckRadioBox1Click, &TForm1::spSkinCheckRadioBox2Click,
        &TForm1::spSkinCheckRadioBox3Click, &TForm1::spSkinCheckRadioBox4Click,
        &TForm1::spSkinCheckRadioBox5Click, &TForm1::spSkinCheckRadioBox6Click,
    };
    for (int n = 0; n < 6; ++n)
        connect(pickBoxes[n], &RadioBox::selected, this, handler(pickHandlers[std::size_t(n)]));
    connect(NX, &GridView::cellClicked, this, handler(&TForm1::NXCellClick));
    connect(spSkinLinkLabel1, &LinkLabel::activated, this,
            [this](const QString &link) { guarded([&] { m_desktop.openUrl(QUrl(link)); }); });
}

// Keys that work wherever the focus is in the window.
void TForm1::bindShortcuts()
{
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setObjectName(u"refreshShortcut"_s);
    refresh->setContext(Qt::WindowShortcut);
    connect(refresh, &QShortcut::activated, this, handler(&TForm1::spSkinXFormButton2Click));
    auto *stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stop->setObjectName(u"stopShortcut"_s);
    stop->setContext(Qt::WindowShortcut);
    connect(stop, &QShortcut::activated, this, handler(&TForm1::stopWork));
    // Ctrl+C takes the selected rows, so more than one can be selected.
    NX->setSelectionMode(QAbstractItemView::ExtendedSelection);

    drawActions = new DrawActions(
        m_desktop, *NX, *this,
        [this] {
            const Bookmaker shown = ch2->isChecked()   ? Bookmaker::MarathonBet
                                    : ch3->isChecked() ? Bookmaker::OneXBet
                                                       : Bookmaker::FonBet;
            return DrawActions::Draw{bookmakerInfo(shown).name, savedTitle(m_drawTitle, m_drawIncomplete)};
        },
        [this](const std::function<void()> &run) { guarded(run); });
    saveDrawAction = drawActions->saveDrawAction;

    // Like the REFRESH button, they work only on the draw page.
    const auto followPage = [this, refresh](int page) {
        refresh->setEnabled(page == kDrawPage);
        drawActions->setDrawPageShown(page == kDrawPage && !m_load);
    };
    followPage(Page->currentIndex());
    connect(Page, &QTabWidget::currentChanged, this, followPage);

    // Keys for the buttons and boxes, which take no focus.
    new WindowKeys(*this, [this](const std::function<void()> &action) { guarded(action); });
}

void TForm1::restoreArrangement()
{
    const windowsettings::Stored stored = windowsettings::load(windowsettings::filePath());
    if (stored.matchColumns)
        NX->setArrangement(*stored.matchColumns); // refuses one that doesn't fit
    if (stored.position)
        move(windowplacement::placed(QRect(*stored.position, frameSize()), windowplacement::availableAreas()));
}

void TForm1::storeArrangement()
{
    // A failed write keeps the last good file; the window closes all the same.
    windowsettings::storeArrangement(windowsettings::filePath(), pos(), NX->arrangement());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Whatever runs is dropped at once: its connection closes.
    m_check.reset();
    m_load.reset();
    m_starting = false;
    followWork();
    storeArrangement();
    QWidget::closeEvent(event);
}

void TForm1::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const GridError &error) {
        m_desktop.showError(this, errorBoxText(error.message()));
    } catch (const std::exception &error) {
        m_desktop.showError(this, errorBoxText(QString::fromUtf8(error.what())));
    }
}

void TForm1::FormCreate()
{
    Page->setCurrentIndex(kAboutPage);
    Page->setTabVisible(kDrawPage, false);
}

void TForm1::spSkinXFormButton1Click()
{
    if (m_starting)
        return;
    m_starting = true;
    m_stopped = false;
    m_check = IdHTTP1->startProbe(versionCheckUrl(vendor::markerUrl(m_server).toString()));
    connect(m_check.get(), &HttpReply::finished, this, handler(&TForm1::versionChecked));
    followWork();
}

void TForm1::versionChecked()
{
    // Told from the reply's own signal: it goes once that has returned.
    ProbeReply *reply = m_check.release();
    reply->deleteLater();
    const VersionCheck check = versionCheckOf(reply->url(), reply->probe());
    followWork();
    if (m_stopped) {
        endStart();
        return;
    }
    switch (check.state) {
    case VersionCheck::State::Unreachable:
        // Not a verdict on the version: the About page stays, and Start
        // asks again.
        endStart();
        m_desktop.showMessage(this, unreachableMessage(check));
        return;
    case VersionCheck::State::Retired:
        endStart();
        m_desktop.showMessage(this, vendor::updateMessage(m_server));
        m_desktop.openUrl(vendor::downloadPageUrl(m_server));
        close();
        return;
    case VersionCheck::State::Current:
        break;
    }
    LoadBookmakerFeed(Bookmaker::FonBet);
}

void TForm1::endStart()
{
    m_starting = false;
    followWork();
}

void TForm1::spSkinXFormButton2Click()
{
    if (ch1->isChecked())
        LoadBookmakerFeed(Bookmaker::FonBet);
    if (ch2->isChecked())
        LoadBookmakerFeed(Bookmaker::MarathonBet);
    if (ch3->isChecked())
        LoadBookmakerFeed(Bookmaker::OneXBet);
}

void TForm1::chooseBookmaker(Bookmaker bookmaker)
{
    const BookmakerInfo &info = bookmakerInfo(bookmaker);
    Page->setTabIcon(kDrawPage, ImageList2.value(info.tabImage));
    Page->setTabText(kDrawPage, info.tabCaption);
    LoadBookmakerFeed(bookmaker);
}

void TForm1::ch1Click() { chooseBookmaker(Bookmaker::FonBet); }
void TForm1::ch2Click() { chooseBookmaker(Bookmaker::MarathonBet); }
void TForm1::ch3Click() { chooseBookmaker(Bookmaker::OneXBet); }

void TForm1::LoadBookmakerFeed(Bookmaker bookmaker)
{
    // A load still running is dropped: its connection closes and nothing of
    // it reaches the grid.
    m_load.reset();
    m_stopped = false;
    m_matches->RemoveAllRows();
    m_loadBookmaker = bookmaker;
    m_load = IdHTTP1->startGet(feedUrl(bookmaker, m_server));
    const QString name = bookmakerInfo(bookmaker).name;
    const QUrl url = m_load->url();
    showLoading(*tirage, name, url, 0);
    connect(m_load.get(), &HttpReply::progress, tirage, [this, name, url](qint64 received) {
        showLoading(*tirage, name, url, received);
        showStartProgress(received);
    });
    connect(m_load.get(), &HttpReply::finished, this, handler(&TForm1::feedDownloaded));
    followWork();
}

void TForm1::feedDownloaded()
{
    // Told from the reply's own signal: it goes once that has returned.
    FeedReply *reply = m_load.release();
    reply->deleteLater();
    const bool starting = std::exchange(m_starting, false);
    followWork();
    const auto showTitle = [this](const QString &title, const FeedDownload &download) {
        m_drawTitle = title;
        m_drawIncomplete = download.outcome == Download::Outcome::Broken;
        showDrawTitle(*tirage, title, download);
    };
    FeedDownload load;
    try {
        load = FillBookmakerFeed(m_loadBookmaker, reply->url(), reply->download(), *m_matches, showTitle,
                                 m_rowLimit);
    } catch (const GridError &error) {
        // The rows so far stay, marked as stopping short; the box keeps its
        // text, and says where in its details.
        m_drawIncomplete = true;
        const QString where =
            markStoppedAt(*tirage, m_drawTitle, reply->url(), reply->download().error, error, *m_matches);
        m_desktop.showError(this, errorBoxText(error.message()),
                            reply->url().toDisplayString() + u'\n' + where);
        return;
    }
    if (load.rowLimitReached) {
        m_drawIncomplete = true;
        markRowLimitReached(*tirage, m_drawTitle, load, m_rowLimit);
    }
    // Start shows the draw page unless the user stopped it.
    if (starting && !m_stopped) {
        // Show the draw tab before making it current: a hidden tab can't be.
        Page->setTabVisible(kDrawPage, true);
        Page->setCurrentIndex(kDrawPage);
        Page->setTabVisible(kAboutPage, false);
    }
}

void TForm1::stopWork()
{
    if (!isBusy())
        return;
    m_stopped = true;
    if (m_check)
        m_check->stop();
    if (m_load)
        m_load->stop();
}

void TForm1::showStartProgress(qint64 received)
{
    QString caption = tr("Start");
    if (m_starting && m_check)
        caption = tr("Checking…");
    else if (m_starting)
        //: %1 how much of the first draw has come, such as "12 KB"; empty at first
        caption = tr("Loading… %1").arg(amountReceived(received));
    spSkinXFormButton1->setText(caption.trimmed());
}

void TForm1::followWork()
{
    spSkinXFormButton1->setEnabled(!m_starting);
    // Nothing to save, print or find while a load is bringing the next rows.
    drawActions->setDrawPageShown(Page->currentIndex() == kDrawPage && !m_load);
    showStartProgress(m_load ? m_load->received() : 0);
    const bool busy = isBusy();
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TForm1::spSkinCheckRadioBox1Click() { ShowPickColumn(*m_matches, matchcol::OBB); }
void TForm1::spSkinCheckRadioBox2Click() { ShowPickColumn(*m_matches, matchcol::DBB); }
void TForm1::spSkinCheckRadioBox3Click() { ShowPickColumn(*m_matches, matchcol::OBP); }
void TForm1::spSkinCheckRadioBox4Click() { ShowPickColumn(*m_matches, matchcol::DBP); }
void TForm1::spSkinCheckRadioBox5Click() { ShowPickColumn(*m_matches, matchcol::AOB); }
void TForm1::spSkinCheckRadioBox6Click() { ShowPickColumn(*m_matches, matchcol::ADB); }

void TForm1::NXCellClick(int column, int row)
{
    Q_UNUSED(column); // any cell of the row gives the same panel
    mmm->setText(detailpanel::matchTitle(*m_matches, row));
    detailpanel::fillMethodRows(*m_matches, row, *m_details);
}
