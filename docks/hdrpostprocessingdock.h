#pragma once

#include "docks/effectlistwidgets.h"
#include "docks/hdrdockwidget.h"
#include "looks/effectdefinitions.h"
#include "looks/filmtypes.h"
#include "looks/lookassistants.h"
#include "looks/postprocessingoperator.h"
#include "services/iproject.h"

#include <QLabel>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CPostProcessing;
class HDRCollapsible;
class QSettings;
class _QRadarLabel;
class HDRPositionPicker;
class HDRSlider;
class QCheckBox;
class QDomDocument;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CSpinBox;
} // namespace GUI

// The controls of one effect page, each kind in page order, invisible ones included. The page does
// not own them: they are children of the page's group box.
struct SEffectPage
{
    template <typename T> using List = QVarLengthArray<T*, 256>;
    List<GUI::CComboBox> comboBoxes;
    List<GUI::CDoubleSpinBox> opacitySpinBoxes;
    List<HDRSlider> sliders;
    List<QPushButton> sliderButtons;
    List<HDRPositionPicker> positionPickers;
    List<HDRPositionPicker> linePickers;
    List<HDRPositionPicker> colorPickers;
    List<HDRPositionPicker> splinePickers;
    List<HDRPositionPicker> geometryPickers;
    List<QPushButton> geometryEditButtons;
    List<QPushButton> geometryCopyButtons;
    List<QPushButton> geometryPasteButtons;
    List<QPushButton> geometryClearButtons;
    List<QPushButton> geometryPresetButtons;

    // The parameter entry of control j of a kind: sliders first, then positions, lines, splines,
    // colours, combos (with their opacity boxes) and geometries. -1 for j outside the kind's list.
    int entryIndex(EParameterType kind, int j) const;
    // The entry of the control that sent a change, by the same rule; -1 for a widget that owns
    // none (slider and geometry buttons) or is not on the page.
    int entryIndexOf(const QObject* control) const;
    // The kind of an entry index; -1 beyond the page's entries.
    int entryKind(int entry) const;
    int entryCount() const;
};

// One automatic correction of the optimizer section. The slider shows the automatic value plus the
// user's trend; the stored copies hold the state while the batch window has switched the section.
struct SOptimizerAspect
{
    QPushButton* pButton = nullptr;
    HDRSlider* pSlider = nullptr;
    float fAutoValue = 0.5f;
    float fTrend = 0.0f;
    float fLearnedTrend = 0.0f;
    bool bStoredChecked = false;
    float fStoredTrend = 0.0f;
    float fStoredLearnedTrend = 0.0f;
};

