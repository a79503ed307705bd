#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The program's translations, embedded at build time (translations/).
const QString kOwnFolder = u":/i18n"_s;

bool hasOwnTranslation(const QString &language)
{
    return QFile::exists(kOwnFolder + u"/vorlan_"_s + language + u".qm"_s);
}

} // namespace

Translations::Translations(const QStringList &languages)
{
    const QString language = chosenLanguage(languages);
    if (language.isEmpty() || !m_own.load(u"vorlan_"_s + language, kOwnFolder))
        return;
    m_language = language;
    m_ownInstalled = QCoreApplication::installTranslator(&m_own);
    // Qt's base module, or the one file per language that Qt's deployment
    // merges its modules into.
    for (const QString &folder : qtFolders()) {
        if (m_qt.load(u"qtbase_"_s + language, folder) || m_qt.load(u"qt_"_s + language, folder)) {
            m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
            break;
        }
    }
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
}

QString Translations::chosenLanguage(const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale locale(name);
        // English is the program's own; "C" and names Qt doesn't know say
        // nothing about a language.
        if (locale.language() == QLocale::English)
            return {};
        if (locale.language() == QLocale::C)
            continue;
        const QString language = QLocale::languageToCode(locale.language());
        if (hasOwnTranslation(language))
            return language;
    }
    return {};
}

QStringList Translations::qtFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
#ifdef Q_OS_WIN
    folders << QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s);
#endif
    return folders;
}
