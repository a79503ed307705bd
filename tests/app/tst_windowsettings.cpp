/*
 * Checks what the window keeps in its INI settings file between runs: its place, the match grid's
 * column widths and order, and the save choice. It covers how that state comes back on the next
 * start, how it is pulled onto the screen, and how damaged or foreign files give a first run or
 * are moved to a ".bad" file. It also covers full-disk closes and round trips through
 * windowsettings' store and load. The OwnSettings member points QSettings at a temporary folder
 * before init() clears the files. Each test opens a Fixture whose close writes the settings; a
 * later Fixture in the same test reads them back.
 */
#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include "tests/support/filesizelimit.h"
#endif

using namespace Qt::StringLiterals;

namespace {

// A file that can't be opened reads as an empty array, so a missing file and an empty one compare
// the same.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSettings(const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(OwnSettings::file()).path()));
    QFile file(OwnSettings::file());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString asideFile()
{
    // The set-aside copy sits next to the settings file, under the same name with ".bad" appended.
    return OwnSettings::file() + u".bad"_s;
}

QByteArray binaryJunk(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so a failing row can be repeated.
    QRandomGenerator random(20);
    // Fills whole 32-bit words: 3000 bytes take 750 words, which covers every byte.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

// The arrangement the window keeps between runs.
class WindowSettingsTest : public QObject
{
    Q_OBJECT

    // From the start: init() and the tests' own writes go to the test's
    // settings, never the user's.
    OwnSettings m_settings;

private Q_SLOTS:
    // Every test starts as a first run.
    void init()
    {
        // Both removals may find nothing to remove, which is the first-run state the tests want.
        QFile::remove(OwnSettings::file());
        QFile::remove(asideFile());
    }

    // Column widths and order and the window's place last from one run to the
    // next; the pick column shown is still the stored one.
    void arrangementKeptBetweenRuns()
    {
        GridView::Arrangement first;
        QPoint centred;
        {
            Fixture f;
            first = f.form.NX->arrangement();
            centred = f.form.pos();
            QHeaderView *header = f.form.NX->horizontalHeader();
            // Puts the Away column at visual position 1, which the next run must show at the same
            // place.
            header->moveSection(header->visualIndex(matchcol::Away), 1);
            f.form.NX->setColumnWidth(matchcol::Home, 160);
            f.click(f.form.pickBoxes[0]);
            f.form.move(centred + QPoint(-30, 20));
            QVERIFY(f.form.close());
        }
        // The settings file exists only because the window's close wrote it.
        QVERIFY(QFile::exists(OwnSettings::file()));
        Fixture again;
        QCOMPARE(again.form.pos(), centred + QPoint(-30, 20));
        QCOMPARE(again.form.NX->columnWidth(matchcol::Home), 160);
        QCOMPARE(again.form.NX->horizontalHeader()->logicalIndex(1), int(matchcol::Away));
        // The pick column clicked before closing is not carried over: the next run shows only DBB,
        // with the default pick box checked.
        QCOMPARE(again.visiblePickColumns(), QList<int>{matchcol::DBB});
        QVERIFY(again.form.pickBoxes[TForm1::kDefaultPickBox]->isChecked());

        // The header's first action restores the first-run widths and order captured before any
        // change.
        QAction *reset = again.form.NX->horizontalHeader()->actions().value(0);
        QVERIFY(reset);
        reset->trigger();
        QCOMPARE(again.form.NX->arrangement().widths, first.widths);
        QCOMPARE(again.form.NX->arrangement().order, first.order);
    }

    // A remembered place is kept where the whole window fits on the screen,
    // and otherwise moved just far enough in to show all of it.
    void positionRestoredOnScreen_data()
    {
        // The stored place: a corner of the screen's available area, plus an offset.
        QTest::addColumn<Qt::Corner>("corner");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("keptAsStored");

        QTest::newRow("fits") << Qt::TopLeftCorner << QPoint(10, 10) << true;
        QTest::newRow("bottom edge, 53 pixels shown") << Qt::BottomLeftCorner << QPoint(10, -53) << false;
        QTest::newRow("right edge, 400 pixels shown") << Qt::TopRightCorner << QPoint(-400, 10) << false;
        QTest::newRow("left of the area") << Qt::TopLeftCorner << QPoint(-200, 20) << false;
        QTest::newRow("above the area") << Qt::TopLeftCorner << QPoint(20, -10) << false;
    }

    void positionRestoredOnScreen()
    {
        QFETCH(Qt::Corner, corner);
        QFETCH(QPoint, offset);
        QFETCH(bool, keptAsStored);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
        const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
        // Takes the named corner of the available area and adds the offset. For an area at 0,0 of
        // 1920x1040, BottomLeftCorner with offset 10,-53 gives 10,987.
        const QPoint stored = QPoint(right ? area.x() + area.width() : area.x(),
                                     bottom ? area.y() + area.height() : area.y())
                              + offset;
        // Only the position is written; the columns are left unstored.
        windowsettings::storeArrangement(windowsettings::filePath(), stored, std::nullopt);

        Fixture f;
        const QRect frame = f.form.frameGeometry();
        // In every row the whole frame must lie inside the available area, whether the place was
        // kept or moved.
        QVERIFY2(area.contains(frame), qPrintable(u"%1,%2 %3x%4 not inside the area"_s.arg(frame.x())
                                                       .arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // Only the "fits" row may keep the exact stored point; every other row must have been
        // moved.
        QCOMPARE(f.form.pos() == stored, keptAsStored);
    }

    void damagedSettingsGiveTheFirstRun_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not a settings file") << "\x00\xff\xfe garbage [[[ = = \n\x01"_ba;
        QTest::newRow("words for numbers")
            << "[window]\nposition=a, b\n[matchGrid]\ncolumnWidths=x\ncolumnOrder=y\n"_ba;
        QTest::newRow("too few columns")
            << "[window]\nposition=-5000, -5000\n[matchGrid]\ncolumnWidths=50, 50\ncolumnOrder=1, 0\n"_ba;
        QTest::newRow("order not a permutation")
            << ("[matchGrid]\ncolumnWidths=" + QByteArray("50, ").repeated(31) + "50\ncolumnOrder="
                + QByteArray("3, ").repeated(31) + "3\n");
    }

    void damagedSettingsGiveTheFirstRun()
    {
        QFETCH(QByteArray, file);
        GridView::Arrangement first;
        QPoint centred;
        {
            Fixture f;
            first = f.form.NX->arrangement();
            centred = f.form.pos();
        }
        // Overwrites whatever the first fixture's run left with the damaged bytes.
        QVERIFY(QDir().mkpath(QFileInfo(OwnSettings::file()).path()));
        QFile damaged(OwnSettings::file());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(file);
        damaged.close();

        Fixture f;
        QCOMPARE(f.form.pos(), centred);
        QCOMPARE(f.form.NX->arrangement().widths, first.widths);
        QCOMPARE(f.form.NX->arrangement().order, first.order);
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::DBB});
        // A damaged file also leaves the window on the About page, as on a first start.
        QCOMPARE(f.form.Page->currentIndex(), int(TForm1::kAboutPage));
    }

    void junkSettingsAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("setAside");
        // Rows marked true are files the program would not have written; those marked false hold
        // at least one of its keys.
        QTest::newRow("10 MB of binary junk") << binaryJunk(10 * 1024 * 1024) << true;
        QTest::newRow("3 KB of binary junk") << binaryJunk(3000) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("none of the program's keys") << "[colours]\nbackground=red\nfont=Arial\n"_ba << true;
        QTest::newRow("position in words") << "[window]\nposition=left, top\n"_ba << true;
        QTest::newRow("position of three numbers") << "[window]\nposition=1, 2, 3\n"_ba << true;
        QTest::newRow("widths in words") << "[matchGrid]\ncolumnWidths=wide\ncolumnOrder=1, 0\n"_ba << true;
        QTest::newRow("order with a gap") << "[window]\nposition=10, 20\n[matchGrid]\ncolumnOrder=1, , 0\n"_ba
                                          << true;
        QTest::newRow("the program's key") << "[window]\nposition=10, 20\n"_ba << false;
        QTest::newRow("the save choice alone") << "[save]\ncsvForm=plain\nfolder=%2Fhome\n"_ba << false;
        // A save section is not enough on its own: a csvForm value the program doesn't know gets
        // the file set aside.
        QTest::newRow("a form of another kind") << "[save]\ncsvForm=excel\n"_ba << true;
        QTest::newRow("the program's keys among others")
            << "[window]\nposition=10, 20\nsize=400, 300\n[colours]\nbackground=red\n"_ba << false;
        // Numbers, only not for this grid: the window refuses them.
        QTest::newRow("columns that don't fit")
            << "[matchGrid]\ncolumnWidths=50, 50\ncolumnOrder=1, 0\n"_ba << false;
    }

    // A file the program would not have written is set aside whole at
    // start, and closing writes a fresh one with the program's keys alone;
    // one it would have written stays until then.
    void junkSettingsAreSetAside()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, setAside);
        writeSettings(file);

        Fixture f;
        // The decision is made when the window starts, before any close.
        QCOMPARE(QFile::exists(asideFile()), setAside);
        if (setAside) {
            // The set-aside file holds the original bytes unchanged, and the settings file is gone
            // until the close.
            QCOMPARE(contents(asideFile()), file);
            QVERIFY(!QFile::exists(OwnSettings::file()));
        } else {
            QCOMPARE(contents(OwnSettings::file()), file);
        }
        QVERIFY(f.form.close());

        QSettings fresh(OwnSettings::file(), QSettings::IniFormat);
        QCOMPARE(fresh.status(), QSettings::NoError);
        QStringList keys = fresh.allKeys();
        keys.sort();
        // A close writes only the program's keys. For "the program's keys among others",
        // window/size and colours/background are dropped and only these three remain.
        QStringList expected{u"matchGrid/columnOrder"_s, u"matchGrid/columnWidths"_s, u"window/position"_s};
        // Save keys survive only from a kept file that had them; a set-aside save section is not
        // carried over.
        if (!setAside && file.contains("[save]"))
            expected = QStringList{u"matchGrid/columnOrder"_s, u"matchGrid/columnWidths"_s, u"save/csvForm"_s,
                                   u"save/folder"_s, u"window/position"_s};
        QCOMPARE(keys, expected);
        // The written position is the one the window was at when it closed.
        QCOMPARE(windowsettings::load(OwnSettings::file()).position, f.form.pos());
        QCOMPARE(QFile::exists(asideFile()), setAside);
        if (setAside)
            QCOMPARE(contents(asideFile()), file);
    }

    void fullDiskKeepsTheLastGoodSettings_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<qint64>("room"); // bytes a file may hold
        QTest::newRow("over good settings, no room") << true << qint64(0);
        QTest::newRow("over good settings, room for 40 bytes") << true << qint64(40);
        QTest::newRow("first run, room for 40 bytes") << false << qint64(40);
    }

