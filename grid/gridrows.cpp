/*
 * Stores cells kind by kind in flat deques of records; m_record maps each row to a record and
 * m_uses counts the rows sharing it. A cell sits at record × stride + slot in its kind's deque.
 * Readers use a row's record as it is, while every setter goes through own(), which first detaches
 * a shared record, so writing to a copied row changes only that row. Reordering permutes only
 * record numbers.
 */
#include "grid/gridrows.h"

#include <algorithm>
#include <iterator>

// Example: Image, Text, Text, Number gives slots 0, 0, 1, 0 and strides of 1 number, 2 texts and 1
// image. Hint lists start null, one per column.
GridRows::GridRows(const QList<ColumnSpec> &columns)
    : m_hints(std::size_t(columns.size()))
{
    for (const ColumnSpec &spec : columns) {
        m_kinds.push_back(spec.kind);
        switch (spec.kind) {
        case CellKind::Number:
            m_slot.push_back(m_numberStride++);
            break;
        case CellKind::Text:
            m_slot.push_back(m_textStride++);
            break;
        case CellKind::Image:
            m_slot.push_back(m_imageStride++);
            break;
        }
    }
}

void GridRows::addRecords(std::size_t count)
{
    const std::size_t records = m_uses.size() + count;
    // New records start with no users; the caller sets the count. Only existing hint lists grow.
    m_uses.resize(records, 0);
    m_numbers.resize(records * std::size_t(m_numberStride));
    m_texts.resize(records * std::size_t(m_textStride));
    m_images.resize(records * std::size_t(m_imageStride));
    for (const auto &hints : m_hints) {
        if (hints)
            hints->resize(records);
    }
}

void GridRows::append(int count)
{
    if (count < 1)
        return;
    const auto first = std::uint32_t(m_uses.size());
    addRecords(std::size_t(count));
    for (std::uint32_t record = first; record < m_uses.size(); ++record) {
        m_record.push_back(record);
        m_uses[record] = 1;
    }
}

void GridRows::appendCopy(int row)
{
    const std::uint32_t record = m_record[std::size_t(row)];
    m_record.push_back(record);
    // Shares the record instead of copying cells; the first write to either row separates them.
    ++m_uses[record];
}

void GridRows::detach(int row)
{
    const std::size_t from = m_record[std::size_t(row)];
    const std::size_t to = m_uses.size();
    // The new record is added before copying so its cells exist; the shared record stays for its
    // other rows.
    addRecords(1);
    --m_uses[from];
    m_uses[to] = 1;
    m_record[std::size_t(row)] = std::uint32_t(to);
    const auto copyRecord = [from, to](auto &cells, int stride) {
        const auto s = std::ptrdiff_t(stride);
        std::copy_n(cells.begin() + std::ptrdiff_t(from) * s, s, cells.begin() + std::ptrdiff_t(to) * s);
    };
    copyRecord(m_numbers, m_numberStride);
    copyRecord(m_texts, m_textStride);
    copyRecord(m_images, m_imageStride);
    for (const auto &hints : m_hints) {
        if (hints)
            (*hints)[to] = (*hints)[from];
    }
}

void GridRows::swapCells(GridRows &other) noexcept
{
    m_record.swap(other.m_record);
    m_uses.swap(other.m_uses);
    m_numbers.swap(other.m_numbers);
    m_texts.swap(other.m_texts);
    m_images.swap(other.m_images);
    m_hints.swap(other.m_hints);
}

void GridRows::append(GridRows &&other)
{
    Q_ASSERT(other.m_kinds == m_kinds);
    // An empty grid takes other's storage whole; clear then drops the empty storage traded back.
    if (m_record.empty()) {
        swapCells(other);
        other.clear();
        return;
    }
    // other's record numbers shift by this grid's record count: with 3 records here, other's
    // record 1 becomes 4.
    const std::size_t before = m_uses.size();
    for (const std::uint32_t record : other.m_record)
        m_record.push_back(record + std::uint32_t(before));
    m_uses.insert(m_uses.end(), other.m_uses.begin(), other.m_uses.end());
    m_numbers.insert(m_numbers.end(), other.m_numbers.begin(), other.m_numbers.end());
    m_texts.insert(m_texts.end(), std::make_move_iterator(other.m_texts.begin()),
                   std::make_move_iterator(other.m_texts.end()));
    m_images.insert(m_images.end(), other.m_images.begin(), other.m_images.end());
    for (std::size_t c = 0; c < m_hints.size(); ++c) {
        std::unique_ptr<std::deque<QString>> &mine = m_hints[c];
        const std::unique_ptr<std::deque<QString>> &theirs = other.m_hints[c];
        if (!mine && !theirs)
            continue;
        if (!mine)
            mine = std::make_unique<std::deque<QString>>();
        // A list made here is padded to this grid's record count before other's hints go after it,
        // then padded to the new total when other had none.
        mine->resize(before);
        if (theirs)
            mine->insert(mine->end(), std::make_move_iterator(theirs->begin()), std::make_move_iterator(theirs->end()));
        mine->resize(m_uses.size());
    }
    other.clear();
}

void GridRows::clear()
{
    // Kinds, slots and strides stay, so the grid keeps its columns; hint lists go back to null.
    m_record = {};
    m_uses = {};
    m_numbers = {};
    m_texts = {};
    m_images = {};
    for (auto &hints : m_hints)
        hints.reset();
}

QString GridRows::hint(int column, int row) const
{
    const auto &hints = m_hints[std::size_t(column)];
    // Read through the row's record, so rows sharing a record share a hint.
    return hints ? (*hints)[m_record[std::size_t(row)]] : QString();
}

void GridRows::setHint(int column, int row, const QString &text)
{
    auto &hints = m_hints[std::size_t(column)];
    if (!hints) {
        // An empty hint on a column without a list makes no list.
        if (text.isEmpty())
            return;
        hints = std::make_unique<std::deque<QString>>(m_uses.size());
    }
    (*hints)[ownRecord(row)] = text;
}

void GridRows::copyCells(int fromRow, int toRow, int first, int last)
{
    // Inclusive range; each setter detaches toRow if it shares a record.
    for (int column = first; column <= last; ++column) {
        switch (kind(column)) {
        case CellKind::Number:
            setNumber(column, toRow, number(column, fromRow));
            break;
        case CellKind::Text:
            setText(column, toRow, text(column, fromRow));
            break;
        case CellKind::Image:
            setImage(column, toRow, image(column, fromRow));
            break;
        }
        if (m_hints[std::size_t(column)])
            setHint(column, toRow, hint(column, fromRow));
    }
}

void GridRows::reorder(const std::vector<int> &order)
{
    // Only the row-to-record map is permuted; cells and use counts stay where they are.
    Q_ASSERT(order.size() == m_record.size());
    std::vector<std::uint32_t> records;
    records.reserve(order.size());
    for (const int row : order)
        records.push_back(m_record[std::size_t(row)]);
    m_record = std::move(records);
}
