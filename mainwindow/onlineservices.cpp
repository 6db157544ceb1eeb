#include "mainwindow/onlineservices.h"

#include "mainwindow/hdrmainwindow.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "gui/filedownloader.h"
#include "gui/hdrdialogs.h"
#include "gui/urlopener.h"
#include "helper/inifile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>
#include <climits>

#include <iostream>

namespace
{
const char* const kBoxStyle =
    "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}";
// The maker's web site, opened by the logo button while there is no news.
const char* const kMakerWebSite = "https://www.velorin.example/";

// An ini value as text; a value with commas reads as a list and is joined again.
QString IniText(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool IsLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

HDROnlineServices::HDROnlineServices(QWidget* window, const QString& folder, const QUrl& base,
                                     const QString& locale)
    : QObject(window), m_pWindow(window), m_sFolder(folder), m_base(base), m_sLocale(locale)
{
}

HDROnlineServices::~HDROnlineServices() = default;

QString HDROnlineServices::ProgramKey()
{
    QString key = QCoreApplication::translate("Program", "VERSION_NAME VELORIN") + QStringLiteral(" ") +
                  QCoreApplication::translate("Program", "VELORIN VERSION_PRO");
    key.remove(QLatin1Char('#'));
    return key;
}

int HDROnlineServices::VersionNumber(int major, int minor, int build)
{
    // Computed wide and clamped: a version file is outside input and must not overflow the sum.
    const qint64 number = qint64(major) * 100000000 + qint64(minor) * 100000 + qint64(build);
    return int(std::clamp<qint64>(number, INT32_MIN, INT32_MAX));
}

QUrl HDROnlineServices::RequestUrl(const QUrl& base, const QString& path)
{
    if (!base.isValid() || base.host().isEmpty()) return QUrl();
    // Plain http carries no proof of who answered; it is only for a server on this machine.
    const bool https = base.scheme() == QLatin1String("https");
    const bool loopbackHttp = base.scheme() == QLatin1String("http") && IsLoopbackHost(base.host());
    if (!https && !loopbackHttp) return QUrl();
    QString address = base.toString();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return QUrl(address + path);
}

QString HDROnlineServices::UpdateText(const QString& programKey, int major, int minor, int build,
                                      const QString& downloadAddress)
{
    const QUrl url(downloadAddress, QUrl::StrictMode);
    const QString escaped = downloadAddress.toHtmlEscaped();
    // Only an https address becomes a link; anything else is shown as text.
    const QString link = url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
                             ? QStringLiteral("<a href=") + QLatin1Char('"') + escaped + QLatin1Char('"') +
                                   QStringLiteral(">") + escaped + QStringLiteral("</a>")
                             : escaped;
    return QStringLiteral("<center>") + QStringLiteral("<p>") +
           QStringLiteral("<font size=\"5\" color=\"#001f00\">") + QStringLiteral("<b>") +
           QCoreApplication::translate("HDRMainWindow", "Eine neue Version ist verfügbar") +
           QStringLiteral("</b>") + QStringLiteral("<br/>") + programKey.toHtmlEscaped() +
           QString::asprintf(" V%d.%02d.%05d", major, minor, build) + QStringLiteral("<br/><br/>") +
           QCoreApplication::translate("HDRMainWindow", "Zum Download bitte den Link anklicken") +
           QStringLiteral("</font><br/>") + QStringLiteral("<font size=\"5\" color=\"#1f0000\">") + link +
           QStringLiteral("</font><br/>") + QStringLiteral("</p>") + QStringLiteral("</center>");
}

bool HDROnlineServices::isLate() const
{
    return MP_GetElapsedMs(m_dStartMark) > 2000.0;
}

void HDROnlineServices::startWelcomeDownload()
{
    const QUrl url = RequestUrl(m_base, QStringLiteral("/dorvanes/int/") + QStringLiteral("welcome_") +
                                            QStringLiteral("velorin") + QStringLiteral("_") + m_sLocale +
                                            QStringLiteral(".html"));
    if (url.isEmpty()) return;
    m_pWelcomeDownloader = new FileDownloader(url, this);
    connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this,
            &HDROnlineServices::getDownloadedWelcomeText);
}

void HDROnlineServices::startVersionAndStatDownloads()
{
    const QUrl version =
        RequestUrl(m_base, QStringLiteral("/dorvanes/int/versions") + QStringLiteral(".ini"));
    if (!version.isEmpty())
    {
        m_pVersionDownloader = new FileDownloader(version, this);
        std::cout << "Starting Download: " << version.toString().toLocal8Bit().constData() << std::endl;
        connect(m_pVersionDownloader, &FileDownloader::downloaded, this,
                &HDROnlineServices::getDownloadedVersionText);
    }
    const QUrl stat = RequestUrl(
        m_base, HDRMainWindow::StatisticsPath(QCoreApplication::translate("Program", "VERSION_NAME VELORIN"),
                                              QCoreApplication::translate("Program", "VELORIN VERSION_PRO")));
    if (!stat.isEmpty())
    {
        m_pStatDownloader = new FileDownloader(stat, this);
        std::cout << "Starting Download: " << stat.toString().toLocal8Bit().constData() << std::endl;
        connect(m_pStatDownloader, &FileDownloader::downloaded, this,
                &HDROnlineServices::getDownloadedStatText);
    }
}

void HDROnlineServices::getDownloadedVersionText()
{
    const QString path = versionFilePath();
    if (isLate())
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    else if (!m_pVersionDownloader || m_pVersionDownloader->failed() ||
             m_pVersionDownloader->downloadedData().isEmpty())
        // A failed or empty answer says nothing about versions: the file of an earlier start stays.
        std::cout << "VersionText skipped (download failed)" << std::endl;
    else
    {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly))
        {
            file.write(QString::fromUtf8(m_pVersionDownloader->downloadedData()).toUtf8());
            file.write("\n");
            if (file.commit() && MP_UI_GetVerbose())
                std::cout << "Writing File: " << path.toLocal8Bit().constData() << std::endl;
        }
    }
    evaluateVersionFile();
    emit replyHandled(0);
}

