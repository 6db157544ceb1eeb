/*
 * Adds the light of a firework texture to a picture. The texture is turned, then drawn once into a
 * separate light image, with each read shifted by a random displacement map. Three passes add that
 * light to the work image, and the light is blurred in place after each of the first two. The rows
 * holding light are tracked in y0c and y1c, which each blur widens. The map, the turned texture
 * and the light image belong to locals of the entry function and must outlive every pass that
 * reads them.
 */
#include "engine/overlays/firework.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/overlays/glow.h"

#include <algorithm>
#include <new>

namespace
{
// Widens the band of rows [*first, *end) by r on both sides within the image and blurs it in place.
bool BlurBand(std::uint16_t* placed, int width, int height, float factor, int* first, int* end)
{
    // The radius follows the shorter side: 1000 pixels with factor 0.02 give 20, with 0.06 give
    // 60. The second call starts from the band the first one widened.
    const int r =
        MP_SliderInt(MP_MinF(static_cast<float>(width), static_cast<float>(height)) * factor, 0, 1 << 20);
    *first = std::max(0, *first - r);
    *end = std::min(height, *end + r);
    // An empty band has nothing to blur and counts as success.
    if (*end <= *first) return true;
    std::uint16_t* band = placed + static_cast<std::size_t>(*first) * width * 3;
    return MP_MT_BoxBlurRGB48(r, 3, width, *end - *first, band, band, 6, 6) == MP_SUCCESS;
}
} // namespace

void MP_FireworkDisplacement(int spread, int tw, int th, std::uint16_t* map)
{
    const int S = std::clamp(spread, 0, 1000);
    // One reseed per unit of spread gives each spread its own pattern, repeatable from run to run.
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < S; ++i)
    {
        // Two separate statements fix which draw becomes the high part of the seed; within one
        // expression C++ would leave their order open.
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed((r1 & 0xFFFF) * 32768 + (r2 & 0xFFFF));
    }
    const std::size_t texels = static_cast<std::size_t>(tw) * th;
    for (std::size_t i = 0; i < texels; ++i)
        for (int word = 0; word < 2; ++word)
        {
            // S = 500 and a draw of 10,000 give an offset of 5000. The largest offset is 16,383,
            // so the stored word stays within 1..32,767 and fits its unsigned type.
            int d = ((MP_Random() & 0x3FFF) * S) / 1000;
            if (MP_Random() & 1) d = -d;
            map[i * 3 + word] = static_cast<std::uint16_t>(0x4000 + d);
        }
}

void MP_TaskPlaceFireworkTexture(TaskFuncParams tfp)
{
    const MP_LightContext& c = MP_LightOf(tfp);
    // An empty rectangle would divide by zero in the steps below.
    if (c.x1 <= c.x0 || c.y1 <= c.y0) return;
    const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
    const float stepX = tw / static_cast<float>(c.x1 - c.x0);
    const float stepY = th / static_cast<float>(c.y1 - c.y0);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ty = static_cast<float>(y - c.y0) * stepY;
        // Border texels are left out so that the neighbours a bilinear read needs exist. The
        // negated test also rejects NaN.
        if (!(ty > 0.0f && ty < th - 1.0f)) continue;
        std::uint16_t* row = c.placed + static_cast<std::size_t>(y) * c.width * 3;
        for (int x = c.x0c; x < c.x1c; ++x)
        {
            const float tx = static_cast<float>(x - c.x0) * stepX;
            if (!(tx > 0.0f && tx < tw - 1.0f)) continue;
            std::uint16_t dx = 0, dy = 0;
            MP_SampleRGB48BilinearPair(tx, ty, c.texW, c.texH, c.displacement, &dx, &dy);
            // Turns a word into a shift of about -5 to 5 texels; 0x4000 means almost none.
            const float D = tx + (dx * (1.0f / 32767.0f) * 10.0f - 5.0f);
            const float E = ty + (dy * (1.0f / 32767.0f) * 10.0f - 5.0f);
            // The shift can push a position off the texture, so it is tested again; a rejected
            // pixel keeps what the light image held.
            if (!(D > 0.0f && D < tw - 1.0f && E > 0.0f && E < th - 1.0f)) continue;
            std::uint16_t* px = row + static_cast<std::size_t>(x) * 3;
            MP_SampleRGB48BilinearShort(D, E, c.texW, c.texH, c.turned, px, px + 1, px + 2);
        }
    }
}

