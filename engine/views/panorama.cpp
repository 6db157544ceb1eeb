/*
 * Renders a pinhole view of an equirectangular picture into display pixels. MP_MT_CalcPanoramaView
 * cuts the height into row ranges and starts a task for each range that has rows. Each task builds
 * the same camera from the shared arguments, walks its rows in square tiles and decides per tile
 * whether source positions may be stepped or must be computed for every pixel. The arguments live
 * on the caller's stack, so the final wait has to finish before the function returns. Tasks only
 * read the source and write separate rows.
 */
#include "engine/views/panorama.h"

#include "engine/core/layer.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"

#include <algorithm>
#include <cmath>

namespace
{
struct SPanoramaArgs
{
    float yaw;
    float pitch;
    float zoom;
    int width;
    int height;
    int rowLength;
    int sourceWidth;
    int sourceHeight;
    const std::uint16_t* source;
    std::uint32_t* destination;
};

struct SVec
{
    float x, y, z;
};

struct SPos
{
    float x, y;
};

// The camera's four corner directions; every other direction is their bilinear blend.
struct SCamera
{
    SVec d00, d10, d01, d11;

    SCamera(float yaw, float pitch, float zoom)
    {
        const float sy = std::sin(yaw), cy = std::cos(yaw);
        const float sp = std::sin(pitch), cp = std::cos(pitch);
        // The plane point (x, y) at distance 0.7, tilted by pitch about the x axis and turned by yaw.
        auto direction = [&](float x, float y) {
            // At yaw 0 and pitch 0 this is (x, -y, 0.7): the view looks along +z, and y is negated
            // because screen rows run down while latitude runs up.
            return SVec{cy * x + sy * sp * y - 0.7f * sy * cp, -cp * y - 0.7f * sp,
                        sy * x - sp * cy * y + 0.7f * cy * cp};
        };
        const float hx = 1.0f / zoom, hy = 0.5f / zoom;
        d00 = direction(-hx, -hy);
        d10 = direction(hx, -hy);
        d01 = direction(-hx, hy);
        d11 = direction(hx, hy);
    }

