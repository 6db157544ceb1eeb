/*
 * Non-local means on 16-bit RGB: a pixel becomes the weighted mean of the candidates in a diamond
 * around it, where a candidate weighs more the closer its surrounding patch resembles the pixel's
 * own. A head first gets its memory, fills the shared tables MP_WorkLUT and MP_CurveLUT, then
 * converts the source to floats, and only then starts row tasks in rounds. The row tasks read
 * those tables and the float copy but not the source, so table phase and conversion must be
 * complete before them. They either move the pixel towards its mean or, for sharpening, away from
 * it.
 */
#include "engine/detail/denoise_nlm.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace
{
// 65537 / 2^32: a 16-bit sample as a fraction, a hair below 1 / 65535.
constexpr float kUnit = 0.000015259022f;
// Sizes the patch weight array of the luminance rows and serves as the index of its centre, so it
// must not fall below the largest KC in use, which is 3.
constexpr int kMaxLumPatch = 5;
// Bounds the distance table: at radius 100 one task's slice has 201 x 201 = 40401 entries.
constexpr int kMaxLumSearch = 100;
// Bounds patch and search radius in the per-channel rows, whose weight arrays live on the task's
// stack.
constexpr int kMaxRGBRadius = 20;

// The downcast is unchecked. It holds only for tasks whose parameters were prepared from an
// MP_NLMContext, as both heads below do.
const MP_NLMContext& NLM(const TaskFuncParams& tfp)
{
    return static_cast<const MP_NLMContext&>(MP_HeadContext(tfp));
}

// A patch distance as an index into MP_WorkLUT. Luminance weights summing above 1 (or a NaN from
// a record far outside its ranges) would reach past the table: held to its last entry.
inline int DistanceIndex(float v)
{
    // Written as a negated comparison because a NaN compares false with everything and so lands
    // here, before the cast to int, which is undefined for a NaN.
    if (!(v < 65535.0f)) return 65535;
    return v > 0.0f ? static_cast<int>(v) : 0;
}

// Slider block 1 as the member's quality: 0..9, or 1..50 for the U2HD members.
int Quality(const Params* p, bool u2hd)
{
    // The HD bounds 0 and 9 are also the ends of kHDKernel, which Radii indexes without a check of
    // its own.
    return u2hd ? MP_SliderInt(p->p[1][0] * 49.0f + 1.0f + 0.001f, 1, 50)
                : MP_SliderInt(p->p[1][0] * 9.0f + 0.1f, 0, 9);
}

// h of the strength slider: (1 - sqrt(1 - s)) * p^2 * s * factor + 0.000001 with the preview
// scale s, which lowers it twice on a small preview. A scale above 1 counts as 1.
float FilterStrength(const Params* p, float factor)
{
    // At s = 1 the root is 0 and h is p^2 x factor. At s = 0.75 the root is 0.5 and h falls to
    // 0.375 p^2 x factor. The added 0.000001 keeps h above zero at strength 0, since FillWeights
    // divides by h squared.
    const float s = p->previewscalingfactor;
    const float noisefaktor = p->p[0][0] * p->p[0][0] * s;
    const float root = std::sqrt(std::max(0.0f, 1.0f - s));
    return (1.0f - root) * (noisefaktor * factor) + 0.000001f;
}

// Chooses both the scale of the quality slider and the formula that turns the quality into radii.
enum class Member
{
    HD,
    UHD,
    U2HD,
};

// Patch radius K and search radius L of a member at a quality.
void Radii(Member m, int quality, int* K, int* L)
{
    // Indexed by quality: only the two lowest settings use the small patch of radius 1.
    static constexpr int kHDKernel[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    // Search radii run from 1 to 10 for HD, 11 to 20 for UHD and 1 to 50 for U2HD, so U2HD at low
    // quality searches a smaller window than UHD does.
    switch (m)
    {
    case Member::HD:
        *K = kHDKernel[quality];
        *L = quality + 1;
        break;
    case Member::UHD:
        *K = 2;
        *L = quality + 11;
        break;
    case Member::U2HD:
        *K = 2;
        *L = quality;
        break;
    }
}

// Weights of the table phase: entry i = exp(-(i / 65535)^2 / h^2); entry 0 is 1 for any h.
void FillWeights(int start, int end, float h)
{
    // With h = 0.000001, q is about 1e12 and entry 1 is already exp(-233), which is 0 as a float.
    // Only candidates whose distance truncates to 0 then count, and the filter has next to no
    // effect.
    const float q = 1.0f / (h * h);
    for (int i = start; i < end; ++i)
    {
        const float d = static_cast<float>(i) * kUnit;
        // Entry 0 is set directly because 0 times an infinite q would be NaN. The row tasks depend
        // on it: a pixel compared with itself has distance 0 and thus weight 1, which keeps their
        // weight sums from being zero.
        MP_WorkLUT[i] = i == 0 ? 1.0f : std::exp(-(d * d) * q);
    }
}

// One point of a patch: its offset, its weight and its place in the float image.
struct PatchPoint
{
    int dx;
    int dy;
    float w;
    // Counted in floats, not pixels, and relative to the pixel's first channel. With width 100 and
    // 4 channels the point dx = -1, dy = 1 lies at (100 - 1) x 4 = 396.
    std::ptrdiff_t offset;
};

// w(dx, dy) = exp(-(dx^2 + dy^2) / a^2).
inline float PatchWeight(int dx, int dy, float invA2)
{
    // With a = 1, as both heads set it, the centre weighs 1, a direct neighbour 0.368 and a
    // diagonal one 0.135.
    return std::exp(-static_cast<float>(dx * dx + dy * dy) * invA2);
}

// The fixed patch of interior pixels: points with |dx| + |dy| <= K (and |dx|, |dy| <= `cut`), in
// rows and then columns, each weight scaled by 65535 / (sum of the weights).
int InteriorPatch(int K, int cut, float invA2, int width, int channels, PatchPoint* out)
{
    // The caller must provide room for the whole patch, as nothing here checks the size of `out`.
    // Without a cut that is 2 K^2 + 2 K + 1 points.
    int n = 0;
    float sum = 0.0f;
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
        {
            // For K = 3 the diamond has 25 points; a cut of 2 drops the four at distance 3 along
            // the axes and leaves 21.
            if (std::abs(dx) + std::abs(dy) > K || std::abs(dx) > cut || std::abs(dy) > cut) continue;
            const float w = PatchWeight(dx, dy, invA2);
            out[n++] = {dx, dy, w, (static_cast<std::ptrdiff_t>(dy) * width + dx) * channels};
            sum += w;
        }
    // Folding the normalisation and the table scale into the weights spares a division per
    // candidate. The sum of weight times squared difference is then an index into MP_WorkLUT: a
    // patch that differs by 0.5 throughout gives 0.25 x 65535, entry 16383.
    const float scale = 65535.0f / sum;
    for (int i = 0; i < n; ++i)
        out[i].w *= scale;
    return n;
}

// The centre patch clipped to the image and the rows of the search window that keep every
// candidate's patch (with the same clipping) inside it.
struct Window
{
    int kx0, kx1, ky0, ky1; // patch offsets
    int ly0, ly1;           // candidate row offsets
};

// For x = 1, y = 0, K = 2, L = 3 in a large image the patch keeps columns -1..2 and rows 0..2.
// Candidate rows then run from 0 to 3, because a candidate above row 0 would take its patch out of
// the image. Offset 0 is always within the range, so the pixel is its own candidate even in a
// corner.
inline Window ClipWindow(int x, int y, int width, int height, int K, int L)
{
    Window w;
    w.kx0 = std::max(0, x - K) - x;
    w.kx1 = std::min(width - 1, x + K) - x;
    w.ky0 = std::max(0, y - K) - y;
    w.ky1 = std::min(height - 1, y + K) - y;
    // The limit is applied to the outermost patch row and not to the candidate itself, so the
    // pixel loops need no bounds test.
    w.ly0 = std::max(0, y + w.ky0 - L) - (y + w.ky0);
    w.ly1 = std::min(height - 1, y + w.ky1 + L) - (y + w.ky1);
    return w;
}

// The candidate columns of window row ym: a diamond row of half-width L - |ym - y| cut so that
// the clipped patches stay inside the image.
inline void WindowColumns(const Window& w, int x, int width, int lline, int* x0, int* x1)
{
    *x0 = x + std::max(0, x + w.kx0 - lline) - (x + w.kx0);
    *x1 = x + std::min(width - 1, x + w.kx1 + lline) - (x + w.kx1);
}

// The result of a pixel: the mean mixed with the pixel by the curve at its luminance, then, in
// the generic rows, the layer method, opacity and local weight.
template <bool Fast>
inline void Finish(const MP_NLMContext& c, std::uint16_t* out, MP_RGBf c0, MP_RGBf ce, float g)
{
    // The geometry weight g has no effect in the Fast variant, which may therefore run only where
    // the head found no layer method, opacity or local weight to apply.
    if (!Fast) ce = MP_BlendWithWeight(c0, ce, g, c.layerMethod, c.opacity);
    MP_StoreSamples(out, ce);
}

// How a row task finishes a pixel from its estimate: the de-noise takes the estimate, the
// sharpening pushes the pixel away from it, c0 + amount (c0 - estimate). Both mix with the pixel
// by the curve value v. A sharpened value can leave 0..1; the store holds it to the sample range
// in both variants.
enum class NLMFinish
{
    DeNoise,
    Sharpen,    // amount 1.2, the luminance members
    SharpenRGB, // amount 1, the per-channel member
};

// For a pixel of 0.5 and an estimate of 0.4 the mirrored value is 0.6. Sharpen extends it by a
// fifth of the step to 0.62, which is 0.5 + 1.2 x 0.1. A curve value of 0.5 then gives 0.56.
template <NLMFinish F> inline MP_RGBf Sharpened(MP_RGBf c0, MP_RGBf est, float v)
{
    MP_RGBf sharp = {2.0f * c0.r - est.r, 2.0f * c0.g - est.g, 2.0f * c0.b - est.b};
    if constexpr (F == NLMFinish::Sharpen)
        sharp = {sharp.r + 0.2f * (sharp.r - c0.r), sharp.g + 0.2f * (sharp.g - c0.g),
                 sharp.b + 0.2f * (sharp.b - c0.b)};
    return {c0.r * (1.0f - v) + sharp.r * v, c0.g * (1.0f - v) + sharp.g * v, c0.b * (1.0f - v) + sharp.b * v};
}

// Handles the columns x_start, x_start + stride and so on of its rows. Candidates are compared by
// luminance alone, and the one weight found applies to red, green and blue, so the channels are
// averaged in step. The patch radius comes from KC; the context's patchRadius is not read here.
template <int KC, bool Fast, NLMFinish F = NLMFinish::DeNoise> void LumRows(TaskFuncParams tfp)
{
    const MP_NLMContext& c = NLM(tfp);
    const Params* p = tfp.params;
    constexpr int K = KC;
    constexpr int cut = KC == 3 ? 2 : KC; // the radius-3 patch leaves out its four tips
    // The same clamp as in MP_DeNoiseLumNLM, which sized the distance tables with it. The two must
    // stay equal or the slices would overlap or run past the end.
    const int L = std::clamp(c.searchRadius, 0, kMaxLumSearch);
    const int width = c.width, height = c.height;
    const int stride = tfp.int_arg2 > 0 ? tfp.int_arg2 : 1;
    const float invA2 = 1.0f / (c.patchShape * c.patchShape);
    // A slice is reserved for the full square although the diamond fills only 2 L^2 + 2 L + 1
    // entries: 221 of 441 for L = 10. x_start picks the slice, so tasks that run together need
    // different x_start values.
    const int side = 2 * L + 1;
    // Without its distance table (a caller that did not give one) a task takes the clipped path
    // everywhere, which gives interior pixels the same distances.
    std::int32_t* table = c.distanceTables && tfp.x_start < stride
                              ? c.distanceTables + static_cast<std::size_t>(tfp.x_start) * side * side
                              : nullptr;

    // Left unscaled, unlike the interior patch, because near an edge the sum of the weights
    // depends on how much of the patch is left.
    float w[2 * kMaxLumPatch + 1][2 * kMaxLumPatch + 1];
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            w[dy + kMaxLumPatch][dx + kMaxLumPatch] = PatchWeight(dx, dy, invA2);
    // A fixed count lets the compiler unroll the patch sums of the interior path.
    constexpr int points = KC == 1 ? 5 : (KC == 2 ? 13 : 21);
    // The count must match what InteriorPatch writes for this K and cut, since the array has no
    // spare room.
    PatchPoint patch[points];
    InteriorPatch(K, cut, invA2, width, 4, patch);

    const float* img = c.floatImage;
    const bool local = p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; x += stride)
        {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const float* px = img + at * 4;
            const MP_RGBf c0 = {px[0], px[1], px[2]};
            const float lum0 = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
            std::uint16_t* out = c.work + at * 3;
            float g = 1.0f;
            if (!Fast && local)
            {
                // A pixel with no local weight skips the costly search, but its samples are still
                // written, because the work buffer need not hold the source yet.
                g = MP_GeometryOpacity(x, y, width, height, c.geometryBlock, p);
                if (g <= 0.0f)
                {
                    MP_StoreSamples(out, c0);
                    continue;
                }
            }
            float lw1r = 0.0f, lw1g = 0.0f, lw1b = 0.0f, lw2 = 0.0f;
            // From K + L pixels inside the border, no candidate's patch can leave the image. For K
            // = 2 and L = 10 that means columns 12 to width - 13.
            const bool interior =
                table && x - K - L >= 0 && x + K + L < width && y - K - L >= 0 && y + K + L < height;
            if (interior)
            {
                // Distances are stored in a first walk over the diamond and turned into weights in
                // a second. The table has no coordinates, so both walks must visit the candidates
                // in exactly the same order.
                std::int32_t* d = table;
                for (int dy = -L; dy <= L; ++dy)
                {
                    const int lline = L - std::abs(dy);
                    for (int dx = -lline; dx <= lline; ++dx)
                    {
                        const float* cand = px + (static_cast<std::ptrdiff_t>(dy) * width + dx) * 4;
                        float sum = 0.0f;
                        for (int k = 0; k < points; ++k)
                        {
                            // Channel 3 of the float image is the luminance computed by
                            // MP_TaskRGB48ToFloatRGBL.
                            const float diff = cand[patch[k].offset + 3] - px[patch[k].offset + 3];
                            sum += patch[k].w * (diff * diff);
                        }
                        *d++ = DistanceIndex(sum);
                    }
                }
                // Back to the first distance for the second walk.
                d = table;
                for (int dy = -L; dy <= L; ++dy)
                {
                    const int lline = L - std::abs(dy);
                    const float* row = px + static_cast<std::ptrdiff_t>(dy) * width * 4;
                    for (int dx = -lline; dx <= lline; ++dx)
                    {
                        const float om = MP_WorkLUT[*d++];
                        const float* cand = row + static_cast<std::ptrdiff_t>(dx) * 4;
                        // The pixel itself adds a weight of 1, so lw2 is at least 1 and the later
                        // divisions are defined.
                        lw2 += om;
                        lw1r += om * cand[0];
                        lw1g += om * cand[1];
                        lw1b += om * cand[2];
                    }
                }
            }
            else
            {
                const Window win = ClipWindow(x, y, width, height, K, L);
                // Applies the radius-3 cut to the rows too, so the clipped path uses the same
                // patch shape as the interior one.
                const int ky0 = std::max(win.ky0, -cut), ky1 = std::min(win.ky1, cut);
                for (int ym = y + win.ly0; ym <= y + win.ly1; ++ym)
                {
                    int xm0, xm1;
                    WindowColumns(win, x, width, L - std::abs(ym - y), &xm0, &xm1);
                    for (int xm = xm0; xm <= xm1; ++xm)
                    {
                        float kw1 = 0.0f, kw2 = 0.0f;
                        for (int ky = ky0; ky <= ky1; ++ky)
                        {
                            const int kline = K - std::abs(ky);
                            // A patch column must satisfy three limits at once: the image edge,
                            // the diamond and the cut.
                            const int kx0 = std::max({win.kx0, -kline, -cut});
                            const int kx1 = std::min({win.kx1, kline, cut});
                            const float* a = img + (static_cast<std::size_t>(ym + ky) * width + xm) * 4 + 3;
                            const float* b = img + (static_cast<std::size_t>(y + ky) * width + x) * 4 + 3;
                            for (int kx = kx0; kx <= kx1; ++kx)
                            {
                                const float wk = w[ky + kMaxLumPatch][kx + kMaxLumPatch];
                                const float diff = a[4 * kx] - b[4 * kx];
                                kw1 += wk * (diff * diff);
                                kw2 += wk;
                            }
                        }
                        // Dividing by the weights actually used keeps edge distances comparable
                        // with interior ones. In a corner with K = 1 the centre and two neighbours
                        // remain, kw2 = 1.736, and the scale is about 37755 instead of 26516. The
                        // centre is always among them, so kw2 is never 0.
                        const float om = MP_WorkLUT[DistanceIndex(65535.0f / kw2 * kw1)];
                        const float* cand = img + (static_cast<std::size_t>(ym) * width + xm) * 4;
                        lw2 += om;
                        lw1r += om * cand[0];
                        lw1g += om * cand[1];
                        lw1b += om * cand[2];
                    }
                }
            }
            // The curve is read at the luminance of the unfiltered pixel: 0 keeps the pixel as it
            // was, 1 takes the full result.
            const float v = MP_CurveLUT[MP_LevelOf(lum0 * 65535.0f)];
            MP_RGBf ce;
            if constexpr (F == NLMFinish::DeNoise)
            {
                // Merges the division by the weight sum with the mix, so one division serves the
                // three channels.
                const float share = v / lw2;
                ce = {c0.r * (1.0f - v) + lw1r * share, c0.g * (1.0f - v) + lw1g * share,
                      c0.b * (1.0f - v) + lw1b * share};
            }
            else
                ce = Sharpened<F>(c0, {lw1r / lw2, lw1g / lw2, lw1b / lw2}, v);
            Finish<Fast>(c, out, c0, ce, g);
        }
}

// Filters red, green and blue separately: each has its own patch distance and weight, so a
// candidate may count fully in one channel and hardly in another. Weights are looked up as soon as
// a distance is known, so no distance table is needed. A task covers whole rows and ignores
// x_start and x_end.
template <bool Fast, NLMFinish F = NLMFinish::DeNoise> void RGBRows(TaskFuncParams tfp)
{
    const MP_NLMContext& c = NLM(tfp);
    const Params* p = tfp.params;
    const int K = std::clamp(c.patchRadius, 0, kMaxRGBRadius);
    // A U2HD quality above 20 asks for a wider search than this; the window then stays at 20.
    const int L = std::clamp(c.searchRadius, 0, kMaxRGBRadius);
    const int width = c.width, height = c.height;
    const float invA2 = 1.0f / (c.patchShape * c.patchShape);
    float w[2 * kMaxRGBRadius + 1][2 * kMaxRGBRadius + 1];
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            w[dy + kMaxRGBRadius][dx + kMaxRGBRadius] = PatchWeight(dx, dy, invA2);
    // The whole diamond of radius K: at most 2 K^2 + 2 K + 1 points.
    PatchPoint patch[2 * kMaxRGBRadius * kMaxRGBRadius + 2 * kMaxRGBRadius + 1];
    // Scaled by three channels per pixel here, matching the image of MP_TaskRGB48ToFloat. K = 2
    // gives 13 points.
    const int points = InteriorPatch(K, K, invA2, width, 3, patch);

    const float* img = c.floatImage;
    const bool local = p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const float* px = img + at * 3;
            const MP_RGBf c0 = {px[0], px[1], px[2]};
            const float lum0 = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
            std::uint16_t* out = c.work + at * 3;
            float g = 1.0f;
            if (!Fast && local)
            {
                // Block 4 is the geometry block RGBHead gives to MP_BeginHead; a change to one
                // needs the other.
                g = MP_GeometryOpacity(x, y, width, height, 4, p);
                if (g <= 0.0f)
                {
                    MP_StoreSamples(out, c0);
                    continue;
                }
            }
            float lw1[3] = {}, lw2[3] = {};
            // The same border test as in LumRows: beyond it the fixed offsets of the patch would
            // read outside the image.
            if (x - K - L >= 0 && x + K + L < width && y - K - L >= 0 && y + K + L < height)
            {
                for (int dy = -L; dy <= L; ++dy)
                {
                    const int lline = L - std::abs(dy);
                    for (int dx = -lline; dx <= lline; ++dx)
                    {
                        const float* cand = px + (static_cast<std::ptrdiff_t>(dy) * width + dx) * 3;
                        float sum[3] = {};
                        for (int k = 0; k < points; ++k)
                        {
                            const float* a = cand + patch[k].offset;
                            const float* b = px + patch[k].offset;
                            for (int ch = 0; ch < 3; ++ch)
                            {
                                const float diff = a[ch] - b[ch];
                                sum[ch] += patch[k].w * (diff * diff);
                            }
                        }
                        for (int ch = 0; ch < 3; ++ch)
                        {
                            // The interior weights already carry the factor 65535 / sum, so the
                            // channel sums serve as indices directly.
                            const float om = MP_WorkLUT[DistanceIndex(sum[ch])];
                            lw2[ch] += om;
                            lw1[ch] += om * cand[ch];
                        }
                    }
                }
            }
            else
            {
                // Near the border the patch is clipped alike for the pixel and its candidates, so
                // only points present in both are compared.
                const Window win = ClipWindow(x, y, width, height, K, L);
                for (int ym = y + win.ly0; ym <= y + win.ly1; ++ym)
                {
                    int xm0, xm1;
                    WindowColumns(win, x, width, L - std::abs(ym - y), &xm0, &xm1);
                    for (int xm = xm0; xm <= xm1; ++xm)
                    {
                        float kw1[3] = {}, kw2 = 0.0f;
                        for (int ky = win.ky0; ky <= win.ky1; ++ky)
                        {
                            const int kline = K - std::abs(ky);
                            const int kx0 = std::max(win.kx0, -kline), kx1 = std::min(win.kx1, kline);
                            const float* a = img + (static_cast<std::size_t>(ym + ky) * width + xm) * 3;
                            const float* b = img + (static_cast<std::size_t>(y + ky) * width + x) * 3;
                            for (int kx = kx0; kx <= kx1; ++kx)
                            {
                                const float wk = w[ky + kMaxRGBRadius][kx + kMaxRGBRadius];
                                for (int ch = 0; ch < 3; ++ch)
                                {
                                    const float diff = a[3 * kx + ch] - b[3 * kx + ch];
                                    kw1[ch] += wk * (diff * diff);
                                }
                                // One weight sum serves the three channels, since patch weights
                                // depend on position only.
                                kw2 += wk;
                            }
                        }
                        const float scale = 65535.0f / kw2;
                        const float* cand = img + (static_cast<std::size_t>(ym) * width + xm) * 3;
                        for (int ch = 0; ch < 3; ++ch)
                        {
                            const float om = MP_WorkLUT[DistanceIndex(scale * kw1[ch])];
                            lw2[ch] += om;
                            lw1[ch] += om * cand[ch];
                        }
                    }
                }
            }
            // One curve value, taken from the luminance, mixes the three channels by the same
            // amount.
            const float v = MP_CurveLUT[MP_LevelOf(lum0 * 65535.0f)];
            MP_RGBf ce;
            if constexpr (F == NLMFinish::DeNoise)
                ce = {v * (lw1[0] / lw2[0]) + (1.0f - v) * c0.r, v * (lw1[1] / lw2[1]) + (1.0f - v) * c0.g,
                      v * (lw1[2] / lw2[2]) + (1.0f - v) * c0.b};
            else
                ce = Sharpened<F>(c0, {lw1[0] / lw2[0], lw1[1] / lw2[1], lw1[2] / lw2[2]}, v);
            Finish<Fast>(c, out, c0, ce, g);
        }
}

