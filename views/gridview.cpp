/*
 * Shows a GridModel through a GridTextProxy placed between model and view, so the view's own
 * indexes belong to the proxy, while sorting, column widths and column visibility are read from or
 * sent to the model directly. A header click toggles a sort order and asks the model to reorder
 * its rows. Column widths are also kept in m_widths because a hidden column's header section
 * reports 0. A left press and release are paired through a persistent index to emit cellClicked,
 * tooltips come from hintAt, and copying builds tab-separated text from the shown columns and
 * selected rows. Before setGridModel, header clicks, resets and copies do nothing.
 */
#include "views/gridview.h"

#include "views/accessibility.h"
#include "views/gridaccessible.h"
#include "views/griddelegate.h"
#include "views/gridheader.h"
#include "views/gridtextproxy.h"
#include "grid/gridmodel.h"
#include "grid/tablewriter.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

GridView::GridView(QWidget *parent)
    : QTableView(parent)
    , m_delegate(new GridDelegate(this))
    , m_texts(new GridTextProxy(this))
{
    accessibility::install();
    // Set before the header settings below, which are applied to whatever horizontalHeader()
    // returns.
    setHorizontalHeader(new GridHeader(this));
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One whole row at a time, so selectedRowNumbers and copying normally see a single row.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false); // Tab goes on to the next control
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(16);
    rows->setDefaultSectionSize(16);

    QHeaderView *header = horizontalHeader();
    header->setFixedHeight(18);
    // With movable sections, logical column numbers and visual positions differ; arrangement() and
    // shownColumnNumbers() map between them with logicalIndex.
    header->setSectionsMovable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(8);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    // Turned on by the first header click in headerClicked.
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    // The view's own sorting stays off; a click goes to headerClicked, which has the model reorder
    // its rows.
    connect(header, &QHeaderView::sectionClicked, this, &GridView::headerClicked);
    // The bound check also drops resizes of columns m_widths doesn't cover, as before any model is
    // set.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (size > 0 && column < m_widths.size()) // hiding a column reports 0
            m_widths[column] = size;
    });

    auto *reset = new QAction(tr("Reset columns"), header);
    reset->setObjectName(QStringLiteral("resetColumnsAction"));
    connect(reset, &QAction::triggered, this, &GridView::resetColumns);
    header->addAction(reset);
    // Shows the header's actions, here "Reset columns", as its right-click menu.
    header->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void GridView::setGridModel(GridModel *model)
{
    m_model = model;
    // The proxy gets its source before it becomes the view's model, so the view sees the model's
    // columns from the start.
    m_texts->setSourceModel(model);
    setModel(m_texts);
    // Widths are taken from the model for every column, hidden ones too, so arrangement() reports
    // a width even for a column whose section is 0.
    m_widths.clear();
    for (int c = 0; c < model->columnCount(); ++c) {
        m_widths << model->column(c).width;
        setColumnWidth(c, model->column(c).width);
        setColumnHidden(c, !model->isColumnVisible(c));
    }
    // Only the hidden state follows the model; the zero size this reports is ignored by the resize
    // handler, so m_widths keeps the width.
    connect(model, &GridModel::columnVisibilityChanged, this,
            [this](int column, bool visible) { setColumnHidden(column, !visible); });
}

// Pictures go to the delegate for painting and names to the proxy for text; no model signal fires,
// so the viewport is repainted by hand.
void GridView::setImages(const QList<QPixmap> &images, const QStringList &names)
{
    m_delegate->setImages(images);
    m_texts->setImageNames(names);
    viewport()->update();
}

QRect GridView::visualRect(const QModelIndex &index) const
{
    // An index of the grid model is mapped to the proxy first; any other index, normally one of
    // the proxy, goes to QTableView as it is.
    if (index.isValid() && index.model() == m_model)
        return QTableView::visualRect(m_texts->mapFromSource(index));
    return QTableView::visualRect(index);
}

void GridView::headerClicked(int column)
{
    if (!m_model)
        return;
    // m_sortColumn starts at -1, so the first click on any column sorts ascending; clicking column
    // 3 twice gives descending, a third time ascending again, and switching to column 5 starts
    // ascending.
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder
                      ? Qt::DescendingOrder
                      : Qt::AscendingOrder;
    m_sortColumn = column;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, m_sortOrder);
    m_model->sort(column, m_sortOrder);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex released = indexAt(event->position().toPoint());
    // Copied before m_pressed is cleared, so the comparison below still has the press.
    const QPersistentModelIndex pressed = m_pressed;
    if (event->button() == Qt::LeftButton)
        m_pressed = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    // Pressing on row 2 column 1 and releasing on row 3 column 1 emits nothing. The signal comes
    // after QTableView has handled the release.
    if (event->button() == Qt::LeftButton && pressed.isValid() && released == pressed)
        Q_EMIT cellClicked(released.column(), released.row());
}

bool GridView::textIsCut(const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // A cell without a FontRole value gives an invalid QVariant, which casts to a default QFont.
    const QFont font = qvariant_cast<QFont>(index.data(Qt::FontRole));
    // Measured against the delegate's text area of the cell, not the whole cell.
    const QRect area = GridDelegate::textRect(visualRect(index));
    return QFontMetrics(font).horizontalAdvance(text) > area.width();
}

