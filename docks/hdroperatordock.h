#pragma once

#include "docks/hdrdockwidget.h"
#include "services/iproject.h"

#include <QString>

#include <array>
#include <vector>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidgetWithContextMenu;
namespace GUI
{
class CComboBox;
}

// The HDR operator dock: the HDR method (a weighting kernel of the merge) read from the compiled-in
// operator definitions, its parameter controls, the HDR presets that set them, and the fusion,
// de-ghosting, depth-map and dynamics controls whose values the series, the writer and the project
// read. Changes are announced with operatorUpdated() or operatorUpdatedForced().
class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    static constexpr int ParameterBlocks = 11;
    static constexpr int ParameterBlockSize = 256;
    using ControlRow = std::array<HDRSlider*, ParameterBlocks>;

    // definitions: the operator definition file (tests pass their own).
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags(),
                          const QString& definitions = QStringLiteral(":/operators/HDROperators.xml"));
    ~HDROperatorDockWidget() override;

    // The kernel of the current operator; empty when none is current.
    QString currentOperatorKernel() const;
    // The current operator's eleven parameter blocks; all zero when none is current.
    void getOperatorParameters(float (&blocks)[ParameterBlocks][ParameterBlockSize]) const;
    void getOperatorParameters(float* block) const;
    void resetOperatorParameters(int row);
    void resetAllOperators();
    void ResetPreset();
    void setExportHost(const QString& application, const QString& pluginType);
    void updateButtonStyles();
    void updateStyleSheets();
    bool isPresetModified() const;
    void SetDeGhostValuesFromRAWDevelopment();
    // Hands the dock's de-ghost settings to the RAW development window.
    void copyDeghostSettingsToRAWDevelopment() const;
    void updateSigmoidPreview();
    void updateDynamicRangeLabel();
    void optimizeDynamics(float exponent);
    // The relative value of the dynamics slider, read by the series and the float writer.
    float dynamicsValue() const;
    unsigned int operatorCount() const { return m_uiOperatorCount; }

    void helpText(QString& text) override;
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    // Widgets for the window and for tests.
    GUI::CComboBox* presetComboBox() const { return m_pPresetComboBox; }
    _QListWidgetWithContextMenu* operatorList() const { return m_pOperatorList; }
    GUI::CComboBox* smoothingComboBox() const { return m_pSmoothingComboBox; }
    QGroupBox* smoothingGroupBox() const { return m_pSmoothingGroupBox; }
    QGroupBox* parameterGroupBox() const { return m_pParameterGroupBox; }
    HDRSlider* control(int row, int position) const;
    QPushButton* exportButton(int i) const { return m_pExportButtons[i]; }
    GUI::CComboBox* fusionComboBox() const { return m_pFusionComboBox; }
    GUI::CComboBox* metricComboBox() const { return m_pMetricComboBox; }
    QPushButton* fusion32Button() const { return m_p32BitButton; }
    QPushButton* fusion64Button() const { return m_p64BitButton; }
    QLabel* scenarioLabel() const { return m_pScenarioLabel; }
    QPushButton* fusionSumButton(int i) const { return m_pFusionSumButtons[i]; }
    HDRSlider* dynamicsSlider() const { return m_pSigmoidSlider; }
    QLabel* curveLabel() const { return m_pCurveLabel; }
    QLabel* dynamicsTextLabel() const { return m_pDynamicsTextLabel; }
    QGroupBox* dynamicsGroupBox() const { return m_pDynamicsGroupBox; }
    HDRSlider* depthSmoothSlider() const { return m_pDepthSmoothSlider; }
    HDRSlider* depthErodeSlider() const { return m_pDepthErodeSlider; }
    QPushButton* depthInvertButton() const { return m_pDepthInvertButton; }

    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked() {}
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void createExportArea();
    void createFusionSections();
    void createOperatorList(const class QDomDocument& document);
    void createParameterControls(const QDomDocument& document);
    void createDeGhostSection();
    void createDepthMapSection();
    void createDynamicsSection();
    void createSmoothingBox();
    void syncFusionModeButtons();
    void updateLocalMethodEnabled();
    // Falls back to preset entry 0 after a hand-made change.
    void presetFollowsEdit();
    ControlRow* currentControls() const;

    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pParameterPages = nullptr;
    std::vector<ControlRow> m_vControls;
    std::array<QPushButton*, 4> m_pExportButtons{};
    QGroupBox* m_pFusionGroupBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QPushButton* m_p32BitButton = nullptr;
    QPushButton* m_p64BitButton = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pMetricComboBox = nullptr;
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    std::array<QPushButton*, 4> m_pFusionSumButtons{};
    QGroupBox* m_pDynamicsGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pCurveLabel = nullptr;
    std::array<QPushButton*, 3> m_pSigmoidButtons{};
    QLabel* m_pDynamicsTextLabel = nullptr;
    QGroupBox* m_pDepthGroupBox = nullptr;
    HDRSlider* m_pDepthSmoothSlider = nullptr;
    HDRSlider* m_pDepthErodeSlider = nullptr;
    QPushButton* m_pDepthInvertButton = nullptr;
    QPushButton* m_pDepthSaveButton = nullptr;
    unsigned int m_uiOperatorCount = 0;
};

// The one HDR operator dock (null before it is built and after it is gone).
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
