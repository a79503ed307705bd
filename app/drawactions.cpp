/*
 * Builds the match grid's actions, its context menu and the find field, and keeps the actions
 * enabled only while they can act. Every trigger runs through the window's guard. Save, export and
 * print read the shown draw through the shownDraw callback each time, so they see the current
 * draw. They talk to the user only through Desktop and remember the chosen folder and form in the
 * window settings file.
 */
#include "app/drawactions.h"

#include "app/desktop.h"
#include "app/drawfile.h"
#include "app/windowsettings.h"
#include "grid/gridmodel.h"
#include "views/drawpages.h"
#include "views/findfield.h"
#include "views/gridview.h"
#include "views/matchfinder.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>

using namespace Qt::StringLiterals;

// Parented to the window, so this object and the actions and finder it owns are deleted with the
// window.
DrawActions::DrawActions(Desktop &desktop, GridView &grid, QWidget &window, std::function<Draw()> shownDraw,
                         Guard guard)
    : QObject(&window)
    , m_desktop(desktop)
    , m_grid(grid)
    , m_window(window)
    , m_shownDraw(std::move(shownDraw))
    , m_guard(std::move(guard))
{
    // The field is a child of the grid and lives as long as the grid; the finder is owned by this
    // object.
    findField = new FindField(&grid);
    finder = new MatchFinder(grid, *findField, this);

    // WidgetShortcut fires only while the grid has the focus, so Ctrl+C and Ctrl+A typed
    // elsewhere, such as in the find field, keep their own meaning there.
    copyAction = makeAction("copyAction", tr("Copy"), QKeySequence::Copy, Qt::WidgetShortcut,
                            [this] { m_grid.copySelectedRows(); });
    selectAllAction = makeAction("selectAllAction", tr("Select all"), QKeySequence::SelectAll,
                                 Qt::WidgetShortcut, [this] { m_grid.selectAll(); });
    // WindowShortcut fires anywhere in the window, as long as the action has been added to a
    // widget inside it.
    findAction = makeAction("findAction", tr("Find…"), QKeySequence::Find, Qt::WindowShortcut,
                            [this] { finder->open(); });
    findNextAction = makeAction("findNextAction", tr("Find next"), QKeySequence(Qt::Key_F3),
                                Qt::WindowShortcut, [this] { finder->next(); });
    findPreviousAction = makeAction("findPreviousAction", tr("Find previous"),
                                    QKeySequence(Qt::ShiftModifier | Qt::Key_F3), Qt::WindowShortcut,
                                    [this] { finder->previous(); });
    saveDrawAction = makeAction("saveDrawAction", tr("Save draw as…"), QKeySequence::Save,
                                Qt::WindowShortcut, [this] { saveDrawAs(); });
    printAction = makeAction("printAction", tr("Print…"), QKeySequence::Print, Qt::WindowShortcut,
                             [this] { printDraw(); });
    // An empty key sequence: reachable only from the context menu.
    exportPdfAction = makeAction("exportPdfAction", tr("Export as PDF…"), QKeySequence(),
                                 Qt::WindowShortcut, [this] { exportPdf(); });

    // The grid's context menu; F3 and Shift+F3 are keys only.
    const auto separator = [this] {
        auto *line = new QAction(this);
        line->setSeparator(true);
        return line;
    };
    // ActionsContextMenu shows the grid's actions in the order they were added, separators
    // included.
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    grid.addActions({copyAction, selectAllAction, separator(), findAction, separator(), saveDrawAction,
                     printAction, exportPdfAction});
    // A shortcut works only for an action added to some widget, so the two step keys are added to
    // the window and kept out of the grid's menu.
    window.addActions({findNextAction, findPreviousAction});

    connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, this, &DrawActions::updateEnabled);
    // A reload drops the selection without a word from the selection model.
    connect(grid.gridModel(), &GridModel::modelReset, this, &DrawActions::updateEnabled);
    // Removed rows can take the selected ones with them, so Copy is checked again.
    connect(grid.gridModel(), &GridModel::rowsRemoved, this, &DrawActions::updateEnabled);
    // m_drawPageShown starts false, so everything stays disabled until setDrawPageShown(true).
    updateEnabled();
}

QAction *DrawActions::makeAction(const char *name, const QString &text, const QKeySequence &keys,
                                 Qt::ShortcutContext context, const std::function<void()> &run)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(context);
    // run is captured by copy, so the lambda does not depend on the caller's function object
    // surviving after makeAction returns.
    connect(action, &QAction::triggered, this, [this, run] { m_guard(run); });
    return action;
}

