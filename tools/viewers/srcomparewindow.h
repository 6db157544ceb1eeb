#pragma once

#include "engine/views/compareview.h"
#include "gui/baselabel.h"
#include "gui/dialog.h"
#include "gui/frames.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class ShortcutManager;

// The compare window's controls: display mode, radar, magnifier and its placement.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    // Update flags of CSuRe_Image::Update.
    enum EUpdate : quint32
    {
        eREPAINT = 1,
        eLAYOUT = 2,
        eINITIAL_CENTRE = 4,
        eBACKGROUND = 8,
        eMAIN = 16,
        eRADAR = 32,
        eHIDE_MAGNIFIER = 64,
        eMAGNIFIER = 128
    };

    explicit CSuRe_TopControls(QWidget* parent);

    // The state Show starts from: display mode 1, nearest sampling, zoom mode 0, radar on, zoom off.
    void ResetState();
    // Buttons follow the state without signalling; the radar only offers itself on a zoomed picture.
    void Synchronise(bool zoomed);

    int DisplayMode() const { return m_iDisplayMode; }
    int Interpolation() const { return m_iInterpolation; }
    int ZoomMode() const { return m_iZoomMode; }
    bool RadarEnabled() const { return m_bRadarEnabled; }
    bool ZoomEnabled() const { return m_bZoomEnabled; }
    // Side-by-side kinds show the same area of both pictures.
    static bool IsSideBySide(int displayMode) { return displayMode == 2 || displayMode == 3; }

    QPushButton* DisplayButton(int id) const { return m_apDisplay[id]; }
    QPushButton* RadarButton() const { return m_pRadarButton; }
    QPushButton* ZoomButton() const { return m_pZoomButton; }
    QPushButton* ZoomModeButton(int id) const { return m_apZoomMode[id]; }

signals:
    void SigUpdate(quint32 flags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int id);
    void OnRadarEnabled(bool enabled);
    void OnZoomEnabled(bool enabled);
    void OnZoomModeChanged(int id);

private:
    int m_iDisplayMode = 1;
    int m_iInterpolation = 0;
    int m_iZoomMode = 0;
    bool m_bRadarEnabled = true;
    bool m_bZoomEnabled = false;
    std::array<QPushButton*, 4> m_apDisplay{};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
    std::array<QPushButton*, 2> m_apZoomMode{};
    QButtonGroup* m_pZoomModeGroup = nullptr;
};

// The captions over the two halves, following the display mode.
class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT

public:
    CSuRe_InfoAera(QWidget* parent, const CSuRe_TopControls* controls, const SSRCompareData* data);

    QString LeftText() const;
    QString RightText() const;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const CSuRe_TopControls* m_pControls;
    const SSRCompareData* m_pData;
    QLabel* m_pLeft = nullptr;
    QLabel* m_pRight = nullptr;
};

// The 1:1 view: the processed picture panned by the mouse, split at the centre line or shown twice
// side by side, with the radar overview and the 3× magnifier.
class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr int kInset = 6;

    CSuRe_Image(QWidget* parent, const CSuRe_TopControls* controls, const SSRCompareData* data);

    void Reset();
    void Update(quint32 flags);
    // Puts the relative point c of one copy of the picture under the focus point, within the pan
    // limits.
    void SetCentre(QPointF centre);
    // Frees the pictures; the next Update with the background, layout and radar flags makes them again.
    void ReleasePictures();

    bool IsZoomed() const { return m_bZoomed; }
    QPointF Centre() const { return m_Centre; }
    QPoint Pan() const { return m_Pan; }
    // Pan limits of the current layout: x and y each from first to second.
    QRect PanLimits() const;
    QRect ViewRect() const { return m_ViewRect; }
    QRect ExtentRect() const { return m_Extent; }
    // The visible part of the picture in widget pixels.
    QRect VisibleRectInWidget() const { return m_Visible.translated(m_Extent.topLeft()); }
    QRect RadarRect() const { return m_Radar; }
    QRect RadarFrame() const { return m_RadarFrame; }
    QRect RadarIndicator() const { return m_RadarIndicator; }
    bool RadarShown() const;
    bool MagnifierShown() const { return m_bMagnifierShown; }
    QRect MagnifierFrame() const { return m_MagnifierFrame; }
    QPoint MagnifierSide() const { return m_MagnifierSide; }
    int LayoutCount() const { return m_iLayoutCount; }
    int MouseMode() const { return m_iMouseMode; }
    const QImage& MainPicture() const { return m_MainPicture; }
    const QImage& MagnifierPicture() const { return m_MagnifierPicture; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool SideBySide() const { return CSuRe_TopControls::IsSideBySide(m_pControls->DisplayMode()); }
    int CopyWidth() const { return m_pData->processedWidth; }
    int CopyHeight() const { return m_pData->processedHeight; }
    bool HasLayout() const { return !m_VirtualSize.isEmpty() && !m_Extent.isEmpty(); }
    void Layout(bool initialCentre);
    void PlaceRadar(bool render);
    void UpdateVisible();
    // The visible part as fractions of the virtual picture for a pan offset.
    QRectF VisibleFraction(QPoint pan) const;
    bool RenderMain();
    bool PlaceMagnifier(QPoint mouse);
    QPointF RadarCentre(QPoint mouse) const;
    void DrawBackgrounds();
    void HideMagnifier();

    const CSuRe_TopControls* m_pControls;
    const SSRCompareData* m_pData;

    QRect m_WidgetRect;
    QRect m_ViewRect;
    QSize m_VirtualSize;
    QRect m_Extent; // in widget pixels
    QPoint m_Pan;
    QRect m_Visible; // relative to the extent
    QRectF m_VisibleFraction;
    QPointF m_Centre{0.5, 0.5};
    bool m_bZoomed = false;
    int m_iLayoutCount = 0;

    QRect m_Radar;
    QRect m_RadarFrame;
    QRect m_RadarIndicator;

    QSize m_MagnifierSize;
    QRect m_MagnifierFrame;
    QRect m_MagnifierPictureRect;
    int m_iMagnifierSplit = 0;
    bool m_bMagnifierShown = false;
    QPoint m_MagnifierSide{1, 1};

    int m_iMouseMode = 0;
    QPoint m_LastMouse;
    QPoint m_LastDrag;

    QImage m_ViewBackground;
    QImage m_MainPicture;
    QImage m_RadarPicture;
    QImage m_MagnifierPicture;
    QImage m_MagnifierBackground;
};

// Discard (hidden) and accept.
class CSuRe_PageControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_PageControls(QWidget* parent);
    QPushButton* DiscardButton() const { return m_pDiscard; }
    QPushButton* AcceptButton() const { return m_pAccept; }

private:
    QPushButton* m_pDiscard = nullptr;
    QPushButton* m_pAccept = nullptr;
};

// The modal window that compares an original with a processed picture pixel for pixel.
class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CSRCompareWindow(QWidget* parent);

    // Runs the window on the record's pictures, which must live until it returns; no picture memory
    // stays afterwards.
    EResult Show(const SSRCompareData& data);
    void CreateShortcuts(ShortcutManager& manager);

    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfoArea; }
    CSuRe_Image* Image() const { return m_pImage; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }
    const SSRCompareData& Data() const { return m_Data; }

public slots:
    void OnAccept();
    void OnDiscard();
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SynchroniseControls();

    SSRCompareData m_Data;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_Image* m_pImage = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
};