// The luminance heads on their member's quality table.
int LumHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
            Member member, bool iter)
{
    const int quality = Quality(params, member == Member::U2HD);
    int K = 0, L = 0;
    Radii(member, quality, &K, &L);
    // The iter member keeps the search radius of its quality but shrinks the patch to radius 1,
    // and reads its settings from blocks 3, 4 and 5 instead of 2, 3 and 4.
    if (iter) K = 1;
    const int shift = iter ? 1 : 0;
    return MP_DeNoiseLumNLM(width, height, source, destination, params,
                            {K, L, 2 + shift, 3 + shift, 4 + shift, member != Member::HD});
}

// Runs the per-channel filter for the de-noise and the sharpening members. The destination is
// first written by the row tasks, so a failed allocation or an abort before them leaves it
// untouched, while an abort between rounds leaves it partly written. Source and destination may be
// one buffer, because the rows read the float copy.
int RGBHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
            Member member, bool sharpen = false)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Twelve bytes are three floats per pixel; the product is formed in 64 bits so that large
    // images do not overflow an int.
    float* image = static_cast<float*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 12));
    if (!image) return MP_OUTOFMEMORY;
    const int quality = Quality(params, member == Member::U2HD);
    MP_NLMContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);
    Radii(member, quality, &c.patchRadius, &c.searchRadius);
    // Must be set before the table phase, which reads h from the context. The factor is three
    // times that of the luminance members.
    c.h = FilterStrength(params, 0.27f);
    c.floatImage = image;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillHDWeightLUT, tfp) || !MP_RunSinglePass(MP_TaskRGB48ToFloat, tfp, height))
        return MP_ABORTED;
    const bool generic = MP_HeadIsGeneric(c, params);
    const MP_TaskFunc task = sharpen ? (generic ? MP_TaskNLMSharpenRGB : MP_TaskNLMSharpenRGBFast)
                                     : (generic ? MP_TaskNLMDeNoiseRGB : MP_TaskNLMDeNoiseRGBFast);
    // The tasks reach c by reference, so these fields may follow the preparation of tfp but must
    // be set before the first row task, and c must outlive the last one.
    c.patchShape = 1.0f;
    c.work = destination;

    const int stripes = MP_UI_GetThreadCount();
    const float H = static_cast<float>(height);
    // Gives a stripe roughly 16 rows: height 1080 with 8 stripes makes 1080 / 128, so 8 rounds. A
    // low image still gets one. More rounds mean more frequent abort checks.
    const int rounds = std::max(1, static_cast<int>(H / static_cast<float>(stripes * 16)));
    int start = 0;
    for (int r = 0; r < rounds; ++r)
    {
        for (int j = 1; j <= stripes; ++j)
        {
            const int end = MP_RoundStripeEnd(height, rounds, stripes, r, j);
            // Small images can yield empty stripes. Since start moves only after a stripe was
            // started, no row is skipped or done twice.
            if (end <= start) continue;
            tfp.x_start = 0;
            tfp.x_end = width;
            tfp.y_start = start;
            tfp.y_end = end;
            MP_StartTask(task, tfp);
            start = end;
        }
        // Waiting comes before the abort test, so no task is still using c or the scratch image
        // when the function returns.
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort()) return MP_ABORTED;
        // Fast settings report only every fourth round, beginning with the first.
        if (quality >= 5 || r % 4 == 0) MP_ReportOperationProgress(static_cast<float>(start) / H);
    }
    return MP_SUCCESS;
}
} // namespace

