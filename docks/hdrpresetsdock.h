#pragma once

#include "docks/hdrdockwidget.h"

#include <QGroupBox>
#include <QVector>

#include <memory>

class CPostProcessing;
class HDRExposureLabel;
class QGridLayout;
class QPushButton;
class QTimer;

// One preset tile: a look with its picture, reset and save buttons and the mark of the current
// look. The tile owns its look.
class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    HDRPresetGroupBox(std::unique_ptr<CPostProcessing> look, bool withSaveButton, QWidget* parent);
    ~HDRPresetGroupBox() override;

    CPostProcessing* postProcessing() const { return m_pLook.get(); }
    HDRExposureLabel* pictureLabel() const { return m_pPictureLabel; }
    QPushButton* resetButton() const { return m_pResetButton; }
    // Null for a tile without one.
    QPushButton* saveButton() const { return m_pSaveButton; }

    // Puts the thumbnail work buffer into the picture, when there is one.
    void updatePreview();
    bool isCalculated() const { return m_bCalculated; }
    void setCalculated(bool calculated);
    bool isPreviewOutdated() const { return m_bPreviewOutdated; }
    void setPreviewOutdated(bool outdated) { m_bPreviewOutdated = outdated; }

private:
    std::unique_ptr<CPostProcessing> m_pLook;
    HDRExposureLabel* m_pPictureLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    bool m_bCalculated = false;
    bool m_bPreviewOutdated = true;
};

// The preset tiles of the post-processing stage. Its preview timer renders one outdated tile
// picture per tick, through the main window, which stops the timer while it calculates.
class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;

    HDRPresetGroupBox* addPresetGroupBox(std::unique_ptr<CPostProcessing> look, bool withSaveButton);
    const QVector<HDRPresetGroupBox*>& presetGroupBoxes() const { return m_vTiles; }

    // The first tile whose picture is selected, or null.
    HDRPresetGroupBox* getSelectedPresetGroupBox() const;
    // Selects the tile's picture and unselects every other one.
    void selectPresetGroupBox(HDRPresetGroupBox* tile);
    // true: every picture outdated, the selected tile drawn and made current, timer restarted;
    // false: every tile's picture drawn at once.
    void refreshPreviews(bool restart);
    void resetCalculatedStates();
    void stopPreviews();
    void resetLabelHighlights();
    QTimer* previewTimer() const { return m_pPreviewTimer; }
    void helpText(QString& text) override;

signals:
    void updatePostProcessing(CPostProcessing* look, HDRPresetGroupBox* tile, bool thumbnailOnly);
    void updatePostProcessing(CPostProcessing* look, HDRPresetGroupBox* tile);
    void combineClicked();

private slots:
    void previewTick();
    void tileClicked();

private:
    QVector<HDRPresetGroupBox*> m_vTiles;
    QGridLayout* m_pGrid = nullptr;
    QTimer* m_pPreviewTimer = nullptr;
};
