#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

class Desktop;
class DrawPages;
class FindField;
class GridView;
class MatchFinder;
class QAction;
class QWidget;

// What can be done with the shown draw from the match grid, and the grid's
// context menu in this order: Copy (Ctrl+C), Select all (Ctrl+A), Find…
// (Ctrl+F; F3 and Shift+F3 then step through the matches), Save draw as…
// (Ctrl+S), Print… (Ctrl+P) and Export as PDF…. Copy and Select all act
// while the grid has the focus, the others anywhere in the window. Each is
// enabled only when it can act: Copy with a selection, the rest while the
// draw page is shown.
class DrawActions final : public QObject
{
    Q_OBJECT

public:
    // The draw the grid shows.
    struct Draw
    {
        QString bookmaker; // as its box names it
        QString title;     // the draw's own title, as the feed gives it
    };
    // Runs a handler through the window's error guard.
    using Guard = std::function<void(const std::function<void()> &)>;

    // window: the main window, whose keys the actions' shortcuts are.
    DrawActions(Desktop &desktop, GridView &grid, QWidget &window, std::function<Draw()> shownDraw, Guard guard);

    // Whether a draw is in front: the draw page shown, and no load under way
    // that has cleared its rows for the next.
    void setDrawPageShown(bool shown);

    // Asks where, then writes the shown draw there in the form chosen; a
    // failure says so. The dialog starts in the folder and with the form
    // chosen last time.
    void saveDrawAs();
    // The print preview of the shown draw, from which it is printed.
    void printDraw();
    // Asks where, then writes the shown draw there as a PDF document.
    void exportPdf();

    QAction *copyAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *findAction = nullptr;
    QAction *findNextAction = nullptr;
    QAction *findPreviousAction = nullptr;
    QAction *saveDrawAction = nullptr;
    QAction *printAction = nullptr;
    QAction *exportPdfAction = nullptr;
    FindField *findField = nullptr; // over the match grid
    MatchFinder *finder = nullptr;

private:
    QAction *makeAction(const char *name, const QString &text, const QKeySequence &keys,
                        Qt::ShortcutContext context, const std::function<void()> &run);
    void updateEnabled();
    // The save dialog, started in the remembered folder (or the usual one
    // before the first save) with name in it. Empty when cancelled.
    QString askWhere(const QString &caption, const QString &name, const QString &filters, QString *filter,
                     const QString &rememberedFolder);
    // The draw's pages as the grid shows it now, printed now.
    DrawPages pagesOf(const Draw &draw) const;

    Desktop &m_desktop;
    GridView &m_grid;
    QWidget &m_window;
    std::function<Draw()> m_shownDraw;
    Guard m_guard;
    bool m_drawPageShown = false;
};
