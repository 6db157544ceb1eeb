/*
 * Stamps the shapes of a dust texture onto a 16-bit RGB picture, darkening or brightening it. The
 * entry function checks its inputs, copies the source into scratch memory and builds two tables on
 * its stack: the particle positions, and flags that let blank rows be skipped. TaskStampDust then
 * works on ranges of rows, reads the tables through the DustContext and rewrites the copy in
 * place. A finishing round may follow before the result goes to the destination. The tables must
 * be filled before the rounds start and stay alive until they end.
 */
#include "engine/overlays/dust.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/frame.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kCell = 128;
constexpr int kShapes = 16;
constexpr int kBackground = 65000;

// Owns nothing: X, Y and rows point at local arrays of MP_calcPixelStructureDust, so the context
// is of no use once that call returns.
struct DustContext : MP_OverlayContext
{
    int count = 0;
    int size = 0; // s, the side of a stamp
    int q = 0;    // trunc(|f| x 1024)
    bool light = false;
    const int* X = nullptr;
    const int* Y = nullptr;
    const std::uint8_t* rows = nullptr; // kShapes x kCell flags: the row or the one below holds dust
};

// Row r of shape n's cell holds a texel of dust; texels outside the texture are background, so a
// texture smaller than the 4 x 4 grid is read safely.
bool RowHoldsDust(const std::uint16_t* texture, int tw, int th, int n, int r)
{
    // Shape n sits in grid column n & 3 and grid row n >> 2: n = 6 gives column 2 and row 1, so x0
    // = 256 and y = 128 + r.
    const int y = kCell * ((n >> 2) & 3) + r;
    if (y >= th) return false;
    const int x0 = kCell * (n & 3);
    const int x1 = std::min(x0 + kCell, tw);
    const std::uint16_t* row = texture + static_cast<std::size_t>(y) * tw * 3;
    for (int x = x0; x < x1; ++x)
        if (row[x * 3 + 1] < kBackground) return true;
    return false;
}

// Scans each cell upwards so that the row below is already known when a flag is stored. Two rows
// share a flag because a sample between them can blend both. The last row of a cell starts with
// nothing below it, so the next shape down the grid does not count.
void FillRowTable(const std::uint16_t* texture, int tw, int th, std::uint8_t* rows)
{
    for (int n = 0; n < kShapes; ++n)
    {
        bool below = false;
        for (int r = kCell - 1; r >= 0; --r)
        {
            const bool here = RowHoldsDust(texture, tw, th, n, r);
            rows[n * kCell + r] = here || below;
            below = here;
        }
    }
}

// F is a gain in 1/1024ths: 1024 keeps v and 512 halves it.
std::uint16_t Darken(int v, int F)
{
    return static_cast<std::uint16_t>(std::clamp((v * F) >> 10, 0, 65535));
}

// Works out v + C x q / 1024 as two truncated parts. With v = 10,000, C = 20,000 and q = 512 they
// are 15,000 and 5,000, giving 20,000.
std::uint16_t Lighten(int v, int C, int q)
{
    return static_cast<std::uint16_t>(std::min((((v + C) * q) >> 10) + (((1024 - q) * v) >> 10), 65535));
}

// Stamps every particle, in index order, into the rows [y_start, y_end) of the work image.
void TaskStampDust(TaskFuncParams tfp)
{
    const DustContext& c = static_cast<const DustContext&>(MP_HeadContext(tfp));
    const int s = c.size;
    // A size of 0 must leave here because l divides by s.
    if (s <= 0) return;
    const int half = s >> 1;
    const float l = static_cast<float>(kCell) / static_cast<float>(s);
    const auto* texture = static_cast<const std::uint16_t*>(c.texture);
    for (int j = 0; j < c.count; ++j)
    {
        const int n = j & 15;
        const std::int64_t cx = c.X[j], cy = c.Y[j];
        // Cuts the stamp to this task's rows. With s = 20 and cy = 95 it spans rows 85..104, so a
        // task starting at row 100 begins at i = 15. A stamp wholly outside gives an empty range.
        const int iFirst = static_cast<int>(std::clamp<std::int64_t>(tfp.y_start - cy + half, 0, s));
        const int iEnd = static_cast<int>(std::clamp<std::int64_t>(tfp.y_end - cy + half, 0, s));
        const int kFirst = static_cast<int>(std::clamp<std::int64_t>(half - cx, 0, s));
        const int kEnd = static_cast<int>(std::clamp<std::int64_t>(c.width - cx + half, 0, s));
        const float cellX = static_cast<float>(kCell * (n & 3));
        const float cellY = static_cast<float>(kCell * ((n >> 2) & 3));
        for (int i = iFirst; i < iEnd; ++i)
        {
            if (!c.rows[n * kCell + std::min(static_cast<int>(l * static_cast<float>(i)), kCell - 1)])
                continue;
            const float ty = static_cast<float>(kCell * i) / static_cast<float>(s) + cellY;
            std::uint16_t* row = c.work + static_cast<std::size_t>(cy + i - half) * c.width * 3;
            for (int k = kFirst; k < kEnd; ++k)
            {
                const int B =
                    MP_SampleGrey8Bilinear2(l * static_cast<float>(k) + cellX, ty, c.texW, c.texH, texture);
                // Besides sparing the background, this keeps C above zero in the light branch.
                if (B >= kBackground) continue;
                std::uint16_t* px = row + static_cast<std::size_t>(cx + k - half) * 3;
                if (!c.light)
                {
                    // At q = 1024, B = 32,768 gives F = 512 - 1024 + 1024 = 512, half the
                    // brightness, and B = 0 gives black. At q = 0, F is 1024 and nothing changes.
                    const int F = ((c.q * B) >> 16) - c.q + 1024;
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = Darken(px[ch], F);
                }
                else
                {
                    const int C = kBackground - B;
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = Lighten(px[ch], C, c.q);
                }
            }
        }
    }
}
} // namespace

