/*
 * Connects the add-on functions of tools/addons to the window: start-up steps that install, clean
 * up and load, and menu commands that import, remove and list packages. The steps share
 * m_sUserDataPath, and what loading puts into m_addonInfo is used by the remove and information
 * commands. Imports and removals take effect after a restart, so the window keeps their names in
 * two lists of its own for the information box.
 */
#include "mainwindow/hdrmainwindow.h"

#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "tools/addons/addons.h"
#include "tools/addons/factoryaddons.h"
#include "tools/settings/options_window.h"

#include <QDir>

#include <iostream>

// The "Addons" menu and the add-on steps of the constructor; the work is done by tools/addons.

namespace
{
// Modal: it returns once the user has closed the box. The texts belong to the translation context
// of HDRMainWindow, hence the qualified tr in a free function.
void ShowAddonBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, icon, title, text, QString(), HDRMainWindow::tr("Ok"));
    box.exec();
}
} // namespace

void HDRMainWindow::installFactoryAddons()
{
    // The leading :: is needed, since the plain name would find this member instead of the free
    // function. A failure is only remembered here; reportUnreadableFactoryAddons shows it and must
    // therefore run later.
    m_bFactoryAddonsUnreadable = !::installFactoryAddons(m_sUserDataPath, FactoryAddonFolder(), std::cout);
}

void HDRMainWindow::reportUnreadableFactoryAddons()
{
    // Without the factory packages the preset panel is empty; the log alone tells no user why.
    if (!m_bFactoryAddonsUnreadable) return;
    ShowAddonBox(
        this, QMessageBox::Warning, tr("Mitgelieferte Addons nicht lesbar"),
        tr("Keines der mitgelieferten Addons im Ordner %1 kann gelesen werden. Ohne sie stehen keine "
           "Looks zur Verfügung.")
                .arg(QDir::toNativeSeparators(FactoryAddonFolder())) +
            QStringLiteral("\r\n\r\n") +
            tr("Bitte prüfen Sie die Installation und ob Ihr Benutzer die Dateien dieses Ordners lesen "
               "darf."));
}

void HDRMainWindow::removeUnusedAddonFiles()
{
    ::removeUnusedAddonFiles(m_sUserDataPath, std::cout);
}

// Fills m_addonInfo, which removeAddonClicked and infoAddonClicked read. Until this has run they
// work with whatever the member held before.
void HDRMainWindow::AddonLoadAllInformation()
{
    ::AddonLoadAllInformation(m_sUserDataPath, m_addonInfo, std::cout);
}

void HDRMainWindow::importAddonClicked()
{
    QString folder = getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->getResultsPath().isEmpty())
        folder = m_pOptionsWindow->getPresetsPath();
    // A cancelled dialog gives an empty path, which importAddon ignores.
    importAddon(GUI::GetOpenFileName(this, tr("Addon importieren"), folder, AddonPackageFilter()));
}

// Shared by the menu command and by a package dropped on the window. An empty path counts as no
// import; any other is counted before its outcome is known.
void HDRMainWindow::importAddon(const QString& path)
{
    if (path.isEmpty()) return;
    recordStatistic(QStringLiteral("m_iAddonImported"), 1);
    const SAddonImportResult result = importAddonPackage(m_sUserDataPath, path, std::cout);
    const SAddonInfo& info = result.info;
    switch (result.outcome)
    {
    case EAddonImport::NotCompatible:
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + AddonProgramName());
        return;
    // The required version is put together from three numbers, so 5, 2 and 1 read " V5.2.1",
    // followed by the version that is running.
    case EAddonImport::NeedsNewerProgram:
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon benötigt mindestens die Programmversion") + QStringLiteral(" V") +
                         QStringLiteral("%1.%2.%3")
                             .arg(info.majorversion)
                             .arg(info.minorversion)
                             .arg(info.buildversion) +
                         QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                         AddonProgramVersionText());
        return;
    // Both outcomes look the same to the user, who learns the package name but not the cause.
    case EAddonImport::Refused:
    case EAddonImport::Failed:
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     result.packageName + QStringLiteral("\r\n\r\n") +
                         tr("Das Addon konnte nicht importiert werden."));
        return;
    case EAddonImport::Imported:
        ShowAddonBox(this, QMessageBox::Information, tr("Addon importiert"),
                     tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") +
                         tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                         tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten "
                            "es erneut."));
        // m_addonInfo is not reloaded here, as the package becomes usable after a restart. This
        // list lets the information box mention it already.
        RecordAddonPackageName(m_addonsImported, result.packageName);
        return;
    }
}

void HDRMainWindow::removeAddonClicked()
{
    const QString addons = m_sUserDataPath + QStringLiteral("Addons/");
    const bool installed = !QDir(addons).entryList({QStringLiteral("*.dvaddon")}, QDir::Files).isEmpty();
    // Both have to hold: the loaded information counts an add-on, and a package file lies in the
    // folder now. A missing folder gives an empty list and ends here too.
    if (m_addonInfo.installedCount() == 0 || !installed)
    {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    const QString chosen = GUI::GetOpenFileName(this, tr("Addon entfernen"), addons, AddonPackageFilter());
    if (chosen.isEmpty()) return;
    recordStatistic(QStringLiteral("m_iAddonDeleted"), 1);
    // From here on only the name counts. The removal looks for it below the user data folder,
    // whatever folder the file was picked from.
    const QString name = AddonPackageName(chosen);

    HDRMessageBox question(this, QMessageBox::Question, tr("Addon entfernen"),
                           name + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"),
                           tr("Ja"), tr("Nein"));
    question.exec();
    // Nothing has been removed up to this point, so any answer but yes leaves the add-on in place.
    if (!question.isYes()) return;

    removeAddonPackage(m_sUserDataPath, name, std::cout);
    ShowAddonBox(this, QMessageBox::Information, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") +
                     tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                     tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    RecordAddonPackageName(m_addonsRemoved, name);
}

// Combines the add-ons as loaded with the names imported and removed since, because the latter are
// not yet reflected in m_addonInfo.
void HDRMainWindow::infoAddonClicked()
{
    ShowAddonBox(this, QMessageBox::Information, tr("Addon Information"),
                 AddonInformationText(m_addonInfo, m_addonsImported, m_addonsRemoved));
}
