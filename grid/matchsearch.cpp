/*
 * Searches the home, away and sport-hint cells of the match grid without regard to case, reading
 * straight from GridRows.
 */
#include "grid/matchsearch.h"

#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"

namespace {

char16_t folded(QChar c)
{
    // Case folding turns Ё into ё, so this one replacement covers both.
    const char16_t f = c.toCaseFolded().unicode();
    return f == u'ё' ? u'е' : f;
}

} // namespace

bool matchsearch::contains(QStringView text, QStringView needle)
{
    const qsizetype n = needle.size();
    // A plain scan from each start; the empty needle matches at once, at 0.
    for (qsizetype at = 0; at + n <= text.size(); ++at) {
        qsizetype i = 0;
        while (i < n && folded(text[at + i]) == folded(needle[i]))
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

bool matchsearch::rowMatches(const GridModel &grid, int row, QStringView needle)
{
    const GridRows &cells = grid.cells();
    return contains(cells.text(matchcol::Home, row), needle) || contains(cells.text(matchcol::Away, row), needle)
           || contains(cells.hint(matchcol::Sport, row), needle);
}

int matchsearch::find(const GridModel &grid, QStringView needle, int from, Direction direction)
{
    const int rows = grid.RowCount();
    if (needle.isEmpty() || rows == 0)
        return -1;
    if (from < 0 || from >= rows)
        from = direction == Direction::Forward ? rows - 1 : 0;
    // Backward steps by rows − 1, which is −1 modulo rows: with 5 rows, from 2 Backward visits 1,
    // 0, 4, 3, 2; from −1 Forward starts at 4 + 1 = 0.
    const int step = direction == Direction::Forward ? 1 : rows - 1;
    for (int n = 1, row = (from + step) % rows; n <= rows; ++n, row = (row + step) % rows) {
        if (rowMatches(grid, row, needle))
            return row;
    }
    return -1;
}

QList<int> matchsearch::matchingRows(const GridModel &grid, QStringView needle)
{
    QList<int> rows;
    if (needle.isEmpty())
        return rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (rowMatches(grid, row, needle))
            rows << row;
    }
    return rows;
}
