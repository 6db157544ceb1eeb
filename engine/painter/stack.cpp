/*
 * Renders the painter's layer stack into the destination image. One call works out the part of the
 * image to redo, resets it from the source, and then runs the layers chosen by the flags, skipping
 * those without a mask, an active state or an intensity. Layers run one after another on the same
 * destination, so their order shapes the result. They share index maps from image to mask pixels
 * and one scratch plane, which holds only what was last prepared in it and so must be filled just
 * before the layer that reads it.
 */
#include "engine/painter/stack.h"

#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/painter/filters.h"
#include "engine/painter/layers.h"
#include "engine/painter/texturemask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

// The buffers come from malloc and calloc, so they need free rather than delete[]; this also
// covers the early returns.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

template <class T> using Buffer = std::unique_ptr<T[], FreeDeleter>;

class StepTimer
{
public:
    explicit StepTimer(bool on) : m_on(on), m_started(MP_GetTimerCount()) {}
    // Reports the time since the previous Done and restarts the clock, so a name covers all work
    // since the last report. The first one also includes building the index maps and resetting the
    // destination.
    void Done(const char* name)
    {
        if (m_on) std::printf("%6.2f ms - %s \r\n", MP_GetElapsedMs(m_started), name);
        m_started = MP_GetTimerCount();
    }

private:
    bool m_on;
    double m_started;
};

bool Runs(const std::uint16_t* mask, int active, float intensity)
{
    // Active has to be exactly 1, and a NaN intensity fails the comparison, so such a layer is
    // skipped too.
    return mask && active == 1 && intensity > 0.0f;
}

struct LuminanceJob
{
    const SPEffectParams* params;
    std::uint16_t* plane;
};

void TaskLuminance(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const LuminanceJob*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(job.params->imageWidth);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint16_t* src = job.params->destination + (y * w + tfp.x_start) * 3;
        std::uint16_t* out = job.plane + y * w + tfp.x_start;
        // 5461 / 16384 is just under one third, so this is the mean of the three channels without
        // a division. Full white sums to 196605 and gives 65531; the product still fits in int.
        for (int x = tfp.x_start; x < tfp.x_end; ++x, src += 3)
            *out++ = static_cast<std::uint16_t>(((src[0] + src[1] + src[2]) * 5461) >> 14);
    }
}

// Luminance map with `radius`, then the blur of plane 0 in place.
void BlurredLuminance(const SPEffectParams& p, std::uint16_t* plane, const SPWorkArea& a, int radius,
                      int passes, StepTimer& timer)
{
    // The map is taken from the destination, so it shows the layers already applied. It must be
    // complete before the blur, which works in place over the whole plane and not just the work
    // area.
    MP_CalcSPLuminanceMap(&p, plane, a.left, a.top, a.right, a.bottom, radius);
    timer.Done("MP_CalcSPLuminanceMap");
    MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, p.imageWidth, p.imageHeight, plane, plane, 0, 2);
    timer.Done("MP_MT_BlurUnsignedShortBufferKernelSize");
}

} // namespace

SPWorkArea MP_CalcSPWorkArea(const SPEffectParams& p)
{
    int left = 0, top = 0, right = p.maskWidth, bottom = p.maskHeight;
    // A negative centre coordinate selects the whole mask. Otherwise the area is a square around
    // the centre, cut at the mask's edges and then scaled to the image. With brush size 0.1, r is
    // 70; centre 512 on a mask 1024 wide gives 442 to 582, which is 1768 to 2328 on an image 4096
    // wide. A centre further than r outside the mask gives an empty area.
    if (p.workCentreX >= 0 && p.workCentreY >= 0)
    {
        const int r = static_cast<int>(p.brushSize * 707.0f);
        left = std::clamp(p.workCentreX - r, 0, p.maskWidth);
        right = std::clamp(p.workCentreX + r, 0, p.maskWidth);
        top = std::clamp(p.workCentreY - r, 0, p.maskHeight);
        bottom = std::clamp(p.workCentreY + r, 0, p.maskHeight);
    }
    const float mw = static_cast<float>(std::max(1, p.maskWidth));
    const float mh = static_cast<float>(std::max(1, p.maskHeight));
    const float iw = static_cast<float>(p.imageWidth);
    const float ih = static_cast<float>(p.imageHeight);
    SPWorkArea a;
    a.left = std::clamp(static_cast<int>(static_cast<float>(left) / mw * iw), 0, p.imageWidth);
    a.right = std::clamp(static_cast<int>(iw * (static_cast<float>(right) / mw)), 0, p.imageWidth);
    a.top = std::clamp(static_cast<int>(static_cast<float>(top) / mh * ih), 0, p.imageHeight);
    a.bottom = std::clamp(static_cast<int>(ih * (static_cast<float>(bottom) / mh)), 0, p.imageHeight);
    return a;
}

