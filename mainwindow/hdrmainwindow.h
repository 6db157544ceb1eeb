#pragma once

#include "engine/raw/values.h"
#include "helper/threadsafepixmap.h"
#include "tools/addons/addons.h"
#include "tools/colourmodule/source.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class CCompareDockWidget;
class CExposure;
class CExposureSeries;
class CPostProcessing;
class CSRCompareWindow;
class CStencilPainter;
class CGeometryPainter;
class CSelectivePainter;
class CCropWindow;
class CSequencePlayer;
struct FIBITMAP;
struct SCropData;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class HDRPostProcessingDockWidget;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class HDRProgressThread;
class IExposure;
struct FIBITMAP;
class HDRHistogramDockWidget;
class HDRHistoryView;
class HDRAlgorithmBrowser;
class HDRPanoramaView;
class HDRPresetCombineWindow;
class HDRTMStyleWindow;
class HDRGrainDefaultWindow;
class HDRGradientWindow;
class HDRImagePreview;
class HDRInfoDockWidget;
class QToolBar;
class FileDownloader;
class HDRAboutWindow;
class HDRBenchmarkWindow;
class HDROnlineServices;
class HDRShortcutWindow;
class HDRStatisticWindow;
class HDRWelcomeWindow;
class HDROptionsWindow;
class HDRRAWDevelopmentWindow;
class CRawModule;
class CTextureSelector;
class HDRStatistic;
class HDRStyleSelectWindow;
class HDRTimelineDockWidget;
class MainWindowSeams;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QDialog;
class QDockWidget;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;
class QWidgetAction;
struct SExp;
using VecSExp = QVector<SExp>;
class ShortcutManager;
namespace GUI
{
class CComboBox;
}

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

    // The file dialogs' memory (services/dialogmemory.h).
    QString getLastSaveFormatValue(const QString& key) const;
    void setLastSaveFormatValue(const QString& value, const QString& key, bool folderOnly);
    QString readLastFileFilter() const;
    void writeLastFileFilter(const QString& filter);
    QString readLastVideoFileFilter() const;
    void writeLastVideoFileFilter(const QString& filter);

    // Shows the box that refuses action `number` (0 to 5) while the filter plug-in's image is
    // open; other numbers show nothing. Returns the number.
    int showFilterPluginModeInfo(int number);
    // Whether history entry n ("hist_%09d.ini" of the history folder) still names existing files.
    bool isHistoryEntryValid(int n) const;
    // The history folder of the per-user folder, ending in a slash.
    QString historyFolder() const;
    // True when the entry may be listed and reopened: it is of this program's family and its project
    // file, or every one of its image files, still exists.
    bool isHistoryFileValid(const QString& iniPath) const;

    // History of saved projects and loaded images (mainwindow_history.cpp). The history folder holds
    // "index.ini" with the newest entry number, the entries "hist_%09d.ini" and their thumbnails
    // "image_%09d.png".
    static constexpr int kHistoryProjectLimit = 100;
    static constexpr int kHistoryImageLimit = 250;
    // The day number an entry without one reads as: it passes every days-back filter.
    static constexpr int kHistoryNoDayNumber = 134217727;
    // The highest number an entry file's nine digits can hold.
    static constexpr int kHistoryHighestNumber = 999999999;
    int readHistoryIndex() const;
    void writeHistoryIndex(int index) const;
    // The numbers of the entry files really present, ascending. The index is outside input: loops
    // walk these, never every number up to a value read from a file.
    QList<int> historyEntryNumbers() const;
    bool isHistoryEntryProject(int n) const;
    // The entry file's name of number n, and the thumbnail beside an entry file (only the file name
    // is rewritten, so a folder whose name holds "hist_" or ".ini" stays as it is).
    static QString HistoryEntryFileName(int n);
    static QString HistoryThumbnailPath(const QString& entryFile);
    // Readers of one entry file; a missing file or key gives the reader's default.
    static QString readHistoryDateTime(const QString& entryFile);
    static int readHistoryImageCount(const QString& entryFile);
    static int readHistoryDayNumber(const QString& entryFile);
    static QString readHistoryCameraData(const QString& entryFile);
    static int readHistoryWidth(const QString& entryFile);
    static int readHistoryHeight(const QString& entryFile);
    static QString readHistoryProjectPath(const QString& entryFile);
    static QStringList readHistoryImagePaths(const QString& entryFile);
    // Deletes the entry files (not the thumbnails) of the older copies of entry n.
    void removeDuplicateHistoryEntries(int n);
    // Appends the valid entries, oldest first, to the lists of the kinds wanted; a null list is skipped.
    void CreateHistoryLists(QStringList* projects, QStringList* images, bool wantProjects, bool wantImages,
                            bool showProgress) const;
    // Drops the oldest valid entries beyond the limits, with their thumbnails.
    void CleanupHistoryEntries();
    // Deletes every file of the history folder; the next entry is number 1 again.
    void clearHistoryFolder();
    // Writes an entry for the project just saved (true) or the series just loaded (false).
    void addHistoryEntry(bool project);
    // The history browser; null until the constructor made it.
    HDRHistoryView* historyView() const { return m_pHistoryView; }
    // The panorama view and the variant browser; null until the constructor made them.
    HDRPanoramaView* panoramaViewWindow() const { return m_pPanoramaView; }
    HDRAlgorithmBrowser* algorithmBrowser() const { return m_pAlgorithmBrowser; }
    CSequencePlayer* sequencePlayerWindow() const { return m_pSequencePlayer; }
    // The first-choice pickers and the preset combiner; null until the constructor made them.
    HDRTMStyleWindow* tmStyleWindow() const { return m_pTMStyleWindow; }
    HDRGrainDefaultWindow* grainDefaultWindow() const { return m_pGrainDefaultWindow; }
    HDRGradientWindow* gradientWindow() const { return m_pGradientWindow; }
    HDRPresetCombineWindow* presetCombineWindow() const { return m_pPresetCombineWindow; }
    // Runs the gradient preset picker: the chosen preset 0..55, or -1 for none.
    int chooseGradientPreset();

    // One record (path only) for each path that FreeImage can read, in list order; each other
    // path is reported in the progress window by its check thread.
    static VecSExp CheckImagePaths(const QStringList& paths);

    // Crop rectangle of the crop record on the series in pixels; see the transforms file.
    void getCropRect(const SCropData* cropData, int* cropWidth, int* cropHeight) const;

    // The per-user folder, ending in a slash, and the user's home folder.
    QString getUserDataPath() const { return m_sUserDataPath; }
    QString getHomePath() const { return m_sHomePath; }
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    // The system as start-up describes it, and the OpenCL device's version text taken from the OpenCL
    // manager at construction (empty when OpenCL was not set up).
    QString getSystemInfoText() const { return m_sSystemText; }
    QString getOpenCLVersionText() const { return m_sOpenCLVersionText; }

    HDROptionsWindow* optionsWindow() const { return m_pOptionsWindow; }
    HDRRAWDevelopmentWindow* rawDevelopmentWindow() const { return m_pRAWDevelopmentWindow; }
    CRawModule* rawModuleDialog() const { return m_pRawModule; }
    // Develops every image of the series with the RAW dialog's values under one progress run.
    void developRAW(SRawValueBlock values);
    // The one texture selector of the dock's texture sliders, made at start-up.
    CTextureSelector* textureSelector() const { return m_pTextureSelector; }
    HDRStatistic* hdrStatistic() const { return m_pHDRStatistic.get(); }
    // Adds the value to the usage counter when the counters exist.
    void recordStatistic(const QString& counter, int value);

    // Title and the send-to entries follow the program's state.
    void updateWindowTitle();
    void updateShortcutTexts();

    // The start page on the interface's current background colour.
    void buildStartPageHtml();
    QString startPageHtml() const { return m_sStartPageHtml; }
    QString welcomeText() const { return m_sWelcomeText; }
    // The homepage address of the start page and the about window (see LoadAllLinkIniInformation).
    QString getHomepageURL() const { return m_sHomepageUrl; }
    // The downloads of the version file, welcome page and statistics text, and what they brought.
    HDROnlineServices* onlineServices() const { return m_pOnlineServices; }
    HDRWelcomeWindow* welcomeWindow() const { return m_pWelcomeWindow; }
    // The update notice; from the menu it also says when the version in use is the newest.
    void showUpdateInformation(bool askedFromMenu);

    // Opens what the argument text names (see mainwindow_arguments.cpp): a project, a plug-in job,
    // one image or a list of images. startup: the text of the first start. True when something was
    // opened (an empty text opens nothing and succeeds).
    bool processArguments(const QString& argumentText, bool startup);
    // Position of the path's ending in the list of image extensions (any letter case), -1 for none.
    static int ImageExtensionIndex(const QString& path);
    // A loader that tests install in place of the reader; none in the program.
    using ArgumentLoader =
        std::function<bool(HDRMainWindow& window, const QString& argumentText, bool startup)>;
    static void setArgumentLoader(ArgumentLoader loader);

    // Removes a folder with everything in it; true when it is gone.
    static bool removeDir(const QString& path);

    // Project files (mainwindow_project.cpp). A project is the file at m_sProjectPath and beside it
    // the data folder of the same base name with the extension ".velorindata".
    // Writes the project; false (and the previous project kept as it was) when it failed.
    bool writeProject();
    // Writes the document to path when there is something to save; the crash handler's writer.
    bool saveProjectToFile(const QString& path);
    // Closes the window as at a logout, where nobody answers a question: unsaved work is written to
    // the recovery project, which the next start offers, and the close asks nothing.
    void endSession();
    // Opens the project (asks for it when the path is empty); true when it was read.
    bool openProject(const QString& path = QString());
    // Reads the project at m_sProjectPath; true when it was read.
    bool readProject();
    // Why the project at the path would be refused before anything of it is read, in the words of
    // the refusal; empty for a project that may be read.
    static QString unreadableProjectReason(const QString& path);
    // Copies every file and subfolder of source into target; true when everything was copied.
    static bool copyDir(const QString& source, const QString& target, bool overwrite);
    // Deletes the files directly in the folder, never its subfolders; true when all went.
    static bool removeAllFilesInDir(const QString& path);
    // Parallel writing and reading of image buffers, one data file each (mainwindow_buffers.cpp).
    // 0 when done, -2 when an array is missing, 1 when a file could not be written or read whole.
    static int MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                                 const int* heights, const int* bytesPerPixel);
    static int MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                                 const int* heights, const int* bytesPerPixel);
    int undoLevel() const { return m_iUndoLevel; }
    int saveMode() const { return m_iSaveMode; }
    bool isExampleProject() const { return m_bExampleProject; }
    // Undo points, timeline, history and load stage: their own parts of the window fill them.
    void setUndoLevel(int level);
    void cleanupUndoPoints(bool ask);
    void clearTimelineEntries();
    void addTimelineEntry(const std::uint16_t* thumbnail, int width, int height, int index,
                          const QString& text, bool current);
    void initUIAfterLoad(bool hdrStage, bool postProcessing);

    // Undo points (mainwindow_undo.cpp): point N is the per-user folder "temp<N>/" with the
    // project "undo.velorinProject", the preview "undo.png", the 160 × 120 RGB48 thumbnail
    // "undo.dat" and its text in "datetime.ini".
    void saveUndo();
    void loadUndo(int n);
    // Result changes since the last undo point.
    int changeCount() const { return m_iChangeCounter; }
    HDRTimelineDockWidget* timelineDock() const;
    // The hover preview's size: a fifth of the default screen's width, three quarters as high.
    static void undoPreviewSize(int& width, int& height);
    static void UndoPreviewSizeForScreen(int screenWidth, int& width, int& height);
    // The size an image of width × height is shrunk to so that it fits the preview; never enlarged.
    static void FitUndoPreview(int width, int height, int previewWidth, int previewHeight, int& fitWidth,
                               int& fitHeight);
    // The icon of "Undopunkt holen" for an undo level.
    static QString UndoLevelIconName(int level);
    // Undo folders are "temp" followed by a decimal number, nothing else.
    static bool IsUndoFolderName(const QString& name);

    // Document state the title reads; the project, video and plug-in code sets it.
    QString projectPath() const { return m_sProjectPath; }
    void setProjectPath(const QString& path) { m_sProjectPath = path; }
    QString startMode() const { return m_sStartMode; }
    void setStartMode(const QString& mode) { m_sStartMode = mode; }
    // The image was handed over by the host's filter plug-in.
    bool isFilterMode() const { return m_sStartMode == QLatin1String("FILTER"); }
    // The host that handed the image over and the plug-in type; the docks' send-back buttons follow.
    void setImportApplication(const QString& application, const QString& pluginType);
    QString GetSourceApplication() const { return m_sSourceApplication; }
    // The plug-in job's values: the host document's folder ("" or ending in "/") and the checked
    // result file of a filter job.
    QString jobSourcePath() const { return m_sSourcePath; }
    QString pluginResultPath() const { return m_sPluginResultPath; }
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

    HDRExifDockwidget* exifDock() const { return m_pExifDock; }
    HDRHistogramDockWidget* histogramDock() const { return m_pHistogramDock; }
    HDRInfoDockWidget* infoDock() const { return m_pInfoDockWidget; }
    HDRInfoDockWidget* startInfoDock() const { return m_pInfoDockWidgetStart; }
    HDRImagePreview* imagePreview() const { return m_pImagePreview; }
    CCompareDockWidget* compareDock() const { return m_pCompareDock; }
    CSRCompareWindow* srCompareWindow() const { return m_pSRCompareWindow; }
    // The stencil painter: the program's stencil store, applied by every look.
    CStencilPainter* stencilPainter() const { return m_pStencilPainter; }
    // The geometry painter, opened by the effect pages' geometry buttons.
    CGeometryPainter* geometryPainter() const { return m_pGeometryPainter; }
    CSelectivePainter* selectivePainter() const { return m_pSelectivePainter; }
    // Redraws the compare dock when it is shown, while a dock of the HDR operator or the look is
    // shown; after every shown result and for the series.
    void refreshCompareDock();
    // Counts a changed result; the preview clears the timeline selection past two.
    int incrementChangeCounter() { return ++m_iChangeCounter; }

    // The add-on table of this start, filled once by the constructor, and the packages imported and
    // removed since; both take effect at the next start.
    const SAddonTable& addonInfo() const { return m_addonInfo; }
    bool isAddonActive(int index) const { return m_addonInfo.isAddonActive(index); }
    QString getAddonPPXml(int index) const { return m_addonInfo.getAddonPPXml(index); }
    QString getAddonPresets(int index) const { return m_addonInfo.getAddonPresets(index); }
    // The texture collection (tools/addons/textureloader.h). loadTexture fills one slot when some part of
    // the program marked it as needed; loadSystemTextures loads the collection as far as the active
    // add-ons declare its sets and sets the loaded flag, unless FreeAllTextures ran meanwhile.
    void loadTexture(QString fileName, int slot, int width, int height, int bytesPerPixel, int displayKind,
                     bool halve, bool toRGB24);
    void loadSystemTextures();
    bool systemTexturesLoaded() const { return m_bSystemTexturesLoaded; }
    // Loads the collection unless it is loaded already (the batch window when it is shown).
    void ensureSystemTextures();
    // Empties every slot, clears the loaded flag and logs the texture memory still held.
    void FreeAllTextures();
    // Picture files into 16-bit buffers of a requested size: 0 done, -1 unreadable, -2 no buffer,
    // -7 width or height below 1, -8 empty path.
    int loadImageToRGB48Buffer(QString path, int width, int height, quint16* buffer, int* pictureWidth,
                               int* pictureHeight, bool showProgress);
    int loadImageToGrey16Buffer(QString path, int width, int height, quint16* buffer);
    // The user's 64 texture places (tools/addons/usertextures.h), slots 800..863. The int results: 0 done,
    // -1 unreadable or failed, -2 no working memory, -8 no file name, -10 slot outside the user
    // range, -11 a question was cancelled.
    bool userTextureExists(int slot) const;
    int deleteUserTexture(int slot);
    int deleteAllUserTextures();
    void loadUserTextures();
    void reloadUserTextures();
    int createTextureFromImage(QString imagePath, int slot);
    void generateMissingTextures();
    QString getOpenImageFileName();
    int saveTextureDatabase(QString fileName);
    int loadTextureDatabase(QString fileName);
    int writeTextureDatabase(QString path);
    int readTextureDatabase(QString path);
    QString getSaveTextureDatabaseFileName();
    QString getOpenTextureDatabaseFileName();
    const QStringList& addonsImported() const { return m_addonsImported; }
    const QStringList& addonsRemoved() const { return m_addonsRemoved; }
    // Imports the package described at path, with its boxes; an empty path does nothing. The drop
    // handler calls it for a path that IsAddonPackagePath accepts.
    void importAddon(const QString& path);

    // Commands of the window; menus, tool bars and shortcuts are built from them. The initial
    // enabled states are those of a window without an image.
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* exampleProject1Act = nullptr;
    QAction* exampleProject2Act = nullptr;
    QAction* exampleProject3Act = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* historyShowAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToDorvanesAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    // The twelve send-to entries; entry i carries the name of external editor slot i.
    std::array<QAction*, 12> sendResultImageToNoAct{};
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* resetInterfaceSettingsAct = nullptr;
    QAction* resetGfxCalcSettingsAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* orderpageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* rawformatAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    // Styles 1 to 7 in index order; the free colour apart.
    std::array<QAction*, 7> styleSheetActs{};
    QAction* styleSheetFreeAct = nullptr;
    std::array<QAction*, 5> fontSizeActs{};
    QAction* frameColorAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;

    QPushButton* orvantaLogoButton = nullptr;
    // The installed sibling programs; re-parented by the tool bar that shows it.
    GUI::CComboBox* dorvanesComboBox = nullptr;
    // The external editors behind sendResultImageToAct; it has no parent, the window deletes it.
    QMenu* sendResultImageToMenu = nullptr;

    // Font... entries: entry 0 is "Defaultfont" with an empty name, 1 to 99 the listed families.
    std::array<QAction*, 100> fontFamilyActs{};
    std::array<QString, 100> fontFamilyNames{};

    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* infoMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontFamilyMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QMenu* resetMenu = nullptr;

    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;

    // Window-wide shortcuts; null when shortcuts.ini gives the key no sequence.
    QShortcut* zoomInShortcut = nullptr;
    QShortcut* zoomOutShortcut = nullptr;
    QShortcut* zoomFitToScreenShortcut = nullptr;
    QShortcut* zoomActualSizeShortcut = nullptr;
    QShortcut* magnifierLockShortcut = nullptr;

    // The command tool bar: start set (false) for a window without an image, working set (true).
    void fillToolBar(bool working);
    // Reads the key assignments of shortcuts.ini in the program's settings folder.
    void createShortCuts();
    // The shortcut file below the working folder.
    static QString ShortcutFilePath();

    // Starts an external program detached; tells the user and returns false when it cannot start.
    bool StartDetachedProcess(const QString& program, const QStringList& arguments);

    // Image files out of RGB48 images; the writer itself lives in document/imagewriter.h. Each
    // answers whether the file was written.
    bool writeImageFile(const QString& fileName, const ushort* image, int quality, bool hdrSource,
                        const float* preparedFloat, int width, int height, const QString& metadataSource,
                        SCropData* cropData);
    bool writeJpegFromRGB48(const QString& fileName, const ushort* image, int quality, int width, int height);
    bool writeImageFile32(const QString& fileName, int width, int height, FIBITMAP* bitmap);
    bool writeExposureFile(const QString& fileName, const ushort* image, const ushort* weight,
                           const short* correction, int width, int height, int index,
                           const QString& masterPath);
    void copyMasterMetadata(FIBITMAP* source, FIBITMAP* target);
    void setFiBitmapDpi(FIBITMAP* bitmap, int dpi);
    void setIptcTextTag(int model, FIBITMAP* bitmap, const char* key, const char* value);
    void setProgramVersionTags(FIBITMAP* bitmap);

    // The before-and-after exports (mainwindow_video.cpp): a QuickTime movie of fourteen frames and
    // a web page showing them; quality is the JPEG quality of the frames. Nothing without a displayed
    // and a series picture of one size.
    void writeVideo(int quality, QString title, QString author);
    void writeWebAnimation(int quality, QString title, QString author);

    // Auxiliary images (mainwindow_auxiliary.cpp), each asked for in a save dialog and written as RGB48
    // without metadata: the series' depth map as grey (nothing is written without one), a mask of
    // width × height 16-bit values, and user texture `slot` (800..863) to `path` or, when it is empty, to
    // the chosen file. saveTextureImage answers 0 (also when there was nothing to write), -8 when the
    // dialog was cancelled and -10 for another slot.
    void saveDepthMap();
    void saveMaskImage(int width, int height, const std::uint16_t* mask);
    // The window's answer to a colour module that a caller opens on it: the look result as its
    // picture, its masks saved through saveMaskImage.
    IColorModuleSource* colorModuleSource();
    int saveTextureImage(QString path, int slot);
    // The curve buttons' file dialogs: the chosen path, empty when cancelled.
    QString loadCurveFile();
    QString saveCurveFile();

    // The display names of the installed sibling programs, in the order the combo box lists them.
    QStringList siblingNames() const { return m_vSiblingNames; }
    // A list of sibling names that tests install in place of the scan of the registration folder;
    // its siblings have no program.
    using SiblingScan = std::function<QStringList()>;
    static void setSiblingScan(SiblingScan scan);
    // Selects the sibling remembered in selectedexternal.ini in the combo box.
    void readSelectedExternal();
    // Stores the sibling chosen in the combo box.
    void writeSelectedExternal();
    QStringList siblingPrograms() const { return m_vSiblingPrograms; }
    // The sibling programs registered in the folder's ini files whose program file exists: by
    // ascending family, then descending edition, then file name; this program's own registration
    // and editions outside 0..4 are left out.
    static void LoadAllDorvanesSeriesIniInformation(const QString& folder, QStringList& names,
                                                    QStringList& programs);

    // Saving and sending the result (mainwindow_save.cpp).
    // Saves the result to fileName, asking for it when it is empty; sendTo: a send-to save, which
    // leaves the dialog memory alone. True when the file was written.
    bool saveResultImage(const QString& fileName, bool sendTo);
    // Filter of the save dialog for a remembered format index ("" for none) and the index a file
    // name stores (-1 for none).
    static QString SaveFormatFilter(int index);
    static int SaveFormatIndex(const QString& fileName);
    // The extension of the options' export format.
    static QString ExportExtension(int saveFormat);
    // Writes the result for the program and starts it with the file, or in filter mode writes the
    // plug-in's result file and closes. True when the file was written.
    bool saveResultImageAndSendTo(const QString& program, bool useSourceFolder, const QString& extension);
    // Sends to the current external program slot.
    void sendResultImageTo();
    // Selects external slot `slot` (0..11) and sends to it.
    void sendResultImageToNo(int slot);
    // Sends back to the host the image came from; nothing for other sources.
    void sendResultImageToSourceApplication();
    void bringToFront();

    // The interface style kept in stylecode.ini of the per-user folder; each reader opens the file
    // anew. A missing file gives the first-start style, a missing key its type's default.
    int StyleCodeFromFolderSettings() const;
    int StyleColorFromFolderSettings() const;
    bool StyleBorderFromFolderSettings() const;
    int StyleFontSizeFromFolderSettings() const;
    QString StyleFontFamilyFromFolderSettings() const;
    // Writes all five values to stylecode.ini and makes them the window's current style.
    void saveStyleSettings(int code, int colour, bool round, int fontSize, const QString& family);
    // Expands the style-sheet template for the current style and applies it to the window.
    void setStyleSheetFromCSS();
    int styleCode() const { return m_iStyleCode; }
    int styleColor() const { return m_iStyleColor; }
    bool styleBorder() const { return m_bStyleBorder; }
    int styleFontSize() const { return m_iStyleFontSize; }
    QString styleFontFamily() const { return m_sStyleFontFamily; }
    HDRStyleSelectWindow* styleSelectWindow() const { return m_pStyleSelectWindow; }

    // The stock sheets of the discard and apply buttons of every dialog; a null button is ignored.
    static void styleCancelButton(QWidget* button);
    static void styleAcceptButton(QWidget* button);

    // Open or closed states of the docks' collapsible sections, in collapsibles.ini. Unstored and
    // empty keys read as open; an empty key is never stored.
    void saveCollapsibleState(const QString& key, bool open);
    bool loadCollapsibleState(const QString& key) const;
    bool hasCollapsibleState(const QString& key) const;

    // The families of the Font... menu out of the installed ones, in their order, at most 99.
    static QStringList FontMenuFamilies(const QStringList& families);

    // Window layout: window.ini in the per-user folder is written (save) or read; the start state of
    // the docks before anything is loaded.
    void syncWindowIni(bool save);
    void raiseMainDocks();
    // The window within its screen's available area: the docks' minimum size grows it up to that
    // area and no further, and a window that grew is moved back inside. The image tool bar takes a
    // line of its own while both bars do not fit side by side.
    void keepOnScreen();
    void fitToolBars();
    // Tool tips, the wheel over plain combo boxes and Escape in the hidden interface, program-wide.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The web address of a translated page text with its placeholder, written in any letter case,
    // replaced by the code.
    static QString WebPageAddress(QString text, const QString& placeholder, const QString& code);

    // Asks whether to save the project: 1 save (saved), 0 do not save, -1 cancel (only offered with the
    // cancel button). A notice, when given, is put before the question; "Nein" gives the work up and clears
    // its mark.
    int askSaveProject(bool withCancel, const QString& notice = QString());
    // The one mark of the work on screen (mainwindow_asksave.cpp): set by every change that a
    // project save keeps, cleared by a save, an open, a reset and the answer that drops the work.
    bool hasUnsavedWork() const;
    void markWorkChanged();
    void markWorkUnchanged();
    // What the reset's question says first while a window closes the photo to do its work.
    void setResetNotice(const QString& notice) { m_sResetNotice = notice; }
    void clearUndo();
    void syncTimelineAction();
    // The frame stacking of the series tools: asks for the frame kind and the frames itself.
    void stackImageSequence();
    // The history browser, run modally: the chosen entry, empty when none was chosen.
    QString runHistoryBrowser();
    // Opens the project or loads the images of a history entry.
    void loadHistoryEntry(const QString& entry);

    // Converts a pixmap request on the GUI thread and returns when done, from any thread.
    void CreatePixmapThreadSafe(SThreadSafePixmap* request) override;

    // Where a printed image of imageSize goes on a page whose painter viewport is `viewport`: the
    // largest centred rectangle of the image's aspect ratio, reduced to 90 % about its centre. In
    // fractions of a dot, so that no rounding changes the aspect ratio.
    static QRectF PrintImageRect(const QRectF& viewport, const QSizeF& imageSize);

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

    // Stages: the docks each value shows (exposure and HDR operator dock for 1 and 2, presets and
    // post-processing dock for 3 and 4).
    enum EDockWidgets
    {
        eNONE = 0,
        eEXPOSURE = 1,
        eOPERATOR = 2,
        ePRESETS = 3,
        ePOSTPROCESSING = 4
    };
    // Shows the docks of a stage; nothing until all four exist.
    void updateDockWidgets(EDockWidgets eStage);

    CExposureSeries* exposureSeries() const { return m_pExposureSeries; }
    CPostProcessing* currentPostProcessing() const { return m_pPostProcessing; }
    HDRExposureDockWidget* exposureDock() const;
    HDROperatorDockWidget* operatorDock() const;
    HDRPresetsDockWidget* presetsDock() const;
    HDRPostProcessingDockWidget* postProcessingDock() const;
    // True while the image preview shows the histogram in place of the image.
    bool previewShowsHistogram() const { return m_bPreviewShowsHistogram; }

    // Milliseconds before the progress window of a calculation on the current image appears: 500
    // for an image no larger than the preview size, else 0 (also without a series).
    unsigned int getProgressDelay() const;

    // Makes sure a series exists and hands it the HDR operator dock's kernel and parameters; false
    // when the RAW development of a new series was declined.
    bool prepareExposureSeries();
    void operatorUpdatedIfSeries();
    void deGhostSeries(bool bRecalculate);
    void clearDeGhostSeries(bool bRecalculate);
    // Forced rebuild of the series result.
    void recalcFusion(bool bShow, bool bFlag);
    // Shows the series result (or the picked exposure) and refreshes the exposure dock and the
    // image actions.
    void showSeriesResult(bool bUseSelected, bool bShow, bool bKeepBoxes);
    void renderHistogram(IExposure* pExposure, bool bOfResult, int iWidth, int iHeight, bool bIntoDock);

    // Images of the current mode for the other windows; null with width and height 0 when there
    // is none.
    std::uint16_t* getSeriesResult(int& width, int& height) const;
    std::uint16_t* getMasterImage(int& width, int& height) const;
    std::uint16_t* getDisplayedImage(int& width, int& height) const;
    // The look result; null outside the post-processing stage.
    std::uint16_t* getResultImage(int& width, int& height) const;
    QPixmap getBeforePixmap() const;
    QPixmap getAfterPixmap() const;
    // Replaces the pixmap by the image at its own size; unchanged for no image or an empty side.
    static void pixmapFromRGB48(QPixmap& pixmap, const std::uint16_t* image, int width, int height);
    // Gives the destination the source's colour profile.
    static void cloneICCProfile(FIBITMAP* pSource, FIBITMAP* pDestination);

    // The first result after a new project is shown whole (not in batch mode).
    void fitPreviewIfPending();
    void updateExposureDock();
    void setInfoVisible(bool on);
    // Back to an empty project; false when it did not happen.
    bool resetProject();
    bool isWelcomeWindowShown() const { return m_bWelcomeWindowShown; }
    void setWelcomeWindowShown() { m_bWelcomeWindowShown = true; }

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    // Series tools: exposure and blur analysis with its report, the significance check, and a
    // synthetic bracketed series written from the image on screen (empty name: ask for it).
    void analyseExposureSeries();
    void resetAnalyseExposureSeries();
    void removeUnusedImages();
    void createExposureSeries(QString fileName = QString());
    // The argument text of a later start of the program.
    void receiveMessage(QString text);
    void CreatePixmapThreadSafeSlot();

    // The commands of the file menu: projects, images and video in, the result out.
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void saveProjectUndo();
    void loadImageFromAction();
    void loadImageFromAction(const QString& path, bool newProject = true);
    void loadImage();
    void loadImage(const QString& path, bool newProject = true);
    void loadExposureLatitudeFromAction();
    void loadExposureLatitudeFromAction(const QStringList& paths, bool newProject = true);
    void loadExposureLatitude();
    void loadExposureLatitude(const QStringList& paths, bool newProject = true);
    void loadExposureLatitudeVecSExp(VecSExp& records, bool newProject = true);
    void loadAndStackImages();
    void loadVideo(const QString& path, bool newProject = true);
    // The video save dialog; does nothing until a video is loaded.
    void saveVideo(QString filePath = QString());
    void exposureSeriesBrowse();
    void historyShow();
    void saveResultImage();
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToDorvanes();
    void sendResultImageToAction();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    void setUndo();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void exit();
    void rawModule();
    void postProcessing();
    void rawDevelopmentActionClicked();
    void resetWindowState();
    void properties();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void batchProcessing();
    void homepage();
    void orderpage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void rawformat();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void showFullscreenClicked();
    void styleSheetActClicked();
    void frameColorClicked(bool ambient);
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    void orvantaLogo();
    void SelectedDorvanesComboBoxChanged(int index);
    // Writes every exposure of the series as its own TIFF for the path (asked for when empty) and
    // opens the written files in the current external program.
    void exportExposureSeries();
    void exportExposureSeries(QString path);

    // Docks and views follow their actions and the other way round.
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void showInfoClickedExternal(bool checked);
    void infoDockClosed();
    void exifDockClosed();
    void histogramDockClosed();

    // Window layout.
    void restoreDefaultWindowState();
    void dockVisibilityChanged(bool visible);
    void showHistogram();

    void OpenHomepage();

    // Look recalculation.
    void updateCurrentPostProcessing();
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                              bool bThumbnailOnly);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void refreshClicked();
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();

    // HDR stage and series result.
    void operatorUpdated();
    void operatorUpdatedForced();
    void updateHistogram();
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fWeight);
    void synExposureValueChanged(CExposure* pExposure, float fValue);
    void showHeatmapClicked();
    void weightSliderUpdated();
    void editExposureLatitude();
    void editWeightMaps(bool);
    void showLimitsClicked();
    void geometryClicked();
    // Series transforms and crop; the image preview's buttons call them.
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void OnImageCrop();
    // The crop record as a pixel rectangle of the series, widened to 500 pixels a side: 0, -9 when
    // it was widened, -2 (and 0, 500, 0, 500) without record or series. Null outputs are skipped.
    qint32 CalcCropRectCoordsFromCropData(SCropData* cropData, qint32* x1, qint32* x2, qint32* y1,
                                          qint32* y2);
    void CropExposureSeriesFromCropData(SCropData* cropData);
    // Runs the RAW development window; true when it was confirmed.
    bool rawDevelopment();
    void presetCombineClicked();

    // Input and output.
    void showResultImage();
    bool newProject();
    void showWelcomeWindow();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();

