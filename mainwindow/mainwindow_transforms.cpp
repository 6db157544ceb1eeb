#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/cropdata.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrdialogs.h"
#include "services/progress.h"
#include "tools/crop/geometrytools.h"
#include "tools/info/progress_thread.h"
#include "tools/rawmodule/rawmodulelabel.h"

#include <QAction>
#include <QDockWidget>
#include <QToolBar>

#include <algorithm>
#include <cstdio>

// The operations that change the series' image data (mirror, flip, quarter turns, crop) together
// with the selective painter's masks, the crop geometry, and the window's state after a load.

namespace
{
constexpr int kMinCropSize = CExposureSeries::kMinImageSize;

enum class ETransform
{
    Mirror,
    Flip,
    RotateLeft,
    RotateRight,
};

struct STransformRow
{
    int stepId;
    const char* title;
    const char* counter;
    int (CExposureSeries::*seriesOperation)();
    void (IGeometryTools::*painterOperation)();
};

STransformRow TransformRow(ETransform transform)
{
    static const char* const kMirrorTitle = QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt");
    static const char* const kRotateTitle = QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht");
    switch (transform)
    {
    case ETransform::Mirror:
        return {26, kMirrorTitle, "m_iHMirrorClicked", &CExposureSeries::Mirror,
                &IGeometryTools::MirrorBuffers};
    case ETransform::Flip:
        return {26, kMirrorTitle, "m_iVMirrorClicked", &CExposureSeries::Flip, &IGeometryTools::FlipBuffers};
    case ETransform::RotateLeft:
        return {25, kRotateTitle, "m_iRotateLeftClicked", &CExposureSeries::RotateLeft,
                &IGeometryTools::RotateBuffersLeft};
    case ETransform::RotateRight:
        break;
    }
    return {25, kRotateTitle, "m_iRotateRightClicked", &CExposureSeries::RotateRight,
            &IGeometryTools::RotateBuffersRight};
}

void Transform(HDRMainWindow& window, ETransform transform)
{
    // Turns change the image size the filter plug-in's host expects back.
    const bool turn = transform == ETransform::RotateLeft || transform == ETransform::RotateRight;
    if (turn && window.isFilterMode())
    {
        window.showFilterPluginModeInfo(0);
        return;
    }
    const STransformRow row = TransformRow(transform);
    const bool lookStage = window.postProcessingAct && window.postProcessingAct->isChecked();
    if (lookStage && window.presetsDock()) window.presetsDock()->stopPreviews();
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(row.stepId, 0);
        SetProgressWindowTitle(HDRMainWindow::tr(row.title));
        SetProgressFraction(row.stepId, 0.01f);
        window.recordStatistic(QString::fromLatin1(row.counter), 1);
        CExposureSeries* series = window.exposureSeries();
        if (series && series->GetCount() > 0) (series->*row.seriesOperation)();
        SetProgressFraction(row.stepId, 0.5f);
        (GeometryTools().*row.painterOperation)();
        SetProgressFraction(row.stepId, 1.0f);
    }
    window.resetCropWindow();
    window.geometryClicked();
    window.markWorkChanged();
}

bool PreviewScaled()
{
    return MP_UI_GetSeriesScaling() < 1.0f;
}
} // namespace

void HDRMainWindow::Mirror()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    Transform(*this, ETransform::Mirror);
}

void HDRMainWindow::Flip()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    Transform(*this, ETransform::Flip);
}

void HDRMainWindow::RotateLeft()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    Transform(*this, ETransform::RotateLeft);
}

void HDRMainWindow::RotateRight()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    Transform(*this, ETransform::RotateRight);
}

void HDRMainWindow::getCropRect(const SCropData* cropData, int* cropWidth, int* cropHeight) const
{
    if (!m_pExposureSeries) return;
    CalcCropRectPixels(cropData, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, nullptr, nullptr,
                       nullptr, nullptr, cropWidth, cropHeight);
}

qint32 HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* cropData, qint32* x1Out, qint32* x2Out,
                                                     qint32* y1Out, qint32* y2Out)
{
    int x1 = 0;
    int x2 = kMinCropSize;
    int y1 = 0;
    int y2 = kMinCropSize;
    qint32 result = -2;
    if (cropData && m_pExposureSeries)
    {
        const int width = m_pExposureSeries->m_iWidth;
        const int height = m_pExposureSeries->m_iHeight;
        CalcCropRectPixels(cropData, width, height, &x1, &x2, &y1, &y2, nullptr, nullptr);
        x1 = std::max(x1, 0);
        x2 = std::min(x2, width);
        y1 = std::max(y1, 0);
        y2 = std::min(y2, height);
        result = (x2 - x1 < kMinCropSize || y2 - y1 < kMinCropSize) ? -9 : 0;
        // Widened about the centre; an edge that reached the border stays and the other moves on.
        // The loops end at the image size, so a series below the minimum cannot hang them.
        while (x2 - x1 < kMinCropSize && (x1 > 0 || x2 < width))
        {
            x1 = std::max(x1 - 1, 0);
            x2 = std::min(x2 + 1, width);
        }
        while (y2 - y1 < kMinCropSize && (y1 > 0 || y2 < height))
        {
            y1 = std::max(y1 - 1, 0);
            y2 = std::min(y2 + 1, height);
        }
    }
    if (x1Out) *x1Out = x1;
    if (x2Out) *x2Out = x2;
    if (y1Out) *y1Out = y1;
    if (y2Out) *y2Out = y2;
    return result;
}