    // The corners lie on one plane, so the blend gives the true direction, also for s or t above
    // 1, which tile corners past the view's edge need. The result is not of unit length.
    SVec at(float s, float t) const
    {
        const SVec l{d00.x + t * (d01.x - d00.x), d00.y + t * (d01.y - d00.y), d00.z + t * (d01.z - d00.z)};
        const SVec r{d10.x + t * (d11.x - d10.x), d10.y + t * (d11.y - d10.y), d10.z + t * (d11.z - d10.z)};
        return {l.x + s * (r.x - l.x), l.y + s * (r.y - l.y), l.z + s * (r.z - l.z)};
    }
};

SPos SourcePosition(const SVec& d, int sourceWidth, int sourceHeight)
{
    // atan2 gives -pi..pi, so x runs from the full width down to 0; straight along +z the
    // longitude is pi/2, which lands at a quarter of the width. Longitude -pi gives exactly
    // sourceWidth, one past the last column.
    const float longitude = std::atan2(d.z, d.x);
    const float latitude = std::asin(d.y / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    return {(0.5f - longitude * 0.15915494f) * float(sourceWidth),
            (0.5f - latitude * 0.31830987f) * float(sourceHeight)};
}

std::uint32_t Pixel(unsigned r, unsigned g, unsigned b)
{
    return 0xFF000000u | (r & 0xFFu) << 16 | (g & 0xFFu) << 8 | (b & 0xFFu);
}

// Every pixel of the tile computes its own direction and samples with wrapping.
void ExactTile(const SPanoramaArgs& a, const SCamera& camera, int c0, int r0, int columns, int rows)
{
    for (int j = 0; j < rows; ++j)
    {
        std::uint32_t* out = a.destination + std::size_t(r0 + j) * std::size_t(a.rowLength) + std::size_t(c0);
        // Taken from the absolute row, not the row within the tile, so neighbouring tiles and
        // stripes join without a step.
        const float t = float(r0 + j) / float(a.height);
        for (int i = 0; i < columns; ++i)
        {
            const SPos p = SourcePosition(camera.at(float(c0 + i) / float(a.width), t), a.sourceWidth,
                                          a.sourceHeight);
            const MP_RGBf c = MP_SampleRGB48WrapFloat(p.x, p.y, a.sourceWidth, a.sourceHeight, a.source);
            out[i] = Pixel(unsigned(int(c.r * 65535.0f)) >> 8, unsigned(int(c.g * 65535.0f)) >> 8,
                           unsigned(int(c.b * 65535.0f)) >> 8);
        }
    }
}

// Source positions stepped linearly from the top-left corner; nearest pixel without wrapping. The
// steps toward the far corner can reach the right edge (longitude exactly -pi) or just past the
// picture, so the column and row are held inside it.
void InterpolatedTile(const SPanoramaArgs& a, SPos tl, SPos tr, SPos bl, int u, int c0, int r0, int columns,
                      int rows)
{
    // The corners are a full tile side apart even where the tile is clipped, so the steps divide
    // by u and not by columns or rows.
    const float fu = float(u);
    const SPos di{(tr.x - tl.x) / fu, (tr.y - tl.y) / fu};
    const SPos dj{(bl.x - tl.x) / fu, (bl.y - tl.y) / fu};
    const int lastColumn = a.sourceWidth - 1;
    const int lastRow = a.sourceHeight - 1;
    SPos rowStart = tl;
    for (int j = 0; j < rows; ++j)
    {
        std::uint32_t* out = a.destination + std::size_t(r0 + j) * std::size_t(a.rowLength) + std::size_t(c0);
        SPos p = rowStart;
        for (int i = 0; i < columns; ++i)
        {
            const int x = std::clamp(int(p.x), 0, lastColumn);
            const int y = std::clamp(int(p.y), 0, lastRow);
            const std::uint16_t* s = a.source + (std::size_t(y) * std::size_t(a.sourceWidth) + std::size_t(x)) * 3;
            out[i] = Pixel(s[0] >> 8, s[1] >> 8, s[2] >> 8);
            p.x += di.x;
            p.y += di.y;
        }
        rowStart.x += dj.x;
        rowStart.y += dj.y;
    }
}
} // namespace

int MP_PanoramaTileSize(int width)
{
    return width < 1600 ? 16 : 32;
}

int MP_PanoramaStripeEnd(int height, int i, int n)
{
    // The last stripe takes the rows below the last multiple of 32 too, so a height that is not a
    // multiple of 32 still gets every row.
    if (i >= n) return height;
    // Multiples of 32 fit both tile sizes, so the tile grid is the same for any thread count.
    // Height 1080 with 8 stripes: stripe 1 ends at 135, cut to 128, and stripe 7 at 945, cut to
    // 928.
    const int end = std::min(int(double(i) * double(height) / double(n)), height);
    return end / 32 * 32;
}

void MP_TaskCalcPanoramaRows(TaskFuncParams tfp)
{
    const auto* args = static_cast<const SPanoramaArgs*>(tfp.task_data);
    if (!args) return;
    const SPanoramaArgs& a = *args;
    if (!a.source || !a.destination || a.width <= 0 || a.height <= 0 || a.sourceWidth <= 0 ||
        a.sourceHeight <= 0)
        return;
    const SCamera camera(a.yaw, a.pitch, a.zoom);
    const int u = MP_PanoramaTileSize(a.width);
    const float halfWidth = 0.5f * float(a.sourceWidth);
    const float top = 0.05f * float(a.sourceHeight);
    const float bottom = 0.95f * float(a.sourceHeight);
    auto corner = [&](int c, int r) {
        return SourcePosition(camera.at(float(c) / float(a.width), float(r) / float(a.height)), a.sourceWidth,
                              a.sourceHeight);
    };
    for (int r0 = tfp.y_start; r0 < tfp.y_end; r0 += u)
    {
        const int rows = std::min(u, tfp.y_end - r0);
        SPos tl = corner(0, r0);
        SPos bl = corner(0, r0 + u);
        for (int c0 = 0; c0 < a.width; c0 += u)
        {
            const int columns = std::min(u, a.width - c0);
            const SPos tr = corner(c0 + u, r0);
            const SPos br = corner(c0 + u, r0 + u);
            const float minX = std::min({tl.x, tr.x, bl.x, br.x});
            const float maxX = std::max({tl.x, tr.x, bl.x, br.x});
            const float minY = std::min({tl.y, tr.y, bl.y, br.y});
            const float maxY = std::max({tl.y, tr.y, bl.y, br.y});
            // A tile across the seam has corners near both picture edges: in a 4096 wide source, x
            // values 4090 and 6 are 4084 apart, above the limit of 2048. Near the poles longitude
            // changes too unevenly for linear steps.
            if (maxX - minX < halfWidth && minY > top && maxY < bottom)
                InterpolatedTile(a, tl, tr, bl, u, c0, r0, columns, rows);
            else
                ExactTile(a, camera, c0, r0, columns, rows);
            // The right corners become the next tile's left ones, which saves half of the corner
            // computations.
            tl = tr;
            bl = br;
        }
    }
}

void MP_MT_CalcPanoramaView(float yaw, float pitch, float zoom, int width, int height, int rowLength,
                            int sourceWidth, int sourceHeight, const std::uint16_t* source,
                            std::uint32_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0 || rowLength < width) return;
    const SPanoramaArgs args{yaw,         pitch,        zoom,   width,      height, rowLength,
                             sourceWidth, sourceHeight, source, destination};
    const int n = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams tfp;
    tfp.task_data = const_cast<SPanoramaArgs*>(&args);
    int start = 0;
    for (int i = 1; i <= n; ++i)
    {
        const int end = MP_PanoramaStripeEnd(height, i, n);
        // A low view can round a stripe down to nothing; start then stays put and the next stripe
        // that has rows takes them over.
        if (end > start)
        {
            tfp.y_start = start;
            tfp.y_end = end;
            MP_StartTask(MP_TaskCalcPanoramaRows, tfp);
            start = end;
        }
    }
    MP_WaitForAllTasks();
}
