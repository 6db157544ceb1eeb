// Alignment and de-ghosting of the exposure series: the orchestration of the alignment passes and
// the de-ghost jobs over the worker job pool.
#include "document/alignment_passes.h"
#include "document/alignment_primitives.h"
#include "document/cropplane.h"
#include "document/deghost.h"
#include "document/exposure_prepare.h"
#include "document/exposureseries.h"
#include "document/jobpool.h"
#include "document/rawdevelopment.h"
#include "document/seriesproject.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/measure.h"
#include "services/progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
const char* const kRule = "_____________________________________________________________";

// The exposure change of the alignment: every sample v becomes 65535 (v / 65535)^e with
// e = (1.5 - target)^1.3 / (1.5 - current)^1.3, so (target, current) undoes (current, target).
void ChangeExposure(Params& params, int width, int height, const std::uint16_t* source,
                    std::uint16_t* destination, float current, float target)
{
    // Works in place when both pointers are equal, as most callers here use it. Both parameters
    // are set on each call, so one Params object can serve many calls. A current level of 0.5
    // makes the denominator 1: target 0.9604 then gives an exponent of about 0.45, which
    // brightens, and target 0 gives about 1.69, which darkens.
    if (!source || !destination) return;
    params.p[0][0] = current;
    params.p[1][0] = target;
    RunPixelOperation("MP_calcPixelReExposePicture", width, height, source, destination, &params);
}

CExposure* FindMaster(const QVector<CExposure*>& exposures)
{
    // The last flagged exposure wins; null when none is flagged, which callers have to test.
    CExposure* master = nullptr;
    for (CExposure* e : exposures)
        if (e->m_bMaster) master = e;
    return master;
}

// One row of the pass table in Align. The kind is handed to the job pool and also selects the
// job's parameters. The progress text is stored untranslated and goes through tr() when shown; the
// total line is a printf format that takes one double.
struct SPass
{
    bool on;
    int kind;
    const char* progressText;
    const char* totalLine;
};

QString ResultText(int code)
{
    switch (code)
    {
    case eAlign_Applied:
        return CExposureSeries::tr("wurde erfolgreich ausgerichtet");
    case eAlign_NoImprovement:
        return CExposureSeries::tr("erreichte keine Verbesserung");
    case eAlign_NotNeeded:
        return CExposureSeries::tr("benötigt keine Ausrichtung");
    case eAlign_TooLittleInformation:
        return CExposureSeries::tr("enthält zu wenig Information");
    case eAlign_NullPointer:
        return CExposureSeries::tr("enthält einen Leerzeiger");
    default:
        return CExposureSeries::tr("nicht genug freier Speicher verfügbar");
    }
}

// Grades a result for the progress message: 0 for an applied alignment, 1 for an exposure left as
// it was, 2 for a failure. Unlisted codes count as failures, matching the memory text that
// ResultText gives them.
int ResultType(int code)
{
    switch (code)
    {
    case eAlign_Applied:
        return 0;
    case eAlign_NoImprovement:
    case eAlign_NotNeeded:
    case eAlign_TooLittleInformation:
        return 1;
    default:
        return 2;
    }
}
} // namespace

float AlignmentReExposureTarget(float luminance)
{
    // Both limits are included: 0.02 gives 0.98 squared, 0.9604, and 0.98 gives 0.0004. A target
    // is a square and so not negative, which leaves -1 free to mean that the exposure stays as it
    // is.
    if (luminance <= 0.02f || luminance >= 0.98f) return (1.0f - luminance) * (1.0f - luminance);
    return -1.0f;
}

int WidenCropRectangle(int& left, int& top, int& right, int& bottom, int width, int height)
{
    int steps = 0;
    // Each step widens a short side by one pixel at both ends and then clips to the image. In a
    // width of 1000, 350..650 becomes 250..750 after 100 steps, while 0..300 can only grow to the
    // right and needs 200 steps to reach 0..500. An image smaller than 500 in either direction
    // never meets the test, so the limit of 1000 ends the loop. Crossed edges, left beyond right,
    // are pulled apart the same way.
    for (; steps < 1000; ++steps)
    {
        if (right - left >= 500 && bottom - top >= 500) break;
        if (right - left < 500)
        {
            --left;
            ++right;
        }
        if (bottom - top < 500)
        {
            --top;
            ++bottom;
        }
        left = std::max(0, left);
        top = std::max(0, top);
        right = std::min(width, right);
        bottom = std::min(height, bottom);
    }
    return steps;
}

