#pragma once

#include "docks/effectlistwidgets.h"
#include "docks/hdrdockwidget.h"
#include "looks/effectdefinitions.h"
#include "looks/lookassistants.h"
#include "looks/postprocessingoperator.h"
#include "services/iproject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <vector>

class CPostProcessing;
class HDRCollapsible;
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
    // Negative coordinates keep the stored radar position.
    void updateRadar(float x, float y);
    bool isDeNoiseOptimizerChecked() const { return false; }
    bool isOtherOptimizerChecked() const { return false; }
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
    const SEffectPage& effectPage(int index) const { return m_vEffectPages[index]; }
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

private:
    struct SInfoRow
    {
        QPushButton* icon = nullptr;
        QLabel* label = nullptr;
        QPushButton* clear = nullptr;
    };

    // Construction steps in their order.
    void clearData();
    void SetupOptimizerTrends();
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
    void InitializeFilterStack();
    void LoadBuiltInEffects();
    void LoadAddonEffects();
    void SetDynamicStyleSheets();

    // Page builder steps for one effect.
    struct SPageTimes;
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
    // Widgets of those sections that the frame reads.
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    std::array<QPushButton*, 4> m_apExportButtons{}; // three send-to buttons and the cancel button

    // Optimizer aspects (DeNoise, Gamma, Contrast, Color, Sharpen): value, trend and learnt trend.
    std::array<float, 5> m_afOptimizerValue{};
    std::array<float, 5> m_afOptimizerTrend{};
    std::array<float, 5> m_afOptimizerLearntTrend{};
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

    // Widgets and values of sections built elsewhere that the project keys read; null (or neutral)
    // until their builders make them, and then their keys are skipped.
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    std::array<QPushButton*, 5> m_apOptimizerAspectButtons{};
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    GUI::CComboBox* m_pVelorinComboBox = nullptr;
    std::array<HDRSlider*, 12> m_apVelorinSliders{}; // the eight mood sliders, then the four smart ones
    GUI::CSpinBox* m_pVelorinRandomSpinBox = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;
    QPushButton* m_pSelectivePainterOptimizerButton = nullptr;
    int m_iRadarMode = 0;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;
    bool m_bRadarLocked = false;
    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    std::array<QPushButton*, 6> m_apGrainAnalogFormButtons{};
    HDRSlider* m_pGrainAnalogISOSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    std::array<QPushButton*, 4> m_apGrainAnalogMaskButtons{};
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    HDRSlider* m_pGrainFraktalISOSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;
    float m_fGrainAnalogRandomValue = 0.5f;
    float m_fGrainFraktalRandomValue = 0.5f;

    CPostProcessing* m_pPostProcessing = nullptr;
    float m_fRadarX = 0.5f;
    float m_fRadarY = 0.5f;
    QString m_sUserDataPath;
    QString m_sHelpText;
};

// The one post-processing dock; null before it is built.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
