#pragma once

#include "app/desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

// The desktop of a benchmark run, which has no user to answer: any box,
// dialog or browser the window asks for ends the run, saying which.
class BenchDesktop final : public Desktop
{
public:
    void showError(QWidget *, const QString &message, const QString &) override
    {
        fail(QStringLiteral("error box: ") + message);
    }
    void showMessage(QWidget *, const QString &text) override { fail(QStringLiteral("message: ") + text); }
    void openUrl(const QUrl &url) override { fail(QStringLiteral("the browser was asked for ") + url.toString()); }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        fail(QStringLiteral("the save dialog was asked for"));
    }
    void printPreview(QWidget *, QPrinter &, const std::function<void(QPrinter &)> &) override
    {
        fail(QStringLiteral("the print preview was asked for"));
    }

private:
    [[noreturn]] static void fail(const QString &why)
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()), qPrintable(why));
        std::exit(1);
    }
};
