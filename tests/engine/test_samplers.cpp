/*
 * Checks the point and row samplers on a small ramp picture whose values reveal which column and
 * row were read. Expected values come from the ramp formula or from Mix, which repeats the 14-bit
 * blend. Point samplers are tested at whole, outside and wrapped positions; the row functions are
 * then compared with a point sampler at the same positions. The split row function takes its
 * columns from records that another call must have filled first.
 */
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// An odd width that differs from the height makes swapped axes and wrong wraps show up in the
// values.
constexpr int W = 7;
constexpr int H = 3;

// Red rises by 1000 per column, green by 10000 per row, blue is constant.
struct Ramp
{
    // The same layout in two depths, three interleaved samples per pixel. Red depends only on x
    // and green only on y, so a wrong tap shows which axis failed.
    std::vector<std::uint16_t> rgb48;
    std::vector<std::uint8_t> rgb24;
    Ramp() : rgb48(W * H * 3), rgb24(W * H * 3)
    {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const int i = (y * W + x) * 3;
                // The largest values are 6100 for red and 20007 for green here, and 180 and 200 in
                // the 8-bit picture, so no cast loses bits.
                rgb48[i] = static_cast<std::uint16_t>(1000 * x + 100);
                rgb48[i + 1] = static_cast<std::uint16_t>(10000 * y + 7);
                rgb48[i + 2] = 4242;
                rgb24[i] = static_cast<std::uint8_t>(30 * x);
                rgb24[i + 1] = static_cast<std::uint8_t>(100 * y);
                rgb24[i + 2] = 9;
            }
    }
    int Red(int x) const { return 1000 * x + 100; }
};

// Interpolation across two columns with a 14-bit weight, as the samplers do it.
int Mix(int a, int b, int f)
{
    // The shift drops the fraction: 100 and 1100 with weight 8192 give 600.
    return static_cast<int>((static_cast<long long>(a) * (16384 - f) + static_cast<long long>(b) * f) >> 14);
}

class Samplers : public ::testing::Test
{
protected:
    // Runs before each test body, so the zoom table is calculated ahead of every sampler call made
    // here.
    void SetUp() override { MP_UI_CalcZoomTable(1); }
    Ramp img;
};
} // namespace

TEST_F(Samplers, WholePixelPositionsReturnThePixel)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            // Whole positions have fraction 0, so a neighbour, even one beyond the last column,
            // must not contribute.
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            const std::uint16_t* px = &img.rgb48[(y * W + x) * 3];
            int r, g, b;
            MP_SampleRGB48BilinearInt(fx, fy, W, H, img.rgb48.data(), &r, &g, &b);
            EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{px[0], px[1], px[2]}));
            MP_SampleRGB48Bilinear14(fx, fy, W, H, img.rgb48.data(), &r, &g, &b);
            EXPECT_EQ(r, px[0]);
            MP_SampleRGB48WrapBilinearInt(fx, fy, W, H, img.rgb48.data(), &r, &g, &b);
            EXPECT_EQ(g, px[1]);
            const MP_RGB16 t = MP_SampleRGB48BilinearTable(fx, fy, W, H, img.rgb48.data());
            EXPECT_EQ(t.b, px[2]);
            // The two grey samplers return the green channel: this one the 16-bit value as it is,
            // the next one the 8-bit value times 256, so 100 becomes 25600.
            EXPECT_EQ(MP_SampleGrey8Bilinear2(fx, fy, W, H, img.rgb48.data()), px[1]);
            EXPECT_EQ(MP_SampleGrey8Bilinear(fx, fy, W, H, img.rgb24.data()),
                      img.rgb24[(y * W + x) * 3 + 1] * 256);
        }
}

