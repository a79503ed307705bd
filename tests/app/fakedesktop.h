#pragma once

#include "app/desktop.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

using namespace Qt::StringLiterals;

// Records what the window asks of the desktop, in order, and never blocks.
struct FakeDesktop final : Desktop
{
    QStringList log;
    QString errorDetails; // of the last error box
    void showError(QWidget *, const QString &message, const QString &details) override
    {
        log << u"error: "_s + message;
        errorDetails = details;
    }
    void showMessage(QWidget *, const QString &text) override { log << u"message: "_s + text; }
    void openUrl(const QUrl &url) override { log << u"open: "_s + url.toString(); }

    // What the save dialog answers: a path (empty: cancelled) and a filter.
    QString savePath;
    QString saveFilter;
    // What it was asked with.
    QStringList filtersOffered;
    QString filterOffered;
    QString suggestedPath;
    QString saveFileName(QWidget *, const QString &, const QString &suggested, const QString &filters,
                         QString *selectedFilter) override
    {
        log << u"save dialog"_s;
        filtersOffered = filters.split(u";;"_s);
        filterOffered = *selectedFilter;
        suggestedPath = suggested;
        if (!saveFilter.isEmpty())
            *selectedFilter = saveFilter;
        return savePath;
    }

    // Where the previewed pages go, as a PDF; empty: nothing is painted.
    QString printPath;
    // The printer as the preview got it.
    QString printDocName;
    QPageLayout::Orientation printOrientation = QPageLayout::Portrait;
    void printPreview(QWidget *, QPrinter &printer, const std::function<void(QPrinter &)> &paint) override
    {
        log << u"print preview"_s;
        printDocName = printer.docName();
        printOrientation = printer.pageLayout().orientation();
        if (printPath.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        paint(printer);
    }
};
