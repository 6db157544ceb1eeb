/*
 * Lays a tiled 8-bit texture over the picture: its grey value shifts the point where the source is
 * read and then shades the colour found there. Cloth and Crack share the whole path and differ
 * only in their first texture slot. ClothHead hands MP_OverlayHead the two preparing steps and the
 * row tasks; ReadCloth has to set value[0] before ScaleCloth divides it, and the pixel code reads
 * the finished values.
 */
#include "engine/overlays/texture.h"

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/overlays/frame.h"

#include <algorithm>

namespace
{
// value[0] tiles v, [1] relief t, [2] displacement u; [3], [4] the texture steps G and H per image
// pixel and [5], [6] the offsets K and M that put the texture's corner at the image centre.
void ReadCloth(MP_OverlayContext& c, const Params* p)
{
    c.value[0] = p->p[1][0] * 5.0f + 1.0f;
    c.value[1] = p->p[2][0];
    c.value[2] = p->p[3][0] * 20.0f * p->previewscalingfactor;
}

bool ScaleCloth(MP_OverlayContext& c, const Params*, void*)
{
    // Both axes share F, so a tile covers 1 / F image pixels each way and a texture that is not
    // square is stretched to a square. With v = 2, a shorter side of 1000 and texW = 500, F is
    // 0.002 and G is 1.
    const float F = c.value[0] / static_cast<float>(std::min(c.width, c.height));
    c.value[3] = static_cast<float>(c.texW) * F;
    c.value[4] = static_cast<float>(c.texH) * F;
    // Left of and above the centre the texture coordinate is negative, hence the wrapping sampler
    // in Colour.
    c.value[5] = 0.5f * static_cast<float>(c.width) * c.value[3];
    c.value[6] = 0.5f * static_cast<float>(c.height) * c.value[4];
    return true;
}

struct Cloth
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float g =
            MP_SampleGrey8WrapBilinear(fx * c.value[3] - c.value[5], fy * c.value[4] - c.value[6], c.texW,
                                       c.texH, static_cast<const std::uint8_t*>(c.texture));
        const float d = (2.0f * g - 1.0f) * c.value[2];
        const MP_RGBf s = MP_SampleRGB48BilinearFloat(fx - d, fy + d, c.width, c.height, c.source);
        const float t = c.value[1];
        // A grey of 1 / 1.8 = 0.556 keeps the brightness at every t; t = 0.5 with grey 1 gives
        // 1.4, so the result can pass 1.
        const float m = g * 1.8f * t + (1.0f - t);
        return {s.r * m, s.g * m, s.b * m};
    }
};

int ClothHead(int base, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
              Params* params)
{
    MP_OverlaySpec spec;
    spec.base = base;
    // The offset of the last slot, not the number of slots: 4 + 6 is slot 10.
    spec.count = 6;
    spec.tasks = {MP_TaskStructureCloth, MP_TaskStructureCloth, MP_TaskLayerGeometryBlend5_Cloth,
                  MP_TaskLayerGeometryBlend5_Cloth};
    return MP_OverlayHead(spec, width, height, source, destination, params, ReadCloth, {ScaleCloth, nullptr});
}
} // namespace

void MP_TaskStructureCloth(TaskFuncParams tfp)
{
    MP_PointRows<MP_UnitOverlay<Cloth>, false>(tfp);
}

void MP_TaskLayerGeometryBlend5_Cloth(TaskFuncParams tfp)
{
    MP_PointRows<MP_UnitOverlay<Cloth>, true>(tfp);
}

int MP_calcPixelStructureCloth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return ClothHead(4, width, height, source, destination, params);
}

int MP_calcPixelStructureCrack(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return ClothHead(11, width, height, source, destination, params);
}