void HDROnlineServices::evaluateVersionFile()
{
    const QString key = ProgramKey();
    m_sUpdateText.clear();
    m_sNewsText.clear();

    int major = 0;
    int minor = 0;
    int build = 0;
    QString address;
    if (QFile::exists(versionFilePath()))
    {
        const std::unique_ptr<const QSettings> read = ReadIniFromDisk(versionFilePath());
        const QSettings& settings = *read;
        const auto number = [&](const char* suffix)
        { return settings.value(key + QLatin1String(suffix), 0).toInt(); };
        major = number("_major");
        minor = number("_minor");
        build = number("_build");
        address = IniText(settings, key + QStringLiteral("_win_url"));
        // Each language has its own news; there is no fallback to another one.
        QString suffix = QStringLiteral("_en_GB");
        if (m_sLocale == QLatin1String("de_DE"))
            suffix = QStringLiteral("_de_DE");
        else if (m_sLocale == QLatin1String("fr_FR"))
            suffix = QStringLiteral("_fr_FR");
        m_sNewsText = IniText(settings, key + suffix);
    }

    const int number = VersionNumber(major, minor, build);
    std::cout << "|" << key.toLocal8Bit().constData() << "| act: " << ProgramVersionNumber
              << " - dwn: " << number << std::endl;
    if (number > ProgramVersionNumber) m_sUpdateText = UpdateText(key, major, minor, build, address);
    showUpdateInformation(false);

    m_sLogoIcon = m_sNewsText.isEmpty() ? QStringLiteral("Orvanta") : QStringLiteral("OrvantaNews");
    if (m_pLogoButton) m_pLogoButton->setIcon(QIcon::fromTheme(m_sLogoIcon));
}

void HDROnlineServices::showNoticeBox(const QString& title, const QString& text, Qt::TextFormat format)
{
    HDRMessageBox box(m_pWindow, QMessageBox::Information, title, text, QString(),
                      QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setTextFormat(format);
    box.setStyleSheet(QLatin1String(kBoxStyle));
    box.exec();
}

void HDROnlineServices::showUpdateInformation(bool askedFromMenu)
{
    if (!m_sUpdateText.isEmpty())
        showNoticeBox(QCoreApplication::translate("HDRMainWindow", "Update-Information"), m_sUpdateText,
                      Qt::RichText);
    else if (askedFromMenu)
        showNoticeBox(QCoreApplication::translate("HDRMainWindow", "Update-Information"),
                      QStringLiteral("<center>") + QStringLiteral("<p>") +
                          QStringLiteral("<font size=\"5\" color=\"#001f00\">") +
                          QCoreApplication::translate("HDRMainWindow", "Sie benutze die aktuelle Version") +
                          QStringLiteral("</font>") + QStringLiteral("</center>"),
                      Qt::RichText);
}

void HDROnlineServices::getDownloadedWelcomeText()
{
    const bool showAlways = m_showAlways && m_showAlways();
    if (!showAlways && isLate())
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
    else if (!m_pWelcomeDownloader || m_pWelcomeDownloader->failed())
        std::cout << "Welcome Window skipped (download failed)" << std::endl;
    else
    {
        const QString text = QString::fromUtf8(m_pWelcomeDownloader->downloadedData());
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
        CIniFile file(m_sFolder + QStringLiteral("welcome.ini"));
        if (showAlways || file->value(QStringLiteral("Hash")).toString() != digest)
        {
            file->setValue(QStringLiteral("Hash"), digest);
            file.Commit();
        }
        else
            std::cout << "Welcome Window skipped (hash identical)" << std::endl;
    }
    emit replyHandled(1);
}

void HDROnlineServices::getDownloadedStatText()
{
    if (isLate())
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
    else
    {
        const QByteArray data = m_pStatDownloader ? m_pStatDownloader->downloadedData() : QByteArray();
        std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
        std::cout << QString::fromLatin1(data).toLocal8Bit().constData() << std::endl;
        std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
    }
    emit replyHandled(2);
}

void HDROnlineServices::orvantaLogo()
{
    if (m_sNewsText.isEmpty())
        GUI::OpenUrl(QUrl(QLatin1String(kMakerWebSite)));
    else
        // The news comes from the server: shown as plain text, so it cannot carry links or markup.
        showNoticeBox(QCoreApplication::translate("HDRMainWindow", "Neuigkeiten"), m_sNewsText,
                      Qt::PlainText);
}