    // Closing on a full disk leaves the last good settings byte for byte and
    // no partial file; a later close with room keeps the arrangement.
    void fullDiskKeepsTheLastGoodSettings()
    {
#ifndef Q_OS_UNIX
        // The full disk is simulated with a per-process file size limit, which is only available
        // on Unix.
        QSKIP("a full disk is made with a file size limit");
#else
        QFETCH(bool, earlier);
        QFETCH(qint64, room);
        // Width 150 is written first so that there are earlier good settings to protect.
        if (earlier) {
            Fixture f;
            f.form.NX->setColumnWidth(matchcol::Home, 150);
            QVERIFY(f.form.close());
        }
        const QByteArray good = contents(OwnSettings::file());
        QCOMPARE(good.isEmpty(), !earlier);
        const QDir folder = QFileInfo(OwnSettings::file()).dir();
        // The folder's file list is recorded so that any leftover partial or temporary file shows
        // up.
        const QStringList files = folder.entryList(QDir::Files);

        Fixture f;
        f.form.NX->setColumnWidth(matchcol::Home, 170);
        {
            // The limit holds only for this close and is lifted when the scope ends.
            const FileSizeLimit limit(room);
            QVERIFY(limit.applied());
            QVERIFY(f.form.close());
        }
        QCOMPARE(contents(OwnSettings::file()), good);
        // On the first-run row no settings file may appear at all, not even an empty one.
        QCOMPARE(QFile::exists(OwnSettings::file()), earlier);
        QCOMPARE(folder.entryList(QDir::Files), files);

        // The second close has room, and the width 170 set before the failed close must now reach
        // the file.
        f.form.show();
        QVERIFY(f.form.close());
        Fixture again;
        QCOMPARE(again.form.NX->columnWidth(matchcol::Home), 170);
#endif
    }