// The post-processing dock: the effect lists, the stack of the current look's operators, one page
// of controls per effect and the column of look assistant sections. Calls into the main window go
// through IPostProcessingDockHost.
class HDRPostProcessingDockWidget : public HDRDockWidget,
                                    public IProject,
                                    public IPostProcessFilterButtons,
                                    public ILookAssistants
{
    Q_OBJECT

public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPostProcessingDockWidget() override;

    // Makes the look current and rebuilds the stack from its records (null: no look).
    void setPostProcessing(CPostProcessing* look);
    CPostProcessing* postProcessing() const { return m_pPostProcessing; }
    // Radar: negative coordinates keep the focus; the last position is stored as handed in.
    void updateRadar(float x, float y);
    void setRadarToolTip(const QString& keyText);
    void resetRadar();
    void clearRadar();
    int radarMode() const { return m_iRadarMode; }
    bool isRadarLocked() const { return m_bRadarLocked; }
    QPointF radarFocus() const;
    QPointF radarLastPosition() const;
    // Project state of the radar, as stored.
    void setRadarState(int mode, float actualX, float actualY, float lastX, float lastY, bool locked);
    _QRadarLabel* radarLabel() const { return m_pRadarLabel; }
    QPushButton* radarWindowButton() const { return m_pRadarWindowButton; }
    HDRCollapsible* radarCollapsible() const;

    // Optimizer section (aspects in the order DeNoise, Gamma, Contrast, Color, Sharpen).
    void setOptimizerDeNoise(float value);
    void setOptimizerGamma(float value);
    void setOptimizerContrast(float value);
    void setOptimizerColor(float value);
    void setOptimizerSharpen(float value);
    void updateOptimizerSliders();
    void updateOptimizerMasterButtons();
    void updateOptimizerResetButton();
    static QString optimizerSliderGradient(float automatic, float current);
    bool isDeNoiseOptimizerChecked() const;
    bool isOtherOptimizerChecked() const;
    void storeOptimizerState();
    void restoreOptimizerState();
    void activateAllOptimizers();
    void deactivateAllOptimizers();
    // Learnt trends in "optimizer.ini" of the per-user folder.
    void saveOptimizerTrends();
    float readOptimizerTrend(const QString& group) const;
    void SetupOptimizerTrends();
    void resetOptimizerTrends();
    SOptimizerAspect& optimizerAspect(int aspect) { return m_aOptimizerAspects[aspect]; }
    const SOptimizerAspect& optimizerAspect(int aspect) const { return m_aOptimizerAspects[aspect]; }
    QWidget* optimizerGroupBox() const { return m_pOptimizerGroupBox; }
    GUI::CComboBox* optimizeTypComboBox() const { return m_pOptimizeTypComboBox; }
    QPushButton* optimizeTypBrowserButton() const { return m_pOptimizeTypBrowserButton; }
    QPushButton* optimizeResetButton() const { return m_pOptimizeResetButton; }
    QPushButton* optimizeAllActiveButton() const { return m_pOptimizeAllActiveButton; }
    QPushButton* optimizeAllInActiveButton() const { return m_pOptimizeAllInActiveButton; }
    HDRSlider* optimizeOpacitySlider() const { return m_pOptimizeOpacitySlider; }

    // Grain section.
    void resetGrainEngine();
    void resetFractalGrain();
    void updateGrainControls();
    // The twenty grey bands of both ISO grooves.
    static QString grainIsoGradient();
    QWidget* grainGroupBox() const { return m_pGrainGroupBox; }
    QPushButton* grainAnalogResetButton() const { return m_pGrainAnalogResetButton; }
    QPushButton* grainAnalogButton() const { return m_pGrainAnalogButton; }
    QPushButton* grainAnalogRandomButton() const { return m_pGrainAnalogRandomButton; }
    QPushButton* grainAnalogFormButton(int index) const { return m_apGrainAnalogFormButtons[index]; }
    QPushButton* grainAnalogMaskButton(int index) const { return m_apGrainAnalogMaskButtons[index]; }
    QLabel* grainFormLabel() const { return m_pGrainFormLabel; }
    QLabel* grainMaskLabel() const { return m_pGrainMaskLabel; }
    HDRSlider* grainAnalogISOSlider() const { return m_pGrainAnalogISOSlider; }
    HDRSlider* grainAnalogSizeSlider() const { return m_pGrainAnalogSizeSlider; }
    QPushButton* grainFraktalResetButton() const { return m_pGrainFraktalResetButton; }
    QPushButton* grainFraktalButton() const { return m_pGrainFraktalButton; }
    QPushButton* grainFraktalRandomButton() const { return m_pGrainFraktalRandomButton; }
    HDRSlider* grainFraktalISOSlider() const { return m_pGrainFraktalISOSlider; }
    HDRSlider* grainFraktalIterationSlider() const { return m_pGrainFraktalIterationSlider; }
    float grainAnalogRandomValue() const { return m_pGrainAnalogRandomValue; }
    float grainFraktalRandomValue() const { return m_pGrainFraktalRandomValue; }
    void setGrainAnalogRandomValue(float value) { m_pGrainAnalogRandomValue = value; }
    void setGrainFraktalRandomValue(float value) { m_pGrainFraktalRandomValue = value; }
    void helpText(QString& text) override;
    void setUserDataPath(const QString& path) { m_sUserDataPath = path; }
    QString userDataPath() const { return m_sUserDataPath; }

    // Effect definitions, pages and lists. A document is taken whole; the lists are filled once.
    void AddEffectsToStackedWidget(QDomDocument document);
    void AddEffectsToListWidgets();

    int effectIndexFromId(std::uint32_t id) const;
    int effectIndexOfStackRow(int row) const;
    int effectCount() const { return int(m_vEffectItems.size()); }
    const SPostProcessingOperator& effectDefinition(int index) const { return m_vEffectDefinitions[index]; }
    QListWidgetItem* effectItem(int index) const { return m_vEffectItems[index]; }
    // The page's controls, built on the first call: a page costs its widgets only once somebody
    // looks at it or its controls.
    const SEffectPage& effectPage(int index);
    bool isEffectPageBuilt(int index) const
    {
        return index >= 0 && index < m_vPageBuilt.size() && m_vPageBuilt[index];
    }
    void buildAllEffectPages();

    // Milliseconds and counts of the builder's parts: what the timing report of the last document
    // showed, and what building pages on demand has taken since the dock was made.
    struct SPageTimer
    {
        double ms = 0.0;
        int count = 0;
    };
    struct SPageTimes
    {
        SPageTimer init, base, combo, geo, slider, spline, line, pos, color;
    };
    const SPageTimes& onDemandPageTimes() const { return m_OnDemandPageTimes; }
    const QStringList& kernelNames() const { return m_EffectDefinitions.kernelNames(); }
    const QStringList& categories() const { return m_lCategories; }

    // Section states in the main window's "collapsibles.ini".
    void saveSectionStates();
    void restoreSectionStates();
    void resetFilterButtons();
    void SetupDockWidgetByMode();
    void RecalcExpertInfoArea();
    void updateListHeader();
    void updateFilterTMList();
    int grainColorSpace() const { return 0; }

    // IProject: the dock's project keys arrive with its project state.
    void SaveProject(QSettings* settings, const QString& folder) override;
    void LoadProject(QSettings* settings, const QString& folder) override;

    // IPostProcessFilterButtons
    bool isFilterButtonChecked(ECategory category) const override;

    // ILookAssistants: what the look pipeline reads of the dock.
    bool hasKernel(const QString& kernel) const override;
    float intensity() const override;
    int grainColorMode() const override { return grainColorSpace(); }
    int optimizerTypeIndex() const override;
    float optimizerOpacity() const override;
    bool optimizerEnabled(Aspect aspect) const override;
    float optimizerOffset(Aspect aspect) const override;
    void setOptimizerEstimate(Aspect aspect, float estimate) override;
    bool analogGrainEnabled() const override;
    float analogGrainIso() const override;
    float analogGrainSize() const override;
    bool analogGrainFormButton(int index) const override;
    bool analogGrainMaskButton(int index) const override;
    float analogGrainRandom() const override { return m_pGrainAnalogRandomValue; }
    bool fractalGrainEnabled() const override;
    float fractalGrainIso() const override;
    float fractalGrainIterations() const override;
    float fractalGrainRandom() const override { return m_pGrainFraktalRandomValue; }
    float moodSlider(Mood mood) const override;
    float smartSlider(Smart smart) const override;
    void addVelorinUndoStep() override { AddVelorinUndoStep(); }

    // Mood area. The twelve values travel in the order Season, Dream, Cool, Happyness, Secret, Focus,
    // Sadness, Age, SmartSky, SmartOrganics, SmartSkin, SmartContrast.
    static constexpr int kVelorinValues = 12;
    static constexpr int kVelorinUndoSteps = 100;
    // Sets the sliders to the combo box's preset at that index; other indices change nothing.
    void stepVelorin(int presetIndex, bool recalculate);
    void scaleVelorin(float factor);
    void AddVelorinUndoStep();
    void clearVelorinUndo();
    void restoreVelorinUndoStep();
    void undoVelorin();
    void redoVelorin();
    void updateVelorinUndoButtons();
    void updateVelorinSliderColors();
    void setVelorinSliderGradient(HDRSlider* slider, const QString& left, const QString& right);
    void updateVelorinButtons();
    std::array<HDRSlider*, kVelorinValues> velorinSliders() const;
    std::array<float, kVelorinValues> velorinValues() const;
    GUI::CComboBox* velorinComboBox() const { return m_pVelorinComboBox; }
    GUI::CSpinBox* velorinRandomSpinBox() const { return m_pVelorinRandomSpinBox; }
    int velorinUndoPosition() const { return m_iVelorinUndoPosition; }
    int velorinUndoLast() const { return m_iVelorinUndoLast; }

    // Widgets for the window, the look pipeline and tests.
    QPushButton* finishModeButton() const { return m_pFinishModeButton; }
    QPushButton* expertModeButton() const { return m_pExpertModeButton; }
    HDRCollapsible* tonemappingCollapsible() const { return m_pTonemappingCollapsible; }
    HDRCollapsible* postProcessCollapsible() const { return m_pPostProcessCollapsible; }
    HDRTonemappingListWidget* tonemappingListWidget() const { return m_pTonemappingListWidget; }
    HDRPostProcessListWidget* postProcessListWidget() const { return m_pPostProcessListWidget; }
    GUI::CLineEdit* searchLineEdit() const { return m_pSearchLineEdit; }
    QGroupBox* operatorGroupBox() const { return m_pOperatorGroupBox; }
    _QListWidget* operatorListWidget() const { return m_pOperatorListWidget; }
    QStackedWidget* effectPagesWidget() const { return m_pEffectPagesWidget; }
    QGroupBox* infoAreaGroupBox() const { return m_pInfoAreaGroupBox; }
    HDRSlider* intensitySlider() const { return m_pIntensitySlider; }
    QCheckBox* panoramaModeCheckBox() const { return m_pPanoramaModeCheckBox; }
    QPushButton* radiusDisplayButton() const { return m_pRadiusDisplayButton; }
    QPushButton* copyToOriginalButton() const { return m_pCopyToOriginalButton; }
    QPushButton* filterAllButton() const { return m_pFilterAllButton; }
    QPushButton* filterNoneButton() const { return m_pFilterNoneButton; }
    QPushButton* filterPanoramaButton() const { return m_pFilterPanoramaButton; }
    QPushButton* filterButton(ECategory category) const;
    QHBoxLayout* filterButtonLayout() const { return m_pFilterButtonLayout; }
    // The info area: rows 0..6 (colour filter, film type, optimizer, colour blend, colour tones,
    // analog grain, fractal grain); the closing label.
    QLabel* infoAreaLabel(int row) const { return m_aInfoRows[row].label; }
    QPushButton* infoAreaIconButton(int row) const { return m_aInfoRows[row].icon; }
    QPushButton* infoAreaClearButton(int row) const { return m_aInfoRows[row].clear; }
    QLabel* infoAreaNoneLabel() const { return m_pInfoAreaNoneLabel; }
    int maxOperatorRows() const { return m_iMaxOperatorRows; }

    static constexpr int kInfoRows = 7;

    // Send-back buttons of host and plug-in jobs (LR, PS, PSE, cancel).
    void setExportHost(const QString& application, const QString& pluginType);
    void updateButtonStyles();
    QPushButton* exportButton(int index) const { return m_apExportButtons[std::size_t(index)]; }

    // Film type section (built, never shown).
    int currentFilmTypeId() const override;
    const SFilmType* filmType(int id) const override;
    float filmIntensity() const override;
    float filmGraining() const override;
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();
    const CFilmTypeTable& filmTypeTable() const { return m_aFilmTypes; }
    // Reads another film type file into the section (the constructor reads the program's own).
    void loadFilmTypes(const QString& path);
    GUI::CComboBox* filmTypComboBox() const { return m_pFilmTypComboBox; }
    QPushButton* filmTypResetButton() const { return m_pFilmTypResetButton; }
    QPushButton* filmTypPreButton() const { return m_pFilmTypPreButton; }
    QPushButton* filmTypPostButton() const { return m_pFilmTypPostButton; }
    HDRSlider* filmTypIntensitySlider() const { return m_pFilmTypIntensitySlider; }
    HDRSlider* filmTypGrainingSlider() const { return m_pFilmTypGrainingSlider; }

    // Stencil and selective painter sections.
    bool selectivePainterBeforeOptimizer() const override;
    void resetSelectivePainterButtons();
    QPushButton* stencilActiveButton() const { return m_pStencilActiveButton; }
    QPushButton* stencilOpenButton() const { return m_pStencilOpenButton; }
    QPushButton* selectivePainterActiveButton() const { return m_pSelectivePainterActiveButton; }
    QPushButton* selectivePainterOptimizerButton() const { return m_pSelectivePainterOptimizerButton; }
    QPushButton* selectivePainterOpenButton() const { return m_pSelectivePainterOpenButton; }

    // Colour tones section (built, never shown). Tone k = 1..8; 0 is the reset.
    static constexpr int kColorTones = 8;
    void updateColorTonesControls();
    void updateColorTonesGradient();
    static void hueColors(float hue, float& r, float& g, float& b);
    static void normalizeColor(float& r, float& g, float& b, float exponent);
    QPushButton* colorTonesResetButton() const { return m_pColorTonesResetButton; }
    QPushButton* colorTonesButton(int k) const { return m_apColorTonesButtons[std::size_t(k - 1)]; }
    HDRSlider* colorTonesOpacitySlider() const { return m_pColorTonesOpacitySlider; }
    HDRSlider* colorTonesSaturationSlider() const { return m_pColorTonesSaturationSlider; }
    HDRSlider* colorTonesAngleSlider() const { return m_pColorTonesAngleSlider; }
    QString colorTonesSaturationGradient() const { return m_sColorTonesSaturationGradient; }

    // Grey conversion, structure detection and light effect: hidden sections whose values still
    // reach the looks, the engine and the project.
    void updateIntensityResetButton();
    void setStructureType(int type);
    int currentStructureType() const;
    void setStructureValues(float smooth, float v1, float v2, float v3, float v4);
    void applyToneMappingMultipleMode();
    void showToneMappingMultipleMode();
    static constexpr int kStructureTypes = 11;
    static constexpr int kFarbfilterButtons = 9; // reset, then white .. violet
    QWidget* greyScaleGroupBox() const { return m_pGreyScaleGroupBox; }
    HDRSlider* greyScaleColorSlider() const { return m_pGreyScaleColorSlider; }
    HDRSlider* greyScaleIntensitySlider() const { return m_pGreyScaleIntensitySlider; }
    QPushButton* farbfilterButton(int i) const { return m_apFarbfilterButtons[i]; }
    QWidget* structureGroupBox() const { return m_pStructureGroupBox; }
    QPushButton* structureTypeButton(int t) const { return m_pStructureTypeButtons[t]; }
    QPushButton* structureShowButton() const { return m_pStructureShowButton; }
    QPushButton* structureZeroButton() const { return m_pStructureZeroButton; }
    QPushButton* structureFullButton() const { return m_pStructureFullButton; }
    HDRSlider* structureSlider(int i) const { return m_pStructureSliders[i]; }
    HDRSlider* structureSmoothSlider() const { return m_pStructureSmoothSlider; }
    std::uint32_t structureColor(int i) const { return m_iStructureColors[i]; }
    const std::array<float, 4>& structureTypeValues(int t) const { return m_afStructureValues[t]; }
    QWidget* lightEffectGroupBox() const { return m_pLightEffectGroupBox; }
    QPushButton* tonemappingModeButton(int mode) const { return m_apTonemappingModeButtons[mode]; }
    HDRSlider* tonemappingEdgeProtectSlider() const { return m_pTonemappingEdgeProtectSlider; }

signals:
    void updateCurrentPostProcessing();

public slots:
    // The web animation section's exports, with the section's JPEG quality 10..100.
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    // Editing modes and the info area.
    void modeButtonClicked();
    void finishModeButtonClicked();
    void infoAreaClearButtonClicked();
    void removeFilterButtonMargins();
    // The effect lists' category filter.
    void filterButtonClicked();
    void updateFilterList();
    void listItemEntered(QListWidgetItem* item);
    // Look-wide controls.
    void PPIntensityChanged();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void copyToOriginalClicked();
    // The stack: rows stand for the current look's records, in order. Adding, copying and removing
    // single rows leave the look unchanged; the stack changes only with the look and "remove all".
    QListWidgetItem* addOperator(QListWidgetItem* item, bool select = true);
    QListWidgetItem* addNewOperator(QListWidgetItem* item);
    QListWidgetItem* copyOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void removeAllOperatorsNow();
    void updateStackItemIcon(QListWidgetItem* row, int mode);
    void updateStackItemIcons();
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    void choosenFilterButtonClicked();
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void layermodeTypBrowserButtonClicked();
    void sliderButtonPressed();
    void textureButtonPressed();
    void geometryButtonPressed();
    // Grey conversion.
    void GreyScaleChanged();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void farbfilterButtonClicked();
    // Structure detection.
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    // Light effect.
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    // Radar.
    void RadarLabelClicked();
    void radarTypIndexChanged();
    void OnRadarLock();
    void RadarWindowButtonClicked();
    // Optimizer.
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
    // Grain.
    void GrainAnalogResetButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();
    // Mood area.
    void velorinBrowserButtonClicked();
    void velorinComboBoxIndexChanged(int index);
    void velorinRandomDecreaseButtonClicked();
    void velorinRandomIncreaseButtonClicked();
    void velorinRandomSpinboxChanged();
    void velorinUndoButtonClicked();
    void velorinRedoButtonClicked();
    void randomVelorinButtonClicked();
    void randomVelorin();
    void decreaseVelorinButtonClicked();
    void increaseVelorinButtonClicked();
    void exportVelorinButtonClicked();
    void importVelorinButtonClicked();
    void velorinResetButtonClicked();
    void velorinLRButtonClicked();
    void velorinSliderChanged();
    // Send-back buttons.
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    // Film types.
    void filmTypeTypBrowserButtonClicked();
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    // Stencil, selective painter, RAW module and their information box.
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    void selectivePainterOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void rawOpenButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();
    // Colour tones.
    void colortonesButtonClicked();
    void ColorTonesChanged();

private:
    struct SInfoRow
    {
        QPushButton* icon = nullptr;
        QLabel* label = nullptr;
        QPushButton* clear = nullptr;
    };

    // Construction steps in their order.
    void clearData();
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
    void InitializeExpertInfoArea();
    void InitializeTonemappingPostprocessList();
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeVelorinArea();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeGrainEngine();
    void InitializeSelectivePainter();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    int webAnimQuality() const;
    void InitializeFilterStack();
    void LoadBuiltInEffects();
    void LoadAddonEffects();
    void SetDynamicStyleSheets();

    // Page builder steps for one effect.
    void buildEffectPage(int index, SPageTimes& times);
    void buildCombos(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                     SEffectPage& page, bool& hasControls);
    void buildGeometries(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                         SEffectPage& page, bool& hasControls);
    void buildSliders(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                      SEffectPage& page, bool& hasControls);
    void buildLines(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                    SEffectPage& page, bool& hasControls);
    void buildPositions(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                        SEffectPage& page, bool& hasControls);
    void buildSplines(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                      SEffectPage& page, bool& hasControls);
    void buildColors(const SEffectDefinition& definition, QGroupBox* box, QVBoxLayout* layout,
                     SEffectPage& page, bool& hasControls);

    // The common end of an assistant change: flag the current look and recalculate it.
    void lookChanged();
    // The same for a change the preset tiles show too: their previews stop first and are refreshed
    // after.
    void refreshLookAndTiles();
    // Optimizer and grain helpers.
    void setOptimizerValue(int aspect, float value);
    void optimizerButtonClicked(int aspect);
    void optimizerSliderChanged(int aspect);
    // The next variant of a grain random value; the engine's generator is seeded from it.
    static float nextGrainRandom(float current);
    // Checks only the sender among the buttons; true when the sender was not checked before.
    bool checkExclusively(QPushButton* const* buttons, int count);
    // Marks the current look as changed and asks the window to recalculate it.
    void requestRecalculation();
    bool isRowChecked(int row) const;
    void rebuildOperatorChecked();
    // Shows the page stack in expert mode exactly when the stack has rows.
    void showPagesForRows();
    // Record `row` of the current look, completed to one entry per control of the page (an older
    // preset may hold fewer); null when there is no such record.
    SPostProcessingOperator* pageRecord(int row, const SEffectPage& page);
    // The dock's yes/no question; true for yes.
    bool askQuestion(const QString& title, const QString& text);
    // Runs the Play animation of slider j of the page on record `row`; its last frame brings back
    // the engine's sample rate and kernel exponent.
    void animateSlider(int row, const SEffectPage& page, int j, float sampleRate, float kernelExponent);
    // Enables the Paste button of every geometry element and copies the picker's 32 geometries.
    void copyGeometries(const HDRPositionPicker* picker);
    // Sets the control of entry k from its values without announcing a change.
    void showEntry(const SEffectPage& page, int k, const SPostProcessingParameter& entry);
    QPushButton* makeFilterButton(const char* icon, const QColor* colour, const QString& tooltip,
                                  bool checkable);
    QPushButton* makeStackButton(const char* icon, const QString& tooltip);

    // One variant browser walk over a combo box (see the browser slots); `used` tells which entries
    // become variants, `apply` sets one (during the walk and for the choice, `walk` tells which).
    void runVariantBrowser(GUI::CComboBox* combo, int firstIndex, const std::function<bool(int)>& used,
                           const std::function<void(int, bool)>& apply, bool logTime,
                           const std::function<void()>& afterPreviewSwitch = {});
    // The steps the stencil and painter windows share around their modal run.
    int openPaintWindow(bool painter);

    // Send-back buttons, film types, painter sections, colour tones.
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QPushButton* m_pFilmTypeTypBrowserButton = nullptr;
    CFilmTypeTable m_aFilmTypes;
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pSelectivePainterOpenButton = nullptr;
    QPushButton* m_pColorTonesResetButton = nullptr;
    std::array<QPushButton*, kColorTones> m_apColorTonesButtons{};
    HDRSlider* m_pColorTonesOpacitySlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesAngleSlider = nullptr;
    QString m_sColorTonesSaturationGradient;
    // Film type and painter widgets that the project keys also read.
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;
    QPushButton* m_pSelectivePainterOptimizerButton = nullptr;

    // Editing modes.
    QWidget* m_pTitleBarWidget = nullptr;
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;

    // Info area.
    QGroupBox* m_pInfoAreaGroupBox = nullptr;
    std::array<SInfoRow, kInfoRows> m_aInfoRows{};
    QLabel* m_pInfoAreaNoneLabel = nullptr;

    // Effect lists and their category filter.
    HDRCollapsible* m_pTonemappingCollapsible = nullptr;
    HDRTonemappingListWidget* m_pTonemappingListWidget = nullptr;
    HDRCollapsible* m_pPostProcessCollapsible = nullptr;
    HDRPostProcessListWidget* m_pPostProcessListWidget = nullptr;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_pFilterAllButton = nullptr;
    QPushButton* m_pFilterMaskButton = nullptr;
    QPushButton* m_pFilterEnhanceButton = nullptr;
    QPushButton* m_pFilterGeometryButton = nullptr;
    QPushButton* m_pFilterExposureButton = nullptr;
    QPushButton* m_pFilterColorizeButton = nullptr;
    QPushButton* m_pFilterSmoothButton = nullptr;
    QPushButton* m_pFilterArtisticButton = nullptr;
    QPushButton* m_pFilterPanoramaButton = nullptr;
    QPushButton* m_pFilterNoneButton = nullptr;

    // The stack box.
    QGroupBox* m_pOperatorGroupBox = nullptr;
    _QListWidget* m_pOperatorListWidget = nullptr;
    int m_iMaxOperatorRows = 30;
    QPushButton* m_pFilterAllActivateButton = nullptr;
    QPushButton* m_pFilterAllToggleButton = nullptr;
    QPushButton* m_pFilterAllSingleButton = nullptr;
    QPushButton* m_pFilterAllDeactivateButton = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QPushButton* m_pCopyToOriginalButton = nullptr;
    QStackedWidget* m_pEffectPagesWidget = nullptr;

    // Effects by effect index: definition, list item, page and page index agree.
    CEffectDefinitionSet m_EffectDefinitions;
    std::vector<SPostProcessingOperator> m_vEffectDefinitions;
    QVarLengthArray<QListWidgetItem*, 256> m_vEffectItems;
    QVarLengthArray<SEffectPage, 256> m_vEffectPages;
    QVarLengthArray<bool, 256> m_vPageBuilt;
    SPageTimes m_OnDemandPageTimes;
    // Once geometries were copied, every page's paste button is enabled, also on pages built later.
    bool m_bGeometryClipboardFilled = false;
    QStringList m_lCategories;
    QMap<QString, QList<QListWidgetItem*>> m_mapCategoryItems;
    QVarLengthArray<bool, 256> m_vOperatorChecked;
    std::array<float, 256> m_afGeometryClipboard{};

    // Assistant sections: the containers their builders fill; null until a builder makes one.
    QWidget* m_pRadarCollapsible = nullptr;
    QWidget* m_pGreyScaleGroupBox = nullptr;
    QWidget* m_pFilmTypGroupBox = nullptr;
    QWidget* m_pLightEffectGroupBox = nullptr;
    QWidget* m_pStructureGroupBox = nullptr;
    QWidget* m_pVelorinGroupBox = nullptr;
    QWidget* m_pOptimizerGroupBox = nullptr;
    QWidget* m_pColorTonesGroupBox = nullptr;
    QWidget* m_pGrainGroupBox = nullptr;
    QWidget* m_pSelectivePainterGroupBox = nullptr;
    QWidget* m_pStencilGroupBox = nullptr;
    QWidget* m_pWebAnimGroupBox = nullptr;
    // Web animation section.
    GUI::CLineEdit* m_pWebAnimTitleEdit = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthorEdit = nullptr;
    HDRSlider* m_pWebAnimQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;
    // Widgets of those sections that the frame reads.
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    std::array<QPushButton*, 4> m_apExportButtons{}; // three send-to buttons and the cancel button

    // Optimizer section.
    std::array<SOptimizerAspect, 5> m_aOptimizerAspects{};
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;

    // Grain section.
    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QLabel* m_pGrainFormLabel = nullptr;
    std::array<QPushButton*, 6> m_apGrainAnalogFormButtons{};
    HDRSlider* m_pGrainAnalogISOSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    QLabel* m_pGrainMaskLabel = nullptr;
    std::array<QPushButton*, 4> m_apGrainAnalogMaskButtons{};
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    HDRSlider* m_pGrainFraktalISOSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;

    // Radar.
    QPushButton* m_pRadarWindowButton = nullptr;
    _QRadarLabel* m_pRadarLabel = nullptr;
    int m_iRadarMode = 0;
    float m_fRadarActualX = 0.5f;
    float m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;
    // Remembered values of the eleven structure types.
    std::array<std::array<float, 4>, 11> m_afStructureValues{};

    // Grey conversion.
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;
    std::array<QPushButton*, kFarbfilterButtons> m_apFarbfilterButtons{};
    // Structure detection; m_afStructureValues remembers the category values per type.
    std::array<QPushButton*, kStructureTypes> m_pStructureTypeButtons{};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureZeroButton = nullptr;
    QPushButton* m_pStructureFullButton = nullptr;
    QWidget* m_pStructureLineTop = nullptr;
    QWidget* m_pStructureLineBottom = nullptr;
    std::array<HDRSlider*, 4> m_pStructureSliders{};
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    std::array<std::uint32_t, 4> m_iStructureColors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    // Hands the structure values to every tile's look with type t.
    void handStructureToLooks(int type);
    void setStructureCategories(float value);
    // Light effect: daylight, dusk, night.
    std::array<QPushButton*, 3> m_apTonemappingModeButtons{};
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;

    CPostProcessing* m_pPostProcessing = nullptr;
    QString m_sUserDataPath;
    QString m_sHelpText;

    // Mood area.
    struct SVelorinUndoStep
    {
        int comboIndex = 0;
        std::array<float, 8> mood{};
        int randomIndex = 0;
        std::array<float, 4> smart{};
        bool operator==(const SVelorinUndoStep&) const = default;
    };
    SVelorinUndoStep currentVelorinStep() const;
    void setVelorinValues(const std::array<float, kVelorinValues>& values);
    // Every change of the twelve values ends here: grooves, buttons, undo buttons.
    void velorinValuesShown();
    void seedAndRandomVelorin();
    void showVelorinBox(const QString& title, const QString& text, bool warning = false);
    QString velorinFileProposal() const;
    HDRSlider* m_pVelorinSeasonSlider = nullptr;
    HDRSlider* m_pVelorinDreamSlider = nullptr;
    HDRSlider* m_pVelorinCoolSlider = nullptr;
    HDRSlider* m_pVelorinHappynessSlider = nullptr;
    HDRSlider* m_pVelorinSecretSlider = nullptr;
    HDRSlider* m_pVelorinFocusSlider = nullptr;
    HDRSlider* m_pVelorinSadnessSlider = nullptr;
    HDRSlider* m_pVelorinAgeSlider = nullptr;
    HDRSlider* m_pVelorinSmartSkySlider = nullptr;
    HDRSlider* m_pVelorinSmartOrganicsSlider = nullptr;
    HDRSlider* m_pVelorinSmartSkinSlider = nullptr;
    HDRSlider* m_pVelorinSmartContrastSlider = nullptr;
    std::array<QPushButton*, kVelorinValues> m_apVelorinLeftButtons{};
    std::array<QPushButton*, kVelorinValues> m_apVelorinRightButtons{};
    QPushButton* m_pVelorinBrowserButton = nullptr;
    GUI::CComboBox* m_pVelorinComboBox = nullptr;
    QPushButton* m_pVelorinResetButton = nullptr;
    QPushButton* m_pVelorinUndoButton = nullptr;
    QPushButton* m_pVelorinRandomButton = nullptr;
    QPushButton* m_pVelorinRedoButton = nullptr;
    QPushButton* m_pVelorinRandomDecreaseButton = nullptr;
    GUI::CSpinBox* m_pVelorinRandomSpinBox = nullptr;
    QPushButton* m_pVelorinRandomIncreaseButton = nullptr;
    QPushButton* m_pVelorinDecreaseButton = nullptr;
    QPushButton* m_pVelorinExportButton = nullptr;
    QPushButton* m_pVelorinImportButton = nullptr;
    QPushButton* m_pVelorinIncreaseButton = nullptr;
    std::array<SVelorinUndoStep, kVelorinUndoSteps> m_aVelorinUndo{};
    int m_iVelorinUndoPosition = -1;
    int m_iVelorinUndoLast = -1;
    int m_iVelorinUndoSkip = 0;
};

// The radar image: announces every mouse press.
class _QRadarLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QRadarLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The one post-processing dock; null before it is built.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
