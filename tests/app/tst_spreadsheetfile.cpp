// The spreadsheet form of "Save draw as" read back as a spreadsheet on a
// Russian desktop reads it: LC_ALL=ru_RU.UTF-8, the separator chosen from
// the locale's decimal comma, by Python's csv module.

#include "tests/app/windowfixture.h"
#include "app/drawactions.h"
#include "app/drawfile.h"
#include "views/radiobox.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <clocale>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const char *const kReader = R"py(
import csv, json, locale, sys
locale.setlocale(locale.LC_ALL, '')
separator = ';' if locale.localeconv()['decimal_point'] == ',' else ','
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    rows = list(csv.reader(f, delimiter=separator))
pool = rows[1].index('Pool 1')
print(json.dumps({'separator': separator, 'rows': rows,
                  'pool': [locale.atof(row[pool]) for row in rows[2:]]}, ensure_ascii=False))
)py";

// Three matches with decimal commas, the separators and quotes in names, a
// line break, and a Cyrillic name in the feed's Windows-1251.
QByteArray russianFeed()
{
    return "<TIRAGE>Тираж 1234 Футбол/Хоккей</TIRAGE>"_ba
           + match("Premier", "1", "\xD1\xEF\xE0\xF0\xF2\xE0\xEA"_ba /* Спартак */, "45,5")
           + match("NHL Hockey", "2", "Team \"A\"; Ltd, Co"_ba, "12,25")
           + match("Liga", "3", "Line\r\nbreak"_ba, "30");
}

QStringList strings(const QJsonArray &array)
{
    QStringList out;
    for (const QJsonValue &value : array)
        out << value.toString();
    return out;
}

} // namespace

class SpreadsheetFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A missing locale fails the test: set-up generates it.
        const char *current = std::setlocale(LC_ALL, nullptr);
        QVERIFY2(current && std::strcmp(current, "ru_RU.UTF-8") == 0, "ru_RU.UTF-8 missing: run scripts/setup.sh");
        QVERIFY2(!QStandardPaths::findExecutable(u"python3"_s).isEmpty(), "python3 missing: run scripts/setup.sh");
    }

    void readBackByPythonsCsv()
    {
        Fixture f;
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, FakeHttpServer::Answer::ok(russianFeed()));
        f.start();
        QCOMPARE(f.form.matches().decimalSeparator(), u',');
        QHeaderView *header = f.form.NX->horizontalHeader();
        header->moveSection(header->visualIndex(matchcol::Home), 1);
        f.click(f.form.pickBoxes[2]); // "One Bets Pool"
        const ShownColumns shown = f.form.NX->shownColumns();

        QTemporaryDir dir;
        f.desktop.savePath = dir.filePath(u"draw.csv"_s);
        f.desktop.saveFilter = drawfile::spreadsheetFilter();
        f.form.saveDrawAction->trigger();
        QCOMPARE(f.desktop.log, QStringList{u"save dialog"_s});

        QProcess python;
        python.start(QStandardPaths::findExecutable(u"python3"_s), {u"-c"_s, QString::fromUtf8(kReader), f.desktop.savePath});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QCOMPARE(read[u"separator"_s].toString(), u";"_s);

        const QJsonArray rows = read[u"rows"_s].toArray();
        QCOMPARE(rows.size(), 2 + f.form.matches().RowCount()); // one record per row
        for (const QJsonValue &row : rows)
            QCOMPARE(row.toArray().size(), shown.size()); // the same field count everywhere
        const QStringList title = strings(rows[0].toArray());
        QCOMPARE(title.mid(0, 2), (QStringList{u"FonBet"_s, u"Тираж 1234 Футбол/Хоккей"_s}));
        QCOMPARE(title.mid(2), QStringList(shown.size() - 2));
        QCOMPARE(strings(rows[1].toArray()), shown.captions);
        QCOMPARE(shown.captions.mid(0, 3), (QStringList{u"Sport"_s, u"Home"_s, u"#"_s}));
        QCOMPARE(shown.captions.last(), u"OBP"_s);

        QCOMPARE(strings(rows[2].toArray()).mid(0, 3), (QStringList{u"Football"_s, u"Спартак"_s, u"1"_s}));
        QCOMPARE(strings(rows[3].toArray()).mid(0, 2), (QStringList{u"Hockey"_s, u"Team \"A\"; Ltd, Co"_s}));
        QCOMPARE(strings(rows[4].toArray())[1], u"Line\r\nbreak"_s);
        // The numbers read as numbers in the locale.
        const QJsonArray pool = read[u"pool"_s].toArray();
        QCOMPARE(pool[0].toDouble(), 45.5);
        QCOMPARE(pool[1].toDouble(), 12.25);
        QCOMPARE(pool[2].toDouble(), 30.0);
    }
};

int main(int argc, char *argv[])
{
    // Before QApplication, which applies it as the window's start does.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    SpreadsheetFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spreadsheetfile.moc"
