// The panorama projection: the camera's orientation, the tiles at the seam and the poles, the
// stripes over the worker threads and the destination's bounds.
#include "engine/core/settings.h"
#include "engine/views/panorama.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kSourceWidth = 256;
constexpr int kSourceHeight = 128;

// Every source pixel names itself: red's high byte is its column, green's its row.
std::vector<std::uint16_t> CoordinateSource()
{
    std::vector<std::uint16_t> source(std::size_t(kSourceWidth) * kSourceHeight * 3);
    for (int y = 0; y < kSourceHeight; ++y)
        for (int x = 0; x < kSourceWidth; ++x)
        {
            std::uint16_t* p = &source[(std::size_t(y) * kSourceWidth + std::size_t(x)) * 3];
            p[0] = std::uint16_t(x << 8 | 0x7F);
            p[1] = std::uint16_t(y << 8 | 0x7F);
            p[2] = 0x8000;
        }
    return source;
}

int Column(std::uint32_t pixel)
{
    return int((pixel >> 16) & 0xFF);
}

int Row(std::uint32_t pixel)
{
    return int((pixel >> 8) & 0xFF);
}

struct SView
{
    float yaw;
    float pitch;
    float zoom;
};

std::vector<std::uint32_t> Render(const SView& v, int width, int height, const std::vector<std::uint16_t>& source)
{
    std::vector<std::uint32_t> view(std::size_t(width) * std::size_t(height), 0u);
    MP_MT_CalcPanoramaView(v.yaw, v.pitch, v.zoom, width, height, width, kSourceWidth, kSourceHeight,
                           source.data(), view.data());
    return view;
}

// The source position a pinhole camera sees through the view pixel (c, r), in double precision.
void Reference(const SView& v, int c, int r, int width, int height, double* sx, double* sy)
{
    const double x = (-1.0 + 2.0 * c / width) / v.zoom;
    const double y = (-0.5 + double(r) / height) / v.zoom;
    const double sYaw = std::sin(v.yaw), cYaw = std::cos(v.yaw);
    const double sPitch = std::sin(v.pitch), cPitch = std::cos(v.pitch);
    const double X = cYaw * x + sYaw * sPitch * y - 0.7 * sYaw * cPitch;
    const double Y = -cPitch * y - 0.7 * sPitch;
    const double Z = sYaw * x - sPitch * cYaw * y + 0.7 * cYaw * cPitch;
    const double pi = 3.14159265358979323846;
    *sx = (0.5 - std::atan2(Z, X) / (2 * pi)) * kSourceWidth;
    *sy = (0.5 - std::asin(Y / std::sqrt(X * X + Y * Y + Z * Z)) / pi) * kSourceHeight;
}

// Distance between two columns (or rows) of a panorama that wraps around.
int WrappedDistance(int a, int b, int period)
{
    const int d = std::abs(a - b) % period;
    return std::min(d, period - d);
}

class PanoramaProjection : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetThreadCount(1); }
    void TearDown() override { MP_SetThreadCount(1); }

    const std::vector<std::uint16_t> m_source = CoordinateSource();
};

TEST_F(PanoramaProjection, StartingViewLooksAtTheMiddleOfThePicture)
{
    for (const float zoom : {1.0f, 1.3f, 3.0f})
    {
        const std::vector<std::uint32_t> view = Render({-1.57f, 0.0f, zoom}, 320, 160, m_source);
        const std::uint32_t centre = view[80 * 320 + 160];
        EXPECT_NEAR(Column(centre), 0.4999 * kSourceWidth, 1.0) << zoom;
        EXPECT_NEAR(Row(centre), 0.5 * kSourceHeight, 1.0) << zoom;
        EXPECT_EQ(centre >> 24, 0xFFu);
        EXPECT_EQ(centre & 0xFF, 0x80u);
    }
}

TEST_F(PanoramaProjection, YawMovesLeftAndPositivePitchLooksDown)
{
    const std::uint32_t start = Render({-1.57f, 0.0f, 1.0f}, 320, 160, m_source)[80 * 320 + 160];
    const std::uint32_t turned = Render({-1.2f, 0.0f, 1.0f}, 320, 160, m_source)[80 * 320 + 160];
    const std::uint32_t down = Render({-1.57f, 0.4f, 1.0f}, 320, 160, m_source)[80 * 320 + 160];
    const std::uint32_t up = Render({-1.57f, -0.4f, 1.0f}, 320, 160, m_source)[80 * 320 + 160];
    EXPECT_LT(Column(turned), Column(start));
    EXPECT_GT(Row(down), Row(start));
    EXPECT_LT(Row(up), Row(start));
}

TEST_F(PanoramaProjection, TileSideFollowsTheViewWidth)
{
    const std::pair<int, int> cases[] = {{320, 16}, {1599, 16}, {1600, 32}, {1920, 32}};
    for (const auto& [width, side] : cases)
        EXPECT_EQ(MP_PanoramaTileSize(width), side) << width;
}

