// Preparation of a loaded series: alignment, latitude optimisation, de-ghosting, RAW development.
#include "document/alignment_primitives.h"
#include "document/exposureseries.h"
#include "document/jobpool.h"
#include "document/rawadjust.h"
#include "document/rawdevelopment.h"
#include "document/rawmoduledata.h"
#include "document/seriesproject.h"

#include "engine/core/math.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/measure.h"
#include "engine/image/resample.h"
#include "services/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const char* const kLatitudeRule = "_____________________________________________________________";

QString ProgressTitle(const char* text)
{
    return QCoreApplication::translate("ProgressWindowTitle", text);
}

// Synthetic exposures are left out because DevelopRAW renews them afterwards through
// UpdateSyntheticExposures; dark and flat ones are not developed at all.
bool Developed(const CExposure* e)
{
    return !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat;
}

// Returned by value: constData() on the result is valid only until the end of the statement that
// calls it, which is enough for a printf argument.
QByteArray FileName(const CExposure* e)
{
    return e->m_sFileName.toLocal8Bit();
}
} // namespace

// Lifts the lower half of the slider so that 0 still gives 0.2, and leaves the upper half alone.
// The two parts meet at 0.5 without a jump: 0.4 gives 0.44, 0.5 gives 0.5.
float AlignmentSliderValue(float v)
{
    return v < 0.5f ? v * 0.6f + 0.2f : v;
}

// Turns the settings into decisions without touching the series; PrepareSeries carries them out.
SSeriesPreparation PlanSeriesPreparation(const SRawDevelopmentValues& raw, bool exposureGiven)
{
    SSeriesPreparation plan;
    // The alignment switch alone is not enough: at least one kind of correction must be chosen
    // too.
    plan.align = raw.alignment && (raw.alignDisplacement || raw.alignRotate || raw.alignZoom ||
                                   raw.alignDetail || raw.alignMicroDetails);
    plan.radius = AlignmentSliderValue(raw.alignSearchRadius);
    plan.accuracy = AlignmentSliderValue(raw.alignAccuracy);
    plan.optimizeLatitude = raw.optimizeGroup && raw.optimizeExposure;
    // Follows optimizeGroup alone, so synthetic exposures are also updated when the group is on
    // but optimizeExposure is off.
    plan.updateSynthetic = plan.align || raw.optimizeGroup;
    // A single new synthetic exposure is never de-ghosted here.
    plan.deGhost = raw.deGhost && !exposureGiven;
    return plan;
}

// Finds the darkest and brightest level and spreads them when they lie less than 0.1 apart. For
// levels between 0 and 1 the first power lowers lo and the second raises hi: 0.45 and 0.5 become
// about 0.26 and 0.66. The widened flag lets the caller report this.
SLatitude MeasureLatitude(const std::vector<float>& luminances)
{
    SLatitude l;
    for (const float v : luminances)
    {
        l.lo = std::min(l.lo, v);
        l.hi = std::max(l.hi, v);
    }
    if (l.hi - l.lo < 0.1f)
    {
        l.lo = std::pow(l.lo, 1.6666666f);
        l.hi = std::pow(l.hi, 0.6f);
        l.widened = true;
    }
    return l;
}

// Places exposure k of count on a curve from lo (k = 0) to hi (k = count - 1). With lo 0.2, hi
// 0.8, count 3 and exponent 2, the middle one gets 0.2 + 0.6 × 0.25 = 0.35. The exponent must be
// positive for k = 0 to land on lo. A count of 1 uses share 0, which avoids a division by zero.
float LatitudeTarget(const SLatitude& latitude, int k, int count, float exponent)
{
    const float share = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
    return latitude.lo + (latitude.hi - latitude.lo) * std::pow(share, exponent);
}

// Runs the planned steps in a fixed order: the real exposures are aligned and levelled first, then
// the synthetic ones are updated, and de-ghosting comes last. A non-null exposure is passed on to
// the alignment and turns de-ghosting off.
void CExposureSeries::PrepareSeries(CExposure* exposure, bool loading)
{
    ApplyOptionLuminanceWeights();
    // Settings are copied once, so every step of this run works with the same values.
    const SRawDevelopmentValues raw = RawDevelopmentValues();
    const SSeriesPreparation plan = PlanSeriesPreparation(raw, exposure != nullptr);
    if (plan.align)
        Align(2, raw.alignDisplacement, raw.alignRotate, raw.alignZoom, raw.alignDetail,
              raw.alignMicroDetails, plan.radius, plan.accuracy, raw.alignAutoCrop, raw.alignInterpolation,
              raw.alignRepeatedIterations, exposure, loading);
    if (plan.optimizeLatitude) OptimizeLatitude();
    if (plan.updateSynthetic) UpdateSyntheticExposures();
    if (plan.deGhost) DeGhost(raw.deGhostStrength);
}

