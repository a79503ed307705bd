/*
 * Shows a GridRows store to Qt views as a flat table, with each column's spec giving its kind,
 * colours, alignment and font. Writes go through SetCellText and the CellRef setters, which check
 * the range, convert text by the column's kind and then send dataChanged; bulk fills arrive
 * through appendRows as one insertion. Numbers are parsed and formatted with numbertext using the
 * model's decimal separator, so one setting governs both directions. Sorting permutes the rows
 * inside GridRows and remaps persistent indexes so they follow their rows.
 */
#include "grid/gridmodel.h"

#include "grid/griderror.h"
#include "grid/numbertext.h"
#include "grid/roworder.h"

#include <QFont>
#include <QIcon>
#include <QLocale>

using namespace Qt::StringLiterals;

// m_rows is built from m_columns, which is already filled only because it is declared first; the
// separator is the first character of the system locale's decimal point.
GridModel::GridModel(QList<ColumnSpec> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_rows(m_columns)
    , m_decimalSeparator(QLocale::system().decimalPoint().front())
{
}

void GridModel::RemoveAllRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int GridModel::AppendRows(int count)
{
    // Returns the last row even when nothing is added, which is -1 on an empty grid.
    if (count < 1)
        return RowCount() - 1;
    const int first = RowCount();
    // Example: with 3 rows, AppendRows(2) announces rows 3 to 4 and returns 4.
    beginInsertRows({}, first, first + count - 1);
    m_rows.append(count);
    endInsertRows();
    return RowCount() - 1;
}

void GridModel::appendRows(GridRows &&rows)
{
    if (rows.size() == 0)
        return;
    // The range is taken before rows is moved from, since the append leaves rows empty.
    const int first = RowCount();
    beginInsertRows({}, first, first + rows.size() - 1);
    m_rows.append(std::move(rows));
    endInsertRows();
}

bool GridModel::contains(int column, int row) const
{
    return column >= 0 && column < columnCount() && row >= 0 && row < RowCount();
}

void GridModel::SetCellText(int column, int row, const QString &text)
{
    if (!contains(column, row))
        return;
    // A refused value throws before anything is written, so the cell keeps its value and no
    // dataChanged is sent.
    switch (m_columns[column].kind) {
    case CellKind::Text:
        m_rows.setText(column, row, text);
        break;
    case CellKind::Number: {
        const auto value = numbertext::parse(text, m_decimalSeparator);
        if (!value)
            throw GridError::notAFloatingPointValue(text).at(column, row);
        m_rows.setNumber(column, row, *value);
        break;
    }
    case CellKind::Image: {
        bool ok = true;
        // Empty text means image 0; otherwise surrounding spaces are trimmed, so " 3 " gives 3 and
        // "3a" throws.
        const int value = text.isEmpty() ? 0 : text.trimmed().toInt(&ok);
        if (!ok)
            throw GridError::notAnInteger(text).at(column, row);
        m_rows.setImage(column, row, value);
        break;
    }
    }
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at);
}

bool GridModel::GetCellText(int column, int row, QString &target) const
{
    if (!contains(column, row))
        return false;
    switch (m_columns[column].kind) {
    case CellKind::Text:
        target = m_rows.text(column, row);
        break;
    case CellKind::Number:
        // In target's own room: a caller reading cell after cell into one
        // string makes no string a cell.
        numbertext::format(m_rows.number(column, row), m_decimalSeparator, target);
        break;
    case CellKind::Image:
        target = QString::number(m_rows.image(column, row));
        break;
    }
    return true;
}

QString GridModel::cellText(int column, int row) const
{
    QString text;
    GetCellText(column, row, text);
    return text;
}

// Called only from data after the index is checked, so it does no range test; image cells have no
// text, their index comes through ImageIndexRole.
QString GridModel::displayText(int column, int row) const
{
    switch (m_columns[column].kind) {
    case CellKind::Text:
        return m_rows.text(column, row);
    case CellKind::Number:
        return numbertext::format(m_rows.number(column, row), m_decimalSeparator);
    case CellKind::Image:
        break;
    }
    return {};
}

