/*
 * Draws three bubble effects. Air and soap bubbles share one head that scatters sprites over a
 * copy of the source, adding light to what is there, and then hands the copy to the common finish.
 * The sphere grid instead replaces the picture by one shaded sphere per cell, sized by the cell's
 * brightness, with a height plane deciding which sphere is in front. The three heads draw into a
 * scratch block, so an aborted run leaves the destination untouched.
 */
#include "engine/art/bubbles.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kFirstSprite = 40;
constexpr int kSprites = 6;
// Centres and radii far outside the picture are held here before truncation.
constexpr int kCoordinateLimit = 1 << 28;

// Borrowed pointers into the texture slots, with one common size; nothing here is owned or freed.
struct Sprites
{
    const std::uint16_t* data[kSprites] = {};
    int width = 0;
    int height = 0;
};

// The six sprites at slot 40's size; false when one is missing or of another size or depth, since
// every sprite is read at that size.
bool ReadSprites(Sprites& s)
{
    const MP_HeadTexture first = MP_TextureOf(kFirstSprite);
    s.width = first.width;
    s.height = first.height;
    for (int t = 0; t < kSprites; ++t)
    {
        const MP_HeadTexture tex = MP_TextureOf(kFirstSprite + t);
        if (!tex.data || MP_GetTextureBytesPerPixel(kFirstSprite + t) != 6 || tex.width != s.width ||
            tex.height != s.height)
            return false;
        s.data[t] = static_cast<const std::uint16_t*>(tex.data);
    }
    return s.width > 0 && s.height > 0;
}

// The centre is a fraction of the picture's width and height, which may lie outside 0..1; the
// radius is in pixels.
struct Bubble
{
    float x, y;
    int radius;
    int sprite;
};

// Caps the upper end only, so the amount must not be negative; both callers derive it from a
// brightness held at 0 or more.
inline std::uint16_t AddCapped(std::uint16_t v, int a)
{
    const int s = v + a;
    return static_cast<std::uint16_t>(s < 65535 ? s : 65535);
}

// Adds one sprite, scaled to the bubble's radius by nearest texels, onto the image. Air bubbles add
// the grey of the bright texels, soap bubbles every texel's colour upside down.
template <bool Soap>
void DrawBubble(std::uint16_t* image, int width, int height, const Sprites& s, const Bubble& b, int brightness)
{
    const int R = b.radius;
    if (R <= 0) return; // no size: nothing to scale the sprite to
    const int X = MP_SliderInt(b.x * static_cast<float>(width), -kCoordinateLimit, kCoordinateLimit);
    const int Y = MP_SliderInt(b.y * static_cast<float>(height), -kCoordinateLimit, kCoordinateLimit);
    const int W = s.width, H = s.height;
    const int hw = W >> 1, hh = H >> 1;
    // Maps the radius to half the sprite less one texel: a sprite 256 wide and R = 50 give 2.54,
    // so offsets -50 and 50 read texels 1 and 255.
    const float sx = static_cast<float>(hw - 1) / static_cast<float>(R);
    const float sy = static_cast<float>(hh - 1) / static_cast<float>(R);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const std::uint16_t* sprite = s.data[b.sprite];
    // Rows are clipped at the top and bottom in both modes; only columns can wrap round in
    // panorama mode.
    const std::int64_t jFirst = std::max<std::int64_t>(std::int64_t(Y) - R, 0);
    const std::int64_t jLast = std::min<std::int64_t>(std::int64_t(Y) + R, height - 1);
    // Only columns that land in the picture, after one wrap at most, can draw.
    const std::int64_t cFirst = std::max<std::int64_t>(std::int64_t(X) - R, wrap ? -std::int64_t(width) : 0);
    const std::int64_t cLast =
        std::min<std::int64_t>(std::int64_t(X) + R, wrap ? 2 * std::int64_t(width) - 1 : width - 1);
    for (std::int64_t j = jFirst; j <= jLast; ++j)
    {
        int ty = static_cast<int>(static_cast<float>(j - Y) * sy) + hh;
        if constexpr (Soap) ty = H - 1 - ty;
        if (ty < 0 || ty >= H) continue;
        std::uint16_t* row = image + static_cast<std::size_t>(j) * width * 3;
        const std::uint16_t* texRow = sprite + static_cast<std::size_t>(ty) * W * 3;
        for (std::int64_t c = cFirst; c <= cLast; ++c)
        {
            std::int64_t col = c;
            // One addition or subtraction is enough, because the column range above reaches at
            // most one width beyond either side.
            if (wrap) col = col < 0 ? col + width : (col >= width ? col - width : col);
            if (col < 0 || col >= width) continue;
            const int tx = static_cast<int>(static_cast<float>(c - X) * sx) + hw;
            if (tx < 0 || tx >= W) continue;
            const std::uint16_t* t = texRow + static_cast<std::size_t>(tx) * 3;
            std::uint16_t* px = row + static_cast<std::size_t>(col) * 3;
            if constexpr (Soap)
            {
                // Brightness is 14-bit fixed point: 8192 adds half the texel, so 40000 becomes
                // 20000. The largest product, 16383 times 65535, still fits a 32-bit int.
                for (int k = 0; k < 3; ++k)
                    px[k] = AddCapped(px[k], (brightness * t[k]) >> 14);
            }
            else
            {
                // Grey with green counted twice. Texels at 128 or below are skipped, so the dark
                // surround of an air sprite leaves the picture as it was.
                const int L = (t[0] + 2 * t[1] + t[2]) >> 2;
                if (L <= 128) continue;
                const int a = (L * brightness) >> 14;
                for (int k = 0; k < 3; ++k)
                    px[k] = AddCapped(px[k], a);
            }
        }
    }
}

