#pragma once

#include <QObject>

class FindField;
class GridView;

// Finds teams in the match grid through a find field (grid/matchsearch.h
// says what matches): typing goes to the first matching row, next and
// previous step from the current row through the matches, wrapping around.
// Finding selects the row and scrolls to it; it is not a click, so the
// detail panel keeps the match it shows.
class MatchFinder final : public QObject
{
    Q_OBJECT

public:
    // grid: with its model already set.
    MatchFinder(GridView &grid, FindField &field, QObject *parent = nullptr);

    // Opens the find field.
    void open();
    // The next or the previous match of the field's text; with no text yet,
    // opens the field to ask for one.
    void next();
    void previous();

private:
    void findFirst();
    void step(bool forward);
    void show(int row);

    GridView &m_grid;
    FindField &m_field;
};