    void storedAsRead_data()
    {
        QTest::addColumn<std::optional<QPoint>>("position");
        QTest::addColumn<bool>("columns");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("form"); // -1: none
        const QString plain = u"/home/user/Documents"_s;
        QTest::newRow("both") << std::optional<QPoint>(QPoint(12, 34)) << true << QString() << -1;
        QTest::newRow("left of and above the screen") << std::optional<QPoint>(QPoint(-1920, -5)) << true
                                                      << QString() << -1;
        QTest::newRow("columns only") << std::optional<QPoint>() << true << QString() << -1;
        QTest::newRow("position only") << std::optional<QPoint>(QPoint(0, 0)) << false << QString() << -1;
        QTest::newRow("save choice only") << std::optional<QPoint>() << false << plain << int(CsvForm::Spreadsheet);
        QTest::newRow("everything") << std::optional<QPoint>(QPoint(5, 6)) << true << plain << int(CsvForm::Plain);
        // What QSettings would otherwise split, unquote or escape.
        QTest::newRow("folder of awkward characters")
            << std::optional<QPoint>() << false
            << u"/home/Иван/Тиражи, 2026; \"лучшие\" = 100% [ok] \\ #1 ё"_s << -1;
        QTest::newRow("Windows folder") << std::optional<QPoint>() << false << u"C:\\Users\\Иван\\Мои документы"_s
                                        << int(CsvForm::Spreadsheet);
    }

