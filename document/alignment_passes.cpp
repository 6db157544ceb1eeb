/*
 * Aligns an exposure to a reference level bitmap by shift, rotation, scale or a local mesh, and
 * matches brightness with a gamma value. The geometric passes share one path: Prepare() builds a
 * blurred level bitmap and measures the agreement, a search scores candidates on the bitmaps, and
 * the winner resamples the RGB image into the work buffer. Verify() then copies that buffer over
 * the caller's image only if the agreement rose enough, so results other than eAlign_Applied leave
 * the image as it was. Candidates must score strictly better than the best so far, so on a tie the
 * earlier one stays.
 */
#include "document/alignment_passes.h"

#include "document/alignment_primitives.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/measure.h"
#include "engine/image/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kScrollLine = "AlignScroll %f -> %f | Time:%9.2f ms \r\n";
constexpr const char* kRotateLine = "AlignRotate %f -> %f | Time:%9.2f ms \r\n";
constexpr const char* kZoomLine = "AlignZoom   %f -> %f | Time:%9.2f ms \r\n";

// The k-th offset of the outward order 0, -1, 1, -2, 2, …
int OutwardOffset(int k)
{
    // Odd k gives the negative side: k = 3 gives m = 2 and so -2, k = 4 gives 2. Running k from 0
    // to 2r visits each offset from -r to r once.
    const int m = (k + 1) / 2;
    return (k & 1) ? -m : m;
}

// The three work buffers of a pass: taken from the caller's work area, or owned by the pass.
class PassBuffers
{
public:
    // A caller's work area must hold 8 bytes per pixel: n for the level bitmap, n for the blur's
    // scratch and 6n for 16-bit RGB. For 100 x 50 pixels n is 5000, the work image starts at byte
    // 10000 and the area ends at 40000. The area's start must be aligned for 16-bit values.
    PassBuffers(std::uint8_t* data, int width, int height)
    {
        const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (data)
        {
            level = data;
            scratch = data + n;
            work = reinterpret_cast<std::uint16_t*>(data + 2 * n);
            return;
        }
        // With nothrow a failed allocation leaves a null pointer, which Valid() reports and
        // PrepareBitmap() turns into eAlign_NoMemory.
        m_level.reset(new (std::nothrow) std::uint8_t[n]);
        m_scratch.reset(new (std::nothrow) std::uint8_t[n]);
        m_work.reset(new (std::nothrow) std::uint16_t[3 * n]);
        level = m_level.get();
        scratch = m_scratch.get();
        work = m_work.get();
    }
    bool Valid() const { return level && scratch && work; }

    // These point into either the caller's area or the owned arrays below, so nothing may be freed
    // through them, and the caller's area must outlive the pass.
    std::uint8_t* level = nullptr;
    std::uint8_t* scratch = nullptr;
    std::uint16_t* work = nullptr;

private:
    std::unique_ptr<std::uint8_t[]> m_level;
    std::unique_ptr<std::uint8_t[]> m_scratch;
    std::unique_ptr<std::uint16_t[]> m_work;
};

// What every pass does before its search: the -2, -1 and -3 checks, the blurred level bitmap of the
// image and the agreement before. Answers 1 to go on with the search, else the result code.
void PrintPassLine(const char* format, const float* before, const float* after, double start)
{
    if (!MP_UI_GetVerbose()) return;
    std::printf(format, static_cast<double>(*before), static_cast<double>(*after), MP_GetElapsedMs(start));
    std::fflush(stdout);
}

struct Preparation
{
    // 1 stands for going on with the search; otherwise the pass returns this code at once and
    // before has no meaning.
    int code = 1;
    float before = 0.0f;
};

Preparation PrepareBitmap(int slot, const void* bufferA, const std::uint16_t* image, int width, int height,
                          const std::uint8_t* reference, PassBuffers& buffers, bool flatIsEmpty)
{
    if (!bufferA || !image) return {eAlign_NullPointer};
    // A missing reference and an empty image size share the code of a failed allocation.
    if (!reference || !buffers.Valid() || width <= 0 || height <= 0) return {eAlign_NoMemory};
    // Under the abort switch the engine skips every task, so the level bitmaps would stay unwritten.
    if (MP_UI_GetAbort()) return {eAlign_NoImprovement};
    float low = 0.0f, mid = 0.0f, top = 0.0f;
    MP_BuildMTB(slot, image, buffers.level, width, height, &low, &mid, &top);
    // Judged by the levels that MP_BuildMTB reports: an image close to one end of the range has
    // too little structure to align on. The check comes before the blur and the measurement, which
    // would be wasted on it.
    if (top < 0.001f || low > 0.999f) return {eAlign_TooLittleInformation};
    // Asked for by the scroll pass alone. It also refuses an image whose low and top levels both
    // lie within 0.0001 of the middle one.
    if (flatIsEmpty && std::fabs(low - mid) < 0.0001f && std::fabs(top - mid) < 0.0001f)
        return {eAlign_TooLittleInformation};
    // Verify() blurs with the same radius of 2, which keeps the agreement before and after
    // comparable.
    MP_BoxBlur8Bit(slot, 2, width, height, buffers.level, buffers.scratch);
    return {1, MP_EqualFractionGrid4(reference, buffers.level, width, height)};
}

// A pass that ends here prints its log line (format, when given) like every other way out but -2.
Preparation Prepare(int slot, const void* bufferA, const std::uint16_t* image, int width, int height,
                    const std::uint8_t* reference, PassBuffers& buffers, bool flatIsEmpty, const char* format,
                    double start, const float* scoreBefore, const float* scoreAfter)
{
    const Preparation prep =
        PrepareBitmap(slot, bufferA, image, width, height, reference, buffers, flatIsEmpty);
    // At this point the pass has not written its scores yet, so the line shows what the caller put
    // there. MP_AlignDetail passes no format and null scores, which are then not read.
    if (prep.code != 1 && prep.code != eAlign_NullPointer && format)
        PrintPassLine(format, scoreBefore, scoreAfter, start);
    return prep;
}

