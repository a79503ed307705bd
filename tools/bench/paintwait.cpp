/*
 * Both waits run a local event loop in 50 ms slices until their condition holds or the deadline
 * passes. PaintWait sees its widget's events through the filter installed in the constructor. The
 * first Paint while ready() holds arms a zero timer, and the wait ends when that timer fires.
 */
#include "tools/bench/paintwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

PaintWait::PaintWait(QWidget *widget, std::function<bool()> ready)
    : m_widget(widget)
    , m_ready(std::move(ready))
{
    widget->installEventFilter(this);
}

PaintWait::~PaintWait()
{
    // QPointer turns null if the widget was destroyed first, so there is then no filter left to
    // remove.
    if (m_widget)
        m_widget->removeEventFilter(this);
}

bool PaintWait::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && watched == m_widget && event->type() == QEvent::Paint && m_ready()) {
        m_painted = true;
        // The whole window paints and flushes within one event; a zero
        // timer runs only once that event is handled.
        QTimer::singleShot(0, this, [this] { m_done = true; });
    }
    return QObject::eventFilter(watched, event);
}

bool PaintWait::wait(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return m_done;
}

bool waitUntilIdle(const std::function<bool()> &busy, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // busy() is asked once more, so a wait that reached its deadline still returns true when
    // busy() has just turned false.
    return !busy();
}
