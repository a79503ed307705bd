#pragma once

#include <QList>
#include <QString>

class GridModel;

// Finding a team in the match grid: a row matches when its home team, away
// team or league (the sport cell's hint) holds the text, compared without
// regard to case and with "ё" taken as "е", so that a search typed without
// the diaeresis, as most people type Russian, finds the name that has it.
namespace matchsearch {

enum class Direction { Forward, Backward };

// Whether text holds needle, compared as above. The empty needle is in every text.
bool contains(QStringView text, QStringView needle);

bool rowMatches(const GridModel &grid, int row, QStringView needle);

// The next matching row after from (Forward) or before it (Backward),
// wrapping around at the end, from itself last; -1 when no row matches or
// needle is empty. from -1 searches every row, from the first (Forward) or
// the last (Backward).
int find(const GridModel &grid, QStringView needle, int from, Direction direction);

// Every matching row, top to bottom; none for the empty needle.
QList<int> matchingRows(const GridModel &grid, QStringView needle);

} // namespace matchsearch
