/*
 * Paints lens reflections as light added to a copy of the picture. Both public heads go through
 * LensHead, which turns a table of relative elements into pixel centres, radii and colours in a
 * LensContext. TaskLens then adds the elements to its rows, with MP_LensShade turning each pixel's
 * weight into brightness. The stripes read the shared context and the source and write their own
 * rows of the copy, so they do not depend on each other. If a generic finish is needed, a second
 * pass runs over the copy before the result goes to the destination.
 */
#include "engine/overlays/lensflare.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>

// Position 0 is the light, 1 the picture centre and 2 the point opposite the light. With the light
// at x = 100 in a width of 1000, position 1.58 lands at 100 + 1.58 x 400 = 732.
const MP_LensElement MP_LensFlareElements[MP_LENSFLARE_ELEMENTS] = {
    {-0.72f, 0.11f, 0.12f, 0.12f, 0.26f, 3, 0.5f}, {-0.55f, 0.04f, 0.12f, 0.28f, 0.16f, 2, 0.2f},
    {-0.3f, 0.15f, 0.16f, 0.15f, 0.1f, 1, 0.2f},   {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 2, 1.0f},
    {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 5, 0.0f},       {0.0f, 0.43f, 0.08f, 0.04f, 0.04f, 4, 0.3f},
    {0.55f, 0.1f, 0.1f, 0.1f, 0.26f, 3, 0.5f},     {0.6f, 0.2f, 0.12f, 0.12f, 0.26f, 3, 0.5f},
    {0.65f, 0.13f, 0.15f, 0.2f, 0.25f, 3, 0.5f},   {0.9f, 0.11f, 0.18f, 0.17f, 0.12f, 3, 0.5f},
    {1.05f, 0.01f, 0.1f, 0.3f, 0.1f, 2, 0.2f},     {1.2f, 0.02f, 0.1f, 0.2f, 0.1f, 2, 0.2f},
    {1.38f, 0.12f, 0.18f, 0.17f, 0.12f, 3, 0.5f},  {1.53f, 0.17f, 0.18f, 0.17f, 0.12f, 3, 0.5f},
    {1.58f, 0.08f, 0.18f, 0.17f, 0.12f, 3, 0.5f},  {1.82f, 0.09f, 0.08f, 0.14f, 0.06f, 3, 0.5f},
    {1.85f, 0.04f, 0.06f, 0.08f, 0.16f, 2, 0.2f},  {2.3f, 0.28f, 0.19f, 0.17f, 0.04f, 3, 0.5f},
    {2.7f, 0.5f, 0.1f, 0.1f, 0.1f, 4, 0.3f},       {3.3f, 0.9f, 0.09f, 0.05f, 0.03f, 4, 0.3f},
};

const MP_LensElement MP_LensGlowElements[MP_LENSGLOW_ELEMENTS] = {
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 2, 1.0f},
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 5, 0.0f},
};

namespace
{
// One element placed on the image.
struct Placed
{
    float x, y, r;
    float R, I, K;
    float colour[3];
    int type;
    float w;
};

struct LensContext : MP_TaskContext
{
    Placed elements[MP_LENSFLARE_ELEMENTS];
    int count = 0;
    float e = 2.0f;
    bool square = false; // e exactly 2: dx x dx for the horizontal term
    float rays = 3.0f;
    float rayStrength = 0.0f;
};

// A type-1 ring: strongest where q reaches 0.9.
float Ring(float q)
{
    // Rises from 0 at the centre to 1 at q = 0.9, then drops to 0 at q = 1, nine times as steeply.
    return q < 0.9f ? q / 0.9f : 1.0f - (q - 0.9f) * 10.0f;
}

void TaskLens(TaskFuncParams tfp)
{
    const LensContext& c = static_cast<const LensContext&>(MP_HeadContext(tfp));
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Elements whose rows cannot reach this one are left out of the row.
        int rowElements[MP_LENSFLARE_ELEMENTS];
        int n = 0;
        for (int k = 0; k < c.count; ++k)
            if (!(std::fabs(c.elements[k].y - static_cast<float>(y)) > c.elements[k].r)) rowElements[n++] = k;
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            float out[3] = {c.source[i] * MP_SAMPLE_UNIT, c.source[i + 1] * MP_SAMPLE_UNIT,
                            c.source[i + 2] * MP_SAMPLE_UNIT};
            for (int j = 0; j < n; ++j)
            {
                const Placed& el = c.elements[rowElements[j]];
                const float dx = el.x - static_cast<float>(x);
                const float dy = el.y - static_cast<float>(y);
                if (std::fabs(dx) > el.r) continue;
                const float ay = std::pow(std::fabs(dy), c.e);
                // The outline |dx|^e + |dy|^e = r^e is a circle at e = 2 and a diamond at e = 1.
                const float d = (c.square ? dx * dx : std::pow(std::fabs(dx), c.e)) + ay;
                if (!(d < el.R && d > el.I)) continue;
                // The factor swings between 1 - w and 1 at ray strength 1: w = 0.3 gives 0.7 to 1,
                // and w = 0 switches the rays off.
                const float a = (std::sin(std::atan2(dy, dx) * c.rays) * c.rayStrength * 0.5f + 0.5f) * el.w +
                                (1.0f - el.w);
                const float shade = MP_LensShade(el.type, a * (1.0f - std::sqrt(d * el.K)));
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] += shade * el.colour[ch];
            }
            // Clamping waits until the whole sum is made, so the order of the elements does not
            // change the result.
            for (int ch = 0; ch < 3; ++ch)
                c.work[i + ch] = MP_UnitToSample(std::clamp(out[ch], 0.0f, 1.0f));
        }
    }
}

