/*
 * Turns the shown columns into tab-separated or spreadsheet text. writeTable feeds a title record,
 * a caption record and one record per row into a TableWriter. The writer escapes each field into a
 * block buffer and hands that buffer to a sink once it reaches kBlock characters, and once more at
 * the end. tableText's sink appends to one string; writeSpreadsheetCsv's writes UTF-8 to a device
 * after a byte order mark, and the write stops at the first refused block.
 */
#include "grid/tablewriter.h"

#include "grid/csvwriter.h"
#include "grid/gridmodel.h"
#include "grid/showncolumns.h"
#include "grid/writeall.h"

#include <QIODevice>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A text a spreadsheet would run as a formula.
bool looksLikeFormula(QStringView text)
{
    // Fewer than two characters never counts as a formula, so a lone "-" or "+" passes unchanged.
    if (text.size() < 2)
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

// Records built as text and handed on a block at a time.
class TableWriter
{
public:
    using Sink = std::function<bool(const QString &block)>;

    TableWriter(TableForm form, QChar separator, Sink sink)
        : m_form(form), m_separator(separator), m_sink(std::move(sink))
    {
    }

    void field(const QString &text, bool fromFeed)
    {
        // m_fields counts this record's fields: no separator goes before the first, and the
        // record's start in the block is kept for endRecord's empty-record check.
        if (m_fields++ > 0)
            m_block += m_separator;
        else
            m_recordStart = m_block.size();
        // The apostrophe is added before escaping, so it is quoted along with the text: with
        // separator ",", =a,b becomes "'=a,b" in quotes.
        const QString value = fromFeed && looksLikeFormula(text) ? u'\'' + text : text;
        // The tab form has no quoting, so each tab, CR or LF becomes a blank to keep fields and
        // records apart.
        if (m_form == TableForm::TabSeparated) {
            for (QChar c : value)
                m_block += c == u'\t' || c == u'\n' || c == u'\r' ? u' ' : c;
            return;
        }
        // Quoting happens only when a character could split or end the field; with separator ";",
        // a"b is written as "a""b".
        const bool quoted = std::any_of(value.begin(), value.end(), [this](QChar c) {
            return c == m_separator || c == u'"' || c == u'\r' || c == u'\n';
        });
        if (!quoted) {
            m_block += value;
            return;
        }
        m_block += u'"';
        for (QChar c : value) {
            if (c == u'"')
                m_block += u'"';
            m_block += c;
        }
        m_block += u'"';
    }

    // Ends the record; false when the sink refused a full block.
    bool endRecord()
    {
        // A lone empty field is written as "", so that no record is an empty line.
        if (m_form == TableForm::Spreadsheet && m_fields == 1 && m_block.size() == m_recordStart)
            m_block += u"\"\""_s;
        m_block += u'\n';
        m_fields = 0;
        // The block reaches the sink only once it holds kBlock characters or more; below that the
        // record stays buffered and true is returned.
        return m_block.size() < kBlock || flush();
    }

    bool flush()
    {
        // An empty block is not handed to the sink and counts as taken; the block is cleared even
        // when the sink refuses it.
        const bool taken = m_block.isEmpty() || m_sink(m_block);
        m_block.clear();
        return taken;
    }

private:
    static constexpr qsizetype kBlock = 32 * 1024;
    TableForm m_form;
    QChar m_separator;
    Sink m_sink;
    QString m_block;
    int m_fields = 0;
    qsizetype m_recordStart = 0;
};

bool writeTable(TableWriter &writer, const GridModel &grid, const ShownColumns &shown,
                const std::function<int(int)> &rowAt, int rowCount, const QStringList &title)
{
    if (!title.isEmpty()) {
        // The title record runs to the longer of the title and the shown columns, and title.value
        // gives empty fields past its end: a 2-field title over 13 shown columns adds 11 empty
        // fields. Title fields get the formula guard.
        for (int at = 0; at < std::max(int(title.size()), shown.size()); ++at)
            writer.field(title.value(at), true);
        if (!writer.endRecord())
            return false;
    }
    // Captions never get the apostrophe.
    for (const QString &caption : shown.captions)
        writer.field(caption, false);
    if (!writer.endRecord())
        return false;
    for (int n = 0; n < rowCount; ++n) {
        const int row = rowAt(n);
        // Only text columns get the formula guard, so a number such as -1.5 or an image name is
        // written as it is.
        for (int at = 0; at < shown.size(); ++at)
            writer.field(shown.text(grid, row, at), shown.holdsText(grid, at));
        if (!writer.endRecord())
            return false;
    }
    // Records still buffered are sent here, and a refused final block makes the whole write false.
    return writer.flush();
}

QChar separatorOf(TableForm form, const GridModel &grid)
{
    // The spreadsheet separator comes from csvSeparator, given the grid's decimal separator.
    return form == TableForm::TabSeparated ? u'\t' : csvSeparator(CsvForm::Spreadsheet, grid.decimalSeparator());
}

} // namespace

QString tableText(const GridModel &grid, const ShownColumns &shown, const QList<int> &rows, TableForm form,
                  const QStringList &title)
{
    QString text;
    // This sink never refuses, so writeTable's result is not needed here.
    TableWriter writer(form, separatorOf(form, grid), [&text](const QString &block) {
        text += block;
        return true;
    });
    writeTable(writer, grid, shown, [&rows](int n) { return rows.at(n); }, int(rows.size()), title);
    return text;
}

bool writeSpreadsheetCsv(QIODevice &out, const GridModel &grid, const ShownColumns &shown,
                         const QStringList &title)
{
    // The byte order mark goes first; if it fails, no record is written.
    if (!writeAll(out, "\xEF\xBB\xBF"))
        return false;
    TableWriter writer(TableForm::Spreadsheet, separatorOf(TableForm::Spreadsheet, grid),
                       [&out](const QString &block) { return writeAll(out, block.toUtf8()); });
    // Every grid row, in the grid's own order.
    return writeTable(writer, grid, shown, [](int n) { return n; }, grid.RowCount(), title);
}
