#pragma once

// The batch window: a folder of images, each shown as an entry with a preview of the chosen look,
// processed into a target folder in a chosen format. The same window serves as the image-data
// browser, in which one image of a folder is opened in the main window.

#include "document/exposureseries.h"
#include "gui/hdrdialogs.h"
#include "tools/batch/batchentry.h"

#include <QList>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <atomic>
#include <functional>
#include <memory>

class HDRBatchLoadThread;
class HDRBatchProcessThread;
class HDRProgressThread;
class PresetsPreviewLock;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QThread;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// One preset tile of the presets dock as the batch window lists it.
struct SBatchPresetTile
{
    QString title;
    int index = 0;
    bool unavailable = false; // the tile's look cannot be calculated
    bool current = false;     // the look the main window last made current
};

// What the batch window needs of the main window, the post-processing dock and the presets dock;
// the main window installs it (tools/ may not include docks/ or mainwindow/). Installing it also
// installs what the entries ask of the operator and presets docks.
class IBatchWindowHost : public IBatchEntryHost
{
public:
    virtual ~IBatchWindowHost() = default;
    // The information dock: its text, the text it keeps while a window shows its own, and hiding it.
    virtual QString infoText() const { return QString(); }
    virtual void setInfoText(const QString& /*html*/) {}
    virtual void hideInfoDock() {}
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    virtual void styleCancelButton(QWidget* /*button*/) {}
    virtual void ensureSystemTextures() {}
    virtual void freeAllTextures() {}
    // The post-processing dock.
    virtual int structureType() const { return 0; }
    virtual void setStructureType(int /*type*/) {}
    virtual void storeOptimizerState() {}
    virtual void restoreOptimizerState() {}
    virtual void setAllOptimizers(bool /*on*/) {}
    virtual QStringList moodItems() const { return {}; }
    virtual QString moodToolTip() const { return QString(); }
    virtual int moodIndex() const { return 0; }
    // Applies the mood item and selects it in the dock's own combo.
    virtual void selectMood(int /*index*/) {}
    // The presets dock's tiles in the dock's order.
    virtual QList<SBatchPresetTile> presetTiles() const { return {}; }
    virtual int mainWindowHeight() const { return 900; }
    // Options and the file-dialog memory.
    virtual bool batchAutoLoad() const { return false; }
    virtual bool batchRecursive() const { return false; }
    virtual QString seriesPath() const { return QString(); }
    virtual QString resultsPath() const { return QString(); }
    // Shows the RAW development window without waiting for it; its closed() reaches the batch
    // window's rawDevelopmentClosed().
    virtual void showRawDevelopment() {}
};
void SetBatchWindowHost(IBatchWindowHost* host);
IBatchWindowHost& BatchWindowHost();

