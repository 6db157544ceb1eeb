/*
 * Lays an RGB texture over the painted pixels as a lit relief. The luminance in plane 0 becomes
 * two slope planes, the texture slot becomes a map of grey and slopes, and a mask's specularity
 * and gamma settings become lookup tables; MP_CalcSPEffects_TextureMask then combines these per
 * pixel and writes the destination in place. The slope planes, the map and the tables must
 * therefore be ready before it runs. The tables are shared by the whole process and hold one
 * mask's settings at a time, so a mask's tables have to be built and used before the next mask's.
 */
#include "engine/painter/texturemask.h"

#include "engine/core/layer.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/painter/stack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{

constexpr float kInv = 1.0f / 65535.0f;

// Specular table and the gamma tables of red, green and blue.
float g_specular[65536];
float g_gamma[3][65536];

// At least 1, because RunPerThread divides by this count and TaskTexture uses it as its column
// step, where 0 would never advance.
int Threads()
{
    return std::max(1, MP_UI_GetThreadCount());
}

// Cuts [first, end) into one task per engine thread and waits for them.
void RunPerThread(MP_TaskFunc func, TaskFuncParams tfp, int first, int end)
{
    const int t = Threads();
    const std::int64_t n = end - first;
    int start = first;
    for (int i = 1; i <= t; ++i)
    {
        // The 64-bit product keeps i x n from overflowing. Ten rows on four threads end at 2, 5, 7
        // and 10, so the cuts meet without gaps and the last one lands on end.
        const int stop = std::min(end, static_cast<int>(first + static_cast<std::int64_t>(i) * n / t));
        // With fewer rows than threads some cuts coincide: two rows on four threads give 0, 1, 1
        // and 2, and the empty pieces start no task.
        if (stop <= start) continue;
        tfp.y_start = start;
        tfp.y_end = stop;
        MP_StartTask(func, tfp);
        start = stop;
    }
    // task_data points at a job on the caller's stack, so the tasks must be finished before this
    // returns.
    MP_WaitForAllTasks();
}

// Folds an index into 0..n-1 for n > 0. The C++ remainder takes the sign of v, so -1 with n = 100
// stays -1 and needs the added n to become 99.
int Wrap(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

struct GradientJob
{
    std::uint16_t* plane;
    int width, height;
    float factor;
};

// Takes the slope at a pixel as the difference of the three-pixel sums on opposite sides, across
// for plane 1 and down for plane 2. It reads plane 0 and writes the other two, so tasks on
// different rows do not disturb each other.
void TaskGradient(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const GradientJob*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(job.width);
    const std::size_t planeSize = w * static_cast<std::size_t>(job.height);
    const std::uint16_t* lum = job.plane;
    std::uint16_t* gxPlane = job.plane + planeSize;
    std::uint16_t* gyPlane = job.plane + 2 * planeSize;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Neighbours wrap round the image: row 0 uses the last row as its upper neighbour, so no
        // read leaves the plane.
        const std::uint16_t* rows[3] = {lum + Wrap(y - 1, job.height) * w, lum + y * w,
                                        lum + Wrap(y + 1, job.height) * w};
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const int xl = Wrap(x - 1, job.width), xr = Wrap(x + 1, job.width);
            const int right = rows[0][xr] + rows[1][xr] + rows[2][xr];
            const int left = rows[0][xl] + rows[1][xl] + rows[2][xl];
            const int lower = rows[2][xl] + rows[2][x] + rows[2][xr];
            const int upper = rows[0][xl] + rows[0][x] + rows[0][xr];
            // 32768 stands for no slope. With factor 1 a difference of 1600 gives 1600 >> 4 = 100
            // and is stored as 32868. The largest difference, 3 x 65535, gives 12287 at factor 1,
            // so the clamp below matters for larger factors.
            const int gx = (static_cast<int>(job.factor * static_cast<float>(right - left)) >> 4) + 32768;
            const int gy = (static_cast<int>(job.factor * static_cast<float>(lower - upper)) >> 4) + 32768;
            gxPlane[y * w + x] = static_cast<std::uint16_t>(std::clamp(gx, 0, 65535));
            gyPlane[y * w + x] = static_cast<std::uint16_t>(std::clamp(gy, 0, 65535));
        }
    }
}

