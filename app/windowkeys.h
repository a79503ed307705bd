#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAbstractButton;
class QPushButton;
class QShortcut;
class QTabWidget;
class QWidget;
class TForm1;

// Keys that need no focus, for a keyboard user, since the buttons and boxes
// take none: Enter or Space presses Start on the About page while it can be
// pressed; on the draw page Ctrl+1 to Ctrl+3 choose FonBet, MarathonBet and
// 1XBet, and Alt+1 to Alt+6 the six pick columns. Each does what a click on
// its control does (on a checked box, nothing) and works only where that
// control can be clicked. Every control's tooltip names its key, F5 and Esc
// (the window's own) included.
class WindowKeys final : public QObject
{
    Q_OBJECT

public:
    // guard: the window's error guard, which each key runs through.
    using Guard = std::function<void(const std::function<void()> &)>;
    WindowKeys(TForm1 &form, Guard guard);

    // Adds a line naming a key to a control's tooltip, in the tooltip's own
    // form (rich or plain).
    static void addKeyLine(QWidget *control, const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key that clicks control.
    QShortcut *addKey(QWidget *window, const QKeySequence &key, QAbstractButton *control);
    void describeControls(const TForm1 &form);
    // Enables each key where its control can be clicked.
    void follow();

    Guard m_guard;
    // Only these are looked at after the start, so that nothing of the
    // window is touched while it is being taken down.
    QTabWidget *m_pages;
    QPushButton *m_start;
    QList<QShortcut *> m_startKeys;
    QList<QShortcut *> m_drawKeys;
    QHash<const QAbstractButton *, QKeySequence> m_keys; // each control's key
};
