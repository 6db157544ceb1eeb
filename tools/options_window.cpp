/*
 * Ties the program's option values to its language setting. The constructor publishes the window
 * and its model, sets defaults, reads the stored options and applies them; later changes also take
 * effect through applyClicked.
 */
#include "tools/options_window.h"

#include "engine/mp_settings.h"
#include "services/programsettings.h"

#include <QFile>

HDROptionsWindow* g_pOptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Einstellungen"));
    m_options.setOpenCLAvailable(MP_UI_GetCalcForceMode() == 0);
    // Needed before any locale is selected, as selectCurrentLocale accepts only listed languages.
    buildLanguageList();
    g_pOptionsWindow = this;
    SetCurrentOptions(&m_options);
    setTabDefaults(true, false, false, false, false);
    setTabDefaults(false, true, false, false, false);
    setTabDefaults(false, false, true, false, false);
    setTabDefaults(false, false, false, true, false);
    setTabDefaults(false, false, false, false, true);
    // Writes the defaults set above, so that readOptions finds a file at the first start.
    if (!QFile::exists(OptionsModel::filePath())) applyClicked();
    readOptions();
    applyClicked();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // If a newer window has taken over the global pointer, destroying this one must leave that
    // pointer and the current options alone.
    if (g_pOptionsWindow != this) return;
    g_pOptionsWindow = nullptr;
    SetCurrentOptions(nullptr);
}

void HDROptionsWindow::buildLanguageList()
{
    // Only languages whose translation is usable are offered.
    QStringList languages;
    ProgramSettings* settings = ProgramSettings::instance();
    for (const QString& locale : ProgramSettings::acceptedLocales())
    {
        if (settings->loadTranslation(locale)) languages.append(locale);
    }
    // Keeps the list from being empty, which languages.first() below relies on.
    if (languages.isEmpty()) languages.append(QStringLiteral("en_GB"));
    m_options.update(
        [&languages](OptionValues& v)
        {
            v.languages = languages;
            v.locale = languages.first();
        });
    selectCurrentLocale();
}

void HDROptionsWindow::selectCurrentLocale()
{
    const QString current = ProgramSettings::instance()->m_sLocale;
    m_options.update(
        [&current](OptionValues& v)
        {
            if (v.languages.contains(current)) v.locale = current;
        });
}

void HDROptionsWindow::readOptions()
{
    m_options.readOptions();
    // The program's current locale, if listed, takes precedence over the one in the options just
    // read.
    selectCurrentLocale();
}

// Packs the flags into one bit mask; with only calc set, the mask is TabBerechnung alone.
void HDROptionsWindow::setTabDefaults(bool programm, bool exportTab, bool calc, bool fileFormats,
                                      bool automatics)
{
    int tabs = 0;
    tabs |= programm ? OptionsModel::TabProgramm : 0;
    tabs |= exportTab ? OptionsModel::TabExport : 0;
    tabs |= calc ? OptionsModel::TabBerechnung : 0;
    tabs |= fileFormats ? OptionsModel::TabSpeicherformate : 0;
    tabs |= automatics ? OptionsModel::TabAutomatiken : 0;
    m_options.setTabDefaults(tabs);
}

void HDROptionsWindow::resetTabAndApply(bool programm, bool exportTab, bool calc, bool fileFormats,
                                        bool automatics)
{
    setTabDefaults(programm, exportTab, calc, fileFormats, automatics);
    applyClicked();
}

void HDROptionsWindow::applyClicked()
{
    // Also set by the constructor's own apply, so it is already true in a new window.
    m_bApplied = true;
    m_options.apply();
    const QString locale = m_options.values().locale;
    // An empty locale is not saved, so the stored language stays.
    if (!locale.isEmpty()) ProgramSettings::instance()->saveLocale(locale);
}