float Fraction2047()
{
    // Gives 2048 evenly spaced values, with both 0 and 1 possible.
    return static_cast<float>(MP_Random() & 2047) / 2047.0f;
}

int BubbleRadius(float z, float scale, int spriteWidth, double factor)
{
    // A draw of 128 is 0.5, so z = 1, scale 1, a sprite 100 wide and factor 2 give a radius of
    // 100. A draw of 0 gives radius 0, which DrawBubble skips.
    const float r = static_cast<float>((MP_Random() & 255) * 0.00390625 * z * scale * spriteWidth * factor);
    return MP_SliderInt(r, 0, kCoordinateLimit);
}

template <bool Soap> int BubblesHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                     Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    const double count = static_cast<double>(static_cast<float>(p[0][0] * 0.99f + 0.01f)) * 1000.0;
    // Written so that a NaN or negative count gives 0 bubbles and a huge one stops at a million
    // before the cast to int.
    const int n = count > 0.0 ? (count < 1.0e6 ? static_cast<int>(count) : 1000000) : 0;
    const float z = p[1][0] * 0.99f + 0.01f;
    const int brightness = MP_SliderInt(p[2][0] * 16383.0f, 0, 16383);
    // Centres lie within half the spread on either side of the chosen point; air bubbles start
    // closer together and then drift apart.
    const float spread = Soap ? p[3][0] : 0.5f * p[3][0];
    const float cx = p[4][0], cy = p[4][1];
    const float scale = params->previewscalingfactor;

    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6;
    // The bubbles go onto a copy in the scratch block, so that neither the caller's source nor, on
    // failure or abort, the destination is touched; the finish delivers the copy.
    auto* drawn = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!drawn) return MP_OUTOFMEMORY;
    std::memcpy(drawn, source, bytes);

    // The fixed seed repeats the same bubbles on each run. The order of the random draws below is
    // part of the result: an added or moved draw changes the bubbles that follow.
    MP_SetRandomSeed(Soap ? static_cast<int>(0x86315279u) : 0x12345678);
    Sprites sprites;
    // Without a usable set of sprites no bubble is drawn, and the plain copy still goes through
    // the finish.
    if (ReadSprites(sprites))
    {
        for (int i = 0; i < n; ++i)
        {
            Bubble b;
            b.x = (Fraction2047() - 0.5f) * spread + cx;
            b.y = (Fraction2047() - 0.5f) * spread + cy;
            if constexpr (Soap)
                b.radius = BubbleRadius(z, scale, sprites.width, 2.0);
            else
            {
                float vx = (Fraction2047() - 0.5f) * 0.002f;
                float vy = (Fraction2047() + 0.1f) * 0.001f;
                const int steps = MP_Random() & 255;
                // Moves the air bubble along its path: the sideways speed dies away while the
                // upward speed grows. After 100 steps that growth alone has lifted it by 0.495 of
                // the height, so long paths may leave the picture.
                for (int k = 0; k < steps; ++k)
                {
                    b.x = b.x + vx;
                    b.y = b.y - vy;
                    vx = vx * 0.99f;
                    vy = vy + 0.0001f;
                }
                b.radius = BubbleRadius(z, scale, sprites.width, 1.0);
            }
            // Drawn after the radius, and for zero-sized bubbles too, so the random sequence does
            // not depend on what is visible.
            b.sprite = MP_Random() % kSprites;
            DrawBubble<Soap>(drawn, width, height, sprites, b, brightness);
            if (i % 128 == 0)
            {
                if (MP_UI_GetAbort()) return MP_ABORTED;
                MP_ReportOperationProgress(static_cast<float>(i) / static_cast<float>(n));
            }
        }
    }
    // Catches a stop that came after the last check in the loop, before the finish writes the
    // destination.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return MP_FinishEffect(width, height, source, drawn, destination, params, 5, 6);
}