struct PhongJob
{
    float exponent;
    float power[3];
};

// The row range counts table entries here, not image rows: entry a holds the result for the input
// a / 65535.
void TaskPhong(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const PhongJob*>(tfp.task_data);
    for (int a = tfp.y_start; a < tfp.y_end; ++a)
    {
        const float v = static_cast<float>(a) * kInv;
        // The offset puts the highlight factor between 0.5 and 1.5, so the relief darkens steep
        // spots as well as brightening flat ones.
        g_specular[a] = std::pow(v, job.exponent) + 0.5f;
        for (int c = 0; c < 3; ++c)
            g_gamma[c][a] = std::pow(v, job.power[c]);
    }
}

struct UVJob
{
    const std::uint8_t* texture;
    std::uint8_t* uv;
    int width, height;
};

void TaskUVGrey(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const UVJob*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(job.width);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (std::size_t x = 0; x < w; ++x)
        {
            const std::uint8_t* t = job.texture + (y * w + x) * 3;
            job.uv[(y * w + x) * 3 + 1] = static_cast<std::uint8_t>((t[0] + t[1] + t[2]) / 3);
        }
}

// Sums the grey differences between mirrored neighbours in a square window around the texel. It
// reads byte 1 and writes bytes 0 and 2, so map and result can share one buffer.
void TaskUVGradient(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const UVJob*>(tfp.task_data);
    const int w = job.width, h = job.height;
    // The shift follows the window size so that slopes come out alike: a ramp of one grey level
    // per texel sums to 7 x (2 + 4 + 6) = 84, >> 4 = 5 in the small window, and to 9 x (2 + 4 + 6
    // + 8) = 180, >> 5 = 5 in the large one.
    const int half = w < 500 ? 3 : 4;
    const int shift = w < 500 ? 4 : 5;
    // Wrapped reads let the slopes continue across the texture's edges, matching its tiled use.
    auto grey = [&](int x, int y)
    { return static_cast<int>(job.uv[(static_cast<std::size_t>(Wrap(y, h)) * w + Wrap(x, w)) * 3 + 1]); };
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            int ex = 0, ey = 0;
            for (int j = -half; j <= half; ++j)
                for (int i = 1; i <= half; ++i)
                {
                    ex += grey(x + i, y + j) - grey(x - i, y + j);
                    ey += grey(x + j, y + i) - grey(x + j, y - i);
                }
            std::uint8_t* out = job.uv + (static_cast<std::size_t>(y) * w + x) * 3;
            // Clamping to -127..127 before adding 128 keeps the byte in 1..255, with 128 for no
            // slope.
            out[0] = static_cast<std::uint8_t>(std::clamp(ex >> shift, -127, 127) + 128);
            out[2] = static_cast<std::uint8_t>(std::clamp(ey >> shift, -127, 127) + 128);
        }
}

// Fills n perspective weights for a setting v. Below 0.5 in size the ramp is a straight line with
// a peak of about 2|v|, rising towards the last entry for positive v and falling from the first
// for negative v. From 0.5 on it becomes a tent with a peak of about 1 that moves inwards from
// that end.
void Ramp(float* ramp, int n, float v)
{
    // A single entry would make n - 1 zero, so the divisor is held at 1.
    const float last = static_cast<float>(std::max(n - 1, 1));
    if (v == 0.0f)
    {
        std::fill(ramp, ramp + n, 0.0f);
        return;
    }
    if (v > 0.0f && v < 0.5f)
    {
        for (int i = 0; i < n; ++i)
            ramp[i] = 2.0f * v * static_cast<float>(i) / last;
        return;
    }
    if (v < 0.0f && v > -0.5f)
    {
        for (int i = 0; i < n; ++i)
            ramp[i] = 2.0f * std::fabs(v) * static_cast<float>(n - i) / last;
        return;
    }
    // v = 0.75 with n = 100 gives r = 0.5 and o = 50: the weights climb from 0.5 to 1 over entries
    // 0..49 and then fall back to about 0.51. At v = 0.5, r is 0 and o is n, which is the plain
    // rising line, so the two forms join there.
    const float r = (std::fabs(v) - 0.5f) * 2.0f;
    const bool positive = v >= 0.5f;
    const int o = positive ? static_cast<int>(static_cast<float>(n) - static_cast<float>(n) * r)
                           : static_cast<int>(static_cast<float>(n) * r);
    const float first = positive ? r : 1.0f - r;
    const float second = positive ? 1.0f - r : r;
    for (int i = 0; i < n; ++i)
        ramp[i] =
            i < o ? first + static_cast<float>(i) / static_cast<float>(std::max(o - 1, 1)) * second
                  : second + static_cast<float>(n - i) / static_cast<float>(std::max(n - o - 1, 1)) * first;
}