void MP_TaskFireworkLightHueSaturation(TaskFuncParams tfp)
{
    MP_TaskLightHueSaturation(tfp);
}

void MP_TaskFireworkLightFinish9(TaskFuncParams tfp)
{
    MP_TaskLightOverlayFinish9(tfp);
}

int MP_calcPixelStructureFirework(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, Params* params)
{
    MP_LightContext c;
    MP_LightCanvas placed, map;
    const int begun = MP_BeginLight(c, placed, width, height, source, destination, params, 720, 17, 8, 9);
    if (begun != MP_SUCCESS) return begun;
    // The map is as large as the texture, whose size is known only after MP_BeginLight.
    if (!map.make(c.texW, c.texH)) return MP_OUTOFMEMORY;
    const Params& p = *params;
    std::uint16_t* work = c.work;
    c.displacement = map.data.get();
    c.curve = false;
    MP_TurnedTexture turned;
    if (!turned.make(c, 1.0f - p.p[2][0], 0)) return MP_OUTOFMEMORY;

    const float u = p.p[3][0] * 1.9f;
    c.power = u * 1.2f + 1.0f;
    c.hueShift = p.p[4][0] - 0.5f;
    c.saturationOffset = p.p[5][0] * 2.0f - 1.0f;
    c.intensity = u;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    // The power table depends on c.power, so it is filled only after that is set.
    if (!MP_RunTablePhase(MP_TaskFillPowerLUT, tfp)) return MP_ABORTED;

    MP_FireworkDisplacement(MP_SliderInt(p.p[6][0] * 1000.0f, 0, 1000), c.texW, c.texH, map.data.get());
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
    // Slider 1 makes the burst 0.4 of the longer side wide, slider 0 makes it 0.01. On a
    // 2000-pixel side that is 800 or 20 pixels; the height keeps the texture's proportions.
    const float f = std::max(w, h) * (p.p[1][0] * 0.39f + 0.01f) / tw;
    int y0c = 0, y1c = 0;
    MP_LightRectangle(c, w * p.p[7][0], h * p.p[7][1], tw * 0.5f * f, th * 0.5f * f, &y0c, &y1c);
    if (!MP_RunPlacement(MP_TaskPlaceFireworkTexture, tfp, y0c, y1c)) return MP_ABORTED;
    MP_ReportOperationProgress(0.25f);

    // The sharp sparks, then a narrow halo and a wider glow over bands that grow around them.
    const float bandFactors[2] = {0.02f, 0.06f};
    for (int pass = 0; pass < 3; ++pass)
    {
        if (pass > 0)
        {
            MP_PrepareGeometrySets(width, height, 9, params);
            // Later passes add to the result so far; reading the original again would lose the
            // earlier light.
            c.source = work;
            c.layerMethod = 0;
        }
        if (!MP_RunLightPass(MP_TaskFireworkLightHueSaturation, MP_TaskFireworkLightFinish9, generic, tfp,
                             width, height))
            return MP_ABORTED;
        // The last pass has no successor, so nothing is blurred after it.
        if (pass < 2)
        {
            if (!BlurBand(c.placed, width, height, bandFactors[pass], &y0c, &y1c)) return MP_OUTOFMEMORY;
            MP_ReportOperationProgress(pass == 0 ? 0.5f : 0.75f);
        }
    }
    MP_ReportOperationProgress(1.0f);
    return MP_CopyBackResult(true, work, destination, width, height);
}