void MP_RunSPLayerRows(MP_TaskFunc func, TaskFuncParams tfp, int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) return;
    // Makes more stripes than threads, so that uneven rows spread better. Each stop is rounded
    // down and stripes without rows are dropped: 10 rows on 2 threads make 6 stripes of 1, 2, 2,
    // 1, 2 and 2 rows.
    const int tasks = 3 * std::max(1, MP_UI_GetThreadCount());
    tfp.x_start = left;
    tfp.x_end = right;
    int start = top;
    for (int i = 1; i <= tasks; ++i)
    {
        const float end =
            static_cast<float>(i) * static_cast<float>(bottom - top) / static_cast<float>(tasks) +
            static_cast<float>(top);
        const int stop = std::min(bottom, static_cast<int>(end));
        if (stop <= start) continue;
        tfp.y_start = start;
        tfp.y_end = stop;
        tfp.stripe = i - 1;
        MP_StartTask(func, tfp);
        start = stop;
    }
    // Callers pass the address of a job on their own stack, so this must not return before the
    // last stripe is done.
    MP_WaitForAllTasks();
}

void MP_CalcSPLuminanceMap(const SPEffectParams* params, std::uint16_t* plane, int left, int top, int right,
                           int bottom, int radius)
{
    if (!params || !plane || !params->destination) return;
    LuminanceJob job{params, plane};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    // The area grows by radius on each side, as far as the image allows, so that a filter reading
    // neighbours at the work area's edge finds real luminance there.
    MP_RunSPLayerRows(TaskLuminance, tfp, std::max(0, left - radius), std::max(0, top - radius),
                      std::min(params->imageWidth, right + radius),
                      std::min(params->imageHeight, bottom + radius));
}