// ---- The sphere grid ----

inline float Square(float v)
{
    return v * v;
}

// The sphere of each cell; Pixel(x, y, h, dx, dy) decides and writes each pixel the sphere covers
// above what is drawn there.
template <class Pixel> void DrawSpheres(const MP_BubbleGridDraw& d, Pixel pixel)
{
    // Cells are visited row by row, but a sphere may cover its neighbours, so a pixel can be
    // offered several times; the height plane settles which sphere keeps it.
    const int u = d.cell;
    const float g = d.radius;
    for (int y0 = 0; y0 < d.height; y0 += u)
    {
        const int y1 = std::min(y0 + u, d.height);
        for (int x0 = 0; x0 < d.width; x0 += u)
        {
            const int x1 = std::min(x0 + u, d.width);
            // Divides by the cell's real area, since cells at the right and bottom edge may be cut
            // short, and scales samples to 0..1.
            const float f = static_cast<float>((1.0 / 65535.0) / ((x1 - x0) * (y1 - y0)));
            float mean[3] = {0.0f, 0.0f, 0.0f};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const std::uint16_t* s = d.source + (static_cast<std::size_t>(y) * d.width + x) * 3;
                    for (int k = 0; k < 3; ++k)
                        mean[k] += static_cast<float>(s[k]) * f;
                }
            // The radius follows brightness: a black cell gives about 0.17 g and a white one about
            // 1.17 g, so spheres of bright cells overlap their neighbours.
            const float P = static_cast<float>(g * ((mean[0] + mean[1] + mean[2] + 0.5) * 0.3333));
            const float q = static_cast<float>(0.5 * P / g);
            // The small addend avoids a division by zero and keeps h above 0 at the rim.
            const float k = 1.0f / (P + 0.001f);
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            // The window is the cell plus q cells on either side: a white cell with u = 20 has q
            // of about 0.58 and spans x0 - 11 up to x0 + 31.
            const int before = MP_SliderInt(q * static_cast<float>(u), 0, kCoordinateLimit);
            const int after = MP_SliderInt((q + 1.0f) * static_cast<float>(u), 0, kCoordinateLimit);
            const int xa = std::max(0, x0 - before), xb = static_cast<int>(std::min<std::int64_t>(d.width, std::int64_t(x0) + after));
            const int ya = std::max(0, y0 - before), yb = static_cast<int>(std::min<std::int64_t>(d.height, std::int64_t(y0) + after));
            const float P2 = P * P;
            for (int y = ya; y < yb; ++y)
            {
                const float dy = static_cast<float>(y - cy);
                const float rest = P2 - dy * dy;
                // Phrased as a negated comparison so that NaN is skipped as well, as in the two
                // tests further down.
                if (!(rest > 0.0f)) continue;
                for (int x = xa; x < xb; ++x)
                {
                    const float dx = static_cast<float>(x - cx);
                    if (!(dx * dx < rest)) continue;
                    // Falls in a straight line from 1 at the centre to nearly 0 at the rim.
                    const float h = static_cast<float>(1.0f - std::sqrt(dx * dx + dy * dy) * k);
                    float& top = d.heights[static_cast<std::size_t>(y) * d.width + x];
                    // Equal heights keep the sphere drawn first. The callback must store h in top
                    // itself, or later, lower spheres would overwrite this pixel.
                    if (!(h > top)) continue;
                    pixel(x, y, h, dx, dy, top, mean);
                }
            }
        }
        // Returns with spheres missing and no result, so the caller has to ask for the abort state
        // itself.
        if (MP_UI_GetAbort()) return;
        if (y0 % (8 * u) == 0) MP_ReportOperationProgress(static_cast<float>(y0) / static_cast<float>(d.height));
    }
}