// The verification after a search has built the corrected image in the work image: its blurred level
// bitmap is compared with the reference, and the work image replaces the exposure's image when the
// agreement rose enough. With a score of its own (self-congruence) the bitmap is not rebuilt.
int Verify(int slot, std::uint16_t* image, int width, int height, const std::uint8_t* reference,
           PassBuffers& buffers, float before, float* scoreAfter, const float* ownScore)
{
    float after = 0.0f;
    // Rotation and zoom hand over the best score of their search here under self-congruence. Their
    // before is then the search's own start score, so both numbers come from the same measure.
    if (ownScore)
        after = *ownScore;
    else
    {
        MP_BuildMTB(slot, buffers.work, buffers.level, width, height, nullptr, nullptr, nullptr);
        MP_BoxBlur8Bit(slot, 2, width, height, buffers.level, buffers.scratch);
        after = MP_EqualFractionGrid4(reference, buffers.level, width, height);
    }
    *scoreAfter = after;
    // Checked after the measurement, because an abort in between can leave the bitmap unwritten
    // and the score meaningless. The caller's image has not been touched yet.
    if (MP_UI_GetAbort()) return eAlign_NoImprovement;
    // Both conditions must hold: a gain larger than the minimum improvement and a sufficient
    // agreement in itself. In this negated form a score that is not a number is refused too.
    if (!(after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality))
        return eAlign_NoImprovement;
    MP_CopyRGB48(MP_UI_GetThreadCount(), slot, width, height, buffers.work, image);
    // An abort raised during the striped copy skips stripes; the whole copy is then made here.
    if (MP_UI_GetAbort()) MP_CopyRGB48(1, -1, width, height, buffers.work, image);
    return eAlign_Applied;
}

// ---- striped resampling ----

struct ResampleJob
{
    // One job is shared by the stripes of a pass. They read it without locks, so it must not
    // change while they run, and each stripe is given its own range of destination rows.
    int width;
    int height;
    int interpolation;
    // Used by the shift alone; the warps take their geometry from corners.
    int dx, dy;
    // Eight numbers, x before y: top left, top right, bottom left, bottom right. They are the
    // positions to which the image's corners map.
    const float* corners;
    // Set by the zoom alone, and null there without interpolation or when its allocation failed.
    const MP_LineRecord* columns;
    const std::uint16_t* source;
    std::uint16_t* destination;
};

void ShiftRows(TaskFuncParams tfp)
{
    const auto* j = static_cast<const ResampleJob*>(tfp.task_data);
    MP_ShiftRGB48(j->dx, j->dy, j->width, j->height, tfp.y_start, tfp.y_end, j->destination, j->source);
}

void WarpRows(TaskFuncParams tfp)
{
    const auto* j = static_cast<const ResampleJob*>(tfp.task_data);
    MP_WarpQuadRGB48(j->interpolation, j->width, j->height, tfp.y_start, tfp.y_end, j->corners,
                     j->destination, j->source);
}

void ZoomRows(TaskFuncParams tfp)
{
    const auto* j = static_cast<const ResampleJob*>(tfp.task_data);
    MP_ZoomWarpRGB48(j->interpolation, j->width, j->height, tfp.y_start, tfp.y_end, j->corners,
                     j->destination, j->source, j->columns);
}

// The job lives in the caller's frame, and the callers read the work image and free the column
// table right afterwards. This therefore depends on MP_RunGroupStripes returning only when the
// stripes are done.
void RunRows(MP_TaskFunc func, ResampleJob& job, int slot)
{
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunGroupStripes(func, tfp, 0, job.height, slot);
}

// The centres of the rotation and scale searches: offsets 0, -1, 1, … -n, n of each axis (rows
// outer), spread over span × half the image.
std::vector<std::pair<float, float>> SearchCentres(int n, float span, int width, int height)
{
    // Gives (2n + 1) squared centres with the image centre first, so another centre must score
    // better to displace it. With n = 0 the image centre is the only one.
    std::vector<std::pair<float, float>> centres;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    for (int ki = 0; ki <= 2 * n; ++ki)
    {
        const auto i = static_cast<float>(OutwardOffset(ki));
        // Dividing by n + 1 keeps the outermost centre inside the span. With n = 1, h = 1000 and
        // span = 0.8 the rows lie at 500, 300 and 700.
        const float cy = 0.5f * h + (i / static_cast<float>(n + 1)) * h * span * 0.5f;
        for (int kj = 0; kj <= 2 * n; ++kj)
        {
            const auto j = static_cast<float>(OutwardOffset(kj));
            centres.emplace_back(0.5f * w + (j / static_cast<float>(n + 1)) * w * span * 0.5f, cy);
        }
    }
    return centres;
}

// With the reduction on, a higher variant searches fewer centres: steps = 3 gives 3 for variant 1,
// 2 for variant 2, 1 for variant 3 and 0 from variant 4 on.
int CentreSteps(int steps, int variant)
{
    return MP_align_pass_reduce == 1 ? std::max(0, steps - variant + 1) : steps;
}
} // namespace

// ---- translation ----