void MP_DustPositions(int width, int height, int count, int variation, float ox, float oy, int* X, int* Y)
{
    MP_SeedHeadRandom(0x12345678, variation);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    // Each particle takes two draws, x first, so raising count keeps the earlier particles where
    // they were.
    for (int j = 0; j < count && j < MP_DUST_MAX_PARTICLES; ++j)
    {
        X[j] = MP_SliderInt(static_cast<float>(MP_Random()) / 32767.0f * W + W * ox, -(1 << 30), 1 << 30);
        // With width 1000, ox 0.5 and a draw worth 700, the sum 1200 comes back to 200. Negative
        // positions stay as they are; TaskStampDust clips what lies outside.
        if (X[j] >= width) X[j] -= width;
        Y[j] = MP_SliderInt(static_cast<float>(MP_Random()) / 32767.0f * H + H * oy, -(1 << 30), 1 << 30);
        if (Y[j] >= height) Y[j] -= height;
    }
}

int MP_calcPixelStructureDust(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    const int slot = MP_TextureSlot(61, p.p[0][0], 6);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 6 || !work) return MP_OUTOFMEMORY;

    DustContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    c.texture = texture.data;
    c.texW = texture.width;
    c.texH = texture.height;
    c.texBpp = 6;
    c.work = work;
    // The position tables hold 256 particles: a slider past 2.016 must not ask for more.
    c.count = MP_SliderInt(p.p[1][0] * 127.0f + 1.0f, 0, MP_DUST_MAX_PARTICLES);
    // A longer side of 1920 with the slider at 0.5 gives 1920 x 0.5 / 640 x 128 = 192 pixels.
    c.size =
        MP_SliderInt(static_cast<float>(std::max(width, height)) * p.p[2][0] / 640.0f * 128.0f, 0, 1 << 24);
    // A slider of 0.25 gives f = -0.5, so light is set and q is 512; 0.5 gives q = 0.
    const float f = std::clamp(2.0f * p.p[3][0] - 1.0f, -1.0f, 1.0f);
    c.light = f < 0.0f;
    c.q = static_cast<int>((c.light ? -f : f) * 1024.0f);
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool finish = MP_HeadIsGeneric(c, params);

    // Stamps change only the pixels they touch, so the rest must already hold the picture.
    std::memcpy(work, source, pixels * 6);
    int X[MP_DUST_MAX_PARTICLES], Y[MP_DUST_MAX_PARTICLES];
    MP_DustPositions(width, height, c.count, MP_SliderInt(p.p[4][0] * 1000.0f, 0, 1 << 20), p.p[5][0],
                     p.p[5][1], X, Y);
    std::uint8_t rows[kShapes * kCell];
    FillRowTable(static_cast<const std::uint16_t*>(texture.data), texture.width, texture.height, rows);
    c.X = X;
    c.Y = Y;
    c.rows = rows;

    bool done = MP_RunRowRounds({TaskStampDust, TaskStampDust, TaskStampDust, TaskStampDust}, false, tfp,
                                width, height, 0);
    if (done && finish)
    {
        // The finish blends the stamped copy with the source back into the copy.
        c.effect = work;
        done = MP_RunFinishRounds(MP_TaskLayerGeometryBlend7_PolarLight, tfp, width, height, 0);
    }
    return MP_CopyBackResult(done, work, destination, width, height);
}