// The shaded colour of a sphere pixel (not capped).
MP_RGBf SphereColour(const MP_BubbleGridDraw& d, const std::uint16_t* s, float h, float dx, float dy,
                     const float mean[3])
{
    const float u = static_cast<float>(d.cell);
    // h is above 0 for pixels that get here, so nz is positive and the length below cannot be 0.
    const float nz = std::sqrt(h), nx = dx / u, ny = dy / u;
    const float lx = d.light[0], ly = d.light[1], lz = d.light[2];
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    float c = (lx * nx + ly * ny + lz * nz) / (length * (lx * lx + ly * ly + lz * lz));
    // Four squarings raise c to the 16th power, which narrows the highlight: 0.9 falls to about
    // 0.19.
    for (int i = 0; i < 4; ++i)
        c = Square(c);
    // The highlight is added to nz, which fades towards the rim, so spheres darken at their edge.
    // The sum may exceed 1.
    const float shade = c + nz;
    const float a = d.mix;
    const MP_RGBf src = MP_LoadSamples(s);
    return {(a * src.r + (1.0f - a) * mean[0]) * shade, (a * src.g + (1.0f - a) * mean[1]) * shade,
            (a * src.b + (1.0f - a) * mean[2]) * shade};
}
} // namespace

void MP_DrawBubbleGrid(const MP_BubbleGridDraw& d)
{
    DrawSpheres(d,
                [&d](int x, int y, float h, float dx, float dy, float& top, const float mean[3])
                {
                    const std::size_t i = (static_cast<std::size_t>(y) * d.width + x) * 3;
                    // Raising the height claims the pixel; spheres that come later must be higher
                    // here to replace it.
                    top = h;
                    MP_StoreSamples(d.effect + i, SphereColour(d, d.source + i, h, dx, dy, mean));
                });
}

