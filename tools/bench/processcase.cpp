/*
 * Each helper starts a QProcess, blocks until it exits and passes it to finish, which turns any
 * failure into an exception. The helpers differ only in what they keep: wall time, standard
 * output, or the instruction count callgrind prints on standard error.
 */
#include "tools/bench/processcase.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

void finish(QProcess &process)
{
    // waitForFinished(-1) waits with no timeout; false means the process never started or could
    // not be waited for.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        throw std::runtime_error(u"%1 %2 failed: %3 (exit status %4)\n%5"_s
                                     .arg(process.program(), process.arguments().join(u' '), process.errorString())
                                     .arg(process.exitCode())
                                     .arg(QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    }
}

} // namespace

double timeRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Output goes to the null device, so none of it is buffered in this process.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    // The timer starts before start(), so process creation and exit both fall inside the measured
    // time.
    timer.start();
    process.start(program, arguments);
    finish(process);
    return double(timer.nsecsElapsed()) / 1e6;
}

QByteArray runOutput(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    finish(process);
    return process.readAllStandardOutput();
}

qint64 instructionCount(const QString &program, const QStringList &arguments)
{
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty())
        return -1;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    // callgrind's profile is written to /dev/null; only the summary on standard error is read.
    process.start(valgrind, QStringList{u"--tool=callgrind"_s, u"--callgrind-out-file=/dev/null"_s, program} + arguments);
    finish(process);
    // "==123== Collected : 113479225"
    static const QRegularExpression collected(uR"(Collected\s*:\s*(\d+))"_s);
    const QRegularExpressionMatch m = collected.match(QString::fromLatin1(process.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}