int MP_AlignScroll(int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image, int width,
                   int height, float /*value1*/, float value2, float* scoreBefore, float* scoreAfter,
                   int* left, int* top, int* right, int* bottom, const std::uint8_t* reference)
{
    *left = 0;
    *top = 0;
    *right = width;
    *bottom = height;
    // The frame already covers the whole image here, so each exit below leaves a defined one.
    const double start = MP_GetTimerCount();
    if (!bufferA || !image) return eAlign_NullPointer;
    PassBuffers buffers(data, width, height);
    const Preparation prep = Prepare(slot, bufferA, image, width, height, reference, buffers, true,
                                     kScrollLine, start, scoreBefore, scoreAfter);
    if (prep.code != 1) return prep.code;
    const float before = prep.before;
    *scoreBefore = before;
    // An image that agrees well enough already skips the search; scoreAfter then keeps the
    // caller's value, since Verify() is what writes it.
    int result = eAlign_NotNeeded;
    if (before < MP_def_pic_percentil_for_equal)
    {
        const float equal = MP_def_pic_percentil_for_equal;
        // The reach is a share of the mean side length. A 600 x 400 image with
        // MP_align_scroll_radius = 0.125 and value2 = 1 gives 62 pixels in each direction.
        const int radius =
            static_cast<int>(static_cast<float>(width + height) * 0.5f * MP_align_scroll_radius * value2);
        // Sampling steps that keep the cost of a candidate nearly independent of the image size: a
        // width of 1000 at a rate of 300 looks at every 3rd column. The lower limit of 1 keeps the
        // loops moving on images smaller than the rate.
        const int sx = std::max(1, width / MP_align_scroll_abtastrate);
        const int sy = std::max(1, height / MP_align_scroll_abtastrate);
        const std::uint8_t* level = buffers.level;
        float best = 0.0f;
        int bestDx = 0, bestDy = 0;

        // Scores the shift that lays level pixel (x + dx, y + dy) on reference pixel (x, y). The
        // score is the share of equal samples, so overlaps of different size can be compared.
        auto tryCandidate = [&](int dx, int dy)
        {
            // Limits the loops to the overlap, so that both bitmaps are read inside their bounds.
            // With height = 100 and dy = -10, y runs from 10 to 99 and y + dy from 0 to 89.
            const int y0 = std::max(0, -dy), y1 = height - std::max(0, dy);
            const int x0 = std::max(0, -dx), x1 = width - std::max(0, dx);
            // The radius can exceed a side of the image, and such a shift leaves no overlap.
            if (y1 <= y0 || x1 <= x0) return;
            // Rounded up to match the loops exactly: 10 columns at a step of 3 are sampled at 0,
            // 3, 6 and 9, which makes 4. A different count would spoil both the share and the
            // early exit.
            const std::int64_t perRow = (x1 - x0 + sx - 1) / sx;
            const std::int64_t rows = (y1 - y0 + sy - 1) / sy;
            const std::int64_t total = perRow * rows;
            // The hits this overlap needs to equal the best share so far. Rounding down errs on
            // the side of finishing a candidate.
            const auto required = static_cast<std::int64_t>(best * static_cast<float>(total));
            std::int64_t remaining = total;
            std::int64_t agree = 0;
            for (int y = y0; y < y1; y += sy)
            {
                const std::uint8_t* r = reference + static_cast<std::size_t>(y) * width;
                const std::uint8_t* l = level + static_cast<std::size_t>(y + dy) * width + dx;
                for (int x = x0; x < x1; x += sx)
                    agree += r[x] == l[x];
                remaining -= perRow;
                // Even if the remaining samples all agreed, the best share would be out of reach,
                // so the candidate is given up.
                if (agree + remaining < required) return;
            }
            if (static_cast<float>(agree) > best * static_cast<float>(total))
            {
                best = static_cast<float>(agree) / static_cast<float>(total);
                bestDx = dx;
                bestDy = dy;
            }
        };
        // Phase 0 is offset 0 alone, phase 1 the negative offsets outward, phase 2 the positive ones.
        auto inPhase = [](int offset, int phase)
        { return phase == 0 ? offset == 0 : (phase == 1 ? offset < 0 : offset > 0); };
        // The stall limits count within one phase, which covers one side of zero, so each side
        // gets half of the configured steps.
        const int halfStall = MP_align_scroll_stallsteps / 2;
        const int halfInner = MP_align_scroll_innerstallsteps / 2;

        // Rows form the outer search and columns the inner one, both from zero outward. The best
        // share is carried through all phases, and the whole search ends as soon as it reaches the
        // level that counts as equal.
        for (int phaseY = 0; phaseY < 3 && best < equal; ++phaseY)
        {
            float lastY = -1.0f;
            int stallY = 0;
            for (int ky = 0; ky <= 2 * radius && best < equal; ++ky)
            {
                const int dy = OutwardOffset(ky);
                if (!inPhase(dy, phaseY)) continue;
                for (int phaseX = 0; phaseX < 3 && best < equal; ++phaseX)
                {
                    float lastX = -1.0f;
                    int stallX = 0;
                    for (int kx = 0; kx <= 2 * radius && best < equal; ++kx)
                    {
                        const int dx = OutwardOffset(kx);
                        if (!inPhase(dx, phaseX)) continue;
                        tryCandidate(dx, dy);
                        // Since best changes only on an improvement, an equal value means that
                        // this candidate brought nothing. Starting lastX at -1 keeps the first
                        // candidate from counting as a stall.
                        if (best == lastX)
                        {
                            // Leaves this side of the row only; the next phase still tries the
                            // other side.
                            if (++stallX >= halfInner) break;
                        }
                        else
                            stallX = 0;
                        lastX = best;
                    }
                }
                if (best == lastY)
                {
                    // Enough rows in a row without a better shift end this side of the vertical
                    // search.
                    if (++stallY >= halfStall) break;
                }
                else
                    stallY = 0;
                lastY = best;
            }
        }

        // No shift is the first candidate, so this also covers the case where no other one scored
        // better.
        if (bestDx == 0 && bestDy == 0)
            result = eAlign_NoImprovement;
        else
        {
            ResampleJob job{width, height, 0, bestDx, bestDy, nullptr, nullptr, image, buffers.work};
            RunRows(ShiftRows, job, slot);
            result = Verify(slot, image, width, height, reference, buffers, before, scoreAfter, nullptr);
            // The frame moves as a whole and is not clipped: dx = 5 at width 100 gives left = -5
            // and right = 95, and a negative dx puts right beyond the width. A caller that uses it
            // as a crop must limit it to the image.
            if (result == eAlign_Applied)
            {
                *left -= bestDx;
                *top -= bestDy;
                *right -= bestDx;
                *bottom -= bestDy;
            }
        }
    }
    PrintPassLine(kScrollLine, scoreBefore, scoreAfter, start);
    return result;
}

// ---- rotation ----

