#pragma once

#include "grid/csvwriter.h"
#include "grid/showncolumns.h"

#include <QString>

class DrawPages;
class GridModel;
class QSaveFile;

// Saving the shown draw as a file the user chose.
namespace drawfile {

// The shown draw, as it goes into a file.
struct ShownDraw
{
    QString bookmaker;     // as its box names it
    QString title;         // the draw's own title, as the feed gives it
    const GridModel &grid; // every row, in the order shown
    ShownColumns columns;  // what the grid shows, in its order
};

// The two forms offered in the save dialog, as its filters.
QString plainFilter();
QString spreadsheetFilter();
// The form a filter of the dialog stands for.
CsvForm formOfFilter(const QString &filter);
QString filterOfForm(CsvForm form);
// The one filter of "Export as PDF".
QString pdfFilter();

// The name of the draw as a document: "FonBet - Тираж 1234", the bookmaker
// alone when there is no title.
QString documentTitle(const QString &bookmaker, const QString &title);

// A file name for the draw: "FonBet - Тираж 1234.csv" from the bookmaker,
// the title and the suffix ("csv", "pdf"). Characters that a file system
// refuses become others that read alike (a slash a hyphen, a double quote a
// single one, ...), blanks run together, and the name is kept short enough
// for any file system; the bookmaker alone when there is no title.
QString suggestedName(const QString &bookmaker, const QString &title, const QString &suffix);

// The folder a save dialog opens in: the one remembered from the last save
// while it exists, else the user's Documents folder while that exists, else
// the home folder.
QString startFolder(const QString &remembered);

// Writes the draw in form (the plain form: writeDrawCsv; the spreadsheet
// form: writeSpreadsheetCsv) through a temporary file beside the target,
// renamed over it only once everything is written: a failed write leaves no
// half-written file and an earlier file byte for byte. Returns the error
// box's text, with the path and the reason in the user's words, when it
// fails; else the empty text.
QString save(QSaveFile &file, const ShownDraw &draw, CsvForm form);

// Writes the pages as a PDF document titled documentTitle, the same way: on
// paper of the user's locale (Letter where people use it, else A4), turned
// as the pages want it, with 12 mm margins. The error box's text when it
// fails, else the empty text.
QString savePdf(QSaveFile &file, const DrawPages &pages, const QString &documentTitle);

} // namespace drawfile