// Measures the real exposures on their previews, spreads target levels over the measured range and
// queues one job per exposure to bring it from its level to its target. With fewer than three
// measured exposures, or without the scratch buffer, the pictures stay as they are and the
// progress still finishes.
void CExposureSeries::OptimizeLatitude()
{
    MP_UI_SetVerbose(0);
    const double start = MP_GetTimerCount();
    AddProgressStep(7, 0);
    SeriesProgressTitle(ProgressTitle("Belichtungsoptimierung"));
    const int W = m_iWidth, H = m_iHeight, w = m_iPreviewWidth, h = m_iPreviewHeight;
    std::printf("%s\nOptimizeLatitude (GammaCorrction)-> Exponent: %f\n", kLatitudeRule,
                static_cast<double>(MP_UI_GetOptimizeExponent()));
    SeriesProgressMessage(7, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    SeriesProgressText(7, tr("Belichtungen werden ermittelt"), 0);

    const int n = GetCount();
    // Levels, job selection and the closing printout share this test, so count matches the
    // exposures that the later loop visits.
    auto measured = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pPreviewImage; };
    // The size is the series' preview size, not the exposure's own, so each preview has to have
    // been built at that size.
    auto luminance = [w, h](const CExposure* e) {
        return MP_GetMidtoneWeightedLuminance(static_cast<float>(w), static_cast<float>(h),
                                              e->m_pPreviewImage);
    };
    std::vector<float> levels;
    for (int i = 0; i < n; ++i)
    {
        if (measured(m_vecExposures[i])) levels.push_back(luminance(m_vecExposures[i]));
        // Measuring fills the first tenth of the progress. With no exposures the loop body never
        // runs, so n = 0 is not divided by.
        SetProgressFraction(7, 0.1f * static_cast<float>(i + 1) / static_cast<float>(n));
    }
    const int count = static_cast<int>(levels.size());
    const SLatitude latitude = MeasureLatitude(levels);
    // Holds the unwidened range for the log only. An empty series prints a minimum of 1 and a
    // maximum of 0.
    SLatitude raw;
    raw.lo = levels.empty() ? 1.0f : *std::min_element(levels.begin(), levels.end());
    raw.hi = levels.empty() ? 0.0f : *std::max_element(levels.begin(), levels.end());
    std::printf("Bilder: %d Min: %f Max:%f\n", count, static_cast<double>(raw.lo),
                static_cast<double>(raw.hi));
    if (latitude.widened)
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", static_cast<double>(latitude.lo),
                    static_cast<double>(latitude.hi));

    // Negative sizes count as zero, and the product is formed in 64 bits so that a large preview
    // can't overflow int.
    const std::uint64_t scratch = static_cast<std::uint64_t>(std::max(0, w)) * std::max(0, h) * 6;
    if (count > 2 && MP_GetScratchBuffer(scratch))
    {
        CAlignmentThreadPool pool(MP_ProbeImageMemory(w, h, 7));
        // Counts queued jobs, not vector positions, so skipped exposures leave no gap in the
        // curve. Targets are dealt out in series order, not by sorted level.
        int k = 0;
        for (int i = 0; i < n; ++i)
        {
            CExposure* e = m_vecExposures[i];
            if (measured(e))
            {
                // Measured again on a preview that is still unchanged, since the jobs do their
                // work only in pool.Run() below.
                const float level = luminance(e);
                // A level that is not a number fails both comparisons and gets no job.
                if (latitude.lo <= level && level <= latitude.hi)
                {
                    const float target = LatitudeTarget(latitude, k, count, MP_UI_GetOptimizeExponent());
                    std::printf("%s: %6.4f dlum: %6.4f\n", FileName(e).constData(),
                                static_cast<double>(level), static_cast<double>(target));
                    CAlignmentThread* job = pool.AddJob(11);
                    job->m_pExposure = e;
                    job->m_iWidth = W;
                    job->m_iHeight = H;
                    job->m_iWidth2 = w;
                    job->m_iHeight2 = h;
                    // The full image and the preview are each named twice, and both go into the
                    // same job with the same pair of levels, so they change together.
                    job->m_pBufferA = e->m_pImage;
                    job->m_pBufferB = e->m_pImage;
                    job->m_pBufferC = e->m_pPreviewImage;
                    job->m_pBufferD = e->m_pPreviewImage;
                    job->m_fLevel1 = level;
                    job->m_fLevel2 = target;
                    ++k;
                }
            }
            // Queueing covers 0.1 to 0.8: for the second of four exposures, 0.7 × 0.5 + 0.1 =
            // 0.45.
            SetProgressFraction(7, 0.7f * static_cast<float>(i + 1) / static_cast<float>(n) + 0.1f);
        }
        pool.Run();
        // Measured anew after the run, so the log shows the levels reached beside the targets
        // printed above.
        for (const CExposure* e : std::as_const(m_vecExposures))
            if (measured(e))
                std::printf("%s: %6.4f\n", FileName(e).constData(), static_cast<double>(luminance(e)));
    }
    SeriesProgressMessage(7, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_GetElapsedMs(start));
    std::fflush(stdout);
    MP_UI_SetVerbose(1);
}

