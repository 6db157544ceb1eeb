#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdint>

// The process-wide mode switches and the program's language (known in diagnostics as g_Options).
// Everything runs on the GUI thread.
class ProgramSettings
{
public:
    // Creates the object on first use.
    static ProgramSettings* instance();
    // Deletes the object with its translator; harmless when none exists.
    static void release();

    // Sets both mode switches, chooses the locale from language.ini (else the system locale), loads its
    // translation into m_Translator (falling back to the first accepted locale whose translation is
    // valid), loads Qt's own catalogue of that language into m_QtTranslator and writes the locale in
    // use back to language.ini.
    void init();
    // True when the locale's translation file loads and is valid; m_Translator is left untouched.
    bool loadTranslation(const QString& locale) const;
    // Writes a known locale to language.ini and keeps it; anything else changes nothing.
    void saveLocale(const QString& locale);

    // Exact, case-sensitive comparison with the accepted locales.
    static bool isKnownLocale(const QString& locale);
    // The accepted locales in fallback order, the order the options window lists them.
    static const QStringList& acceptedLocales();
    // Maps regional variants of the system locale's name onto the accepted ones ("de_AT" -> "de_DE").
    static QString mapSystemLocale(const QString& systemName);
    // Translation file of a locale without suffix; the translator shortens it at its last "_" when missing.
    static QString translationFile(const QString& locale);
    static QString languageIniPath();

    // While set, calculations work on the preview-size copies of the images.
    bool m_bPreviewMode = true;
    // While set, the look is recalculated on every change of a control.
    bool m_bRealTimeMode = true;
    QString m_sLocale;
    // Installed into the application once; init reloads it in place.
    QTranslator m_Translator;
    // Qt's own catalogue of the locale's language (its file dialog, its message box buttons),
    // installed beside m_Translator; empty for English, Qt's own language, or when not installed.
    QTranslator m_QtTranslator;

private:
    ProgramSettings() = default;
    ProgramSettings(const ProgramSettings&) = delete;
    ProgramSettings& operator=(const ProgramSettings&) = delete;
};

// The locale of the interface language, for dates and month names; the system's before init.
QLocale InterfaceLocale();

// Current UTC time in whole seconds since 1970-01-01 00:00 UTC.
std::uint32_t CurrentUtcSeconds();