// The luminance filter with its radii, parameter blocks, table task and finish chosen by the
// caller. Rows are divided into rounds and, within a round, columns are dealt out among the tasks.
// Like the per-channel head it works from a float copy, so work may be the source buffer.
int MP_DeNoiseLumNLM(int width, int height, const std::uint16_t* source, std::uint16_t* work, Params* params,
                     const MP_NLMLumSetup& setup)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // A negative radius counts as 0, which leaves the pixel as its only candidate.
    const int L = std::clamp(setup.searchRadius, 0, kMaxLumSearch);
    const int stripes = MP_UI_GetThreadCount();
    // Every buffer is had before the first task: a run that cannot get one changes nothing.
    float* image = static_cast<float*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 16));
    if (!image) return MP_OUTOFMEMORY;
    const std::size_t side = 2 * static_cast<std::size_t>(L) + 1;
    // One slice per stripe: 8 stripes at L = 10 take 8 x 441 entries. The nothrow form turns a
    // failure into a null pointer that can be returned as an error code. The array is freed on
    // return, after the tasks have been waited for.
    std::unique_ptr<std::int32_t[]> tables(new (std::nothrow) std::int32_t[stripes * side * side]);
    if (!tables) return MP_OUTOFMEMORY;

    MP_NLMContext c;
    MP_BeginHead(c, width, height, source, params, setup.layerBlock, setup.geometryBlock);
    c.curveBlock = setup.curveBlock;
    c.h = FilterStrength(params, 0.09f);
    c.floatImage = image;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // A table task supplied by the caller replaces the default entirely, so it has to fill both
    // MP_WorkLUT and MP_CurveLUT.
    if (!MP_RunTablePhase(setup.table ? setup.table : MP_TaskFillHDLumWeightLUT, tfp) ||
        !MP_RunSinglePass(MP_TaskRGB48ToFloatRGBL, tfp, height))
        return MP_ABORTED;

    const bool generic = MP_HeadIsGeneric(c, params);
    // Indexed by sharpening, then by generic or Fast, then by patch radius less one.
    static constexpr MP_TaskFunc kTasks[2][2][3] = {
        {{MP_TaskNLMDeNoiseLumK1Fast, MP_TaskNLMDeNoiseLumK2Fast, MP_TaskNLMDeNoiseLumK3Fast},
         {MP_TaskNLMDeNoiseLumK1, MP_TaskNLMDeNoiseLumK2, MP_TaskNLMDeNoiseLumK3}},
        // No sharpening table gives patch radius 3.
        {{MP_TaskNLMSharpenLumK1Fast, MP_TaskNLMSharpenLumK2Fast, nullptr},
         {MP_TaskNLMSharpenLumK1, MP_TaskNLMSharpenLumK2, nullptr}}};
    const int K = setup.patchRadius;
    // Null for a radius outside 1..3; the rounds then start no task and leave the work buffer as
    // it is.
    const MP_TaskFunc task = K >= 1 && K <= 3 ? kTasks[setup.sharpen ? 1 : 0][generic ? 1 : 0][K - 1] : nullptr;
    c.patchShape = 1.0f;
    c.patchRadius = K;
    c.searchRadius = L;
    c.work = work;
    c.distanceTables = tables.get();

    const float H = static_cast<float>(height);
    // For 1920 x 1080 F is 1440; 8 stripes give 1440 / 512, so 2 rounds. With the large-window
    // option L = 20 doubles that to 4, while any L below 16 leaves it unchanged.
    const float F = static_cast<float>(std::sqrt(static_cast<double>(width) * height));
    const int n0 = std::max(1, static_cast<int>(F / static_cast<float>(stripes * 64)));
    const int rounds = setup.moreRoundsForLargeWindows ? n0 * std::max(1, L / 8) : n0;
    const float N = static_cast<float>(rounds);
    for (int r = 0; r < rounds; ++r)
    {
        // The end of a round and the start of the next come from the same expression, so the
        // rounds meet without gap or overlap even when the height does not divide evenly.
        const int start = std::max(0, static_cast<int>(static_cast<float>(r) / N * H));
        const int end = std::min(height, static_cast<int>(static_cast<float>(r + 1) / N * H));
        if (end > start && task)
        {
            // The stripes of a round share its rows and take every stripes-th column.
            for (int i = 0; i < stripes && i < width; ++i)
            {
                // With 8 stripes, stripe 3 takes columns 3, 11, 19 and so on. The index also
                // selects the stripe's slice of the distance tables, which is why it stays below
                // the stripe count.
                tfp.x_start = i;
                tfp.x_end = width;
                tfp.y_start = start;
                tfp.y_end = end;
                tfp.int_arg2 = stripes;
                MP_StartTask(task, tfp);
            }
            MP_WaitForAllTasks();
        }
        if (MP_UI_GetAbort()) return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(r + 1) / N);
    }
    return MP_SUCCESS;
}

