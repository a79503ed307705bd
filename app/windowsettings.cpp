#include "app/windowsettings.h"

#include "app/wholefile.h"
#include "grid/writeall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kPosition = u"window/position"_s;
const QString kWidths = u"matchGrid/columnWidths"_s;
const QString kOrder = u"matchGrid/columnOrder"_s;
const QString kSaveFolder = u"save/folder"_s;
const QString kSaveForm = u"save/csvForm"_s;
const QString kPlain = u"plain"_s;
const QString kSpreadsheet = u"spreadsheet"_s;

// Far above what the program writes (under 1 KiB): a larger file is junk,
// set aside without being read key by key.
constexpr qint64 kLargestFile = 64 * 1024;

// A key's value: missing, of its kind, or of another kind.
template<typename T>
struct Read
{
    bool present = false;
    std::optional<T> value; // nothing when missing or of another kind

    bool wrongKind() const { return present && !value; }
};

// Numbers kept as a readable list, "25, 20, 65".
Read<QList<int>> numbers(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return {};
    QList<int> out;
    for (const QString &text : value.toStringList()) {
        bool ok = false;
        out << text.trimmed().toInt(&ok);
        if (!ok)
            return {true, std::nullopt};
    }
    return {true, out};
}

Read<QPoint> point(const QSettings &settings, const QString &key)
{
    const Read<QList<int>> xy = numbers(settings, key);
    if (!xy.value || xy.value->size() != 2)
        return {xy.present, std::nullopt};
    return {true, QPoint(xy.value->at(0), xy.value->at(1))};
}

void setAside(const QString &path)
{
    const QString aside = path + u".bad"_s;
    QFile::remove(aside);
    QFile::rename(path, aside);
}

// A text value as QSettings reads it back, whatever it holds: every byte but
// letters, digits and "-._~" percent-encoded, so that no comma, quote,
// semicolon or non-ASCII character needs QSettings' own escaping.
QByteArray plainValue(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString fromPlainValue(const QString &value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.toLatin1()));
}

// The settings as QSettings reads an INI file: each value under its key's
// group, in the order given.
QByteArray iniText(const QList<std::pair<QString, QByteArray>> &entries)
{
    QByteArray text;
    QString group;
    for (const auto &[key, value] : entries) {
        const qsizetype slash = key.indexOf(u'/');
        if (key.left(slash) != group) {
            group = key.left(slash);
            text += (text.isEmpty() ? "[" : "\n[") + group.toLatin1() + "]\n";
        }
        text += key.mid(slash + 1).toLatin1() + '=' + value + '\n';
    }
    return text;
}

// "25, 20, 65"
QByteArray numberList(const QList<int> &values)
{
    QByteArrayList numbers;
    for (int n : values)
        numbers << QByteArray::number(n);
    return numbers.join(", ");
}

Read<CsvForm> csvForm(const QSettings &settings)
{
    const QVariant value = settings.value(kSaveForm);
    if (!value.isValid())
        return {};
    if (value.toString() == kPlain)
        return {true, CsvForm::Plain};
    if (value.toString() == kSpreadsheet)
        return {true, CsvForm::Spreadsheet};
    return {true, std::nullopt};
}

} // namespace

std::unique_ptr<QSettings> windowsettings::open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Vorlan"_s, u"vorlan"_s);
}

QString windowsettings::filePath()
{
    return open()->fileName();
}

windowsettings::Stored windowsettings::load(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    if (file.size() > kLargestFile) {
        setAside(path);
        return {};
    }
    Stored stored;
    bool junk = false;
    {
        const QSettings settings(path, QSettings::IniFormat);
        const Read<QPoint> position = point(settings, kPosition);
        const Read<QList<int>> widths = numbers(settings, kWidths);
        const Read<QList<int>> order = numbers(settings, kOrder);
        const Read<CsvForm> form = csvForm(settings);
        const bool folder = settings.contains(kSaveFolder);
        junk = settings.status() != QSettings::NoError
            || !(position.present || widths.present || order.present || form.present || folder)
            || position.wrongKind() || widths.wrongKind() || order.wrongKind() || form.wrongKind();
        stored.position = position.value;
        if (widths.value && order.value)
            stored.matchColumns = GridView::Arrangement{*widths.value, *order.value};
        stored.save.folder = fromPlainValue(settings.value(kSaveFolder).toString());
        stored.save.form = form.value;
    }
    if (junk) {
        setAside(path);
        return {};
    }
    return stored;
}

std::optional<WriteFailure> windowsettings::store(const QString &path, const Stored &stored)
{
    // Written here rather than by QSettings, whose sync() ignores a failed
    // flush (Qt 6.4 renames the cut file over the last good one and reports
    // no error) and whose cache of the file would make reading it back prove
    // nothing.
    QList<std::pair<QString, QByteArray>> entries;
    if (stored.matchColumns) {
        entries.append({kOrder, numberList(stored.matchColumns->order)});
        entries.append({kWidths, numberList(stored.matchColumns->widths)});
    }
    if (!stored.save.folder.isEmpty())
        entries.append({kSaveFolder, plainValue(stored.save.folder)});
    if (stored.save.form)
        entries.append({kSaveForm, (*stored.save.form == CsvForm::Spreadsheet ? kSpreadsheet : kPlain).toLatin1()});
    if (stored.position)
        entries.append({kPosition, numberList({stored.position->x(), stored.position->y()})});
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = iniText(entries);
    return writeWholeFile(file, [&text](QIODevice &out) { return writeAll(out, text); });
}

std::optional<WriteFailure> windowsettings::storeArrangement(const QString &path, std::optional<QPoint> position,
                                                             std::optional<GridView::Arrangement> matchColumns)
{
    Stored stored = load(path);
    stored.position = position;
    stored.matchColumns = std::move(matchColumns);
    return store(path, stored);
}

std::optional<WriteFailure> windowsettings::storeSaveChoice(const QString &path, const SaveChoice &choice)
{
    Stored stored = load(path);
    if (!choice.folder.isEmpty())
        stored.save.folder = choice.folder;
    if (choice.form)
        stored.save.form = choice.form;
    return store(path, stored);
}
