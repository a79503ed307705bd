#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class GridModel;
class QIODevice;
struct ShownColumns;

// The grid as its reader sees it (ShownColumns), written as a table: what
// Ctrl+C copies and what the spreadsheet form of "Save draw as" saves. The
// plain form, the one programs read, is writeDrawCsv's.
enum class TableForm {
    // For the clipboard: fields split by tabs, lines ended by LF; a tab or
    // line break inside a field becomes a blank.
    TabSeparated,
    // For a spreadsheet set up for the user's locale: fields split by ";"
    // where the decimal separator is a comma, else by ","; a field quoted, its
    // quotes doubled, when it holds the separator, a quote, CR or LF; records
    // ended by LF.
    Spreadsheet,
};

// Feed text that a spreadsheet would take for a formula ("=...", "+...",
// "-...", "@...") is written after an apostrophe, which spreadsheets show as
// text. A lone "-", as a feed gives for a missing date, is left alone.
//
// The records: when title is given, one record with its fields, filled up
// with empty fields to the shown column count (a spreadsheet shows it as the
// sheet's title row); a record with the captions; then one record per row
// given, in that order, with the shown columns' texts in the grid's locale
// form.
QString tableText(const GridModel &grid, const ShownColumns &shown, const QList<int> &rows, TableForm form,
                  const QStringList &title = {});

// Every row of the grid in the spreadsheet form, in UTF-8 after a byte order
// mark, written a block at a time; false when the device refuses a write.
bool writeSpreadsheetCsv(QIODevice &out, const GridModel &grid, const ShownColumns &shown,
                         const QStringList &title);
