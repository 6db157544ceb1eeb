/*
 * Prepares what the window shows before an image is opened, and hands the web requests to
 * m_pOnlineServices. createStartScreen makes the hidden welcome window first, then the services
 * object that queries it, and starts the welcome download. startDownloads and the reply slots use
 * that object directly, so createStartScreen has to run before them. The start page is kept as
 * finished HTML in m_sStartPageHtml and must be rebuilt when the background colour changes.
 */
#include "mainwindow/hdrmainwindow.h"

#include "engine/core/settings.h"
#include "mainwindow/onlineservices.h"
#include "platform/makerserver.h"
#include "platform/osversion.h"
#include "services/programsettings.h"
#include "tools/info/welcomewindow.h"

#include <QCoreApplication>

#include <iostream>

QString HDRMainWindow::WelcomeTextWithReplacements(QString text, const QString& homepageUrl)
{
    text.replace(QStringLiteral("startup.png"), QStringLiteral("velorin") + QStringLiteral("startuppro.png"),
                 Qt::CaseInsensitive);
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepageUrl, Qt::CaseInsensitive);
    return text;
}

void HDRMainWindow::createStartScreen()
{
    m_sWelcomeText = WelcomeTextWithReplacements(tr("Velorin Dorvanes Start"), m_sHomepageUrl);
    m_pWelcomeWindow = new HDRWelcomeWindow(m_sWelcomeText, m_sUserDataPath, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    m_pWelcomeWindow->hide();

    m_pOnlineServices = new HDROnlineServices(this, m_sUserDataPath, Platform::MakerServerBase(),
                                              ProgramSettings::instance()->m_sLocale);
    HDRWelcomeWindow* welcome = m_pWelcomeWindow;
    // The lambda holds the window pointer and asks for the setting at the time of the call; it is
    // valid only while the welcome window lives.
    m_pOnlineServices->setShowAlwaysQuery([welcome] { return welcome->isShowAlways(); });
    m_pOnlineServices->setLogoButton(orvantaLogoButton);
    m_pOnlineServices->startWelcomeDownload();
    buildStartPageHtml();
}

QString HDRMainWindow::StartPageHtml(int backgroundColor)
{
    // The mask drops everything above 24 bits and the padding keeps six digits, so 0xFF00A0B0
    // becomes 00a0b0.
    const QString colour =
        QStringLiteral("%1").arg(backgroundColor & 0xFFFFFF, 6, 16, QLatin1Char('0')).toLower();
    return QStringLiteral("<html><body bgcolor=\"#") + colour + QStringLiteral("\">") +
           QStringLiteral("<center> <p><img src=\"images/") + QStringLiteral("velorin") +
           QStringLiteral("back") + QStringLiteral("pro") + QStringLiteral(".png\" ></p></center>");
}

void HDRMainWindow::buildStartPageHtml()
{
    m_sStartPageHtml = StartPageHtml(MP_UI_GetBackgroundColor());
}

QString HDRMainWindow::StatisticsPath(const QString& productName, const QString& edition)
{
    QString path = QStringLiteral("/dorvanes/int/stat/") + QStringLiteral("%1 %2").arg(productName, edition);
    // In a URL a # would begin the fragment. "Foo #2" with "pro" gives /dorvanes/int/stat/Foo 2
    // pro, and the system name and word size follow.
    path.remove(QLatin1Char('#'));
    return path + QStringLiteral("_") + Platform::SystemFamilyName() + QStringLiteral(" ") +
           Platform::WordSizeText() + QStringLiteral(".txt");
}

void HDRMainWindow::startDownloads()
{
    m_pOnlineServices->setStartMark(m_dConstructionStamp);
    m_pOnlineServices->startVersionAndStatDownloads();
}

// The replies are handled by the online services; these keep the main window's slot names.
void HDRMainWindow::getDownloadedWelcomeText()
{
    m_pOnlineServices->getDownloadedWelcomeText();
}

void HDRMainWindow::getDownloadedVersionText()
{
    m_pOnlineServices->getDownloadedVersionText();
}

void HDRMainWindow::getDownloadedStatText()
{
    m_pOnlineServices->getDownloadedStatText();
}