int MP_AlignRotate(int variant, int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image,
                   int width, int height, int interpolation, float, float, float, float* scoreBefore,
                   float* scoreAfter, int* left, int* top, int* right, int* bottom,
                   const std::uint8_t* reference)
{
    // Unlike the shift, this pass writes left, top, right and bottom only on eAlign_Applied, so
    // the caller has to set them beforehand.
    const double start = MP_GetTimerCount();
    if (!bufferA || !image) return eAlign_NullPointer;
    PassBuffers buffers(data, width, height);
    const Preparation prep = Prepare(slot, bufferA, image, width, height, reference, buffers, false,
                                     kRotateLine, start, scoreBefore, scoreAfter);
    if (prep.code != 1) return prep.code;
    const float cx0 = 0.5f * static_cast<float>(width);
    const float cy0 = 0.5f * static_cast<float>(height);
    // The score of no rotation, taken with the search's own measure. Candidates are compared with
    // it even when before comes from the grid measure of Prepare().
    const float startScore =
        MP_RotationScore(slot, nullptr, reference, buffers.level, width, height, 0.0f, cx0, cy0, 0.0f);
    const float before = MP_align_use_self_congruence ? startScore : prep.before;
    *scoreBefore = before;
    int result = eAlign_NotNeeded;
    if (before < MP_def_pic_percentil_for_equal)
    {
        float globalBest = startScore;
        float bestAngle = 0.0f, bestCx = cx0, bestCy = cy0;
        const int steps = MP_align_rotate_anglesteps;
        // The coarse stride is the rounded cube root of the step count: 27 steps give 3, 100 steps
        // give 5.
        const int s = std::max(1, static_cast<int>(std::pow(static_cast<float>(steps), 0.33333334f) + 0.5f));
        const int n = CentreSteps(MP_align_rotate_centersteps, variant);
        const float maxAngle = MP_align_rotate_maxangle;
        auto angleOf = [&](int direction, int k)
        {
            // The angle grows with the square of the step, which puts the finer spacing near zero.
            // With 10 steps and a maximum of 5 degrees, step 1 is 0.05, step 5 is 1.25 and step 10
            // is 5 degrees; the result is in radians.
            const float f = static_cast<float>(k) / static_cast<float>(steps);
            return static_cast<float>(direction * f * f * maxAngle / 180.0f * kPi);
        };
        // Both scans score through here, so the best angle and its centre belong to the same
        // candidate.
        auto score = [&](float angle, float cx, float cy)
        {
            const float sc = MP_RotationScore(slot, nullptr, reference, buffers.level, width, height, angle,
                                              cx, cy, globalBest);
            if (sc > globalBest)
            {
                globalBest = sc;
                bestAngle = angle;
                bestCx = cx;
                bestCy = cy;
            }
            return sc;
        };
        for (const auto& [cx, cy] : SearchCentres(n, MP_align_rotate_centerspan, width, height))
        {
            for (int direction = -1; direction <= 1; direction += 2)
            {
                // The local best starts anew for each centre and direction. It only places the
                // fine scan; the winner is taken from the global best.
                float localBest = startScore;
                float previous = startScore;
                int bestStep = 0;
                int falls = 0;
                for (int k = s; k <= steps; k += s)
                {
                    const float sc = score(angleOf(direction, k), cx, cy);
                    if (sc > localBest)
                    {
                        localBest = sc;
                        bestStep = k;
                    }
                    falls = sc < previous ? falls + 1 : 0;
                    previous = sc;
                    // Three falling scores in a row end the coarse scan, but only once the score
                    // is below 95 percent of the unrotated one, so a shallow dip doesn't stop it.
                    // An equal or rising score resets the count.
                    if (falls >= 3 && sc < 0.95f * startScore) break;
                }
                // Fills in the steps between the coarse neighbours of the local best. With s = 3
                // and bestStep = 6 it scores 4, 5, 7 and 8; 6 is a multiple of s and was scored
                // before. With bestStep = 0 it scores 1 and 2.
                for (int k = std::max(1, bestStep - s + 1); k <= std::min(steps, bestStep + s - 1); ++k)
                    if (k % s != 0) score(angleOf(direction, k), cx, cy);
            }
        }
        // The angle is still zero when no candidate beat the start score, and an angle this small
        // is not worth resampling the image.
        if (std::fabs(bestAngle) * 180.0 / kPi <= 0.0001)
            result = eAlign_NoImprovement;
        else
        {
            float corners[8];
            MP_RotationCorners(bestAngle, bestCx, bestCy, width, height, corners);
            // Must come before the warp: pixels that the warp leaves out then show the unrotated
            // image instead of old buffer contents.
            MP_CopyRGB48(MP_UI_GetThreadCount(), slot, width, height, image, buffers.work);
            ResampleJob job{width, height, interpolation, 0, 0, corners, nullptr, image, buffers.work};
            RunRows(WarpRows, job, slot);
            result = Verify(slot, image, width, height, reference, buffers, before, scoreAfter,
                            MP_align_use_self_congruence ? &globalBest : nullptr);
            if (result == eAlign_Applied)
            {
                // The frame is the upright rectangle inside the turned corners, clipped to the
                // image. With left corners at -3.2 and 7.8 the larger one counts, and left becomes
                // 7.
                const float tlx = corners[0], tly = corners[1], trx = corners[2], try_ = corners[3];
                const float blx = corners[4], bly = corners[5], brx = corners[6], bry = corners[7];
                *left = std::max(0, static_cast<int>(std::max(tlx, blx)));
                *right = std::min(width, static_cast<int>(std::min(trx, brx)));
                *top = std::max(0, static_cast<int>(std::max(tly, try_)));
                *bottom = std::min(height, static_cast<int>(std::min(bly, bry)));
            }
        }
    }
    PrintPassLine(kRotateLine, scoreBefore, scoreAfter, start);
    return result;
}

// ---- scaling ----

int MP_AlignZoomScales(int direction, bool fine, float s0, float* scales, int capacity)
{
    // Returns how many scales there are, which may be more than were written, so callers limit the
    // count to their capacity before reading the list.
    const int steps = MP_align_zoom_steps;
    const float percent = MP_align_zoom_percent;
    // With 4 steps and percent = 0.04 the coarse list is 1.01, 0.99, 1.02, 0.98 and so on to 0.96.
    // The fine list divides one coarse step by 4 again, giving s0 plus and minus 0.0025, 0.005 and
    // 0.0075; the next one would be the neighbouring coarse scale, so it is left out.
    const int last = fine ? 2 * steps - 2 : 2 * steps;
    int count = 0;
    for (int k = 0; k <= last; ++k)
    {
        const int o = OutwardOffset(k);
        // Offset 0 is the starting scale itself, which has been scored already.
        if (o == 0) continue;
        const float step = static_cast<float>(o) * percent / static_cast<float>(steps);
        const float scale = fine ? s0 - step / static_cast<float>(steps) : 1.0f - step;
        // Direction +1 keeps to scales below 1, -1 to scales above 1, also in the fine scan.
        if ((direction > 0 && scale > 1.0f) || (direction < 0 && scale < 1.0f)) continue;
        if (count < capacity) scales[count] = scale;
        ++count;
    }
    return count;
}