// In the table phase y_start and y_end are table indices, not image rows. The weights and the
// curve of block 2 are filled over the same range.
void MP_TaskFillHDWeightLUT(TaskFuncParams tfp)
{
    FillWeights(tfp.y_start, tfp.y_end, NLM(tfp).h);
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_CurveLUT, tfp.params->p[2]);
}

// As above, but the curve block comes from the context; the clamp keeps a wrong number from
// indexing beyond block 10.
void MP_TaskFillHDLumWeightLUT(TaskFuncParams tfp)
{
    const MP_NLMContext& c = NLM(tfp);
    FillWeights(tfp.y_start, tfp.y_end, c.h);
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_CurveLUT, tfp.params->p[std::clamp(c.curveBlock, 0, 10)]);
}

// Stores the luminance beside the colours, so that patch comparisons read one float instead of
// weighing three channels for each point.
void MP_TaskRGB48ToFloatRGBL(TaskFuncParams tfp)
{
    const MP_NLMContext& c = NLM(tfp);
    const Params* p = tfp.params;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = first; i < last; ++i)
    {
        const float r = c.source[3 * i] * kUnit, g = c.source[3 * i + 1] * kUnit,
                    b = c.source[3 * i + 2] * kUnit;
        float* out = c.floatImage + 4 * i;
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = p->lumr * r + p->lumg * g + p->lumb * b;
    }
}

