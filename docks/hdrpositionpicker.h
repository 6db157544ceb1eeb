#pragma once

#include "gui/globalstate.h"

#include <QLabel>
#include <QString>
#include <QWidget>

using f32 = float;

class CPostProcessing;
class QPushButton;
class QShowEvent;
class QStackedWidget;
namespace GUI
{
class CComboBox;
class CSpinBox;
} // namespace GUI

// The file dialogs of the curve buttons. The main window installs itself; without it no dialog opens
// and both answer an empty path (cancelled).
class ICurveFileDialogs
{
public:
    virtual ~ICurveFileDialogs() = default;
    virtual QString loadCurveFile() = 0;
    virtual QString saveCurveFile() = 0;
};
void SetCurveFileDialogs(ICurveFileDialogs* dialogs);

// The drawing area of a position picker: shows the picture with the points and reports the mouse in
// coordinates relative to its size, each limited to 0..1.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(f32 x, f32 y);
    void mouseDrag(f32 x, f32 y);
    void mousePress(f32 x, f32 y);
    void mouseRelease(f32 x, f32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The editor of one point-like effect parameter: a position, a line, three points, a tone curve of six
// points, a colour on the colour wheel, or up to 32 geometries of four points. Points are relative
// (0..1); the dock copies all 128 live points after valueUpdated() and writes stored values back.
class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT

public:
    enum EMode
    {
        ePOSITION = 0,
        eLINE = 1,
        eTHREEPOINTS = 2,
        eSPLINE = 3,
        eCOLOR = 4,
        eGEOMETRY = 5
    };
    static constexpr int kPoints = 128;
    static constexpr int kCurvePoints = 6;
    static constexpr int kGeometries = 32;
    static constexpr int kPresets = 11;

    // category: the curve presets' category in spline mode (0 gradation, 1 effect curves), else 0.
    HDRPositionPicker(int mode, const QString& caption, QWidget* parent, int category);
    ~HDRPositionPicker() override;

    int mode() const { return m_iMode; }

    // Live values; none of these constrains, redraws or reports.
    void setPoint(f32 x, f32 y, int index);
    void setColor(int r, int g, int b);
    void setColorF(f32 r, f32 g, f32 b);
    void setGeometryQuad(f32 x0, f32 y0, f32 x1, f32 y1, f32 x2, f32 y2, f32 x3, f32 y3, int n);
    // The mode's limits applied to a proposed position of point `index`, then setPoint and redraw.
    void movePoint(f32 x, f32 y, int index);
    void constrainPoint(f32& x, f32& y, int index) const;

    // Stored values: what refreshPoints (a refresh or a reset) makes live again.
    void setStoredPoint(f32 x, f32 y, int index);
    void setStoredColorF(f32 r, f32 g, f32 b);
    void refreshPoints(bool redraw);

    void getPoints(f32 out[256]) const;
    void getStoredPoints(f32 out[256]) const;
    void getGeometryValues(f32* x0, f32* y0, f32* x1, f32* y1, f32* x2, f32* y2, f32* x3, f32* y3,
                           int n) const;

    void setPositionType(int type) { m_iPositionType = type; }
    void setCurveColor(int channel) { m_iCurveColor = channel; }
    void setLook(CPostProcessing* look) { m_pLook = look; }

    // Spline mode: selects a preset of the category (applied unless it is entry 0) and stores the
    // curve; syncPresetCombo selects the preset the live curve matches within 0.05, silently.
    void setSplinePreset(int category, int preset);
    void syncPresetCombo();
    // Curve files and the curve clipboard: the keys x1, y1 .. x6, y6 of an ini file.
    void readSplineFile(const QString& path);
    void writeSplineFile(const QString& path) const;

    // Spin box ranges and the drawing area's height from the current series' size.
    void applyImageSize();
    void redraw();
    void emitValueUpdated() { emit valueUpdated(); }

    // The curve of preset `entry` (1..11) of a category (0, 1): six points x, y; null for others.
    static const f32* SplinePreset(int category, int entry);

    bool eventFilter(QObject* target, QEvent* event) override;
    void OnGlobalStateStart() override;
    void OnGlobalStateEnd() override;

    // For the dock's pages and for tests.
    HDRPositionPickerLabel* pickerLabel() const { return m_pPickerLabel; }
    QPushButton* pipetteButton() const { return m_pPipetteButton; }
    QPushButton* positionButton() const { return m_pPositionButton; }
    GUI::CSpinBox* spinBox(int i) const { return m_apSpinBoxes[i]; }
    GUI::CComboBox* presetCombo() const { return m_pGradationCombo ? m_pGradationCombo : m_pEffectCombo; }
    int hoverPoint() const { return m_iHoverPoint; }

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 x, f32 y);
    void mouseDrag(f32 x, f32 y);
    void mousePress(f32 x, f32 y);
    void mouseRelease(f32 x, f32 y);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SPoint
    {
        f32 x = 0.0f;
        f32 y = 0.0f;
    };

    void setMode(int mode);
    QPushButton* makeButton(const char* icon, const char* tooltip, QSize size, bool checkable);
    // Spline mode: the preset box of the category (none for other categories) and the curve buttons.
    void buildPresetCombo(int category);
    void buildCurveButtons(class QVBoxLayout* layout);
    // The colour's live values and boxes for wheel position (x, y) and colour (r, g, b).
    void storeColor(f32 x, f32 y, int r, int g, int b);
    // Points that take part in the hit test.
    int hitCandidates() const;
    // Entry 0 (the user's own curve) in each preset box, with signals.
    void selectCustomCurve();
    static QString clipboardPath();

    int m_iMode = -1;
    SPoint m_aPoints[kPoints];
    SPoint m_aStoredPoints[kPoints];
    int m_iCategory = 0;
    int m_iPreset = 1;
    int m_iCurveColor = 0;
    int m_iPositionType = 0;
    int m_iHoverPoint = -1;
    CPostProcessing* m_pLook = nullptr;
    QLabel* m_pCaptionLabel = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_apSpinLabels[3] = {};
    GUI::CSpinBox* m_apSpinBoxes[3] = {};
    GUI::CComboBox* m_pGradationCombo = nullptr;
    GUI::CComboBox* m_pEffectCombo = nullptr;
    QPushButton* m_pToClipboardButton = nullptr;
    QPushButton* m_pFromClipboardButton = nullptr;
    QPushButton* m_pHorMirrorButton = nullptr;
    QPushButton* m_pVerMirrorButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    HDRPositionPickerLabel* m_pPickerLabel = nullptr;
    QWidget* m_pSpinPage = nullptr;
    bool m_bShownOnce = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
    bool m_bPickPressed = false;
    // The press that is about to end the capture, when it ends on one of the pick buttons.
    QObject* m_pEndTarget = nullptr;
};