int MP_AlignZoom(int variant, int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image,
                 int width, int height, int interpolation, float, float, float, float* scoreBefore,
                 float* scoreAfter, int* left, int* top, int* right, int* bottom,
                 const std::uint8_t* reference)
{
    const double start = MP_GetTimerCount();
    if (!bufferA || !image) return eAlign_NullPointer;
    PassBuffers buffers(data, width, height);
    const Preparation prep = Prepare(slot, bufferA, image, width, height, reference, buffers, false,
                                     kZoomLine, start, scoreBefore, scoreAfter);
    if (prep.code != 1) return prep.code;
    // One line of scratch numbers is lent to each score call, so these calls have to stay one
    // after another.
    std::unique_ptr<int[]> spare(new (std::nothrow) int[static_cast<std::size_t>(width)]);
    if (!spare) return eAlign_NoMemory;
    const float cx0 = 0.5f * static_cast<float>(width);
    const float cy0 = 0.5f * static_cast<float>(height);
    auto zoomScore = [&](float scale, float cx, float cy, float bound)
    { return MP_ZoomScore(spare.get(), reference, buffers.level, width, height, scale, cx, cy, bound); };
    const float startScore = zoomScore(1.0f, cx0, cy0, 0.0f);
    const float before = MP_align_use_self_congruence ? startScore : prep.before;
    *scoreBefore = before;
    int result = eAlign_NotNeeded;
    if (before < MP_def_pic_percentil_for_equal)
    {
        float globalBest = startScore;
        float bestScale = 1.0f, bestCx = cx0, bestCy = cy0;
        int direction = 0;
        if (MP_align_zoom_predict_direction == 1)
        {
            // Samples two scales on each side of 1 and limits the search to the better side when
            // the sums differ by at least 0.005. Sums of 1.62 below and 1.64 above give -1, the
            // scales above 1; a smaller difference leaves 0, which searches both sides.
            const float below = zoomScore(0.98f, cx0, cy0, 0.0f) + zoomScore(0.99f, cx0, cy0, 0.0f);
            const float above = zoomScore(1.01f, cx0, cy0, 0.0f) + zoomScore(1.02f, cx0, cy0, 0.0f);
            if (above - below >= 0.005f)
                direction = -1;
            else if (below - above >= 0.005f)
                direction = 1;
        }
        auto tryScale = [&](float scale, float cx, float cy)
        {
            const float sc = zoomScore(scale, cx, cy, globalBest);
            if (sc > globalBest)
            {
                globalBest = sc;
                bestScale = scale;
                bestCx = cx;
                bestCy = cy;
            }
        };
        // A list has at most 2 * steps entries, so it fits in here.
        std::vector<float> scales(static_cast<std::size_t>(4 * MP_align_zoom_steps + 2));
        const int capacity = static_cast<int>(scales.size());
        const int coarse =
            std::min(capacity, MP_AlignZoomScales(direction, false, 1.0f, scales.data(), capacity));
        const int n = CentreSteps(MP_align_zoom_centersteps, variant);
        // The coarse scan tries each scale at each centre. The fine scan below keeps to the
        // winning centre.
        for (const auto& [cx, cy] : SearchCentres(n, MP_align_zoom_centerspan, width, height))
            for (int i = 0; i < coarse; ++i)
                tryScale(scales[static_cast<std::size_t>(i)], cx, cy);
        const float cx = bestCx, cy = bestCy;
        // The list is built from the coarse winner before the loop runs, so a better scale found
        // in the loop doesn't move the scales still to be tried.
        const int fine =
            std::min(capacity, MP_AlignZoomScales(direction, true, bestScale, scales.data(), capacity));
        for (int i = 0; i < fine; ++i)
            tryScale(scales[static_cast<std::size_t>(i)], cx, cy);

        // Within 0.0001 of 1 the zoom counts as none, which includes a search without a better
        // candidate.
        if (std::fabs(bestScale - 1.0f) <= 0.0001f)
            result = eAlign_NoImprovement;
        else
        {
            const auto w = static_cast<float>(width);
            const auto h = static_cast<float>(height);
            // Each corner moves away from the centre by the scale. With width 1000, centre 500 and
            // scale 1.125 the source runs from -62.5 to 1062.5, so a scale above 1 makes the
            // picture smaller.
            const float corners[8] = {
                bestCx + (0.0f - bestCx) * bestScale, bestCy + (0.0f - bestCy) * bestScale,
                bestCx + (w - bestCx) * bestScale,    bestCy + (0.0f - bestCy) * bestScale,
                bestCx + (0.0f - bestCx) * bestScale, bestCy + (h - bestCy) * bestScale,
                bestCx + (w - bestCx) * bestScale,    bestCy + (h - bestCy) * bestScale};
            // Parts mapping outside the image keep the unshifted pixels.
            MP_CopyRGB48(MP_UI_GetThreadCount(), slot, width, height, image, buffers.work);
            std::unique_ptr<MP_LineRecord[]> columns;
            // A zoom doesn't turn the image, so the horizontal sample positions are the same in
            // each row and can be worked out once. The table is optional: a failed allocation
            // doesn't end the pass but leaves the pointer null.
            if (interpolation > 0)
            {
                columns.reset(new (std::nothrow) MP_LineRecord[static_cast<std::size_t>(width)]);
                if (columns)
                    MP_SampleRGB48BilinearLine(corners[0], (corners[2] - corners[0]) / w, width,
                                               columns.get());
            }
            ResampleJob job{width, height, interpolation, 0, 0, corners, columns.get(), image, buffers.work};
            RunRows(ZoomRows, job, slot);
            columns.reset();
            result = Verify(slot, image, width, height, reference, buffers, before, scoreAfter,
                            MP_align_use_self_congruence ? &globalBest : nullptr);
            // Only a scale above 1 reads beyond the image and leaves a margin to cut off. For
            // smaller scales the frame is not written, and the caller's values stay.
            if (result == eAlign_Applied && bestScale > 1.0f)
            {
                // The cut is slightly larger than the margin: at centre 500 and scale 1.125 it
                // takes 62 columns on the left, while the source begins at about column 55.6.
                const float g = bestScale - 1.0f;
                *left = static_cast<int>(bestCx * g);
                *top = static_cast<int>(bestCy * g);
                *right = width - static_cast<int>((w - bestCx) * g);
                *bottom = height - static_cast<int>((h - bestCy) * g);
            }
        }
    }
    PrintPassLine(kZoomLine, scoreBefore, scoreAfter, start);
    return result;
}