// One row of the sampling kernel: its offset and half-width.
struct KernelRow
{
    int offset, half;
};

// Sample pattern of one pixel. samples must equal the sum of 2 x half + 1 over the rows, because
// the texture pass divides by it; quality 3 has 1 + 3 + 5 + 3 + 1 = 13.
struct Kernel
{
    KernelRow rows[5];
    int count;
    float spacing;
    int samples;
};

// With a spacing of 1/3 or 0.2 the outermost row or column lies 1/3 or 0.4 pixels from the centre,
// so the pattern stays inside its own pixel.
Kernel KernelOf(int quality)
{
    switch (quality)
    {
    case 1:
        return {{{-1, 0}, {0, 1}, {1, 0}}, 3, 1.0f / 3.0f, 5};
    case 2:
        return {{{-1, 1}, {0, 1}, {1, 1}}, 3, 1.0f / 3.0f, 9};
    case 3:
        return {{{-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}}, 5, 0.2f, 13};
    case 4:
        return {{{-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 1}}, 5, 0.2f, 21};
    default:
        return {{{0, 0}}, 1, 0.0f, 1};
    }
}

// Read by all tasks of one call and changed by none. The ramps, the plane and the map are borrowed
// and must outlive the tasks.
struct TextureJob
{
    const SPEffectParams* params;
    SPLayerJob layer;
    const std::uint8_t* texture;
    const std::uint8_t* uv;
    int tw, th;
    const float* columnRamp;
    const float* rowRamp;
    Kernel kernel;
    // Worked out once per call: kx and ky are texels per image pixel, dx and dy the texel shift
    // per luminance unit, kappa the contrast gain, sigma the weight of the image's own slopes and
    // phi the share of lighting in the shade.
    float kx, ky, dx, dy, kappa, brightness, lift, sigma, phi;
    float offsetX, offsetY;
    float colorSource;
    int method;
    int top, bottom, left, right, step;
};

// Reads the ramp between two entries by linear interpolation. Kernel samples can lie before the
// first or behind the last entry; at -0.4 both the index and f clamp to 0, so the end value is
// returned.
float RampAt(const float* ramp, int n, float pos)
{
    const int i0 = std::clamp(static_cast<int>(std::floor(pos)), 0, n - 1);
    const int i1 = std::min(i0 + 1, n - 1);
    const float f = std::clamp(pos - static_cast<float>(i0), 0.0f, 1.0f);
    return ramp[i0] + (ramp[i1] - ramp[i0]) * f;
}