void MP_DrawBubbleGridBlend(const MP_BubbleGridDraw& d, int layerMethod, float opacity, const Params* params)
{
    const bool local = params->geometry_needed != 0;
    auto weight = [&](int x, int y)
    { return local ? MP_GeometryOpacity(x, y, d.width, d.height, 4, params) : 1.0f; };
    DrawSpheres(d,
                [&](int x, int y, float h, float dx, float dy, float& top, const float mean[3])
                {
                    const std::size_t i = (static_cast<std::size_t>(y) * d.width + x) * 3;
                    const MP_RGBf s = MP_LoadSamples(d.source + i);
                    const float w = weight(x, y);
                    // Outside the geometry the source is kept and the height stays 0, so the loop
                    // at the end treats the pixel as uncovered and stores the source again.
                    if (w <= 0.0f)
                    {
                        MP_StoreSamples(d.effect + i, s);
                        return;
                    }
                    top = h;
                    const MP_RGBf e = SphereColour(d, d.source + i, h, dx, dy, mean);
                    // Blends with the source and not with the earlier effect value, so overlapping
                    // spheres replace each other instead of piling up.
                    MP_StoreSamples(d.effect + i, MP_BlendWithWeight(s, e, w, layerMethod, opacity));
                });
    // Pixels without a sphere: the source blended with the black background.
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(y) * d.width + x;
            // A height of exactly 0 marks a pixel that no sphere claimed, which relies on the
            // plane starting zeroed.
            if (d.heights[at] != 0.0f) continue;
            const MP_RGBf s = MP_LoadSamples(d.source + at * 3);
            const float w = weight(x, y);
            MP_StoreSamples(d.effect + at * 3,
                            w > 0.0f ? MP_BlendWithWeight(s, {0.0f, 0.0f, 0.0f}, w, layerMethod, opacity) : s);
        }
}

int MP_calcPixelAirBubbles(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, Params* params)
{
    return BubblesHead<false>(width, height, source, destination, params);
}

int MP_calcPixelSoapBubbles(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, Params* params)
{
    return BubblesHead<true>(width, height, source, destination, params);
}

int MP_calcPixelBubble(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                       Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    auto* effect = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    // calloc supplies the zero heights the drawing relies on. This block belongs to the function
    // and is freed on both the failing and the normal path.
    auto* heights = static_cast<float*>(std::calloc(pixels, sizeof(float)));
    if (!effect || !heights)
    {
        std::free(heights);
        return MP_OUTOFMEMORY;
    }
    const auto& p = params->p;
    MP_BubbleGridDraw d;
    // With p[0][0] = 1 a picture of 1000 by 800 gives 800 * 0.05 + 3 = 43, and a cell of 43
    // pixels; a setting of 0 gives 3.
    d.radius = static_cast<float>(p[0][0] * std::min(width, height) * 0.05 + 3.0);
    // A cell of at least one pixel, so the grid walk always advances.
    d.cell = MP_SliderInt(d.radius + 0.05f, 1, std::max(width, height));
    d.mix = p[1][0];
    // A setting of 0.5, 0.5 puts the light straight in front. The fixed depth of 1 keeps the light
    // vector from having zero length.
    d.light[0] = p[2][0] - 0.5f;
    d.light[1] = p[2][1] - 0.5f;
    d.light[2] = 1.0f;
    d.width = width;
    d.height = height;
    d.source = source;
    d.effect = effect;
    d.heights = heights;
    const int layerMethod = MP_SliderInt(p[3][0], 0, 1 << 16);
    const float opacity = p[3][1] * 0.01f;
    // Has to run before the blend test and the per-pixel weights below, which work from the
    // geometry in the record.
    MP_PrepareGeometrySets(width, height, 4, params);
    // The scratch block may hold older data; zeroing it gives the black background that the direct
    // drawing leaves between spheres.
    std::memset(effect, 0, pixels * 6);
    if (MP_NeedsEffectBlend(layerMethod, opacity, params))
        MP_DrawBubbleGridBlend(d, layerMethod, opacity, params);
    else
        MP_DrawBubbleGrid(d);
    std::free(heights);
    // A stopped run leaves spheres missing: the destination keeps what it held.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // The single write to the destination, made after the last read of the source.
    std::memcpy(destination, effect, pixels * 6);
    return MP_SUCCESS;
}
