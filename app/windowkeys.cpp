/*
 * Gives the window's buttons and boxes keyboard shortcuts that need no focus, and names each key
 * in its control's tooltip. The constructor creates every shortcut through addKey, which records
 * each control's key in m_keys; describeControls reads those keys back for the tooltips. follow()
 * then enables the Start keys only on the About page while Start is enabled, and the draw keys
 * only on the draw page. It reruns on each tab change and on each change of Start's enabled state.
 * Every key's click runs inside the guard given at construction.
 */
#include "app/windowkeys.h"

#include "app/mainwindow.h"
#include "views/radiobox.h"

#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

QString keyName(const QKeySequence &key)
{
    // NativeText spells the key the way the platform displays it, rather than in the portable
    // form.
    return key.toString(QKeySequence::NativeText);
}

// The name of one of the window's own keys (F5, Esc), by its shortcut.
QString keyNamed(const QWidget &window, const QString &shortcut)
{
    // Looks the shortcut up by object name; when none has that name the key's name is empty, and
    // the tooltip line shows a blank in its place.
    const auto *own = window.findChild<QShortcut *>(shortcut);
    return own ? keyName(own->key()) : QString();
}

} // namespace

WindowKeys::WindowKeys(TForm1 &form, Guard guard)
    : QObject(&form)
    , m_guard(std::move(guard))
    , m_pages(form.Page)
    , m_start(form.spSkinXFormButton1)
{
    // Return and the keypad's Enter both press Start, as does Space.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        m_startKeys << addKey(&form, QKeySequence(key), m_start);
    const QList<QAbstractButton *> bookmakers{form.ch1, form.ch2, form.ch3};
    // Key_1 + n counts up from 1, so the first bookmaker gets Ctrl+1 and the third Ctrl+3; the
    // pick boxes below get Alt+1 onward, one per box.
    for (int n = 0; n < bookmakers.size(); ++n)
        m_drawKeys << addKey(&form, QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + n)), bookmakers[n]);
    for (int n = 0; n < form.pickBoxes.size(); ++n)
        m_drawKeys << addKey(&form, QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + n)), form.pickBoxes[n]);
    describeControls(form);

    // Sets the keys' first enabled state, before any page change or enabled change has happened.
    follow();
    connect(m_pages, &QTabWidget::currentChanged, this, &WindowKeys::follow);
    m_start->installEventFilter(this);
}

QShortcut *WindowKeys::addKey(QWidget *window, const QKeySequence &key, QAbstractButton *control)
{
    auto *shortcut = new QShortcut(key, window);
    // Fires anywhere in the window, so the control needs no focus.
    shortcut->setContext(Qt::WindowShortcut);
    // A click's own rules hold: a checked box does nothing, nor does a
    // disabled button.
    connect(shortcut, &QShortcut::activated, this, [this, control] { m_guard([control] { control->click(); }); });
    // describeControls reads this back; a control without a key reads as an empty sequence.
    m_keys.insert(control, key);
    return shortcut;
}

void WindowKeys::describeControls(const TForm1 &form)
{
    const QString stop = keyNamed(form, u"stopShortcut"_s);
    const QString refresh = keyNamed(form, u"refreshShortcut"_s);

    m_start->setToolTip(tr("Checks the program's version, then shows the draw."));
    addKeyLine(m_start, tr("Keys: %1 or %2; %3 stops the check.")
                            .arg(keyName(QKeySequence(Qt::Key_Enter)), keyName(QKeySequence(Qt::Key_Space)), stop));

    QPushButton *reload = form.spSkinXFormButton2;
    reload->setToolTip(tr("Loads the chosen bookmaker's draw again."));
    addKeyLine(reload, tr("Key: %1; %2 stops the load.").arg(refresh, stop));

    for (RadioBox *box : {form.ch1, form.ch2, form.ch3}) {
        box->setToolTip(tr("Shows the draw as %1 publishes it.").arg(box->text()));
        addKeyLine(box, tr("Key: %1").arg(keyName(m_keys.value(box))));
    }
    // They already say what their columns hold.
    for (RadioBox *box : std::as_const(form.pickBoxes))
        addKeyLine(box, tr("Key: %1").arg(keyName(m_keys.value(box))));
}

void WindowKeys::addKeyLine(QWidget *control, const QString &line)
{
    const QString tip = control->toolTip();
    if (tip.isEmpty())
        control->setToolTip(line);
    else if (Qt::mightBeRichText(tip))
        control->setToolTip(tip + u"<p>"_s + line.toHtmlEscaped() + u"</p>"_s);
    else
        control->setToolTip(tip + u'\n' + line);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && watched == m_start)
        follow();
    // Only watches the event and never consumes it, so Start still gets every event.
    return QObject::eventFilter(watched, event);
}

void WindowKeys::follow()
{
    const int page = m_pages->currentIndex();
    // The Start keys need both conditions, so a key can't press Start while it is disabled.
    const bool start = page == TForm1::kAboutPage && m_start->isEnabled();
    for (QShortcut *key : std::as_const(m_startKeys))
        key->setEnabled(start);
    for (QShortcut *key : std::as_const(m_drawKeys))
        key->setEnabled(page == TForm1::kDrawPage);
}
