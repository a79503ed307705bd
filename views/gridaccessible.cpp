/*
 * Builds what assistive tools see of a GridView. GridTable is the accessible interface of the view
 * widget itself. It makes HeaderCell and DataCell interfaces lazily, registers them with
 * QAccessible's cache, and keeps their ids in hashes, so a given header or cell place is handed
 * out once and then reused. Children are numbered with the header row first: index = (row + 1) ×
 * number of shown columns + the column's position among the shown ones. childIndex() exports that
 * formula and indexOfChild() inverts it. Parts hold a logical column number and a guarded pointer
 * to the view, so they read what their place holds now and become invalid once the view is gone.
 */
#include "views/gridaccessible.h"

#include "grid/gridmodel.h"
#include "views/gridtextproxy.h"
#include "views/gridview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// A view without a model counts as having no rows.
int rowCountOf(const GridView *view)
{
    return view->model() ? view->model()->rowCount() : 0;
}

QRect globalRect(const QWidget *widget, const QRect &local)
{
    // Only the corner is mapped; mapToGlobal moves a point without scaling, so the size carries
    // over.
    return {widget->mapToGlobal(local.topLeft()), local.size()};
}

QWindow *windowOf(const QWidget *widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

// Declared ahead because DataCell::columnHeaderCells() needs the table, which is defined after the
// cells.
class GridTable;
GridTable *tableOf(GridView *view);

// What a header and a cell of a shown column have in common: no object or
// children of their own, the grid as their parent and table, one column wide.
class GridPart : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // column is the model's logical column number, not its position among the shown columns.
    GridPart(GridView *view, int column)
        : m_view(view)
        , m_column(column)
    {
    }

    // A part is no QObject; the cache knows it only by the id it was registered under.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return windowOf(m_view); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // The position among shown columns, which is what the table interface counts in; -1 when the
    // column is hidden or the view is gone.
    int columnIndex() const override { return m_view ? int(m_view->shownColumnNumbers().indexOf(m_column)) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the grid widget's own interface, the same object as parent().
    QAccessibleInterface *table() const override { return parent(); }

protected:
    // A QPointer, so a part that outlives the view reads null and reports itself invalid instead
    // of touching a deleted widget.
    QPointer<GridView> m_view;
    int m_column;
};

// One header of a shown column. It is its own column's header, so that on a
// grid without rows it can stand in for the first row's cell.
class HeaderCell final : public GridPart
{
public:
    HeaderCell(GridView *view, int column) : GridPart(view, column) {}

    int column() const { return m_column; }
    const GridView *view() const { return m_view; }

    bool isValid() const override
    {
        // Valid while the view lives, has a model with this column, and shows it.
        return m_view && m_view->model() && m_column < m_view->model()->columnCount()
               && !m_view->isColumnHidden(m_column);
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return m_view->texts()->headerName(m_column);
        if (t == QAccessible::Description) // the header's help, plain
            return m_view->model()->headerData(m_column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QHeaderView *header = m_view->horizontalHeader();
        // sectionViewportPosition() is an x inside the header's viewport, so the rectangle is
        // mapped from that widget; horizontal scrolling is already in it.
        const QRect local(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                          header->height());
        return globalRect(header->viewport(), local);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !isValid() || !m_view->isVisible();
        if (!s.invisible) {
            const QHeaderView *header = m_view->horizontalHeader();
            // Offscreen when the section lies wholly outside the header's viewport. Example:
            // viewport 300 wide, a section at 320 is offscreen; one at -50 of size 40 ends at -10
            // ≤ 0, also offscreen.
            s.offscreen = header->sectionViewportPosition(m_column) >= header->viewport()->width()
                          || header->sectionViewportPosition(m_column) + header->sectionSize(m_column) <= 0;
        }
        return s;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // The header is its own column header, for when it stands in for a row-0 cell; const_cast
        // because the interface returns non-const pointers.
        return {const_cast<HeaderCell *>(this)};
    }
    int rowIndex() const override { return -1; } // above the rows

};

// The cell at a row and a column number. The cell keeps its place: after a
// sort it reads what that row then holds.
class DataCell final : public GridPart
{
public:
    DataCell(GridView *view, int row, int column) : GridPart(view, column), m_row(row) {}

    int row() const { return m_row; }
    int column() const { return m_column; }
    const GridView *view() const { return m_view; }

    QModelIndex index() const
    {
        // Gives an invalid index once the row is gone, for example after rows were removed, which
        // makes the cell invalid.
        return m_view && m_view->model() ? m_view->model()->index(m_row, m_column) : QModelIndex();
    }

    // index() is checked first, which also ensures m_view is non-null before isColumnHidden() uses
    // it.
    bool isValid() const override { return index().isValid() && !m_view->isColumnHidden(m_column); }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) // a picture by its name
            return m_view->texts()->cellText(index());
        if (t == QAccessible::Description) // the cell's hint: the league of a sport picture
            return index().data(GridModel::HintRole).toString();
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return globalRect(m_view->viewport(), m_view->visualRect(index()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !isValid() || !m_view->isVisible();
        if (s.invisible)
            return s;
        // Offscreen when the cell's rectangle misses the visible viewport, as for a row scrolled
        // away.
        s.offscreen = !m_view->viewport()->rect().intersects(m_view->visualRect(index()));
        s.selectable = m_view->selectionMode() != QAbstractItemView::NoSelection;
        s.selected = isSelected();
        s.focusable = true;
        // Focused only while the grid has the keyboard focus and this place is the current index.
        s.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        return s;
    }

    bool isSelected() const override
    {
        return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    int rowIndex() const override { return m_row; }

private:
    int m_row;
};

class GridTable final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTable(GridView *view)
        : QAccessibleWidget(view, QAccessible::Table)
    {
    }

    // The cells go with the table; the accessibility cache owns them.
    ~GridTable() override
    {
        // The cache owns registered interfaces; deleting by id removes each from the cache and
        // frees it.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : std::as_const(m_headers))
            QAccessible::deleteAccessibleInterface(id);
    }

    GridView *view() const { return static_cast<GridView *>(widget()); }

    QAccessibleInterface *headerCell(int column) const
    {
        // When the stored id no longer names a live interface, or none was stored, a new header is
        // made and registered, and its id overwrites the old one.
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(m_headers.value(column)))
            return known;
        auto *cell = new HeaderCell(view(), column);
        m_headers.insert(column, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    QAccessibleInterface *dataCell(int row, int column) const
    {
        // Row in the high 32 bits, column in the low, e.g. row 3, column 5 gives 3 << 32 | 5; the
        // quint32 casts keep a negative number from filling the high half with sign bits.
        // modelChange() reads the row back with >> 32.
        const quint64 key = (quint64(quint32(row)) << 32) | quint32(column);
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(m_cells.value(key)))
            return known;
        auto *cell = new DataCell(view(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // QAccessibleInterface

    int childCount() const override
    {
        if (!view())
            return 0;
        // One extra row for the headers. Example: 10 rows and 4 shown columns give 44 children.
        return (rowCountOf(view()) + 1) * int(view()->shownColumnNumbers().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        if (!view() || index < 0)
            return nullptr;
        const QList<int> shown = view()->shownColumnNumbers();
        if (shown.isEmpty())
            return nullptr;
        // Example: 4 shown columns, index 6 gives row 6 / 4 - 1 = 0 and column shown.at(2); index
        // 2 gives row -1, the header of shown.at(2).
        const int row = index / int(shown.size()) - 1;
        const int column = shown.at(index % shown.size());
        if (row < 0)
            return headerCell(column);
        if (row >= rowCountOf(view()))
            return nullptr;
        return dataCell(row, column);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !view())
            return -1;
        const QList<int> shown = view()->shownColumnNumbers();
        if (child->role() == QAccessible::ColumnHeader) {
            // The role alone doesn't prove the interface is one of these parts, or that it belongs
            // to this view, hence the cast and the view check.
            const auto *header = dynamic_cast<const HeaderCell *>(child);
            return header && header->view() == view() ? int(shown.indexOf(header->column())) : -1;
        }
        if (child->role() == QAccessible::Cell) {
            const auto *cell = dynamic_cast<const DataCell *>(child);
            if (!cell || cell->view() != view() || !cell->isValid())
                return -1;
            // The inverse of child(): row 0's cells follow the shown.size() headers.
            return (cell->row() + 1) * int(shown.size()) + int(shown.indexOf(cell->column()));
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const GridView *grid = view();
        if (!grid)
            return nullptr;
        const QPoint global(x, y);
        const QHeaderView *header = grid->horizontalHeader();
        const QPoint inHeader = header->viewport()->mapFromGlobal(global);
        // The point is mapped into the header's viewport and the cells' viewport separately; the
        // header is tried first.
        if (header->isVisible() && header->viewport()->rect().contains(inHeader)) {
            // logicalIndexAt() gives the logical column number, the key headerCell() uses.
            const int column = header->logicalIndexAt(inHeader);
            return column < 0 ? nullptr : headerCell(column);
        }
        const QPoint inCells = grid->viewport()->mapFromGlobal(global);
        if (!grid->viewport()->rect().contains(inCells))
            return nullptr;
        const QModelIndex index = grid->indexAt(inCells);
        return index.isValid() ? dataCell(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const GridView *grid = view();
        if (!grid || !grid->hasFocus())
            return nullptr;
        const QModelIndex current = grid->currentIndex();
        // A current cell in a hidden column has no child to report.
        if (!current.isValid() || grid->isColumnHidden(current.column()))
            return nullptr;
        return dataCell(current.row(), current.column());
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }

    QString columnDescription(int column) const override
    {
        const QList<int> shown = view() ? view()->shownColumnNumbers() : QList<int>();
        // The table interface counts columns by shown position; it is turned into the logical
        // number before asking for the name.
        return column >= 0 && column < shown.size() ? view()->texts()->headerName(shown.at(column)) : QString();
    }
    QString rowDescription(int) const override { return {}; }

    int columnCount() const override { return view() ? int(view()->shownColumnNumbers().size()) : 0; }
    int rowCount() const override { return view() ? rowCountOf(view()) : 0; }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const QList<int> shown = view() ? view()->shownColumnNumbers() : QList<int>();
        // column is a shown position; the cell is made under the logical number at that position.
        if (column < 0 || column >= shown.size() || row < 0)
            return nullptr;
        const int rows = rowCountOf(view());
        if (row < rows)
            return dataCell(row, shown.at(column));
        // No rows: the header stands in for the first row's cell (see the header).
        return row == 0 && rows == 0 ? headerCell(shown.at(column)) : nullptr;
    }

    int selectedCellCount() const override { return int(selectedCells().size()); }

    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const GridView *grid = view();
        if (!grid || !grid->selectionModel())
            return cells;
        QModelIndexList indexes = grid->selectionModel()->selectedIndexes();
        // Sorted so the cells come in row, then column order, whatever order they were selected
        // in.
        std::sort(indexes.begin(), indexes.end());
        for (const QModelIndex &index : std::as_const(indexes)) {
            if (!grid->isColumnHidden(index.column()))
                cells << dataCell(index.row(), index.column());
        }
        return cells;
    }

    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        const GridView *grid = view();
        // A grid without rows reports no selected columns.
        if (!grid || !grid->selectionModel() || rowCountOf(grid) == 0)
            return columns;
        const QList<int> shown = grid->shownColumnNumbers();
        for (int c = 0; c < shown.size(); ++c) {
            // The result holds shown positions c, not logical column numbers.
            if (grid->selectionModel()->isColumnSelected(shown.at(c)))
                columns << c;
        }
        return columns;
    }

    QList<int> selectedRows() const override
    {
        const GridView *grid = view();
        return grid && grid->selectionModel() ? grid->selectedRowNumbers() : QList<int>();
    }

    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }

    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }

    bool isRowSelected(int row) const override
    {
        const GridView *grid = view();
        return grid && grid->selectionModel() && row >= 0 && row < rowCountOf(grid)
               && grid->selectionModel()->isRowSelected(row);
    }

    // Selecting a row is not a click: nothing else follows from it.
    bool selectRow(int row) override
    {
        GridView *grid = view();
        if (!grid || !grid->selectionModel() || row < 0 || row >= rowCountOf(grid)
            || grid->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        // Single selection replaces what was selected; other modes add the row. The Rows flag
        // widens column 0's index to the whole row; the current index is left alone.
        const auto flags = grid->selectionMode() == QAbstractItemView::SingleSelection
                               ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::Select;
        grid->selectionModel()->select(grid->model()->index(row, 0), flags | QItemSelectionModel::Rows);
        return true;
    }

    bool unselectRow(int row) override
    {
        GridView *grid = view();
        if (!grid || !grid->selectionModel() || row < 0 || row >= rowCountOf(grid))
            return false;
        // Deselecting works in any selection mode, NoSelection included.
        grid->selectionModel()->select(grid->model()->index(row, 0),
                                       QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }

    // A grid selects whole rows.
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cells are known by their place; those past the last row go.
    void modelChange(QAccessibleTableModelChangeEvent *) override
    {
        const int rows = view() ? rowCountOf(view()) : 0;
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            // The row is read back from the key's high half. Example: with 5 rows left, the cell
            // keyed 7 << 32 | 2 is deleted; cells of rows 0 to 4 stay and read what those rows now
            // hold. Headers are left as they are.
            if (int(it.key() >> 32) >= rows) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_cells.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    mutable QHash<quint64, QAccessible::Id> m_cells; // row << 32 | column number
    mutable QHash<int, QAccessible::Id> m_headers;   // by column number
};

GridTable *tableOf(GridView *view)
{
    // Null when the view's interface is not a GridTable.
    return dynamic_cast<GridTable *>(QAccessible::queryAccessibleInterface(view));
}

QList<QAccessibleInterface *> DataCell::columnHeaderCells() const
{
    // Asked of the table, so the cell reports the very header the table hands out as its child.
    GridTable *table = m_view ? tableOf(m_view) : nullptr;
    if (!table || !isValid())
        return {};
    return {table->headerCell(m_column)};
}

} // namespace

QAccessibleInterface *gridaccessible::create(GridView *view)
{
    return new GridTable(view);
}

int gridaccessible::childIndex(const GridView *view, const QModelIndex &index)
{
    // The same numbering as GridTable::child(). Example: shown columns [0, 2, 5], row 4, column 5
    // gives (4 + 1) × 3 + 2 = 17.
    const QList<int> shown = view->shownColumnNumbers();
    const int position = int(shown.indexOf(index.column()));
    if (!index.isValid() || position < 0)
        return -1;
    return (index.row() + 1) * int(shown.size()) + position;
}
