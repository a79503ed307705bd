// Which language the program takes from the user's list, what it installs
// for it, and that the embedded translation is the committed one, whole.

#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// One message of a .ts file with its translation: one form, or one per
// plural form.
struct Message
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
    bool numerus = false;
    QStringList forms;
};

QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QByteArray context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name")
            context = xml.readElementText().toUtf8();
        else if (name == u"message")
            message = {context, {}, {}, xml.attributes().value(QLatin1StringView("numerus")) == QLatin1StringView("yes"), {}};
        else if (name == u"source")
            message.source = xml.readElementText().toUtf8();
        else if (name == u"comment")
            message.comment = xml.readElementText().toUtf8();
        else if (name == u"numerusform")
            message.forms << xml.readElementText();
        else if (name == u"translation" && !message.numerus)
            message.forms << xml.readElementText();
    }
    return xml.hasError() ? QList<Message>() : messages;
}

const char *comment(const Message &m)
{
    return m.comment.isEmpty() ? nullptr : m.comment.constData();
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Russian") << QStringList{u"ru-RU"_s, u"ru"_s} << u"ru"_s;
        QTest::newRow("Russian elsewhere") << QStringList{u"ru-UA"_s} << u"ru"_s;
        QTest::newRow("English") << QStringList{u"en-US"_s} << QString();
        QTest::newRow("English before Russian") << QStringList{u"en-GB"_s, u"ru-RU"_s} << QString();
        QTest::newRow("German, then Russian") << QStringList{u"de-DE"_s, u"ru-RU"_s} << u"ru"_s;
        QTest::newRow("German only") << QStringList{u"de-DE"_s, u"de"_s} << QString();
        QTest::newRow("C") << QStringList{u"C"_s} << QString();
        QTest::newRow("none") << QStringList{} << QString();
    }

    void chosenLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(Translations::chosenLanguage(languages), chosen);
    }

    // The program's texts and Qt's in one language, and back to English once
    // the translations go; a language the program doesn't speak leaves Qt's
    // texts in English too, though Qt has that language.
    void installed_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Russian") << QStringList{u"ru-RU"_s} << u"Старт"_s << u"Отмена"_s;
        QTest::newRow("German") << QStringList{u"de-DE"_s} << u"Start"_s << u"Cancel"_s;
        QTest::newRow("English") << QStringList{u"en-US"_s, u"ru-RU"_s} << u"Start"_s << u"Cancel"_s;
    }

    void installed()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, start);
        QFETCH(QString, cancel);
        // Qt has German; the program doesn't, so Qt's must not be taken.
        QVERIFY(QFile::exists(QDir(Translations::qtFolders().constFirst()).filePath(u"qtbase_de.qm"_s)));
        {
            const Translations translations(languages);
            QCOMPARE(QCoreApplication::translate("TForm1", "Start"), start);
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        }
        QCOMPARE(QCoreApplication::translate("TForm1", "Start"), u"Start"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }

    // Every text of the committed file, as the embedded translation gives
    // it: a text that tr() asks for and the build left out fails here.
    void embeddedIsTheCommittedFile()
    {
        const QList<Message> messages = readTs(QStringLiteral(VORLAN_TS_FILE));
        QVERIFY(messages.size() > 100);
        const Translations translations({u"ru-RU"_s});
        QCOMPARE(translations.language(), u"ru"_s);
        // Counts that take each of Russian's three plural forms.
        const int counts[] = {21, 3, 11};
        for (const Message &m : messages) {
            const QString where = QString::fromUtf8(m.context + " / " + m.source);
            if (!m.numerus) {
                QCOMPARE(m.forms.size(), 1);
                QVERIFY2(!m.forms[0].isEmpty(), qPrintable(where));
                const QString got = QCoreApplication::translate(m.context, m.source, comment(m));
                QVERIFY2(got == m.forms[0], qPrintable(where + u" -> "_s + got));
                continue;
            }
            QVERIFY2(m.forms.size() == 3, qPrintable(where));
            for (int form = 0; form < 3; ++form) {
                const QString got = QCoreApplication::translate(m.context, m.source, comment(m), counts[form]);
                QVERIFY2(!m.forms[form].isEmpty() && got == m.forms[form], qPrintable(where + u" -> "_s + got));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
