// The window in the language of the locale it runs in, with the
// translations installed as the program installs them: Russian under
// LC_ALL=ru_RU.UTF-8, English under LC_ALL=C. CTest runs this program once
// in each (tst_language under C, tst_language_ru); the fixed texts of the window
// are the same in both.

#include "app/drawactions.h"
#include "app/drawfile.h"
#include "app/translations.h"
#include "feeds/vendor.h"
#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <clocale>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

// Registers Answer as a metatype, which QTest::addColumn and QFETCH need before
// drawTitleMarks_data can carry an Answer per row.
Q_DECLARE_METATYPE(FakeHttpServer::Answer)

namespace {

// A draw of a known size, 1,501 bytes: the counts in a message about it have
// a thousands separator and, in Russian, the plural form for one.
QByteArray drawOf1501Bytes()
{
    // The title and one match come first; the padding below is sized from whatever length they
    // have.
    QByteArray feed = "<TIRAGE>Fon draw</TIRAGE>"_ba + match("Premier", "1", "Fon A");
    // The padding is an XML comment, so the parser skips it; its markers take 4 + 3 = 7 bytes,
    // which is why 7 is subtracted. If the head were 200 bytes, this adds 1,294 x's: 200 + 4 +
    // 1,294 + 3 = 1,501.
    feed += "<!--"_ba + QByteArray(1501 - feed.size() - 7, 'x') + "-->"_ba;
    return feed;
}

} // namespace

// Checks the visible texts against the locale LC_ALL names, using said() to choose the expected
// English or Russian string, so one body of checks serves both CTest runs.
class LanguageTest : public QObject
{
    Q_OBJECT

    bool m_russian = false;
    // Emplaced once in initTestCase and kept as a member, so the same translations object lasts
    // through every test slot; empty until then.
    std::optional<Translations> m_translations;

    // The English text, or the Russian one when the test runs in Russian.
    QString said(const QString &english, const QString &russian) const { return m_russian ? russian : english; }

private Q_SLOTS:
    // QtTest runs this before any other slot, so a wrong environment stops the whole run before
    // any window is built.
    void initTestCase()
    {
        // Only the two exact values are accepted; a variant such as ru_RU.utf8 fails here rather
        // than giving mixed results later.
        const QByteArray wanted = qgetenv("LC_ALL");
        QVERIFY2(wanted == "C" || wanted == "ru_RU.UTF-8", "run under LC_ALL=C or LC_ALL=ru_RU.UTF-8, as CTest does");
        // Safe as a plain inequality because the check above has already narrowed the value to "C"
        // or "ru_RU.UTF-8".
        m_russian = wanted != "C";
        // A missing locale fails the test: set-up generates it.
        const char *current = std::setlocale(LC_ALL, nullptr);
        // The C library's current locale must carry exactly the name LC_ALL gives; a null answer
        // or any other name fails with the set-up hint.
        QVERIFY2(current && wanted == current, "ru_RU.UTF-8 missing: run scripts/setup.sh");
        // Under LC_ALL=C, Qt's system locale reports the C language, not English.
        QCOMPARE(QLocale::system().language(), m_russian ? QLocale::Russian : QLocale::C);

        // As the program does at start.
        m_translations.emplace(QLocale::system().uiLanguages());
        // Under C no catalogue language is chosen, so an empty string is expected rather than
        // "en".
        QCOMPARE(m_translations->language(), m_russian ? u"ru"_s : QString());
    }

    // Qt's own texts follow: the file dialog, the standard buttons.
    void qtSpeaksTheSameLanguage()
    {
        // Qt's own catalogues are keyed by context; "QPlatformTheme" holds standard button texts
        // and "QFileDialog" the dialog's labels, so these checks show Qt's translations load
        // alongside the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), said(u"Cancel"_s, u"Отмена"_s));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), said(u"Look in:"_s, u"Перейти к:"_s));
    }