private:
    // Reads the chosen files, then lets the open photo go (new project) and hands them to the series.
    void openChosenImages(const QStringList& paths, bool newProject);
    void createCursors();
    void createActions();
    // Initial state of an action, applied in this order; -1 keeps Qt's default.
    struct ActionState
    {
        int checkable = -1;
        int checked = -1;
        int enabled = -1;
        int visible = -1;
    };
    QAction* createAction(const char* iconName, const QString& text, void (HDRMainWindow::*slot)(),
                          const ActionState& state);
    void createDorvanesComboBox();
    void createSendToMenu();
    void createMenus();
    void createFontFamilyMenu();
    void createToolBars();
    QToolBar* createToolBar(const QString& objectName, const QString& title);
    // Style menus and titles follow the stored style.
    void updateStyleMenu();
    void updateFontSizeMenu();
    void updateFontMenuTitle();
    void applyMenuStyle(QMenu* menu);
    void createStatistic();
    // The shortcut list, about and statistics windows (mainwindow_infowindows.cpp).
    void createInfoWindows();
    void createRawformatWindow();
    void createBenchmarkWindow();
    void createStencilPainter();
    void createGeometryPainter();
    // The selective painter window (mainwindow_selectivepainter.cpp).
    void createSelectivePainter();
    void LoadAllLinkIniInformation();
    void createFileDialogFilters();
    void createStartScreen();
    // The history browser (mainwindow_history.cpp).
    void createHistoryView();
    // The panorama view and the variant browser (mainwindow_viewers.cpp).
    void createPanoramaView();
    void createAlgorithmBrowser();
    void createSequencePlayer();
    // The first-choice pickers, then the preset combiner on the presets dock.
    void createPresetWindows();
    // A project reset closes the pickers and the combiner when they are open.
    void closePresetWindows();
    void createDocks();
    void createImagePreview();
    // A dock of the window by its object name (the name window.ini knows it by); null when the
    // window has no dock of that name.
    QDockWidget* namedDock(const char* objectName) const;
    // The ten widgets the hidden interface hides, in the order of their remembered visibility.
    std::array<QWidget*, 10> interfaceWidgets() const;
    // The six actions the hidden interface disables.
    std::array<QAction*, 6> interfaceActions() const;
    void openWebPage(const QString& translatedAddress, const QString& placeholder, const QString& code);
    // The tool window of that object name. The constructor creates every one, so null is a fault of
    // the program: the slot logs it and does nothing.
    QDialog* toolWindow(const char* objectName, const char* slotName);
    void runToolWindow(QDialog* window);
    // Runs a window while the presets dock's tile previews rest (when post-processing is on).
    void runWithPreviewsStopped(QDialog* window);
    void openHomepageCounted();
    // Calls into the post-processing and operator docks; each runs only when its dock exists.
    void savePostProcessingSections();
    void resetHDROperators();
    void setTimelineDockDefaultSize();
    void resetWelcomeShowAlways();
    void offerRecoveryProject(QString startArgument);
    void startDownloads();
    // The current style from the members, as the token engine takes it.
    void publishStyle() const;
    // The series the input and output work on: the window's own, else the program's current one.
    const CExposureSeries* currentSeries() const;
    // Start folders of the auxiliary image and curve dialogs and what they remember afterwards.
    QString resultsDialogFolder() const;
    void rememberResultsDialogFolder(const QString& fileName);
    QString curveDialogFolder() const;
    void rememberCurveDialogFolder(const QString& fileName);
    QString auxiliaryBaseName() const;
    // Asks for a file and writes the grey image whose pixel i is sample(i); nothing for an empty size.
    void saveGreyImage(const QString& title, const QString& suffix, const QString& stepText,
                       const char* windowTitle, int width, int height,
                       const std::function<std::uint16_t(std::size_t)>& sample);
    // The exports' two pictures at the size of the current mode; false unless both exist alike.
    bool beforeAfterSources(const std::uint16_t*& displayed, const std::uint16_t*& series, int& width,
                            int& height) const;
    // The remembered save folder, or the options' results folder when one is set.
    QString exportStartFolder() const;
    // The argument reader and its three kinds of input (mainwindow_arguments.cpp).
    bool interpretArguments(const QString& argumentText, bool startup);
    bool openImageArguments(const QStringList& arguments);
    bool openPluginJob(const QString& jobFile, bool startup);
    // Forgets the plug-in job (project reset).
    void clearPluginJob();
    // The example-project box of the send commands.
    void showExampleExportRefusal();
    // A warning for a result that was not saved.
    void showSaveFailure(const QString& text);

    int m_iOpenCLErrorFlag = 0;
    QString m_sSystemText;
    QString m_sOpenCLVersionText;
    QString m_sUserDataPath;
    QString m_sHomePath;

    std::uint32_t m_uiStartTime = 0;
    bool m_bFitPending = true;
    bool m_bExampleProject = false;
    // Set by endSession: the close that follows asks no question.
    bool m_bEndingSession = false;
    // Set while a picture save leaves the preview mode for the full-size result and comes back: the
    // view keeps the picture and the zoom the user has, since the full-size result is for the file.
    bool m_bViewHeldForSave = false;
    QString m_sResetNotice;
    double m_dInitStart = 0.0;
    double m_dConstructionStamp = 0.0;

    QString m_sStartMode;
    // The plug-in job: host, host document folder, result name, folders, checked result file.
    QString m_sSourceApplication = QStringLiteral("none");
    QString m_sSourcePath;
    QString m_sExportImage;
    QString m_sImportPath;
    QString m_sExportPath;
    QString m_sPluginResultPath;
    QString m_sProjectPath;
    // The data folder this window's document was last read from or saved into: the project's own,
    // also when the project file beside it is gone or was written before saves marked their folder.
    QString m_sOwnDataFolder;
    QString m_sCaptionPart;
    QString m_sHomepageUrl;
    // The order page's code; empty in this design, the link reader may set it.
    QString m_sOrderCode;
    bool m_bVideoLoaded = false;
    QString m_sVideoPath;
    CExposureSeries* m_pExposureSeries = nullptr;

    int m_iChangeCounter = 0;
    // Undo point count minus one (-1: none), data-file mode of the last project written or read,
    // and whether an undo point's project is being written.
    int m_iUndoLevel = -1;
    int m_iSaveMode = 8;
    bool m_bIsActualProjectUndo = false;
    std::uint32_t m_uiCloseTime = 0;

    // The interface as it was when it was hidden; valid while it is.
    QRect m_HiddenGeometry;
    bool m_bHiddenMaximized = false;
    std::array<bool, 10> m_HiddenVisible{};
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CSelectivePainter* m_pSelectivePainter = nullptr;
    std::unique_ptr<HDRStatistic> m_pHDRStatistic;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    std::unique_ptr<MainWindowSeams> m_pSeams;
    std::unique_ptr<IColorModuleSource> m_pColorModuleSource;

    QString m_sWelcomeText;
    QString m_sStartPageHtml;
    HDROnlineServices* m_pOnlineServices = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;

    int m_iStyleCode = 99;
    int m_iStyleColor = 0x605466;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 2;
    QString m_sStyleFontFamily;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRHistoryView* m_pHistoryView = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGrainDefaultWindow* m_pGrainDefaultWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;

    QStringList m_vSiblingNames;
    QStringList m_vSiblingPrograms;
    // The tool bar shows the logo and the sibling list through these; clearing the bar keeps both.
    QWidgetAction* m_pLogoEntry = nullptr;
    QWidgetAction* m_pSiblingEntry = nullptr;
    // Holds the manager only while createShortCuts runs.
    ShortcutManager* shortcutManager = nullptr;

    QString m_sVideoFilter;
    QString m_sImageOpenFilter;
    QString m_sImageSaveFilter;
    QString m_sProjectFilterOpen;
    QString m_sProjectFilterSave;

    // Pixmap rendezvous: one pending request at a time. Standard primitives rather than Qt's: a race
    // checker sees their hand-overs (Qt's wait releases and retakes its mutex out of its sight).
    std::mutex m_PixmapRequestMutex;
    std::mutex m_PixmapMutex;
    std::condition_variable m_PixmapWaitCondition;
    SThreadSafePixmap* m_pPendingPixmap = nullptr;
    std::atomic<bool> m_bPixmapDone{false};

    // The save operations with their outcome: true when the project was written.
    bool saveProjectChecked();
    bool saveProjectAsChecked();
    // True when a folder stands under the name of the project's data folder that no project made:
    // the project file beside it does not claim it and this window did not read or save it. A save
    // changes nothing in such a folder; the files are the user's.
    bool isForeignDataFolder(const QString& projectPath) const;
    // Tells the user that the project is not saved beside such a folder and why.
    void showForeignDataFolder(const QString& projectPath);

    // Stage docks; null until created (and again once deleted).
    void createStageDocks();
    // Shows a pixmap in the preview, which then no longer shows the histogram.
    void showPreviewPixmap(const QPixmap& pixmap);
    // The eleven actions of a loaded image.
    void setImageActionsEnabled(bool enabled);
    // The look run of one buffer kind: false when the work buffer could not be prepared.
    bool runLook(CPostProcessing* look, const std::uint16_t* source, int width, int height, int targetWidth,
                 int targetHeight, bool thumbnail);
    // Shows the main work buffer and its histogram.
    void showLookResult(bool thumbnail);
    void histogramLabelSize(int& width, int& height) const;

    QPointer<HDRTimelineDockWidget> m_pTimelineDock;
    QPointer<HDRExposureDockWidget> m_pExposureSeriesDock;
    QPointer<HDROperatorDockWidget> m_pHDROperatorDock;
    QPointer<HDRPresetsDockWidget> m_pPresetsDockWidget;
    QPointer<HDRPostProcessingDockWidget> m_pPostProcessingDockWidget;
    CPostProcessing* m_pPostProcessing = nullptr;
    CExposure* m_pSelectedExposure = nullptr;
    bool m_bShowExposureColour = false;
    bool m_bPreviewShowsHistogram = false;
    bool m_bWelcomeWindowShown = false;

    // Start-up clean-up and scan of the installed add-ons.
    // Imports the packages of the program folder's "addons/" that are new or changed.
    void installFactoryAddons();
    // Says in a box that not one factory package could be read (called once the window is built).
    void reportUnreadableFactoryAddons();
    bool m_bFactoryAddonsUnreadable = false;
    void removeUnusedAddonFiles();
    void AddonLoadAllInformation();
    SAddonTable m_addonInfo;
    bool m_bSystemTexturesLoaded = false;
    // Counts FreeAllTextures calls: a load that sees it change on the way stops and leaves the flag clear.
    unsigned m_iTextureReleases = 0;
    QStringList m_addonsImported;
    QStringList m_addonsRemoved;

    // The crop window: built once with the window, run by the result save, the web export and the
    // series crop, reset after every geometry change.
public:
    CCropWindow* cropWindow() const { return m_pCropWindow; }
    // A new geometry of the series makes the stored crop meaningless.
    void resetCropWindow();
    // The progress run around a main-size look calculation (also around the variants of a browser).
    std::unique_ptr<HDRProgressThread> startLookProgressRun();

private:
    void createCropWindow();
    CCropWindow* m_pCropWindow = nullptr;
};

// The program-wide main window; null until the main window is constructed.
HDRMainWindow* GetMainWindow();