GridView::Hint GridView::hintAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return {};
    const QRect cell = visualRect(index);
    // The full display text is offered only when the model asks for it and the text doesn't fit;
    // otherwise the model's HintRole text, which may be empty.
    if (index.data(GridModel::TextFitHintRole).toBool() && textIsCut(index))
        return {index.data(Qt::DisplayRole).toString(), cell, true};
    return {index.data(GridModel::HintRole).toString(), cell, false};
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const Hint hint = hintAt(help->pos());
    // No hint hides any tooltip still shown; returning true keeps QTableView from showing the
    // model's own ToolTipRole.
    if (hint.text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Feed text is data: always shown as plain text.
    const QPoint at = hint.overCell ? hint.cell.topLeft() : hint.cell.topRight();
    // Passing the cell's rectangle makes QToolTip hide the tip once the pointer leaves that cell.
    QToolTip::showText(viewport()->mapToGlobal(at), Qt::convertFromPlainText(hint.text),
                       viewport(), hint.cell);
    return true;
}

ShownColumns GridView::shownColumns() const
{
    ShownColumns shown;
    shown.imageNames = m_texts->imageNames();
    shown.numbers = shownColumnNumbers();
    for (int column : std::as_const(shown.numbers))
        shown.captions << m_texts->headerName(column);
    return shown;
}

QList<int> GridView::shownColumnNumbers() const
{
    QList<int> numbers;
    const QHeaderView *header = horizontalHeader();
    // Walks visual positions: with columns 0, 1, 2, column 2 moved to the front and column 1
    // hidden, this gives {2, 0}.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!isColumnHidden(column))
            numbers << column;
    }
    return numbers;
}

QList<int> GridView::selectedRowNumbers() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows() comes in selection order, so rows are sorted to run top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString GridView::selectedRowsText() const
{
    return m_model ? tableText(*m_model, shownColumns(), selectedRowNumbers(), TableForm::TabSeparated) : QString();
}

void GridView::copySelectedRows() const
{
    // Nothing selected, nothing copied: the clipboard keeps what it held.
    if (!selectionModel() || !selectionModel()->hasSelection())
        return;
    QGuiApplication::clipboard()->setText(selectedRowsText());
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelectedRows();
        event->accept();
        return;
    }
    // Enter does what a click on the current cell does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad bit is masked so keypad Enter counts, while Shift or Ctrl with Enter falls
    // through to QTableView.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            Q_EMIT cellClicked(current.column(), current.row());
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// In place of QTableView's, which number the cell among all the columns.
void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (QAccessible::isActive() && current.isValid()) {
        // childIndex gives a negative number for a cell it can't place among the shown columns; no
        // focus event is sent then.
        const int child = gridaccessible::childIndex(this, current);
        if (child >= 0) {
            QAccessibleEvent event(this, QAccessible::Focus);
            event.setChild(child);
            QAccessible::updateAccessibility(&event);
        }
    }
    // QAbstractItemView's handler skips QTableView's, so a screen reader gets only the event
    // above.
    QAbstractItemView::currentChanged(current, previous);
}

void GridView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        // The first cell of the change that is shown, as QTableView tells the first.
        const auto tell = [this](const QItemSelection &selection, QAccessible::Event type) {
            for (const QModelIndex &index : selection.indexes()) {
                const int child = gridaccessible::childIndex(this, index);
                if (child >= 0) {
                    QAccessibleEvent event(this, type);
                    event.setChild(child);
                    QAccessible::updateAccessibility(&event);
                    return;
                }
            }
        };
        // Each side sends at most one event, for its first index that childIndex can place.
        tell(selected, QAccessible::SelectionAdd);
        tell(deselected, QAccessible::SelectionRemove);
    }
    // As in currentChanged, QTableView's handler and its own accessibility events are skipped.
    QAbstractItemView::selectionChanged(selected, deselected);
}

QColor GridView::focusFrameColor() const
{
    return m_delegate->focusFrameColor();
}

void GridView::setFocusFrameColor(const QColor &color)
{
    m_delegate->setFocusFrameColor(color);
    // The delegate can't repaint by itself, so the viewport is updated to show the new frame
    // colour.
    viewport()->update();
}

GridView::Arrangement GridView::arrangement() const
{
    // Widths come from m_widths, so a hidden column reports its last shown width rather than 0.
    Arrangement arrangement{m_widths, {}};
    const QHeaderView *header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        arrangement.order << header->logicalIndex(visual);
    return arrangement;
}

bool GridView::setArrangement(const Arrangement &arrangement)
{
    QHeaderView *header = horizontalHeader();
    const int count = header->count();
    // Every check comes before any change, so a rejected arrangement leaves the columns as they
    // were.
    if (arrangement.widths.size() != count || arrangement.order.size() != count)
        return false;
    for (int width : arrangement.widths) {
        if (width < header->minimumSectionSize() || width > kMaxColumnWidth)
            return false;
    }
    // Sorted, a permutation of 0..count-1 must read 0, 1, 2, …: {2, 0, 1} passes, {0, 0, 2} fails
    // at index 1.
    QList<int> numbers = arrangement.order;
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < count; ++i) {
        if (numbers[i] != i)
            return false;
    }
    for (int column = 0; column < count; ++column) {
        setColumnWidth(column, arrangement.widths[column]); // a hidden column keeps it for later
        // Stored directly, since the resize handler ignores a hidden column's zero size.
        m_widths[column] = arrangement.widths[column];
    }
    // Positions before visual already hold their columns, so the wanted column is always found at
    // visual or later: from [0, 1, 2] toward [2, 0, 1], column 2 moves from 2 to 0, then column 0
    // is already at 1.
    for (int visual = 0; visual < count; ++visual)
        header->moveSection(header->visualIndex(arrangement.order[visual]), visual);
    return true;
}

void GridView::resetColumns()
{
    if (!m_model)
        return;
    Arrangement first;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        first.widths << m_model->column(c).width;
        first.order << c;
    }
    // A model width below the header's minimum section size or above kMaxColumnWidth makes
    // setArrangement refuse, and nothing is reset.
    setArrangement(first);
}
