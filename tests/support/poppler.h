#pragma once

// Reading a PDF back as a reader would, with Debian's poppler-utils
// (scripts/setup.sh installs them): its text, page by page, and its
// document information. A missing tool fails the test that asks.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace poppler {

struct Run
{
    bool ok = false;
    QString out;   // standard output as UTF-8
    QString error; // why it failed, for the test's message
};

inline Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted()) {
        result.error = program + QStringLiteral(" did not start (scripts/setup.sh installs poppler-utils): ")
                       + process.errorString();
        return result;
    }
    process.waitForFinished(60000);
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        result.error = program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The text of every page, in reading order; pages are split by form feeds.
inline Run text(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// The text laid out as on the page, a line of text a line of output: a
// table's row stays on one line.
inline Run layoutText(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// The text pages, without the form feed after the last.
inline QStringList pages(const QString &text)
{
    QStringList pages = text.split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// "Title:", "Pages:", "Page size:" and the rest, as pdfinfo prints them.
inline Run info(const QString &pdf)
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
}

// One line of pdfinfo's answer, without its label: info(pdf), "Title".
inline QString infoField(const QString &info, const QString &label)
{
    for (const QString &line : info.split(QChar(u'\n'))) {
        if (line.startsWith(label + QChar(u':')))
            return line.mid(label.size() + 1).trimmed();
    }
    return {};
}

} // namespace poppler
