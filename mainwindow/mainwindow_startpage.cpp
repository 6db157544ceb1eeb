#include "mainwindow/hdrmainwindow.h"

#include "engine/mp_settings.h"
#include "gui/filedownloader.h"
#include "platform/makerserver.h"
#include "platform/osversion.h"
#include "services/programsettings.h"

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
    const QUrl welcome = Platform::MakerServerUrl(
        QStringLiteral("/dorvanes/int/") + QStringLiteral("welcome_") + QStringLiteral("velorin") +
        QStringLiteral("_") + ProgramSettings::instance()->m_sLocale + QStringLiteral(".html"));
    if (!welcome.isEmpty())
    {
        m_pWelcomeDownloader = new FileDownloader(welcome, this);
        connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this,
                &HDRMainWindow::getDownloadedWelcomeText);
    }
    buildStartPageHtml();
}

QString HDRMainWindow::StartPageHtml(int backgroundColor)
{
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
    path.remove(QLatin1Char('#'));
    return path + QStringLiteral("_") + Platform::SystemFamilyName() + QStringLiteral(" ") +
           Platform::WordSizeText() + QStringLiteral(".txt");
}

void HDRMainWindow::startDownloads()
{
    m_sNewVersionText.clear();
    const QUrl version =
        Platform::MakerServerUrl(QStringLiteral("/dorvanes/int/versions") + QStringLiteral(".ini"));
    if (!version.isEmpty())
    {
        m_pVersionDownloader = new FileDownloader(version, this);
        std::cout << "Starting Download: " << version.toString().toLocal8Bit().constData() << std::endl;
        connect(m_pVersionDownloader, &FileDownloader::downloaded, this,
                &HDRMainWindow::getDownloadedVersionText);
    }
    const QString product = QCoreApplication::translate("Program", "VERSION_NAME VELORIN");
    const QString edition = QCoreApplication::translate("Program", "VELORIN VERSION_PRO");
    const QUrl stat = Platform::MakerServerUrl(StatisticsPath(product, edition));
    if (!stat.isEmpty())
    {
        m_pStatDownloader = new FileDownloader(stat, this);
        std::cout << "Starting Download: " << stat.toString().toLocal8Bit().constData() << std::endl;
        connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
    }
}

// What arrives is kept for the welcome window and the update check, which read it.
void HDRMainWindow::getDownloadedWelcomeText()
{
    if (m_pWelcomeDownloader) m_WelcomeDownload = m_pWelcomeDownloader->downloadedData();
}

void HDRMainWindow::getDownloadedVersionText()
{
    if (m_pVersionDownloader) m_VersionDownload = m_pVersionDownloader->downloadedData();
}

void HDRMainWindow::getDownloadedStatText()
{
    if (m_pStatDownloader) m_StatDownload = m_pStatDownloader->downloadedData();
}
