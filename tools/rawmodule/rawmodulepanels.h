/*
 * Declares the widgets beside the image and how they talk to their surroundings. The exposure list
 * creates and deletes its boxes and selects them by position, which is not the index into the
 * series. Changes leave the list and the options panel as SigUpdate with flags; new data comes
 * back through Refresh and Update. The histogram panel shows what it is handed, while the options
 * panel also writes to the image object it was given.
 */
#pragma once

// The side panels of the RAW dialog: the exposure list with its developed thumbnails, the
// histogram of the developed preview with the colour under the mouse, and the preview options.

#include "gui/frames.h"
#include "gui/hdrcollapsible.h"
#include "helper/imagebuffers.h"
#include "tools/rawmodule/rawmodulelabel.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QVector>

class QSettings;
class QSignalMapper;
class QToolButton;
class QVBoxLayout;
class CRawModuleImage;
class CRawModuleExposureSeries;

namespace GUI
{
class CColorElement;
class CSlider;
} // namespace GUI

// One exposure of the list, with its thumbnail, the file name as title and a caption for the
// master. It knows its index in the series but not its position in the list.
class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    CRawModuleExposure(CRawModuleExposureSeries* list, IRawModuleLabelOwner* owner);
    ~CRawModuleExposure() override;

    void Reset();
    void UpdateTitle();
    void SetExposure(int index, bool master);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    bool IsMaster() const { return m_bMaster; }
    int ExposureIndex() const { return m_iExposure; }
    CRawModuleExposureLabel* Thumbnail() const { return m_pThumbnail; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_bSelected = false;
    bool m_bMaster = false;
    // Index into g_pCurrentExposureSeries, -1 while the box stands for no exposure.
    int m_iExposure = -1;
    CRawModuleExposureLabel* m_pThumbnail;
    QLabel* m_pCaption;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    CRawModuleExposureSeries(QWidget* parent, IRawModuleLabelOwner* owner);
    ~CRawModuleExposureSeries() override;

    // Has to be called after the series changes. It deletes the old boxes, so pointers taken
    // earlier from Boxes or Thumbnail become invalid.
    void Rebuild();
    void Clear();
    // Position in Boxes, or -1 for no selection; the series index comes from ExposureIndex of that
    // box.
    int SelectedIndex() const;
    void Select(int position);
    void ScrollToSelection();
    void Refresh(bool recalculate, const SRawModuleData& values);
    const QVector<CRawModuleExposure*>& Boxes() const { return m_boxes; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnExposureClicked(int position);
    void OnSliderValueChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    IRawModuleLabelOwner* m_pOwner;
    QVBoxLayout* m_pLayout;
    QSignalMapper* m_pMapper;
    QVector<CRawModuleExposure*> m_boxes;
};

// Label of fixed size that keeps the finished histogram as a pixmap, so a repaint needs no new
// drawing.
class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    CRawModuleHistogramm(const QSize& size, QWidget* parent);
    // False (old picture kept) for an empty buffer or a failed drawing.
    bool Update(const SRawModulePreviewBuffer& buffer);
    void Clear();

private:
    QPixmap Draw(const std::uint16_t* source, int width, int height, bool curves, bool* ok);
    Helper::CGrowingBuffer<std::uint32_t> m_argb;
};

// Open state of a collapsible panel in the project's RAW settings.
void SaveCollapsibleState(const HDRCollapsible* panel, QSettings* settings, const QString& group);
void LoadCollapsibleState(HDRCollapsible* panel, QSettings* settings, const QString& group);

// Histogram on top, one colour row below; a disabled black row means that no valid colour was
// given.
class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(QWidget* parent);

    CRawModuleHistogramm* Histogram() const { return m_pHistogram; }
    QLabel* Swatch() const { return m_pSwatch; }
    GUI::CColorElement* RgbElement() const { return m_pRgb; }
    GUI::CColorElement* HslElement() const { return m_pHsl; }
    QColor ShownColor() const { return m_shown; }
    void SaveState(QSettings* settings) const;
    void LoadState(QSettings* settings);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSetMouseColor(bool valid, QColor colour);

private:
    CRawModuleHistogramm* m_pHistogram;
    GUI::CColorElement* m_pRgb;
    GUI::CColorElement* m_pHsl;
    QLabel* m_pSwatch;
    QPixmap m_swatch;
    // Colour last painted into m_swatch. The two must change together, because OnSetMouseColor
    // skips the painting when the colour is equal.
    QColor m_shown = QColor(Qt::black);
};

// The two modes live in this panel, whereas zoom and brightness live in the image and the sliders
// mirror them.
class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT
public:
    CRawModuleOptionsAera(QWidget* parent, CRawModuleImage* image);

    void Update();
    bool PreviewMode() const { return m_bPreviewMode; }
    bool SmoothTransform() const { return m_bSmoothTransform; }
    // The widgets follow at the next Update.
    void SetModes(bool previewMode, bool smoothTransform)
    {
        m_bPreviewMode = previewMode;
        m_bSmoothTransform = smoothTransform;
    }
    void SaveState(QSettings* settings) const;
    void LoadState(QSettings* settings);
    QToolButton* PreviewModeButton() const { return m_pPreviewButton; }
    QToolButton* SmoothButton() const { return m_pSmoothButton; }
    GUI::CSlider* ZoomSlider() const { return m_pZoom; }
    GUI::CSlider* BrightnessSlider() const { return m_pBrightness; }

signals:
    void SigResetZoom();
    void SigUpdate(quint32 flags);

public slots:
    void OnPreviewModeEnable(bool on);
    void OnSmoothTransformEnable(bool on);
    void OnZoom();
    void OnBrightness();

private:
    // May be null: the slider handlers and Update test it before use. This class does not delete
    // it.
    CRawModuleImage* m_pImage;
    // The modes are the leading state; Update sets the buttons from them.
    bool m_bPreviewMode = false;
    bool m_bSmoothTransform = false;
    QToolButton* m_pPreviewButton;
    QToolButton* m_pSmoothButton;
    GUI::CSlider* m_pZoom;
    GUI::CSlider* m_pBrightness;
};