// Aligns the ordinary exposures to the master, or only the given one when exposure is not null.
// Master and extreme exposures are re-exposed first, then the passes run in one or more
// iterations, each optionally followed by a crop of the whole series. Afterwards the brightness
// changes are undone, synthetic exposures are recalculated from the master and the previews are
// built. fineStart is the first iteration, counted from 1, in which the detail and micro detail
// passes may run.
void CExposureSeries::Align(int fineStart, bool shift, bool rotate, bool zoom, bool detail, bool micro,
                            float radius, float accuracy, bool autoCrop, int interpolation, bool repeated,
                            CExposure* exposure, bool /*flag*/)
{
    // Changed for the whole run; every way out of this method has to put the old value back.
    const int oldVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    AddProgressStep(6, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetAlignQuality(RawDevelopmentValues().alignmentQuality);
    Params params;
    std::memset(&params, 0, sizeof(params));
    MP_UI_CalcZoomTable(interpolation);
    // Local copies of the series' size. A crop changes the members, so these are read again after
    // each successful Resize.
    int width = m_iWidth, height = m_iHeight;
    int previewWidth = m_iPreviewWidth, previewHeight = m_iPreviewHeight;
    std::printf("%s\nAlignment -> Radius: %g Quality: %g\n", kRule, static_cast<double>(radius),
                static_cast<double>(accuracy));
    SeriesProgressMessage(6, tr("Berechne Bildausrichtung"), 0, 0.0f);
    CExposure* master = FindMaster(m_vecExposures);

    // The table order is the running order: rotation, shift and zoom come before the two fine
    // passes. The improvement array uses the same index, which is why the summary line prints
    // entry 1 for S and entry 0 for R.
    SPass passes[5] = {
        {rotate, 25, QT_TR_NOOP("Berechne Rotate-Bildausrichtung"), "%11.4f ms AlignRotate Gesamt\n"},
        {shift, 1, QT_TR_NOOP("Berechne Verschiebungs-Bildausrichtung"), "%11.4f ms AlignScroll Gesamt\n"},
        {zoom, 26, QT_TR_NOOP("Berechne Zoom-Bildausrichtung"), "%11.4f ms AlignZoom Gesamt\n"},
        {detail, 2, QT_TR_NOOP("Berechne Detail-Bildausrichtung"), "%11.4f ms AlignDetail Gesamt\n"},
        {micro, 3, QT_TR_NOOP("Berechne Mikrodetail-Bildausrichtung"), "%11.4f ms AlignMikro Gesamt\n"},
    };
    const int passesOn =
        static_cast<int>(std::count_if(passes, passes + 5, [](const SPass& p) { return p.on; }));
    // The part of the progress bar that the passes share. With rotation and shift on, each gets
    // 0.85 / 2 = 0.425, divided again by the possible iterations. Ending early leaves a gap that
    // the final 1.0 closes.
    float share = shift ? 0.85f : 0.95f;
    if (passesOn > 0) share /= static_cast<float>(passesOn);
    MP_FreeScratchBuffer();
    ApplyOptionLuminanceWeights();
    // No image has been changed up to here, so only the verbosity has to be restored.
    if (!master || !master->m_pImage)
    {
        MP_UI_SetVerbose(oldVerbose);
        return;
    }

    // The bitmaps come first: when they cannot be allocated the master has not been touched yet.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<std::uint8_t[]> masterBitmap(new (std::nothrow) std::uint8_t[pixels]);
    std::unique_ptr<std::uint8_t[]> scratchBitmap(new (std::nothrow) std::uint8_t[pixels]);
    if (!masterBitmap || !scratchBitmap)
    {
        SeriesProgressMessage(6, IExposure::tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2,
                              1.0f);
        SetProgressFraction(6, 1.0f);
        MP_UI_SetVerbose(oldVerbose);
        return;
    }
    // The master is brought to the middle brightness for the comparison and restored at the end
    // from a copy of its samples: the change back rounds and would leave it up to two levels off.
    // Without memory for the copy it is changed back as it was changed.
    std::unique_ptr<std::uint16_t[]> masterCopy(new (std::nothrow) std::uint16_t[pixels * 3]);
    if (masterCopy) std::copy_n(master->m_pImage, pixels * 3, masterCopy.get());
    SeriesProgressText(6, tr("Masterbild wird temporär umbelichtet"), 0);
    // The level mirrors the master's brightness around 0.5. An average of 0.3 gives 0.7 and an
    // exponent of about 0.75, which brightens; 0.7 gives 0.3 and about 1.27, which darkens. The
    // level is kept because the way back without a copy needs it.
    const float masterLevel = 1.0f - MP_UI_GetAverageLuminance(static_cast<float>(width),
                                                               static_cast<float>(height), master->m_pImage);
    ChangeExposure(params, width, height, master->m_pImage, master->m_pImage, 0.5f, masterLevel);

    const int count = GetCount();
    // The master is the reference and never a candidate. Synthetic exposures are left out because
    // they are recalculated from the master at the end.
    auto eligible = [&](const CExposure* e)
    { return (!exposure || exposure == e) && !e->m_bMaster && !e->m_bSynthetic; };
    auto countEligible = [&]
    { return static_cast<int>(std::count_if(m_vecExposures.begin(), m_vecExposures.end(), eligible)); };
    std::printf("%d Pictures found for alignment\n", countEligible());

    // Exposures too dark or too bright for their level bitmaps are brightened or darkened meanwhile.
    std::vector<float> reExposed(static_cast<std::size_t>(count), -1.0f);
    const bool changeOthers = passesOn > 0 && countEligible() > 0;
    if (changeOthers)
    {
        const double start = MP_GetTimerCount();
        for (int i = 0; i < count; ++i)
        {
            CExposure* e = m_vecExposures[i];
            // An exposure without an image keeps its -1 and is passed over again when the changes
            // are undone.
            if (!eligible(e) || !e->m_pImage) continue;
            const float luminance =
                MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), e->m_pImage);
            const float target = AlignmentReExposureTarget(luminance);
            if (target < 0.0f) continue;
            // Remembered by position in the series, because the way back needs exactly this level.
            // The series must therefore keep its order until then.
            reExposed[static_cast<std::size_t>(i)] = target;
            std::printf("Umbelichtung von %f auf %f\n", static_cast<double>(luminance),
                        static_cast<double>(target));
            SeriesProgressText(6, e->GetFileName() + " " + tr("wird temporär umbelichtet"), 0);
            ChangeExposure(params, width, height, e->m_pImage, e->m_pImage, 0.5f, target);
        }
        std::printf("%11.4f ms Umbelichtung\n", MP_GetElapsedMs(start));
    }

    const double alignStart = MP_GetTimerCount();
    MP_UI_SetAlignJobsFlag(repeated ? 1 : 0);
    // Without the flag there is exactly one iteration. With it there are at least two, and more
    // follow, up to the limit, while the last iteration's summed improvement stays above the
    // minimum.
    const int minIterations = MP_UI_GetAlignJobsFlag() ? 2 : 1;
    const int maxIterations = MP_UI_GetAlignJobsFlag() ? MP_align_passes : 1;
    // An exclusion lasts for the rest of the run, whereas the success marks are cleared at the
    // start of each iteration.
    std::vector<bool> excluded(static_cast<std::size_t>(count), false);
    std::vector<bool> succeeded(static_cast<std::size_t>(count), false);
    // Fixed before the first pass, so exposures excluded later still count in the average. With
    // four candidates and gains of 0.02 and 0.04 the improvement is 0.06 / 4 = 0.015.
    const int divisor = countEligible();
    const int parallel = MP_ProbeImageMemory(width, height, 8);
    std::printf("Using up to %d threads at 32BIT\n", parallel);
    const int ordinary =
        static_cast<int>(std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                                       [](const CExposure* e) { return !e->m_bMaster && !e->m_bSynthetic; }));
    // No more areas than ordinary exposures, and none when there are no such exposures. With 4
    // areas and 9 jobs, jobs 0, 4 and 8 share area 0, so the pool must not run two of them at
    // once.
    const int scratchCount = std::min(std::clamp(parallel, 1, 32), ordinary);
    // A scratch area that cannot be allocated reaches its pass as null: the pass then uses its own.
    std::vector<std::unique_ptr<std::uint8_t[]>> scratch;
    for (int i = 0; i < scratchCount; ++i)
        scratch.emplace_back(new (std::nothrow) std::uint8_t[8 * pixels]);

    float improvement[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float overall = 0.0f;
    bool detailDone = false, microDone = false;
    float progress = 0.0f;
    int iteration = 0;
    auto improvementSum = [&]
    { return improvement[0] + improvement[1] + improvement[2] + improvement[3] + improvement[4]; };
    while (iteration < minIterations ||
           (iteration < maxIterations && improvementSum() > MP_align_pass_minimum_improvement))
    {
        ++iteration;
        // Built anew in each iteration, since a crop changes the master's size. The buffers keep
        // their first size, which suffices because a crop only makes the image smaller.
        MP_BuildMTB(-1, master->m_pImage, masterBitmap.get(), width, height, nullptr, nullptr, nullptr);
        MP_BoxBlur8Bit(-1, 2, width, height, masterBitmap.get(), scratchBitmap.get());
        std::fill(succeeded.begin(), succeeded.end(), false);
        // Starts as the whole image in each iteration and is narrowed by the results of the
        // passes.
        int left = 0, top = 0, right = width, bottom = height;

        for (int pass = 0; pass < 5; ++pass)
        {
            // Cleared before the tests below, so a pass that is off or skipped adds nothing to the
            // sum that decides on another iteration.
            improvement[pass] = 0.0f;
            const SPass& p = passes[pass];
            if (!p.on) continue;
            const bool fine = p.kind == 2 || p.kind == 3;
            // Each fine pass runs in at most one iteration of the whole call, and not before
            // fineStart.
            if (fine && ((p.kind == 2 ? detailDone : microDone) || iteration < fineStart)) continue;
            const double passStart = MP_GetTimerCount();
            SeriesProgressText(6, tr(p.progressText), 0);
            CAlignmentThreadPool pool(parallel);
            // Counts jobs, while i counts exposures. They drift apart at the master, synthetic and
            // excluded exposures, so results find their exposure through the tag and not through
            // the job number.
            int j = 0;
            for (int i = 0; i < count; ++i)
            {
                CExposure* e = m_vecExposures[i];
                if (!eligible(e) || excluded[static_cast<std::size_t>(i)]) continue;
                CAlignmentThread* job = pool.AddJob(p.kind);
                job->m_pExposure = e;
                job->m_pBufferA = master->m_pImage;
                job->m_pBufferB = e->m_pImage;
                job->m_iWidth = width;
                job->m_iHeight = height;
                job->m_iTag = i;
                // The engine has 32 task slots; a longer series cycles them by job, which a batch of at
                // most 32 jobs never repeats.
                job->m_iTaskSlot = count <= MP_ALIGN_SLOTS ? i : j % MP_ALIGN_SLOTS;
                // The bitmap's address travels as an integer, so the bitmap has to stay alive
                // until the pool has run.
                job->m_iReference = reinterpret_cast<std::intptr_t>(masterBitmap.get());
                // The empty test also keeps the modulo from dividing by zero.
                job->m_pData =
                    scratch.empty() ? nullptr : scratch[static_cast<std::size_t>(j % scratchCount)].get();
                job->m_iParam2 = interpolation;
                job->m_iVariant = iteration;
                // The micro detail pass gets neither accuracy nor radius; its job keeps the values
                // it was created with.
                if (p.kind != 3)
                {
                    job->m_fValue1 = accuracy;
                    job->m_fValue2 = radius;
                }
                if (p.kind == 25 || p.kind == 26 || p.kind == 2) job->m_fValue3 = 0.9f;
                if (p.kind == 2) job->m_iCount = 64;
                ++j;
            }
            pool.Run();
            // Set once the pass has run, whether or not it improved an exposure.
            if (p.kind == 2) detailDone = true;
            if (p.kind == 3) microDone = true;

            float sum = 0.0f;
            int position = 0;
            for (const CAlignmentThread* job : pool.Jobs())
            {
                // Keeps the area that all moved images still cover: with a width of 1000, borders
                // 12..1000 and 0..990 leave 12..990. The edges are taken whatever the result code,
                // so a job that moved nothing has to report the full image. The fine passes do not
                // take part.
                if (p.kind == 25 || p.kind == 1 || p.kind == 26)
                {
                    left = std::max(left, job->m_iLeft);
                    top = std::max(top, job->m_iTop);
                    right = std::min(right, job->m_iRight);
                    bottom = std::min(bottom, job->m_iBottom);
                }
                const int code = job->m_iResult;
                const auto index = static_cast<std::size_t>(job->m_iTag);
                // Only applied alignments add their gain. An exposure with too little information
                // is excluded at once, so the remaining passes of this iteration skip it too.
                if (code == eAlign_Applied)
                {
                    succeeded[index] = true;
                    sum += job->m_fScoreAfter - job->m_fScoreBefore;
                }
                else if (code == eAlign_TooLittleInformation)
                    excluded[index] = true;
                SeriesProgressMessage(6, job->m_pExposure->GetFileName() + " " + ResultText(code),
                                      ResultType(code), progress);
                std::printf("%d to Master - from %f to %f - Error:%d\n", position++,
                            static_cast<double>(job->m_fScoreBefore), static_cast<double>(job->m_fScoreAfter),
                            code);
            }
            improvement[pass] = divisor > 0 ? sum / static_cast<float>(divisor) : 0.0f;
            std::printf(p.totalLine, MP_GetElapsedMs(passStart));
            progress += share / static_cast<float>(maxIterations);
            SetProgressFraction(6, progress);
        }

        // Drops exposures that no pass of this iteration could improve. Marking the master and
        // synthetic exposures as well has no effect, since they are never candidates. Once all are
        // dropped, an iteration has no jobs and its improvement is 0.
        if (MP_align_skip_on_no_change == 1)
            for (int i = 0; i < count; ++i)
                if (!succeeded[static_cast<std::size_t>(i)]) excluded[static_cast<std::size_t>(i)] = true;

        if (autoCrop && (left > 0 || top > 0 || right < width || bottom < height))
        {
            const double cropStart = MP_GetTimerCount();
            SeriesProgressText(6, tr("Unnötige Bereiche werden entfernt"), 0);
            std::printf("Cropping Images\nOld size: %d/%d - %d/%d\nPlanned Size: %d,%d - %d,%d\n", width,
                        height, previewWidth, previewHeight, left, top, right, bottom);
            // Can give back part of the border that was to be removed, so that small images keep
            // at least 500 pixels per side where they have them.
            const int steps = WidenCropRectangle(left, top, right, bottom, width, height);
            std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", steps, left, top, right, bottom);
            if (Resize(left, top, right, bottom, false) == 0)
            {
                // Must come before width is updated, because the copy still has the old row
                // length. It gets the same rectangle as the series, so that it fits the master
                // when it is copied back.
                CropPlane(masterCopy.get(), width, 3, left, top, right, bottom);
                width = m_iWidth;
                height = m_iHeight;
                previewWidth = m_iPreviewWidth;
                previewHeight = m_iPreviewHeight;
                std::printf("New size: %d/%d - %d/%d\n", width, height, previewWidth, previewHeight);
                // Looked up again so that the next iteration does not rely on a pointer from
                // before the resize; when none is found, the loop ends below.
                master = FindMaster(m_vecExposures);
            }
            // All crops together may use 0.1 of the bar, divided over the possible iterations.
            progress += 0.1f / static_cast<float>(maxIterations);
            SetProgressFraction(6, progress);
            std::printf("%11.4f ms Alignment Rescale\n", MP_GetElapsedMs(cropStart));
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n",
                    iteration, static_cast<double>(improvement[1]), static_cast<double>(improvement[0]),
                    static_cast<double>(improvement[2]), static_cast<double>(improvement[3]),
                    static_cast<double>(improvement[4]));
        overall += improvementSum();
        if (!master) break;
    }
    std::printf("Overall Improvement: %7.5f\n", static_cast<double>(overall));
    scratch.clear();

    if (changeOthers)
    {
        const double start = MP_GetTimerCount();
        for (int i = 0; i < count; ++i)
        {
            const float level = reExposed[static_cast<std::size_t>(i)];
            CExposure* e = m_vecExposures[i];
            // Swapping the two levels inverts the change: the exponents for 0.5 to 0.9604 and back
            // are about 0.45 and 2.23, whose product is 1. A copy as for the master would not help
            // here, since the passes have moved the samples meanwhile.
            if (level >= 0.0f) ChangeExposure(params, width, height, e->m_pImage, e->m_pImage, level, 0.5f);
        }
        std::printf("%11.4f ms Zurückbelichtung\n", MP_GetElapsedMs(start));
    }
    std::printf("%11.4f ms Alignment Full\n", MP_GetElapsedMs(alignStart));

    master = FindMaster(m_vecExposures);
    if (master)
    {
        SeriesProgressText(6, tr("Masterbild wird wieder hergestellt"), 0);
        // Width and height are the size after the last crop, to which the copy was cut as well.
        if (masterCopy)
            std::copy_n(masterCopy.get(), static_cast<std::size_t>(width) * height * 3, master->m_pImage);
        else
            ChangeExposure(params, width, height, master->m_pImage, master->m_pImage, masterLevel, 0.5f);
    }

    SeriesProgressText(6, tr("Erstelle Preview Belichtungsreihe"), 0);
    const double previewStart = MP_GetTimerCount();
    CAlignmentThreadPool pool(MP_ProbeImageMemory(width, height, 0));
    for (CExposure* e : std::as_const(m_vecExposures))
    {
        // Has to follow the restoring of the master, or the synthetic exposures would inherit its
        // temporary brightness. A synthetic exposure that is itself the master is left alone.
        if (e->m_bSynthetic && master && e != master)
            ChangeExposure(params, width, height, master->m_pImage, e->m_pImage, 0.5f, e->m_fExposureValue);
        // Queued for every exposure, the master included, because a crop or a pass may have
        // changed any of the images.
        pool.AddJob(5)->m_pExposure = e;
    }
    pool.Run();
    std::printf("%11.4f ms build Preview exposure\n", MP_GetElapsedMs(previewStart));
    std::fflush(stdout);
    SetProgressFraction(6, 1.0f);
    MP_UI_SetVerbose(oldVerbose);
}