// Works on a comb of columns, x_start, x_start + step and so on, over the full height of the area.
// The tasks start at different columns below one step, so no two write the same pixel, and a mask
// painted in one spot still spreads over the threads.
template <bool Layered> void TaskTexture(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const TextureJob*>(tfp.task_data);
    const SPEffectParams& p = *job.params;
    const int width = p.imageWidth, height = p.imageHeight;
    const std::size_t planeSize = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::uint16_t* lum = job.layer.plane;
    const std::uint16_t* gxPlane = lum + planeSize;
    const std::uint16_t* gyPlane = lum + 2 * planeSize;
    const float halfW = static_cast<float>(width) / 2.0f, halfH = static_cast<float>(height) / 2.0f;
    const float norm = 1.0f / (static_cast<float>(job.kernel.samples) * 65535.0f);
    for (int x = tfp.x_start; x < job.right; x += job.step)
        for (int y = job.top; y < job.bottom; ++y)
        {
            const int m = MP_SPMaskAt(job.layer, x, y);
            if (m == 0) continue;
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            const float l = lum[index];
            // Bright pixels shift the texture further than dark ones, which bends it along the
            // image; an offset of 1 moves it by one whole texture size.
            const float ox = l * job.dx + static_cast<float>(job.tw) * job.offsetX;
            const float oy = l * job.dy + static_cast<float>(job.th) * job.offsetY;
            MP_TextureSums sums{{0, 0, 0, 0, 0}};
            for (int row = 0; row < job.kernel.count; ++row)
            {
                const KernelRow kr = job.kernel.rows[row];
                const float ys = static_cast<float>(y) + static_cast<float>(kr.offset) * job.kernel.spacing;
                const float ry = RampAt(job.rowRamp, height, ys);
                for (int k = -kr.half; k <= kr.half; ++k)
                {
                    const float xs = static_cast<float>(x) + static_cast<float>(k) * job.kernel.spacing;
                    const float rx = RampAt(job.columnRamp, width, xs);
                    // The ramps are scaled so that rx + ry stays at about 1 or less. The 0.001
                    // keeps the divisor above zero at that limit, where the factor reaches about
                    // 1000; without perspective it is 1 / 1.001.
                    const float pi = 1.0f / (1.0f - rx - ry + 0.001f);
                    // Coordinates count from the image centre, so scale and perspective act around
                    // it.
                    const float u = pi * job.kx * (xs - halfW) - ox;
                    const float v = pi * job.ky * (ys - halfH) - oy;
                    MP_SampleTextureTiled(u, v, job.tw, job.th, job.texture, job.uv, &sums);
                }
            }
            float t[3];
            for (int c = 0; c < 3; ++c)
            {
                const float mean = static_cast<float>(sums.v[c]) * norm;
                // Spreads or squeezes around 0.5. Contrast 0.5 gives kappa 1, so a mean of 0.75
                // becomes 1; contrast -1 gives kappa -0.75 and turns 0.75 into 0.5625.
                t[c] = std::clamp(mean + job.kappa * (mean - 0.5f), 0.0f, 1.0f);
                t[c] = g_gamma[c][static_cast<int>(65535.0f * t[c]) & 0xFFFF];
            }
            const float ux = static_cast<float>(sums.v[3]) * norm;
            const float uy = static_cast<float>(sums.v[4]) * norm;
            std::uint16_t* dst = p.destination + index * 3;
            const float c[3] = {dst[0] * kInv, dst[1] * kInv, dst[2] * kInv};
            // The texture is lit by the pixel beneath it: its strongest channel plus 1.5 times the
            // luminance of plane 0. lift adds a little texture even on black pixels.
            const float beta = (std::max({c[0], c[1], c[2]}) + l * kInv * 1.5f + job.lift) * job.brightness;
            const float textured[3] = {t[0] * beta, t[1] * beta, t[2] * beta};
            float sum = c[0] + c[1] + c[2];
            // A black pixel would make the next line divide by zero.
            if (!(sum > 0.0f)) sum = 0.001f;
            // Brings the pixel's own colour to the brightness of the textured one: channel sums of
            // 1.5 over 0.75 double the pixel when colorSource is 0. At colorSource 1 the factor is
            // 0 and the texture's colour remains alone.
            const float q = (textured[0] + textured[1] + textured[2]) / sum * (1.0f - job.colorSource);
            // The slopes of the texture and of the image add up to one surface tilt; 0.5 from the
            // map and 32768 in the planes count as flat.
            const float nx = (1.0f - 2.0f * ux) + (static_cast<float>(gxPlane[index]) - 32768.0f) * job.sigma;
            const float ny = (1.0f - 2.0f * uy) + (static_cast<float>(gyPlane[index]) - 32768.0f) * job.sigma;
            // A flat spot reads entry 65535, the top of the table; slopes of 1 in both directions
            // read 65535 / 3 = 21845, a dimmer entry.
            const float spec = g_specular[static_cast<int>(65535.0f / (1.0f + nx * nx + ny * ny)) & 0xFFFF];
            const float a = static_cast<float>((static_cast<std::int64_t>(m) * job.layer.k) >> 14) / 65535.0f;
            // shade already contains a, which is why the mixes below weight just the old pixel
            // with 1 - a. With phi 0 the lighting drops out and shade equals a.
            const float shade = (spec * job.phi + (1.0f - job.phi)) * a;
            if (!Layered)
            {
                // Table entries reach 1.5, so the lit sum can exceed 1 and is clamped before it
                // goes back to 16 bits.
                for (int i = 0; i < 3; ++i)
                    dst[i] = static_cast<std::uint16_t>(
                        std::clamp(shade * (textured[i] * job.colorSource + c[i] * q) + c[i] * (1.0f - a),
                                   0.0f, 1.0f) *
                        65535.0f);
                continue;
            }
            MP_RGBf mix{0, 0, 0};
            float* mixed[3] = {&mix.r, &mix.g, &mix.b};
            // MP_LayerMethod gets the unlit mix, held to 0..1; lighting and strength are applied
            // to its result afterwards.
            for (int i = 0; i < 3; ++i)
                *mixed[i] = std::clamp(c[i] * q + textured[i] * job.colorSource, 0.0f, 1.0f);
            const MP_RGBf layered = MP_LayerMethod({c[0], c[1], c[2]}, mix, job.method);
            const float out[3] = {layered.r, layered.g, layered.b};
            for (int i = 0; i < 3; ++i)
                dst[i] = static_cast<std::uint16_t>(
                    std::clamp(shade * out[i] + c[i] * (1.0f - a), 0.0f, 1.0f) * 65535.0f);
        }
}