// ---- local mesh correction ----

namespace
{
struct GridPoint
{
    float x, y;   // undisplaced position
    // Added to a destination position to get its source position. The search finds whole pixels;
    // smoothing turns them into fractions.
    float dx, dy; // displacement found
};

// Warps the triangles of the mesh whose corners moved: every destination pixel takes the source
// position of the affine map from the undisplaced to the displaced corners.
struct MeshWarpJob
{
    // v counts the grid points per side, so there are v - 1 cells per side, and grid holds v * v
    // points row by row.
    int width, height, v, interpolation;
    const GridPoint* grid;
    const int* rowStart; // v + 1 entries: first pixel row of each grid row, height at the end
    const int* colStart;
    const std::uint16_t* source;
    std::uint16_t* destination;
};

void WarpTriangle(const MeshWarpJob& j, const GridPoint& a, const GridPoint& b, const GridPoint& c, int x0,
                  int x1, int y0, int y1, bool upper)
{
    // Skipping a triangle at rest relies on the destination already holding a copy of the image.
    if (a.dx == 0.0f && a.dy == 0.0f && b.dx == 0.0f && b.dy == 0.0f && c.dx == 0.0f && c.dy == 0.0f) return;
    // Barycentric weights from the undisplaced corners; the displacement is mapped affinely.
    const double det =
        static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y);
    // Corners on one line span no area, and the weights below would divide by zero.
    if (det == 0.0) return;
    // The two calls for a cell use the same diagonal test with opposite values of upper, so each
    // pixel of the cell belongs to exactly one triangle.
    const double cellW = std::max(1, x1 - x0);
    const double cellH = std::max(1, y1 - y0);
    for (int y = y0; y < y1; ++y)
    {
        std::uint16_t* d = j.destination + static_cast<std::size_t>(y) * j.width * 3;
        for (int x = x0; x < x1; ++x)
        {
            // The diagonal from top left to bottom right splits the cell; pixels on it go to the upper one.
            const bool inUpper = (x - x0) / cellW >= (y - y0) / cellH;
            if (inUpper != upper) continue;
            const double px = x - a.x, py = y - a.y;
            // Each weight is 1 at its own corner and 0 at the other two, and the three add up to
            // 1. A pixel at b thus gets exactly b's displacement.
            const double wb = (px * (c.y - a.y) - py * (c.x - a.x)) / det;
            const double wc = (py * (b.x - a.x) - px * (b.y - a.y)) / det;
            const double wa = 1.0 - wb - wc;
            const double sx = x + wa * a.dx + wb * b.dx + wc * c.dx;
            const double sy = y + wa * a.dy + wb * b.dy + wc * c.dy;
            // Source positions in fixed point with 14 fraction bits.
            const long long fx = std::llround(sx * 16384.0);
            // The shift by 14 rounds towards minus infinity: 10.75 becomes 176128 and gives 10,
            // while -0.25 becomes -4096 and gives -1. Positions just outside the image are
            // therefore recognised and not taken for column or row 0.
            const long long fy = std::llround(sy * 16384.0);
            const long long ix = fx >> 14, iy = fy >> 14;
            // A pixel whose source lies outside the image keeps the copied value.
            if (ix < 0 || ix >= j.width || iy < 0 || iy >= j.height) continue;
            if (j.interpolation <= 0)
            {
                const std::uint16_t* s = j.source + (static_cast<std::size_t>(iy) * j.width + ix) * 3;
                d[3 * x] = s[0];
                d[3 * x + 1] = s[1];
                d[3 * x + 2] = s[2];
                continue;
            }
            const MP_RGB16 v =
                MP_SampleRGB48BilinearTable(static_cast<float>(fx / 16384.0),
                                            static_cast<float>(fy / 16384.0), j.width, j.height, j.source);
            d[3 * x] = v.r;
            d[3 * x + 1] = v.g;
            d[3 * x + 2] = v.b;
        }
    }
}

void MeshWarpRows(TaskFuncParams tfp)
{
    const auto& j = *static_cast<const MeshWarpJob*>(tfp.task_data);
    // A task owns whole grid rows: tfp rows are grid rows here.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        for (int k = 0; k + 1 < j.v; ++k)
        {
            // Reads grid row i + 1 as well, so the range of rows may end at v - 1 at most. Since
            // rowStart separates the pixel rows of neighbouring grid rows, the stripes don't write
            // to each other's pixels.
            const GridPoint& tl = j.grid[i * j.v + k];
            const GridPoint& tr = j.grid[i * j.v + k + 1];
            const GridPoint& bl = j.grid[(i + 1) * j.v + k];
            const GridPoint& br = j.grid[(i + 1) * j.v + k + 1];
            const int x0 = j.colStart[k], x1 = j.colStart[k + 1];
            const int y0 = j.rowStart[i], y1 = j.rowStart[i + 1];
            // Both triangles share the edge from top left to bottom right, so their displacements
            // agree along it and the warp shows no break there.
            WarpTriangle(j, tl, tr, br, x0, x1, y0, y1, true);
            WarpTriangle(j, tl, br, bl, x0, x1, y0, y1, false);
        }
}
} // namespace

