// The series' working image: a copy of the master exposure, the preview copy sharpened slightly.
#include "document/exposure.h"
#include "document/exposure_prepare.h"
#include "document/exposureseries.h"
#include "document/rawdevelopment.h"
#include "document/seriesmainwindow.h"
#include "document/seriesproject.h"

#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curves.h"
#include "services/programsettings.h"
#include "services/progress.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace
{
// Time stamp of the previous calculation, process-wide.
double s_lastHDRTime = 0.0;

// Restores the engine's panorama switch and the preview flag on every return.
class CalcHDRScope
{
public:
    // Both values are read before the body may switch the panorama mode, so the destructor puts
    // back what stood at entry.
    CalcHDRScope()
        : m_panorama(MP_UI_GetPanoramaMode()), m_preview(ProgramSettings::instance()->m_bPreviewMode)
    {
        // An align panorama mode of 1 forces the panorama mode to 1 for the length of the
        // calculation; with other values the engine keeps the mode it has.
        if (MP_UI_GetAlignPanoramaMode() == 1) MP_UI_SetPanoramaMode(1);
    }
    ~CalcHDRScope()
    {
        MP_UI_SetPanoramaMode(m_panorama);
        ProgramSettings::instance()->m_bPreviewMode = m_preview;
        // The running flag is cleared only when this scope set it, so a call that ends before
        // SetRunning leaves the flag alone.
        if (m_running) MP_UI_SetCalculationRunning(0);
    }
    // A copy would restore the settings a second time, at the end of its own life.
    CalcHDRScope(const CalcHDRScope&) = delete;
    CalcHDRScope& operator=(const CalcHDRScope&) = delete;

    // This is the mode at entry. The live m_bPreviewMode can't be asked for it during the
    // calculation, because each pass overwrites it.
    bool Preview() const { return m_preview; }
    void SetRunning()
    {
        MP_UI_SetCalculationRunning(1);
        m_running = true;
    }

private:
    int m_panorama;
    bool m_preview;
    bool m_running = false;
};

// Works in place: the image is both source and target, and it must hold width × height pixels. The
// settings come from the engine, except for the scaling, which the caller supplies.
void SharpenPreview(std::uint16_t* image, int width, int height, float previewScaling)
{
    Params p;
    // Fields that are not set below reach the operation as zero rather than as stack leftovers.
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    p.previewscalingfactor = previewScaling;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.4f;
    // Six pairs fill p[1][0] to p[1][11]: the first value climbs in steps of 0.2 from 0 to 1, the
    // second stays 1. For i = 3 that is p[1][6] = 0.6 and p[1][7] = 1.
    for (int i = 0; i < 6; ++i)
    {
        p.p[1][2 * i] = 0.2f * static_cast<float>(i);
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    RunPixelOperation("MP_calcPixelSharpen", width, height, image, image, &p);
}

// Returns an uninitialised buffer of three 16-bit values per pixel, which the caller releases with
// delete[]. An empty size and a failed allocation both give null. The factors are widened before
// multiplying, so large images don't overflow int; 100 × 50 gives 15000 values.
std::uint16_t* NewImage(int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    return new (std::nothrow) std::uint16_t[static_cast<size_t>(width) * static_cast<size_t>(height) * 3];
}
} // namespace

// Picks the exposure that is copied into the working image: an active master first, then an active
// exposure with an average luminance below 0.5, then the middle active one. Four active exposures
// at 0.6, 0.7, 0.8 and 0.9 without a master give index 2. Null means that none is active.
CExposure* CExposureSeries::WorkingSource() const
{
    QVector<CExposure*> active;
    for (CExposure* e : std::as_const(m_vecExposures))
        if (e->m_bActive) active.append(e);
    if (active.isEmpty()) return nullptr;
    for (CExposure* e : std::as_const(active))
        if (e->m_bMaster) return e;
    // The loop doesn't stop at the first hit, so the last matching exposure in series order wins:
    // 0.7, 0.4, 0.3 gives the third.
    CExposure* dark = nullptr;
    for (CExposure* e : std::as_const(active))
        if (e->m_fAvgLuminance < 0.5f) dark = e;
    return dark ? dark : active[active.size() / 2];
}

// The result borrows its image and map pointers from the exposures and must not outlive those
// buffers. Without an active exposure they stay null, while size, scale, sigmoid and bitmap are
// still filled in.
SHDRMergeData CExposureSeries::MergeData(FIBITMAP* bitmap, float sigmoid) const
{
    SHDRMergeData data{};
    data.width = CurrentWidth();
    data.height = CurrentHeight();
    if (const CExposure* e = WorkingSource())
    {
        data.image = e->CurrentImage();
        data.weightMap = e->CurrentWeightMap();
        data.correctionMap = e->CurrentCorrectionMap();
        data.synthetic = e->m_bSynthetic ? 1 : 0;
        data.globalWeight = e->m_fGlobalWeight;
        data.averageLuminance = e->m_fAvgLuminance;
        // A series without a master uses the source as its own reference.
        const CExposure* master = m_pMaster ? m_pMaster : e;
        data.masterImage = master->CurrentImage();
    }
    data.scale = 1.0f;
    data.sigmoid = sigmoid;
    data.bitmap = bitmap;
    return data;
}

// Both buffers are allocated into locals and handed to the series only when every one needed was
// obtained. A buffer that already exists is accepted without a size check, so whoever changes the
// series' sizes has to replace it too.
bool CExposureSeries::EnsureWorkingBuffers(bool full)
{
    std::uint16_t* preview = m_pPreviewImage ? nullptr : NewImage(m_iPreviewWidth, m_iPreviewHeight);
    std::uint16_t* image = (!full || m_pImage) ? nullptr : NewImage(m_iWidth, m_iHeight);
    // A null local alone is no failure, since it also stands for a buffer that exists already or
    // isn't wanted; hence the test of the member beside it.
    if ((!m_pPreviewImage && !preview) || (full && !m_pImage && !image))
    {
        delete[] preview;
        delete[] image;
        return false;
    }
    if (preview) m_pPreviewImage = preview;
    if (image) m_pImage = image;
    return true;
}

// Returns true only when the passes have run. False covers an unchanged state, no active exposure,
// a memory shortage and a source of the wrong size alike.
bool CExposureSeries::CalcHDR(bool force, bool /*second*/)
{
    CalcHDRScope scope;
    if (!force)
    {
        // The comparison has to come before Clear, which discards the snapshot it is made against.
        const bool unchanged = CompareHDRState();
        m_HDRStateSnapshot.Clear();
        if (unchanged) return false;
    }
    // Without an active exposure there is nothing to copy; the working image stays as it is.
    if (!WorkingSource()) return false;
    scope.SetRunning();

    ISeriesMainWindow& window = SeriesMainWindow();
    if (!MP_UI_GetBatchMode() && window.hasExposureDock()) CalcGlobalHDRWeights(window.weightPresetIndex());
    MP_UI_SetMergeParameter(0.0f);
    MP_UI_SetMergeFlag(0);
    window.hdrCalculationStarted();

    // The clock starts before the previews are rebuilt, so the calculation time printed in the
    // second pass includes that work and the first pass.
    const double t0 = MP_GetTimerCount();
    AddProgressStep(3, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    // This may change the preview size and replace or drop the preview buffer, so it must precede
    // the allocation and the size checks below.
    RebuildPreviews();
    window.fitPreviewIfPending();
    MP_BuildContrastLUT(RawDevelopmentValues().deGhostBlend);

    // Pass 0 makes the preview and pass 1 the full image; preview mode stops after pass 0.
    const int passes = scope.Preview() ? 1 : 2;
    // Memory is taken before any pass writes, so a shortage leaves the document as it was. The
    // first calculation takes both sizes; a full image freed in preview mode comes back when needed.
    if (!EnsureWorkingBuffers(passes == 2 || (!m_pImage && !m_pPreviewImage)))
    {
        SeriesProgressText(3, IExposure::tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        return false;
    }
    // A source of another size would be read past its end. Every pass is checked before the first
    // writes, so a refused calculation leaves both working images as they were.
    const CExposure* source = WorkingSource();
    for (int pass = 0; pass < passes; ++pass)
    {
        const bool preview = pass == 0;
        const std::uint16_t* from = preview ? source->m_pPreviewImage : source->m_pImage;
        const int width = preview ? source->m_iPreviewWidth : source->m_iWidth;
        const int height = preview ? source->m_iPreviewHeight : source->m_iHeight;
        if (!from || width != (preview ? m_iPreviewWidth : m_iWidth) ||
            height != (preview ? m_iPreviewHeight : m_iHeight))
            return false;
    }

    const bool verbose = MP_UI_GetVerbose() != 0;
    for (int pass = 0; pass < passes; ++pass)
    {
        const bool last = pass == passes - 1;
        ProgramSettings::instance()->m_bPreviewMode = pass == 0;
        if (last) SeriesProgressMessage(3, tr("Berechne HDR-Bild"), 0, 0.0f);
        // Zero marks that nothing was calculated yet. The stamp is renewed in every pass, so the
        // second pass reports the time since the first.
        const double sinceLast = s_lastHDRTime > 0.0 ? MP_GetElapsedMs(s_lastHDRTime) : 0.0;
        s_lastHDRTime = MP_GetTimerCount();
        if (verbose)
        {
            std::printf("_____________________________________________________________\n");
            std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %lld\n", sinceLast,
                        static_cast<long long>(MP_GetScratchBufferSize()));
        }

        // A synthetic exposure whose state belongs to the other size is exposed again from the
        // master before the source is copied, since the source may itself be synthetic.
        for (CExposure* e : std::as_const(m_vecExposures))
            if (e->m_bSynthetic && m_pMaster && e != m_pMaster && e->m_bSyntheticPreviewMode != (pass == 0))
                e->ReExpose(m_pMaster, e->m_fExposureValue);

        const int width = pass == 0 ? m_iPreviewWidth : m_iWidth;
        const int height = pass == 0 ? m_iPreviewHeight : m_iHeight;
        const std::uint16_t* from = source->CurrentImage();
        std::uint16_t* to = pass == 0 ? m_pPreviewImage : m_pImage;

        ApplyOptionLuminanceWeights();
        const float scaling = pass == 0 ? MP_UI_GetSeriesScaling() : 1.0f;
        if (verbose)
            std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                        static_cast<double>(width) * height / 1000000.0, static_cast<double>(scaling));
        if (last)
        {
            SeriesProgressMessage(3, tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
            SeriesProgressMessage(3, tr("Fusioniere Belichtungsreihe"), 0, 0.7f);
        }
        MP_FreeScratchBuffer();
        const double t1 = MP_GetTimerCount();
        MP_MT_CopyRGB48(from, to, width, height);
        if (verbose) std::printf("%11.4f ms copy image to HDR\n", MP_GetElapsedMs(t1));
        // Only the series' own copy is sharpened; the exposure's preview stays as it was, so
        // repeated calculations don't sharpen it again and again.
        if (pass == 0) SharpenPreview(to, width, height, scaling);
        if (verbose)
        {
            const double ms = MP_GetElapsedMs(t0);
            std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %lld\n", ms,
                        static_cast<long long>(MP_GetScratchBufferSize()));
            // Pixels per millisecond divided by 1000 are megapixels per second: 2000 × 1000 in 100
            // ms gives 20.
            std::printf(" (%5.2f Megapixel/s)\n",
                        ms > 0.0 ? static_cast<double>(width) * height / ms / 1000.0 : 0.0);
        }
        if (last) SeriesProgressMessage(3, tr("HDR-Berechnung abgeschlossen"), 0, 1.0f);
    }
    if (!window.isPostProcessingDockHidden()) window.refreshCompareDock();
    return true;
}