void DrawActions::setDrawPageShown(bool shown)
{
    m_drawPageShown = shown;
    // Hiding the page also closes an open find field, so it cannot search rows that are no longer
    // in front.
    if (!shown)
        findField->dismiss();
    updateEnabled();
}

void DrawActions::updateEnabled()
{
    const QItemSelectionModel *selection = m_grid.selectionModel();
    // The selection model can be null, and then Copy stays disabled.
    copyAction->setEnabled(m_drawPageShown && selection && selection->hasSelection());
    for (QAction *action : {selectAllAction, findAction, findNextAction, findPreviousAction, saveDrawAction,
                            printAction, exportPdfAction})
        action->setEnabled(m_drawPageShown);
}

QString DrawActions::askWhere(const QString &caption, const QString &name, const QString &filters,
                              QString *filter, const QString &rememberedFolder)
{
    const QString folder = drawfile::startFolder(rememberedFolder);
    // The suggested path is the start folder joined with the proposed name, for example the
    // Documents folder plus "name.csv".
    return m_desktop.saveFileName(&m_window, caption, QDir(folder).filePath(name), filters, filter);
}

void DrawActions::saveDrawAs()
{
    const Draw draw = m_shownDraw();
    const QString settings = windowsettings::filePath();
    const windowsettings::SaveChoice remembered = windowsettings::load(settings).save;
    // A stored form preselects its filter; with no stored form, for example after a PDF export,
    // the plain form is offered.
    QString filter = drawfile::filterOfForm(remembered.form.value_or(CsvForm::Plain));
    const QString path = askWhere(tr("Save draw as"), drawfile::suggestedName(draw.bookmaker, draw.title, u"csv"_s),
                                  drawfile::plainFilter() + u";;"_s + drawfile::spreadsheetFilter(), &filter,
                                  remembered.folder);
    if (path.isEmpty())
        return;
    // The filter the dialog hands back picks the form; any filter other than the spreadsheet one
    // means plain.
    const CsvForm form = drawfile::formOfFilter(filter);
    // The folder and form are stored before writing, so a failed write still remembers the choice.
    windowsettings::storeSaveChoice(settings, {QFileInfo(path).absolutePath(), form});
    // The draw as it is now: a load may have ended while the dialog was open.
    const Draw saved = m_shownDraw();
    QSaveFile file(path);
    // The grid model and visible columns are read at this moment, so the file holds exactly what
    // the grid shows now.
    const QString error =
        drawfile::save(file, {saved.bookmaker, saved.title, *m_grid.gridModel(), m_grid.shownColumns()}, form);
    if (!error.isEmpty())
        m_desktop.showError(&m_window, error);
}

DrawPages DrawActions::pagesOf(const Draw &draw) const
{
    // The current time is taken here, so each call stamps its pages with the moment it ran.
    return DrawPages(*m_grid.gridModel(), m_grid.shownColumns(), draw.bookmaker, draw.title,
                     QDateTime::currentDateTime());
}

void DrawActions::printDraw()
{
    const Draw draw = m_shownDraw();
    // pages must outlive the preview, because the paint lambda captures it by reference and
    // printPreview only returns once the dialog has closed.
    const DrawPages pages = pagesOf(draw);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(drawfile::documentTitle(draw.bookmaker, draw.title));
    printer.setCreator(u"Vorlan"_s);
    // The page layout is set on the printer before the preview opens, so the first view already
    // uses it.
    pages.setUpPage(printer);
    m_desktop.printPreview(&m_window, printer, [&pages](QPrinter &device) { pages.paint(device); });
}

void DrawActions::exportPdf()
{
    const Draw draw = m_shownDraw();
    const QString settings = windowsettings::filePath();
    QString filter = drawfile::pdfFilter();
    const QString path = askWhere(tr("Export as PDF"), drawfile::suggestedName(draw.bookmaker, draw.title, u"pdf"_s),
                                  drawfile::pdfFilter(), &filter, windowsettings::load(settings).save.folder);
    if (path.isEmpty())
        return;
    // Stores the folder with no form.
    windowsettings::storeSaveChoice(settings, {QFileInfo(path).absolutePath(), std::nullopt});
    // The draw as it is now: a load may have ended while the dialog was open.
    const Draw saved = m_shownDraw();
    QSaveFile file(path);
    const QString error =
        drawfile::savePdf(file, pagesOf(saved), drawfile::documentTitle(saved.bookmaker, saved.title));
    if (!error.isEmpty())
        m_desktop.showError(&m_window, error);
}
