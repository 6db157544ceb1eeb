#pragma once

#include "helper/threadsafepixmap.h"

#include <QMainWindow>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CExposureSeries;
class FileDownloader;
class HDROptionsWindow;
class HDRStatistic;
class MainWindowSeams;
class QAction;

// The program's one main window and the owner of nearly every other window. Its constructor builds
// the interface step by step (each step timed on the console); parts whose classes do not exist yet
// are left out and their members stay null.
class HDRMainWindow : public QMainWindow, public IPixmapCreator
{
    Q_OBJECT

public:
    // siErrorFlag: the OpenCL outcome of start-up; startArgument: the command-line arguments joined
    // with single spaces; systemText: the operating system as start-up describes it.
    HDRMainWindow(int siErrorFlag, const QString& startArgument, const QString& systemText);
    ~HDRMainWindow() override;

    // The per-user folder, ending in a slash, and the user's home folder.
    QString getUserDataPath() const { return m_sUserDataPath; }
    QString getHomePath() const { return m_sHomePath; }
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    QString systemText() const { return m_sSystemText; }

    HDROptionsWindow* optionsWindow() const { return m_pOptionsWindow; }
    HDRStatistic* statistic() const { return m_pHDRStatistic.get(); }
    // Adds the value to the usage counter when the counters exist.
    void recordStatistic(const QString& counter, int value);

    // Title and the send-to entries follow the program's state.
    void updateWindowTitle();
    void updateShortcutTexts();

    // The start page on the interface's current background colour.
    void buildStartPageHtml();
    QString startPageHtml() const { return m_sStartPageHtml; }
    QString welcomeText() const { return m_sWelcomeText; }

    // Hands the argument text to the loader; true when everything named was loaded (an empty text
    // loads nothing and succeeds).
    bool processArguments(const QString& argumentText, bool startup);
    // The loader of images, projects and plug-in jobs; tests and the input code install it. Without
    // one a non-empty argument text is not loaded.
    using ArgumentLoader =
        std::function<bool(HDRMainWindow& window, const QString& argumentText, bool startup)>;
    static void setArgumentLoader(ArgumentLoader loader);

    // Removes a folder with everything in it; true when it is gone.
    static bool removeDir(const QString& path);

    // Document state the title reads; the project, video and plug-in code sets it.
    QString projectPath() const { return m_sProjectPath; }
    void setProjectPath(const QString& path) { m_sProjectPath = path; }
    QString startMode() const { return m_sStartMode; }
    void setStartMode(const QString& mode) { m_sStartMode = mode; }
    void setVideo(bool loaded, const QString& path)
    {
        m_bVideoLoaded = loaded;
        m_sVideoPath = path;
    }
    QString captionPart() const { return m_sCaptionPart; }
    bool isFitPending() const { return m_bFitPending; }
    std::uint32_t startTime() const { return m_uiStartTime; }

    // File-dialog filters.
    QString videoFilter() const { return m_sVideoFilter; }
    QString imageOpenFilter() const { return m_sImageOpenFilter; }
    QString imageSaveFilter() const { return m_sImageSaveFilter; }
    QString projectFilter() const { return m_sProjectFilterOpen; }

    QAction* saveProjectAct = nullptr;
    // The twelve send-to entries; entry i carries the name of external editor slot i.
    std::array<QAction*, 12> sendResultImageToNoAct{};

    // Converts a pixmap request on the GUI thread and returns when done, from any thread.
    void CreatePixmapThreadSafe(SThreadSafePixmap* request) override;

    // Pure rules of construction, kept apart so they can be checked without a window.
    // Seconds since the last start; 0 on a first start or when the clock was set back.
    static std::uint32_t StartTimeDifference(std::uint32_t now, std::uint32_t last);
    // The engine's position-picker grid for a primary screen of that height in pixels.
    static int PickerGridForScreenHeight(int height);
    // The welcome text with its picture name and homepage placeholder filled in, in any letter case.
    static QString WelcomeTextWithReplacements(QString text, const QString& homepageUrl);
    // The statistics file's path on the maker's server for a product name and edition.
    static QString StatisticsPath(const QString& productName, const QString& edition);
    // The start page for a background colour 0xRRGGBB.
    static QString StartPageHtml(int backgroundColor);

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    // The argument text of a later start of the program.
    void receiveMessage(QString text);
    void CreatePixmapThreadSafeSlot();

private slots:
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();

private:
    void createCursors();
    void createActions();
    void createStatistic();
    void createFileDialogFilters();
    void createStartScreen();
    void offerRecoveryProject(QString startArgument);
    void startDownloads();

    int m_iOpenCLErrorFlag = 0;
    QString m_sSystemText;
    QString m_sUserDataPath;
    QString m_sHomePath;

    std::uint32_t m_uiStartTime = 0;
    bool m_bFitPending = true;
    bool m_bExampleProject = false;
    double m_dInitStart = 0.0;
    double m_dConstructionStamp = 0.0;

    QString m_sStartMode;
    QString m_sProjectPath;
    QString m_sCaptionPart;
    QString m_sHomepageUrl;
    bool m_bVideoLoaded = false;
    QString m_sVideoPath;
    CExposureSeries* m_pExposureSeries = nullptr;

    std::unique_ptr<HDRStatistic> m_pHDRStatistic;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    std::unique_ptr<MainWindowSeams> m_pSeams;

    QString m_sWelcomeText;
    QString m_sStartPageHtml;
    QString m_sNewVersionText;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    QByteArray m_WelcomeDownload;
    QByteArray m_VersionDownload;
    QByteArray m_StatDownload;

    QString m_sVideoFilter;
    QString m_sImageOpenFilter;
    QString m_sImageSaveFilter;
    QString m_sProjectFilterOpen;
    QString m_sProjectFilterSave;

    // Pixmap rendezvous: one pending request at a time, its done flag polled every 5 ms.
    QMutex m_PixmapRequestMutex;
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapWaitCondition;
    SThreadSafePixmap* m_pPendingPixmap = nullptr;
    std::atomic<bool> m_bPixmapDone{false};
};

// The program-wide main window; null until the main window is constructed.
HDRMainWindow* GetMainWindow();
