/*
 * Finds places where an exposure disagrees with a reference level bitmap and lowers the exposure's
 * correction maps there. MP_DeGhost turns the preview into a three-level bitmap with one of the
 * two builders, then walks grids of shrinking blocks over it. Each block that MP_IsGhostBlock
 * accepts is set to 2 in that bitmap, so the grids share it as the record of what is handled, and
 * MP_PaintGhostDisc adds a disc to the preview map and, scaled up, to the full one. Discs add up
 * where they overlap, and the reference is only read.
 */
#include "document/deghost.h"

#include "document/alignment_primitives.h"

#include "engine/core/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace
{
using Weights = MP_IntegerWeights;

inline std::uint32_t WeightedSum(const std::uint16_t* px, const Weights& w)
{
    return px[0] * w.r + px[1] * w.g + px[2] * w.b;
}

// The clamp keeps the result a valid index for the histogram and the class table, which both have
// 16384 entries.
inline int Luminance14(const std::uint16_t* px, const Weights& w)
{
    return std::min(16383, static_cast<int>(WeightedSum(px, w) >> 16));
}

// Shifts six bits further than Luminance14, so 64 of its levels share one here: 6400 to 6463 all
// become 100.
inline int Luminance8(const std::uint16_t* px, const Weights& w)
{
    return std::min(255, static_cast<int>(WeightedSum(px, w) >> 22));
}

// The order matters: a large block claims its pixels before smaller ones look at them, so small
// sizes pick up only what the larger ones left.
constexpr int kBlockSizes[] = {16, 14, 12, 10, 8, 6, 4};
} // namespace

void MP_BuildGhostMTB(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* lower,
                      float* upper)
{
    if (!image || !bitmap || width <= 0 || height <= 0) return;
    const Weights w = MP_IntegerLuminanceWeights();
    std::vector<std::uint32_t> histogram(16384, 0);
    // Samples a grid for the percentiles while the bitmap below still covers every pixel. A width
    // of 1000 gives a step of 2 and 500 columns; below 800 every column counts.
    const int stepx = std::max(1, width / 400);
    const int stepy = std::max(1, height / 400);
    std::int64_t n = 0;
    for (int y = 0; y < height; y += stepy)
        for (int x = 0; x < width; x += stepx)
        {
            ++histogram[static_cast<std::size_t>(
                Luminance14(image + (static_cast<std::size_t>(y) * width + x) * 3, w))];
            ++n;
        }
    const std::int64_t q45 = n * 45 / 100;
    const std::int64_t q55 = n * 55 / 100;
    // These defaults survive when no bin crosses the percentile, for instance when level 0 alone
    // holds 45 % of the samples. MP_DeGhost rejects levels so close to 0 or 1.
    float l45 = 0.0f, l55 = 1.0f;
    bool found45 = false, found55 = false;
    std::int64_t running = 0;
    for (int i = 0; i < 16383; ++i)
    {
        running += histogram[static_cast<std::size_t>(i)];
        const std::int64_t next = running + histogram[static_cast<std::size_t>(i + 1)];
        // Picks the bin just before the one where the running count reaches the percentile. With
        // 100 samples, a count of 40 up to bin 100 and 10 more in bin 101, q45 is 45, and i = 100
        // matches because 40 < 45 <= 50. The loop stops at 16382 so that i + 1 stays inside the
        // histogram.
        if (!found45 && running < q45 && q45 <= next)
        {
            l45 = static_cast<float>(i) / 16383.0f;
            found45 = true;
        }
        if (!found55 && running < q55 && q55 <= next)
        {
            l55 = static_cast<float>(i) / 16383.0f;
            found55 = true;
        }
    }
    const int t45 = static_cast<int>(l45 * 16383.0f);
    const int t55 = static_cast<int>(l55 * 16383.0f);
    // One class per level, so a pixel costs a single lookup. Both thresholds belong to the
    // uncertain class: with t45 = 100 and t55 = 120, level 99 gives 0, 100 to 120 give 2, and 121
    // gives 1.
    std::uint8_t table[16384];
    for (int j = 0; j < 16384; ++j)
        table[j] = j > t55 ? 1 : (j < t45 ? 0 : 2);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    for (std::size_t p = 0; p < pixels; ++p)
        bitmap[p] = table[Luminance14(image + 3 * p, w)];
    if (lower) *lower = l45;
    if (upper) *upper = l55;
}

