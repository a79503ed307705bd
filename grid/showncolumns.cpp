/*
 * Renders the cell under a shown position as text, taking image cells through their picture names,
 * and builds the match grid's starting column set from the column specs, skipping those not
 * visible.
 */
#include "grid/showncolumns.h"

#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"

QString ShownColumns::text(const GridModel &grid, int row, int at) const
{
    const int column = numbers.at(at);
    // An image index outside imageNames gives an empty text, as QList::value does for a position
    // out of range.
    if (grid.column(column).kind == CellKind::Image)
        return imageNames.value(grid.imageIndex(column, row));
    return grid.cellText(column, row);
}

bool ShownColumns::holdsText(const GridModel &grid, int at) const
{
    return grid.column(numbers.at(at)).kind == CellKind::Text;
}

ShownColumns matchColumnsAtStart()
{
    const QList<ColumnSpec> start = matchGridColumns();
    ShownColumns shown;
    shown.imageNames = sportNames();
    for (int column = 0; column < int(start.size()); ++column) {
        if (!start[column].visible)
            continue;
        shown.numbers << column;
        // The sport column takes its caption from sportColumnName() rather than its spec header;
        // captions stay parallel to numbers because both are appended in the same pass.
        shown.captions << (column == matchcol::Sport ? sportColumnName() : start[column].header);
    }
    return shown;
}