int MP_AlignDetail(int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image, int width,
                   int height, int interpolation, float value1, float value2, int count, float value3,
                   float* scoreBefore, float* scoreAfter, const std::uint8_t* reference)
{
    if (!bufferA || !image) return eAlign_NullPointer;
    PassBuffers buffers(data, width, height);
    // Without a format this pass prints nothing, so the null scores are not read.
    const Preparation prep = Prepare(slot, bufferA, image, width, height, reference, buffers, false, nullptr,
                                     0.0, nullptr, nullptr);
    if (prep.code != 1) return prep.code;
    const float before = prep.before;
    *scoreBefore = before;
    if (before >= MP_def_pic_percentil_for_equal) return eAlign_NotNeeded;

    // The search reach: value2 = 0 leaves 4 pixels, and a 3010 x 2000 image with value2 = 1 gives
    // 29. The size of a grid cell limits it further below.
    const int searchRadius = 4 + static_cast<int>(static_cast<float>(width + height) * 0.005f * value2);
    // The half diagonal of the diamond that is compared: 10 pixels for value1 = 0, and 64 from
    // value1 = 1 on.
    const int patch = std::min(64, 10 + static_cast<int>(54.0f * value1));
    const float accept = std::clamp(value3, 0.8f, 0.99999988f);
    // Counts one cell per count x count pixels, in 64 bits because the product of the sides can
    // exceed an int. The lower limit of 1 covers count = 0.
    const std::int64_t cells = static_cast<std::int64_t>(width) * height /
                               std::max<std::int64_t>(1, static_cast<std::int64_t>(count) * count);
    // The grid has as many rows as columns whatever the shape of the image. With 1000 x 1000
    // pixels and count = 20 there are 2500 cells and v = 50; the limits guarantee at least one
    // cell and cap the work.
    const int v = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(cells + 1))), 2, 101);

    std::vector<GridPoint> grid(static_cast<std::size_t>(v) * v);
    const float colStep = static_cast<float>(width) / static_cast<float>(v - 1);
    for (int i = 0; i < v; ++i)
    {
        const float y =
            std::min(static_cast<float>(height - 1),
                     static_cast<float>(i) * static_cast<float>(height) / static_cast<float>(v - 1));
        for (int k = 0; k < v; ++k)
            grid[static_cast<std::size_t>(i) * v + k] = {static_cast<float>(k) * colStep, y, 0.0f, 0.0f};
    }
    const float cellW = static_cast<float>(width) / static_cast<float>(v);
    const float cellH = static_cast<float>(height) / static_cast<float>(v);

    // The patch: every 4th row of the diamond |dx| + |dy| <= P, every 4th column of each row.
    std::int64_t samples = 0;
    // With patch = 10 the rows -10, -6, -2, 2, 6 and 10 have 1, 3, 5, 5, 3 and 1 samples, 18 in
    // all. This must count exactly what the comparison below visits.
    for (int r = -patch; r <= patch; r += 4)
    {
        const int hw = patch - std::abs(r);
        samples += ((2 * hw + 1) >> 2) + 1;
    }
    const auto requiredStart = static_cast<std::int64_t>(static_cast<float>(samples) * accept);
    // With 18 samples and accept = 0.9 the start requirement is 16 and 2 misses are allowed. As a
    // match needs more than 16 hits, the second miss already rules it out.
    const std::int64_t allowedMisses = samples - requiredStart;

    const std::uint8_t* level = buffers.level;
    // Positions outside the image read the nearest edge pixel, so a patch may reach over the
    // border.
    auto at = [&](const std::uint8_t* bitmap, int x, int y)
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return bitmap[static_cast<std::size_t>(y) * width + x];
    };

    for (int i = 0; i < v; ++i)
        for (int k = 0; k < v; ++k)
        {
            GridPoint& point = grid[static_cast<std::size_t>(i) * v + k];
            const int x = static_cast<int>(point.x);
            const int y = static_cast<int>(point.y);
            // Points on the left and right edges don't move sideways, those on the top and bottom
            // edges don't move up or down, and the corners stay put. Inner points move at most a
            // quarter of a cell, so two neighbours can't pass each other and fold the mesh.
            const int rx =
                (k == 0 || k == v - 1) ? 0 : std::min(searchRadius, static_cast<int>(cellW * 0.25f));
            const int ry =
                (i == 0 || i == v - 1) ? 0 : std::min(searchRadius, static_cast<int>(cellH * 0.25f));
            // Rises to the hits of the best match so far. When it reaches the number of samples,
            // no better match is possible and both loops end.
            std::int64_t required = requiredStart;
            int stall = 0;
            for (int ky = 0; ky <= 2 * ry && required < samples; ++ky)
            {
                const int dy = OutwardOffset(ky);
                const std::int64_t requiredBefore = required;
                for (int kx = 0; kx <= 2 * rx && required < samples; ++kx)
                {
                    const int dx = OutwardOffset(kx);
                    if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) continue;
                    static const int probe[5][2] = {{0, -2}, {-2, 0}, {0, 0}, {2, 0}, {0, 2}};
                    // Five pixels around the point have to agree before the whole diamond is
                    // compared, which sorts out most wrong offsets cheaply.
                    bool probesAgree = true;
                    for (const auto& p : probe)
                        if (at(reference, x + p[0], y + p[1]) != at(level, x + p[0] + dx, y + p[1] + dy))
                        {
                            probesAgree = false;
                            break;
                        }
                    if (!probesAgree) continue;
                    std::int64_t agree = 0, misses = 0;
                    bool dropped = false;
                    for (int r = -patch; r <= patch && !dropped; r += 4)
                    {
                        const int hw = patch - std::abs(r);
                        const int rowSamples = ((2 * hw + 1) >> 2) + 1;
                        int rowAgree = 0;
                        for (int c = -hw, n = 0; n < rowSamples; c += 4, ++n)
                            rowAgree += at(reference, x + c, y + r) == at(level, x + c + dx, y + r + dy);
                        agree += rowAgree;
                        misses += rowSamples - rowAgree;
                        // The limit follows from the starting requirement and doesn't tighten; the
                        // test against required after the loop is what asks for more than the best
                        // match so far.
                        if (misses >= allowedMisses) dropped = true;
                    }
                    if (dropped || agree <= required) continue;
                    // A point for which no offset passes keeps its zero displacement.
                    required = agree;
                    point.dx = static_cast<float>(dx);
                    point.dy = static_cast<float>(dy);
                }
                // Counts rows of offsets without a better match; too many of them end the search
                // for this point.
                stall = required == requiredBefore ? stall + 1 : 0;
                if (stall > MP_align_detail_stallsteps) break;
            }
        }

    // Smoothing of the inner points with the 1 2 1 / 2 8 2 / 1 2 1 kernel over a snapshot.
    const std::vector<GridPoint> snapshot = grid;
    // The weights add up to 20, so a displacement shared by all nine points stays unchanged. A
    // single point moved by 5 among resting ones goes down to 2, and its direct neighbours get
    // 0.5.
    static const int kernel[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int i = 1; i + 1 < v; ++i)
        for (int k = 1; k + 1 < v; ++k)
        {
            float sx = 0.0f, sy = 0.0f;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                {
                    const GridPoint& q = snapshot[static_cast<std::size_t>(i + a) * v + (k + b)];
                    sx += static_cast<float>(kernel[a + 1][b + 1]) * q.dx;
                    sy += static_cast<float>(kernel[a + 1][b + 1]) * q.dy;
                }
            // Only the displacement is written; x and y must keep the undisplaced position for the
            // cell limits and the weights of the warp. Border points are left out, which preserves
            // their fixed directions.
            grid[static_cast<std::size_t>(i) * v + k].dx = sx / 20.0f;
            grid[static_cast<std::size_t>(i) * v + k].dy = sy / 20.0f;
        }

    // Pixel rows and columns of the grid cells; the last grid row and column close the image.
    std::vector<int> rowStart(static_cast<std::size_t>(v)), colStart(static_cast<std::size_t>(v));
    for (int i = 0; i < v; ++i)
    {
        // A cell begins at the first whole pixel at or after its grid line. With height = 100 and
        // v = 4 the rows start at 0, 34 and 67. The last entry is the height itself, because the
        // last grid line lies at height - 1 and would leave out the bottom row.
        rowStart[static_cast<std::size_t>(i)] =
            i == v - 1 ? height : static_cast<int>(std::ceil(grid[static_cast<std::size_t>(i) * v].y));
        colStart[static_cast<std::size_t>(i)] =
            i == v - 1 ? width : static_cast<int>(std::ceil(grid[static_cast<std::size_t>(i)].x));
    }
    // The copy has to be complete before the warp, which writes only pixels that move and have a
    // source inside the image.
    MP_CopyRGB48(MP_UI_GetThreadCount(), slot, width, height, image, buffers.work);
    MeshWarpJob job{width,           height,          v,     interpolation, grid.data(),
                    rowStart.data(), colStart.data(), image, buffers.work};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    // The range counts grid rows, one fewer than the points per side. The job points into local
    // vectors, which stay alive until the call returns.
    MP_RunGroupStripes(MeshWarpRows, tfp, 0, v - 1, slot);
    return Verify(slot, image, width, height, reference, buffers, before, scoreAfter, nullptr);
}