    // Checks translated action texts and header tooltips after a start, while the header captions
    // themselves remain English.
    void actionsAndHelp()
    {
        Fixture f;
        f.start();
        QCOMPARE(f.form.saveDrawAction->text(), said(u"Save draw as…"_s, u"Сохранить тираж как…"_s));
        // The action is looked up by object name; QVERIFY stops the slot before a null pointer is
        // used.
        auto *reset = f.form.NX->findChild<QAction *>(u"resetColumnsAction"_s);
        QVERIFY(reset);
        QCOMPARE(reset->text(), said(u"Reset columns"_s, u"Сбросить столбцы"_s));

        // A tooltip explains the header; the header stays as it is.
        const QAbstractItemModel *headers = f.form.NX->model();
        // The display text is compared raw, with no said(): "Pool X" is the same in both runs.
        QCOMPARE(headers->headerData(matchcol::PoolX, Qt::Horizontal, Qt::DisplayRole).toString(), u"Pool X"_s);
        // plain() drops the tooltip's markup and no-break spaces, so only the words are compared.
        QCOMPARE(plain(headers->headerData(matchcol::PoolX, Qt::Horizontal, Qt::ToolTipRole).toString()),
                 said(u"The pool's share, in percent, of the players' picks for a draw (X)."_s,
                      u"Доля ставок игроков пула на исход «ничья (X)», в процентах."_s));
        // Two string literals next to each other join into one, so each expected tooltip is a
        // single string.
        QCOMPARE(plain(headers->headerData(matchcol::BookJointCount, Qt::Horizontal, Qt::ToolTipRole).toString()),
                 said(u"How many past matches the bookmaker's joint search (1, X and 2 taken together) found. "
                      "Shown in the detail panel."_s,
                      u"Сколько прошлых матчей нашёл совместный поиск по процентам букмекера (1, X и 2 вместе). "
                      "Показывается в панели выбранного матча."_s));
        // The column's English name stays, as its header does.
        QCOMPARE(plain(f.form.pickBoxes[0]->toolTip()).section(u' ', 0, 2), u"One Bet Bookmaker:"_s);
    }

    // The draw title's marks and reasons, and the numbers in them.
    void drawTitleMarks_data()
    {
        // The answer the fake server gives for the Fonbet feed.
        QTest::addColumn<FakeHttpServer::Answer>("answer");
        // The exact text expected on the title label.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason"); // the tooltip's second line

        // The 1,501-byte draw, so the messages carry a four-digit count.
        FakeHttpServer::Answer cut = FakeHttpServer::Answer::ok(drawOf1501Bytes());
        // At 600 bytes the 25-byte title element has fully arrived, so the title is kept and only
        // marked.
        cut.cutAfter = 600;
        QTest::newRow("cut after the title")
            << cut << said(u"Fon draw (incomplete)"_s, u"Fon draw (неполный)"_s)
            << said(u"connection closed after 600 of 1,501 bytes"_s,
                    u"соединение закрыто после 600 из 1\u00A0501 байта"_s);
        // Five bytes end inside the opening "<TIRAGE>" tag, so no title is read and the whole
        // label becomes the message.
        cut.cutAfter = 5;
        QTest::newRow("cut before the title")
            << cut
            << said(u"Incomplete draw: connection closed after 5 of 1,501 bytes"_s,
                    u"Тираж неполный: соединение закрыто после 5 из 1\u00A0501 байта"_s)
            << said(u"connection closed after 5 of 1,501 bytes"_s, u"соединение закрыто после 5 из 1\u00A0501 байта"_s);
        // A bare 404 with no body; the status text stays as the server sends it in both languages.
        QTest::newRow("404") << FakeHttpServer::Answer::withStatus(404)
                             << said(u"No draw: HTTP status 404 Not Found"_s, u"Тиража нет: статус HTTP 404 Not Found"_s)
                             << said(u"HTTP status 404 Not Found"_s, u"статус HTTP 404 Not Found"_s);
    }

    // The label text is compared exactly; the tooltip is compared on its second line only.
    void drawTitleMarks()
    {
        QFETCH(FakeHttpServer::Answer, answer);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        Fixture f;
        // Set before start() so the very first feed request gets this answer.
        f.server.setAnswer("/vorlan/fonbet.xml"_ba, answer);
        f.start();
        // Exact match: the label keeps the Russian no-break space as it is.
        QCOMPARE(f.form.tirage->text(), title);
        // The label's own text keeps the number's no-break space; the tooltip's
        // markup makes every space one.
        QCOMPARE(plain(f.form.tirage->toolTip()).split(u'\n').value(1), reason.replace(u'\u00A0', u' '));
    }