    // What store writes, QSettings reads back as it was stored.
    void storedAsRead()
    {
        QFETCH(std::optional<QPoint>, position);
        QFETCH(bool, columns);
        QFETCH(QString, folder);
        QFETCH(int, form);
        windowsettings::Stored stored;
        stored.position = position;
        if (columns)
            stored.matchColumns = GridView::Arrangement{{25, 20, 65, 2000}, {3, 0, 2, 1}};
        stored.save.folder = folder;
        if (form >= 0)
            stored.save.form = CsvForm(form);
        const QString path = OwnSettings::file();
        // An empty result means the write succeeded; otherwise reason() gives the message for the
        // failure.
        const auto failure = windowsettings::store(path, stored);
        QVERIFY2(!failure, qPrintable(failure ? failure->reason() : QString()));

        const windowsettings::Stored read = windowsettings::load(path);
        QCOMPARE(read.position, position);
        QCOMPARE(read.matchColumns.has_value(), columns);
        if (columns) {
            QCOMPARE(read.matchColumns->widths, stored.matchColumns->widths);
            QCOMPARE(read.matchColumns->order, stored.matchColumns->order);
        }
        QCOMPARE(read.save.folder, folder);
        // With form -1 both sides stay unset, so the comparison also checks that load reads no
        // form from a file without one.
        QCOMPARE(read.save.form, stored.save.form);
        // Files that store itself wrote are never set aside by load.
        QVERIFY(!QFile::exists(asideFile()));
    }

    // The window's place and the save choice are kept by different hands at
    // different times; neither store loses what the other kept.
    void arrangementAndSaveChoiceKeepEachOther()
    {
        const QString path = OwnSettings::file();
        // Each store returns an empty result on success, hence the negations.
        QVERIFY(!windowsettings::storeSaveChoice(path, {u"/home/user/Тиражи"_s, CsvForm::Spreadsheet}));
        QVERIFY(!windowsettings::storeArrangement(path, QPoint(40, 50), std::nullopt));
        // An empty folder doesn't overwrite the stored one: the folder stays "/home/user/Тиражи"
        // while the form becomes Plain.
        QVERIFY(!windowsettings::storeSaveChoice(path, {QString(), CsvForm::Plain}));

        const windowsettings::Stored read = windowsettings::load(path);
        // The position written between the two save-choice stores survives the second of them.
        QCOMPARE(read.position, std::optional<QPoint>(QPoint(40, 50)));
        QCOMPARE(read.save.folder, u"/home/user/Тиражи"_s);
        QCOMPARE(read.save.form, std::optional<CsvForm>(CsvForm::Plain));
        QVERIFY(!QFile::exists(asideFile()));
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn, calling init() before
// each test.
QTEST_MAIN(WindowSettingsTest)
#include "tst_windowsettings.moc"
