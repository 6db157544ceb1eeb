#pragma once

#include "docks/hdrdockwidget.h"
#include "services/iproject.h"

#include <QGroupBox>

class CExposure;
class CExposureSeries;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
namespace GUI
{
class CComboBox;
}

// One exposure of the series: colour and weight-map thumbnails, the active switch (the box's
// check), the master mark and the global-weight and exposure-value sliders.
class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRExposureGroupBox(QWidget* parent);
    ~HDRExposureGroupBox() override;

    void setExposure(CExposure* exposure, bool keepBoxes);
    CExposure* exposure() const { return m_pExposure; }
    // The series the box's exposure belongs to (for the active count and the order operations).
    void setSeries(CExposureSeries* series) { m_pSeries = series; }
    // The box's index in its dock; -1 when it belongs to none.
    void setIndexProvider(class HDRExposureDockWidget* dock) { m_pDock = dock; }

    QLabel* masterLabel() const { return m_pMasterLabel; }
    QCheckBox* syntheticCheckBox() const { return m_pSyntheticCheckBox; }
    QPushButton* deleteButton() const { return m_pDeleteButton; }
    HDRExposureLabel* colourLabel() const { return m_pColourLabel; }
    HDRExposureLabel* weightLabel() const { return m_pWeightLabel; }
    HDRSlider* weightSlider() const { return m_pWeightSlider; }
    HDRSlider* exposureValueSlider() const { return m_pExposureValueSlider; }

signals:
    void activateExposure(CExposure* exposure, bool active);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* exposure, float weight);
    void synExposureValueChanged(CExposure* exposure, float value);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked() {}
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enableControls(bool enabled);
    void swapWith(int offset);

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pColourLabel = nullptr;
    HDRExposureLabel* m_pWeightLabel = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    bool m_bFirstShow = true;
    CExposureSeries* m_pSeries = nullptr;
    HDRExposureDockWidget* m_pDock = nullptr;
};

// The exposure dock of the HDR stage: the series' exposure box and the HDR weight preset, which
// the series reads at every working-image calculation and the project stores.
class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRExposureDockWidget() override;

    // Fills the dock from a series, or empties it for none.
    void setExposureSeries(CExposureSeries* series, bool keepBoxes);
    CExposureSeries* exposureSeries() const { return m_pSeries; }
    void resetDisplayToggle() {}
    void scrollToTop();
    int boxIndex(const HDRExposureGroupBox* box) const { return box && box == m_pExposureBox ? 0 : -1; }
    // The selected HDR weight preset (index of CExposureSeries::CalcGlobalHDRWeights).
    int weightPresetIndex() const;
    HDRExposureGroupBox* exposureBox() const { return m_pExposureBox; }
    GUI::CComboBox* presetComboBox() const { return m_pPresetComboBox; }
    int filledBoxes() const { return m_iFilledBoxes; }

    void helpText(QString& text) override;
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

public slots:
    void resetLabelHighlights();
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int index);
    void invertOrder();
    void removeUnused();
    void analyseExposureSeries();
    void resetAnalyseExposureSeries();
    void GetAnalyseExposureValues(float* sharpness, float* dark, float* bright);
    void selectWeightColor() {}
    void weightPresetButtonClicked() {}
    void SetWeightPresetButtonByComboBoxIndex() {}

private:
    QGroupBox* m_pPresetGroupBox = nullptr;
    HDRExposureGroupBox* m_pExposureBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    int m_iFilledBoxes = 0;
    CExposureSeries* m_pSeries = nullptr;
    qint64 m_iCreated = 0;
};