void MP_BuildGhostMTBLocal(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height,
                           float* lower, float* upper)
{
    // Set before the argument check, and fixed, so MP_DeGhost's test of the levels lets the local
    // mode through whatever the picture holds.
    if (lower) *lower = 0.45f;
    if (upper) *upper = 0.55f;
    if (!image || !bitmap || width <= 0 || height <= 0) return;
    const Weights w = MP_IntegerLuminanceWeights();
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // The 8-bit luminance plane once; without memory for it every neighbourhood reads the image.
    std::unique_ptr<std::uint16_t[]> plane(new (std::nothrow) std::uint16_t[pixels]);
    if (plane)
        for (std::size_t p = 0; p < pixels; ++p)
            plane[p] = static_cast<std::uint16_t>(Luminance8(image + 3 * p, w));
    auto lum = [&](int x, int y)
    {
        const std::size_t p = static_cast<std::size_t>(y) * width + x;
        return plane ? static_cast<int>(plane[p]) : Luminance8(image + 3 * p, w);
    };
    // The full diamond has 1+3+5+7+9+7+5+3+1 = 41 pixels. At the borders it is clipped, down to 15
    // in a corner of a large image, but it always holds the pixel itself, so n is at least 1.
    int values[41];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            int n = 0;
            for (int dy = -4; dy <= 4; ++dy)
            {
                const int yy = y + dy;
                if (yy < 0 || yy >= height) continue;
                const int half = 4 - std::abs(dy);
                for (int xx = std::max(0, x - half); xx <= std::min(width - 1, x + half); ++xx)
                    values[n++] = lum(xx, yy);
            }
            // The first bin whose running count exceeds trunc(n q / 100) holds the value of that rank.
            std::sort(values, values + n);
            // With n = 41 these are the sorted values at index 18 and 22, with n = 15 at 6 and 8.
            const int t45 = values[n * 45 / 100];
            const int t55 = values[n * 55 / 100];
            const int own = lum(x, y);
            std::uint8_t cls = 2;
            // Pixels near black (8 or less) or near white (248 or more) stay uncertain even when
            // they stand out. A flat neighbourhood does too, because own then equals both
            // thresholds.
            if (own < t45 && own > 8)
                cls = 0;
            else if (own > t55 && own < 248)
                cls = 1;
            bitmap[static_cast<std::size_t>(y) * width + x] = cls;
        }
}

// Centre and radius are truncated to whole pixels, and the disc is clipped to the map, so a centre
// may lie outside it. MP_DeGhost relies on this for its wrapped discs.
void MP_PaintGhostDisc(int width, int height, float x, float y, std::int16_t* map, float radius,
                       float strength)
{
    if (!map) return;
    const float s = std::clamp(strength, -1.0f, 1.0f);
    const int r = static_cast<int>(radius);
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    if (cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height) return;
    const int r2 = r * r;
    // Scales the paraboloid so that its centre gets 32767 * s; the separate case avoids a division
    // by zero. With r = 10 and s = -0.5, k is about -163.8: the centre gets -16383, a pixel 5 away
    // -12287, the rim 0.
    const float k = r == 0 ? 32767.0f * s : 32767.0f * s / static_cast<float>(r2);
    for (int dy = -r; dy <= r; ++dy)
    {
        const int yy = cy + dy;
        if (yy < 0 || yy >= height) continue;
        // Half the chord of the circle in this row, rounded down, so r2 - dy * dy - dx * dx never
        // goes below 0 and the disc never changes sign.
        const int a = static_cast<int>(std::sqrt(static_cast<double>(r2 - dy * dy)));
        std::int16_t* row = map + static_cast<std::size_t>(yy) * width;
        for (int dx = -a; dx <= a; ++dx)
        {
            const int xx = cx + dx;
            if (xx < 0 || xx >= width) continue;
            const int add = static_cast<int>(k * static_cast<float>(r2 - dy * dy - dx * dx));
            // The sum is formed in int and clamped before it is narrowed, so overlapping discs
            // saturate instead of wrapping round.
            row[xx] = static_cast<std::int16_t>(std::clamp(row[xx] + add, -32767, 32767));
        }
    }
}

bool MP_IsGhostBlock(const std::uint8_t* reference, const std::uint8_t* bitmap, int width, int height, int x0,
                     int y0, int blockWidth, int blockHeight, float minError, float* share)
{
    const int x1 = std::min(width, x0 + blockWidth);
    const int y1 = std::min(height, y0 + blockHeight);
    std::int64_t n = 0, differ = 0, uncertain = 0;
    for (int y = std::max(0, y0); y < y1; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (int x = std::max(0, x0); x < x1; ++x)
        {
            const std::uint8_t a = reference[row + x];
            const std::uint8_t b = bitmap[row + x];
            ++n;
            // Only a clear 0 against a clear 1 counts as a difference; a 2 on either side makes
            // the pixel uncertain.
            if (a == 2 || b == 2)
                ++uncertain;
            else if (a != b)
                ++differ;
        }
    }
    // A block wholly outside the image is no ghost, and share is left as it was.
    if (n == 0) return false;
    // Uncertain pixels stay in the divisor and so dilute the share: in a 16 × 16 block, 40
    // differing pixels give 40 / 256 = 0.156 however many of the others are uncertain.
    const float d = static_cast<float>(differ) / static_cast<float>(n);
    if (share) *share = d;
    return d > minError && static_cast<float>(uncertain) / static_cast<float>(n) < 0.65f;
}

