#pragma once

#include "gui/dialog.h"
#include "gui/frames.h"

#include <QObject>

#include <utility>
#include <vector>

class QPushButton;
class QShowEvent;
struct SCropData;
namespace GUI
{
class CComboBox;
class CSpinBox;
} // namespace GUI

// The size at which the crop is saved: presets (web widths, monitor sizes, area fractions, pixel
// counts), a percentage, a width or a height, always keeping the crop's shape and only ever making
// it smaller. The window owns no settings: it edits the scale fields of the crop window's record.
class CScaleAndSaveWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    // The presets; the numbers are fixed, the list shows them in its own order.
    enum EScalePreset : int
    {
        eNONE = 0,
        eUSER,
        eWIDTH_FACEBOOK_1200,
        eWIDTH_FACEBOOK_820,
        eWIDTH_FLICKR_2048,
        eWIDTH_FLICKR_1600,
        eWIDTH_INSTAGRAM_1080,
        eWIDTH_INSTAGRAM_600,
        eWIDTH_LINKEDIN_1536,
        eWIDTH_LINKEDIN_974,
        eWIDTH_LINKEDIN_646,
        eWIDTH_LINKEDIN_550,
        eWIDTH_PINTEREST_1000,
        eWIDTH_PINTEREST_600,
        eWIDTH_TWITTER_1500,
        eWIDTH_TWITTER_1024,
        eWIDTH_TWITTER_400,
        eWIDTH_XING_1280,
        eWIDTH_XING_984,
        eWIDTH_YOUTUBE_2560,
        eWIDTH_YOUTUBE_800,
        eWIDTH_MONITOR_3840,
        eWIDTH_MONITOR_2560,
        eWIDTH_MONITOR_1920,
        eWIDTH_MONITOR_1600,
        eWIDTH_MONITOR_1280,
        eWIDTH_MONITOR_1024,
        eWIDTH_MONITOR_800,
        eWIDTH_MONITOR_640,
        eHEIGHT_MONITOR_2160,
        eHEIGHT_MONITOR_1440,
        eHEIGHT_MONITOR_1200,
        eHEIGHT_MONITOR_1080,
        eHEIGHT_MONITOR_1024,
        eHEIGHT_MONITOR_768,
        eHEIGHT_MONITOR_600,
        eHEIGHT_MONITOR_480,
        eAREA_HALF,
        eAREA_QUARTER,
        eAREA_NINTH,
        eAREA_SIXTEENTH,
        eAREA_TWENTYFIFTH,
        eAREA_HUNDREDTH,
        ePIXELS_50M,
        ePIXELS_20M,
        ePIXELS_10M,
        ePIXELS_5M,
        ePIXELS_2M,
        ePIXELS_1M,
        eSCALE_PRESET_COUNT
    };
    Q_ENUM(EScalePreset)

    // The two buttons below the fields.
    class CNestedBottomControls : public GUI::CGlobalSectionFrame
    {
    public:
        explicit CNestedBottomControls(CScaleAndSaveWindow* window);
        QPushButton* SaveButton() const { return m_pSaveButton; }
        QPushButton* BackButton() const { return m_pBackButton; }

    protected:
        void showEvent(QShowEvent* event) override;

    private:
        QPushButton* m_pSaveButton;
        QPushButton* m_pBackButton;
    };

    // cropData is the crop window's record, which outlives the window.
    CScaleAndSaveWindow(QWidget* parent, SCropData* cropData);
    ~CScaleAndSaveWindow() override;

    // The pixel size of the current crop; a new size resets the scale and refills the list.
    void SetSourceSize(int width, int height);
    // Back to 100 % with every size unknown.
    void Reset();
    // Raises a factor until neither side falls below its minimum.
    float ClampScale(float scale) const;
    void SetUpPresets();

    void SetTargetWidth(int width);
    void SetTargetHeight(int height);
    void SetScale(float scale);

    GUI::CComboBox* PresetList() const { return m_pPresetComboBox; }
    GUI::CSpinBox* ScaleField() const { return m_pScaleSpinBox; }
    GUI::CSpinBox* WidthField() const { return m_pWidthSpinBox; }
    GUI::CSpinBox* HeightField() const { return m_pHeightSpinBox; }
    CNestedBottomControls* BottomControls() const { return m_pBottomControls; }

public slots:
    void OnSave();
    void OnBack();
    void OnScaleFinished();
    void OnWidthFinished();
    void OnHeightFinished();
    void OnPresetSelected(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpPresetTables();
    void UpdateControls();
    void FocusSave();
    void UpdateScaled();
    // One side typed into its field; the other follows from the clamped factor.
    void OnSideFinished(bool width);

    int MinimumWidth() const;
    int MinimumHeight() const;
    bool WidthAllowed(int width) const;
    bool HeightAllowed(int height) const;
    bool FactorAllowed(float factor) const;
    float PixelCountFactor(int pixels) const;

    SCropData* m_pCropData;
    std::vector<std::pair<int, int>> m_vWidthPresets;
    std::vector<std::pair<int, int>> m_vHeightPresets;
    std::vector<std::pair<int, float>> m_vAreaPresets;
    std::vector<std::pair<int, int>> m_vPixelCountPresets;
    std::vector<int> m_vSeparatorPresets;
    GUI::CSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CSpinBox* m_pWidthSpinBox = nullptr;
    GUI::CSpinBox* m_pHeightSpinBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QWidget* m_pLine = nullptr;
    CNestedBottomControls* m_pBottomControls = nullptr;
};
