/*
 * Switches the whole application to one language for a scope: the constructor installs two
 * translators and sets the saved and the default locale, and the destructor puts translators and
 * locales back.
 */
#pragma once
// Qt's catalogue and the program's of one language, installed as the program installs them, and the
// program's locale, in a fresh per-user folder, for the scope's life.
#include "services/programsettings.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace TestSupport
{
class InLanguage
{
public:
    explicit InLanguage(const char* language)
    {
        const QLocale locale(QString::fromLatin1(language));
        (void)m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_qt);
        // Read before saveLocale below replaces it, since the destructor needs the old value.
        m_previousLocale = ProgramSettings::instance()->m_sLocale;
        // The file name takes the code as passed, such as "en", while saveLocale gets the full
        // name, "en_US". Only this load decides loaded().
        m_loaded = m_catalogue.load(ProgramDir() + "/translations/quellmar_" + language + ".qm");
        QCoreApplication::installTranslator(&m_catalogue);
        ProgramSettings::instance()->saveLocale(locale.name());
        QLocale::setDefault(locale);
    }
    ~InLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgramSettings::instance()->m_sLocale = m_previousLocale;
        QCoreApplication::removeTranslator(&m_catalogue);
        QCoreApplication::removeTranslator(&m_qt);
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool loaded() const { return m_loaded; }

private:
    // Declared first, so it is built before the members below and destroyed after them.
    FreshHome m_home;
    QTranslator m_qt;
    QTranslator m_catalogue;
    QString m_previousLocale;
    bool m_loaded = false;
};
} // namespace TestSupport
