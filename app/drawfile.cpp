#include "app/drawfile.h"

#include "app/wholefile.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

QString drawfile::plainFilter()
{
    return u"CSV, comma-separated (*.csv)"_s;
}

QString drawfile::spreadsheetFilter()
{
    return u"CSV for a spreadsheet in this locale (*.csv)"_s;
}

CsvForm drawfile::formOfFilter(const QString &filter)
{
    return filter == spreadsheetFilter() ? CsvForm::Spreadsheet : CsvForm::Plain;
}

QString drawfile::save(QSaveFile &file, const QString &title, const GridModel &grid, CsvForm form)
{
    const auto failure = writeWholeFile(file, [&](QIODevice &out) { return writeDrawCsv(out, title, grid, form); });
    return failure ? failure->drawNotSaved(file.fileName()) : QString();
}
