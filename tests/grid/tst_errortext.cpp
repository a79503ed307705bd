/*
 * Checks message helpers through Qt Test data rows. errorBoxText ends a message with a full stop
 * unless its last character already sorts at or below one. groupedNumber writes counts in
 * thousands groups, in the locale named by an installed translation and in English grouping
 * otherwise. pluralCount folds a 64-bit count into an int. Slots that change the default QLocale
 * or the translator list undo the change before comparing.
 */
#include "grid/errortext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A translation that names only the locale of the numbers in messages, as a
// translation of the program does.
struct NumbersLocale final : QTranslator
{
    QString locale;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Every other lookup gets a null QString, which QTranslator treats as no translation, so
        // only the numbers-locale text changes.
        return qstrcmp(context, "MessageNumbers") == 0 && qstrcmp(source, "en_US") == 0 ? locale : QString();
    }
};

} // namespace

class ErrorTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows trace the rule by UTF-16 code. A last character at or below the full stop (0x2E),
    // such as '!' 0x21 or ',' 0x2C, leaves the text as it is. A '/' 0x2F, a digit, a Cyrillic
    // letter or the low surrogate that ends U+1F600 gets a full stop appended.
    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        QTest::newRow("conversion error")
            << u"'' is not a valid floating point value"_s
            << u"'' is not a valid floating point value."_s;
        QTest::newRow("already a full stop") << u"Done."_s << u"Done."_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("exclamation sorts before") << u"Stop!"_s << u"Stop!"_s;
        QTest::newRow("quote sorts before") << u"'x'"_s << u"'x'"_s;
        QTest::newRow("comma sorts before") << u"a,"_s << u"a,"_s;
        QTest::newRow("hyphen sorts before") << u"a-"_s << u"a-"_s;
        QTest::newRow("slash sorts after") << u"a/"_s << u"a/."_s;
        QTest::newRow("digit sorts after") << u"value 5"_s << u"value 5."_s;
        QTest::newRow("Cyrillic sorts after") << u"Ошибка"_s << u"Ошибка."_s;
        QTest::newRow("outside the basic plane") << u"x\U0001F600"_s << u"x\U0001F600."_s;
    }

    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(errorBoxText(message), expected);
    }

    // Under the Russian locale too (the test's own), counts read "10,646".
    void groupedNumber_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << qint64(0) << u"0"_s;
        QTest::newRow("three digits") << qint64(999) << u"999"_s;
        QTest::newRow("bytes") << qint64(10646) << u"10,646"_s;
        QTest::newRow("row limit") << qint64(1'000'000) << u"1,000,000"_s;
        QTest::newRow("beyond 32 bits") << qint64(67'108'864'000) << u"67,108,864,000"_s;
    }

    void groupedNumber()
    {
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        // A Russian default QLocale would group with a no-break space; the comma groups expected
        // here show that groupedNumber doesn't follow it.
        QLocale::setDefault(QLocale(QLocale::Russian));
        const QString text = ::groupedNumber(number);
        // Restored before the comparison, because a failing QCOMPARE returns from the slot and
        // would leave Russian as the default for later tests.
        QLocale::setDefault(QLocale::system());
        QCOMPARE(text, expected);
    }

    // With a translation installed, counts read as its language writes them.
    void groupedNumberInTheTranslationsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");

        // Russian groups with the no-break space U+00A0 and German with a point, so 10646 reads
        // "10 646" and "10.646".
        QTest::newRow("Russian") << u"ru_RU"_s << qint64(10646) << u"10\u00A0646"_s;
        QTest::newRow("Russian million") << u"ru_RU"_s << qint64(1'000'000) << u"1\u00A0000\u00A0000"_s;
        QTest::newRow("German") << u"de_DE"_s << qint64(10646) << u"10.646"_s;
    }

    void groupedNumberInTheTranslationsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        NumbersLocale translation;
        translation.locale = locale;
        QVERIFY(QCoreApplication::installTranslator(&translation));
        const QString text = ::groupedNumber(number);
        QCoreApplication::removeTranslator(&translation);
        QCOMPARE(text, expected);
        // Once the translator is removed, the number reads as English formats it, so the chosen
        // locale lasts only as long as the translator.
        QCOMPARE(::groupedNumber(number), QLocale(QLocale::English).toString(number));
    }

    // The plural rules look at the last digits; beyond an int they must stay.
    void pluralCount_data()
    {
        // Counts up to the largest int pass through. Larger ones keep their last six digits plus
        // 1,000,000: 3,000,000,021 gives 21 + 1,000,000 = 1,000,021, which fits an int and still
        // ends in 021.
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("expected");

        QTest::newRow("zero") << qint64(0) << 0;
        QTest::newRow("small") << qint64(21) << 21;
        QTest::newRow("largest int") << qint64(std::numeric_limits<int>::max()) << std::numeric_limits<int>::max();
        QTest::newRow("beyond, ends in 21") << qint64(3'000'000'021) << 1'000'021;
        QTest::newRow("beyond, ends in 000000") << qint64(5'000'000'000) << 1'000'000;
        QTest::newRow("18 digits") << qint64(999'999'999'999'999'999) << 1'999'999;
    }

    void pluralCount()
    {
        QFETCH(qint64, count);
        QFETCH(int, expected);
        QCOMPARE(::pluralCount(count), expected);
    }
};

QTEST_GUILESS_MAIN(ErrorTextTest)
#include "tst_errortext.moc"
