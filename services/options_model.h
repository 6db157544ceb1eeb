#pragma once

#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// A slider option as the options window's sliders hold it: an integer value on a stepped range,
// stored in options.ini as its relative position.
struct OptionSlider
{
    int minimum = 0;
    int maximum = 100;
    int step = 1;
    int defaultValue = 0;
    int value = 0;

    float valueRel() const;
    // Clamps to 0..1 and snaps to the step, as the slider does.
    void setValueRel(float fraction);
    void resetToDefault() { value = defaultValue; }
};

// Every program option. The options window presents these values; the rest of the program reads
// them through the getters, from any thread, without touching a widget.
struct OptionValues
{
    static constexpr int PathCount = 5;
    static constexpr int ExternalCount = 12;
    static constexpr int SampleRateCount = 6;

    // Programm
    std::array<QString, PathCount> paths;
    double gamma = 2.2;
    bool gammaView = false;
    QStringList languages; // locales offered in the language list, in list order
    QString locale;        // locale of the selected language entry; empty when none is selected
    bool openCLAvailable = false;
    bool openCL = false;
    OptionSlider compression{0, 5, 1, 2, 2};
    bool multithreadCompression = true;
    bool undoSave = true;
    int undoAmountIndex = 5;
    double undoSafetyMem = 1.0;
    double undoSafetyMax = 1.0;
    double previewSize = 1.0;
    int previewMode = 0; // 0 neither, 1 "1:1 Pixel", 2 "schnell"
    bool toolTips = true;
    int progressBar = 3; // 0 never, 1 after 1/2 s, 2 after 1 s, 3 always

    // Export
    bool useOriginalPath = true;
    int saveFormat = 2;
    std::array<QString, ExternalCount> externalPaths;
    std::array<QString, ExternalCount> externalNames;
    int externalIndex = 0;
    QString exportPrefix = QStringLiteral("Export");
    QString exportSuffix;

    // Berechnung
    OptionSlider quality{1, 200, 5, 100, 100};
    OptionSlider superquadric{1, 100, 5, 50, 50};
    int sampleRateButton = 1;
    int blurMode = 1;
    OptionSlider optimize{-100, 100, 5, 0, 0};
    OptionSlider iterations{0, 20, 1, 0, 0};
    int luminancePreset = 0; // 0 "Benutzer", 1 "Linear", 2 "SDTV", 3 "HDTV"
    OptionSlider luminanceR{0, 100, 5, 50, 50};
    OptionSlider luminanceG{0, 100, 5, 50, 50};
    OptionSlider luminanceB{0, 100, 5, 50, 50};

    // Speicherformate
    OptionSlider jpgQuality{10, 100, 1, 95, 95};
    bool jpgOptimize = false;
    bool jpgProgressive = false;
    int tifCompression = 0;
    int pngCompression = 2;
    bool pngInterlace = false;

    // Automatiken
    int autoFirstImage = 1;
    bool resetGrainEngine = true;
    bool autoSafeBox = true;
    bool autoInfoBox = true;
    bool autoUndoRAW = false;
    bool autoUndoHDRpaint = false;
    bool autoUndoStencil = false;
    bool autoUndoSelectivePaint = false;
    bool autoUndoColorModule = false;
    bool autoRawDevOnImport = true;
    bool autoSaveImagePreviewMode = true;
    bool autoSaveImageCropWindow = true;
    bool batchRecursive = false;
    bool batchAutoLoad = false;
    bool batchAutoAddExtension = true;

    // The sample rate of the checked button.
    float sampleRate() const;
    // Selects a luminance preset entry; a change to a preset other than "Benutzer" sets the three
    // weight sliders to the preset, as the preset box does.
    void selectLuminancePreset(int index);
    // Keeps the export prefix and suffix to the allowed characters and clears external program
    // paths that point at the program itself; true when a path was cleared.
    bool normaliseExport(const QString& ownProgramPath);
    // The example name of an exported file: "-> <b>", prefix and "_", the translated word for the file
    // name, "_" and suffix, the extension of the export format, "</b>".
    QString exportExampleName(const QString& fileWord) const;
    // One luminance slider (0 red, 1 green, 2 blue) moved to value: the other two share the rest in
    // their old proportion, and the moved one takes what the snapping left, so the three add up to
    // 100 %. The preset becomes "Benutzer".
    void moveLuminanceSlider(int channel, int value);
    // The size of the quality preview inside a label of the given size (at least 5 × 5) and the
    // kernel exponent it shows.
    QSize qualityPreviewSize(QSize label) const;
    float kernelExponent() const;
};

// The store of the program options with loading, factory values and applying (options.ini and
// the engine settings). Thread-safe: the batch thread and the progress protocol read it too.
class OptionsModel
{
public:
    enum Tab
    {
        TabProgramm = 1,
        TabExport = 2,
        TabBerechnung = 4,
        TabSpeicherformate = 8,
        TabAutomatiken = 16,
        AllTabs = 31
    };

    OptionsModel();

    // options.ini in the per-user folder.
    static QString filePath();

    // Size in GiB of the drive holding a path, or -1 when unknown. Tests replace it.
    using DriveSizeQuery = std::function<double(const QString& path)>;
    void setDriveSizeQuery(DriveSizeQuery query);

    // Whether the engine may use OpenCL (no forced calculation mode); asked once by the window.
    void setOpenCLAvailable(bool available);

    // The factory values of the tabs given (a combination of Tab flags); writes and applies nothing.
    void setTabDefaults(int tabs);
    // Loads every option from options.ini; pushes the compression level, undo saving and preview
    // mode to the engine. True when an external program path had to be cleared.
    bool readOptions();
    // Writes options.ini anew and pushes every engine option. False when the file could not be
    // written; the previous file is then kept.
    bool apply();

    OptionValues values() const;
    void update(const std::function<void(OptionValues&)>& change);
    int progressBarIndex() const;
    // The options that reach the engine as soon as they change, before any apply.
    void setCompressionValue(int value);
    void setUndoSave(bool save);
    void setIterationsValue(int value);

    // Folder n (0 projects, 1 series, 2 single images, 3 results, 4 presets); the current folder when
    // the configured one does not exist.
    QString getPath(int n) const;
    QString getExternalEditorPath(int n) const;
    QString getExternalEditorName(int n) const;
    QString getExternalProgramPath() const;
    QString getExportPrefix() const;
    QString getExportSuffix() const;
    int getUndoAmount() const;
    // Sets the selected external program slot; values outside 0..11 change nothing.
    void setExternalIndex(int index);

    // Hands the weights of the three sliders to the engine.
    void applyLuminanceWeights() const;
    // Sets the three sliders (snapped) and hands what they show to the engine.
    void setLuminanceWeights(float r, float g, float b);

private:
    mutable QMutex m_mutex;
    OptionValues m_values;
    DriveSizeQuery m_driveSize;
};

// The options the program runs with: the options window installs its store when it is built and
// removes it when it goes. Null before that, so readers below the windows fall back to the factory
// behaviour.
const OptionsModel* CurrentOptions();
void SetCurrentOptions(const OptionsModel* options);