// Treats the rows as one run of samples, which relies on the source having no padding between
// rows.
void MP_TaskRGB48ToFloat(TaskFuncParams tfp)
{
    const MP_NLMContext& c = NLM(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; ++i)
        c.floatImage[i] = c.source[i] * kUnit;
}

// Plain functions around the templates, so that they can be stored as MP_TaskFunc. The ones
// without Fast in their name also apply local weights and the layer blend.
void MP_TaskNLMDeNoiseLumK1(TaskFuncParams tfp)
{
    LumRows<1, false>(tfp);
}
void MP_TaskNLMDeNoiseLumK2(TaskFuncParams tfp)
{
    LumRows<2, false>(tfp);
}
void MP_TaskNLMDeNoiseLumK3(TaskFuncParams tfp)
{
    LumRows<3, false>(tfp);
}
void MP_TaskNLMDeNoiseLumK1Fast(TaskFuncParams tfp)
{
    LumRows<1, true>(tfp);
}
void MP_TaskNLMDeNoiseLumK2Fast(TaskFuncParams tfp)
{
    LumRows<2, true>(tfp);
}
void MP_TaskNLMDeNoiseLumK3Fast(TaskFuncParams tfp)
{
    LumRows<3, true>(tfp);
}

void MP_TaskNLMDeNoiseRGB(TaskFuncParams tfp)
{
    RGBRows<false>(tfp);
}
void MP_TaskNLMDeNoiseRGBFast(TaskFuncParams tfp)
{
    RGBRows<true>(tfp);
}

