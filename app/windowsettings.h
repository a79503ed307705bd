#pragma once

#include "grid/csvwriter.h"
#include "views/gridview.h"

#include <QPoint>

#include <memory>
#include <optional>

class QSettings;

// What the window keeps between runs: where it stood, how the user arranged
// the match grid's columns, and where and in which form the draw was last
// saved. Kept with QSettings in the platform's usual place for a user's
// settings.
namespace windowsettings {

struct Stored
{
    std::optional<QPoint> position;
    std::optional<GridView::Arrangement> matchColumns;
};

// The program's settings.
std::unique_ptr<QSettings> open();

// What the settings hold; a missing or damaged file, or a value that doesn't
// read as its kind, gives nothing for it.
Stored load(QSettings &settings);
void store(QSettings &settings, const Stored &stored);

// The folder the draw was last saved or exported to, and the CSV form last
// chosen.
struct SaveChoice
{
    QString folder; // empty before the first save
    std::optional<CsvForm> form;
};
SaveChoice loadSaveChoice(QSettings &settings);
// Keeps what choice holds: an empty folder or no form leaves that one as it was.
void storeSaveChoice(QSettings &settings, const SaveChoice &choice);

} // namespace windowsettings
