#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Waits, in a local event loop, for the next frame in which widget paints
// while ready() holds: the frame is done when the event loop is next free
// after that paint, the way FirstFrame sees a window's first frame. Armed
// before whatever starts the change, so a frame painted early is not missed.
class PaintWait final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaintWait)

public:
    PaintWait(QWidget *widget, std::function<bool()> ready);
    ~PaintWait() override;

    // False when no such frame came within timeoutMs.
    bool wait(int timeoutMs = 120000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_widget;
    std::function<bool()> m_ready;
    bool m_painted = false;
    bool m_done = false;
};

// Waits without holding the window until busy() turns false.
bool waitUntilIdle(const std::function<bool()> &busy, int timeoutMs = 120000);