    // One message, in one language, the button named as it shows.
    void unreachableMessage()
    {
        // Only the fixture's desktop and http are used; its own window is not clicked.
        Fixture f;
        // An address where nothing listens, so Start's request is refused.
        const QUrl closed = FakeHttpServer::closedUrl();
        // A second window that shares the fixture's desktop log and HTTP client but points at the
        // closed address.
        TForm1 form(f.desktop, f.http, closed);
        form.show();
        // The window must be exposed before a simulated click can reach its button.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.spSkinXFormButton1->text(), said(u"Start"_s, u"Старт"_s));
        // Start fails on the refused connection and logs one message.
        f.click(form.spSkinXFormButton1);
        // The message names the server as host:port, built here from the same URL.
        const QString server = u"%1:%2"_s.arg(closed.host()).arg(closed.port());
        // Exactly one log entry: a second line in another language would fail this comparison.
        QCOMPARE(f.desktop.log,
                 QStringList{u"message: "_s
                             + said(u"Cannot reach the server %1 (connection refused). Check the Internet "
                                    "connection and press Start again."_s,
                                    u"Нет связи с сервером %1 (в соединении отказано). Проверьте подключение к "
                                    "Интернету и нажмите «Старт» ещё раз."_s)
                                   .arg(server)});
    }

