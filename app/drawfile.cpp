/*
 * Builds the file names, dialog filters and start folder used when saving the shown draw, and
 * writes CSV or PDF through writeWholeFile. The error text for the error box comes back as a
 * string, empty on success. suggestedName turns a document title into a file name by replacing
 * refused characters, collapsing blanks, trimming, shortening and avoiding device names, in that
 * order.
 */
#include "app/drawfile.h"

#include "app/wholefile.h"
#include "grid/writeall.h"
#include "grid/tablewriter.h"
#include "views/drawpages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// What stands for a character that Windows, macOS or Linux refuse in a
// file name; 0 for none.
QChar standIn(QChar c)
{
    // For example "A/B: C?" becomes "A-B- C_".
    switch (c.unicode()) {
    case u'/':
    case u'\\':
    case u'|':
    case u':':
        return u'-';
    case u'"':
        return u'\'';
    case u'<':
        return u'(';
    case u'>':
        return u')';
    case u'?':
    case u'*':
        return u'_';
    default:
        break;
    }
    // Control characters become a space, which suggestedName then merges with neighbouring blanks;
    // a null QChar means the character is kept.
    return c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : QChar();
}

// Names Windows keeps for devices, whatever the suffix.
bool isDeviceName(const QString &base)
{
    static const QStringList names{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    const QString upper = base.toUpper();
    if (names.contains(upper))
        return true;
    // Only four-letter names match, so "COM1" and "lpt9" count, while "COM0" and "COM10" do not.
    return upper.size() == 4 && (upper.startsWith(u"COM"_s) || upper.startsWith(u"LPT"_s))
           && upper.back() >= u'1' && upper.back() <= u'9';
}

// Most file systems take 255 bytes a name; a Cyrillic letter is two in UTF-8.
constexpr qsizetype kMaxNameBytes = 200;

} // namespace

QString drawfile::plainFilter()
{
    return QCoreApplication::translate("drawfile", "CSV, comma-separated (*.csv)");
}

QString drawfile::spreadsheetFilter()
{
    return QCoreApplication::translate("drawfile", "CSV for a spreadsheet in this locale (*.csv)");
}

QString drawfile::pdfFilter()
{
    return QCoreApplication::translate("drawfile", "PDF document (*.pdf)");
}

CsvForm drawfile::formOfFilter(const QString &filter)
{
    // An exact text comparison with the translated filter, so both sides must be translated the
    // same way.
    return filter == spreadsheetFilter() ? CsvForm::Spreadsheet : CsvForm::Plain;
}

QString drawfile::filterOfForm(CsvForm form)
{
    return form == CsvForm::Spreadsheet ? spreadsheetFilter() : plainFilter();
}

QString drawfile::documentTitle(const QString &bookmaker, const QString &title)
{
    // A title that is only whitespace leaves the bookmaker alone.
    return title.trimmed().isEmpty() ? bookmaker : bookmaker + u" - "_s + title;
}

QString drawfile::suggestedName(const QString &bookmaker, const QString &title, const QString &suffix)
{
    const QString joined = documentTitle(bookmaker, title);
    QString name;
    for (const QChar c : joined) {
        const QChar in = standIn(c);
        const QChar out = in.isNull() ? c : in;
        // Skips a blank at the start and a blank after a blank, so "A \t B" becomes "A B".
        if (out.isSpace() && (name.isEmpty() || name.back() == u' '))
            continue;
        name += out.isSpace() ? QChar(u' ') : out;
    }
    // Windows drops trailing blanks and dots; a leading dot hides the file.
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'.'))
        name.chop(1);
    while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'.'))
        name.remove(0, 1);
    // Shortens by UTF-8 bytes, not characters. It removes two units when the last one is a low
    // surrogate so a pair is never split, then drops any blanks or dots this exposes at the end.
    while (name.toUtf8().size() > kMaxNameBytes) {
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
        while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'.'))
            name.chop(1);
    }
    if (name.isEmpty())
        //: a file name for a draw whose name leaves nothing a file system takes
        name = QCoreApplication::translate("drawfile", "draw");
    // Checked after trimming, so a draw named "nul" gives "nul_.csv".
    if (isDeviceName(name))
        name += u'_';
    // The suffix comes after the length limit, so the whole name can exceed kMaxNameBytes by the
    // suffix's length.
    return name + u'.' + suffix;
}

QString drawfile::startFolder(const QString &remembered)
{
    if (!remembered.isEmpty() && QDir(remembered).exists())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString drawfile::save(QSaveFile &file, const ShownDraw &draw, CsvForm form)
{
    const auto failure = writeWholeFile(file, [&](QIODevice &out) {
        // The plain form takes only the title and the rows; the spreadsheet form also takes the
        // visible columns and the bookmaker.
        return form == CsvForm::Plain ? writeDrawCsv(out, draw.title, draw.grid)
                                      : writeSpreadsheetCsv(out, draw.grid, draw.columns, {draw.bookmaker, draw.title});
    });
    return failure ? failure->drawNotSaved(file.fileName()) : QString();
}

QString drawfile::savePdf(QSaveFile &file, const DrawPages &pages, const QString &documentTitle)
{
    // Made in memory, then written with every write checked: the writer
    // takes a short write for a whole one and says nothing.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, so it is gone before the buffer's bytes are
        // read.
        QPdfWriter writer(&pdf);
        writer.setTitle(documentTitle);
        writer.setCreator(u"Vorlan"_s);
        // Letter for the US measurement system, A4 for every other.
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        pages.setUpPage(writer);
        pages.paint(writer);
    }
    // The finished bytes are written through writeAll, which checks every write.
    const auto failure = writeWholeFile(file, [&pdf](QIODevice &out) { return writeAll(out, pdf.data()); });
    return failure ? failure->pdfNotSaved(file.fileName()) : QString();
}