int MP_UI_CalcSPEffects(const SPEffectParams* params, int flags)
{
    const double started = MP_GetTimerCount();
    if (!params || !params->reference || !params->source || !params->destination) return MP_ZEROPOINTER;
    const SPEffectParams& p = *params;
    const int w = p.imageWidth, h = p.imageHeight;
    if (w <= 0 || h <= 0 || p.maskWidth <= 0 || p.maskHeight <= 0) return MP_SUCCESS;

    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    Buffer<int> columnMap(static_cast<int*>(std::malloc(sizeof(int) * static_cast<std::size_t>(w))));
    Buffer<int> rowMap(static_cast<int*>(std::malloc(sizeof(int) * static_cast<std::size_t>(h))));
    // Cleared: the blurs run over the whole plane, also beyond what a brush-area call filled.
    Buffer<std::uint16_t> plane(static_cast<std::uint16_t*>(std::calloc(pixels * 3, sizeof(std::uint16_t))));
    if (!columnMap || !rowMap || !plane) return MP_OUTOFMEMORY;

    const bool verbose = MP_UI_GetVerbose() != 0;
    StepTimer timer(verbose);
    // Gives each image column the mask column it falls in: with a mask 1000 wide and an image 4000
    // wide, x = 3999 gives 999. Working in double keeps the product from overflowing int.
    for (int x = 0; x < w; ++x)
        columnMap[x] =
            std::clamp(static_cast<int>(static_cast<double>(p.maskWidth) * x / w), 0, p.maskWidth - 1);
    for (int y = 0; y < h; ++y)
        rowMap[y] =
            std::clamp(static_cast<int>(static_cast<double>(p.maskHeight) * y / h), 0, p.maskHeight - 1);

    const SPWorkArea a = MP_CalcSPWorkArea(p);
    // Layers start from the source again on each call, so repeated calls do not pile up. When both
    // pointers are the same buffer there is nothing to restore, and the layers build on what is
    // there. A pixel takes 6 bytes, three 16-bit channels.
    if (p.destination != p.source && a.right > a.left)
        for (int y = a.top; y < a.bottom; ++y)
        {
            const std::size_t at = (static_cast<std::size_t>(y) * w + a.left) * 3;
            std::memcpy(p.destination + at, p.source + at, static_cast<std::size_t>(a.right - a.left) * 6);
        }
    const int* cm = columnMap.get();
    const int* rm = rowMap.get();
    std::uint16_t* wp = plane.get();
    const int L = a.left, T = a.top, R = a.right, B = a.bottom;
    auto standard = [&](int slot)
    { return Runs(p.standardMask[slot], p.standardActive[slot], p.standardIntensity[slot]); };

    if (flags & SP_GROUP_STANDARD)
    {
        // These two standard layers run ahead of the other groups, and so are missing from the
        // step table further down. The blur is made from the source, not from the destination.
        if (standard(7))
        {
            MP_MT_BoxBlurRGB48(std::max(w, h) / 10, 2, w, h, p.source, wp, 6, 6);
            MP_CalcSPEffects_Blur(params, 7, L, T, R, B, cm, rm, wp);
            timer.Done("MP_CalcSPEffects_Blur");
        }
        if (standard(14))
        {
            MP_CalcSPEffects_EffectBlend(params, 14, L, T, R, B, cm, rm);
            timer.Done("MP_CalcSPEffects_EffectBlend");
        }
    }
    if (flags & SP_GROUP_COMPOSITE)
        for (int j = 0; j < SP_COMPOSITES; ++j)
        {
            if (!p.compositeImage[j] ||
                !Runs(p.compositeMask[j], p.compositeActive[j], p.compositeIntensity[j]))
                continue;
            // No result is handed over here, so the table call must stay directly before the layer
            // call, with the same j.
            MP_CalcSPCompositeTable(params, j);
            timer.Done("Composite create table");
            MP_CalcSPEffects_CompositeMask(params, j, L, T, R, B, cm, rm);
            char name[160];
            std::snprintf(name, sizeof name, "Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f",
                          j, p.compositeActive[j], p.compositeZoom[j], p.compositeScrollH[j],
                          p.compositeScrollV[j]);
            timer.Done(name);
        }
    if (flags & SP_GROUP_TEXTURE)
    {
        bool gradients = false;
        for (int j = 0; j < SP_TEXTURE_MASKS; ++j)
        {
            if (!Runs(p.textureMask[j], p.textureActive[j], p.textureIntensity[j])) continue;
            if (p.textureSlot[j] < 0 || p.textureSlot[j] > 1279) continue;
            // The gradients are made once, for the first texture mask that runs, and reused by the
            // later ones. That works because nothing else in this loop writes to the plane; they
            // show the destination as it was before the first texture.
            if (!gradients)
            {
                const int q = static_cast<int>(static_cast<float>(std::max(w, h)) * 0.02f);
                BlurredLuminance(p, wp, a, q, 2, timer);
                const float f = MP_UI_GetFitFactor(p.maskWidth, p.maskHeight, w, h);
                MP_CalcGradientFromLuminanceMap(params, wp, L, T, R, B, 1,
                                                std::clamp(std::pow(f, 0.9f), 0.001f, 1.0f));
                timer.Done("MP_CalcGradientFromLuminanceMap");
                gradients = true;
            }
            MP_CalcSPTexturePhongTable(params, j);
            timer.Done("Phongtable");
            const std::uint8_t* uv = MP_CalcSPTextureUVMap(params, j);
            timer.Done("Create UV-Map");
            // Without a UV map the layer is left out, while the loop goes on with the next one.
            if (uv) MP_CalcSPEffects_TextureMask(params, j, L, T, R, B, w, h, cm, rm, wp, uv);
            char name[160];
            std::snprintf(name, sizeof name, "Texturemask: %d - Index:%d - Scale:%f - Phong:%f", j,
                          p.textureSlot[j], p.textureScale[j], p.textureSpecularity[j]);
            timer.Done(name);
        }
    }
    if (flags & SP_GROUP_COLORFILTER)
    {
        static constexpr float kHue[SP_COLOR_FILTERS] = {0, 30, 60, 90, 120, 180, 240, 300};
        static constexpr float kSaturation[SP_COLOR_FILTERS] = {0.45f, 0.55f, 0.6f,  0.55f,
                                                                0.45f, 0.6f,  0.45f, 0.6f};
        // Filter i takes entry i of both tables, so reordering them would change the colour of
        // existing filter slots.
        for (int i = 0; i < SP_COLOR_FILTERS; ++i)
        {
            if (!Runs(p.colorFilterMask[i], p.colorFilterActive[i], p.colorFilterIntensity[i])) continue;
            MP_CalcSPEffects_ColorFilter(params, i, L, T, R, B, cm, rm, kHue[i], kSaturation[i]);
            char name[64];
            std::snprintf(name, sizeof name, "MP_CalcSPEffects_ColorFilter, Layer: %i", i);
            timer.Done(name);
        }
    }
    if (flags & SP_GROUP_STANDARD)
    {
        using Plain = void (*)(const SPEffectParams*, int, int, int, int, int, const int*, const int*);
        using WithPlane = void (*)(const SPEffectParams*, int, int, int, int, int, const int*, const int*,
                                   const std::uint16_t*);
        // Exactly one of plain and withPlane is set in each entry. A withPlane step also needs a
        // nonzero prepare, or it would read whatever the plane held before.
        struct Step
        {
            int slot;
            const char* name;
            Plain plain;
            WithPlane withPlane;
            int prepare; // 0 none, 1 blurred luminance, 2 luminance of radius 1
        };
        // The array order is the order of application and differs from the slot numbers. Moving an
        // entry changes the picture, since each step works on the output of those before it;
        // sharpening comes last and so acts on the finished colours.
        static const Step kSteps[] = {
            {0, "MP_CalcSPEffects_OriginalBlend", MP_CalcSPEffects_OriginalBlend, nullptr, 0},
            {12, "MP_CalcSPEffects_Redeyes", MP_CalcSPEffects_Redeyes, nullptr, 0},
            {13, "MP_CalcSPEffects_Beauty", nullptr, MP_CalcSPEffects_Beauty, 1},
            {1, "MP_CalcSPEffects_Expose_Neg", MP_CalcSPEffects_Expose_Neg, nullptr, 0},
            {2, "MP_CalcSPEffects_Expose", MP_CalcSPEffects_Expose, nullptr, 0},
            {8, "MP_CalcSPEffects_Details", nullptr, MP_CalcSPEffects_Details, 1},
            {9, "MP_CalcSPEffects_Details_Neg", nullptr, MP_CalcSPEffects_Details_Neg, 1},
            {5, "MP_CalcSPEffects_ColorShift", MP_CalcSPEffects_ColorShift, nullptr, 0},
            {3, "MP_CalcSPEffects_ColorIntensity", MP_CalcSPEffects_ColorIntensity, nullptr, 0},
            {4, "MP_CalcSPEffects_ColorIntensity_Neg", MP_CalcSPEffects_ColorIntensity_Neg, nullptr, 0},
            {10, "MP_CalcSPEffects_Contrast", MP_CalcSPEffects_Contrast, nullptr, 0},
            {11, "MP_CalcSPEffects_Contrast_Neg", MP_CalcSPEffects_Contrast_Neg, nullptr, 0},
            {6, "MP_CalcSPEffects_Sharpen", nullptr, MP_CalcSPEffects_Sharpen, 2},
        };
        for (const Step& s : kSteps)
        {
            if (!standard(s.slot)) continue;
            // The luminance is made anew for each step, as earlier steps may have changed the
            // destination. The radius is about 2 percent of the longer side but at least 3: an
            // image 100 pixels long gets 3, not 2.
            if (s.prepare == 1)
                BlurredLuminance(p, wp, a,
                                 std::max(3, static_cast<int>(static_cast<float>(std::max(w, h)) * 0.02f)), 3,
                                 timer);
            else if (s.prepare == 2)
            {
                MP_CalcSPLuminanceMap(params, wp, L, T, R, B, 1);
                timer.Done("MP_CalcSPLuminanceMap");
            }
            if (s.plain)
                s.plain(params, s.slot, L, T, R, B, cm, rm);
            else
                s.withPlane(params, s.slot, L, T, R, B, cm, rm, wp);
            timer.Done(s.name);
        }
    }
    if (verbose) std::printf("%6.2f ms - %s \r\n", MP_GetElapsedMs(started), "MP_UI_CalcSPEffects Full");
    return MP_SUCCESS;
}