// Views across the longitude seam and over both poles: an interpolated tile there would smear half the
// panorama into a band, so every pixel must match the exact projection.
TEST_F(PanoramaProjection, SeamAndPolesMatchTheExactProjection)
{
    const SView views[] = {{1.57f, 0.0f, 1.0f}, {1.3f, 0.2f, 2.0f}, {0.0f, 1.3f, 1.0f}, {2.0f, -1.4f, 1.5f}};
    for (const SView& v : views)
    {
        const int width = 320, height = 160;
        const std::vector<std::uint32_t> view = Render(v, width, height, m_source);
        int worst = 0;
        int checked = 0;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
            {
                double sx = 0.0, sy = 0.0;
                Reference(v, c, r, width, height, &sx, &sy);
                const std::uint32_t pixel = view[std::size_t(r) * width + std::size_t(c)];
                // Away from the seam and the poles the tiles interpolate and may differ by a few pixels.
                const bool nearPole = sy < 0.05 * kSourceHeight || sy > 0.95 * kSourceHeight;
                const bool nearSeam = sx < 0.01 * kSourceWidth || sx > 0.99 * kSourceWidth;
                if (!nearPole && !nearSeam) continue;
                ++checked;
                const int expectedColumn = (int(std::floor(sx)) % kSourceWidth + kSourceWidth) % kSourceWidth;
                worst = std::max(worst, WrappedDistance(Column(pixel), expectedColumn, kSourceWidth));
                worst = std::max(worst, std::abs(Row(pixel) - std::clamp(int(sy), 0, kSourceHeight - 1)));
            }
        EXPECT_GT(checked, 100) << "yaw " << v.yaw;
        EXPECT_LE(worst, 1) << "yaw " << v.yaw << " pitch " << v.pitch;
    }
}

TEST_F(PanoramaProjection, StripesCoverEveryRowAtEveryThreadCount)
{
    // 64 rows over 8 workers: most stripes end on the same multiple of 32 and stay empty.
    const SView v{0.4f, 0.3f, 1.2f};
    const std::vector<std::uint32_t> single = Render(v, 320, 64, m_source);
    for (const std::uint32_t pixel : single)
        ASSERT_EQ(pixel >> 24, 0xFFu);
    for (const int threads : {2, 3, 8})
    {
        MP_SetThreadCount(threads);
        EXPECT_EQ(Render(v, 320, 64, m_source), single) << threads;
    }
}

// A destination that is no multiple of the tile side inside a wider buffer: the last tiles are cut at
// its right and bottom edges, every pixel of it is drawn and nothing around it is touched.
TEST_F(PanoramaProjection, DestinationOfAnySizeIsDrawnWithoutOverrun)
{
    const int width = 1000, height = 500, rowLength = 1008, guard = 4096;
    for (const int threads : {1, 8})
    {
        MP_SetThreadCount(threads);
        std::vector<std::uint32_t> buffer(std::size_t(rowLength) * height + guard, 0u);
        MP_MT_CalcPanoramaView(1.57f, 0.9f, 1.0f, width, height, rowLength, kSourceWidth, kSourceHeight,
                               m_source.data(), buffer.data());
        int undrawn = 0, overrun = 0;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < rowLength; ++c)
            {
                const std::uint32_t pixel = buffer[std::size_t(r) * rowLength + std::size_t(c)];
                if (c < width && pixel == 0u) ++undrawn;
                if (c >= width && pixel != 0u) ++overrun;
            }
        for (int i = 0; i < guard; ++i)
            if (buffer[std::size_t(rowLength) * height + std::size_t(i)] != 0u) ++overrun;
        EXPECT_EQ(undrawn, 0) << threads;
        EXPECT_EQ(overrun, 0) << threads;
    }
}

TEST_F(PanoramaProjection, MissingBuffersOrAreaDrawNothing)
{
    std::vector<std::uint32_t> view(64 * 64, 0u);
    MP_MT_CalcPanoramaView(0.0f, 0.0f, 1.0f, 64, 64, 64, kSourceWidth, kSourceHeight, nullptr, view.data());
    MP_MT_CalcPanoramaView(0.0f, 0.0f, 1.0f, 0, 64, 64, kSourceWidth, kSourceHeight, m_source.data(),
                           view.data());
    MP_MT_CalcPanoramaView(0.0f, 0.0f, 1.0f, 64, 64, 64, 0, kSourceHeight, m_source.data(), view.data());
    MP_MT_CalcPanoramaView(0.0f, 0.0f, 1.0f, 64, 64, 64, kSourceWidth, kSourceHeight, m_source.data(), nullptr);
    EXPECT_EQ(view, std::vector<std::uint32_t>(64 * 64, 0u));
}
} // namespace
