#pragma once

// The colour module: a colour-adjustment window with up to six HSV colour layers over the picture
// a caller hands it, previewed through the engine.

#include "engine/colourmodule/calc.h"
#include "gui/baselabel.h"
#include "gui/dialog.h"
#include "gui/frames.h"
#include "helper/imagebuffers.h"
#include "tools/colourmodule/colorcontrols.h"
#include "tools/colourmodule/source.h"

#include <QImage>
#include <QList>

#include <cstdint>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace GUI
{
class CColorElement;
class CSlider;
} // namespace GUI

class CColorModule;

namespace ColorModule
{
// The image view: the module's result image with zoom (1 = the whole picture fits the draw
// rectangle) around a relative centre, the overlay of the open layer's mask or of the pixels that
// cannot be picked, the colour wheel while a destination colour is picked, and a 7 x 7 magnifier
// during a source pick.
class CImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CImage(CColorModule* module, QWidget* parent);
    ~CImage() override;

    void Update(unsigned int flags);
    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_Center; }
    // The zoom at which one image pixel covers `screenPixels` screen pixels, at least 1.
    float ZoomForScale(float screenPixels) const;
    float GetZoom1to1() const { return ZoomForScale(1.0f); }
    float GetMaxZoom() const { return ZoomForScale(10.0f); }
    // The zoom as the radar slider's position: logarithmic to the base 1.1 up to the maximum zoom.
    float GetZoomRel() const;
    void SetZoomRel(float rel);
    void SetZoom(const QPointF& centre, float zoom);
    // Screen pixels per image pixel.
    float DisplayScale() const { return m_fScale; }
    bool HasSavedZoom() const { return m_fSavedZoom >= 0.0f; }
    // The zoomed image's rectangle in the widget and the visible part in relative coordinates.
    QRectF ZoomedRect() const { return m_Zoomed; }
    QRectF VisibleArea() const { return m_Visible; }
    // (-1, -1) when nothing is shown.
    QPointF MapToImage(const QPointF& widgetPoint) const;
    const QImage& DisplayImage() const { return m_Display; }
    const QImage& OverlayImage() const { return m_Overlay; }
    const QImage& WheelImage() const { return m_Wheel; }
    const QImage& Magnifier() const { return m_Magnifier; }
    bool MagnifierShown() const;
    bool ShowsWheel() const { return m_bShowWheel; }
    bool IsPickable(const QPointF& relative) const;
    bool CreateColorWheelImage();
    bool GeneratePickableMask();
    // Fills the magnifier with the 7 x 7 pixels round the widget point.
    void FillMagnifier(const QPointF& widgetPoint);

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnDoubleClick(QPointF point);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    // Builds the open layer's mask (the layers in front of it applied) and hands it to the source's
    // mask save; nothing without an open active layer.
    void OnSaveModifiedMask();

signals:
    void SigUpdate(unsigned int flags);
    void SigSetZoomArea(QRectF area);
    void SigSetSrcColor(QColor colour, QPointF position);
    void SigSetDstColor(QColor colour, QPointF position);
    void SigMouseColor(bool valid, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool RebuildDisplay();
    bool RebuildOverlay();
    void ComputeGeometry();
    // The colour of an image at a relative point, clamped into it; false outside or without one.
    static bool ColourOf(const QImage& image, const QPointF& relative, QColor* colour);
    QPointF MousePosition() const;

    CColorModule* m_pModule;
    float m_fZoom = 1.0f;
    QPointF m_Center{0.5, 0.5};
    float m_fSavedZoom = -1.0f;
    float m_fScale = 0.0f;
    QRectF m_Zoomed;
    QRectF m_Visible;
    QImage m_Display;
    QImage m_Overlay;
    QImage m_Wheel;
    QImage m_Magnifier;
    QLabel* m_pMagnifier;
    bool m_bShowWheel = false;
    bool m_bPickMode = false;
    bool m_bCursorSet = false;
};

// The whole picture small, with the visible part of the view framed; a click or drag centres the
// view there, the wheel zooms it.
class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CRadarImage(QWidget* parent);
    // Scales the picture (RGB48) into the draw area; false without one.
    bool Rebuild(const std::uint16_t* pixels, int width, int height);
    const QImage& RadarImage() const { return m_Image; }
    QRectF ZoomArea() const { return m_Area; }
    QRectF ImageRect() const { return m_Placed; }

public slots:
    void OnSetZoomArea(QRectF area);

signals:
    void SigUpdate(unsigned int flags);
    void SigWheel(int delta);
    void SigSetZoomCenter(QPointF centre);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CentreAt(const QPointF& point);

    QImage m_Image;
    QRectF m_Placed;
    QRectF m_Area{0, 0, 1, 1};
};

class CImageControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT
public:
    CImageControls(CColorModule* module, QWidget* parent);
    CImage* View() const { return m_pView; }

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }

