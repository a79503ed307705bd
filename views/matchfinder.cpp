/*
 * Connects a FindField to the grid. Edits in the field search from the top, while next and
 * previous search from the current row. Every result goes through show, which updates the field's
 * note and moves the grid's current row. Model resets, row inserts and removals and layout changes
 * clear the note, whose counts refer to rows that have changed. The grid's model must be set
 * before construction, because the connections to it are made then.
 */
#include "views/matchfinder.h"

#include "grid/gridmodel.h"
#include "grid/matchsearch.h"
#include "views/findfield.h"
#include "views/gridview.h"

#include <QItemSelectionModel>

MatchFinder::MatchFinder(GridView &grid, FindField &field, QObject *parent)
    : QObject(parent), m_grid(grid), m_field(field)
{
    connect(&field, &FindField::textEdited, this, &MatchFinder::findFirst);
    connect(&field, &FindField::nextRequested, this, &MatchFinder::next);
    // What the note counted is gone with the rows it counted.
    GridModel *model = grid.gridModel();
    connect(model, &GridModel::modelReset, &field, &FindField::clearResult);
    connect(model, &GridModel::rowsInserted, &field, &FindField::clearResult);
    connect(model, &GridModel::rowsRemoved, &field, &FindField::clearResult);
    connect(model, &GridModel::layoutChanged, &field, &FindField::clearResult);
}

void MatchFinder::open()
{
    m_field.open();
}

void MatchFinder::findFirst()
{
    // From -1, the same start step uses when the grid has no current row.
    show(matchsearch::find(*m_grid.gridModel(), m_field.text(), -1, matchsearch::Direction::Forward));
}

void MatchFinder::next()
{
    step(true);
}

void MatchFinder::previous()
{
    step(false);
}

void MatchFinder::step(bool forward)
{
    // Next or previous with no text opens the field instead of searching.
    if (m_field.text().isEmpty()) {
        open();
        return;
    }
    m_field.reveal(); // where the note can say what was found
    const QModelIndex current = m_grid.currentIndex();
    const int from = current.isValid() ? current.row() : -1;
    show(matchsearch::find(*m_grid.gridModel(), m_field.text(), from,
                           forward ? matchsearch::Direction::Forward : matchsearch::Direction::Backward));
}

void MatchFinder::show(int row)
{
    // With matches in rows {3, 8, 12}, row 8 gives a note of 1 of 3; a row of -1 gives index -1
    // with the count still 3.
    const QList<int> rows = matchsearch::matchingRows(*m_grid.gridModel(), m_field.text());
    m_field.setResult(int(rows.indexOf(row)), int(rows.size()));
    if (row < 0)
        return;
    // Stays in the column the user is in, so the grid doesn't scroll sideways.
    const QModelIndex current = m_grid.currentIndex();
    const int column = current.isValid() && !m_grid.isColumnHidden(current.column())
                           ? current.column()
                           : m_grid.shownColumnNumbers().value(0, 0);
    // An index of the proxy, whose row numbers equal the model's.
    const QModelIndex index = m_grid.model()->index(row, column);
    // Selecting this way emits no cellClicked, which only a mouse click or Enter sends.
    m_grid.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
    m_grid.scrollTo(index);
}
