#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

// The program's look: the Fusion style under SkinStyle, the window font, the
// application icon, and dialogs, and the caption's menu and hints, skinned
// as they appear. Called once, before
// any window is made.
void applySkin(QApplication &app);

// Skins a window's parts: the SkinCaption's title face and colours, and the
// tab row of the page control (skin element "tab"), which SkinStyle draws;
// the style sheet goes on the page the control opens on as it is added, and
// on each other page when it is first shown. Called once a window has its
// caption and page control, before pages are added.
// (The window's ground and frame, the caption and the page control's pane
// and tabs are SkinStyle's.)
void applySkin(QWidget &window);

// The skin's style sheet as stored in the resources, read once; empty when
// it is missing.
QString skinStyleSheet();

// The named sections of the style sheet (their "---- Name ----" headings),
// one after the other; a section the sheet lacks is left out with a warning.
QString skinSections(const QStringList &names);

// The application icon in all its sizes, each decoded when first shown.
QIcon applicationIcon();
