/*
 * Runs a look over a 16-bit RGB picture in one of two process-wide buffers, one for the full size
 * and one for thumbnails. PrepareProcessingBuffer copies or scales the source into a buffer and
 * has to succeed first; Process then changes that buffer in place, and the getters hand out the
 * result. Process takes the picture through denoise, film type, the operator stack, intensity
 * blending, the mood sliders, optimizer, grain and painters, some of them in full-size runs alone.
 * A LookRun drives the stack and the grain, and decides per step whether the picture must be
 * uploaded or downloaded. Engine settings changed on the way are process-wide and are put back
 * before the end.
 */
#include "looks/processing.h"

#include "looks/lookassistants.h"
#include "looks/lookhost.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/defs.h"
#include "engine/core/effectprops.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/image/blend.h"
#include "engine/image/curves.h"
#include "engine/image/grey16.h"
#include "engine/image/resample.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace
{
// Set at the end of each full-size run (see LastFullSizeRunStopped).
std::atomic<bool> g_lastFullRunStopped{false};

constexpr int kStackProgress = 5;
constexpr int kDeNoiseProgress = 12;
constexpr int kOptimizerProgress = 13;
// These two passes surround an operator. They are named here because the transfer flags of the
// neighbouring steps also depend on whether these kernels are forced to the CPU.
constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kBWPoint = "MP_calcPixelbwpoint";

struct WorkBuffer
{
    // Owned by this record. Whether a picture exists is told by this pointer and not by the size,
    // which can outlive it.
    std::uint16_t* pixels = nullptr;
    int width = -1;
    int height = -1;
    // The caller's source the buffer was copied from, which it keeps as it is until the next run
    // on the buffer has ended (null when the caller does not vouch for it or the buffer is scaled).
    const std::uint16_t* keptSource = nullptr;
};

WorkBuffer g_main;
WorkBuffer g_thumbnail;
// Null means malloc. Blocks are released with std::free in either case, so an allocator set here
// must return memory that std::free accepts.
ProcessingAllocator g_allocator = nullptr;

WorkBuffer& Buffer(bool thumbnail)
{
    return thumbnail ? g_thumbnail : g_main;
}

std::size_t ImageBytes(int width, int height)
{
    // Six bytes are three channels of 16 bits. Widening before the multiplication matters: 24000
    // by 16000 pixels need 2304000000 bytes, more than a 32-bit int can hold.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6;
}

std::uint16_t* Allocate(int width, int height)
{
    const std::size_t bytes = ImageBytes(width, height);
    return static_cast<std::uint16_t*>(g_allocator ? g_allocator(bytes) : std::malloc(bytes));
}

// A copy of the buffer kept for a later stage; empty when it cannot be allocated, and the stage
// that needs it is then left out. A picture the caller keeps that holds the same bytes serves in
// its place, so that the copy adds nothing to what the run needs.
class ImageCopy
{
public:
    ImageCopy() = default;
    ~ImageCopy() { Release(); }
    // The object may own its pixels, and a copied object would free them a second time.
    ImageCopy(const ImageCopy&) = delete;
    ImageCopy& operator=(const ImageCopy&) = delete;

    void Take(const std::uint16_t* image, int width, int height, const std::uint16_t* kept = nullptr)
    {
        Release();
        // Comparing the bytes costs one pass over the picture but can save a whole picture of
        // memory. The kept picture is borrowed, so it must stay unchanged for as long as this
        // object refers to it.
        if (kept && MP_EqualBytes(kept, image, ImageBytes(width, height)))
        {
            m_kept = kept;
            return;
        }
        m_pixels = Allocate(width, height);
        if (m_pixels) MP_MT_CopyRGB48(image, m_pixels, width, height);
    }
    void Release()
    {
        // Frees the object's own pixels and merely forgets a borrowed picture. Calling it on an
        // empty object does nothing.
        std::free(m_pixels);
        m_pixels = nullptr;
        m_kept = nullptr;
    }
    const std::uint16_t* Get() const { return m_pixels ? m_pixels : m_kept; }
    bool Equals(const std::uint16_t* image, int width, int height) const
    {
        // An empty copy equals nothing, so a failed Take never passes for a match.
        return Get() && MP_EqualBytes(Get(), image, ImageBytes(width, height));
    }

private:
    std::uint16_t* m_pixels = nullptr;
    const std::uint16_t* m_kept = nullptr;
};

// The answer steers the transfers: a step uploads when the step before it is forced to the CPU,
// and downloads when the one after it is.
bool ForcesCPU(const char* key)
{
    return MP_EffectForceCPU(key) == 1;
}

bool Verbose()
{
    return MP_UI_GetVerbose() != 0;
}

bool SliderHeld()
{
    return MP_UI_GetSliderPressed() == 1;
}

void Log(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void LogMs(double started, const char* name)
{
    std::printf("%11.4f ms %s\n", MP_GetElapsedMs(started), name);
    std::fflush(stdout);
}

// Blend modes 37 to 42 survive the split denoise passes; any other mode is replaced by normal.
void KeepSplitBlendMode(float& mode)
{
    if (!(mode >= 37.0f && mode <= 42.0f)) mode = 0.0f;
}

void CopyBlock(float* destination, const float* source)
{
    std::memcpy(destination, source, MP_MAX_PARAMETERSETS * sizeof(float));
}

// Number of passes of the iterative denoise: the largest i <= count at which the strength,
// lowered by 0.9659 per pass, is still above 0.001; at least one.
int IterativePasses(float strength, float countValue)
{
    // The count comes from a preset: held to the slider's range before it becomes an integer.
    const float raw = countValue * 199.0f + 1.0f;
    // A NaN fails the comparison and gives one pass. A count value of 0.5 gives 100.5 and so 100
    // passes.
    const int count = raw >= 1.0f ? static_cast<int>(std::min(raw, 200.0f)) : 1;
    int passes = 1;
    float v = strength;
    for (int i = 1; i <= count; ++i)
    {
        // With strength 0.0011 the values are 0.0011, 0.00106, 0.00103 and 0.00099, so three
        // passes are run if the count allows them. The factor has to match the one RunOperator
        // applies between the passes.
        if (v > 0.001f) passes = i;
        v *= 0.9659f;
    }
    return passes;
}

// One run of a look over one buffer.
class LookRun
{
public:
    LookRun(CPostProcessing& look, int fullWidth, int fullHeight, bool thumbnail, std::uint16_t* buffer,
            int width, int height)
        : m_look(look), m_fullWidth(fullWidth), m_fullHeight(fullHeight), m_full(!thumbnail),
          m_buffer(buffer), m_width(width), m_height(height)
    {
    }

    void FillHeader(Params* params) const
    {
        PP_FillParamsHeader(params, m_fullWidth, m_fullHeight, m_width, m_height);
        if (m_look.m_pSourceSeries)
        {
            params->depthmapwidth = m_look.m_pSourceSeries->m_iDepthMapWidth;
            params->depthmapheight = m_look.m_pSourceSeries->m_iDepthMapHeight;
        }
        else
        {
            // Without a series the depth map counts as one by one, not as zero by zero.
            params->depthmapwidth = 1;
            params->depthmapheight = 1;
        }
        params->depthmap = 0;
    }

    void RunStack(const std::uint16_t* source);
    void Grain();

private:
    void RunOperator(int index, const std::uint16_t* source);
    // Inactive operators are left out, as RunStack skips them and they never ask for the second
    // mask.
    bool MaskOperatorFollows(int index) const
    {
        const QVector<SPostProcessingOperator>& ops = m_look.m_vOperators;
        for (int i = index + 1; i < ops.size(); ++i)
            if (ops[i].bActive && MP_IsMaskEffect(ops[i].Kernel.toLatin1().constData())) return true;
        return false;
    }
    void RunToneMapping(const char* key, Params& params, const Params& saved, float base, float share, bool u,
                        bool r);

    // Progress arguments of a call: a thumbnail run reports nothing.
    int Step() const { return m_full ? kStackProgress : -1; }
    float Start(float start) const { return m_full ? start : 0.0f; }
    float Span(float span) const { return m_full ? span : 0.0f; }

    // Works in place on the run's buffer. The parameters are passed as a non-const pointer, so
    // callers with several passes set them again before the next pass.
    void Run(const char* key, Params* params, float start, float span, bool upload, bool download) const
    {
        LookRunner().CalcPixel(key, m_width, m_height, m_buffer, params, Step(), Start(start), Span(span),
                               upload, download);
    }

    CPostProcessing& m_look;
    const int m_fullWidth;
    const int m_fullHeight;
    const bool m_full;
    std::uint16_t* const m_buffer;
    const int m_width;
    const int m_height;
    // At least 1, because RunOperator divides by it.
    float m_operators = 1.0f; // M
    float m_done = 0.0f;      // N
    // The work image holds the picture as the last operator left it (it was copied there last).
    bool m_workMirrors = false;
};

// Vouches for the work image as a copy of the picture while one operator runs.
class MirrorScope
{
public:
    MirrorScope(const std::uint16_t* picture, const std::uint16_t* mirror, int width, int height)
    {
        MP_SetPictureMirror(picture, mirror, width, height);
    }
    // Withdraws the statement when the operator is done, since by then the picture differs from
    // the work image.
    ~MirrorScope() { MP_SetPictureMirror(nullptr, nullptr, 0, 0); }
    MirrorScope(const MirrorScope&) = delete;
    MirrorScope& operator=(const MirrorScope&) = delete;
};

void LookRun::RunStack(const std::uint16_t* source)
{
    const QVector<SPostProcessingOperator>& ops = m_look.m_vOperators;
    int active = 0;
    for (const SPostProcessingOperator& op : ops)
        if (op.bActive) ++active;
    m_operators = static_cast<float>(std::max(active, 1));
    m_done = 0.0f;
    m_workMirrors = false;
    // A mask operator switches the force mode to 1 for itself and for the operators after it. The
    // mode found here is put back once the stack is through.
    const int forceMode = MP_UI_GetCalcForceMode();
    for (int i = 0; i < ops.size(); ++i)
    {
        // Skipped operators do not advance m_done either, so progress is shared among the active
        // ones.
        if (!ops[i].bActive) continue;
        RunOperator(i, source);
        m_done += 1.0f;
    }
    // RunOperator blends through the work mask whenever a work image of the right size exists.
    // Buffers left over from this run would therefore mask the operators of the next one.
    MP_FreeWorkBuffers();
    MP_UI_SetCalcForceMode(forceMode);
}

// Runs one operator in up to three parts: an optional local contrast pre-pass, the operator itself
// in one or more passes, and an optional black and white point pass. Afterwards the result is
// limited to the mask, if there is one.
void LookRun::RunOperator(int index, const std::uint16_t* source)
{
    const SPostProcessingOperator& op = m_look.m_vOperators[index];
    const QByteArray kernel = op.Kernel.toLatin1();
    const char* k = kernel.constData();
    ILookRunner& runner = LookRunner();
    const float M = m_operators;
    const float N = m_done;
    const bool prePass = op.iprecalcSmooth > 0;
    // With a pre-pass the operator's slot is halved. For M = 4 and N = 1 the pre-pass covers 0.25
    // to 0.375, and the operator has base 0.375 and share 0.125, ending at 0.5.
    const float s = prePass ? 0.5f : 0.0f;
    const float base = (N + s) / M;
    const float share = (1.0f - s) / M;

    Params params{};
    FillHeader(&params);
    const int pb = MP_EffectPointsBlock(k);
    // The stored values as the operator has them. The pre-pass overwrites params.p, which is
    // refilled from here, and tone mapping copies single blocks from here between its passes.
    Params saved{};
    CPostProcessing::FillParameterBlocks(op, &saved);

    // Measured before the pre-pass changes the picture.
    if (op.bReadBWPoint)
        runner.GetLuminanceRange(m_width, m_height, m_buffer, &params.lummin, &params.lummax);
    const bool maskEffect = MP_IsMaskEffect(k) != 0;
    // The flag is taken and cleared at once, so it holds for this operator alone and must be
    // earned again at the end. After a pre-pass it is not used, because the picture has then moved
    // on from the work image.
    const bool workMirrors = std::exchange(m_workMirrors, false);
    if (maskEffect)
    {
        // A generator reads no work image: it is taken after the generator, and after its second
        // mask is gone, so that it does not add to what the generator needs.
        MP_AllocWorkMasks(m_width, m_height);
        // Stays in force for the rest of the stack; RunStack restores the old mode.
        MP_UI_SetCalcForceMode(1);
    }
    const bool effective = CPostProcessing::IsOperatorEffective(op);

    if (prePass)
    {
        const bool upload = m_look.PreviousStepForcesCPU(index);
        // Asks whichever step takes the picture next: the operator if it is effective, otherwise
        // the black and white point pass if there is one, otherwise the next step of the look.
        const bool download = effective    ? ForcesCPU(k)
                              : op.bCalcBW ? ForcesCPU(kBWPoint)
                                           : m_look.NextStepForcesCPU(index);
        // The operator's own blocks mean something else to the local contrast kernel, so they are
        // cleared before its values are set.
        std::memset(params.p, 0, sizeof(params.p));
        params.p[0][0] = 0.05f;
        params.p[1][0] = 0.0f;
        PP_SetCurve(params.p[2], {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f});
        PP_SetLayer(params.p[3], 100.0f);
        // The two range checks differ because this one reads the block before pb: pb = 0 has none,
        // while pb = MP_MAX_PARAMETER still has a valid one.
        if (pb >= 1 && pb <= MP_MAX_PARAMETER) params.p[3][1] = saved.p[pb - 1][1];
        if (pb >= 0 && pb < MP_MAX_PARAMETER) CopyBlock(params.p[4], saved.p[pb]);
        Run(kLocalContrast, &params, N / M, 0.5f / M, upload, download);
    }

    // Replaces the pre-pass values with the operator's own.
    std::memcpy(params.p, saved.p, sizeof(params.p));
    if (m_full) LookHost().sendProgressMessage(kStackProgress, op.sName, 0, base);

    // After a pre-pass, that pass is the predecessor, and not the previous operator.
    const bool u = prePass ? ForcesCPU(kLocalContrast) : m_look.PreviousStepForcesCPU(index);
    const bool r = op.bCalcBW ? ForcesCPU(kBWPoint) : m_look.NextStepForcesCPU(index);
    FillHeader(&params);

    // The exact names choose the denoise variants that are split into passes. The split is made
    // for full-size runs; a thumbnail falls through to a single plain run.
    const bool lumHD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseLumHD");
    const bool rgbHD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseHD");
    const bool lumUHD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseLumUHD");
    const bool rgbUHD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseUHD");
    const bool lumU2HD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseLumU2HD");
    const bool rgbU2HD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseU2HD");
    const bool iterHD = op.Kernel == QLatin1String("MP_calcPixelDeNoiseLumIterHD");

    if (MP_IsToneMappingEffect(k))
    {
        RunToneMapping(k, params, saved, base, share, u, r);
    }
    else if (MP_IsOriginalBlendEffect(k))
    {
        // Without the image from before the stack (its copy failed) there is nothing to blend.
        if (source)
            runner.CalcPixelFrom(k, m_width, m_height, source, m_buffer, &params, Step(), Start(base),
                                 Span(share), u, r);
    }
    else if (m_full && (lumHD || rgbHD))
    {
        // The first pass gets three quarters of the progress and a neutral blend mode unless its
        // mode is 37 to 42. The second starts again from the stored values, with a third of
        // p[0][0], half of p[1][0] and the chosen blend mode. Both use the same kernel, so no
        // transfer is needed between them.
        const Params kept = params;
        KeepSplitBlendMode(params.p[3][0]);
        Run(k, &params, base, 0.75f * share, u, false);
        params = kept;
        params.p[0][0] *= 0.33333f;
        params.p[1][0] *= 0.5f;
        Run(k, &params, base + 0.75f * share, 0.25f * share, false, r);
    }
    else if (m_full && (lumUHD || rgbUHD || lumU2HD || rgbU2HD))
    {
        const char* k2 = lumUHD || lumU2HD ? "MP_calcPixelDeNoiseLumHD" : "MP_calcPixelDeNoiseHD";
        const float q = lumUHD || rgbUHD ? 0.75f : 0.85f;
        // The two passes use different kernels, so the picture is handed over between them when
        // one is forced to the CPU and the other is not.
        const bool e = MP_EffectForceCPU(k) != MP_EffectForceCPU(k2);
        const Params kept = params;
        KeepSplitBlendMode(params.p[3][0]);
        Run(k, &params, base, q * share, u, e);
        params = kept;
        params.p[0][0] *= 0.33333f;
        // Maps 0..1 to 0.2..1, so the second pass never drops below 0.2: a stored 0.5 becomes 0.6.
        params.p[1][0] = MP_ClampF(params.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
        Run(k2, &params, base + q * share, (1.0f - q) * share, e, r);
    }
    else if (m_full && iterHD)
    {
        const Params first = params;
        float v = params.p[0][0];
        float g = params.p[1][0];
        const int n = IterativePasses(v, params.p[2][0]);
        // There is one slot more than passes, and pass j starts at slot j. With n = 3 and share
        // 0.4 the passes start at 0.1, 0.2 and 0.3 after base, and the last one ends exactly at
        // base + share.
        const float slot = share / static_cast<float>(n + 1);
        for (int j = 1; j <= n; ++j)
        {
            // Each pass starts again from the stored values, so the changed blend mode of an
            // earlier pass does not reach the last one, which keeps the chosen mode.
            params = first;
            params.p[0][0] = v;
            params.p[1][0] = g;
            if (j < n) KeepSplitBlendMode(params.p[4][0]);
            const float start = base + static_cast<float>(j) * slot;
            // The first pass takes over from the step before and the last hands on to the step
            // after; in between the picture stays where it is.
            Run(k, &params, start, slot, j == 1 ? u : false, j == n ? r : false);
            // The strength sinks slowly while the second value halves: 0.8, 0.4, 0.2 and so on.
            v *= 0.9659f;
            g *= 0.5f;
            runner.SetProgressFraction(kStackProgress, start);
        }
    }
    else if (workMirrors && !prePass && !maskEffect && MP_HeadReadsPictureMirror(k))
    {
        // Inside a masked part the work image still holds the picture this operator starts from;
        // the head may read it there and use the picture's memory for its own planes.
        const MirrorScope mirror(m_buffer, MP_GetWorkImage(), m_width, m_height);
        Run(k, &params, base, share, u, r);
    }
    else
    {
        Run(k, &params, base, share, u, r);
    }

    if (op.bCalcBW)
    {
        // Asks the step that last changed the picture: the operator if effective, otherwise the
        // step before it, which is the pre-pass if one ran.
        const bool upload = effective               ? ForcesCPU(k)
                            : op.iprecalcSmooth < 1 ? m_look.PreviousStepForcesCPU(index)
                                                    : ForcesCPU(kLocalContrast);
        const bool download = m_look.NextStepForcesCPU(index);
        std::memset(params.p, 0, sizeof(params.p));
        // The range is measured again because the operator has changed the picture since the first
        // reading. This pass reports no progress of its own.
        runner.GetLuminanceRange(m_width, m_height, m_buffer, &params.lummin, &params.lummax);
        runner.CalcPixel(kBWPoint, m_width, m_height, m_buffer, &params, -1, 0.0f, 0.0f, upload, download);
    }

    // Brings the bar to the end of this operator's slot, whichever branch ran above.
    if (m_full) runner.SetProgressFraction(kStackProgress, (N + 1.0f) / M);

    // Only mask generators use the second work mask; after the last one it would add to what the
    // later operators need.
    if (maskEffect && !MaskOperatorFollows(index)) MP_FreeWorkMask2();
    if (maskEffect) MP_AllocWorkImage();

    // After a mask operator every later operator only changes the masked part.
    std::uint16_t* work = MP_GetWorkImage();
    // Without a mask operator so far, or when the work image could not be allocated, there is no
    // work image and the operator's result stands unmasked. The size check keeps the blend from
    // running over buffers of other dimensions.
    if (work && MP_GetWorkWidth() == m_width && MP_GetWorkHeight() == m_height)
    {
        // The work image still holds the picture from before this operator, which the blend needs
        // for the part outside the mask. A mask operator has no earlier state to blend with; its
        // picture simply becomes the first one kept.
        if (!maskEffect) MP_MT_BlendByGrey16Mask(m_width, m_height, work, m_buffer, MP_GetWorkMask());
        // Must come after the blend. Without it the next operator would be blended with a picture
        // that is one operator too old.
        MP_MT_CopyRGB48(m_buffer, work, m_width, m_height);
        m_workMirrors = true;
    }
}

// Runs the tone mapping kernel once, then mm weaker repeats of it, then t3 pairs of sharpening and
// averaging with a closing sharpening. Just the last pass that actually runs applies the caller's
// download flag r.
void LookRun::RunToneMapping(const char* key, Params& params, const Params& saved, float base, float share,
                             bool u, bool r)
{
    const int t3 = MP_UI_GetTM3dStrength();
    // The main run and the repeats share 20 steps. With t3 = 2 and mm = 1 there are 25 steps: the
    // main run takes 19, the repeat starts at 19, and the pairs start at 20 and 22.
    const int c = 2 * t3 + 21;
    const float step = share / static_cast<float>(c);
    // Read now, because the repeats set both values to zero and the later sharpening still needs
    // the larger one.
    const float maxv = std::max(params.p[3][0], params.p[4][0]);
    const int mm = MP_UI_GetToneMappingMultipleMode();

    if (mm > 0)
    {
        const float x = params.p[1][0];
        // Lowers the strength between the end points to make room for the repeats: 0.5 becomes
        // about 0.33, while 0 and 1 stay as they are.
        params.p[1][0] = x * (1.0f - x) + x * std::pow(x, 2.71f);
    }
    Run(key, &params, base, step * static_cast<float>(20 - mm), u, t3 <= 0 && mm == 0 ? r : false);

    const int preFilter = MP_UI_GetPreFilterFlags();
    // The pre-filter is switched off for the repeats, since the main run has already applied it.
    // The setting is process-wide and is restored right after them.
    MP_UI_SetPreFilterFlags(0);
    // When a pre-filter was set, the repeats and the refinement passes upload and download the
    // picture each time.
    const bool f = preFilter != 0;
    for (int j = 0; j < mm; ++j)
    {
        params.p[0][0] = 0.0f;
        // The strength moves halfway towards 0.5 with each repeat: 0.1 becomes 0.3, then 0.4.
        params.p[1][0] = params.p[1][0] * 0.5f + 0.25f;
        params.p[3][0] = 0.0f;
        params.p[4][0] = 0.0f;
        CopyBlock(params.p[7], saved.p[7]);
        Run(key, &params, base + step * static_cast<float>(20 - mm + j), step, f,
            f || (r && j == mm - 1 && t3 == 0));
    }
    MP_UI_SetPreFilterFlags(preFilter);

    if (t3 > 0)
    {
        // Scales the rising strength of the pairs. For t3 = 2, d is 3.4 and the pairs use 0.29 and
        // 0.59; for t3 = 20, d is 14 and the last pair reaches 1.43.
        const float d = (1.7f - static_cast<float>(t3 - 2) / 18.0f) * static_cast<float>(t3);
        for (int j = 0; j < t3; ++j)
        {
            params.p[0][0] = maxv;
            params.p[1][0] = static_cast<float>(j + 1) / d;
            // The block is written afresh before each pass, so a pass does not depend on what the
            // one before left in it.
            CopyBlock(params.p[2], saved.p[7]);
            Run("MP_calcPixelSubSharpen", &params, base + step * static_cast<float>(20 + 2 * j), step, f, f);
            CopyBlock(params.p[2], saved.p[7]);
            Run("MP_calcPixelSubDeNoiseAverage", &params, base + step * static_cast<float>(21 + 2 * j), step,
                f, f);
        }
        // The first two parameters are still those of the last pair, so the closing sharpening
        // runs at its strength.
        CopyBlock(params.p[2], saved.p[7]);
        Run("MP_calcPixelSubSharpen", &params, base + step * static_cast<float>(c), step, f, f || r);
    }
}

// The kernel of a grain kind in a colour mode; nullptr for a mode the dock does not offer.
const char* GrainKernel(bool analog, int colourMode)
{
    switch (colourMode)
    {
    case 0:
        return analog ? "MP_calcPixelAnalogGrain" : "MP_calcPixelFractalGrain";
    case 1:
        return analog ? "MP_calcPixelAnalogHSVGrain" : "MP_calcPixelFractalHSVGrain";
    case 2:
        return analog ? "MP_calcPixelAnalogHSLGrain" : "MP_calcPixelFractalHSLGrain";
    default:
        return nullptr;
    }
}

// Adds analog and then fractal grain; both run when both are switched on. In a colour mode without
// a kernel nothing is added.
void LookRun::Grain()
{
    const ILookAssistants& dock = LookAssistants();
    const int mode = dock.grainColorMode();
    if (dock.analogGrainEnabled())
    {
        if (const char* key = GrainKernel(true, mode))
        {
            Params params{};
            FillHeader(&params);
            params.p[0][0] = static_cast<float>(dock.analogGrainForm()) / 17.0f + 0.000001f;
            params.p[1][0] = dock.analogGrainIso();
            params.p[2][0] = dock.analogGrainSize();
            params.p[3][0] = dock.analogGrainRandom();
            // The masks are asked from 3 down to 1, and the first one that is set wins. With none
            // set the curve is flat at 1, so the grain is not weighted.
            if (dock.analogGrainMaskButton(3))
                PP_SetCurve(params.p[4], {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f});
            else if (dock.analogGrainMaskButton(2))
                PP_SetCurve(params.p[4], {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f});
            else if (dock.analogGrainMaskButton(1))
                PP_SetCurve(params.p[4], {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f});
            else
                PP_SetCurve(params.p[4], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
            params.p[5][2] = 1.0f;
            params.p[5][3] = 1.0f;
            params.p[5][4] = 1.0f;
            PP_SetLayer(params.p[6], 100.0f);
            // Both transfers are requested, so the grain does not rely on where the steps before
            // and after it keep the picture.
            LookRunner().CalcPixel(key, m_width, m_height, m_buffer, &params, kStackProgress, 0.25f, 0.25f,
                                   true, true);
        }
    }
    if (dock.fractalGrainEnabled())
    {
        if (const char* key = GrainKernel(false, mode))
        {
            Params params{};
            FillHeader(&params);
            params.p[0][0] = dock.fractalGrainIso();
            params.p[1][0] = dock.fractalGrainRandom();
            params.p[2][0] = dock.fractalGrainIterations();
            PP_SetCurve(params.p[3], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
            PP_SetLayer(params.p[4], 100.0f);
            LookRunner().CalcPixel(key, m_width, m_height, m_buffer, &params, kStackProgress, 0.25f, 0.25f,
                                   true, true);
        }
    }
}

void TellOutOfMemory()
{
    LookHost().sendProgressMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2,
        -1.0f);
}

} // namespace

bool PrepareProcessingBuffer(const std::uint16_t* source, int sourceWidth, int sourceHeight, int width,
                             int height, bool thumbnail, bool sourceKept)
{
    // Withdrawn before the first check, so that a call that fails leaves no promise about an older
    // source behind.
    Buffer(thumbnail).keptSource = nullptr;
    if (!source || sourceWidth <= 0 || sourceHeight <= 0) return false;
    // The requested size is adjusted to the source's proportions, so the buffer can differ from
    // what was asked for; GetProcessingBufferSize tells the size in use.
    FitSizeToAspect(width, height, sourceWidth, sourceHeight);
    if (width <= 0 || height <= 0) return false;
    WorkBuffer& target = Buffer(thumbnail);
    // A buffer of another size is replaced only once the new one is filled, so the source may be
    // the old buffer itself. When memory is short the buffer is left empty: the run that would
    // follow does nothing, and the program and the user's work stay.
    const bool reuse = target.pixels && target.width == width && target.height == height;
    std::uint16_t* pixels = reuse ? target.pixels : Allocate(width, height);
    // Stands as the result when the allocation failed and neither branch below runs.
    int result = MP_OUTOFMEMORY;
    if (pixels && width == sourceWidth && height == sourceHeight)
    {
        MP_MT_CopyRGB48(source, pixels, width, height);
        result = MP_SUCCESS;
    }
    else if (pixels)
        result = MP_MT_ScaleImage(
            static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
            static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), 0.0f, 0.0f,
            static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), source, pixels);
    // On a failure, this frees the old block if a new one was wanted, and the next branch frees
    // the new one. A reused block is skipped here and freed there, so each block is freed exactly
    // once.
    if (!reuse) std::free(target.pixels);
    if (result != MP_SUCCESS)
    {
        std::free(pixels);
        target.pixels = nullptr;
        target.width = -1;
        target.height = -1;
        TellOutOfMemory();
        return false;
    }
    target.pixels = pixels;
    target.width = width;
    target.height = height;
    // Only an unscaled copy holds the source's bytes; the buffer itself would change under the run.
    const bool copied = width == sourceWidth && height == sourceHeight;
    // Process can then borrow the source in place of making a copy, provided the caller leaves it
    // unchanged until the run has ended.
    if (sourceKept && copied && source != pixels) target.keptSource = source;
    return true;
}

// The buffer keeps ownership of the pixels. The pointer is null when nothing is prepared and goes
// stale when the buffer is replaced or freed.
std::uint16_t* GetProcessingBuffer(bool thumbnail)
{
    return Buffer(thumbnail).pixels;
}

void GetProcessingBufferSize(int* width, int* height, bool thumbnail)
{
    *width = Buffer(thumbnail).width;
    *height = Buffer(thumbnail).height;
}

QPixmap GetProcessingResultPixmap(bool colourStats, bool thumbnail)
{
    const WorkBuffer& buffer = Buffer(thumbnail);
    if (!buffer.pixels) return QPixmap();
    return RenderRGB48ToPixmap(buffer.pixels, buffer.width, buffer.height, buffer.width, buffer.height,
                               colourStats ? eCS_Calculate : eCS_Clear);
}

QPixmap GetProcessingHistogramPixmap(int width, int height, bool luminance, bool red, bool green, bool blue,
                                     bool cumulative)
{
    // The histogram is taken from the full-size buffer; a thumbnail alone gives an empty pixmap.
    if (!g_main.pixels) return QPixmap();
    return RenderHistogramPixmap(g_main.pixels, g_main.width, g_main.height, width, height, luminance, red,
                                 green, blue, cumulative);
}

void FreeProcessingBuffers()
{
    std::free(g_main.pixels);
    g_main.pixels = nullptr;
    g_main.keptSource = nullptr;
    std::free(g_thumbnail.pixels);
    g_thumbnail.pixels = nullptr;
    g_thumbnail.keptSource = nullptr;
}

void SetProcessingAllocator(ProcessingAllocator allocator)
{
    g_allocator = allocator;
    // The engine's work buffers get the same allocator, so one call covers both kinds of memory.
    MP_SetWorkBufferAllocator(allocator);
}

void CPostProcessing::SelectivePainter(std::uint16_t* buffer, int width, int height)
{
    const double started = MP_GetTimerCount();
    SSelectivePainterRun run;
    run.width = width;
    run.height = height;
    // The host fills in the size of the unprocessed picture along with the pointer.
    run.unprocessed = LookHost().getSeriesResult(&run.unprocessedWidth, &run.unprocessedHeight);
    run.source = buffer;
    // Source and destination are the same buffer, so the effects are applied in place.
    run.destination = buffer;
    LookPainters().calcSPEffects(run, 63);
    if (Verbose()) LogMs(started, "SelectivePainter()");
}

bool CPostProcessing::Process(int fullWidth, int fullHeight, bool thumbnail)
{
    // A copy of the record, taken before the shared one loses its kept source in the next step.
    const WorkBuffer target = Buffer(thumbnail);
    // The caller vouches for its source for this one run.
    Buffer(thumbnail).keptSource = nullptr;
    // Leaves before any engine state is changed, so there is nothing to undo. False therefore
    // means an empty buffer as well as a stopped run.
    if (!target.pixels) return false;
    const std::uint16_t* kept = target.keptSource;
    std::uint16_t* buffer = target.pixels;
    const int w = target.width;
    const int h = target.height;
    const bool full = !thumbnail;
    ILookHost& host = LookHost();
    ILookAssistants& dock = LookAssistants();
    ILookRunner& runner = LookRunner();

    const double started = MP_GetTimerCount();
    MP_UI_SetProcessingMainImage(full ? 1 : 0);
    if (full)
    {
        if (Verbose() && !SliderHeld()) Log("BEGIN");
        MP_FreeScratchBuffer();
        // Cleared first: an end of the program that comes meanwhile keeps its abort.
        MP_UI_SetAbort(0);
        MP_UI_SetCalculationRunning(1);
        host.fitPreviewIfPending();
        host.enableSaveProject();
        if (host.incrementRunCounter() > 2) host.clearTimelineSelection();
        host.updateWindowTitle();
    }
    // Without assistants the film values already stored in the look are used.
    if (HasLookAssistants())
    {
        m_iFilmType = dock.currentFilmTypeId();
        m_fFilmIntensity = dock.filmIntensity();
        m_fFilmGraining = dock.filmGraining();
    }
    const int panorama = MP_UI_GetPanoramaMode();
    // Panorama mode is off when either side is below 500 pixels. The mode found above is put back
    // at the end.
    if (w < 500 || h < 500) MP_UI_SetPanoramaMode(0);
    // At 0.5 the blend factor is 1, which leaves the look as it is, so no base picture has to be
    // kept.
    const bool blendWanted = std::fabs(dock.intensity() - 0.5f) > 0.001f;

    // The image before the stack, for the operators that blend with it.
    ImageCopy sourceCopy;
    for (const SPostProcessingOperator& op : m_vOperators)
    {
        if (op.bActive && MP_IsOriginalBlendEffect(op.Kernel.toLatin1().constData()))
        {
            // Taken before the denoise below changes the buffer. One copy serves all operators of
            // this sort, so the search stops at the first.
            sourceCopy.Take(buffer, w, h, kept);
            break;
        }
    }
    host.applyLuminanceWeights();

    if (full && !m_bStructureShow)
    {
        OptimizerDeNoise(fullWidth, fullHeight, buffer, w, h);
        runner.SetProgressFraction(kDeNoiseProgress, 1.0f);
    }
    // The film type runs once per call, either here or after the optimizer, depending on this
    // setting.
    if (MP_UI_GetFilmTypePrePost() == 0)
    {
        if (Verbose() && !SliderHeld() && full)
            Log("Process Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, thumbnail, buffer, w, h);
    }
    // Only a full run outside batch mode blends, so only such a run keeps the blend base. When the
    // stages before the stack left the picture as it was, the copy from before them serves.
    const bool blendRun = full && MP_UI_GetBatchMode() == 0;
    ImageCopy blendCopy;
    const std::uint16_t* blendBase = nullptr;
    if (blendWanted && blendRun)
    {
        // The bytes are compared to save a second copy of the picture. The base must show the
        // state right before the stack, so the earlier copy serves if denoise and film type
        // changed nothing.
        if (sourceCopy.Equals(buffer, w, h))
            blendBase = sourceCopy.Get();
        else
        {
            blendCopy.Take(buffer, w, h, kept);
            blendBase = blendCopy.Get();
        }
    }
    if (full && !SliderHeld() && Verbose())
        Log("Post-Processing ---------------------------------------------------");

    LookRun run(*this, fullWidth, fullHeight, thumbnail, buffer, w, h);
    run.RunStack(sourceCopy.Get());
    // Frees the copy early, for the stages that follow. When it doubles as the blend base it has
    // to live until the blend is done.
    if (sourceCopy.Get() != blendBase) sourceCopy.Release();

    if (blendRun && blendBase)
    {
        // The slider is read again and may have moved during the stack, so the newest value
        // counts. If it stood at neutral before, no base was kept and there is no blend.
        const float intensity = dock.intensity();
        if (std::fabs(intensity - 0.5f) > 0.001f)
        {
            const double blendStarted = MP_GetTimerCount();
            if (!SliderHeld()) Log("PP-Intensity Blending ---------------------------------------------");
            // Intensity 0.25 gives the factor 0.5, and 1 gives 2. A failed base copy skips the
            // blend and leaves the look at its normal strength.
            MP_MT_BlendRGB48(blendBase, buffer, w, h, 2.0f * intensity);
            if (!SliderHeld()) LogMs(blendStarted, "PP-Intensity Blending");
        }
    }
    blendCopy.Release();
    sourceCopy.Release();
    if (full) runner.SetProgressFraction(kStackProgress, 1.0f);

    using D = ILookAssistants;
    // Comes after the blend, so the intensity slider does not touch these effects.
    ProcessVelorin(fullWidth, fullHeight, thumbnail, buffer, w, h, dock.moodSlider(D::Season),
                   dock.moodSlider(D::Dream), dock.moodSlider(D::Cool), dock.moodSlider(D::Happyness),
                   dock.moodSlider(D::Secret), dock.moodSlider(D::Focus), dock.moodSlider(D::Sadness),
                   dock.moodSlider(D::Age), dock.smartSlider(D::SmartSky), dock.smartSlider(D::SmartOrganics),
                   dock.smartSlider(D::SmartSkin), dock.smartSlider(D::SmartContrast));

    // The painter runs at most once, either before the optimizer or after film type and grain. In
    // the first case the later stages also work on what it painted.
    const bool painterFirst = dock.selectivePainterBeforeOptimizer();
    const bool painterRuns = blendRun && MP_UI_GetSelectivePainterActive() != 0;
    if (painterFirst && painterRuns) SelectivePainter(buffer, w, h);
    if (full && !m_bStructureShow)
    {
        Optimizer(fullWidth, fullHeight, buffer, w, h);
        runner.SetProgressFraction(kOptimizerProgress, 1.0f);
    }
    if (MP_UI_GetFilmTypePrePost() != 0)
    {
        if (Verbose() && !SliderHeld() && full)
            Log("Process Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, thumbnail, buffer, w, h);
    }
    if (full) run.Grain();
    if (!painterFirst && painterRuns) SelectivePainter(buffer, w, h);

    // Stencils come last, so no other stage alters them, and they are applied to thumbnails too.
    if (MP_UI_GetStencilActive())
    {
        const double stencilStarted = MP_GetTimerCount();
        LookPainters().applyStencils(w, h, buffer, buffer);
        if (Verbose()) LogMs(stencilStarted, "StencilPainter()");
    }

    if (full) m_bRecalcNeeded = false;
    MP_UI_SetPanoramaMode(panorama);
    if (full && Verbose() && !SliderHeld()) Log("END");
    const double elapsed = MP_GetElapsedMs(started);
    if (Verbose()) std::printf("%11.4f ms Process()\n", elapsed);
    if (!MP_GetKeepScratchBuffer() && host.hasStatistics())
        host.recordStatistic("m_iHighestPPCalcTime", static_cast<int>(elapsed));
    bool whole = true;
    if (full)
    {
        MP_UI_SetCalculationRunning(0);
        // An abort is evaluated here and not between the stages above. The buffer keeps whatever
        // the stages left in it, and the return value tells the caller that the run was stopped.
        if (MP_UI_GetAbort() == 1)
        {
            whole = false;
            MP_FreeScratchBuffer();
            host.refreshPreviewAfterAbort();
            // The request is used up, so it does not count against a later run.
            MP_UI_SetAbort(0);
        }
    }
    MP_UI_SetProcessingMainImage(0);
    g_lastFullRunStopped = full && !whole;
    return whole;
}

bool LastFullSizeRunStopped()
{
    // The flag is atomic and can be read from another thread. While a run is still going on, the
    // answer is that of an earlier one.
    return g_lastFullRunStopped.load();
}