// A table task with the curve in block 7, fit for the `table` entry of a luminance setup because
// it fills both tables.
void MP_TaskFillMaskHDWeightLUT(TaskFuncParams tfp)
{
    FillWeights(tfp.y_start, tfp.y_end, NLM(tfp).h);
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_CurveLUT, tfp.params->p[7]);
}

// Same search and weights as the de-noise rows; only the last step differs, moving the pixel away
// from its mean.
void MP_TaskNLMSharpenLumK1(TaskFuncParams tfp)
{
    LumRows<1, false, NLMFinish::Sharpen>(tfp);
}
void MP_TaskNLMSharpenLumK2(TaskFuncParams tfp)
{
    LumRows<2, false, NLMFinish::Sharpen>(tfp);
}
void MP_TaskNLMSharpenLumK1Fast(TaskFuncParams tfp)
{
    LumRows<1, true, NLMFinish::Sharpen>(tfp);
}
void MP_TaskNLMSharpenLumK2Fast(TaskFuncParams tfp)
{
    LumRows<2, true, NLMFinish::Sharpen>(tfp);
}
void MP_TaskNLMSharpenRGB(TaskFuncParams tfp)
{
    RGBRows<false, NLMFinish::SharpenRGB>(tfp);
}
void MP_TaskNLMSharpenRGBFast(TaskFuncParams tfp)
{
    RGBRows<true, NLMFinish::SharpenRGB>(tfp);
}

