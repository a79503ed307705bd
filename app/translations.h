#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface language: the program's own translation and Qt's, for the
// first of the user's languages that the program speaks. Any other language
// gets English, Qt's texts included, so that no message mixes languages.
class Translations final
{
public:
    // Installs the translations for languages, as QLocale::uiLanguages()
    // lists them ("ru-RU", "de", "en-GB"), into the running application;
    // they stay installed while this lives.
    explicit Translations(const QStringList &languages);
    ~Translations();
    Q_DISABLE_COPY_MOVE(Translations)

    // The language installed ("ru"); empty for English.
    QString language() const { return m_language; }

    // The first of languages that has a translation of the program, as that
    // translation's name ("ru"); empty when English comes first or none has.
    static QString chosenLanguage(const QStringList &languages);

    // Where Qt's own translations (qtbase_ru.qm, or qt_ru.qm as Qt's
    // deployment merges them) are looked for, in turn: Qt's translations
    // folder, and on Windows the "translations" folder that the deployment
    // puts beside the program.
    static QStringList qtFolders();

private:
    QString m_language;
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownInstalled = false;
    bool m_qtInstalled = false;
};
