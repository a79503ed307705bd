/*
 * The desktop services behind the Desktop interface, each one a direct call into a Qt modal dialog
 * or desktop service. Both kinds of message box go through showBox, so they share the
 * application's display name as title, plain-text rendering and a single OK button.
 */
#include "app/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &details = {})
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    // Plain text keeps characters such as < or & in a message or a file path showing as typed,
    // instead of being read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    // With the default empty details, the box shows no "Show Details" button.
    box.setDetailedText(details);
    box.exec();
}

} // namespace

void SystemDesktop::showError(QWidget *parent, const QString &message, const QString &details)
{
    showBox(parent, QMessageBox::Critical, message, details);
}

void SystemDesktop::showMessage(QWidget *parent, const QString &text)
{
    // The box breaks lines at a lone carriage return, as the message expects.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    showBox(parent, QMessageBox::NoIcon, shown);
}

void SystemDesktop::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QString SystemDesktop::saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                    const QString &filters, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters, selectedFilter);
}

void SystemDesktop::printPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    // Large enough to read a page; the dialog's own size shows a thumbnail.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.resize(screen->availableGeometry().size() * 0.75);
    // The dialog is the connection's context, so the connection ends with the dialog. Capturing
    // paint by reference holds because exec() runs the whole preview, printing included, before
    // this method returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *p) { paint(*p); });
    // Blocks until the preview closes; every page view and the final print raise paintRequested
    // again.
    dialog.exec();
}
