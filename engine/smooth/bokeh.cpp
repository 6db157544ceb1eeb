/*
 * Blurs the picture through an aperture-shaped mask at reduced size, then mixes the result into
 * the full-size picture, either as a blur or as added light. BokehHead turns the aperture texture
 * into a mask, scales the picture down and fills the power tables; the prepare pass then gives
 * every reduced pixel a weight, the gather averages these records under the mask, and a final pass
 * samples the gathered image. The order is fixed, since each step reads what the one before wrote.
 * The tasks share a BokehContext and the engine's shared tables. While the gather runs, the
 * geometry block is prepared for the reduced size, and it is put back before the final pass.
 */
#include "engine/smooth/bokeh.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curves.h"
#include "engine/image/resample.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 6;
constexpr int kGeometryBlock = 7;
constexpr int kBlurSlots = 68;
constexpr int kLightSlots = 660;

// What the tasks of one call read.
struct BokehContext : MP_TaskContext
{
    int sw = 0; // reduced size
    int sh = 0;
    int tw = 0; // aperture texture size
    int th = 0;
    float z = 0.0f;      // aperture size: texels to reduced pixels
    float colour = 0.0f; // S: 0 keeps the blur's colours, 1 grey
    const std::uint8_t* mask = nullptr;
    const int* left = nullptr;
    const int* right = nullptr;
    const std::uint16_t* reduced = nullptr;
    std::uint16_t* gathered = nullptr;
    float* records = nullptr; // R, G, B (0..65535) and weight per reduced pixel
};

// The downcast holds because BokehHead puts a BokehContext into task_data before it starts a task.
const BokehContext& Context(const TaskFuncParams& tfp)
{
    return static_cast<const BokehContext&>(MP_HeadContext(tfp));
}

// An aperture diameter in reduced pixels: trunc(v), held so that the texel step stays at least
// two 16.16 units (a wider aperture than that would make the step 0).
int ApertureSize(float v, int tw)
{
    // Computed in 64 bits because a texture 65536 texels wide would already give 2^31, beyond an
    // int. The second limit of 2^30 keeps the result in int range.
    const std::int64_t most = static_cast<std::int64_t>(tw) * 32768;
    return MP_SliderInt(v, 0, most < (1 << 30) ? static_cast<int>(most) : (1 << 30));
}

