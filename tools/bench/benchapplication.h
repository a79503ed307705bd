#pragma once

#include "feeds/vendor.h"

#include <QApplication>
#include <QString>

// What every benchmark program that shows the window sets up around its
// QApplication.
namespace benchapplication {

// Offscreen, unless the run names a platform of its own.
inline void offscreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The names the program's own application carries, which the window's
// settings, title and boxes go by.
inline void nameAsTheProgram()
{
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlan"));
    QApplication::setApplicationVersion(vendor::version);
}

} // namespace benchapplication
