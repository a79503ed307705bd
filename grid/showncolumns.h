#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class GridModel;

// The grid as a reader sees it: which columns, in the order shown, under
// which captions, with the image cells' pictures named. The copy, the
// spreadsheet file and the printed draw all take the grid's texts through it.
struct ShownColumns
{
    QList<int> numbers;     // column numbers, in the order shown
    QStringList captions;   // one per number
    QStringList imageNames; // names of the image cells' pictures, by image index

    int size() const { return int(numbers.size()); }
    // The cell of row under the shown column at, as text: an image cell gives
    // its picture's name, any other cell its text.
    QString text(const GridModel &grid, int row, int at) const;
    // Whether the shown column at holds text cells, that is text from the feed.
    bool holdsText(const GridModel &grid, int at) const;
};

// The match grid's columns as the window shows them at start: 0 to 11 and
// "DBB", in number order, the sport under its name and as text.
ShownColumns matchColumnsAtStart();
