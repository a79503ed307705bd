#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs of the companion programs, each in a fresh process. A run that fails
// to start, crashes or exits with a status other than 0 throws
// std::runtime_error with a message and what it wrote to standard error,
// so that servers and folders the bench made are cleaned up on the way out;
// otherwise standard error is dropped (the window's start-up warns about
// the offscreen platform).

// The wall time from start to exit, in milliseconds, with standard output
// thrown away.
double timeRun(const QString &program, const QStringList &arguments);

// What the program printed.
QByteArray runOutput(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The instructions the program ran, as callgrind counts them (its standard
// output thrown away); -1 where valgrind is not installed.
qint64 instructionCount(const QString &program, const QStringList &arguments);
