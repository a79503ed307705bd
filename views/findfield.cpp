/*
 * A frame laid over the top right of a view, holding a line edit, a note of the result and a close
 * button. The owner does the finding: it hears textEdited and nextRequested and answers with
 * setResult() or clearResult(). The frame filters events of two kinds of object. On its own edit,
 * it claims Esc and Enter ahead of the window's shortcuts and marks the view with a "finding"
 * property while focused. On the view, and on a scroll area's viewport, it places itself again on
 * each resize while visible. open() and reveal() place the field before showing it; dismiss()
 * hides it and hands the focus back only if the field held it.
 */
#include "views/findfield.h"

#include "views/skinelement.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// kWidth is the widest the field gets, in pixels; kMargin is the gap kept from the top and right
// edges of the visible area.
constexpr int kWidth = 250;
constexpr int kMargin = 4;

// Esc, and Enter on either key, without a modifier.
bool isFieldKey(const QKeyEvent *key)
{
    // The keypad flag is masked out so that Enter on the numeric keypad counts as unmodified;
    // Shift+Enter or Ctrl+Esc is not a field key and passes on.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier
           && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

} // namespace

// The view is also the frame's parent, so the field is a child widget drawn over it, in the view's
// coordinates.
FindField::FindField(QWidget *view)
    : QFrame(view)
    , m_view(view)
    , m_edit(new QLineEdit(this))
    , m_note(new QLabel(this))
    , m_close(new QToolButton(this))
{
    setObjectName(u"findField"_s);
    skinelement::set(this, u"findfield"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    m_edit->setObjectName(u"findEdit"_s);
    m_edit->setPlaceholderText(tr("Find a team or league"));
    m_edit->setToolTip(Qt::convertFromPlainText(
        tr("Finds the text in the home team, the away team or the league. Enter or F3: next match; "
           "Shift+F3: previous; Esc: close.")));
    m_edit->setAccessibleName(tr("Find a team or league"));
    m_edit->setClearButtonEnabled(true);
    // The filter lets eventFilter() see the edit's focus changes and its keys before the window's
    // shortcuts act on them.
    m_edit->installEventFilter(this);

    m_note->setObjectName(u"findNote"_s);
    m_note->setTextFormat(Qt::PlainText);
    // Measured in the frame's font, this keeps room for the longest fixed note beside the edit.
    m_note->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Not found")) + 4);

    m_close->setObjectName(u"findClose"_s);
    m_close->setText(u"\u00D7"_s);
    m_close->setAutoRaise(true);
    // Clicking the button leaves the focus where it was, so dismiss() still finds it inside the
    // field.
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setToolTip(tr("Close (Esc)"));
    m_close->setAccessibleName(tr("Close the find field"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_close);

    connect(m_edit, &QLineEdit::textEdited, this, &FindField::textEdited);
    connect(m_edit, &QLineEdit::returnPressed, this, &FindField::nextRequested);
    connect(m_close, &QToolButton::clicked, this, &FindField::dismiss);

    // Follows the view's size and its scroll bar's coming and going.
    view->installEventFilter(this);
    // A scroll area's viewport changes size when a scroll bar comes or goes while the outer widget
    // keeps its size, so both are watched.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(view))
        area->viewport()->installEventFilter(this);
    // Starts hidden; only open() or reveal() shows it.
    hide();
}

QString FindField::text() const
{
    return m_edit->text();
}

QString FindField::note() const
{
    return m_note->text();
}

void FindField::open()
{
    reveal();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets the next keystroke replace the previous search.
    m_edit->selectAll();
}

void FindField::reveal()
{
    // Placed before showing, because resizes of the view are ignored while the field is hidden, so
    // its geometry may be stale.
    placeOverView();
    show();
    raise();
}

void FindField::dismiss()
{
    // A hidden field does nothing and emits nothing, so a second Esc or close gives no second
    // dismissed().
    if (isHidden())
        return;
    // This is read before hide(), which moves the focus elsewhere; the view gets the focus only
    // when the user was in the field.
    const bool hadFocus = isAncestorOf(QWidget::focusWidget());
    hide();
    if (hadFocus)
        m_view->setFocus(Qt::OtherFocusReason);
    Q_EMIT dismissed();
}

void FindField::setResult(int match, int count)
{
    // Example: match 1 of count 5 shows "2 of 5"; match -1 with text "ab" shows "Not found" and
    // sets skinState to notfound; empty text clears both, whatever match says.
    const bool notFound = match < 0 && !text().isEmpty();
    if (text().isEmpty())
        m_note->clear();
    else if (notFound)
        m_note->setText(tr("Not found"));
    else
        m_note->setText(tr("%1 of %2").arg(match + 1).arg(count));
    skinelement::setStyleProperty(m_edit, "skinState", notFound ? u"notfound"_s : QString());
}

void FindField::clearResult()
{
    m_note->clear();
    skinelement::setStyleProperty(m_edit, "skinState", QString());
}

void FindField::placeOverView()
{
    QRect area = m_view->rect();
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(m_view))
        area = scroll->viewport()->geometry();
    // Example: a viewport 180 wide gives min(250, 172) = 172; a 600-wide one gives 250.
    // QRect::right() is left + width - 1, hence the +1 that puts the field's right edge exactly
    // kMargin short of the area's.
    const int width = std::min(kWidth, area.width() - 2 * kMargin);
    const int height = sizeHint().height();
    setGeometry(area.right() - kMargin - width + 1, area.top() + kMargin, width, height);
}

void FindField::keyPressEvent(QKeyEvent *event)
{
    // The line edit hands Enter on after it has asked for the next match;
    // the view below would take it for a click on its current row.
    if (isFieldKey(event))
        event->accept();
    else
        QFrame::keyPressEvent(event);
}

bool FindField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        // A grid paints its selection only while it has the focus; while the
        // field has it instead, the view is told, so the found row shows.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            skinelement::setStyleProperty(m_view, "finding", event->type() == QEvent::FocusIn);
        // The field's own keys win over the window's shortcuts.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            // For ShortcutOverride, accepting the event makes Qt deliver the key to the edit as a
            // KeyPress instead of firing a shortcut; returning false lets that delivery go on.
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!isFieldKey(key))
                return QFrame::eventFilter(watched, event);
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return false;
            }
            // Only Esc is handled here; Enter reaches the edit, whose returnPressed asks for the
            // next match.
            if (key->key() == Qt::Key_Escape) {
                dismiss();
                return true;
            }
        }
    } else if (event->type() == QEvent::Resize && isVisible()) {
        // Any watched object other than the edit is the view or its viewport.
        placeOverView();
    }
    return QFrame::eventFilter(watched, event);
}
