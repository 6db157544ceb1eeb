// The polygon mosaic: the grid, the point search, the polygons and their colours, the merge, the
// luminance restore and the border lines.
#include "engine/art/polygon.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> PolygonRecord(float count)
{
    auto p = Record(8);
    p->p[0][0] = 0.05f;
    p->p[1][0] = count;
    return p;
}

std::set<std::vector<std::uint16_t>> Colours(const Image& img)
{
    std::set<std::vector<std::uint16_t>> colours;
    for (std::size_t i = 0; i < img.size(); i += 3)
        colours.insert({img[i], img[i + 1], img[i + 2]});
    return colours;
}
} // namespace

// n cells along the longer side; the count slider is held to 0..1 and a side shorter than 1 / n of
// the longer one still gets one cell.
TEST(Polygonize, GridFollowsTheAspectAndHoldsItsLimits)
{
    const struct
    {
        int w, h;
        float count;
        int cols, rows;
    } cases[] = {{100, 100, 0.0f, 5, 5}, {300, 200, 1.0f, 200, 133}, {200, 300, 1.0f, 133, 200},
                 {300, 2, 3.0f, 200, 1}, {2, 300, 1.0f, 1, 200},     {1000, 1, 0.0f, 5, 1}};
    for (const auto& c : cases)
    {
        int cols = 0, rows = 0;
        MP_PolygonGridSize(c.w, c.h, c.count, &cols, &rows);
        EXPECT_EQ(cols, c.cols) << c.w << "x" << c.h;
        EXPECT_EQ(rows, c.rows) << c.w << "x" << c.h;
    }
    std::vector<std::int32_t> triangles(3 * 88000);
    EXPECT_EQ(MP_PolygonTriangles(5, 5, triangles.data()), 50);
    EXPECT_EQ(MP_PolygonTriangles(200, 200, triangles.data()), 80000);
}

// On a flat picture no pixel is stronger than the base, so the corners stay, edge points move only
// along their edge and inner points keep a jitter of less than 0.4 cell; a single strong pixel in
// a cell's window takes its point.
TEST(Polygonize, PointsKeepCornersJitterOrJumpToTheStrongestEdge)
{
    const int w = 101, h = 101, cols = 5, rows = 5;
    std::vector<std::uint16_t> edge(static_cast<std::size_t>(w) * h, 0);
    std::vector<float> points(2 * 44000);
    ASSERT_EQ(MP_PolygonPoints(w, h, cols, rows, edge.data(), points.data()), 36);
    int moved = 0;
    for (int gy = 0; gy <= rows; ++gy)
        for (int gx = 0; gx <= cols; ++gx)
        {
            const float* pt = &points[2 * (gy * (cols + 1) + gx)];
            const float x = pt[0] * (w - 1), y = pt[1] * (h - 1);
            const float bx = 20.0f * gx, by = 20.0f * gy;
            if (gx == 0 || gx == cols)
            {
                EXPECT_EQ(x, bx) << gx << "," << gy;
            }
            if (gy == 0 || gy == rows)
            {
                EXPECT_EQ(y, by) << gx << "," << gy;
            }
            EXPECT_LT(std::fabs(x - bx), 8.0f);
            EXPECT_LT(std::fabs(y - by), 8.0f);
            moved += (x != bx) + (y != by);
        }
    EXPECT_GT(moved, 16);

    edge[static_cast<std::size_t>(43) * w + 45] = 900; // within the window of point (2, 2)
    MP_PolygonPoints(w, h, cols, rows, edge.data(), points.data());
    const float* pt = &points[2 * (2 * (cols + 1) + 2)];
    EXPECT_EQ(pt[0] * (w - 1), 45.0f);
    EXPECT_EQ(pt[1] * (h - 1), 43.0f);
}

