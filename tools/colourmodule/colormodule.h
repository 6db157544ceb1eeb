#pragma once

// The colour module: a colour-adjustment window with up to six HSV colour layers over the picture
// a caller hands it, previewed through the engine.

#include "engine/colourmodule/calc.h"
#include "gui/dialog.h"
#include "gui/frames.h"
#include "helper/imagebuffers.h"
#include "tools/colourmodule/colorcontrols.h"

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

// Where the module's picture comes from: the main window's result image when a caller inside the
// program opens it, a loaded picture in the developer program and the tests.
class IColorModuleSource
{
public:
    virtual ~IColorModuleSource() = default;
    // RGB48 pixels, rows packed, top row first; null (and 0 x 0) when there is no picture.
    virtual const std::uint16_t* GetResultImage(int& width, int& height) = 0;
    // Saves a 16-bit mask of width x height (65535 where the layer selects fully).
    virtual void SaveMaskImage(int width, int height, const std::uint16_t* mask) = 0;
};

class CColorModule;

namespace ColorModule
{
// The image view: the module's result image fitted into its frame; a click while a layer picks
// hands the colour under the mouse to the layer list.
class CImage : public QWidget
{
    Q_OBJECT
public:
    CImage(CColorModule* module, QWidget* parent);
    ~CImage() override;

    void Update(unsigned int flags);
    // Screen pixels per image pixel, and that of a 1:1 view.
    float GetZoom() const;
    float GetZoom1to1() const { return 1.0f; }
    // The zoom as a position 0..1 between fitting the frame and 10 screen pixels per image pixel.
    float GetZoomRel() const { return m_fZoomRel; }
    void SetZoomRel(float rel);
    void SetZoom(float zoom);
    // The zoom at which the whole picture fits the view.
    float FitZoom() const;
    const QImage& DisplayImage() const { return m_Display; }

public slots:
    // Builds the open layer's mask (the layers in front of it applied) and hands it to the source's
    // mask save; nothing without an open active layer.
    void OnSaveModifiedMask();

signals:
    void SigSetSrcColor(QColor colour, QPointF position);
    void SigSetDstColor(QColor colour, QPointF position);
    void SigMouseColor(bool valid, QColor colour);
    void SigSetZoomArea(QRectF area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The rectangle the display image takes in the widget.
    QRectF ImageRect() const;
    // The source colour under a widget point and the point relative to the image; false outside.
    bool ColourAt(const QPointF& point, QColor* colour, QPointF* relative) const;

    CColorModule* m_pModule;
    QImage m_Display;
    float m_fZoomRel = 0.0f;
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
    // The bar's part of the window's update.
    void Refresh(unsigned int flags, bool pickActive);

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnUpdate(unsigned int flags) { emit SigUpdate(flags); }
    void OnZoom();
    void On1to1();
    void OnSetZoomArea(QRectF area);

private:
    CColorModule* m_pModule;
    CImage* m_pView;
    QLabel* m_pRadar;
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
