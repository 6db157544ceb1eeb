#include "services/programsettings.h"

#include "helper/inifile.h"
#include "platform/userfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <iostream>
#include <memory>

namespace
{
ProgramSettings* s_instance = nullptr;

// A translation is valid when it names the program version in this context.
const char* const kVersionContext = "Program";
const char* const kVersionKey = QT_TRANSLATE_NOOP("Program", "VERSION_NAME VELORIN");

// Texts of Qt's file dialog that some installed Qt catalogues lack (the French one names no file
// type): our catalogues carry them in Qt's own context, where Qt looks them up.
[[maybe_unused]] const char* const kQtTexts[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

bool IsValidTranslation(const QTranslator& translator)
{
    return !translator.isEmpty() && !translator.translate(kVersionContext, kVersionKey).isEmpty();
}
} // namespace

ProgramSettings* ProgramSettings::instance()
{
    if (!s_instance) s_instance = new ProgramSettings();
    return s_instance;
}

void ProgramSettings::release()
{
    delete s_instance;
    s_instance = nullptr;
}

const QStringList& ProgramSettings::acceptedLocales()
{
    static const QStringList locales = {"de_DE", "en_GB", "en_US", "fr_FR",
                                        "it_IT", "es_ES", "jp_JP", "ru_RU"};
    return locales;
}

bool ProgramSettings::isKnownLocale(const QString& locale)
{
    return acceptedLocales().contains(locale, Qt::CaseSensitive);
}

QString ProgramSettings::mapSystemLocale(const QString& systemName)
{
    struct Mapping
    {
        const char* target;
        QStringList variants;
    };
    static const Mapping mappings[] = {
        {"de_DE", {"de_AT", "de_CH", "de_LU", "de_LI"}},
        {"en_GB",
         {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE", "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"}},
        {"fr_FR", {"fr_BE", "fr_CA", "fr_LU", "fr_CH"}},
    };
    QString name = systemName;
    for (const Mapping& mapping : mappings)
        for (const QString& variant : mapping.variants)
            name.replace(variant, QString::fromLatin1(mapping.target), Qt::CaseInsensitive);
    return name;
}

QString ProgramSettings::translationFile(const QString& locale)
{
    // The working folder is the program folder.
    return QDir::currentPath() + QStringLiteral("/translations/quellmar_") + locale;
}

QString ProgramSettings::languageIniPath()
{
    return Platform::UserFolder() + QStringLiteral("/language.ini");
}

void ProgramSettings::init()
{
    m_bPreviewMode = true;
    m_bRealTimeMode = true;

    QString locale;
    if (QFileInfo::exists(languageIniPath()))
        locale = ReadIniFromDisk(languageIniPath())->value(QStringLiteral("locale")).toString();
    else
        locale = mapSystemLocale(QLocale::system().name());
    if (!isKnownLocale(locale)) locale = QStringLiteral("en_GB");

    const bool loaded = m_Translator.load(translationFile(locale));
    if (!loaded || m_Translator.translate(kVersionContext, kVersionKey).isEmpty())
    {
        for (const QString& candidate : acceptedLocales())
        {
            if (loadTranslation(candidate) && m_Translator.load(translationFile(candidate)))
            {
                locale = candidate;
                break;
            }
        }
    }

    std::cout << "Selected Locale: " << locale.toStdString() << std::endl;
    // Qt's dialogs translate their own texts; without this catalogue they speak English in a
    // German or French program. A missing catalogue leaves them English.
    const bool qtLoaded = m_QtTranslator.load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qtLoaded && !locale.startsWith(QLatin1String("en")))
        std::cout << "No Qt translation for " << locale.toStdString() << std::endl;
    saveLocale(locale);
    // Spin boxes and every other locale-aware widget write numbers as the interface language does
    // ("1,00 Megapixel" in German), not as the system's locale does.
    QLocale::setDefault(QLocale(locale));
}

bool ProgramSettings::loadTranslation(const QString& locale) const
{
    QTranslator translator;
    return translator.load(translationFile(locale)) && IsValidTranslation(translator);
}

void ProgramSettings::saveLocale(const QString& locale)
{
    if (!isKnownLocale(locale)) return;
    Platform::EnsureUserFolder();
    CIniFile file(languageIniPath());
    file->setValue(QStringLiteral("locale"), locale);
    file.Commit();
    m_sLocale = locale;
}

QLocale InterfaceLocale()
{
    const QString& locale = ProgramSettings::instance()->m_sLocale;
    return locale.isEmpty() ? QLocale() : QLocale(locale);
}

std::uint32_t CurrentUtcSeconds()
{
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
}
