#pragma once

#include "grid/csvwriter.h"
#include "grid/writefailure.h"
#include "views/gridview.h"

#include <QPoint>

#include <QString>

#include <memory>
#include <optional>

class QSettings;

// What the window keeps between runs: where it stood, how the user arranged
// the match grid's columns, and where and in which form the draw was last
// saved. Kept as an INI file in the platform's usual place for a user's
// settings.
namespace windowsettings {

// The folder the draw was last saved or exported to, and the CSV form last
// chosen.
struct SaveChoice
{
    QString folder; // empty before the first save
    std::optional<CsvForm> form;
};

struct Stored
{
    std::optional<QPoint> position;
    std::optional<GridView::Arrangement> matchColumns;
    SaveChoice save;
};

// The program's settings.
std::unique_ptr<QSettings> open();
// Their file.
QString filePath();

// What the file at path holds; nothing for what is missing. A file the
// program would not have written (none of its keys, a key that doesn't read
// as its kind, unreadable, or larger than any it writes) is set aside as
// path + ".bad", replacing an earlier one, and gives nothing, as a first
// run; the next store writes a fresh file.
Stored load(const QString &path);
// Writes the file whole or not at all, with the program's keys alone: a
// failed write leaves the last good file byte for byte. The failure, or
// nothing.
std::optional<WriteFailure> store(const QString &path, const Stored &stored);

// The window's place and columns kept, with the save choice the file holds.
std::optional<WriteFailure> storeArrangement(const QString &path, std::optional<QPoint> position,
                                             std::optional<GridView::Arrangement> matchColumns);
// The save choice kept, with the rest the file holds: an empty folder or no
// form leaves that one as it was.
std::optional<WriteFailure> storeSaveChoice(const QString &path, const SaveChoice &choice);

} // namespace windowsettings
