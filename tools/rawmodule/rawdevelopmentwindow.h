#pragma once

// The RAW development window: the preparation settings every load reads (scaling, colour space,
// white balance, RAW options and, in hidden groups, scene type, denoising, exposure optimisation,
// alignment and de-ghosting). It is the installed provider of document/rawdevelopment.h: after every
// change of a control it swaps in a new immutable snapshot of the values, so load threads read them
// without touching a widget.

#include "document/rawdevelopment.h"
#include "gui/hdrdialogs.h"
#include "tools/rawmodule/whitebalance.h"

#include <QString>

#include <array>
#include <memory>
#include <mutex>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
} // namespace GUI

// What the window needs of the main window; the main window installs it (tools/ may not include
// docks/ or mainwindow/).
class IRawDevelopmentWindowHost
{
public:
    virtual ~IRawDevelopmentWindowHost() = default;
    // The information dock's text.
    virtual QString infoText() const { return QString(); }
    virtual void setInfoText(const QString& /*html*/) {}
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    // The HDR operator dock takes the window's de-ghost settings.
    virtual void deGhostValuesToOperatorDock() {}
};
void SetRawDevelopmentWindowHost(IRawDevelopmentWindowHost* host);
IRawDevelopmentWindowHost& RawDevelopmentWindowHost();

class HDRRAWDevelopmentWindow : public HDRInfoDialog, public IRawDevelopmentSettings
{
    Q_OBJECT

public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    // The window in use, or null.
    static HDRRAWDevelopmentWindow* instance();

    // IRawDevelopmentSettings: one whole snapshot, from any thread.
    SRawDevelopmentValues Values() const override;
    void SetDeGhostValues(const SDeGhostValues& values) override { copyDeghostSettingsFromDock(values); }

    int imageType() const;
    int denoiseQuality() const;
    int alignmentQuality() const;
    void saveGroupStates();
    void clearGroupStates();
    void restoreGroupStates();
    void copyDeghostSettingsFromDock(const SDeGhostValues& values);
    void resetAndSave();

    void saveSettings(const QString& baseName);
    void loadSettings(const QString& baseName);

    // The temperature at which the white-balance controls stand; -1 for automatic.
    float whiteBalanceTemperature() const { return m_fWhiteBalanceTemperature; }
    void setWhiteBalanceTemperature(float kelvin);

    bool m_bConfirmed = false;

    QPushButton* m_pTypeButtons[9] = {};
    GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QGroupBox* m_pScaleGroupBox = nullptr;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTitleLabel = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButtons[3] = {};
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButtons[5] = {};
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildImageTypeGroup(QVBoxLayout* column);
    void buildScaleGroup(QVBoxLayout* column);
    void buildColorspaceGroup(QVBoxLayout* column);
    void buildWhiteBalanceGroup(QVBoxLayout* column);
    void buildRawOptionsGroup(QVBoxLayout* column);
    void buildDenoiseGroup(QVBoxLayout* column);
    void buildOptimizeGroup(QVBoxLayout* column);
    void buildAlignmentGroup(QVBoxLayout* column);
    void buildDeGhostGroup(QVBoxLayout* column);
    void buildButtonRow(QVBoxLayout* column);
    // Every change of a control that a reader uses publishes a new snapshot.
    void watch(QObject* control);
    void publishValues();
    void applyDeGhostEnableRule();
    void handMTBSizeToEngine() const;
    std::array<QGroupBox*, 7> optionGroups() const;

    float m_fWhiteBalanceTemperature = -1.0f;
    int m_iPublishHeld = 0; // above 0 while many controls change at once
    std::array<bool, 7> m_abSavedGroupStates = {};
    QString m_sKeptInfoText;
    IRawDevelopmentSettings* m_pPreviousSettings = nullptr;
    // Readers on other threads copy the pointer under the lock; the standard library's atomic
    // shared pointer here reads it under a lock it gives back without ordering, a race for a checker.
    mutable std::mutex m_ValuesMutex;
    std::shared_ptr<const SRawDevelopmentValues> m_pValues;
};