    // Ctrl+C and the spreadsheet form name the sport in the interface language.
    void copiedAndSavedSport()
    {
        // A started window, so the grid holds the fixture's draw.
        Fixture f;
        f.start();
        // Selects every row, so the copy includes the header and all matches.
        f.form.drawActions->selectAllAction->trigger();
        // Cleared first, so leftover clipboard text from earlier cannot pass the checks.
        QGuiApplication::clipboard()->clear();
        f.form.drawActions->copyAction->trigger();
        // value() returns an empty string past the end, so a short copy fails the startsWith
        // checks instead of reading out of range.
        const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
        // The copied header begins with the sport column's name, then "#", tab-separated.
        QVERIFY2(copied.value(0).startsWith(said(u"Sport\t#\t"_s, u"Вид спорта\t#\t"_s)), qPrintable(copied.value(0)));
        // Rows 1 and 2 are the fixture draw's football and hockey matches, named in the interface
        // language.
        QVERIFY2(copied.value(1).startsWith(said(u"Football\t1\t"_s, u"Футбол\t1\t"_s)), qPrintable(copied.value(1)));
        QVERIFY2(copied.value(2).startsWith(said(u"Hockey\t2\t"_s, u"Хоккей\t2\t"_s)), qPrintable(copied.value(2)));

        // The directory and the file saved in it are removed when the test ends.
        QTemporaryDir dir;
        // The fake desktop answers the save dialog with this path instead of asking.
        f.desktop.savePath = dir.filePath(u"draw.csv"_s);
        // Picks the locale spreadsheet form from the offered filters.
        f.desktop.saveFilter = drawfile::spreadsheetFilter();
        f.form.saveDrawAction->trigger();
        // Both filter names are offered, in this order, each in the interface language.
        QCOMPARE(f.desktop.filtersOffered,
                 (QStringList{said(u"CSV, comma-separated (*.csv)"_s, u"CSV, разделитель — запятая (*.csv)"_s),
                              said(u"CSV for a spreadsheet in this locale (*.csv)"_s,
                                   u"CSV для электронной таблицы с региональными настройками (*.csv)"_s)}));
        // The file must exist and open, or the checks below would read nothing.
        QFile saved(f.desktop.savePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split(u'\n');
        QVERIFY2(lines.value(1).startsWith(said(u"Sport"_s, u"Вид спорта"_s)), qPrintable(lines.value(1)));
        QVERIFY2(lines.value(2).startsWith(said(u"Football"_s, u"Футбол"_s)), qPrintable(lines.value(2)));
    }

    // What the window has by definition is the same in every language.
    void fixedTextsStay()
    {
        // No start: the texts present before any load are checked first.
        Fixture f;
        // The title is the same in both languages.
        QCOMPARE(f.form.windowTitle(), u"Vorlan"_s);
        QCOMPARE(f.form.Page->tabText(TForm1::kAboutPage), u"About"_s);
        QCOMPARE(f.form.spSkinShadowLabel1->text(), u"Version: 4.6"_s);
        // The reload button's caption is all capitals in both languages.
        QCOMPARE(f.form.spSkinXFormButton2->text(), u"REFRESH"_s);
        // The three bookmaker captions are names and are never translated.
        QCOMPARE((QStringList{f.form.ch1->text(), f.form.ch2->text(), f.form.ch3->text()}),
                 (QStringList{u"FonBet"_s, u"MarathonBet"_s, u"1XBet"_s}));
        QStringList picks;
        // The six pick captions stay English, as their headers do.
        for (const RadioBox *box : std::as_const(f.form.pickBoxes))
            picks << box->text();
        QCOMPARE(picks, (QStringList{u"One Bets Bookmaker"_s, u"Double Bets Bookmaker"_s, u"One Bets Pool"_s,
                                     u"Double Bets Pool"_s, u"All One Bets"_s, u"All Double Bets"_s}));
        // The first column has an empty caption; the short pick captions (OBB to ADB) come last.
        QCOMPARE(headerCaptions(*f.form.NX),
                 (QStringList{QString(), u"#"_s, u"Date"_s, u"Time"_s, u"Home"_s, u"Away"_s, u"Pool 1"_s,
                              u"Pool X"_s, u"Pool 2"_s, u"Book 1"_s, u"Book X"_s, u"Book 2"_s, u"1"_s, u"X"_s,
                              u"2"_s, u"Count"_s, u"1"_s, u"X"_s, u"2"_s, u"Count"_s, u"1"_s, u"X"_s, u"2"_s,
                              u"1"_s, u"X"_s, u"2"_s, u"OBB"_s, u"DBB"_s, u"OBP"_s, u"DBP"_s, u"AOB"_s, u"ADB"_s}));
        // These captions stay as written in both runs.
        QCOMPARE(headerCaptions(*f.form.MX),
                 (QStringList{u"Method"_s, u"1,%"_s, u"X,%"_s, u"2,%"_s, u"Count"_s}));
        // The update message always carries both lines, English and Russian, joined by \r,
        // whatever the locale.
        QCOMPARE(vendor::updateMessage(f.server.url()),
                 u"Update Programm from site %1\rОбновите программу с сайта!"_s.arg(vendor::siteName(f.server.url())));

        // The window is started only after the checks that need no draw.
        f.start();
        // Clicking a match fills the detail list that is read below.
        f.clickCell(matchcol::Home, 0);
        // Reads the first detail column of every row: the method names.
        QStringList methods;
        for (int row = 0; row < f.form.details().RowCount(); ++row)
            methods << f.detail(0, row);
        QCOMPARE(methods, (QStringList{u"Распределение пула тиража"_s, u"Распределение вероятности букмекера"_s,
                                       u"Поиск матчей по Pool 1X2 (отдельно по 1,\u0425,2 средний)"_s,
                                       u"Поиск матчей по Book 1X2 (отдельно по 1,\u0425,2 средний)"_s,
                                       u"Поиск матчей по Pool 1+X+2 (вместе 1+\u0425+2)"_s,
                                       u"Поиск матчей по Book 1+X+2 (вместе 1+\u0425+2)"_s}));
        // The draw tab's text follows the checked bookmaker; it differs from the checkbox captions
        // ("Marathon", "1XBET").
        QStringList tabs{f.form.Page->tabText(TForm1::kDrawPage)};
        for (RadioBox *box : {f.form.ch2, f.form.ch3}) {
            f.click(box);
            tabs << f.form.Page->tabText(TForm1::kDrawPage);
        }
        // The expected tab texts, in order: FonBet, then Marathon, then 1XBET.
        QCOMPARE(tabs, (QStringList{u"FonBet"_s, u"Marathon"_s, u"1XBET"_s}));

        // The toolkit's conversion error, word for word.
        f.server.setAnswer("/vorlan/fonbet.xml"_ba,
                           FakeHttpServer::Answer::ok("<TIRAGE>T</TIRAGE>"_ba + match("Liga", "1", "A", "abc")));
        // Going back to the first bookmaker reloads its feed, whose fourth match field is "abc".
        f.click(f.form.ch1);
        // The first log entry: nothing earlier in this slot logs.
        QCOMPARE(f.desktop.log.value(0), u"error: 'abc' is not a valid floating point value."_s);
    }

private:
    // A tooltip's text without its markup, in lines.
    static QString plain(const QString &tip)
    {
        // toRawText keeps Unicode line and paragraph separators and no-break spaces, which the
        // next two lines convert.
        QString text = QTextDocumentFragment::fromHtml(tip).toRawText();
        // Separators become '\n' so callers can split the tooltip into lines.
        text.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
        // No-break spaces become plain spaces, and outer whitespace is trimmed away.
        return text.replace(QChar::Nbsp, u' ').trimmed();
    }

    // Reads captions from the model, so hidden columns are listed too and the count equals the
    // model's column count.
    static QStringList headerCaptions(const GridView &grid)
    {
        QStringList captions;
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            captions << grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return captions;
    }
};

// Creates the application object and runs the private slots in declaration order, initTestCase
// first.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
