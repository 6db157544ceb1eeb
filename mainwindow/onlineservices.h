#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUrl>

#include <functional>

class FileDownloader;
class QWidget;

// The three texts the main window fetches from the maker's server at start: the version file (update
// notice and news), the welcome page (its fingerprint goes into "welcome.ini") and the statistics
// text (logged only). Replies later than 2000 ms after the start mark are not taken; the version
// file stored by an earlier start is read instead. Runs on the GUI thread.
class HDROnlineServices : public QObject
{
    Q_OBJECT
public:
    static constexpr int ProgramVersionNumber = 101403534;

    // window: parent of the boxes. folder: the per-user folder, ending with a separator. base: the
    // server address; requests go out only to an https server or to a plain-http loopback one.
    HDROnlineServices(QWidget* window, const QString& folder, const QUrl& base, const QString& locale);
    ~HDROnlineServices() override;

    void setStartMark(double startMark) { m_dStartMark = startMark; }
    void setLogoButton(QPushButton* button) { m_pLogoButton = button; }
    // Whether the welcome window's "always show" box is ticked; unset counts as not ticked.
    void setShowAlwaysQuery(std::function<bool()> query) { m_showAlways = std::move(query); }

    // The welcome page request (while the start screen is built).
    void startWelcomeDownload();
    // The version file and statistics text requests (after the start mark).
    void startVersionAndStatDownloads();

    QString updateText() const { return m_sUpdateText; }
    QString newsText() const { return m_sNewsText; }
    // The theme icon the logo button shows: "Orvanta", or "OrvantaNews" while there is news.
    QString logoIconName() const { return m_sLogoIcon; }
    QString versionFilePath() const { return m_sFolder + QStringLiteral("versiondownload.ini"); }

    // "Name Edition" of the program without "#": its name in the version file and statistics address.
    static QString ProgramKey();
    static int VersionNumber(int major, int minor, int build);
    // The server address followed by the path, or an empty URL when the server is none of the kinds
    // requests may go to.
    static QUrl RequestUrl(const QUrl& base, const QString& path);
    // The notice for a newer version; the address becomes a link only when it is an https URL.
    static QString UpdateText(const QString& programKey, int major, int minor, int build,
                              const QString& downloadAddress);
    // Whether more than 2000 ms passed since the start mark.
    bool isLate() const;

public slots:
    void getDownloadedVersionText();
    void getDownloadedWelcomeText();
    void getDownloadedStatText();
    void showUpdateInformation(bool askedFromMenu);
    void orvantaLogo();

signals:
    // After a reply slot ran: 0 version file, 1 welcome page, 2 statistics text.
    void replyHandled(int kind);

private:
    void evaluateVersionFile();
    void showNoticeBox(const QString& title, const QString& text, Qt::TextFormat format);

    QWidget* m_pWindow;
    QString m_sFolder;
    QUrl m_base;
    QString m_sLocale;
    double m_dStartMark = 0.0;
    QPointer<QPushButton> m_pLogoButton;
    QString m_sLogoIcon = QStringLiteral("Orvanta");
    std::function<bool()> m_showAlways;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    QString m_sUpdateText;
    QString m_sNewsText;
};