void TaskLensFinish8(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 8);
}

int LensHead(bool flare, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
             int copyBpp, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    LensContext c;
    MP_BeginHead(c, width, height, source, params, 7, 8);
    // The copy holds the whole picture whatever byte count a caller names.
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * std::max(copyBpp, 6)));
    if (!work) return MP_OUTOFMEMORY;
    c.work = work;

    const float B = flare ? 2.0f * p.p[0][0] : p.p[0][0];
    const float s = p.p[1][0];
    // The slider's middle 0.5 gives exactly 2, its ends 0 and 1 give 0.4 and 3.6.
    c.e = (0.5f + (p.p[2][0] - 0.5f) * 0.8f) * 4.0f;
    if (flare && std::fabs(c.e - 2.0f) < 0.001f) c.e = 2.0f;
    c.square = flare && c.e == 2.0f;
    // LensFlare takes a whole number of rays, so the sine meets itself where atan2 jumps from pi
    // to -pi.
    c.rays = flare ? static_cast<float>(MP_SliderInt((p.p[3][0] + 0.01f) * 47.0f, -(1 << 20), 1 << 20) + 3)
                   : p.p[3][0] * 47.0f + 3.0f;
    c.rayStrength = p.p[4][0];
    const float lx = p.p[5][0] * static_cast<float>(width), ly = p.p[5][1] * static_cast<float>(height);
    // The small offset gives a black light a direction too: it becomes an even grey of about 0.577
    // per channel. After scaling to length 1, the colour sets the tint and B the brightness.
    float light[3] = {p.p[6][2] + 0.001f, p.p[6][3] + 0.001f, p.p[6][4] + 0.001f};
    const float length = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
    for (float& v : light)
        v = length > 0.0f ? v / length : 0.0f;
    const MP_LensElement* table = flare ? MP_LensFlareElements : MP_LensGlowElements;
    c.count = flare ? MP_LENSFLARE_ELEMENTS : MP_LENSGLOW_ELEMENTS;
    const float shortSide = static_cast<float>(std::min(width, height));
    for (int k = 0; k < c.count; ++k)
    {
        const MP_LensElement& t = table[k];
        Placed& el = c.elements[k];
        el.x = lx + t.position * (static_cast<float>(width) / 2.0f - lx);
        el.y = ly + t.position * (static_cast<float>(height) / 2.0f - ly);
        el.r = t.size * shortSide * s;
        el.R = std::pow(el.r, c.e);
        el.I = t.type == 4 ? std::pow(0.85f * el.r, c.e) : 0.0f;
        // A zero radius would divide by zero here; with R = 0 such an element paints no pixel
        // anyway.
        el.K = el.R > 0.0f ? 1.0f / el.R : 1.0f;
        el.colour[0] = t.red * B * light[0];
        el.colour[1] = t.green * B * light[1];
        el.colour[2] = t.blue * B * light[2];
        el.type = t.type;
        el.w = t.rayWeight;
    }

    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool finish = MP_HeadIsGeneric(c, params);
    if (!MP_RunRowRounds({TaskLens, TaskLens, TaskLens, TaskLens}, false, tfp, width, height, 1))
        return MP_ABORTED;
    if (finish)
    {
        // The light went into the copy; the finish lays it over the untouched source.
        c.effect = work;
        if (!MP_RunFinishRounds(TaskLensFinish8, tfp, width, height, 0)) return MP_ABORTED;
    }
    return MP_CopyBackResult(true, work, destination, width, height);
}
} // namespace

float MP_LensShade(int type, float g)
{
    switch (type)
    {
    case 1:
        return Ring(1.0f - g);
    case 2:
        return g * g;
    case 3:
        // The weight is raised to 0.75, which moves the peak outwards: without rays and at e = 2
        // it lies at about 0.954 of the radius, against 0.9 for type 1.
        return Ring(1.0f - std::pow(g * g * g, 0.25f));
    case 4:
    {
        // A tent over the last tenth: 0 at q = 0.9, 1 at 0.95 and 0 again at 1.
        const float q = 1.0f - g;
        if (!(q >= 0.9f)) return 0.0f;
        return q < 0.95f ? (q - 0.9f) * 20.0f : 1.0f - (q - 0.95f) * 20.0f;
    }
    case 5:
        return g * g * g * g;
    default:
        return 0.0f;
    }
}

int MP_calcPixelLensFlare(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int copyBpp, int, Params* params)
{
    return LensHead(true, width, height, source, destination, copyBpp, params);
}

int MP_calcPixelLensGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int copyBpp, int, Params* params)
{
    return LensHead(false, width, height, source, destination, copyBpp, params);
}