// The range test comes first, so the getters are not asked for a slot outside the table. The map
// tasks step through the texture three bytes at a time and rely on the last test.
bool HasRGB24Texture(int slot)
{
    return slot >= 0 && slot < MP_MAX_TEXTURES && MP_GetTextureData(slot) && MP_GetTextureWidth(slot) > 0 &&
           MP_GetTextureHeight(slot) > 0 && MP_GetTextureBytesPerPixel(slot) == 3;
}

} // namespace

// plane must hold three image-sized planes. Outside the enlarged and clipped area planes 1 and 2
// keep their old values, while the reads of plane 0 go one pixel beyond it.
void MP_CalcGradientFromLuminanceMap(const SPEffectParams* params, std::uint16_t* plane, int left, int top,
                                     int right, int bottom, int margin, float factor)
{
    if (!params || !plane || params->imageWidth <= 0 || params->imageHeight <= 0) return;
    GradientJob job{plane, params->imageWidth, params->imageHeight, factor};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    tfp.x_start = std::max(0, left - margin);
    tfp.x_end = std::min(params->imageWidth, right + margin);
    if (tfp.x_end <= tfp.x_start) return;
    RunPerThread(TaskGradient, tfp, std::max(0, top - margin),
                 std::min(params->imageHeight, bottom + margin));
}

void MP_CalcSPTexturePhongTable(const SPEffectParams* params, int index)
{
    if (!params || index < 0 || index >= SP_TEXTURE_MASKS) return;
    const SPEffectParams& p = *params;
    const float s = std::pow((p.textureSpecularity[index] - 1.0f) / 255.0f, 1.5f);
    // Image pixels per mask pixel; the + 1 rules out a zero divisor.
    const float area = static_cast<float>(p.imageWidth) * static_cast<float>(p.imageHeight) /
                       (static_cast<float>(p.maskWidth) * static_cast<float>(p.maskHeight) + 1.0f);
    PhongJob job;
    // With an area ratio near 1 the exponent runs from 1.2 at specularity 1 to 52.2 at 256, so
    // higher settings give a narrower highlight.
    job.exponent = (s * 255.0f + 1.0f) * area * 0.2f + 1.0f;
    // The setting is turned round: 0.5 gives power 1, which changes nothing, 1 gives 0.005, very
    // bright, and 0 gives 1.995.
    const float gamma[3] = {(1.0f - p.textureGammaR[index]) * 1.99f + 0.005f,
                            (1.0f - p.textureGammaG[index]) * 1.99f + 0.005f,
                            (1.0f - p.textureGammaB[index]) * 1.99f + 0.005f};
    for (int c = 0; c < 3; ++c)
    {
        // Changes in the other two channels lower this one's power by half their size. Red at 1
        // and the others at 0.5 give red 0.005, and green and blue 1 - 0.995 / 2 = 0.5025. The
        // difference can go below zero, hence the clamp.
        const float others = std::fabs(1.0f - gamma[(c + 1) % 3]) + std::fabs(1.0f - gamma[(c + 2) % 3]);
        job.power[c] = std::clamp(gamma[c] - others * 0.5f, 0.0f, 4.0f);
    }
    TaskFuncParams tfp;
    tfp.task_data = &job;
    RunPerThread(TaskPhong, tfp, 0, 65536);
}

