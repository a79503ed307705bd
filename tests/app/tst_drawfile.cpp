/*
 * Tests the drawfile helpers that map file dialog filters to CSV forms, suggest file names, pick
 * the dialog's start folder, and save a draw as CSV or PDF through QSaveFile. Draw builds a small
 * grid, and written() produces the exact bytes the shared writers make for it, which a saved file
 * must match. Each failure path is forced a different way: FullDiskFile refuses writes after 40
 * bytes, FileSizeLimit caps how large a file may grow, and saveAsUser runs the save in a forked
 * child without root's rights. In every case the tests check that an earlier file is kept byte for
 * byte, that no stray file is left, and that the message names the path and the reason. Tests that
 * change HOME or folder permissions put them back before they finish.
 */
#include "app/drawfile.h"
#include "grid/csvwriter.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "grid/tablewriter.h"
#include "views/drawpages.h"
#include "tests/support/poppler.h"
#include "tests/support/filesizelimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A disk that fills up after a few bytes.
class FullDiskFile final : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

protected:
    // Each call counts the bytes it is asked to write; once the running total would pass 40 it
    // returns -1, so the device reports a failed write. Otherwise the bytes go on to QSaveFile.
    // For example, a write of 30 bytes goes through (total 30), and a following write of 15 is
    // refused because 45 > 40.
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_written + len > 40)
            return -1;
        m_written += len;
        return QSaveFile::writeData(data, len);
    }

private:
    // Only accepted writes are added, so a refused write leaves the count unchanged.
    qint64 m_written = 0;
};

// A grid of match rows with fixed contents, so saved files can be compared with the writers'
// output.
struct Draw
{
    GridModel grid{matchGridColumns()};

    explicit Draw(int rows = 3)
    {
        // The pool cells below use a comma, matching this separator.
        grid.setDecimalSeparator(u',');
        grid.AppendRows(rows);
        for (int r = 0; r < rows; ++r) {
            // With the default 3 rows the last row reads "Home team 2", which savesPdf looks for
            // in the PDF's text.
            grid.SetCellText(matchcol::Home, r, u"Home team %1"_s.arg(r));
            grid.SetCellText(matchcol::Pool1, r, u"12,5"_s);
        }
    }

    // Pairs the grid with the bookmaker "FonBet", the given title and the column order used at
    // start-up.
    drawfile::ShownDraw shown(const QString &title) const
    {
        return {u"FonBet"_s, title, grid, matchColumnsAtStart()};
    }
};

// What the shared writers write for the draw in form.
QByteArray written(const drawfile::ShownDraw &draw, CsvForm form)
{
    // The plain form is built from the title and grid alone. The spreadsheet form also uses the
    // column order and the bookmaker, and is written into an in-memory buffer.
    if (form == CsvForm::Plain)
        return drawCsv(draw.title, draw.grid);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeSpreadsheetCsv(buffer, draw.grid, draw.columns, {draw.bookmaker, draw.title});
    return bytes;
}

// Gives an empty array when the file can't be opened, so a missing file reads the same as an empty
// one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Permissions are set only after the bytes are written and the file is closed, so a read-only mode
// cannot block the write itself.
void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

// The message of a save made by an ordinary user: in a child process that
// drops root's rights first, since root writes into read-only folders and
// files alike.
QString saveAsUser(const QString &path, const Draw &draw)
{
    // The child writes its message into ends[1]; the parent reads it from ends[0].
    int ends[2];
    if (pipe(ends) != 0)
        return u"no pipe"_s;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The uid named nobody here is the one the child switches to.
        constexpr uid_t nobody = 65534;
        // Only a root process drops its rights, and setgroups and setgid come before setuid
        // because a process that is no longer root may not change its groups. If any of these
        // calls fails, the child exits with 3.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(3);
        QSaveFile file(path);
        // An empty message means the save succeeded.
        const QByteArray message = drawfile::save(file, draw.shown(u"Title"_s), CsvForm::Plain).toUtf8();
        const bool sent = write(ends[1], message.constData(), std::size_t(message.size())) == message.size();
        // _exit ends the child without running atexit handlers or static destructors inherited
        // from the parent. Status 4 means the message was not sent whole.
        _exit(sent ? 0 : 4);
    }
    // The parent closes its copy of the write end, so read() returns 0 once the child has exited.
    close(ends[1]);
    QByteArray message;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    close(ends[0]);
    int status = -1;
    // A failed fork, a failed wait, an abnormal exit or a non-zero status each give a message
    // carrying the raw status; status stays -1 when fork failed.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"the saving process failed (status %1)"_s.arg(status);
    return QString::fromUtf8(message);
}

} // namespace

class DrawFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each form maps to its filter and back, and the two filters differ.
    void filtersStandForForms()
    {
        QCOMPARE(drawfile::formOfFilter(drawfile::plainFilter()), CsvForm::Plain);
        QCOMPARE(drawfile::formOfFilter(drawfile::spreadsheetFilter()), CsvForm::Spreadsheet);
        QVERIFY(drawfile::plainFilter() != drawfile::spreadsheetFilter());
        for (CsvForm form : {CsvForm::Plain, CsvForm::Spreadsheet})
            QCOMPARE(drawfile::formOfFilter(drawfile::filterOfForm(form)), form);
    }

    void suggestedName_data()
    {
        QTest::addColumn<QString>("bookmaker");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");

        QTest::newRow("as it is") << u"FonBet"_s << u"Тираж 1234 Футбол-Хоккей"_s << u"csv"_s
                                  << u"FonBet - Тираж 1234 Футбол-Хоккей.csv"_s;
        QTest::newRow("slash") << u"FonBet"_s << u"Тираж 1234 Футбол/Хоккей"_s << u"csv"_s
                               << u"FonBet - Тираж 1234 Футбол-Хоккей.csv"_s;
        QTest::newRow("colon") << u"MarathonBet"_s << u"Тираж 12:30"_s << u"csv"_s
                               << u"MarathonBet - Тираж 12-30.csv"_s;
        QTest::newRow("double quotes") << u"1XBet"_s << u"Тираж \"Весна\""_s << u"pdf"_s
                                       << u"1XBet - Тираж 'Весна'.pdf"_s;
        // a<b>c?d*e|f\g becomes a(b)c_d_e-f-g, one replacement for each character.
        QTest::newRow("every refused character")
            << u"FonBet"_s << u"a<b>c?d*e|f\\g"_s << u"csv"_s << u"FonBet - a(b)c_d_e-f-g.csv"_s;
        QTest::newRow("line breaks and tabs run together")
            << u"FonBet"_s << u"Тираж\r\n  5\t6"_s << u"csv"_s << u"FonBet - Тираж 5 6.csv"_s;
        QTest::newRow("trailing dots and blanks") << u"FonBet"_s << u"Тираж 5. . "_s << u"csv"_s
                                                  << u"FonBet - Тираж 5.csv"_s;
        // With no title, the " - " joiner is dropped as well.
        QTest::newRow("no title") << u"FonBet"_s << QString() << u"csv"_s << u"FonBet.csv"_s;
        QTest::newRow("blank title") << u"FonBet"_s << u"  \t"_s << u"pdf"_s << u"FonBet.pdf"_s;
        // With neither a bookmaker nor a title, the name falls back to "draw".
        QTest::newRow("nothing left") << QString() << QString() << u"csv"_s << u"draw.csv"_s;
        QTest::newRow("a Windows device name") << u"CON"_s << QString() << u"csv"_s << u"CON_.csv"_s;
    }

    void suggestedName()
    {
        QFETCH(QString, bookmaker);
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        QCOMPARE(drawfile::suggestedName(bookmaker, title, suffix), name);
    }

    // Most file systems take 255 bytes a name; a long Cyrillic title is cut
    // well before, on a whole character.
    void longTitleIsCut()
    {
        // 300 Ж take 600 bytes in UTF-8 and the emoji takes 4 more. The name must fit in 210 bytes
        // and still end in Ж, so the cut falls inside the Ж run and the emoji goes entirely.
        const QString name = drawfile::suggestedName(u"FonBet"_s, QString(300, u'Ж') + u"😀"_s, u"csv"_s);
        QVERIFY2(name.toUtf8().size() <= 210, qPrintable(name));
        QVERIFY(name.startsWith(u"FonBet - ЖЖЖ"_s));
        QVERIFY(name.endsWith(u"Ж.csv"_s));
        // An unpaired surrogate would not survive the UTF-8 round trip, so equality shows the cut
        // never splits a pair.
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name); // no half of a pair
    }

    void startFolder_data()
    {
        QTest::addColumn<bool>("rememberedExists");
        QTest::addColumn<bool>("documentsExists");
        QTest::addColumn<QString>("expected"); // remembered, documents or home

        QTest::newRow("remembered") << true << true << u"remembered"_s;
        QTest::newRow("remembered folder gone") << false << true << u"documents"_s;
        QTest::newRow("no Documents folder") << false << false << u"home"_s;
    }

    // The dialog never opens in the working folder: the remembered folder,
    // else Documents, else home.
    void startFolder()
    {
        QFETCH(bool, rememberedExists);
        QFETCH(bool, documentsExists);
        QFETCH(QString, expected);
        // HOME points at a fresh folder and XDG_CONFIG_HOME is unset, so the Documents location is
        // looked up under this fake home.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        if (documentsExists)
            QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
        const QString remembered = home.filePath(u"draws"_s);
        if (rememberedExists)
            QVERIFY(QDir(home.path()).mkdir(u"draws"_s));

        // Called while the fake environment is still in place.
        const QString folder = drawfile::startFolder(remembered);
        qputenv("HOME", oldHome);
        // XDG_CONFIG_HOME is restored only if it held a value before; otherwise it stays unset.
        if (!oldConfig.isEmpty())
            qputenv("XDG_CONFIG_HOME", oldConfig);
        const QString wanted = expected == u"remembered" ? remembered
                               : expected == u"documents" ? home.filePath(u"Documents"_s)
                                                          : home.path();
        // canonicalPath resolves symlinks in the temporary path. The wanted folder exists in every
        // row, so it never comes back empty.
        QCOMPARE(QDir(folder).canonicalPath(), QDir(wanted).canonicalPath());
        // Even with no remembered folder, some folder is chosen.
        QCOMPARE(drawfile::startFolder(QString()).isEmpty(), false);
    }

    // The PDF goes where the CSV goes, the same way: whole or not at all,
    // titled as the draw, its text readable.
    void savesPdf()
    {
        Draw draw;
        // A fixed date and time keep the pages the same on every run.
        const DrawPages pages(draw.grid, matchColumnsAtStart(), u"FonBet"_s, u"Тираж 5"_s,
                              QDateTime(QDate(2025, 3, 12), QTime(14, 5)));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"draw.pdf"_s);
        {
            QSaveFile file(path);
            QCOMPARE(drawfile::savePdf(file, pages, u"FonBet - Тираж 5"_s), QString());
        }
        QVERIFY(contents(path).startsWith("%PDF-"));
        // draw.pdf is the folder's only file, so no temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.pdf"_s});
        const poppler::Run info = poppler::info(path);
        QVERIFY2(info.ok, qPrintable(info.error));
        // The PDF's title comes from the title argument, not from the pages.
        QCOMPARE(poppler::infoField(info.out, u"Title"_s), u"FonBet - Тираж 5"_s);
        QCOMPARE(poppler::infoField(info.out, u"Creator"_s), u"Vorlan"_s);
        const poppler::Run text = poppler::text(path);
        QVERIFY2(text.ok, qPrintable(text.error));
        QVERIFY2(text.out.contains(u"Home team 2"_s), qPrintable(text.out));

        // Saving into a folder that doesn't exist fails with a message naming the native path and
        // adds no file.
        const QString missing = dir.filePath(u"missing/draw.pdf"_s);
        QSaveFile file(missing);
        const QString error = drawfile::savePdf(file, pages, u"FonBet - Тираж 5"_s);
        QVERIFY2(error.startsWith(u"The PDF was not saved to "_s), qPrintable(error));
        QVERIFY(error.contains(QDir::toNativeSeparators(missing)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.pdf"_s});

        // A PDF that does not fit leaves the earlier one as it was.
        const QByteArray earlier = contents(path);
        QString full;
        {
            QSaveFile again(path);
            // The limit holds only inside this block, and the save must report the size message
            // exactly.
            const FileSizeLimit limit(1000);
            QVERIFY(limit.applied());
            full = drawfile::savePdf(again, pages, u"FonBet - Тираж 6"_s);
        }
        QCOMPARE(full, u"The PDF was not saved to %1: The file is larger than the disk or the system allows."_s
                           .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(contents(path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.pdf"_s});
    }

    void savesBothForms_data()
    {
        QTest::addColumn<CsvForm>("form");
        QTest::newRow("plain") << CsvForm::Plain;
        QTest::newRow("spreadsheet") << CsvForm::Spreadsheet;
    }

    // The file holds exactly what the shared writer writes, and replaces an
    // earlier file whole.
    void savesBothForms()
    {
        // The earlier file holds 5000 bytes, far more than the new CSV, so any of its bytes left
        // at the end would make the comparison fail.
        QFETCH(CsvForm, form);
        Draw draw;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"draw.csv"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
        old.close();

        QSaveFile file(path);
        QCOMPARE(drawfile::save(file, draw.shown(u"Тираж 5"_s), form), QString());
        QCOMPARE(contents(path), written(draw.shown(u"Тираж 5"_s), form));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.csv"_s});
    }

    void failedWriteLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("where"); // relative to a fresh folder
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("missing folder") << u"missing/draw.csv"_s << false << false << false;
        // "file" is created below as a plain file, so this path's folder is a file.
        QTest::newRow("folder is a file") << u"file/draw.csv"_s << false << false << false;
        QTest::newRow("read-only folder") << u"locked/draw.csv"_s << false << true << false;
        QTest::newRow("disk full, new file") << u"draw.csv"_s << true << false << false;
        QTest::newRow("disk full, earlier file") << u"draw.csv"_s << true << false << true;
    }

    void failedWriteLeavesNothingBehind()
    {
        QFETCH(QString, where);
        QFETCH(bool, fullDisk);
        QFETCH(bool, readOnlyFolder);
        QFETCH(bool, earlierFile);
        // Root ignores folder permissions, so this row could not fail as intended.
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("root writes into a read-only folder; the other rows cover a refused write");
        Draw draw;
        QTemporaryDir dir;
        QFile marker(dir.filePath(u"file"_s));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // "locked" exists in every row but is made read-only only in the read-only row.
        QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
        const QString path = dir.filePath(where);
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner));
        if (earlierFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The file is closed when old goes out of scope, leaving "earlier" on disk before the
            // save.
            old.write("earlier");
        }
        const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::Files);

        QString error;
        // The full-disk rows refuse every write past 40 bytes.
        if (fullDisk) {
            FullDiskFile file(path);
            error = drawfile::save(file, draw.shown(u"Title"_s), CsvForm::Spreadsheet);
        } else {
            QSaveFile file(path);
            error = drawfile::save(file, draw.shown(u"Title"_s), CsvForm::Spreadsheet);
        }
        QVERIFY2(error.startsWith(u"The draw was not saved to "_s), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), before);
        if (earlierFile)
            QCOMPARE(contents(path), "earlier"_ba);
        // Gives the owner write access again so QTemporaryDir can remove the folder and its
        // contents.
        QFile::setPermissions(dir.filePath(u"locked"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("room"); // bytes a file may hold
        QTest::addColumn<QByteArray>("earlier"); // none when empty
        // 100 copies of one line, used in the rows that save over an earlier file.
        const QByteArray earlier = QByteArray("1,1,12.03,19:30,Earlier,Draw\n").repeated(100);
        // A small draw is written in one piece that fits QFile's buffer, so
        // the disk refuses it only when the file is committed.
        QTest::newRow("small draw over an earlier file") << 3 << qint64(100) << earlier;
        QTest::newRow("small draw, new file") << 3 << qint64(100) << QByteArray();
        // 5000 rows need more than 12000 bytes, so the refusal comes in the middle of writing.
        QTest::newRow("large draw over an earlier file") << 5000 << qint64(12000) << earlier;
        QTest::newRow("large draw, new file") << 5000 << qint64(12000) << QByteArray();
        // Room for one byte less than the whole plain CSV, so only its final bytes are refused.
        QTest::newRow("room for all but the last bytes")
            << 5000 << qint64(drawCsv(u"Title"_s, Draw(5000).grid).size() - 1) << earlier;
    }

    // The disk fills up during the save: the earlier file keeps every byte,
    // no partial file is left, and the message says why with the path.
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(int, rows);
        QFETCH(qint64, room);
        QFETCH(QByteArray, earlier);
        const Draw draw(rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"draw.csv"_s);
        if (!earlier.isEmpty())
            writeFile(path, earlier, QFile::ReadOwner | QFile::WriteOwner);

        QString error;
        {
            QSaveFile file(path);
            // The limit is declared after the file, so at the end of the block it is lifted before
            // the QSaveFile is destroyed.
            const FileSizeLimit limit(room);
            QVERIFY(limit.applied());
            error = drawfile::save(file, draw.shown(u"Title"_s), CsvForm::Plain);
        }
        QCOMPARE(error, u"The draw was not saved to %1: The file is larger than the disk or the system allows."_s
                            .arg(QDir::toNativeSeparators(path)));
        if (earlier.isEmpty()) {
            // With no earlier file the folder must stay empty: no partial or temporary file
            // remains.
            QVERIFY(QDir(dir.path()).isEmpty());
        } else {
            QCOMPARE(contents(path), earlier);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.csv"_s});
        }

        // With room again, the same save goes through.
        QSaveFile again(path);
        // Once the limit is gone, the same path takes the full plain CSV.
        QCOMPARE(drawfile::save(again, draw.shown(u"Title"_s), CsvForm::Plain), QString());
        QCOMPARE(contents(path), drawCsv(u"Title"_s, draw.grid));
    }

    void reasonInTheUsersWords_data()
    {
        QTest::addColumn<QString>("where"); // relative to a fresh folder
        QTest::addColumn<QString>("reason"); // %1: the fresh folder
        QTest::addColumn<bool>("keepsEarlier");
        // Reason templates: %1 becomes the fresh folder's native path.
        const QString lockedFolder = u"The folder %1/locked can't be written to"_s;
        QTest::newRow("read-only folder, new file") << u"locked/new.csv"_s << lockedFolder << false;
        QTest::newRow("read-only folder, earlier file") << u"locked/writable.csv"_s << lockedFolder << true;
        QTest::newRow("read-only folder, earlier read-only file")
            << u"locked/readonly.csv"_s << lockedFolder << true;
        QTest::newRow("read-only file") << u"readonly.csv"_s << u"The file %1/readonly.csv is read-only"_s << true;
        QTest::newRow("missing folder") << u"missing/draw.csv"_s << u"The folder %1/missing does not exist"_s
                                        << false;
        QTest::newRow("folder is a file") << u"writable.csv/draw.csv"_s << u"%1/writable.csv is not a folder"_s
                                          << false;
        QTest::newRow("name of a folder") << u"locked"_s << u"%1/locked is a folder"_s << false;
    }

    // A save the file system refuses says why, naming the folder where the
    // folder is the cause, and leaves an earlier file as it was.
    void reasonInTheUsersWords()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QFETCH(bool, keepsEarlier);
        const Draw draw;
        QTemporaryDir dir;
        // Each set grants all three classes, so the unprivileged user in saveAsUser gets the same
        // rights as the owner.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        const QFile::Permissions enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
        // Both folders get a writable and a read-only earlier file, each holding "earlier".
        for (const QString &folder : {dir.path(), dir.filePath(u"locked"_s)}) {
            writeFile(folder + u"/writable.csv"_s, "earlier"_ba, writable);
            writeFile(folder + u"/readonly.csv"_s, "earlier"_ba, readable);
        }
        // The ordinary user may enter both folders and write only in the first.
        QVERIFY(QFile::setPermissions(dir.filePath(u"locked"_s), enterable));
        // The fresh folder stays writable to everyone; "locked" can be entered and read but not
        // written.
        QVERIFY(QFile::setPermissions(dir.path(), enterable | QFile::WriteOwner | QFile::WriteGroup
                                                      | QFile::WriteOther));
        const QString path = dir.filePath(where);
        const QStringList before = QDir(dir.filePath(u"locked"_s)).entryList(QDir::Files);

        // When the test runs as root, the save runs as the nobody user; otherwise it runs as the
        // current user.
        const QString error = saveAsUser(path, draw);
        // Write access comes back before any comparison, since a failed QCOMPARE leaves the test
        // at once and QTemporaryDir still has to clean up.
        QFile::setPermissions(dir.filePath(u"locked"_s), enterable | QFile::WriteOwner);
        // The full message is "The draw was not saved to <path>: <reason>." with both paths in
        // native form.
        QCOMPARE(error, u"The draw was not saved to %1: %2."_s.arg(QDir::toNativeSeparators(path),
                                                                   reason.arg(QDir::toNativeSeparators(dir.path()))));
        if (keepsEarlier)
            QCOMPARE(contents(path), "earlier"_ba);
        // The locked folder's listing is unchanged, so no temporary file was left there.
        QCOMPARE(QDir(dir.filePath(u"locked"_s)).entryList(QDir::Files), before);
    }
};

QTEST_MAIN(DrawFileTest)
#include "tst_drawfile.moc"
