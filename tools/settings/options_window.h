#pragma once

#include "gui/hdrdialogs.h"
#include "services/options_model.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

// What the options window needs of the main window. The window lives below the main window, so the
// main window installs itself behind this interface; until it does, the neutral answers hold (no
// information dock, unstyled buttons, no send-to actions).
class IOptionsWindowHost
{
public:
    virtual ~IOptionsWindowHost() = default;
    virtual bool exists() const { return false; }
    // The information dock's text and its current HTML.
    virtual void setInfoText(const QString& /*html*/) {}
    virtual QString infoText() const { return QString(); }
    virtual QString infoHtml() const { return QString(); }
    virtual void styleCancelButton(QWidget* /*button*/) {}
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    // The twelve send-to actions take the external program names.
    virtual void updateSendToActionTexts() {}
};
void SetOptionsWindowHost(IOptionsWindowHost* host);
IOptionsWindowHost& OptionsWindowHost();

// The program options window. Its controls present an OptionsModel: every edit goes into the model
// at once, so readers (also on worker threads) see it without touching a widget; applying writes
// options.ini and pushes the engine options.
class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // Becomes the program-wide options window, then loads the options (writing the factory values
    // first when options.ini does not exist yet) and applies them once.
    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    OptionsModel& options() { return m_options; }
    const OptionsModel& options() const { return m_options; }

    void readOptions();
    void setTabDefaults(bool programm, bool exportTab, bool calc, bool fileFormats, bool automatics);
    void resetTabAndApply(bool programm, bool exportTab, bool calc, bool fileFormats, bool automatics);

    // Selects the language entry of the program's current locale; without one the selection stays.
    void selectCurrentLocale();

    QString getPath(int n) const { return m_options.getPath(n); }
    QString getProjectsPath() const { return getPath(0); }
    QString getSeriesPath() const { return getPath(1); }
    QString getSinglePath() const { return getPath(2); }
    QString getResultsPath() const { return getPath(3); }
    QString getPresetsPath() const { return getPath(4); }
    QString getExternalEditorPath(int n) const { return m_options.getExternalEditorPath(n); }
    QString getExternalProgramPath() const { return m_options.getExternalProgramPath(); }
    QString getExternalEditorName(int n) const { return m_options.getExternalEditorName(n); }
    QString getExportPrefix() const { return m_options.getExportPrefix(); }
    QString getExportSuffix() const { return m_options.getExportSuffix(); }
    int getUndoAmount() const { return m_options.getUndoAmount(); }
    void setExternalIndex(int index);

    void applyLuminanceWeights() const { m_options.applyLuminanceWeights(); }
    void setLuminanceWeights(float r, float g, float b);

    // The controls show the model again (after loading, factory values or applying); with previews
    // set the quality, exposure-curve and luminance previews are drawn anew as well.
    void refreshControls(bool previews = true);

    // An apply happened since the window was last shown.
    bool m_bApplied = false;

    std::array<QWidget*, 5> m_pPages{};
    std::array<QLabel*, OptionValues::PathCount> m_pPathLabel{};
    std::array<GUI::CLineEdit*, OptionValues::PathCount> m_pPathEdit{};
    std::array<QPushButton*, OptionValues::PathCount> m_pPathButton{};

    // Export
    QLabel* m_pExportFormatLabel = nullptr;
    GUI::CComboBox* m_pExportFormatComboBox = nullptr;
    QCheckBox* m_pExternalOriginalPathCheckBox = nullptr;
    QLabel* m_pPrefixLabel = nullptr;
    QLabel* m_pSuffixLabel = nullptr;
    GUI::CLineEdit* m_pPrefixEdit = nullptr;
    GUI::CLineEdit* m_pSuffixEdit = nullptr;
    QLabel* m_pExampleNameLabel = nullptr;
    std::array<QCheckBox*, OptionValues::ExternalCount> m_pExternalCheckBox{};
    std::array<QPushButton*, OptionValues::ExternalCount> m_pExternalRenameButton{};
    std::array<GUI::CLineEdit*, OptionValues::ExternalCount> m_pExternalPathEdit{};
    std::array<QPushButton*, OptionValues::ExternalCount> m_pExternalSelectButton{};

    // Programm
    QGroupBox* m_pPathGroup = nullptr;
    QGroupBox* m_pGammaGroup = nullptr;
    GUI::CDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    QGroupBox* m_pLanguageGroup = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QGroupBox* m_pOpenCLGroup = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox* m_pUndoSafetySpinBox = nullptr;
    QPushButton* m_pPreviewOneToOneButton = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    GUI::CDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;

    // Berechnung
    QGroupBox* m_pQualityGroup = nullptr;
    QGroupBox* m_pHDRGroup = nullptr;
    QGroupBox* m_pTonemappingGroup = nullptr;
    QGroupBox* m_pLuminanceGroup = nullptr;
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    std::array<QPushButton*, OptionValues::SampleRateCount> m_pSampleRateButton{};
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;

    // Speicherformate
    HDRSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;

    // Automatiken
    QGroupBox* m_pFirstImageGroup = nullptr;
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox* m_pBatchAutoAddExtensionCheckBox = nullptr;

    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildProgramPage();
    QWidget* buildExportPage();
    QWidget* buildCalcPage();
    QWidget* buildFileFormatPage();
    QWidget* buildAutomaticsPage();
    void buildButtonRow(QLayout* layout);
    void buildLanguageList();
    QCheckBox* optionCheckBox(const char* text, const char* tooltip, bool OptionValues::*member);
    GUI::CComboBox* optionComboBox(int width, std::initializer_list<const char*> items, const char* tooltip,
                                   int OptionValues::*member);
    HDRSlider* optionSlider(int width, const char* caption, const char* left, const char* right,
                            const QString& unit, const char* gradient, const char* tooltip,
                            OptionSlider OptionValues::*member, void (HDROptionsWindow::*changed)());
    GUI::CLineEdit* optionLineEdit(const std::function<QString&(OptionValues&)>& text);
    GUI::CDoubleSpinBox* optionSpinBox(int width, int decimals, double minimum, double maximum, double step,
                                       const char* tooltip, double OptionValues::*member);
    // Shows the warning box of the window (warning icon, "Ok").
    void warn(const char* text);
    // Loads the options and lets the controls react to what moved, as a user's edit would.
    void reload();
    void showExternalIndex(int index);
    void drawQualityPreview();
    void drawOptimizePreview();
    void drawLuminanceWheels();
    // Runs a preview routine on a buffer of the given size and shows the result on the label.
    void showPreview(QLabel* label, QSize size, const std::function<int(std::uint32_t*)>& draw);
    void bind(const std::function<void(const OptionValues&)>& refresh) { m_refresh.push_back(refresh); }

    OptionsModel m_options;
    std::unique_ptr<std::uint32_t[]> m_pColorWheelPixels;
    QString m_sInfoTextAtShow;
    std::vector<std::function<void(const OptionValues&)>> m_refresh;
};

// The one options window of the program; null until it is built.
extern HDROptionsWindow* g_pOptionsWindow;