// The output formats of a mode: display text and the extension that decides the writer.
struct SBatchFormat
{
    const char* text;
    const char* extension;
};
inline constexpr SBatchFormat kBatchFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "JPEG 2000 16-Bit (*.jp2)"), ".jp2"},
};
inline constexpr SBatchFormat kBatchFormats32[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRBatchWindow(QWidget* parent = nullptr);
    ~HDRBatchWindow() override;

    void setBrowserMode(bool on);
    void setHdr32Mode(bool on);
    bool browserMode() const { return m_iBrowserMode != 0; }
    bool hdr32Mode() const { return m_iHdr32Mode != 0; }
    // Stores a folder for the next showing (a folder dropped on the main window).
    void setSourcePath(const QString& folder) { m_sPendingSourcePath = folder; }
    QString sourcePath() const { return m_sSourcePath; }
    // The files the last finished listing accepted, in list order.
    const QStringList& acceptedFiles() const { return m_slAcceptedFiles; }
    // The names of the accepted files the scan left out, in list order, and why, at the same place.
    const QStringList& leftOutFiles() const { return m_slLeftOutFiles; }
    const QStringList& leftOutReasons() const { return m_slLeftOutReasons; }
    // True while a listing of the source folder runs on its worker.
    bool isListing() const { return m_pListThread != nullptr; }
    // The files an entry asked to open as a project; read by the main window after exec().
    const VecSExp& filesToOpen() const { return m_vecFilesToOpen; }

    void fillFormatCombo();
    int readSaveFormats() const;
    void writeSaveFormats(int index);
    // The extension of the chosen output format.
    QString outputExtension() const;
    void updateListHeight(bool compact);
    void updateModeControls();
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void clearEntries();
    // The status text followed by the line naming the files the scan left out, when there are any.
    QString withLeftOutFiles(const QString& status) const;
    int entryCount() const;
    int visibleEntryCount() const;
    HDRBatchExposureWidget* entry(int i) const { return m_vecEntries.value(i); }
    SBatchListState& listState() { return m_Shared; }

    // Loading: one file at a time on a worker, each loaded image turned into an entry.
    HDRBatchExposureWidget* addBatchEntry(CExposure* exposure);
    void stopLoading();
    bool startNextLoads();
    bool isScanning() const { return m_bScanning; }
    int loadThreadCount() const { return int(m_lLoadThreads.size()); }

    // The processing run.
    void runBatch();
    bool isProcessing() const { return m_pProcessThread != nullptr; }
    HDRProgressThread* progressRun() const { return m_pProgress; }
    HDRBatchProcessThread* processThread() const { return m_pProcessThread; }
    // Sees the run's thread before it starts; tests set its seams here.
    std::function<void(HDRBatchProcessThread&)> m_fnBeforeRun;

    // The preview pass: one request per entry from a thread, the previews computed on the GUI thread.
    void startPreviews(bool renewMerge);
    void stopPreviews();
    bool previewsDone() const { return m_bPreviewsDone; }
    bool previewsRunning() const { return m_pPreviewsThread != nullptr; }

    GUI::CLineEdit* m_pSourceEdit = nullptr;
    GUI::CLineEdit* m_pTargetEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pTypeComboBox = nullptr;
    GUI::CLineEdit* m_pFilterEdit = nullptr;
    QPushButton* m_pRawButton = nullptr;
    GUI::CComboBox* m_pMoodComboBox = nullptr;
    QLabel* m_pPresetLabel = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    QGroupBox* m_pSourceGroupBox = nullptr;
    QGroupBox* m_pTargetGroupBox = nullptr;
    QGroupBox* m_pFilterGroupBox = nullptr;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pImagesGroupBox = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pQuitButton = nullptr;

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(const QString& text);
    void recursiveClicked();
    void extensionSelected(int index);
    void filterTextChanged();
    void formatComboBoxIndexChanged(int index);
    void prepare();
    void rawDevelopmentClosed();
    void velorinSelected(int index);
    void presetSelected(int index);
    void optimizerModeClicked();
    void defaultClicked();
    void cancelClicked();
    void calculatePreview(quint32 index, quint32 pass);
    void previewsThreadFinished();
    void loadThreadFinished();
    void disableBatchExposure(quint32 index);
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void startClicked();
    void progressCancelRequested();
    void batchProcessFinished();

signals:
    // A scan of the source folder was asked for (a new valid source, a changed filter, type or
    // recursion switch).
    void scanRequested();
    // The listing of a scan ended with this many accepted files (a cancelled listing reports nothing).
    void scanFinished(int files);
    // A processing run ended and the window is back at its defaults.
    void batchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void reject() override;

private:
    void restartScan();
    void scanSourceFolder();
    // Cancels a listing under way and waits for its worker; what it found is dropped.
    void stopListing();
    QString chooseFolder(const QString& caption, QLineEdit* edit, const QString& optionsFolder);
    void startLoads(const QStringList& files);
    void hideHoverPopup();
    // While a run uses the engine the window's controls stay out of reach, also when the progress
    // display is off and no modal progress window covers them.
    void setRunControlsEnabled(bool enabled);

    QString m_sSourcePath;
    QString m_sPendingSourcePath;
    QString m_sAppliedFilter;
    int m_iBrowserMode = 0;
    int m_iHdr32Mode = 0;
    SBatchListState m_Shared;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_vecEntries;
    QList<HDRBatchLoadThread*> m_lLoadThreads;
    int m_iLoadsFinished = 0;
    int m_iLoadsPending = 0;
    bool m_bScanning = false;
    bool m_bStartRequested = false;
    HDRProgressThread* m_pProgress = nullptr;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    std::unique_ptr<PresetsPreviewLock> m_pPreviewLock;
    std::atomic<bool> m_bCancel{false};
    QRecursiveMutex m_Mutex;
    VecSExp m_vecFilesToOpen;
    QString m_sListTitle;
    QString m_sStashedInfoText;
    QString m_sSavedInfoText;
    // Values the show actions change and the leave actions put back.
    int m_iSavedVerbose = 0;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedMultipleMode = 0;
    QVBoxLayout* m_pEntryLayout = nullptr;
    QThread* m_pListThread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_pListCancel;
    QStringList m_slAcceptedFiles;
    // Accepted files of the scan that gave no entry: damaged or unreadable, named to the user.
    QStringList m_slLeftOutFiles;
    // Why each of m_slLeftOutFiles was left out, at the same place; empty where it is not known.
    QStringList m_slLeftOutReasons;
    class HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    // Raised by every new pass; requests of an older pass still in the queue are dropped.
    quint32 m_uPreviewPass = 0;
    bool m_bRenewMerge = false;
    bool m_bPreviewsDone = false;
};