// Adds a masked share of the difference between effect and source, in integers. At mixFactor 1 and
// mask 65535, k is 256 and w is 16383, just short of the full 16384: source 20000 and effect 21000
// give 20999. A negative factor pushes away from the effect.
void MP_TaskMaskWeightedMix(TaskFuncParams tfp)
{
    const MP_NLMContext& c = NLM(tfp);
    // The bounds keep the products well within 64 bits; k times a mask sample can already exceed
    // 32.
    const std::int64_t k = MP_SliderInt(c.mixFactor * 256.0f, -(1 << 20), 1 << 20);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = first; i < last; ++i)
    {
        const std::int64_t w = (k * c.mask[i]) >> 10;
        for (int ch = 0; ch < 3; ++ch)
        {
            const std::int64_t s = c.source[3 * i + ch];
            const std::int64_t out = s + (((c.effect[3 * i + ch] - s) * w) >> 14);
            // A factor above 1 or below 0 can carry the result past the sample range, hence the
            // clamp before narrowing.
            c.work[3 * i + ch] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(out, 0, 65535));
        }
    }
}

// The two unnamed arguments are not read: pixels are taken as three packed 16-bit samples whatever
// the caller passes.
int MP_calcPixelDeNoiseLumHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    return LumHead(width, height, source, destination, params, Member::HD, false);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return LumHead(width, height, source, destination, params, Member::UHD, false);
}