struct Sums
{
    float sum = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// The mask-weighted records of the aperture of diameter d (d >= 1) spanning x - h .. x - h + d - 1
// and likewise in y, clipped to the reduced picture. Mask extents skip the empty ends of each
// aperture row in 16.16 fixed point.
Sums Walk(const BokehContext& c, int x, int y, int d, int h)
{
    Sums s;
    // Columns count from the aperture's left edge, x - h. With x = 3 and h = 8 the walk starts at
    // 5, which is picture column 0. With x = 95, d = 16 and a width of 100 it ends before 13, so
    // the last column read is 99.
    const int c0x = h - x > 0 ? h - x : 0;
    const int c1x = c.sw - x + h < d ? c.sw - x + h : d;
    const int c0y = h - y > 0 ? h - y : 0;
    const int c1y = c.sh - y + h < d ? c.sh - y + h : d;
    const float sx = static_cast<float>(c.tw) / static_cast<float>(d);
    const float sy = static_cast<float>(c.th) / static_cast<float>(d);
    // j is the texel step per reduced pixel with 16 fraction bits, and l its inverse with 15. A
    // mask 64 texels wide under a diameter of 32 gives sx = 2, j = 131072 and l = 16384.
    const std::int64_t j = static_cast<std::int64_t>(sx * 65536.0f);
    const std::int64_t l = (std::int64_t(1) << 31) / (j > 0 ? j : 1);
    const int k = static_cast<int>(static_cast<float>(c0x) * sx);
    const int m = static_cast<int>(static_cast<float>(c1x) * sx);
    for (int i = c0y; i < c1y; ++i)
    {
        int n = static_cast<int>(static_cast<float>(i) * sy);
        // Rounding in the float product could land on th, so the row is held to the last one.
        n = n < c.th ? n : c.th - 1;
        const int a = c.left[n];
        if (a >= c.tw) continue;
        const int b = c.right[n];
        int r = c0x, s0 = k;
        // Jumps over the empty texels on the left. With l = 16384, ten empty texels are (16384 x
        // 10) >> 15 = 5 columns. The start texel is then derived again from the new column, so
        // that both stay in step.
        if (k < a)
        {
            r = c0x + static_cast<int>((l * (a - k)) >> 15);
            s0 = static_cast<int>(sx * static_cast<float>(r));
        }
        // Trims the right end likewise: with c1x = 32, m = 64 and b = 49, 15 texels are 7 columns
        // and the loop ends before 25. Column 24 reads texel 48, while column 25 would read texel
        // 50, past the extent.
        const int end = b < m ? c1x - static_cast<int>(((m - b) * l) >> 15) : c1x;
        const std::uint8_t* maskRow = c.mask + static_cast<std::size_t>(n) * c.tw;
        const float* rec = c.records + (static_cast<std::size_t>(y - h + i) * c.sw + (x - h)) * 4;
        std::int64_t pos = static_cast<std::int64_t>(s0) * 65536;
        for (int col = r; col < end; ++col, pos += j)
        {
            const std::int64_t texel = pos >> 16;
            // The stepped position can drift from the exact one, so it is checked before the mask
            // row is read.
            if (texel >= c.tw) break;
            const float* q = rec + static_cast<std::size_t>(col) * 4;
            // Mask bytes are used unscaled; the callers divide by the sum of these products, which
            // cancels their range.
            const float u = static_cast<float>(maskRow[texel]) * q[3];
            s.sum += u;
            s.r += u * q[0];
            s.g += u * q[1];
            s.b += u * q[2];
        }
    }
    return s;
}

// The colour step: b' = S m + (1 - S) b with m the channel mean.
MP_RGBf Coloured(const BokehContext& c, MP_RGBf b)
{
    const float m = (b.r + b.g + b.b) * 0.3333f, s = c.colour;
    return {s * m + (1.0f - s) * b.r, s * m + (1.0f - s) * b.g, s * m + (1.0f - s) * b.b};
}

// An exponent of 0 gives 1 for every level, including level 0, because pow(0, 0) is 1.
float PowerLevel(int i, float e)
{
    return static_cast<float>(std::pow(static_cast<double>(i) / 65535.0, static_cast<double>(e)));
}

// The final passes: H::Pixel(context, params, g, c0, blur, samples) gives the stored colour of a
// pixel whose local weight g is above 0.
template <class H> void FinalRows(TaskFuncParams tfp)
{
    const BokehContext& c = Context(tfp);
    const Params* p = tfp.params;
    const bool local = H::kLocal && p->geometry_needed != 0;
    const float fx = static_cast<float>(c.sw) / static_cast<float>(c.width);
    const float fy = static_cast<float>(c.sh) / static_cast<float>(c.height);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < tfp.x_end; x += tfp.int_arg2)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const std::uint16_t* in = c.source + i;
            const MP_RGBf c0 = MP_LoadSamples(in);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
            // The pixel is still stored, because the destination may be another buffer that does
            // not hold the source yet.
            if (g <= 0.0f)
            {
                MP_StoreSamples(c.work + i, c0);
                continue;
            }
            // The full-size position is scaled into the gathered image: column 100 of 1000 reads
            // position 30 when the reduced width is 300.
            const MP_RGBf b =
                Coloured(c, MP_SampleRGB48BilinearFloat(static_cast<float>(x) * fx,
                                                        static_cast<float>(y) * fy, c.sw, c.sh, c.gathered));
            MP_StoreSamples(c.work + i, H::Pixel(c, p, g, c0, b, in));
        }
}

