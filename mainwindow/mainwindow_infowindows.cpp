#include "mainwindow/hdrmainwindow.h"

#include "mainwindow/onlineservices.h"
#include "tools/info/aboutwindow.h"
#include "tools/batch/benchmarkwindow.h"
#include "tools/rawmodule/rawformatwindow.h"
#include "tools/info/shortcutwindow.h"
#include "tools/info/statisticwindow.h"
#include "tools/info/welcomewindow.h"

// The shortcut list, about, statistics and welcome windows, the homepage address and the update and
// news commands of the menu and the logo button.

void HDRMainWindow::LoadAllLinkIniInformation()
{
    // A missing translation leaves the key itself, which is no address.
    const QString address = tr("HomepageURL VELORIN PRO");
    m_sHomepageUrl = address == QLatin1String("HomepageURL VELORIN PRO") ? QString() : address;
}

void HDRMainWindow::createInfoWindows()
{
    m_pShortcutWindow = new HDRShortcutWindow(this);
    m_pShortcutWindow->setObjectName(QStringLiteral("shortcut_window"));
    auto* about = new HDRAboutWindow(this, m_sHomepageUrl);
    about->setObjectName(QStringLiteral("about_window"));
    auto* statistic = new HDRStatisticWindow(this, m_pHDRStatistic.get());
    statistic->setObjectName(QStringLiteral("statistic_window"));
}

// The supported camera list, run by rawformat().
void HDRMainWindow::createRawformatWindow()
{
    auto* rawformat = new HDRRawformatWindow(this);
    rawformat->setObjectName(QStringLiteral("Rawformat window"));
}

// The speed benchmark, run by benchmark().
void HDRMainWindow::createBenchmarkWindow()
{
    m_pBenchmarkWindow = new HDRBenchmarkWindow(this, getSystemInfoText(), getOpenCLVersionText());
    m_pBenchmarkWindow->setObjectName(QStringLiteral("benchmark_window"));
}

void HDRMainWindow::showUpdateInformation(bool askedFromMenu)
{
    if (m_pOnlineServices) m_pOnlineServices->showUpdateInformation(askedFromMenu);
}

void HDRMainWindow::updateCheckOnMenu()
{
    showUpdateInformation(true);
}

void HDRMainWindow::orvantaLogo()
{
    if (m_pOnlineServices) m_pOnlineServices->orvantaLogo();
}

void HDRMainWindow::resetWelcomeShowAlways()
{
    if (m_pWelcomeWindow) m_pWelcomeWindow->resetShowAlways();
}