void CExposureSeries::ClearDeGhostMaps()
{
    // Counted in samples, not bytes. A negative size becomes 0, so nothing is written then.
    const std::size_t full = static_cast<std::size_t>(std::max(0, m_iWidth)) * std::max(0, m_iHeight);
    const std::size_t preview =
        static_cast<std::size_t>(std::max(0, m_iPreviewWidth)) * std::max(0, m_iPreviewHeight);
    for (CExposure* e : std::as_const(m_vecExposures))
    {
        if (e->m_pCorrectionMap) std::fill_n(e->m_pCorrectionMap, full, std::int16_t{0});
        if (e->m_pPreviewCorrectionMap) std::fill_n(e->m_pPreviewCorrectionMap, preview, std::int16_t{0});
    }
}

// Compares the previews of the ordinary exposures with the master's and fills their correction
// maps at full and preview size, then smooths the maps of those that reported a result of 1. The
// progress step is completed even when the comparison cannot take place.
void CExposureSeries::DeGhost(float strength)
{
    AddProgressStep(8, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    SeriesProgressMessage(8, tr("Ermittle Geisterbilder"), 0, 0.0f);
    std::printf("%s\nAutomatic De-Ghosting\n", kRule);
    MP_FreeScratchBuffer();
    const int fullWidth = m_iWidth, fullHeight = m_iHeight;
    const int width = m_iPreviewWidth, height = m_iPreviewHeight;
    ApplyOptionLuminanceWeights();
    MP_UI_SetDeGhostLocal(RawDevelopmentValues().deGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    const std::size_t pixels = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height);
    // Requests at least one byte; an empty preview is turned away by the pixel test below.
    std::unique_ptr<std::uint8_t[]> reference(new (std::nothrow)
                                                  std::uint8_t[std::max<std::size_t>(1, pixels)]);
    // Without the master there is nothing to compare with.
    CExposure* master = FindMaster(m_vecExposures);
    if (reference && master && master->m_pPreviewImage && pixels > 0)
    {
        std::printf("Find best exposure:\nBest Exposure is %d: 0\n",
                    static_cast<int>(m_vecExposures.indexOf(master)));
        double start = MP_GetTimerCount();
        if (MP_UI_GetDeGhostLocal())
            MP_BuildGhostMTBLocal(master->m_pPreviewImage, reference.get(), width, height, nullptr, nullptr);
        else
            MP_BuildGhostMTB(master->m_pPreviewImage, reference.get(), width, height, nullptr, nullptr);
        std::printf("%11.4f ms Reference MTB\n", MP_GetElapsedMs(start));
        SetProgressFraction(8, 0.2f);

        const int count = GetCount();
        // Indexed by position in the series. The master and synthetic exposures get no job and
        // keep 0, so the smoothing passes over them.
        std::vector<int> results(static_cast<std::size_t>(count), 0);
        start = MP_GetTimerCount();
        {
            // The block ends the pool's life before the smoothing sets up its own; the results are
            // therefore copied out first.
            const int parallel = MP_ProbeImageMemory(fullWidth, fullHeight, 1);
            if (MP_UI_GetVerbose()) std::printf("Using up to %d threads at 32BIT\n", parallel);
            CAlignmentThreadPool pool(parallel);
            for (int i = 0; i < count; ++i)
            {
                CExposure* e = m_vecExposures[i];
                if (e->m_bSynthetic || e == master) continue;
                CAlignmentThread* job = pool.AddJob(10);
                job->m_pExposure = e;
                job->m_iWidth = fullWidth;
                job->m_iHeight = fullHeight;
                job->m_iWidth2 = width;
                job->m_iHeight2 = height;
                job->m_pBufferB = e->m_pPreviewImage;
                job->m_iReference = reinterpret_cast<std::intptr_t>(reference.get());
                // The maps hold signed samples but the job fields are unsigned; the cast changes
                // only the pointer type, not the stored bits.
                job->m_pMap2 = reinterpret_cast<std::uint16_t*>(e->m_pPreviewCorrectionMap);
                job->m_pMap = reinterpret_cast<std::uint16_t*>(e->m_pCorrectionMap);
                job->m_iTag = i;
                job->m_fStrength = strength;
            }
            pool.Run();
            for (const CAlignmentThread* job : pool.Jobs())
                results[static_cast<std::size_t>(job->m_iTag)] = job->m_iResult;
        }
        std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_GetElapsedMs(start));
        SeriesProgressMessage(8, tr("Glätte Geisterbildbereiche"), 0, 0.7f);

        // The discs are smoothed at both sizes: the stronger the setting, the smaller the radius.
        auto smooth = [&](int w, int h, bool full, const char* line)
        {
            const double smoothStart = MP_GetTimerCount();
            const int parallel = MP_ProbeImageMemory(w, h, 2);
            if (MP_UI_GetVerbose()) std::printf("Using up to %d threads at 32BIT\n", parallel);
            // The jobs hold a pointer to this local object, so the pool has to finish before the
            // lambda returns.
            Params params;
            std::memset(&params, 0, sizeof(params));
            // Scales with the longer side. For 4000 pixels, strength 0 gives 959, 0.5 gives 498.2
            // and 1 gives 37.4; a preview of 1000 pixels at 0.5 gets 123.8, about the same share
            // of its size.
            params.p[0][0] = 0.48f * static_cast<float>(std::max(w, h)) * (0.5f - 0.48f * strength) - 1.0f;
            params.p[1][0] = 2.0f;
            CAlignmentThreadPool pool(parallel);
            for (int i = 0; i < count; ++i)
            {
                CExposure* e = m_vecExposures[i];
                std::int16_t* map = full ? e->m_pCorrectionMap : e->m_pPreviewCorrectionMap;
                if (results[static_cast<std::size_t>(i)] != 1 || !map) continue;
                CAlignmentThread* job = pool.AddJob(9);
                job->m_pMap = reinterpret_cast<std::uint16_t*>(map);
                job->m_iWidth = w;
                job->m_iHeight = h;
                job->m_pParams = &params;
            }
            pool.Run();
            if (full ? MP_UI_GetVerbose() : true) std::printf(line, MP_GetElapsedMs(smoothStart));
        };
        smooth(fullWidth, fullHeight, true, "%11.4f ms CalcDeGhostBlur()-Fullsize\n");
        smooth(width, height, false, "%11.4f ms CalcDeGhostBlur()-Preview\n");
    }
    std::fflush(stdout);
    SetProgressFraction(8, 1.0f);
}