// The layer method and opacity, then the mix towards the source by the local weight.
MP_RGBf Blend(const BokehContext& c, float g, MP_RGBf c0, MP_RGBf e)
{
    const MP_RGBf r = MP_LayerMethodOpacity(c0, e, c.layerMethod, c.opacity);
    return g < 1.0f ? MP_LerpRGB(c0, r, g) : r;
}

struct BlurFinal
{
    static constexpr bool kLocal = true;
    // The local weight counts twice: once in the effect value, once in the blend.
    static MP_RGBf Pixel(const BokehContext& c, const Params*, float g, MP_RGBf c0, MP_RGBf b,
                         const std::uint16_t*)
    {
        // For g = 0.5, a source of 0.2 and a blur of 0.6, e is 0.4. If the layer step returns e
        // unchanged, Blend then gives 0.3, a quarter of the way to the blur instead of half.
        const MP_RGBf e = {(1.0f - g) * c0.r + g * b.r, (1.0f - g) * c0.g + g * b.g,
                           (1.0f - g) * c0.b + g * b.b};
        return Blend(c, g, c0, e);
    }
};

template <bool Generic> struct LightFinal
{
    static constexpr bool kLocal = Generic;
    // Combines the gathered light q with two powers of the source level taken from the tables of
    // MP_TaskFillBokehLightLUT. With q = 0.5, p2 = 0.1 and p3 = 0.4, x is 0.5 + 0.05 + 0.2 = 0.75,
    // and a = 0.5 gives e = 0.575. At a = 0 only p3 is left, whose exponent is then 1, so the
    // source level comes back. The generic form pulls q towards p3 where the local weight is low
    // and caps e at 1 before the layer method sees it.
    static float Channel(float a, float g, float q0, std::uint16_t level)
    {
        const float p2 = MP_SharedCurveTable[level], p3 = MP_SharedThirdTable[level];
        const float q = Generic ? g * q0 + (1.0f - g) * p3 : q0;
        const float x = q + p2 * q + p3 * (1.0f - q);
        const float e = a * x + (1.0f - a) * p3;
        return Generic && e > 1.0f ? 1.0f : e;
    }
    static MP_RGBf Pixel(const BokehContext& c, const Params* p, float g, MP_RGBf c0, MP_RGBf b,
                         const std::uint16_t* in)
    {
        const float a = p->p[3][0];
        const MP_RGBf e = {Channel(a, g, b.r, in[0]), Channel(a, g, b.g, in[1]), Channel(a, g, b.b, in[2])};
        return Generic ? Blend(c, g, c0, e) : e;
    }
};

// The reduced-picture gather with local adjustments: the aperture shrinks by g squared, and the
// gathered colour is mixed towards the pixel by g.
void GatherWithGeometry(const BokehContext& c, const Params* p, bool local, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * c.sw + x) * 3;
    const MP_RGBf c0 = MP_LoadSamples(c.reduced + i);
    const float g = local ? MP_GeometryOpacity(x, y, c.sw, c.sh, c.geometryBlock, p) : 1.0f;
    // The diameter is made even, so that d / 2 splits it equally. For a 64-texel mask, z = 0.75
    // and g = 0.5 it is 64 x 0.25 x 0.75 = 12. Anything below 2 copies the pixel.
    const int d = ApertureSize(static_cast<float>(c.tw) * g * g * c.z, c.tw) & ~1;
    if (d < 2)
    {
        MP_StoreSamples(c.gathered + i, c0);
        return;
    }
    const Sums s = Walk(c, x, y, d, d / 2);
    MP_RGBf out = c0;
    // The sum stays 0 when no record under the mask has any weight; the pixel then keeps its own
    // colour.
    if (s.sum > 0.0f)
    {
        // Normalises by the total weight and takes the colours from sample range to unit range in
        // one factor.
        const float k = MP_SAMPLE_UNIT / s.sum;
        out = {s.r * k, s.g * k, s.b * k};
    }
    if (g < 1.0f) out = MP_LerpRGB(c0, out, g);
    MP_StoreSamples(c.gathered + i, out);
}