// Develops every real exposure with the given values, rebuilds its preview, moves the painter's
// masks where needed and finally updates the synthetic exposures. Null data returns before any
// setting is changed.
void CExposureSeries::DevelopRAW(RawModuleDataPtr data)
{
    const SRawModuleData* values = data.get();
    if (!values) return;
    // With active mask adjustments the exposures take only the first 70 percent of the progress
    // and leave the rest free for the masks.
    const float f = RawHasActiveMaskAdjustments(values) ? 0.7f : 1.0f;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    // Counted ahead of the work because the titles show "k/n" and each exposure's share of the
    // progress depends on the total.
    int n = 0;
    for (const CExposure* e : std::as_const(m_vecExposures))
        if (Developed(e)) ++n;
    n = std::max(1, n);
    MP_UI_SetProgress(0.0f);

    const int W = m_iWidth, H = m_iHeight;
    const QString title = ProgressTitle("RAW-Entwicklung");
    // The painter's masks are not kept undeveloped: they already stand in the geometry of the
    // development in force, and move again only when the new one's geometry differs.
    const SRawValueBlock* inForce = RawDevelopmentInForce();
    // Decided before the loop, which records the new block on the exposures. With no development
    // in force the masks are always adjusted.
    const bool masksInRegister = inForce && SameRAWGeometry(*inForce, values->block);
    int k = 0;
    for (CExposure* e : std::as_const(m_vecExposures))
    {
        if (!Developed(e)) continue;
        ++k;
        const QString numbered = title + QString::asprintf(" %d/%d", k, n);
        SeriesProgressTitle(numbered);
        const double start = MP_GetTimerCount();
        // For the second of two exposures with f = 0.7, the development starts at 0.35, spans 0.35
        // and gets the divisor 2 / 0.7, about 2.86.
        const float fn = static_cast<float>(n);
        if (e->m_pImage)
        {
            // Each development starts from the picture as it was before the first one, so the same
            // settings give the same picture whatever was developed before. Without the memory to
            // keep it, this development works on the picture as it stands.
            if (!e->KeepUndeveloped())
                std::printf("RAW-Adjust %d/%d: no memory to keep the undeveloped picture\n", k, n);
            // This image's done fraction d lands at offset + d × f / n: the divisor is n / f.
            RawAdjustOnBuffer(*this, values, W, H, e->UndevelopedImage(), e->m_pImage, 22,
                              f * static_cast<float>(k - 1) / fn, f / fn, fn / f);
            // The block is recorded only beside a kept undeveloped picture, which is what it was
            // applied to. A picture developed as it stood gets no such record.
            if (e->m_pUndevelopedImage) e->SetRawDevelopment(values->block);
            // The preview is scaled down from the developed image instead of being developed
            // itself, so both show the same result.
            if (e->m_pPreviewImage)
            {
                const float pw = static_cast<float>(m_iPreviewWidth),
                            ph = static_cast<float>(m_iPreviewHeight);
                MP_MT_ScaleImage(pw, ph, pw, static_cast<float>(W), static_cast<float>(H), 0.0f, 0.0f,
                                 static_cast<float>(W), static_cast<float>(H), e->m_pImage,
                                 e->m_pPreviewImage);
            }
        }
        SeriesProgressTitle(numbered);
        // Sets the end of this exposure's share even when it had no image: k = 1 of 2 with f = 0.7
        // gives 0.35.
        SetProgressFraction(22, f * static_cast<float>(k) / fn);
        std::printf("RAW-Adjust %d/%d: %f ms\n", k, n, MP_GetElapsedMs(start));
    }
    const double start = MP_GetTimerCount();
    if (!masksInRegister) RawAdjustSelectivePainterMasks(*this, values);
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_GetElapsedMs(start));
    std::fflush(stdout);
    // Comes after the loop because the synthetic exposures have to follow the newly developed real
    // ones.
    UpdateSyntheticExposures();
    // Puts back the caller's verbosity, which was silenced for the whole development.
    MP_UI_SetVerbose(verbose);
}