const float* MP_SPSpecularTable()
{
    return g_specular;
}

const float* MP_SPGammaTable(int channel)
{
    return g_gamma[std::clamp(channel, 0, 2)];
}

std::uint8_t* MP_CalcSPTextureUVMap(const SPEffectParams* params, int index)
{
    if (!params || index < 0 || index >= SP_TEXTURE_MASKS) return nullptr;
    const int slot = params->textureSlot[index];
    if (slot < 0 || slot >= MP_MAX_TEXTURES) return nullptr;
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    // A size of 0 counts as 1, so an empty slot still asks for 3 bytes and null is left to mean
    // that no buffer could be had.
    auto* uv = static_cast<std::uint8_t*>(MP_GetScratchBuffer(
        static_cast<std::uint64_t>(std::max(tw, 1)) * static_cast<std::uint64_t>(std::max(th, 1)) * 3));
    if (!uv || !HasRGB24Texture(slot)) return uv;
    UVJob job{static_cast<const std::uint8_t*>(MP_GetTextureData(slot)), uv, tw, th};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    // The two passes need the wait between them: TaskUVGradient looks at neighbouring rows whose
    // grey another task writes.
    RunPerThread(TaskUVGrey, tfp, 0, th);
    RunPerThread(TaskUVGradient, tfp, 0, th);
    return uv;
}

void MP_CalcSPPerspectiveRamps(float* columnRamp, float* rowRamp, int width, int height,
                               const SPEffectParams* params, int index)
{
    if (!columnRamp || !rowRamp || !params || index < 0 || index >= SP_TEXTURE_MASKS || width <= 0 ||
        height <= 0)
        return;
    Ramp(columnRamp, width, params->texturePerspectiveH[index]);
    Ramp(rowRamp, height, params->texturePerspectiveV[index]);
    // Both ramps share one divisor, so their balance is kept while the largest rx + ry becomes 1.
    // Two peaks of 1 turn into 0.5 each.
    const float sum =
        *std::max_element(columnRamp, columnRamp + width) + *std::max_element(rowRamp, rowRamp + height);
    if (sum > 1.0f)
    {
        for (int i = 0; i < width; ++i)
            columnRamp[i] /= sum;
        for (int i = 0; i < height; ++i)
            rowRamp[i] /= sum;
    }
}

int MP_SPTextureSampleCount(int quality)
{
    return KernelOf(quality).samples;
}

