/*
 * Builds the plain window at a fixed geometry: a drawn caption bar, then a tab widget with an
 * About page and a draw page holding the match grid, the option radios and a detail grid. Column
 * headers, widths and visibility come from PlainColumn lists. emptyModel turns a list into header
 * items, and layOut applies widths and hiding to a view. setMatchModel runs layOut again after
 * each model swap.
 */
#include "tools/bench/plainwindow.h"

#include "feeds/vendor.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A size in pixels rather than points, so the font does not follow the screen's logical DPI.
QFont arial(int pixelSize, bool bold = false)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Sets the geometry and returns the same pointer typed as W, so construction, placement and a
// further call fit in one expression.
template<typename W>
W *place(W *widget, const QRect &geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

// A header per column, its width, and whether it is shown at start: the
// match grid's 32 columns and the detail grid's 5, as the program has them.
struct PlainColumn
{
    QString header;
    int width;
    bool shown;
};

QList<PlainColumn> matchColumns()
{
    // The 12 columns shown at start: icon, five texts, then pool and book 1/X/2.
    QList<PlainColumn> columns{{{}, 25, true},        {u"#"_s, 20, true},      {u"Date"_s, 65, true},
                               {u"Time"_s, 40, true}, {u"Home"_s, 104, true},  {u"Away"_s, 112, true},
                               {u"Pool 1"_s, 40, true}, {u"Pool X"_s, 40, true}, {u"Pool 2"_s, 40, true},
                               {u"Book 1"_s, 40, true}, {u"Book X"_s, 40, true}, {u"Book 2"_s, 40, true}};
    // Two hidden blocks of 1, X, 2 and Count for the pool's and book's joint lines: columns 12 to
    // 19.
    for (int block = 0; block < 2; ++block) {
        for (const QString &h : {u"1"_s, u"X"_s, u"2"_s})
            columns.append({h, 25, false});
        columns.append({u"Count"_s, 40, false});
    }
    // Two hidden 1/X/2 blocks for the separate lines: columns 20 to 25.
    for (int block = 0; block < 2; ++block) {
        for (const QString &h : {u"1"_s, u"X"_s, u"2"_s})
            columns.append({h, 25, false});
    }
    // The six pick columns, 26 to 31, of which only DBB is shown at start: 32 columns in all.
    for (const QString &h : {u"OBB"_s, u"DBB"_s, u"OBP"_s, u"DBP"_s, u"AOB"_s, u"ADB"_s})
        columns.append({h, 30, h == u"DBB"_s});
    return columns;
}

QStandardItemModel *emptyModel(const QList<PlainColumn> &columns, QObject *parent)
{
    // No rows, one column for each PlainColumn, headers in list order.
    auto *model = new QStandardItemModel(0, int(columns.size()), parent);
    for (int c = 0; c < columns.size(); ++c)
        model->setHorizontalHeaderItem(c, new QStandardItem(columns[c].header));
    return model;
}

void layOut(QTableView *view, const QList<PlainColumn> &columns)
{
    for (int c = 0; c < columns.size(); ++c) {
        view->setColumnWidth(c, columns[c].width);
        view->setColumnHidden(c, !columns[c].shown);
    }
}

QTableView *table(QStandardItemModel *model, const QList<PlainColumn> &columns, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(16);
    view->horizontalHeader()->setFixedHeight(18);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    // With sorting on, a header click sorts the model on that column; numbers stored as doubles
    // then sort by value.
    view->setSortingEnabled(true);
    layOut(view, columns);
    return view;
}

QRadioButton *radio(const QString &text, const QRect &geometry, QWidget *parent)
{
    return place(new QRadioButton(text, parent), geometry);
}

// The caption bar: icon, title, minimise and close, and the system menu.
QWidget *caption(QWidget *window)
{
    // Spans the window's width as it is at construction; the window's fixed size keeps that right.
    auto *bar = place(new QWidget(window), QRect(0, 0, window->width(), 26));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(0x3a, 0x77, 0xd6));
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    auto *icon = new QLabel(bar);
    icon->setFixedSize(16, 16);
    // The pixmap is taken at the window's device pixel ratio, so the 16-pixel icon stays sharp on
    // high-density screens.
    icon->setPixmap(window->windowIcon().pixmap(QSize(16, 16), window->devicePixelRatio()));
    auto *title = new QLabel(window->windowTitle(), bar);
    title->setFont(arial(12, true));
    auto *minimize = new QToolButton(bar);
    minimize->setIcon(QIcon(u":/pictures/caption-minimize.png"_s));
    minimize->setFixedSize(19, 19);
    auto *close = new QToolButton(bar);
    close->setIcon(QIcon(u":/pictures/caption-close.png"_s));
    close->setFixedSize(19, 19);
    QObject::connect(close, &QToolButton::clicked, window, &QWidget::close);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 0, 5, 1);
    row->setSpacing(5);
    row->addWidget(icon);
    row->addWidget(title, 1);
    row->addWidget(minimize);
    row->addWidget(close);
    auto *menu = new QMenu(bar);
    menu->addAction(u"Minimize"_s);
    menu->addSeparator();
    menu->addAction(u"Close"_s);
    return bar;
}

} // namespace

