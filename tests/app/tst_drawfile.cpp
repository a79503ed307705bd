#include "app/drawfile.h"
#include "grid/csvwriter.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"
#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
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
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_written + len > 40)
            return -1;
        m_written += len;
        return QSaveFile::writeData(data, len);
    }

private:
    qint64 m_written = 0;
};

struct Draw
{
    GridModel grid{matchGridColumns()};

    explicit Draw(int rows = 3)
    {
        grid.setDecimalSeparator(u',');
        grid.AppendRows(rows);
        for (int r = 0; r < rows; ++r) {
            grid.SetCellText(matchcol::Home, r, u"Home team %1"_s.arg(r));
            grid.SetCellText(matchcol::Pool1, r, u"12,5"_s);
        }
    }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    int ends[2];
    if (pipe(ends) != 0)
        return u"no pipe"_s;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(3);
        QSaveFile file(path);
        const QByteArray message = drawfile::save(file, u"Title"_s, draw.grid, CsvForm::Plain).toUtf8();
        const bool sent = write(ends[1], message.constData(), std::size_t(message.size())) == message.size();
        _exit(sent ? 0 : 4);
    }
    close(ends[1]);
    QByteArray message;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    close(ends[0]);
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"the saving process failed (status %1)"_s.arg(status);
    return QString::fromUtf8(message);
}

} // namespace

class DrawFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filtersStandForForms()
    {
        QCOMPARE(drawfile::formOfFilter(drawfile::plainFilter()), CsvForm::Plain);
        QCOMPARE(drawfile::formOfFilter(drawfile::spreadsheetFilter()), CsvForm::Spreadsheet);
        QVERIFY(drawfile::plainFilter() != drawfile::spreadsheetFilter());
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
        QFETCH(CsvForm, form);
        Draw draw;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"draw.csv"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
        old.close();

        QSaveFile file(path);
        QCOMPARE(drawfile::save(file, u"Тираж 5"_s, draw.grid, form), QString());
        QCOMPARE(contents(path), drawCsv(u"Тираж 5"_s, draw.grid, form));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.csv"_s});
    }

    void failedWriteLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("where"); // relative to a fresh folder
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("missing folder") << u"missing/draw.csv"_s << false << false << false;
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
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("root writes into a read-only folder; the other rows cover a refused write");
        Draw draw;
        QTemporaryDir dir;
        QFile marker(dir.filePath(u"file"_s));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
        const QString path = dir.filePath(where);
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner));
        if (earlierFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::Files);

        QString error;
        if (fullDisk) {
            FullDiskFile file(path);
            error = drawfile::save(file, u"Title"_s, draw.grid, CsvForm::Spreadsheet);
        } else {
            QSaveFile file(path);
            error = drawfile::save(file, u"Title"_s, draw.grid, CsvForm::Spreadsheet);
        }
        QVERIFY2(error.startsWith(u"The draw was not saved to "_s), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), before);
        if (earlierFile)
            QCOMPARE(contents(path), "earlier"_ba);
        QFile::setPermissions(dir.filePath(u"locked"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("room"); // bytes a file may hold
        QTest::addColumn<QByteArray>("earlier"); // none when empty
        const QByteArray earlier = QByteArray("1,1,12.03,19:30,Earlier,Draw\n").repeated(100);
        // A small draw is written in one piece that fits QFile's buffer, so
        // the disk refuses it only when the file is committed.
        QTest::newRow("small draw over an earlier file") << 3 << qint64(100) << earlier;
        QTest::newRow("small draw, new file") << 3 << qint64(100) << QByteArray();
        QTest::newRow("large draw over an earlier file") << 5000 << qint64(12000) << earlier;
        QTest::newRow("large draw, new file") << 5000 << qint64(12000) << QByteArray();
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
            const FileSizeLimit limit(room);
            QVERIFY(limit.applied());
            error = drawfile::save(file, u"Title"_s, draw.grid, CsvForm::Plain);
        }
        QCOMPARE(error, u"The draw was not saved to %1: The file is larger than the disk or the system allows."_s
                            .arg(QDir::toNativeSeparators(path)));
        if (earlier.isEmpty()) {
            QVERIFY(QDir(dir.path()).isEmpty());
        } else {
            QCOMPARE(contents(path), earlier);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.csv"_s});
        }

        // With room again, the same save goes through.
        QSaveFile again(path);
        QCOMPARE(drawfile::save(again, u"Title"_s, draw.grid, CsvForm::Plain), QString());
        QCOMPARE(contents(path), drawCsv(u"Title"_s, draw.grid));
    }

    void reasonInTheUsersWords_data()
    {
        QTest::addColumn<QString>("where"); // relative to a fresh folder
        QTest::addColumn<QString>("reason"); // %1: the fresh folder
        QTest::addColumn<bool>("keepsEarlier");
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
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions writable = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        const QFile::Permissions enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
        for (const QString &folder : {dir.path(), dir.filePath(u"locked"_s)}) {
            writeFile(folder + u"/writable.csv"_s, "earlier"_ba, writable);
            writeFile(folder + u"/readonly.csv"_s, "earlier"_ba, readable);
        }
        // The ordinary user may enter both folders and write only in the first.
        QVERIFY(QFile::setPermissions(dir.filePath(u"locked"_s), enterable));
        QVERIFY(QFile::setPermissions(dir.path(), enterable | QFile::WriteOwner | QFile::WriteGroup
                                                      | QFile::WriteOther));
        const QString path = dir.filePath(where);
        const QStringList before = QDir(dir.filePath(u"locked"_s)).entryList(QDir::Files);

        const QString error = saveAsUser(path, draw);
        QFile::setPermissions(dir.filePath(u"locked"_s), enterable | QFile::WriteOwner);
        QCOMPARE(error, u"The draw was not saved to %1: %2."_s.arg(QDir::toNativeSeparators(path),
                                                                   reason.arg(QDir::toNativeSeparators(dir.path()))));
        if (keepsEarlier)
            QCOMPARE(contents(path), "earlier"_ba);
        QCOMPARE(QDir(dir.filePath(u"locked"_s)).entryList(QDir::Files), before);
    }
};

QTEST_GUILESS_MAIN(DrawFileTest)
#include "tst_drawfile.moc"