CellRef GridModel::CellAt(int column, int row) const
{
    // Checked only in debug builds; the setters taking a CellRef test the range again.
    Q_ASSERT(contains(column, row));
    return CellRef{column, row};
}

void GridModel::SetCellImageIndex(CellRef cell, int index)
{
    if (!contains(cell.column, cell.row))
        return;
    // A non-image column ignores the index silently, where SetCellText would throw on bad input.
    if (m_columns[cell.column].kind != CellKind::Image)
        return;
    m_rows.setImage(cell.column, cell.row, index);
    const QModelIndex at = this->index(cell.row, cell.column);
    Q_EMIT dataChanged(at, at);
}

void GridModel::SetCellHint(CellRef cell, const QString &text)
{
    if (!contains(cell.column, cell.row))
        return;
    m_rows.setHint(cell.column, cell.row, text);
    const QModelIndex at = index(cell.row, cell.column);
    Q_EMIT dataChanged(at, at);
}

void GridModel::SetColumnVisible(ColumnRef column, bool visible)
{
    if (column.number < 0 || column.number >= columnCount())
        return;
    ColumnSpec &spec = m_columns[column.number];
    // Unchanged visibility sends no signal.
    if (spec.visible == visible)
        return;
    spec.visible = visible;
    Q_EMIT columnVisibilityChanged(column.number, visible);
}

int GridModel::imageIndex(int column, int row) const
{
    return contains(column, row) && m_columns[column].kind == CellKind::Image ? m_rows.image(column, row) : 0;
}

QString GridModel::hint(int column, int row) const
{
    return contains(column, row) ? m_rows.hint(column, row) : QString();
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount() || RowCount() < 2)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // shownOrder[i] is the old row now shown at i, and newRowOf inverts it: shownOrder {2,0,1}
    // gives newRowOf {1,2,0}.
    const std::vector<int> shownOrder = sortedRowOrder(m_rows, column, order);
    std::vector<int> newRowOf(shownOrder.size());
    for (std::size_t i = 0; i < shownOrder.size(); ++i)
        newRowOf[std::size_t(shownOrder[i])] = int(i);
    m_rows.reorder(shownOrder);

    // The persistent indexes still hold old row numbers after the reorder; each is moved to its
    // row's new place, so selections and the current item stay on the same match.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after.append(index(newRowOf[std::size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes from other models and child indexes, so the unchecked cell reads below stay
    // in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ColumnSpec &spec = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.column(), index.row());
    case ImageIndexRole:
        return spec.kind == CellKind::Image ? QVariant(m_rows.image(index.column(), index.row())) : QVariant();
    case HintRole:
        return m_rows.hint(index.column(), index.row());
    case TextFitHintRole:
        return spec.textFitHint;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(spec.alignment | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return spec.background.isValid() ? QVariant(spec.background) : QVariant();
    case Qt::ForegroundRole:
        return spec.fontColor.isValid() ? QVariant(spec.fontColor) : QVariant();
    case Qt::FontRole: {
        QFont font(u"Arial"_s);
        font.setPixelSize(12); // a 14-pixel cell height
        font.setBold(spec.bold);
        return font;
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections get the base class's answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ColumnSpec &spec = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
        return spec.headerImage.isEmpty() ? spec.header : QString();
    case HeaderImageRole:
        return spec.headerImage;
    case Qt::DecorationRole:
        return spec.headerImage.isEmpty() ? QVariant() : QVariant(headerIcon(section));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

const QIcon &GridModel::headerIcon(int column) const
{
    // Built for every column on the first request; a column without a picture holds a null icon so
    // positions match column numbers.
    if (m_headerIcons.isEmpty()) {
        for (const ColumnSpec &spec : m_columns)
            m_headerIcons.append(spec.headerImage.isEmpty() ? QIcon() : QIcon(spec.headerImage));
    }
    return m_headerIcons.at(column);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    // Not editable: cells change only through the model's setters.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