QStandardItemModel *emptyMatchModel(QObject *parent)
{
    QStandardItemModel *model = emptyModel(matchColumns(), parent);
    // Column 0 has no header text and shows the flag icon instead.
    model->horizontalHeaderItem(0)->setIcon(QIcon(u":/pictures/flag.png"_s));
    return model;
}

void applyPlainSetup(QApplication &app)
{
    // create returns null where Fusion is not available; the application keeps its current style
    // then.
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s))
        app.setStyle(fusion);
    QFont font;
    font.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    font.setPixelSize(11);
    app.setFont(font);
    QIcon icon;
    // A file for each size, so QIcon can pick the nearest one for each use instead of scaling a
    // single image.
    for (int size : {16, 24, 32, 64})
        icon.addFile(u":/pictures/icon%1.png"_s.arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

PlainWindow::PlainWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(u"Vorlan"_s);
    setFixedSize(691, 537);
    caption(this);

    // Below the 26-pixel caption bar, 3 pixels in on each side: 3 + 685 + 3 = 691.
    pages = place(new QTabWidget(this), QRect(3, 26, 685, 508));
    pages->setIconSize(QSize(16, 16));
    pages->tabBar()->setFont(arial(12));

    auto *about = new QWidget;
    pages->addTab(about, QIcon(u":/pictures/info.png"_s), u"About"_s);
    auto *picture = place(new QLabel(about), QRect(0, 0, 683, 486));
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(u":/pictures/about.jpg"_s));
    auto *version = place(new QLabel(u"Version: "_s + vendor::version, about), QRect(584, 8, 76, 19));
    version->setFont(arial(14, true));
    version->adjustSize();
    auto *link = place(new QLabel(vendor::host, about), QRect(582, 24, 80, 14));
    QFont linkFont = arial(12);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->adjustSize();
    start = place(new QPushButton(u"Start"_s, about), QRect(448, 360, 121, 25));
    start->setFont(arial(11, true));

    auto *draw = new QWidget;
    pages->addTab(draw, QIcon(u":/pictures/fonbet.png"_s), u"FonBet"_s);
    auto *panel = place(new QFrame(draw), QRect(0, 0, 683, 41));
    panel->setFrameShape(QFrame::StyledPanel);
    // The three radios share the panel, so auto-exclusivity lets only one of them be checked.
    radio(u"FonBet"_s, QRect(8, 8, 65, 25), panel)->setChecked(true);
    radio(u"MarathonBet"_s, QRect(72, 8, 89, 25), panel);
    radio(u"1XBet"_s, QRect(168, 8, 57, 25), panel);
    auto *title = place(new QLabel(u"Draw title"_s, panel), QRect(240, 8, 345, 21));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::StyledPanel);
    place(new QPushButton(u"REFRESH"_s, panel), QRect(592, 8, 75, 25));

    // The first model's parent is this window; setMatchModel deletes it once another replaces it.
    matches = place(table(emptyMatchModel(this), matchColumns(), draw), QRect(2, 43, 671, 293));

    const QStringList captions{u"One Bets Bookmaker"_s, u"Double Bets Bookmaker"_s, u"One Bets Pool"_s,
                               u"Double Bets Pool"_s,   u"All One Bets"_s,          u"All Double Bets"_s};
    const int widths[] = {129, 150, 150, 113, 97, 113};
    // Stacked 24 pixels apart from y 336; auto-exclusivity is off so any number of them can be
    // checked together.
    for (int n = 0; n < 6; ++n)
        radio(captions[n], QRect(8, 336 + 24 * n, widths[n], 25), draw)->setAutoExclusive(false);

    auto *matchTitle = place(new QLabel(u"Match title"_s, draw), QRect(192, 336, 457, 21));
    matchTitle->setAlignment(Qt::AlignCenter);
    matchTitle->setFrameShape(QFrame::StyledPanel);
    const QList<PlainColumn> detailColumns{{u"Method"_s, 300, true}, {u"1,%"_s, 40, true},
                                           {u"X,%"_s, 40, true},      {u"2,%"_s, 40, true},
                                           {u"Count"_s, 40, true}};
    place(table(emptyModel(detailColumns, this), detailColumns, draw), QRect(192, 360, 481, 121));

    // The window opens on About with the draw tab hidden; PeerLoad's finish reveals it.
    pages->setCurrentIndex(0);
    pages->setTabVisible(1, false);
}

void PlainWindow::setMatchModel(QStandardItemModel *model)
{
    QAbstractItemModel *old = matches->model();
    matches->setModel(model);
    // A new model brings new columns: widths and hidden ones again.
    layOut(matches, matchColumns());
    // old is deleted only after the view has switched to the new model, and never when the same
    // model is set again.
    if (old != model)
        delete old;
}
