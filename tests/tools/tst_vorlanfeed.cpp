/*
 * Runs the built vorlan-feed program as a child process and checks byte for byte its standard
 * output, its standard error and its exit status. The program reads fixture files, standard input,
 * or a FakeHttpServer the test starts. Most tests go through run(), which sets LC_ALL for the
 * child, writes the input, closes the write channel and waits for the exit. Expected CSVs are
 * built from kQuotingCsv and kStopCsv by slicing and replacing. The exit codes checked are 0 on
 * success, 1 for a refused number, 2 for bad usage or output that can't be written, 3 for a failed
 * download and 4 for the row limit.
 */
#include "tests/support/fakehttpserver.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <string>

#ifdef Q_OS_UNIX
#include "tests/support/filesizelimit.h"

#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using Answer = FakeHttpServer::Answer;

// Lets Answer values travel through the QTest data columns of downloadGoesWrong_data.
Q_DECLARE_METATYPE(FakeHttpServer::Answer)

namespace {

// Joins the test data directory fixed at build time with the name; an empty name gives the
// directory itself, which the "directory" row of badUsage uses.
QString data(const QString &name)
{
    return QStringLiteral(VORLAN_TEST_DATA "/") + name;
}

// A fixture that cannot be opened aborts the whole run through qFatal, so no test ever compares
// against an empty input by mistake.
QByteArray readData(const QString &name)
{
    QFile file(data(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The defaults are what run() returns when the program fails to start, runs past the timeout or
// crashes; an exit code of -1 matches none of the codes the tests expect, so such a run always
// fails its checks.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool to its end. A null input leaves standard input closed and
// empty. The wait runs this thread's event loop, so a FakeHttpServer of the
// test answers the tool meanwhile.
Run run(const QStringList &arguments, const QByteArray &input = {}, const QString &locale = u"C.UTF-8"_s)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides every other locale variable, so the child runs in exactly this locale
    // whatever the test machine sets.
    environment.insert(u"LC_ALL"_s, locale);
    process.setProcessEnvironment(environment);
    // The spy is connected before start, so a finish that happens during the write below is still
    // recorded; finished.isEmpty() then skips the wait.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(VORLAN_FEED_PROGRAM), arguments);
    if (!process.waitForStarted())
        return {};
    // Closing the write channel gives end of input; a tool that reads standard input would
    // otherwise wait for more until the 60-second timeout.
    process.write(input);
    process.closeWriteChannel();
    // A run that does not finish within 60000 ms or that crashes yields the default Run instead of
    // whatever partial output it left.
    if ((finished.isEmpty() && !finished.wait(60000)) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The CSV expected for quoting.xml: the draw's title alone on the first record, then one row per
// match. Fields holding quotes, commas or a line break are wrapped in quotes, with each inner
// quote doubled. The second match has zeros where the first has numbers.
const QByteArray kQuotingCsv =
    "\"Тираж \"\"5\"\", весна\"\n"
    "1,1,12.03,19:30,\"Team \"\"A\"\", Ltd\",\"Line\r\nbreak\",40,35,25,45.5,30,24.5,"
    "38,30,32,17,38,30,32,17,40,35,25,40,35,25,1,12,1,1X,1,,\"Лига, Hockey\"\n"
    "1,2,12.03,19:30,Спартак,ЦСКА,40,35,25,45.5,30,24.5,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,\"Лига, Hockey\"\n"_ba;

// kQuotingCsv's title record, and its first row.
const QByteArray kQuotingTitle = kQuotingCsv.first(kQuotingCsv.indexOf('\n') + 1);
// Takes the bytes from the end of the title up to the newline just before the row that starts
// "1,2,", including that newline. The first row spans two lines because of its quoted \r\n, so
// cutting at the next newline would split the row.
const QByteArray kQuotingFirstRow = kQuotingCsv.sliced(kQuotingTitle.size(),
                                                       kQuotingCsv.indexOf("\n1,2,") + 1 - kQuotingTitle.size());

// The CSV expected for stop.xml: an empty quoted title, the first match in full, and a second
// match whose numbers after the first four are zeros; no further row follows.
const QByteArray kStopCsv =
    "\"\"\n"
    "0,1,d,t,Дом,Гости,1,2,3,4,5,6,38,30,32,17,38,30,32,17,40,35,25,40,35,25,1,12,1,1X,1,,Лига\n"
    "0,2,d,t,Волга,Гости,1,2,3,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,Лига\n"_ba;

// Whether the C library has the locale; the tool's runs in it would
// otherwise fall back to C and hide the faults they look for.
bool localeInstalled(const QByteArray &name)
{
    // setlocale's returned string may be overwritten by the next call, so it is copied into a
    // std::string before the probe changes the locale.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool installed = std::setlocale(LC_ALL, name.constData()) != nullptr;
    // Restores the test process's own locale, so the probe leaves its number formatting unchanged.
    std::setlocale(LC_ALL, before.c_str());
    return installed;
}

// The quoting feed with its matches repeated, for a CSV of many blocks.
QByteArray manyMatches(int times)
{
    // Every match and the text between matches are repeated as one block.
    const QByteArray feed = readData(u"quoting.xml"_s);
    const qsizetype first = feed.indexOf("<MATCH>");
    // Index just past the last </MATCH>: sizeof counts the terminating null, hence the minus one.
    // For a closing tag at index 500 this gives 500 + 9 - 1 = 508.
    const qsizetype end = feed.lastIndexOf("</MATCH>") + qsizetype(sizeof "</MATCH>") - 1;
    // Keeps the header before the first match and the tail after the last, and repeats the whole
    // run of matches between them the given number of times.
    return feed.first(first) + feed.sliced(first, end - first).repeated(times) + feed.sliced(end);
}

} // namespace

class VorlanFeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void output_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        const QString quoting = data(u"quoting.xml"_s);
        const QByteArray quotingFeed = readData(u"quoting.xml"_s);

        QTest::newRow("file") << QStringList{u"--decimal-separator"_s, u"."_s, quoting} << QByteArray()
                              << u"C.UTF-8"_s << 0 << kQuotingCsv << QByteArray();
        QTest::newRow("standard input without FILE")
            << QStringList{u"--decimal-separator=."_s} << quotingFeed << u"C.UTF-8"_s << 0 << kQuotingCsv
            << QByteArray();
        QTest::newRow("standard input as -")
            << QStringList{u"--decimal-separator"_s, u"."_s, u"-"_s} << quotingFeed << u"C.UTF-8"_s << 0
            << kQuotingCsv << QByteArray();
        // The 1xbet bookmaker must give the same CSV as the default, dates and times included,
        // unlike marathonbet below.
        QTest::newRow("1xbet reads dates like fonbet")
            << QStringList{u"--bookmaker"_s, u"1xbet"_s, quoting} << QByteArray() << u"C.UTF-8"_s << 0
            << kQuotingCsv << QByteArray();
        // With no separator given, C.UTF-8's decimal point '.' is used, so this run must print the
        // same CSV as the runs that pass "." explicitly.
        QTest::newRow("locale's decimal point by default")
            << QStringList{quoting} << QByteArray() << u"C.UTF-8"_s << 0 << kQuotingCsv << QByteArray();

        QByteArray marathon = kQuotingCsv;
        // QByteArray::replace changes every occurrence, so the date and time fields of both rows
        // become '-'.
        marathon.replace(",12.03,19:30,", ",-,-,");
        QTest::newRow("marathonbet") << QStringList{u"--bookmaker"_s, u"marathonbet"_s, quoting}
                                     << QByteArray() << u"C.UTF-8"_s << 0 << marathon << QByteArray();

        // No FILE and empty input: the tool reads standard input, finds an empty feed and prints
        // only the empty quoted title.
        QTest::newRow("empty feed: the empty title alone") << QStringList{} << QByteArray() << u"C.UTF-8"_s
                                                           << 0 << "\"\"\n"_ba << QByteArray();

        QTest::newRow("bad number: rows so far, exit 1")
            << QStringList{data(u"stop.xml"_s)} << QByteArray() << u"C.UTF-8"_s << 1
            << kStopCsv << "'пять' is not a valid floating point value.\n"_ba;
        // In a comma locale 45.5 is refused. The first row keeps 40, 35, 25, then shows zeros from
        // the refused field on, and the second match is never printed.
        QTest::newRow("German locale refuses 45.5")
            << QStringList{quoting} << QByteArray() << u"de_DE.UTF-8"_s << 1
            << "\"Тираж \"\"5\"\", весна\"\n"
               "1,1,12.03,19:30,\"Team \"\"A\"\", Ltd\",\"Line\r\nbreak\",40,35,25,0,0,0,"
               "0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,\"Лига, Hockey\"\n"_ba
            << "'45.5' is not a valid floating point value.\n"_ba;

        // Under a locale whose C library reads numbers with a comma, the
        // grid's separator alone decides.
        QByteArray commaFeed = quotingFeed;
        // Each replace hits both matches. 45.5 becomes 28,5, a different value, so a run that
        // ignored the comma feed could not print the expected row by chance; 24.5 becomes 24,5.
        commaFeed.replace("45.5", "28,5").replace("24.5", "24,5");
        QByteArray commaCsv = kQuotingCsv;
        // A number written with the comma separator contains the CSV's field separator, so it is
        // quoted, as "28,5".
        commaCsv.replace(",45.5,30,24.5,", ",\"28,5\",30,\"24,5\",");
        const QByteArray refused45 = "\"Тираж \"\"5\"\", весна\"\n"
                                     "1,1,12.03,19:30,\"Team \"\"A\"\", Ltd\",\"Line\r\nbreak\",40,35,25,0,0,0,"
                                     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,\"Лига, Hockey\"\n"_ba;
        QTest::newRow("Russian locale reads and shows 28,5")
            << QStringList{} << commaFeed << u"ru_RU.UTF-8"_s << 0 << commaCsv << QByteArray();
        QTest::newRow("Russian locale refuses 45.5")
            << QStringList{quoting} << QByteArray() << u"ru_RU.UTF-8"_s << 1 << refused45
            << "'45.5' is not a valid floating point value.\n"_ba;
        // An explicit point overrides the locale's comma, so the point-written feed reads in full
        // and gives the plain CSV.
        QTest::newRow("Russian locale with --decimal-separator .")
            << QStringList{u"--decimal-separator"_s, u"."_s, quoting} << QByteArray() << u"ru_RU.UTF-8"_s << 0
            << kQuotingCsv << QByteArray();
        QTest::newRow("German locale reads and shows 28,5")
            << QStringList{} << commaFeed << u"de_DE.UTF-8"_s << 0 << commaCsv << QByteArray();
        QTest::newRow("German locale with --decimal-separator .")
            << QStringList{u"--decimal-separator"_s, u"."_s, quoting} << QByteArray() << u"de_DE.UTF-8"_s << 0
            << kQuotingCsv << QByteArray();
        // The comma here is taken only from the option, since C.UTF-8 itself reads numbers with a
        // point.
        QTest::newRow("C locale with --decimal-separator ,")
            << QStringList{u"--decimal-separator"_s, u","_s} << commaFeed << u"C.UTF-8"_s << 0 << commaCsv
            << QByteArray();
    }

    void output()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, locale);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // A row whose locale is missing fails: set-up generates them.
        QVERIFY2(localeInstalled(locale.toLatin1()), qPrintable(u"locale %1 missing: run scripts/setup.sh"_s.arg(locale)));

        // Standard error is compared first, so a failing row shows the tool's message before any
        // difference in the CSV.
        const Run result = run(arguments, input, locale);
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, exitCode);
    }

    // A load stops after its row limit: the rows so far are printed, stderr
    // names the limit and the exit status is 4.
    void rowLimit_data()
    {
        QTest::addColumn<int>("bareTags");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("err");

        // The first match plus 4 bare <MATCH> tags gives exactly 5 rows and exit 0. With 20 bare
        // tags the load stops at 5 rows with exit 4. The expected output repeats the first row, so
        // each bare tag is expected to print the same row as the first match.
        QTest::newRow("at the limit") << 4 << 0 << 5 << QByteArray();
        QTest::newRow("past the limit")
            << 20 << 4 << 5
            << "vorlan-feed: the draw is incomplete: a load stops after 5 rows; the rows so far are printed\n"_ba;
    }

    void rowLimit()
    {
        QFETCH(int, bareTags);
        QFETCH(int, exitCode);
        QFETCH(int, rows);
        QFETCH(QByteArray, err);

        const QByteArray feed = readData(u"quoting.xml"_s);
        // Keeps the feed up to the end of the first </MATCH>, 8 characters long, dropping the
        // later matches and closing tags; bare opening tags are then appended.
        const QByteArray first = feed.first(feed.indexOf("</MATCH>") + 8);
        // --row-limit lowers the limit to 5 so that the test stays small; help() checks that the
        // option is kept out of the help text.
        const Run result = run({u"--decimal-separator"_s, u"."_s, u"--row-limit"_s, u"5"_s},
                               first + QByteArray("<MATCH>").repeated(bareTags));
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, kQuotingTitle + kQuotingFirstRow.repeated(rows));
        QCOMPARE(result.exitCode, exitCode);
    }

    // A refused value is quoted up to 200 characters, however long it is.
    void longRefusedValueIsCut()
    {
        QByteArray feed = readData(u"quoting.xml"_s);
        // The value 45.5 in <P1B> becomes 100000 fours followed by an x, so it is refused and far
        // longer than the quoted part.
        feed.replace("<P1B>45.5</P1B>", "<P1B>" + QByteArray(100000, '4') + "x</P1B>");
        const Run result = run({u"--decimal-separator"_s, u"."_s}, feed);
        QCOMPARE(result.exitCode, 1);
        // The quote keeps the first 200 characters, all fours, and marks the cut with an ellipsis;
        // the x at the end is never shown.
        QCOMPARE(result.err, "'" + QByteArray(200, '4') + "…' is not a valid floating point value.\n");
    }

    void commaSeparatorQuotesNumbers()
    {
        QByteArray feed = readData(u"quoting.xml"_s);
        feed.replace("45.5", "45,5").replace("24.5", "24,5");
        const Run result = run({u"--decimal-separator"_s, u","_s}, feed);
        QCOMPARE(result.exitCode, 0);
        QByteArray expected = kQuotingCsv;
        expected.replace(",45.5,30,24.5,", ",\"45,5\",30,\"24,5\",");
        QCOMPARE(result.out, expected);
    }

    // A separator outside ASCII (a middle dot, byte B7 in the feed's
    // Windows-1251) reaches the CSV as its UTF-8 bytes.
    void separatorOutsideAscii()
    {
        QByteArray feed = readData(u"quoting.xml"_s);
        // The literals are split after \xB7 because a hex escape would otherwise take the
        // following 5 as another hex digit.
        feed.replace("45.5", "45\xB7" "5").replace("24.5", "24\xB7" "5");
        const Run result = run({u"--decimal-separator"_s, u"\u00B7"_s}, feed);
        QCOMPARE(result.err, QByteArray());
        QByteArray expected = kQuotingCsv;
        // \xC2\xB7 is U+00B7 in UTF-8. The field is not quoted, since it holds neither the comma
        // nor a quote.
        expected.replace(",45.5,30,24.5,", ",45\xC2\xB7" "5,30,24\xC2\xB7" "5,");
        QCOMPARE(result.out, expected);
        QCOMPARE(result.exitCode, 0);
    }

    void spreadsheetForm_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QByteArray>("out");

        // For people: the bookmaker and the title as the sheet's title row,
        // the captions of the columns the window shows at start, the sport
        // as text. Decimal comma: fields split by ";" so that a spreadsheet
        // in that locale reads the numbers; commas then need no quotes.
        const QByteArray semicolons =
            "\xEF\xBB\xBF" "FonBet;\"Тираж \"\"5\"\", весна\";;;;;;;;;;;\n"
            "Sport;#;Date;Time;Home;Away;Pool 1;Pool X;Pool 2;Book 1;Book X;Book 2;DBB\n"
            "Hockey;1;12.03;19:30;\"Team \"\"A\"\", Ltd\";\"Line\r\nbreak\";40;35;25;45,5;30;24,5;12\n"
            "Hockey;2;12.03;19:30;Спартак;ЦСКА;40;35;25;45,5;30;24,5;\n"_ba;
        // Both forms start with the UTF-8 byte order mark EF BB BF and pad the title row with
        // empty fields to the 13 fields of the caption row. The second match has an empty DBB
        // field where the first has 12.
        QTest::newRow("decimal comma: BOM and semicolons") << u","_s << semicolons;
        const QByteArray commas =
            "\xEF\xBB\xBF" "FonBet,\"Тираж \"\"5\"\", весна\",,,,,,,,,,,\n"
            "Sport,#,Date,Time,Home,Away,Pool 1,Pool X,Pool 2,Book 1,Book X,Book 2,DBB\n"
            "Hockey,1,12.03,19:30,\"Team \"\"A\"\", Ltd\",\"Line\r\nbreak\",40,35,25,45.5,30,24.5,12\n"
            "Hockey,2,12.03,19:30,Спартак,ЦСКА,40,35,25,45.5,30,24.5,\n"_ba;
        QTest::newRow("decimal point: BOM and commas") << u"."_s << commas;
    }

    void spreadsheetForm()
    {
        QFETCH(QString, separator);
        QFETCH(QByteArray, out);

        QByteArray feed = readData(u"quoting.xml"_s);
        // With a comma separator the feed itself must be written with commas, because the
        // separator given also decides how the feed's numbers are read.
        if (separator == u",")
            feed.replace("45.5", "45,5").replace("24.5", "24,5");
        const Run result = run({u"--spreadsheet"_s, u"--decimal-separator"_s, separator}, feed);
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, 0);
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");

        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s} << "frobnicate"_ba;
        QTest::newRow("unknown bookmaker") << QStringList{u"--bookmaker"_s, u"bwin"_s} << "bwin"_ba;
        QTest::newRow("bookmaker without name") << QStringList{u"--bookmaker"_s} << "bookmaker"_ba;
        QTest::newRow("long separator") << QStringList{u"--decimal-separator"_s, u".."_s} << "one character"_ba;
        QTest::newRow("empty separator") << QStringList{u"--decimal-separator="_s} << "one character"_ba;
        QTest::newRow("two files") << QStringList{data(u"quoting.xml"_s), data(u"stop.xml"_s)} << "one feed"_ba;
        QTest::newRow("missing file") << QStringList{data(u"absent.xml"_s)} << "absent.xml"_ba;
        // data(QString()) is the fixture directory itself, which the tool cannot open as a feed.
        QTest::newRow("directory") << QStringList{data(QString())} << "cannot open"_ba;

        // Nothing listens there, should a download start by mistake.
        const QString closed = FakeHttpServer::closedUrl().toString();
        // A FILE, whether a path or "-", cannot be combined with --download or --server; each such
        // pair gets the same message.
        QTest::newRow("FILE with --download")
            << QStringList{u"--download"_s, data(u"quoting.xml"_s)} << "a FILE or a download"_ba;
        QTest::newRow("- with --download") << QStringList{u"-"_s, u"--download"_s} << "a FILE or a download"_ba;
        QTest::newRow("FILE with --server")
            << QStringList{u"--server"_s, closed, data(u"quoting.xml"_s)} << "a FILE or a download"_ba;
        QTest::newRow("--download with --server")
            << QStringList{u"--download"_s, u"--server"_s, closed} << "--download or --server"_ba;
        QTest::newRow("--server without URL") << QStringList{u"--server"_s} << "server"_ba;
        QTest::newRow("--server empty") << QStringList{u"--server="_s} << "plain http://"_ba;
        QTest::newRow("--server https") << QStringList{u"--server"_s, u"https://127.0.0.1:1"_s}
                                        << "plain http://"_ba;
        QTest::newRow("--server without scheme") << QStringList{u"--server"_s, u"127.0.0.1:1"_s}
                                                 << "plain http://"_ba;
    }

    void badUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);

        // Each row also supplies the quoting feed on standard input, so a usage error that still
        // read it would show up as CSV on standard output.
        const Run result = run(arguments, readData(u"quoting.xml"_s));
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QByteArray());
        // Only the program prefix and a key word of the message are checked, so the wording may
        // change; the whole message is printed when the check fails.
        QVERIFY2(result.err.startsWith("vorlan-feed: ") && result.err.contains(message), result.err.constData());
    }

    // The window's download of each bookmaker's feed, in place of FILE and
    // standard input.
    void download_data()
    {
        QTest::addColumn<QString>("bookmaker");
        QTest::addColumn<QString>("serverPath");
        QTest::addColumn<QByteArray>("requestPath");
        QTest::addColumn<QByteArray>("out");

        QByteArray marathon = kQuotingCsv;
        marathon.replace(",12.03,19:30,", ",-,-,");
        // Each bookmaker maps to its own file under /vorlan/. Marathonbet's file is marathon.xml,
        // and its dates and times print as '-'.
        QTest::newRow("fonbet") << u"fonbet"_s << QString() << "/vorlan/fonbet.xml"_ba << kQuotingCsv;
        QTest::newRow("marathonbet") << u"marathonbet"_s << QString() << "/vorlan/marathon.xml"_ba << marathon;
        QTest::newRow("1xbet") << u"1xbet"_s << QString() << "/vorlan/1xbet.xml"_ba << kQuotingCsv;
        // A path in --server is kept: /mirror/ followed by the bookmaker's path gives
        // /mirror/vorlan/fonbet.xml.
        QTest::newRow("mirror below a path")
            << u"fonbet"_s << u"/mirror/"_s << "/mirror/vorlan/fonbet.xml"_ba << kQuotingCsv;
    }

    void download()
    {
        QFETCH(QString, bookmaker);
        QFETCH(QString, serverPath);
        QFETCH(QByteArray, requestPath);
        QFETCH(QByteArray, out);

        FakeHttpServer server;
        // Only this row's path is given an answer, so a request to any other path shows up in the
        // path check below.
        server.setAnswer(requestPath, Answer::ok(readData(u"quoting.xml"_s)));
        // Standard input holds another feed, which must not be read.
        const Run result = run({u"--bookmaker"_s, bookmaker, u"--server"_s, server.url(serverPath).toString()},
                               readData(u"stop.xml"_s));
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, 0);

        // Exactly one request is expected: a GET whose path and headers are compared byte for
        // byte.
        QCOMPARE(server.requests().size(), 1);
        const FakeHttpServer::Request &request = server.requests().front();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, requestPath);
        QCOMPARE(request.header("Accept"), "text/html, */*"_ba);
        QCOMPARE(request.header("Content-Type"), "text/html"_ba);
        QCOMPARE(request.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)"_ba);
    }

    // What the window would show, what went wrong on standard error, and the
    // exit status. A broken download outranks a refused number.
    void downloadGoesWrong_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("problem"); // before ": what went wrong"; %1 the feed's URL
        QTest::addColumn<QByteArray>("gridError");

        const QByteArray feed = readData(u"quoting.xml"_s);
        // Builds an Answer of the whole feed whose cutAfter is the offset where the given text
        // begins.
        const auto cutAt = [&feed](QByteArrayView before) {
            Answer answer = Answer::ok(feed);
            answer.cutAfter = feed.indexOf(before);
            return answer;
        };
        const QByteArray failed = "vorlan-feed: cannot download %1"_ba;
        const QByteArray broken = "vorlan-feed: download of %1 broke off"_ba;

        // A 404 or a redirect counts as a failed download with exit 3. Only the empty title is
        // printed, so the body of the 404 page is not read as a feed.
        QTest::newRow("404: the empty title and no rows")
            << true << Answer::withStatus(404, "<html>Not Found</html>"_ba) << 3 << "\"\"\n"_ba << failed
            << QByteArray();
        QTest::newRow("redirect not followed")
            << true << Answer::redirect(302, "/vorlan/other.xml"_ba) << 3 << "\"\"\n"_ba << failed << QByteArray();
        // An unreachable row points the tool at FakeHttpServer::closedUrl, where nothing listens,
        // so no request reaches the test server.
        QTest::newRow("nothing listens") << false << Answer() << 3 << "\"\"\n"_ba << failed << QByteArray();
        QTest::newRow("cut before the second match: first row")
            << true << cutAt("<MATCH><NUM>2") << 3 << kQuotingTitle + kQuotingFirstRow << broken << QByteArray();
        // A cut between </NUM> and <HOME> of the second match still prints a row for it; the
        // expected output has the first row twice.
        QTest::newRow("cut inside the second match: first row twice")
            << true << cutAt("</NUM><HOME>") << 3 << kQuotingTitle + kQuotingFirstRow + kQuotingFirstRow << broken
            << QByteArray();
        Answer badLength = cutAt("<MATCH><NUM>2");
        // An appended Content-Length of -1 leaves the outcome the same as the plain cut: one row,
        // and the download breaks off.
        badLength.headers.append({"Content-Length"_ba, "-1"_ba});
        QTest::newRow("Content-Length -1, cut before the second match")
            << true << badLength << 3 << kQuotingTitle + kQuotingFirstRow << broken << QByteArray();
        const qsizetype second = feed.indexOf("<MATCH><NUM>2");
        Answer badChunk;
        badChunk.rawHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"_ba;
        badChunk.body = QByteArray::number(second, 16) + "\r\n" + feed.first(second) + "\r\nzz\r\n"
                        + feed.sliced(second) + "\r\n0\r\n\r\n";
        QTest::newRow("chunk size zz before the second match")
            << true << badChunk << 3 << kQuotingTitle + kQuotingFirstRow << broken << QByteArray();
        // A cut inside the first match leaves a row of empty fields. The empty number is refused,
        // so the grid's message follows the download line, yet the exit status is 3 rather than 1.
        QTest::newRow("cut inside the first match: refused number, still exit 3")
            << true << cutAt("<LEAGUE>") << 3
            << kQuotingTitle + "0,,,,,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,\n" << broken
            << "'' is not a valid floating point value.\n"_ba;
        // A complete download with a refused number has no download line: problem is empty and
        // only the grid's message is expected.
        QTest::newRow("complete with a bad number: exit 1")
            << true << Answer::ok(readData(u"stop.xml"_s)) << 1 << kStopCsv << QByteArray()
            << "'пять' is not a valid floating point value.\n"_ba;
    }

    void downloadGoesWrong()
    {
        QFETCH(bool, reachable);
        QFETCH(Answer, answer);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, problem);
        QFETCH(QByteArray, gridError);

        FakeHttpServer server;
        server.setAnswer("/vorlan/fonbet.xml"_ba, answer);
        const QUrl serverUrl = reachable ? server.url() : FakeHttpServer::closedUrl();
        // stop.xml is on standard input, but the expected rows come from the server's answer, so
        // standard input must be left unread.
        const Run result = run({u"--server"_s, serverUrl.toString()}, readData(u"stop.xml"_s));
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, exitCode);
        // The closed URL belongs to no server, so the test server counts no request in that row.
        QCOMPARE(server.requests().size(), reachable ? 1 : 0);

        QByteArray err = result.err;
        if (!problem.isEmpty()) {
            // One line: the URL, then what went wrong.
            const QByteArray url = serverUrl.toString().toUtf8() + "/vorlan/fonbet.xml";
            const QByteArray start = QByteArray(problem).replace("%1", url) + ": ";
            const qsizetype end = err.indexOf('\n');
            // end > start.size() requires some reason text after the colon on that first line.
            QVERIFY2(err.startsWith(start) && end > start.size(), result.err.constData());
            // Drops the download line, leaving only the grid's message, or nothing.
            err.remove(0, end + 1);
        }
        QCOMPARE(err, gridError);
    }

    void fullDiskFailsWithTheReason_data()
    {
        QTest::addColumn<QString>("output"); // a fresh file where empty
        QTest::addColumn<qint64>("room");    // bytes a file may hold; no limit below 0
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("reason");
        const QByteArray small = readData(u"quoting.xml"_s);
        const QByteArray large = manyMatches(1000);
        const QByteArray noSpace = "No space left on the disk";
        const QByteArray tooLarge = "The file is larger than the disk or the system allows";
        // Writes to /dev/full fail with no space left on the device, while opening it succeeds.
        QTest::newRow("disk full") << u"/dev/full"_s << qint64(-1) << small << u"C.UTF-8"_s << noSpace;
        QTest::newRow("disk full, large draw") << u"/dev/full"_s << qint64(-1) << large << u"C.UTF-8"_s << noSpace;
        // An empty output path sends the CSV to a fresh file in a temporary directory, where a
        // file size limit stops it: 100 bytes for the small feed, 100000 for the feed whose
        // matches are repeated 1000 times.
        QTest::newRow("file size limit") << QString() << qint64(100) << small << u"C.UTF-8"_s << tooLarge;
        QTest::newRow("file size limit, large draw")
            << QString() << qint64(100000) << large << u"C.UTF-8"_s << tooLarge;
        // The reason is the program's words, not the C library's.
        QTest::newRow("disk full, Russian locale")
            << u"/dev/full"_s << qint64(-1) << small << u"ru_RU.UTF-8"_s << noSpace;
        QTest::newRow("file size limit, German locale")
            << QString() << qint64(100) << small << u"de_DE.UTF-8"_s << tooLarge;
    }

    // CSV sent to a disk that fills up: exit status 2 and the reason, in
    // the program's words, on standard error.
    void fullDiskFailsWithTheReason()
    {
#ifndef Q_OS_UNIX
        QSKIP("a full disk is made with /dev/full and a file size limit");
#else
        QFETCH(QString, output);
        QFETCH(qint64, room);
        QFETCH(QByteArray, input);
        QFETCH(QString, locale);
        QFETCH(QByteArray, reason);
        QVERIFY2(localeInstalled(locale.toLatin1()), qPrintable(locale + u" is missing: run scripts/setup.sh"_s));
        QTemporaryDir dir;
        if (output.isEmpty())
            output = dir.filePath(u"draw.csv"_s);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LC_ALL"_s, locale);
        process.setProcessEnvironment(environment);
        // Standard output goes straight to the file, so the tool's own writes meet the full disk
        // or the size limit.
        process.setStandardOutputFile(output);
        if (room >= 0)
            process.setChildProcessModifier([room] {
                if (!FileSizeLimit::applyInChild(room))
                    _exit(99);
            });
        // No FILE argument is given, so the tool reads the feed written to its standard input
        // below.
        process.start(QStringLiteral(VORLAN_FEED_PROGRAM), {});
        QVERIFY(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardError(),
                 "vorlan-feed: the CSV was not written to standard output: " + reason + '\n');
#endif
    }

    void help()
    {
        const Run result = run({u"--help"_s});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("--bookmaker <name>"));
        QVERIFY(result.out.contains("--decimal-separator <C>"));
        QVERIFY(result.out.contains("--download"));
        QVERIFY(result.out.contains("--server <URL>"));
        QVERIFY(result.out.contains("exit status is 3"));
        // The help states the default limit of 1000000 rows; rowLimit lowers it to 5 through the
        // option that the help leaves out.
        QVERIFY(result.out.contains("stops after 1000000 rows"));
        QVERIFY(result.out.contains("exit status is 4"));
        QVERIFY(result.out.contains("output that can't be written (a full disk)"));
        QVERIFY(!result.out.contains("row-limit"));
        QVERIFY(result.out.contains("FILE"));
        QCOMPARE(result.err, QByteArray());
    }
};

QTEST_GUILESS_MAIN(VorlanFeedTest)
#include "tst_vorlanfeed.moc"