// The gather without local adjustments keeps odd diameters: d = 5 spans x - 2 .. x + 2. It stays
// in sample range throughout, so the averages need no unit factor. A diameter of 0 leaves the sums
// empty and takes the copy branch.
void GatherPlain(const BokehContext& c, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * c.sw + x) * 3;
    const int d = ApertureSize(c.z * static_cast<float>(c.tw), c.tw);
    const Sums s = d >= 1 ? Walk(c, x, y, d, d / 2) : Sums{};
    if (!(s.sum > 0.0f))
    {
        std::memcpy(c.gathered + i, c.reduced + i, 6);
        return;
    }
    c.gathered[i] = MP_ClampToSample(s.r / s.sum);
    c.gathered[i + 1] = MP_ClampToSample(s.g / s.sum);
    c.gathered[i + 2] = MP_ClampToSample(s.b / s.sum);
}

// Allocations of one call, freed on every path.
template <class T> std::unique_ptr<T[]> Allocate(std::size_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[n > 0 ? n : 1]);
}

// Slider values held to a range in which every derived size and angle stays defined (NaN: 0).
float Held(float v, float limit)
{
    // NaN is the one value that differs from itself; it would pass both comparisons below
    // unchanged.
    if (!(v == v)) return 0.0f;
    return v < -limit ? -limit : (v > limit ? limit : v);
}

int BokehHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
              bool light)
{
    BokehContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const int slot = light ? MP_TextureSlot(kLightSlots, params->p[0][0], 17)
                           : MP_TextureSlot(kBlurSlots, params->p[0][0], 31);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    // The apertures are RGB48; a slot holding another pixel form would be read past its end.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    float scale = 0.3f + 0.2f * params->p[5][0];
    // Written so that NaN fails the first comparison and ends at 0.01. Slider values of 0 and 1
    // give scales of 0.3 and 0.5.
    scale = scale >= 0.01f ? (scale <= 1.0f ? scale : 1.0f) : 0.01f;
    c.sw = static_cast<int>(scale * static_cast<float>(width > 0 ? width : 0));
    c.sh = static_cast<int>(scale * static_cast<float>(height > 0 ? height : 0));
    if (c.sw < 1 || c.sh < 1)
    {
        // Nothing to gather from: the picture stays as it is.
        if (MP_UI_GetAbort()) return MP_ABORTED;
        if (source != destination && width > 0 && height > 0)
            std::memmove(destination, source, static_cast<std::size_t>(width) * height * 6);
        return MP_SUCCESS;
    }
    c.tw = texture.width;
    c.th = texture.height;
    // The reduction scale is a factor here, so the aperture covers about the same part of the
    // picture at any reduced size. With a scale of 0.3, a slider of 0.5 and a preview factor of 1,
    // z is 0.75 and a 64-texel mask spans 48 reduced pixels.
    c.z = scale * Held(params->p[1][0], 1.0e6f) * params->previewscalingfactor * 5.0f;
    // Slider 0 gives 1 (grey), 0.5 gives 0 (unchanged) and 1 gives -1, which pushes channels away
    // from their mean: 0.6 with a mean of 0.5 becomes about 0.7.
    c.colour = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    c.power = Held(params->p[3][0], 1.0e6f);

    const std::size_t texels = static_cast<std::size_t>(c.tw) * c.th;
    const std::size_t reducedPixels = static_cast<std::size_t>(c.sw) * c.sh;
    auto transformed = Allocate<std::uint16_t>(texels * 3);
    auto mask = Allocate<std::uint8_t>(texels);
    auto extents = Allocate<int>(static_cast<std::size_t>(c.th) * 2);
    // Sixteen bytes per reduced pixel hold the four floats of a record. This is the engine's
    // scratch block, so it is not freed here.
    auto* records = static_cast<float*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(reducedPixels) * 16));
    auto reduced = Allocate<std::uint16_t>(reducedPixels * 3);
    auto gathered = Allocate<std::uint16_t>(reducedPixels * 3);
    if (!transformed || !mask || !extents || !records || !reduced || !gathered) return MP_OUTOFMEMORY;

    const float rotation = 1.0f - Held(params->p[2][0], 1000.0f) - 0.0166f;
    if (MP_MT_RadialTransform(c.tw, c.th, static_cast<const std::uint16_t*>(texture.data), transformed.get(),
                              rotation, 0.0f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // One allocation serves both extents: the first th entries are the left ends, the next th the
    // right ends.
    MP_BokehApertureExtents(transformed.get(), mask.get(), extents.get(), extents.get() + c.th, c.tw, c.th);
    if (MP_MT_ScaleImage(static_cast<float>(c.sw), static_cast<float>(c.sh), static_cast<float>(c.sw),
                         static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                         static_cast<float>(width), static_cast<float>(height), source,
                         reduced.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.mask = mask.get();
    c.left = extents.get();
    c.right = extents.get() + c.th;
    c.records = records;
    c.reduced = reduced.get();
    c.gathered = gathered.get();
    // The final pass writes straight into the destination. That works in place, because it reads
    // the source at the pixel being written and takes its neighbours from the gathered image.
    c.work = destination;

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    // The prepare pass looks its weights up in the power table, so the tables must be complete
    // first.
    if (!MP_RunTablePhase(light ? MP_TaskFillBokehLightLUT : MP_TaskFillBokehBlurLUT, tfp)) return MP_ABORTED;
    // The local adjustments describe the full picture; the gather reads them at the reduced size.
    float saved[256];
    // The block is saved because it is prepared for the reduced size next. It is restored and
    // prepared again for the full size before the abort check, so an aborted gather does not leave
    // the reduced setup in the caller's parameters.
    std::memcpy(saved, params->p[kGeometryBlock], sizeof saved);
    MP_PrepareGeometrySets(c.sw, c.sh, kGeometryBlock, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    // The gather reads records from all around a pixel, so the prepare pass has to finish first;
    // if it is aborted, the gather is not started.
    const bool gatheredAll =
        MP_RunSinglePass(MP_TaskBokehPrepare, tfp, c.sh) &&
        MP_RunColumnRounds(light && !generic ? MP_TaskBokehGatherFast : MP_TaskBokehGather, tfp, c.sw, c.sh,
                           1);
    std::memcpy(params->p[kGeometryBlock], saved, sizeof saved);
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    if (!gatheredAll) return MP_ABORTED;
    // The blur has one final task for both cases, while the light variant can skip the layer and
    // local steps when nothing asks for them.
    const MP_TaskFunc final =
        !light ? MP_TaskBokehBlurFinal : (generic ? MP_TaskBokehLightFinal : MP_TaskBokehLightFinalFast);
    return MP_RunColumnRounds(final, tfp, width, height, 1) ? MP_SUCCESS : MP_ABORTED;
}
} // namespace

void MP_BokehApertureExtents(const std::uint16_t* transformed, std::uint8_t* mask, int* left, int* right,
                             int tw, int th)
{
    for (int y = 0; y < th; ++y)
    {
        // Starting values of an empty row; Walk skips a row whose left end is still tw.
        left[y] = tw;
        right[y] = 0;
        for (int x = 0; x < tw; ++x)
        {
            // Both axes run backwards, so mask texel (0, 0) comes from the last pixel of the
            // transformed texture. The + 1 picks the middle one of its three samples.
            const std::size_t t = (static_cast<std::size_t>(th - 1 - y) * tw + (tw - 1 - x)) * 3 + 1;
            const std::uint8_t v = static_cast<std::uint8_t>(transformed[t] >> 8);
            mask[static_cast<std::size_t>(y) * tw + x] = v;
            // The threshold affects the extents alone: a dimmer texel between the two ends keeps
            // its value in the mask and still counts in the gather. The smallest sample that
            // passes is 9 x 256 = 2304.
            if (v > 8)
            {
                if (left[y] == tw) left[y] = x;
                right[y] = x;
            }
        }
    }
}

void MP_TaskFillBokehBlurLUT(TaskFuncParams tfp)
{
    // At power 0 every weight is 1 and the blur is a plain average under the mask. Larger powers
    // favour bright pixels: at 0.5 the weight equals the level, at 1 its square.
    const float e = 2.0f * MP_HeadContext(tfp).power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedPowerTable[i] = PowerLevel(i, e);
}

void MP_TaskFillBokehLightLUT(TaskFuncParams tfp)
{
    // Power 0 gives the exponents 0, 1 and 1, that is equal weights and two unchanged source
    // levels. Power 0.5 gives 4, 5.5 and 1.75.
    const float a = MP_HeadContext(tfp).power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        MP_SharedPowerTable[i] = PowerLevel(i, 8.0f * a);
        MP_SharedCurveTable[i] = PowerLevel(i, 9.0f * a + 1.0f);
        MP_SharedThirdTable[i] = PowerLevel(i, 1.5f * a + 1.0f);
    }
}

void MP_TaskBokehPrepare(TaskFuncParams tfp)
{
    const BokehContext& c = Context(tfp);
    const Params* p = tfp.params;
    // The luminance weights get 14 fraction bits, so 0.5 becomes 8192; the shift by 14 below
    // brings the sum back to sample range.
    const int wr = static_cast<int>(p->lumr * 16384.0f);
    const int wg = static_cast<int>(p->lumg * 16384.0f);
    const int wb = static_cast<int>(p->lumb * 16384.0f);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.sw; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.sw + x;
            const std::uint16_t* in = c.reduced + i * 3;
            float* rec = c.records + i * 4;
            rec[0] = in[0];
            rec[1] = in[1];
            rec[2] = in[2];
            // The weight is stored with the colour because many overlapping apertures read the
            // same record. The products are summed in 64 bits, so large weights cannot overflow
            // before the shift.
            rec[3] = MP_SharedPowerTable[MP_LevelIndex((static_cast<std::int64_t>(wr) * in[0] +
                                                        static_cast<std::int64_t>(wg) * in[1] +
                                                        static_cast<std::int64_t>(wb) * in[2]) >>
                                                       14)];
        }
}

void MP_TaskBokehGather(TaskFuncParams tfp)
{
    const BokehContext& c = Context(tfp);
    const bool local = tfp.params->geometry_needed != 0;
    // Each task writes the gathered pixels of its own columns and only reads the records, so
    // interleaved tasks do not depend on one another.
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < tfp.x_end; x += tfp.int_arg2)
            GatherWithGeometry(c, tfp.params, local, x, y);
}

void MP_TaskBokehGatherFast(TaskFuncParams tfp)
{
    const BokehContext& c = Context(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < tfp.x_end; x += tfp.int_arg2)
            GatherPlain(c, x, y);
}

void MP_TaskBokehBlurFinal(TaskFuncParams tfp)
{
    FinalRows<BlurFinal>(tfp);
}

void MP_TaskBokehLightFinal(TaskFuncParams tfp)
{
    FinalRows<LightFinal<true>>(tfp);
}

void MP_TaskBokehLightFinalFast(TaskFuncParams tfp)
{
    FinalRows<LightFinal<false>>(tfp);
}

int MP_calcPixelBokehBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return BokehHead(width, height, source, destination, params, false);
}

int MP_calcPixelBokehLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    return BokehHead(width, height, source, destination, params, true);
}