// Quadrilateral mode labels each grid cell gy cols + gx; triangle mode splits it in two.
TEST(Polygonize, RasterisedLabelsFollowTheCells)
{
    const int w = 60, h = 40, cols = 3, rows = 2;
    std::vector<float> points;
    for (int gy = 0; gy <= rows; ++gy)
        for (int gx = 0; gx <= cols; ++gx)
        {
            points.push_back(static_cast<float>(gx) / cols);
            points.push_back(static_cast<float>(gy) / rows);
        }
    std::vector<std::int32_t> triangles(3 * 88000), labels(static_cast<std::size_t>(w) * h);
    const int count = MP_PolygonTriangles(cols, rows, triangles.data());
    EXPECT_EQ(MP_PolygonRasterise(w, h, points.data(), triangles.data(), count, true, labels.data()), 5);
    for (int gy = 0; gy < rows; ++gy)
        for (int gx = 0; gx < cols; ++gx)
            EXPECT_EQ(labels[static_cast<std::size_t>(gy * 20 + 10) * w + gx * 20 + 10], gy * cols + gx);
    EXPECT_EQ(MP_PolygonRasterise(w, h, points.data(), triangles.data(), count, false, labels.data()), 11);
    EXPECT_EQ(labels[static_cast<std::size_t>(3) * w + 3], 0);   // upper left half of cell 0
    EXPECT_EQ(labels[static_cast<std::size_t>(16) * w + 16], 1); // lower right half
}

// Two halves 2,000 apart: without merging the cells keep their own means; a tolerance of 4,096
// joins every cell into the first one's colour. Halves 20,000 apart stay apart.
TEST(Polygonize, MergeJoinsCellsWithinTheTolerance)
{
    Engine(4);
    const int w = 60, h = 40;
    Image src(static_cast<std::size_t>(w) * h * 3);
    const auto halves = [&](int right)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    src[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(x < 29 ? 10000 : right);
    };
    halves(12000);
    auto p = PolygonRecord(0.0f);
    EXPECT_GT(Colours(ApplyHead(MP_calcPixelPolygonize, src, w, h, p.get())).size(), 2u);
    p->p[6][0] = 1.0f;
    EXPECT_EQ(Colours(ApplyHead(MP_calcPixelPolygonize, src, w, h, p.get())).size(), 1u);
    halves(30000);
    EXPECT_GE(Colours(ApplyHead(MP_calcPixelPolygonize, src, w, h, p.get())).size(), 2u);
}

// Full line opacity at scale 1 paints the borders exactly in the line colour; the rest keeps the
// cell colour of a uniform picture (up to the float rounding of the cell means).
TEST(Polygonize, BordersTakeTheLineColour)
{
    Engine(4);
    const int w = 50, h = 50;
    const Image flat = Uniform(w, h, 20000, 30000, 40000);
    auto p = PolygonRecord(0.0f);
    p->p[4][0] = 1.0f;
    p->p[7][2] = 1.0f;
    p->p[7][3] = 0.0f;
    p->p[7][4] = 0.5f;
    const Image out = ApplyHead(MP_calcPixelPolygonize, flat, w, h, p.get());
    int lines = 0;
    for (std::size_t i = 0; i < out.size(); i += 3)
        if (out[i] == 65535 && out[i + 1] == 0 && out[i + 2] == 32767)
            ++lines;
        else
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[i + c], flat[i + c], 1) << i;
    EXPECT_GT(lines, 5 * w);
}

// Restore 1 brings back each source pixel's luminance into its flat cell.
TEST(Polygonize, RestoreBringsBackTheSourceLuminance)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    auto p = PolygonRecord(0.2f);
    p->p[5][0] = 1.0f;
    const Image out = ApplyHead(MP_calcPixelPolygonize, src, w, h, p.get());
    const auto lum = [&](const Image& img, std::size_t i)
    { return 0.3f * img[i] + 0.59f * img[i + 1] + 0.11f * img[i + 2]; };
    for (std::size_t i = 0; i < src.size(); i += 3)
        if (std::max({out[i], out[i + 1], out[i + 2]}) < 65535)
        {
            EXPECT_NEAR(lum(out, i), lum(src, i), 2.0f) << i;
        }
}

// A strip two pixels high with a count preset of 3 (one cell row, 200 columns) runs through,
// with relief and lines.
TEST(Polygonize, NarrowStripAndOversizedCountRun)
{
    Engine(4);
    const int w = 300, h = 2;
    const Image src = Picture(w, h);
    auto p = PolygonRecord(3.0f);
    p->p[2][0] = 0.5f;
    p->p[4][0] = 0.5f;
    Image out(src.size(), 7);
    EXPECT_EQ(MP_calcPixelPolygonize(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_NE(out, Image(src.size(), 7));
    Image column(3 * 300, 1000);
    EXPECT_EQ(MP_calcPixelPolygonize(1, 300, column.data(), column.data(), 6, 6, PolygonRecord(0.5f).get()),
              MP_SUCCESS);
}