namespace
{
// The series cropped to the record's rectangle, with the warning when it had to be widened; true
// when the series was cropped.
bool CropSeries(HDRMainWindow& window, SCropData* cropData)
{
    CExposureSeries* series = window.exposureSeries();
    if (!cropData || !series) return false;
    qint32 x1 = 0;
    qint32 x2 = 0;
    qint32 y1 = 0;
    qint32 y2 = 0;
    const qint32 result = window.CalcCropRectCoordsFromCropData(cropData, &x1, &x2, &y1, &y2);
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", x1, y1, x2, y2);
    std::fflush(stdout);
    if (result == -2) return false;
    if (result == -9)
    {
        HDRMessageBox box(
            &window, QMessageBox::Warning, HDRMainWindow::tr("Warnung"),
            HDRMainWindow::tr(
                "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"),
            QString(), HDRMainWindow::tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
    }
    if (series->Resize(x1, y1, x2, y2, true) != 0) return false;
    series->UpdateSyntheticExposures();
    if (window.imagePreview()) window.imagePreview()->setPreviewModeButtonVisible(PreviewScaled());
    return true;
}
} // namespace

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* cropData)
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    CropSeries(*this, cropData);
}

void HDRMainWindow::OnImageCrop()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    if (isFilterMode())
    {
        showFilterPluginModeInfo(0);
        return;
    }
    recordStatistic(QStringLiteral("m_iOriginalImageCropOpened"), 1);
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    SCropWindowResult chosen = GeometryTools().ShowCropWindow(1);
    if (chosen.bCancelled)
    {
        if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
        return;
    }
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(24, 0);
        SetProgressWindowTitle(tr("Bilddaten werden zugeschnitten"));
        SetProgressFraction(24, 0.0f);
        qint32 x1 = 0;
        qint32 x2 = 0;
        qint32 y1 = 0;
        qint32 y2 = 0;
        CalcCropRectCoordsFromCropData(&chosen.CropData, &x1, &x2, &y1, &y2);
        SetProgressFraction(24, 0.01f);
        const bool cropped = CropSeries(*this, &chosen.CropData);
        SetProgressFraction(24, 0.5f);
        // The painter follows only a series that was really cropped; otherwise its masks would no
        // longer fit the image.
        if (cropped) GeometryTools().CropBuffers(x1, y1, x2, y2);
        SetProgressFraction(24, 1.0f);
    }
    resetCropWindow();
    geometryClicked();
    markWorkChanged();
}

void HDRMainWindow::initUIAfterLoad(bool hdrStage, bool postProcessingStage)
{
    const bool hdr = hdrStage && !postProcessingStage;
    MP_UI_SetExposureEditMode(0);
    // Outside the HDR stage the view waits for the look's result: the image without its look is
    // shown only when no look could be run on it.
    showSeriesResult(false, hdr, false);
    if (m_pExifDock && m_pExposureSeries) m_pExifDock->setExposure(m_pExposureSeries->GetMaster());
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->setVisible(hdr);
    if (m_pHDROperatorDock) m_pHDROperatorDock->setVisible(hdr);
    if (m_pExifDock && showExifAct) m_pExifDock->setVisible(showExifAct->isChecked());
    if (m_pHistogramDock && showHistogramAct) m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->setVisible(!hdr);
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->setVisible(!hdr);

    m_pPostProcessing = nullptr;
    if (m_pImagePreview)
    {
        m_pImagePreview->show();
        m_pImagePreview->setPreviewModeButtonVisible(PreviewScaled());
        if (m_pExposureSeries && m_pExposureSeries->IsHDRStateChanged(true))
            m_pImagePreview->resultChanged(false);
    }
    if (toolBarImage) toolBarImage->show();
    if (m_pInfoDockWidget)
    {
        m_pInfoDockWidget->setSizeFixed(true);
        m_pInfoDockWidget->setVisible(showInfoAct && showInfoAct->isChecked());
    }
    if (showInfoAct) showInfoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart) m_pInfoDockWidgetStart->hide();
    for (QAction* action : {saveProjectAsAct, setUndoAct, timelineWindowAct})
        if (action) action->setEnabled(true);
    fillToolBar(true);
    if (!m_bSystemTexturesLoaded) loadSystemTextures();

    if (hdr)
        updateDockWidgets(eEXPOSURE);
    else
    {
        const qint64 shown = m_pImagePreview ? m_pImagePreview->label()->pixmap().cacheKey() : 0;
        if (m_pPresetsDockWidget) m_pPresetsDockWidget->showPreviewsBusy();
        postProcessing();
        if (m_pImagePreview && m_pImagePreview->label()->pixmap().cacheKey() == shown)
            showSeriesResult(false, true, false);
        // The view was fitted while it had no picture of this image; the first one fits now.
        if (m_pImagePreview) m_pImagePreview->fitToScreenResize();
    }

    if (m_pCompareDock && compareWindowAct) m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (QDockWidget* timeline = namedDock("timeline_window"))
        timeline->setVisible(timelineWindowAct && timelineWindowAct->isChecked());
}