int MP_DeGhost(int width, int height, int fullWidth, int fullHeight, const std::uint16_t* previewImage,
               const std::uint8_t* reference, std::int16_t* previewMap, std::int16_t* fullMap, float strength)
{
    if (width <= 0 || height <= 0 || !previewImage || !reference) return 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::unique_ptr<std::uint8_t[]> bitmap(new (std::nothrow) std::uint8_t[pixels]);
    if (!bitmap) return -1;
    const bool local = MP_UI_GetDeGhostLocal() != 0;
    float lower = 0.0f, upper = 1.0f;
    if (local)
        MP_BuildGhostMTBLocal(previewImage, bitmap.get(), width, height, &lower, &upper);
    else
        MP_BuildGhostMTB(previewImage, bitmap.get(), width, height, &lower, &upper);
    // A higher strength accepts smaller differences: from 0 to 1 the limit falls from 0.14 to 0.08
    // with global thresholds and from 0.18 to 0.12 with local ones.
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", static_cast<double>(minError),
                static_cast<double>(lower), static_cast<double>(upper));
    std::fflush(stdout);
    // Without two levels clear of both ends the bitmap says too little to compare, so no ghost is
    // reported. Written as a negation, the test also catches NaN.
    if (!(lower > 0.02f && lower < 0.98f && upper > 0.02f && upper < 0.98f)) return 0;

    const bool panorama = MP_UI_GetAlignPanoramaMode() == 1;
    const float f = MP_UI_GetSeriesScaling();
    int result = 0;
    for (const int s : kBlockSizes)
    {
        // The radius shrinks more slowly than the block: 66 pixels for size 16, about 38 for 8 and
        // about 22 for 4, so a disc reaches well past its block.
        const float g = std::pow(static_cast<float>(s) / 16.0f, 0.8f);
        const float radius = 66.0f * g;
        for (int by = 0; by < height; by += s)
            for (int bx = 0; bx < width; bx += s)
            {
                float share = 0.0f;
                if (!MP_IsGhostBlock(reference, bitmap.get(), width, height, bx, by, s, s, minError, &share))
                    continue;
                result = 1;
                // Marked as handled, so smaller blocks over the same place are not counted again.
                for (int y = by; y < std::min(height, by + s); ++y)
                    std::fill_n(bitmap.get() + static_cast<std::size_t>(y) * width + bx,
                                std::min(s, width - bx), std::uint8_t{2});
                // Negative, so the disc lowers the map. The fourth root keeps small shares
                // effective: a share of 0.0625 still gives half the strength.
                const float discStrength = -std::pow(share, 0.25f) * strength;
                const auto cx = static_cast<float>(bx + s / 2);
                const auto cy = static_cast<float>(by + s / 2);
                MP_PaintGhostDisc(width, height, cx, cy, previewMap, radius, discStrength);
                // Repeats the disc one image width to either side, so that one crossing the left
                // or right edge continues at the opposite edge. Copies that miss the map are
                // dropped by MP_PaintGhostDisc.
                if (panorama)
                {
                    MP_PaintGhostDisc(width, height, cx + static_cast<float>(width), cy, previewMap, radius,
                                      discStrength);
                    MP_PaintGhostDisc(width, height, cx - static_cast<float>(width), cy, previewMap, radius,
                                      discStrength);
                }
                // f is preview size over full size, so dividing by it leads to full coordinates:
                // with f = 0.25, a centre at 100 lands at 400 and a radius of 66 becomes 264. At 0
                // or below the full map is left alone.
                if (f > 0.0f)
                {
                    MP_PaintGhostDisc(fullWidth, fullHeight, cx / f, cy / f, fullMap, radius / f,
                                      discStrength);
                    if (panorama)
                    {
                        MP_PaintGhostDisc(fullWidth, fullHeight, cx / f + static_cast<float>(fullWidth),
                                          cy / f, fullMap, radius / f, discStrength);
                        MP_PaintGhostDisc(fullWidth, fullHeight, cx / f - static_cast<float>(fullWidth),
                                          cy / f, fullMap, radius / f, discStrength);
                    }
                }
            }
    }
    return result;
}
