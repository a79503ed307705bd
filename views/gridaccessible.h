#pragma once

class GridView;
class QAccessibleInterface;
class QModelIndex;

// What a screen reader is told of a grid: a table of the shown columns in
// their shown order, each with its header, and the cells row by row; hidden
// columns are left out. Its children are the header cells, then the cells
// of each row.
//
// Qt's AT-SPI bridge finds a column's header through the cell of the first
// row, so on a grid without rows row 0 answers with the column's header: the
// headers are there before the first row is.
namespace gridaccessible {

QAccessibleInterface *create(GridView *view);

// The child number of a cell (an index of the view's model) in that table;
// -1 when its column is hidden.
int childIndex(const GridView *view, const QModelIndex &index);

} // namespace gridaccessible