// Unusable input, a slot without an RGB texture or missing memory for the ramps leaves the
// destination unchanged. columnMap and rowMap are not tested and need an entry for each column and
// row of the area.
void MP_CalcSPEffects_TextureMask(const SPEffectParams* params, int index, int left, int top, int right,
                                  int bottom, int width, int height, const int* columnMap, const int* rowMap,
                                  const std::uint16_t* plane, const std::uint8_t* uvMap)
{
    if (!params || !params->destination || !plane || !uvMap || index < 0 || index >= SP_TEXTURE_MASKS ||
        !params->textureMask[index] || width <= 0 || height <= 0 || right <= left || bottom <= top)
        return;
    const SPEffectParams& p = *params;
    const int slot = p.textureSlot[index];
    if (!HasRGB24Texture(slot)) return;
    std::unique_ptr<float[]> columnRamp(new (std::nothrow) float[static_cast<std::size_t>(width)]);
    std::unique_ptr<float[]> rowRamp(new (std::nothrow) float[static_cast<std::size_t>(height)]);
    if (!columnRamp || !rowRamp) return;
    MP_CalcSPPerspectiveRamps(columnRamp.get(), rowRamp.get(), width, height, params, index);

    TextureJob job;
    job.params = params;
    job.layer.params = params;
    job.layer.mask = p.textureMask[index];
    job.layer.k = static_cast<int>(p.textureIntensity[index] * 16384.0f);
    job.layer.columnMap = columnMap;
    job.layer.rowMap = rowMap;
    job.layer.plane = plane;
    job.texture = static_cast<const std::uint8_t*>(MP_GetTextureData(slot));
    job.uv = uvMap;
    job.tw = MP_GetTextureWidth(slot);
    job.th = MP_GetTextureHeight(slot);
    job.columnRamp = columnRamp.get();
    job.rowRamp = rowRamp.get();
    job.kernel = KernelOf(p.textureQuality[index]);
    // Both axes are measured against the longer side, so an unstretched texture at scale 1 spans
    // that side about once and keeps one common scale.
    const float lambda = static_cast<float>(std::max(width, height) - 1);
    // Both halves meet at 1 for s = 0. s = 1 gives 9, s = -0.5 gives 0.55 and s = -1 gives 0.1, so
    // the factor stays above zero over the whole range.
    auto stretch = [](float s)
    { return s >= 0.0f ? (1.0f + 2.0f * s) * (1.0f + 2.0f * s) : 0.9f * (1.0f + s) + 0.1f; };
    const float scale = p.textureScale[index];
    job.kx = static_cast<float>(job.tw) * scale * stretch(p.textureScaleH[index]) / lambda;
    job.ky = static_cast<float>(job.th) * scale * stretch(p.textureScaleV[index]) / lambda;
    // Divided by 65535 because the result is multiplied by a 16-bit luminance. Scale 4, distortion
    // 0.1 and a texture 512 wide shift it by 102.4 texels at white.
    job.dx = (1.0f + scale / 4.0f) * p.textureDistortH[index] * static_cast<float>(job.tw) / 65535.0f;
    job.dy = (1.0f + scale / 4.0f) * p.textureDistortV[index] * static_cast<float>(job.th) / 65535.0f;
    const float contrast = p.textureContrast[index];
    job.kappa = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
    // 0 gives 0, 1 gives 0.707 and 2 gives 2.
    job.brightness = 2.0f * std::pow(p.textureLuminance[index] * 0.5f, 1.5f);
    job.lift = p.textureSpecularity[index] / 2048.0f;
    job.sigma = p.textureStructure[index] * 1000.0f / 65535.0f;
    // Specularity or structure, whichever asks for more, sets how far the lighting counts.
    // Specularity 1 with structure 0 gives 0 and switches the relief off.
    job.phi = std::max(std::sqrt(std::max(0.0f, (p.textureSpecularity[index] - 1.0f) / 255.0f)),
                       std::sqrt(std::max(0.0f, p.textureStructure[index] * 0.5f)));
    job.offsetX = p.textureOffsetH[index];
    job.offsetY = p.textureOffsetV[index];
    job.colorSource = p.textureColorSource[index];
    job.method = p.textureLayerMethod[index];
    job.top = top;
    job.bottom = bottom;
    job.left = left;
    job.right = right;
    job.step = Threads();

    TaskFuncParams tfp;
    tfp.task_data = &job;
    const MP_TaskFunc func = job.method > 0 ? TaskTexture<true> : TaskTexture<false>;
    // An area narrower than the thread count gets one task per column.
    for (int i = 0; i < job.step && left + i < right; ++i)
    {
        tfp.x_start = left + i;
        MP_StartTask(func, tfp);
    }
    // The ramps and the job belong to this call, so it cannot return while a task still reads
    // them.
    MP_WaitForAllTasks();
}
