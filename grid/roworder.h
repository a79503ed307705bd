#pragma once

#include "grid/gridrows.h"

#include <Qt>

#include <vector>

// The order a header-click sort puts rows in: row numbers, row i of the
// sorted grid being the old row order[i] (what GridRows::reorder takes).
// Stable, so rows with equal cells keep their order. Numbers and image
// indices sort by value, read once into one array; texts as
// QString::localeAwareCompare orders them (the default locale's collation;
// an empty text lowest), each distinct text turned into a collation key once
// and its rows sorted by its rank, rather than collated anew in every
// comparison.
std::vector<int> sortedRowOrder(const GridRows &rows, int column, Qt::SortOrder order);
