#include "app/skin.h"

#include "app/lazyicon.h"
#include "app/skinstyle.h"
#include "views/skincaption.h"
#include "views/skinelement.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kHints = u"Hints, menus, message boxes"_s;

// The style sheet's sections by the names in their headings, read once.
const QHash<QString, QString> &sections()
{
    static const QHash<QString, QString> byName = [] {
        QHash<QString, QString> out;
        const QString sheet = skinStyleSheet();
        static constexpr QStringView heading = u"/* ---- ";
        qsizetype at = sheet.indexOf(heading);
        while (at >= 0) {
            const qsizetype nameStart = at + heading.size();
            const qsizetype nameEnd = sheet.indexOf(u" -"_s, nameStart);
            const qsizetype bodyStart = sheet.indexOf(u"*/"_s, nameStart);
            if (nameEnd < 0 || bodyStart < 0)
                break;
            const qsizetype next = sheet.indexOf(heading, bodyStart);
            const qsizetype bodyEnd = next < 0 ? sheet.size() : next;
            out.insert(sheet.sliced(nameStart, nameEnd - nameStart), sheet.sliced(bodyStart + 2, bodyEnd - bodyStart - 2));
            at = next;
        }
        return out;
    }();
    return byName;
}

// The sections a page's controls use: buttons, radio boxes, labels and
// panels and the hints and menus any control may show, and the grids' and
// scroll bars' once the page holds a scroll area.
QString pageRules(const QWidget &page)
{
    QStringList names{u"Buttons"_s, u"Radio boxes"_s, u"Labels and panel"_s};
    if (page.findChild<QAbstractScrollArea *>())
        names << u"Grids"_s << u"Scroll bars"_s;
    names << kHints; // in the sheet's order, as one sheet cascades
    return skinSections(names);
}

// Gives each page of a page control its rules: the page the control opens
// on as it is added, before its controls are made and styled (and again when
// first shown, should it have come to hold a scroll area meanwhile), the
// others when first shown, so a page the user never opens costs nothing.
class PageSkin final : public QObject
{
public:
    explicit PageSkin(QStackedWidget *pages)
        : QObject(pages)
        , m_pages(pages)
    {
        for (int i = 0; i < pages->count(); ++i)
            watch(pages->widget(i), pages->widget(i) == pages->currentWidget());
        pages->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_pages && event->type() == QEvent::ChildAdded) {
            // Sent as the page joins, before the stack makes the first page current.
            if (auto *page = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                watch(page, m_pages->currentIndex() < 0);
        } else if (watched != m_pages && event->type() == QEvent::Show) {
            auto *page = static_cast<QWidget *>(watched);
            page->removeEventFilter(this);
            if (const QString rules = pageRules(*page); rules != page->styleSheet())
                page->setStyleSheet(rules);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(QWidget *page, bool now)
    {
        if (now)
            page->setStyleSheet(pageRules(*page));
        page->installEventFilter(this);
    }

    QStackedWidget *m_pages;
};

// Whether a style sheet reaches widget: its own or one of its parents'.
bool underStyleSheet(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->styleSheet().isEmpty())
            return true;
    }
    return false;
}

// What pops up takes the skin as it appears. Dialogs (message boxes, the
// save dialog) take the whole skin as they are polished, before they are
// sized and shown. Menus and hints out of every page's reach (the
// caption's) take the skin's section for them: a menu as it is polished, a
// control as it is about to show its hint (Qt gives a hint the style sheets
// that reach its control).
class PopUpSkin final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Polish) {
            if (qobject_cast<QDialog *>(widget) && widget->isWindow() && widget->styleSheet().isEmpty())
                widget->setStyleSheet(skinStyleSheet());
            else if (qobject_cast<QMenu *>(widget) && !underStyleSheet(widget))
                widget->setStyleSheet(skinSections({kHints}));
        } else if (event->type() == QEvent::ToolTip && !widget->toolTip().isEmpty() && !underStyleSheet(widget)) {
            widget->setStyleSheet(skinSections({kHints}));
        }
        return false;
    }
};

// The skin's own face for the texts it owns, caption and tabs: the window
// font's, a little larger.
QFont skinTextFont(bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// The caption is drawn by SkinStyle; its title is white, paler while the
// window is inactive.
void skinCaption(SkinCaption &caption)
{
    if (auto *title = caption.findChild<QLabel *>(u"skinCaptionTitle"_s)) {
        title->setFont(skinTextFont(true));
        QPalette palette = title->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0xe9, 0xf0, 0xfa));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xe9, 0xf0, 0xfa));
        title->setPalette(palette);
    }
}

// The tab row is drawn by SkinStyle, in the skin's face, on no base line,
// and a tab lights up under the pointer.
void skinPageControl(QTabWidget &tabs)
{
    QTabBar *row = tabs.tabBar();
    row->setFont(skinTextFont(false));
    row->setDrawBase(false);
    row->setAttribute(Qt::WA_Hover);
    if (auto *pages = tabs.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        new PageSkin(pages);
}

} // namespace

QString skinStyleSheet()
{
    // Read and decompressed once (it is stored zlib-compressed), not for
    // every dialog.
    static const QString sheet = [] {
        QFile file(u":/skin/vorlan.qss"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("skin %s missing: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return QString();
        }
        return QString::fromUtf8(file.readAll());
    }();
    return sheet;
}

QString skinSections(const QStringList &names)
{
    QString rules;
    for (const QString &name : names) {
        const auto section = sections().constFind(name);
        if (section == sections().constEnd())
            qWarning("skin section \"%s\" missing", qPrintable(name));
        else
            rules += *section;
    }
    return rules;
}

QIcon applicationIcon()
{
    // Read as each size is first shown: at start, the caption's 16 pixels.
    QList<LazyIconEngine::File> files;
    for (int size : {16, 24, 32, 64})
        files.append({QSize(size, size), u":/pictures/icon%1.png"_s.arg(size)});
    return lazyIcon(std::move(files));
}

void applySkin(QApplication &app)
{
    app.setStyle(new SkinStyle(QStyleFactory::create(u"Fusion"_s)));

    // "MS Sans Serif" 8 pt, 11 pixels high; Arial (or its metric twin
    // Liberation Sans) is the nearest face found everywhere.
    QFont font;
    font.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    font.setPixelSize(11);
    app.setFont(font);

    app.setWindowIcon(applicationIcon());
    app.installEventFilter(new PopUpSkin(&app));
}

void applySkin(QWidget &window)
{
    for (QWidget *part : window.findChildren<QWidget *>()) {
        if (auto *caption = qobject_cast<SkinCaption *>(part))
            skinCaption(*caption);
        else if (auto *tabs = qobject_cast<QTabWidget *>(part); tabs && skinelement::of(tabs) == u"tab"_s)
            skinPageControl(*tabs);
    }
}
