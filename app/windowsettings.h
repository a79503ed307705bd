#pragma once

#include "grid/writefailure.h"
#include "views/gridview.h"

#include <QPoint>

#include <memory>
#include <optional>

class QSettings;

// What the window keeps between runs: where it stood and how the user
// arranged the match grid's columns. Kept as an INI file in the platform's
// usual place for a user's settings.
namespace windowsettings {

struct Stored
{
    std::optional<QPoint> position;
    std::optional<GridView::Arrangement> matchColumns;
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

} // namespace windowsettings
