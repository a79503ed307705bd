/*
 * Draws a skinned title bar across the top of its window: icon, title and minimize and close
 * buttons in one row, kept at the window's width by an event filter on the window's resizes. The
 * title and icon follow the window's signals. A left press on the icon or a right press on the
 * caption opens a system menu. A left press elsewhere on the caption asks the platform to move the
 * window, and where it can't, the window is moved by hand while the mouse is dragged.
 */
#include "views/skincaption.h"

#include "views/skinelement.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

QToolButton *captionButton(QWidget *parent, const QString &name, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(21, 21); // square, with room to spare in the caption's 26 pixels
    button->setToolTip(tip);
    // A click doesn't take the focus from the window's content.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

SkinCaption::SkinCaption(QWidget *window)
    : QWidget(window)
    , m_window(window)
    , m_icon(new QLabel(this))
    , m_title(new QLabel(this))
    , m_minimize(captionButton(this, u"skinMinimizeButton"_s, tr("Minimize")))
    , m_close(captionButton(this, u"skinCloseButton"_s, tr("Close")))
    , m_systemMenu(new QMenu(this))
{
    setObjectName(u"spDynamicSkinForm1"_s);
    // Without this attribute a plain QWidget doesn't paint a style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    // The window's own background and border come from the skin as well.
    skinelement::set(window, u"form"_s);
    window->setAttribute(Qt::WA_StyledBackground);

    m_icon->setObjectName(u"skinCaptionIcon"_s);
    m_icon->setFixedSize(16, 16);
    // The filter turns a left press on the icon into the system menu.
    m_icon->installEventFilter(this);
    m_title->setObjectName(u"skinCaptionTitle"_s);
    m_title->setText(window->windowTitle());
    // A window title is shown as typed, never read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    updateIcon();
    // A screen reader names a button by its text, and these show pictures.
    m_icon->setAccessibleName(tr("Window menu"));
    m_minimize->setAccessibleName(tr("Minimize"));
    m_close->setAccessibleName(tr("Close"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 5, 1);
    row->setSpacing(5);
    row->addWidget(m_icon);
    row->addWidget(m_title, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_minimize);
    buttons->addWidget(m_close);
    row->addLayout(buttons);

    QAction *minimize = m_systemMenu->addAction(tr("Minimize"));
    m_systemMenu->addSeparator();
    m_closeAction = m_systemMenu->addAction(tr("Close"));
    m_closeAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Where the window manager leaves Alt+F4 to the window, it still works.
    m_closeAction->setShortcutContext(Qt::WindowShortcut);
    // A shortcut only works on an action added to a widget; with the window context, it fires
    // wherever the focus is in this window.
    addAction(m_closeAction);
    QFont bold = m_systemMenu->font();
    bold.setBold(true);
    // Bold marks Close as the menu's main item.
    m_closeAction->setFont(bold);

    connect(minimize, &QAction::triggered, window, &QWidget::showMinimized);
    connect(m_closeAction, &QAction::triggered, window, &QWidget::close);
    connect(m_minimize, &QToolButton::clicked, window, &QWidget::showMinimized);
    connect(m_close, &QToolButton::clicked, window, &QWidget::close);
    connect(window, &QWidget::windowTitleChanged, m_title, &QLabel::setText);
    connect(window, &QWidget::windowIconChanged, this, &SkinCaption::updateIcon);

    window->installEventFilter(this);
    // Sized once here; later resizes of the window come through eventFilter.
    setGeometry(0, 0, window->width(), SkinCaption::height());
}

void SkinCaption::showSystemMenu(QPoint globalPos)
{
    m_systemMenu->popup(globalPos);
}

void SkinCaption::updateIcon()
{
    m_icon->setPixmap(m_window->windowIcon().pixmap(QSize(16, 16), devicePixelRatio()));
}

bool SkinCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        setGeometry(0, 0, m_window->width(), SkinCaption::height());
    } else if (watched == m_icon && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The menu opens 4 pixels below the icon's bottom-left corner.
            showSystemMenu(m_icon->mapToGlobal(QPoint(0, m_icon->height() + 4)));
            return true;
        }
    } else if (watched == m_icon && event->type() == QEvent::MouseButtonDblClick) {
        // A double click on the icon is swallowed so it reaches neither the caption nor the
        // window.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SkinCaption::changeEvent(QEvent *event)
{
    // The skin draws an inactive caption in paler colours.
    if (event->type() == QEvent::ActivationChange) {
        // Children are repainted too so the skin can show their inactive colours.
        update();
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->update();
    }
    QWidget::changeEvent(event);
}

void SkinCaption::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        showSystemMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    QWindow *handle = m_window->windowHandle();
    // startSystemMove returns false where the platform can't move the window itself; the manual
    // drag below takes over then.
    if (handle && handle->startSystemMove())
        return;
    // Window at (100, 50), press at (130, 60): the offset is (-30, -10), so the pointer at (200,
    // 80) puts the window at (170, 70).
    m_dragOffset = m_window->pos() - event->globalPosition().toPoint();
    m_dragging = true;
}

void SkinCaption::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        m_window->move(event->globalPosition().toPoint() + m_dragOffset);
}

void SkinCaption::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the left button ends a drag, since only it starts one.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void SkinCaption::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A fixed-size window: a double click doesn't maximise.
    event->accept();
}
