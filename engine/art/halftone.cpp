/*
 * Redraws a picture as a staggered raster of round dots whose size follows the darkness measured
 * beneath them. MP_calcPixelHalftone turns the sliders into a Raster, copies the picture into the
 * drawing buffer and calls DrawCell for one centre after another. DrawCell measures and draws in
 * one go, so centres are handled strictly in order. When a layer or local adjustment is in force,
 * the dots go to the scratch buffer and a finish pass blends them into the destination.
 */
#include "engine/art/halftone.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

struct Raster
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr; // where cells are measured and dots take their colour
    std::uint16_t* work = nullptr;         // where the dots are drawn
    float e = 2.0f;                        // dot size
    int u = 2;                             // raster step
    float softness = 0.0f;                 // m
    float growth = 1.0f;                   // gamma
    float minimum = 1.0f;                  // a dot is drawn only above this radius
};

// The cell centred at (cx, cy): the mean of (R + 2G + B) >> 2 over its box cut to the picture,
// then the dot of that darkness.
void DrawCell(const Raster& r, int cx, int cy)
{
    const int y0 = cy - r.u > 0 ? cy - r.u : 0, y1 = cy + r.u < r.height - 1 ? cy + r.u : r.height - 1;
    const int x0 = cx - r.u > 0 ? cx - r.u : 0, x1 = cx + r.u < r.width - 1 ? cx + r.u : r.width - 1;
    // A cell wholly outside the picture gets reversed bounds. Leaving here also keeps the cell
    // area that divides the sum above zero.
    if (y0 > y1 || x0 > x1) return;
    const std::size_t row = static_cast<std::size_t>(r.width) * 3;
    std::uint64_t sum = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const std::uint16_t* s = r.source + y * row + 3 * static_cast<std::size_t>(x);
            sum += static_cast<unsigned>(s[0] + 2 * s[1] + s[2]) >> 2;
        }
    const std::uint64_t a =
        sum / (static_cast<std::uint64_t>(y1 - y0 + 1) * static_cast<std::uint64_t>(x1 - x0 + 1));
    const float darkness = static_cast<float>(65535 - static_cast<int>(a)) * MP_SAMPLE_UNIT;
    // A black cell gets radius 1.414 e, about the distance from the centre to the corner of its
    // box, so its dot nearly fills the cell. A white one gets 0 and draws nothing.
    const float K =
        static_cast<float>(std::pow(static_cast<double>(darkness), static_cast<double>(r.growth))) *
        (r.e * 1.414f);
    if (!(K > r.minimum)) return;
    const int R = static_cast<int>(K);
    const int P = static_cast<int>(K * K);
    const float A = (1.0f - r.softness) * 16384.0f;
    // The factor is in units of 1/16384 and grows with the squared distance, which spares a square
    // root per pixel. With softness 0.5 and K = 10, A is 8192 and B is 81.92: the centre is scaled
    // by 0.5, and a pixel at d2 = 50 by 12288 / 16384 = 0.75.
    const float B = r.softness * 16384.0f / (K * K);
    const int dy0 = cy - R > 0 ? cy - R : 0, dy1 = cy + R < r.height - 1 ? cy + R : r.height - 1;
    const int dx0 = cx - R > 0 ? cx - R : 0, dx1 = cx + R < r.width - 1 ? cx + R : r.width - 1;
    for (int y = dy0; y <= dy1; ++y)
        for (int x = dx0; x <= dx1; ++x)
        {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // P is K squared rounded down, so inside the dot s stays at 16384 or less: channels
            // are never brightened, and the product below fits 32 bits.
            if (d2 >= P) continue;
            const unsigned s = static_cast<unsigned>(A + static_cast<float>(d2) * B);
            const std::size_t i = y * row + 3 * static_cast<std::size_t>(x);
            // The colour comes from source, not work, so with separate buffers a later dot
            // replaces an earlier one where they overlap instead of darkening it twice.
            for (int k = 0; k < 3; ++k)
                r.work[i + k] = static_cast<std::uint16_t>((r.source[i + k] * s) >> 14);
        }
}
} // namespace

int MP_calcPixelHalftone(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    Raster r;
    r.width = width;
    r.height = height;
    r.e = MP_UnitSlider(params->p[0][0]) * 48.0f * params->previewscalingfactor + 2.0f;
    // The lower bound of 1 keeps the loop steps of 2u positive, without which the raster loops
    // would not end.
    r.u = MP_SliderInt(r.e + 0.05f, 1, 1 << 20);
    r.softness = MP_UnitSlider(params->p[1][0]);
    const float g = MP_UnitSlider(params->p[2][0]) + 1.0f;
    r.growth = g * g;
    r.minimum = params->previewscalingfactor;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);

    // A missing scratch buffer is a failure even when no finish pass would use it.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool finish = MP_HeadIsGeneric(c, params);
    r.source = source;
    r.work = finish ? scratch : destination;
    // DrawCell writes only inside dots, so the gaps between them need the picture put there first.
    // With a single buffer it is there already, and memcpy must not be given overlapping ranges.
    if (r.work != source && pixels > 0) std::memcpy(r.work, source, static_cast<std::size_t>(pixels) * 6);

    int rowIndex = 0;
    // The row at -2u lies outside the picture as a cell. It still counts in rowIndex, so the row
    // centred on y = 0 is an odd one and starts at -2u.
    for (int cy = -2 * r.u; cy < height + 2 * r.u; cy += 2 * r.u, ++rowIndex)
    {
        for (int cx = rowIndex % 2 == 0 ? -r.u : -2 * r.u; cx < width + 2 * r.u; cx += 2 * r.u)
            DrawCell(r, cx, cy);
        if (cy >= 0 && cy % 1024 == 0)
            MP_ReportOperationProgress(static_cast<float>(cy) / static_cast<float>(height));
    }
    if (!finish) return MP_SUCCESS;
    c.effect = scratch;
    c.work = destination;
    return MP_RunFinishRounds(MP_TaskLayerGeometryBlend4_Halftone, tfp, width, height, 8) ? MP_SUCCESS
                                                                                          : MP_ABORTED;
}