int MP_AlignMikro(int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image, int width,
                  int height, int interpolation, float* scoreBefore, float* scoreAfter,
                  const std::uint8_t* reference)
{
    // The finest setting of the mesh pass: a diamond of 10, a reach of 4 pixels, one grid point
    // per 10 x 10 pixels up to 101 per side, and 90 percent agreement required.
    return MP_AlignDetail(slot, data, bufferA, image, width, height, interpolation, 0.0f, 0.0f, 10, 0.9f,
                          scoreBefore, scoreAfter, reference);
}

// ---- exposure matching ----

float MP_FindExposureGamma(int width, int height, float current, float target, const std::uint16_t* image,
                           int* rounds)
{
    if (rounds) *rounds = 0;
    // 0.5 is the neutral value, so MP_MatchExposureGamma takes these failures as nothing to do.
    if (!image || width <= 0 || height <= 0) return 0.5f;
    const std::size_t samples = static_cast<std::size_t>(width) * height * 3;
    std::unique_ptr<std::uint16_t[]> copy(new (std::nothrow) std::uint16_t[samples]);
    if (!copy) return 0.5f;
    Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = 0.5f;
    // A search by halves: r is the distance from the neutral value in 128ths and m the step. When
    // brightening, the first value is 0.5 + 64 / 128 = 1.0, followed by 1.25 if that was still too
    // dark or 0.75 if not.
    int r = 64, m = 64;
    float bestDifference = std::fabs(current - target);
    float bestValue = 0.5f;
    float last = bestDifference;
    // Ends at a difference of at most 0.001 or when the step is used up. The steps 32, 16, 8, 4,
    // 2, 1 and 0 allow seven rounds, which keeps r between 1 and 127.
    while (last > 0.001f)
    {
        // Each round starts from the given image again; otherwise the curves of the earlier rounds
        // would add up.
        std::memcpy(copy.get(), image, samples * sizeof(std::uint16_t));
        p.p[1][0] = current < target   ? 0.5f + static_cast<float>(r) / 128.0f
                    : current > target ? 0.5f - static_cast<float>(r) / 128.0f
                                       : 0.5f;
        MP_GammaCurveRGB48(width, height, copy.get(), copy.get(), 6, 6, &p);
        const float t =
            MP_GetMidtoneWeightedLuminance(static_cast<float>(width), static_cast<float>(height), copy.get());
        if (rounds) ++*rounds;
        last = std::fabs(t - target);
        // The last value tried need not be the closest, so the best one is kept. If none comes
        // closer than the image as it is, the result stays at 0.5.
        if (last < bestDifference)
        {
            bestDifference = last;
            bestValue = p.p[1][0];
        }
        m = std::abs(m) == 1 ? 0 : m / 2;
        m = t < target ? std::abs(m) : -std::abs(m);
        // When darkening, a larger r means a darker image, so the direction is turned round: a
        // result that is too dark takes r back towards neutral.
        if (target < current) m = -m;
        r += m;
        if (m == 0) break;
    }
    return bestValue;
}

void MP_MatchExposureGamma(int width, int height, int width2, int height2, float current, float target,
                           std::uint16_t* image1, const void*, std::uint16_t* image2)
{
    // Only the second image is required, since the gamma is measured on it; the first may be null.
    if (!image2 || width2 <= 0 || height2 <= 0) return;
    // The search runs on a copy with a quarter of each side, about a sixteenth of the pixels, as
    // each round works through the whole image. Very small images keep at least 2 pixels per side.
    const int c = std::max(2, width2 / 4);
    const int d = std::max(2, height2 / 4);
    std::unique_ptr<std::uint16_t[]> reduced(new (std::nothrow)
                                                 std::uint16_t[static_cast<std::size_t>(c) * d * 3]);
    if (!reduced) return;
    MP_ScaleImage(static_cast<float>(c), static_cast<float>(d), static_cast<float>(c),
                  static_cast<float>(width2), static_cast<float>(height2), 0.0f, 0.0f,
                  static_cast<float>(width2), static_cast<float>(height2), image2, reduced.get());
    const float best = MP_FindExposureGamma(c, d, current, target, reduced.get(), nullptr);
    // The exact comparison holds: any other result differs from 0.5 by at least 1 / 128.
    if (best == 0.5f) return;
    Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = 0.5f;
    p.p[1][0] = best;
    // Both images get the same curve, in place and at full size, so they stay consistent with each
    // other.
    if (image1) MP_GammaCurveRGB48(width, height, image1, image1, 6, 6, &p);
    MP_GammaCurveRGB48(width2, height2, image2, image2, 6, 6, &p);
}
