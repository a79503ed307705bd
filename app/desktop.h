#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QPrinter;
class QWidget;

// What the window asks of the desktop: message boxes, the file dialog, the
// print preview and the browser. Tests hand in their own, so no test waits
// on a modal box.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // The error box: the message under the application's title, error icon,
    // one OK; details, when given, behind the box's "Show Details".
    virtual void showError(QWidget *parent, const QString &message, const QString &details = {}) = 0;
    // A modal message with one OK and no icon, under the application's title.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // Opens the address in the user's browser; a failure isn't noticed.
    virtual void openUrl(const QUrl &url) = 0;
    // The standard dialog that asks where to save a file. filters as
    // QFileDialog takes them, ";;" between; selectedFilter names the one
    // offered first and comes back as the one chosen. Empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                 const QString &filters, QString *selectedFilter) = 0;
    // The print preview of what paint draws on printer, from which the user
    // sets the printer up and prints; paint runs for every view the preview
    // asks for and for the printing itself.
    virtual void printPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &)> &paint) = 0;
};

class SystemDesktop final : public Desktop
{
public:
    void showError(QWidget *parent, const QString &message, const QString &details = {}) override;
    void showMessage(QWidget *parent, const QString &text) override;
    void openUrl(const QUrl &url) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filters, QString *selectedFilter) override;
    void printPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &)> &paint) override;
};