// Outside the picture the clamped members read the edge column or row, before the first as well
// as past the last: no fraction may reach beyond the picture.
TEST_F(Samplers, ClampedBilinearReadsTheEdgeOutside)
{
    struct Case
    {
        float pos;
        int column; // the edge column or row the position reads
    };
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    // Each list has two positions before the picture and two past its last pixel centre. At 6.5
    // the right neighbour would be column 7, so the result must be 6100 from column 6 alone.
    const Case columns[] = {{-1.5f, 0}, {-0.5f, 0}, {w - 0.5f, W - 1}, {w + 1.5f, W - 1}};
    const Case rows[] = {{-1.5f, 0}, {-0.5f, 0}, {h - 0.5f, H - 1}, {h + 1.5f, H - 1}};
    for (const Case& cx : columns)
        for (const Case& cy : rows)
        {
            SCOPED_TRACE(testing::Message() << "x " << cx.pos << " y " << cy.pos);
            // For rows the field column holds the row index, hence the multiplication by W.
            const std::uint16_t* px = &img.rgb48[(cy.column * W + cx.column) * 3];
            int r, g, b;
            MP_SampleRGB48BilinearInt(cx.pos, cy.pos, W, H, img.rgb48.data(), &r, &g, &b);
            EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{px[0], px[1], px[2]}));
            // The float samplers return values divided by 65535. The red-only one must match the
            // red of the full one exactly, while the ramp value is met within 0.01 of a 16-bit
            // step.
            const MP_RGBf f = MP_SampleRGB48BilinearFloat(cx.pos, cy.pos, W, H, img.rgb48.data());
            EXPECT_EQ(f.r, MP_SampleRedBilinear(cx.pos, cy.pos, W, H, img.rgb48.data()));
            EXPECT_NEAR(f.r * 65535.0f, px[0], 0.01f);
            EXPECT_NEAR(f.g * 65535.0f, px[1], 0.01f);
            const MP_RGB16 t = MP_SampleRGB48BilinearTable(cx.pos, cy.pos, W, H, img.rgb48.data());
            EXPECT_EQ(t.r, px[0]);
            EXPECT_EQ(t.g, px[1]);
            EXPECT_EQ(MP_SampleGrey8Bilinear2(cx.pos, cy.pos, W, H, img.rgb48.data()), px[1]);
            EXPECT_EQ(MP_SampleGrey8Bilinear(cx.pos, cy.pos, W, H, img.rgb24.data()),
                      img.rgb24[(cy.column * W + cx.column) * 3 + 1] * 256);
        }

    // Between the edges the fraction still mixes the two neighbours.
    int r, g, b;
    // Halfway between columns 0 and 1 the weight is 8192 and red is 600.
    MP_SampleRGB48BilinearInt(0.5f, 0.0f, W, H, img.rgb48.data(), &r, &g, &b);
    EXPECT_EQ(r, Mix(img.Red(0), img.Red(1), 8192));

    // The far-edge members take the last column for any position before the first.
    MP_SampleRGB48Bilinear14(-2.7f, 0.0f, W, H, img.rgb48.data(), &r, &g, &b);
    // -2.7 reads column 6 (6100), but -0.5 below still reads column 0 (100), the index that
    // truncation toward zero gives.
    EXPECT_EQ(r, img.Red(W - 1));
    MP_SampleRGB48Bilinear14(-0.5f, 0.0f, W, H, img.rgb48.data(), &r, &g, &b);
    EXPECT_EQ(r, img.Red(0));
    MP_SampleRGB48NearestClamp(-2.7f, 9.0f, W, H, img.rgb48.data(), &r, &g, &b);
    EXPECT_EQ(r, img.Red(W - 1));
    EXPECT_EQ(g, 10000 * (H - 1) + 7);
    // For the same position this sampler takes column 0 where the previous one took column 6; both
    // hold y = 9 to the last row, green 20007.
    MP_SampleRGB48Nearest(-2.7f, 9.0f, W, H, img.rgb48.data(), &r, &g, &b);
    EXPECT_EQ(r, img.Red(0));
    EXPECT_EQ(g, 10000 * (H - 1) + 7);
}

TEST_F(Samplers, WrappedPositions)
{
    int r, g, b;
    // -0.5 lies between the last column and the first: 6100 and 100 mix to 3100.
    MP_SampleRGB48WrapBilinearInt(-0.5f, 0.0f, W, H, img.rgb48.data(), &r, &g, &b);
    EXPECT_EQ(r, Mix(img.Red(6), img.Red(0), 8192));
    // 15.2 is two widths of 7 plus 1.2, so columns 1 and 2 mix. The weight is taken from the float
    // 15.2f itself, so its rounding is included; it is 3276 and red becomes 1299.
    MP_SampleRGB48WrapBilinearInt(15.2f, 0.0f, W, H, img.rgb48.data(), &r, &g, &b);
    EXPECT_EQ(r, Mix(img.Red(1), img.Red(2), static_cast<int>((15.2f - 15.0f) * 16384.0f)));

    // This sampler does not blend. -0.5 truncates to column 0, and -2.7 truncates to -2, which
    // wraps to column 5 with red 5100.
    EXPECT_FLOAT_EQ(MP_SampleRGB48WrapFloat(-0.5f, 0.0f, W, H, img.rgb48.data()).r, img.Red(0) / 65535.0f);
    EXPECT_FLOAT_EQ(MP_SampleRGB48WrapFloat(-2.7f, 0.0f, W, H, img.rgb48.data()).r,
                    img.Red(W - 2) / 65535.0f);
}