int MP_calcPixelDeNoiseLumU2HD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return LumHead(width, height, source, destination, params, Member::U2HD, false);
}

// Uses the HD quality scale, so the search radius is 1 to 10 while the patch stays at 1.
int MP_calcPixelDeNoiseLumIterHD(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    return LumHead(width, height, source, destination, params, Member::HD, true);
}

int MP_calcPixelDeNoiseHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return RGBHead(width, height, source, destination, params, Member::HD);
}

int MP_calcPixelDeNoiseUHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    return RGBHead(width, height, source, destination, params, Member::UHD);
}

// The radii reach 50 here, but RGBRows limits the search to 20.
int MP_calcPixelDeNoiseU2HD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return RGBHead(width, height, source, destination, params, Member::U2HD);
}

// Takes its radii from the HD quality scale and shares strength, curve and layer blocks with the
// per-channel de-noise.
int MP_NLMSharpenRGB(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     Params* params)
{
    return RGBHead(width, height, source, destination, params, Member::HD, true);
}

// Any member number other than 0 and 1 counts as U2HD. K and L must point to valid ints, as they
// are written without a check, and they receive the radii before the row tasks clamp them.
int MP_NLMQualityRadii(const Params* params, int member, int* K, int* L)
{
    const Member m = member == 0 ? Member::HD : (member == 1 ? Member::UHD : Member::U2HD);
    const int quality = Quality(params, m == Member::U2HD);
    Radii(m, quality, K, L);
    return quality;
}