private:
    CImage* m_pView;
};

class CRadarControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CRadarControls(CColorModule* module, CImage* view, QWidget* parent);
    GUI::CSlider* ZoomSlider() const { return m_pZoom; }
    QPushButton* OneToOneButton() const { return m_p1to1; }
    CRadarImage* Radar() const { return m_pRadar; }
    // The bar's part of the window's update.
    void Refresh(unsigned int flags, bool pickActive);

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }
    void OnZoom();
    void On1to1();

private:
    CColorModule* m_pModule;
    CImage* m_pView;
    CRadarImage* m_pRadar;
    GUI::CSlider* m_pZoom;
    QPushButton* m_p1to1;
};

class CHistogrammControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CHistogrammControls(QWidget* parent);
    GUI::CColorElement* Element(int i) const { return m_pElements[i]; }
    // Draws the histogram of the picture (red, green, blue and luminance) at the label's size; false
    // when there is no picture or the drawing fails.
    bool Rebuild(const Helper::CRGB48Buffer& picture);
    const QImage& HistogramImage() const { return m_Image; }

public slots:
    void OnSetMouseColor(bool valid, QColor colour);

private:
    QLabel* m_pHistogram;
    QImage m_Image;
    GUI::CColorElement* m_pElements[3];
};

class CDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CDisplayControls(QWidget* parent);

    bool Realtime() const { return m_bRealtime; }
    int MaskColorIndex() const { return m_iMMColor; }
    // White or black.
    bool PickableWhite() const { return m_bPMWhite; }
    static QColor MaskColor(int index);
    void Refresh();

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnRealtimeUpdate(bool on);
    void OnMMColorChanged(int id);
    void OnPMColorChanged(bool white);

private:
    bool m_bRealtime = true;
    int m_iMMColor = 6;
    bool m_bPMWhite = false;
    QPushButton* m_pRealtime;
    QButtonGroup* m_pColors;
    QPushButton* m_pPickable;
};

class CPageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CPageControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent) {}

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }
};
} // namespace ColorModule

class CColorModule : public GUI::CDialog, public ColorModule::IColorControlsHost
{
    Q_OBJECT
public:
    CColorModule(IColorModuleSource* source, QWidget* parent);
    ~CColorModule() override;

    bool CalcImage(SCMEffectParams* params);
    // Fills the window's record from the layers (those below layerLimit; all with a negative
    // limit) for the result image or, forMask, for the mask-source image. The work images follow
    // the source's size first.
    SCMEffectParams& BuildRecord(int layerLimit, bool forMask);
    // The record of these layers over the two images; throws Helper::CExceptionInvalidImageMetric
    // when both are there but differ in size, leaves size and pointers zero when one is missing.
    static void FillRecord(SCMEffectParams& record, const QList<SColorLayerData>& layers, int layerLimit,
                           bool forMask, const SImageView16& source, const SImageView16& destination);

    bool PickActive() const;
    // The selection of the open active layer over the picture as the layers in front of it leave
    // it; false (and nothing built) without such a layer or when the engine fails.
    bool BuildModifiedMask(Helper::CMono16Buffer* mask);
    const Helper::CRGB48Buffer& ResultImage() const { return m_Result; }
    Helper::CMono16Buffer& ModifiedMask() { return m_ModifiedMask; }
    IColorModuleSource* Source() const { return m_pSource; }
    const std::uint16_t* SourcePixels(int& width, int& height) const;
    ColorModule::CColorControls* Controls() const { return m_pControls; }
    ColorModule::CImage* View() const { return m_pImageControls->View(); }
    ColorModule::CDisplayControls* Display() const { return m_pDisplay; }
    ColorModule::CRadarControls* Radar() const { return m_pRadar; }
    ColorModule::CHistogrammControls* Histogram() const { return m_pHistogram; }
    QPushButton* PickControl() const { return m_pPickControl; }

    void SetPickControlEnabled(bool enabled) override;
    void SaveModifiedMask() override;
    bool Realtime() const override;

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(unsigned int flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Allocates the work images at the source's size when they are missing or of another size.
    void FollowSourceSize();

    IColorModuleSource* m_pSource;
    ColorModule::CColorControls* m_pControls;
    ColorModule::CImageControls* m_pImageControls;
    ColorModule::CRadarControls* m_pRadar;
    ColorModule::CHistogrammControls* m_pHistogram;
    ColorModule::CDisplayControls* m_pDisplay;
    ColorModule::CPageControls* m_pPage;
    QPushButton* m_pPickControl;
    Helper::CRGB48Buffer m_Result;
    Helper::CRGB48Buffer m_MaskSource;
    Helper::CMono16Buffer m_ModifiedMask;
    SCMEffectParams m_Params;
    SCMEffectParams m_ResultCache;
    SCMEffectParams m_MaskCache;
    bool m_bResultCacheValid = false;
    bool m_bMaskCacheValid = false;
};
