/*
 * Replaces each pixel by the mean of the disc around it, unless its brightness ranks in the middle
 * of that disc, in which case it stays. The entry function sizes the disc, gets a scratch image
 * and runs the row tasks, which read the source and write only the scratch. That separation is
 * needed because every pixel reads its neighbours, which must still hold source values. The result
 * is handed to the copy back after the rounds.
 */
#include "engine/art/rank.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
constexpr int kLayerBlock = 1;
constexpr int kGeometryBlock = 2;

// Valid only for contexts created as MP_RankContext, as the entry function below does.
const MP_RankContext& Rank(const MP_TaskContext& c)
{
    return static_cast<const MP_RankContext&>(c);
}

// The output colour of (x, y) on the 16-bit scale: the disc's mean unless it is mixed.
void OilColour(const MP_RankContext& c, int x, int y, const std::uint16_t* own, float out[3])
{
    const int b0 = own[0] + own[1] + own[2];
    std::int64_t sum[3] = {0, 0, 0};
    int n = 0, darker = 0;
    // The walk supplies the row as an offset from y but the column as an absolute index, so only
    // ky is added here.
    MP_WalkNeighbourhood(c.disc, x, y,
                         [&](int ky, int, int column)
                         {
                             const std::uint16_t* px =
                                 c.source + (static_cast<std::size_t>(y + ky) * c.width + column) * 3;
                             sum[0] += px[0];
                             sum[1] += px[1];
                             sum[2] += px[2];
                             ++n;
                             // Brightness is the plain sum of the channels. The comparison is
                             // strict, so the pixel itself and its equals do not count as darker.
                             darker += px[0] + px[1] + px[2] < b0;
                         });
    // With n = 100 the pixel is kept when 26 to 74 neighbours are darker; otherwise the mean is
    // taken. In a flat area none is darker, so the mean applies. An empty disc also keeps the
    // pixel, which avoids dividing by zero.
    if (n == 0 || ((n >> 2) < darker && darker < ((3 * n) >> 2)))
    {
        out[0] = own[0], out[1] = own[1], out[2] = own[2];
        return;
    }
    const auto r = static_cast<float>(1.0 / n);
    for (int k = 0; k < 3; ++k)
        out[k] = r * static_cast<float>(sum[k]);
}

// The per-pixel policy for MP_PointRows: one form returns a colour to be blended, the other writes
// samples directly.
struct Oil
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        float v[3];
        OilColour(Rank(c), x, y, c.source + (static_cast<std::size_t>(y) * c.width + x) * 3, v);
        // Reduced to 16-bit samples first, so that blending starts from the same values the fast
        // form stores.
        const std::uint16_t e[3] = {MP_ClampToSample(v[0]), MP_ClampToSample(v[1]), MP_ClampToSample(v[2])};
        return MP_LoadSamples(e);
    }
    static void Fast(const MP_TaskContext& c, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        float v[3];
        OilColour(Rank(c), x, y, in, v);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_ClampToSample(v[k]);
    }
};
} // namespace

void MP_TaskOilpaint_Oilpaint(TaskFuncParams tfp)
{
    MP_PointRows<Oil, false>(tfp);
}

void MP_TaskOilpaintBlend_Oilpaint(TaskFuncParams tfp)
{
    MP_PointRows<Oil, true>(tfp);
}

int MP_calcPixelOilpaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_RankContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // The factor 500 is a double here; the radius is held to the 500 disc rows of the record.
    const double o = static_cast<double>(params->p[0][0]) * 500.0 *
                     static_cast<double>(params->previewscalingfactor) *
                     static_cast<double>(params->unit_kernel_multiplier);
    // The range is tested before the cast, as converting a double beyond the int range is
    // undefined. Slider 0.1 with scale 0.5 and multiplier 1 gives 25; zero or negative values give
    // 0.
    const int o0 = o > 0.0 ? (o < MP_MAX_KERNEL_HEIGHT ? static_cast<int>(o) : MP_MAX_KERNEL_HEIGHT) : 0;
    const MP_SmoothKernel kernel = MP_SmoothKernelEngineRule(o0, params);

    // Every buffer before the first task: a failure leaves the destination as it was.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    // Stays null outside panorama mode. The disc is given the raw pointer, so this owner has to
    // outlive the row rounds.
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode() && width > 0)
    {
        wrap = MP_WrapColumns(width);
        if (!wrap) return MP_OUTOFMEMORY;
    }
    if (!c.work) return MP_OUTOFMEMORY;
    c.disc = MP_RankDisc(width, height, kernel, wrap.get(), params);

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants rows{MP_TaskOilpaint_Oilpaint, MP_TaskOilpaint_Oilpaint,
                              MP_TaskOilpaintBlend_Oilpaint, MP_TaskOilpaintBlend_Oilpaint};
    const bool done = MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, width, height, 1);
    return MP_CopyBackResult(done, c.work, destination, width, height);
}