TEST_F(Samplers, EightBitSamplesReachTheSixteenBitScale)
{
    std::vector<std::uint8_t> px = {255, 0, 128};
    // In a 1 by 1 picture every tap is the same pixel. 255 counts as 255 * 256 = 65280, which over
    // 65535 is 0.99611, so full 8-bit white stays below 1.
    const MP_RGBf c = MP_SampleRGB24BilinearFloat(0.0f, 0.0f, 1, 1, px.data());
    EXPECT_NEAR(c.r, 0.99611f, 1e-5f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_NEAR(c.b, 0.50001f, 1e-5f);
    int r, g, b;
    MP_SampleRGB24Nearest(0.0f, 0.0f, 1, 1, px.data(), &r, &g, &b);
    EXPECT_EQ(r, 65280);
    EXPECT_EQ(b, 32768);
}

TEST_F(Samplers, TiledTextureReducesFarPositions)
{
    // The sampler adds to the sums, so they must start at zero; the second call below doubles
    // v[0].
    MP_TextureSums sums{};
    MP_SampleTextureTiled(75.3f, 0.0f, W, H, img.rgb24.data(), img.rgb24.data(), &sums);
    // fmod brings 75.3 to 5.3: columns 5 and 6.
    const int f = static_cast<int>((std::fmod(75.3f, 7.0f) - 5.0f) * 16384.0f);
    // Red 38400 and 46080 mix with weight 4915 to 40703. Both textures are the same picture, so
    // v[0] and v[3] agree on red, and v[2] and v[4] on blue.
    const int expected = Mix(30 * 5 * 256, 30 * 6 * 256, f);
    EXPECT_EQ(sums.v[0], expected);
    EXPECT_EQ(sums.v[3], expected);
    EXPECT_EQ(sums.v[2], 9 * 256);
    EXPECT_EQ(sums.v[4], 9 * 256);
    MP_SampleTextureTiled(75.3f, 0.0f, W, H, img.rgb24.data(), img.rgb24.data(), &sums);
    EXPECT_EQ(sums.v[0], 2 * expected);
}

TEST_F(Samplers, RowMembersAgreeWithPointSamples)
{
    std::vector<MP_LineRecord> records(W);
    // The records cover positions -1.3, -0.4, 0.5 and so on in steps of 0.9. The first lies too
    // far left and is invalid; -0.4 is valid.
    MP_SampleRGB48BilinearLine(-1.3f, 0.9f, W, records.data());
    EXPECT_EQ(records[0].valid, 0);
    // Before the first column both taps are the edge; from it on the next column joins.
    EXPECT_EQ(records[1].valid, 1);
    EXPECT_EQ(records[1].offset0, 0);
    EXPECT_EQ(records[1].offset1, 0);
    EXPECT_EQ(records[2].offset0, 0);
    // Offsets count samples, not pixels, so the next column is 3 further on.
    EXPECT_EQ(records[2].offset1, 3);

    const float y = 1.25f;
    // 1 does not occur in the ramp, so an entry still holding it was not written.
    std::vector<MP_RGB16> row(W, MP_RGB16{1, 1, 1});
    std::vector<MP_RGB16> row2(W, MP_RGB16{1, 1, 1});
    std::vector<MP_RGB16> split(W, MP_RGB16{1, 1, 1});
    MP_SampleRGB48BilinearRow(-1.3f, 0.9f, y, W, H, img.rgb48.data(), row.data());
    MP_SampleRGB48BilinearRow2(-1.3f, 0.9f, y, W, H, img.rgb48.data(), row2.data());
    // The start and step passed here are 0; the columns come from the records filled above, which
    // must therefore describe the same row.
    MP_SampleRGB48BilinearRowSplit2(0.0f, 0.0f, y, W, H, img.rgb48.data(), split.data(), records.data());
    // The position is built by repeated addition rather than i * 0.9f, because the two can round
    // differently and the samples are compared exactly.
    float p = -1.3f;
    for (int i = 0; i < W; ++i, p = 0.9f + p)
    {
        const MP_RGB16 point = MP_SampleRGB48BilinearTable(p, y, W, H, img.rgb48.data());
        EXPECT_EQ(row[i].r, point.r) << i;
        EXPECT_EQ(row[i].g, point.g) << i;
        if (records[i].valid)
        {
            EXPECT_EQ(row2[i].r, point.r) << i;
            EXPECT_EQ(split[i].r, point.r) << i;
            EXPECT_EQ(split[i].g, point.g) << i;
        }
        else
        {
            // The row and point samplers also cover an invalid record's position, whereas these
            // two must leave its entry alone.
            EXPECT_EQ(row2[i].r, 1) << i;
            EXPECT_EQ(split[i].r, 1) << i;
        }
    }
}
