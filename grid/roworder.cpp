#include "grid/roworder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <numeric>

namespace {

// A row's key next to its number, so the sort reads one contiguous array.
template<typename Key>
struct Keyed
{
    Key key;
    int row;
};

template<typename Key, typename Read>
std::vector<int> stableOrder(int count, Qt::SortOrder order, Read read)
{
    std::vector<Keyed<Key>> keyed;
    keyed.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row)
        keyed.push_back({read(row), row});
    if (order == Qt::AscendingOrder)
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed<Key> &a, const Keyed<Key> &b) { return a.key < b.key; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed<Key> &a, const Keyed<Key> &b) { return b.key < a.key; });
    std::vector<int> rows;
    rows.reserve(keyed.size());
    for (const Keyed<Key> &k : keyed)
        rows.push_back(k.row);
    return rows;
}

// Each row's text as its rank in the order QString::localeAwareCompare
// gives: texts it finds equal share a rank, and an empty text ranks lowest
// (-1), below any other without the collator being asked, as
// localeAwareCompare has it. A collation key is made once per distinct
// text, so a column that repeats a few texts (leagues, dates, picks) costs
// a hash look-up a row.
std::vector<int> textRanks(const GridRows &rows, int column)
{
    const int count = rows.size();
    std::vector<int> ranks(std::size_t(count), -1);
    QHash<QString, int> seen;
    QList<QString> distinct;
    for (int row = 0; row < count; ++row) {
        const QString &text = rows.text(column, row);
        if (text.isEmpty())
            continue;
        auto at = seen.constFind(text);
        if (at == seen.constEnd()) {
            at = seen.insert(text, int(distinct.size()));
            distinct.append(text);
        }
        ranks[std::size_t(row)] = *at;
    }

    std::vector<int> byOrder(std::size_t(distinct.size()));
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::vector<int> rankOf(byOrder.size());
    // The collator localeAwareCompare uses: the default locale's collation.
    const QCollator collator;
    if (collator.locale().language() == QLocale::C) {
        // Without a collation, localeAwareCompare is QString's own order,
        // in which distinct texts are never equal.
        std::sort(byOrder.begin(), byOrder.end(),
                  [&](int a, int b) { return QStringView(distinct[a]).compare(distinct[b]) < 0; });
        for (std::size_t i = 0; i < byOrder.size(); ++i)
            rankOf[std::size_t(byOrder[i])] = int(i);
    } else {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(byOrder.size());
        for (const QString &text : std::as_const(distinct))
            keys.push_back(collator.sortKey(text));
        std::sort(byOrder.begin(), byOrder.end(), [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
        int rank = 0;
        for (std::size_t i = 0; i < byOrder.size(); ++i) {
            if (i > 0 && keys[byOrder[i - 1]].compare(keys[byOrder[i]]) != 0)
                ++rank;
            rankOf[std::size_t(byOrder[i])] = rank;
        }
    }
    for (int &rank : ranks) {
        if (rank >= 0)
            rank = rankOf[std::size_t(rank)];
    }
    return ranks;
}

} // namespace

std::vector<int> sortedRowOrder(const GridRows &rows, int column, Qt::SortOrder order)
{
    switch (rows.kind(column)) {
    case CellKind::Number:
        return stableOrder<double>(rows.size(), order, [&](int row) { return rows.number(column, row); });
    case CellKind::Image:
        return stableOrder<int>(rows.size(), order, [&](int row) { return rows.image(column, row); });
    case CellKind::Text:
        break;
    }
    const std::vector<int> ranks = textRanks(rows, column);
    return stableOrder<int>(rows.size(), order, [&](int row) { return ranks[std::size_t(row)]; });
}
