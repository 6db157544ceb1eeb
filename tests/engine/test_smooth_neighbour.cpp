// Colour and sky smoothing, de-noise recovery, focus and the Doppler look: their defining
// property on small synthetic pictures.
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/smooth/neighbour.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace TmTest;

namespace
{
Image Apply(Head head, const Image& src, int w, int h, Params* p, const Image* destination = nullptr)
{
    Image out = destination ? *destination : Image(src.size());
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// Radius slider r (factor M) with its disc rows, p[1][0] = s, curve block 2 at 1; layer block 3
// at full opacity.
std::unique_ptr<Params> Neighbour(float r, float factor, float s)
{
    auto p = Record(3);
    p->p[0][0] = r;
    p->p[1][0] = s;
    Curve(p.get(), 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    MP_CalcDiscKernel(std::max(1, static_cast<int>(r * factor)), p.get());
    return p;
}

void Target(Params* p, float r, float g, float b)
{
    p->p[2][2] = r;
    p->p[2][3] = g;
    p->p[2][4] = b;
}

// Weights (1/2, 0, 1/2): R and B apart by the same amount keep the luminance (G is not counted).
void RedBlueLuminance(Params* p)
{
    p->lumr = 0.5f;
    p->lumg = 0.0f;
    p->lumb = 0.5f;
}

// Colour noise of one luminance under RedBlueLuminance in columns below `split`, grey luminance
// noise from there on.
Image FlatAndTextured(int w, int h, int split)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t s = 99;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            s = s * 1664525u + 1013904223u;
            const int d = static_cast<int>((s >> 16) % 12000) - 6000;
            std::uint16_t* px = &img[PixelAt(w, x, y)];
            if (x < split)
                px[0] = static_cast<std::uint16_t>(30000 + d), px[1] = 30000,
                px[2] = static_cast<std::uint16_t>(30000 - d);
            else
                px[0] = px[1] = px[2] = static_cast<std::uint16_t>(30000 + 2 * d);
        }
    return img;
}

// The largest change in columns first..last - 1.
int ChangeIn(const Image& a, const Image& b, int w, int h, int first, int last)
{
    int d = 0;
    for (int y = 0; y < h; ++y)
        for (int x = first; x < last; ++x)
            for (int c = 0; c < 3; ++c)
                d = std::max(d, std::abs(a[PixelAt(w, x, y) + c] - b[PixelAt(w, x, y) + c]));
    return d;
}

double MeanChange(const Image& a, const Image& b)
{
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += std::abs(a[i] - b[i]);
    return s / static_cast<double>(a.size());
}
} // namespace

// On one luminance T = 0, so E = A whatever the exponent; with p[1][0] = 0 the textured half is
// held by T near 1 while p[1][0] = 1 smooths it too.
TEST(ColorSmooth, FlatAreasSmoothToTheMeanTextureByTheExponent)
{
    Engine(4);
    const int w = 40, h = 12, split = 20;
    const Image src = FlatAndTextured(w, h, split);
    auto p = Neighbour(0.006f, 500.0f, 0.0f); // k = 3
    RedBlueLuminance(p.get());
    Target(p.get(), 0.5f, 0.5f, 0.5f);
    const Image sharp = Apply(MP_calcPixelColorSmooth, src, w, h, p.get());
    p->p[1][0] = 1.0f;
    const Image soft = Apply(MP_calcPixelColorSmooth, src, w, h, p.get());
    // Flat half: the same average for both exponents, far from the noisy source.
    EXPECT_LE(ChangeIn(sharp, soft, w, h, 0, split - 4), 1);
    EXPECT_GT(ChangeIn(sharp, src, w, h, 0, split - 4), 2000);
    // Textured half: the low exponent changes it far less than the high one.
    const int low = ChangeIn(sharp, src, w, h, split + 4, w), high = ChangeIn(soft, src, w, h, split + 4, w);
    EXPECT_LT(low * 3, high) << low << " " << high;
}

// A blue target on a grey picture: u is about 1.7e-8 and the picture stays; a grey target has
// u = 1. The two keys share the generic task and differ only by one rounding in the fast one.
TEST(ColorSmooth, TargetColourMatchAndTheSkyKey)
{
    Engine(4);
    const int w = 24, h = 16;
    Image src = Noise(w, h, 5);
    for (std::size_t i = 0; i < src.size(); i += 3)
        src[i + 1] = src[i + 2] = src[i];
    auto p = Neighbour(0.006f, 500.0f, 1.0f);
    Target(p.get(), 0.0f, 0.0f, 1.0f);
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelColorSmooth, src, w, h, p.get()), src), 1);
    Target(p.get(), 0.3f, 0.3f, 0.3f);
    const Image grey = Apply(MP_calcPixelColorSmooth, src, w, h, p.get());
    EXPECT_GT(MaxDifference(grey, src), 5000);

    const Image colour = Picture(w, h);
    Target(p.get(), 0.8f, 0.5f, 0.3f);
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelSkySmooth, colour, w, h, p.get()),
                            Apply(MP_calcPixelColorSmooth, colour, w, h, p.get())),
              1);
    p->p[3][1] = 99.9f; // the generic task
    EXPECT_EQ(Apply(MP_calcPixelSkySmooth, colour, w, h, p.get()),
              Apply(MP_calcPixelColorSmooth, colour, w, h, p.get()));
}

// The de-noised picture in the destination keeps itself where nothing pulls it back.
TEST(DeNoiseRecover, CasesThatReturnTheDestination)
{
    Engine(4);
    const int w = 30, h = 20;
    const Image denoised = Picture(w, h);
    Image noisy = Noise(w, h, 3);
    auto p = Neighbour(0.3f, 50.0f, 1.0f); // k = 12, step 4
    // The picture before equal to the destination.
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelDeNoiseRecover, denoised, w, h, p.get(), &denoised), denoised),
              1);
    // Strength 0.
    p->p[1][0] = 0.0f;
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelDeNoiseRecover, noisy, w, h, p.get(), &denoised), denoised), 1);
    // Full strength moves the detail back, but black stays black.
    p->p[1][0] = 1.0f;
    Image holed = denoised;
    for (int x = 0; x < w; x += 3)
        for (int c = 0; c < 3; ++c)
            holed[PixelAt(w, x, h / 2) + c] = 0;
    const Image out = Apply(MP_calcPixelDeNoiseRecover, noisy, w, h, p.get(), &holed);
    EXPECT_GT(MaxDifference(out, holed), 1000);
    for (int x = 0; x < w; x += 3)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[PixelAt(w, x, h / 2) + c], 0) << x;
}

// A radius below 4 collapses to k = 1 with step 4: only row -1 is sampled, so the top row has no
// sample and keeps the destination, unless the panorama switch starts the rows at row 0.
TEST(DeNoiseRecover, SmallRadiusSamplesOnlyTheRowAbove)
{
    Engine(4);
    const int w = 16, h = 8;
    const Image denoised = Picture(w, h);
    const Image noisy = Noise(w, h, 8);
    auto p = Neighbour(0.05f, 50.0f, 1.0f); // k0 = 2
    const Image out = Apply(MP_calcPixelDeNoiseRecover, noisy, w, h, p.get(), &denoised);
    EXPECT_EQ(ChangeIn(Image(out.begin(), out.begin() + 3 * w),
                       Image(denoised.begin(), denoised.begin() + 3 * w), w, 1, 0, w),
              0);
    EXPECT_GT(MaxDifference(out, denoised), 100);
    MP_UI_SetPanoramaMode(1);
    const Image pano = Apply(MP_calcPixelDeNoiseRecover, noisy, w, h, p.get(), &denoised);
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(ChangeIn(Image(pano.begin(), pano.begin() + 3 * w),
                       Image(denoised.begin(), denoised.begin() + 3 * w), w, 1, 0, w),
              0);
}

// Slider 1 keeps the picture nearly sharp; on a 3:1 picture pixels at the same distance from the
// centre, across and down, get the same mix; the centre stays sharp.
TEST(Focus, SharpZoneIsACircleAroundTheCentre)
{
    Engine(4);
    const int w = 90, h = 30;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool odd = (x + y) % 2 != 0;
            std::uint16_t* px = &src[PixelAt(w, x, y)];
            px[0] = odd ? 40000 : 20000, px[1] = 30000, px[2] = odd ? 20000 : 40000;
        }
    auto p = Neighbour(0.004f, 500.0f, 0.0f); // k = 2
    RedBlueLuminance(p.get());
    p->p[2][0] = p->p[2][1] = 0.5f;
    const Image narrow = Apply(MP_calcPixelFocus, src, w, h, p.get());
    p->p[1][0] = 0.6f;
    const Image out = Apply(MP_calcPixelFocus, src, w, h, p.get());
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_NEAR(out[PixelAt(w, 55, 15) + c], out[PixelAt(w, 45, 25) + c], 1) << c;
        EXPECT_NEAR(out[PixelAt(w, 35, 15) + c], out[PixelAt(w, 45, 5) + c], 1) << c;
        EXPECT_NEAR(out[PixelAt(w, 45, 15) + c], src[PixelAt(w, 45, 15) + c], 1) << c;
    }
    EXPECT_GT(std::abs(out[PixelAt(w, 75, 15)] - out[PixelAt(w, 55, 15)]), 500) << "farther is softer";
    p->p[1][0] = 1.0f;
    const Image wide = Apply(MP_calcPixelFocus, src, w, h, p.get());
    EXPECT_LT(MeanChange(wide, src) * 3, MeanChange(narrow, src));
}

// Neighbours d levels darker and d brighter weigh the same, and the panorama switch does not
// make the left edge average with the right.
TEST(Focus, SymmetricRangeAndNoWrap)
{
    Engine(4);
    const int w = 12, h = 9;
    Image src = Uniform(w, h, 30000, 30000, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == w - 1)
                src[PixelAt(w, x, y)] = src[PixelAt(w, x, y) + 1] = src[PixelAt(w, x, y) + 2] = 60000;
            else if (y % 2 == 0 && x % 2 == 1)
                src[PixelAt(w, x, y)] = src[PixelAt(w, x, y) + 1] = src[PixelAt(w, x, y) + 2] =
                    static_cast<std::uint16_t>(x % 4 == 1 ? 20000 : 40000);
    auto p = Neighbour(0.004f, 500.0f, 0.0f);
    p->p[2][0] = p->p[2][1] = 0.0f;
    const Image plain = Apply(MP_calcPixelFocus, src, w, h, p.get());
    const float* range = MP_SignedRange();
    for (int d : {1, 1000, 30000, 65535})
        EXPECT_EQ(range[d], range[-d]) << d;
    EXPECT_FLOAT_EQ(range[0], 4.0f);
    EXPECT_NEAR(range[65535], 0.8f, 1e-6f);
    MP_UI_SetPanoramaMode(1);
    const Image pano = Apply(MP_calcPixelFocus, src, w, h, p.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(pano, plain) << "no white from the right edge";
}

// The bytes of the head (FNV-1a of the result) with its disc rows, plain and at opacity 60 with a
// multiplying layer, on one thread and on three.
TEST(Focus, KeepsItsBytes)
{
    const int w = 61, h = 37;
    const Image src = Picture(w, h);
    const std::uint64_t hashes[2] = {0xfa94eefd3ee4bc27ull, 0x641438ce6cf73bfbull};
    for (int k = 0; k < 2; ++k)
        for (const int threads : {1, 3})
        {
            Engine(threads);
            auto p = Neighbour(0.012f, 500.0f, 0.3f); // k = 6
            MP_CalcDiscKernel(6, p.get());
            p->p[2][0] = 0.4f;
            p->p[2][1] = 0.6f;
            if (k == 1) p->p[3][0] = 2.0f, p->p[3][1] = 60.0f;
            const Image out = Apply(MP_calcPixelFocus, src, w, h, p.get());
            std::uint64_t hash = 14695981039346656037ull;
            for (std::uint16_t v : out)
                hash = (hash ^ v) * 1099511628211ull;
            EXPECT_EQ(hash, hashes[k]) << k << ", threads " << threads << std::hex << " 0x" << hash;
        }
    Engine(4);
}

namespace
{
// A dark ground with bright pixels; Doppler at radius slider r, shape q, curve y.
std::unique_ptr<Params> DopplerRecord(float r, float q, float y = 1.0f)
{
    auto p = Record(3);
    p->p[0][0] = r;
    p->p[1][0] = q;
    Curve(p.get(), 2, {y, y, y, y, y, y});
    return p;
}
} // namespace

// One bright pixel on a dark ground, curve 1: every dark pixel within r' (also diagonally)
// takes the bright colour, the bright pixel the dark one, nothing beyond r' changes; slider 1
// reaches 10 pixels. A uniform area is left alone.
TEST(Doppler, BrightPixelSwapsWithItsWindow)
{
    Engine(4);
    const int w = 31, h = 27, cx = 15, cy = 13;
    const std::uint16_t dark = 0, bright = 50000; // black: the window centre and the plane agree exactly
    Image src = Uniform(w, h, dark, dark, dark);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, cx, cy) + c] = bright;
    struct Case
    {
        float slider;
        int r;
    };
    // The curve through six points at 1 is 0.999 at the black end: within 100 levels.
    for (const Case& k : {Case{2.0f / 9.0f, 3}, Case{1.0f, 10}})
        for (float layer : {100.0f, 99.9f})
        {
            auto p = DopplerRecord(k.slider, 0.5f);
            p->p[3][1] = layer;
            const Image out = Apply(MP_calcPixelDoppler, src, w, h, p.get());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                {
                    const int d = std::max(std::abs(x - cx), std::abs(y - cy));
                    const int want = d == 0 ? dark : (d <= k.r ? bright : dark);
                    ASSERT_NEAR(out[PixelAt(w, x, y)], want, 100) << x << "," << y << " r " << k.r;
                }
        }
    auto p = DopplerRecord(1.0f, 0.7f);
    const Image flat = Uniform(w, h, 12000, 30000, 50000);
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelDoppler, flat, w, h, p.get()), flat), 1);
}

// Shape 0 is a box: two bright neighbours of one luminance, one next to the pixel and one at the
// window's edge, count the same; shape 1 favours the near one. A curve of 0 keeps the picture.
TEST(Doppler, WindowShapeAndCurve)
{
    Engine(4);
    const int w = 15, h = 5;
    Image src = Uniform(w, h, 0, 0, 0);
    src[PixelAt(w, 6, 2)] = 60000;             // (60000, 0, 0) one to the left of (7, 2)
    src[PixelAt(w, 10, 2) + 2] = 60000;        // (0, 0, 60000) three to the right
    auto p = DopplerRecord(2.0f / 9.0f, 0.0f); // r = 3
    RedBlueLuminance(p.get());
    const Image box = Apply(MP_calcPixelDoppler, src, w, h, p.get());
    EXPECT_NEAR(box[PixelAt(w, 7, 2)], box[PixelAt(w, 7, 2) + 2], 2);
    EXPECT_NEAR(box[PixelAt(w, 7, 2)], 30000, 2);
    p->p[1][0] = 1.0f;
    const Image gauss = Apply(MP_calcPixelDoppler, src, w, h, p.get());
    EXPECT_GT(gauss[PixelAt(w, 7, 2)], gauss[PixelAt(w, 7, 2) + 2] + 10000);
    auto none = DopplerRecord(2.0f / 9.0f, 0.5f, 0.0f);
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelDoppler, src, w, h, none.get()), src), 1);
}

// Recovery reads two pictures, so the contract's in-place check does not fit it: one thread gives
// the picture of eight, in the fast and the generic task.
TEST(DeNoiseRecover, ThreadsDoNotMatter)
{
    const int w = 37, h = 150;
    const Image denoised = Picture(w, h), noisy = Noise(w, h, 21);
    for (float layer : {100.0f, 70.0f})
    {
        auto p = Neighbour(0.3f, 50.0f, 0.8f);
        p->p[3][1] = layer;
        Engine(8);
        const Image eight = Apply(MP_calcPixelDeNoiseRecover, noisy, w, h, p.get(), &denoised);
        Engine(1);
        EXPECT_EQ(Apply(MP_calcPixelDeNoiseRecover, noisy, w, h, p.get(), &denoised), eight) << layer;
        EXPECT_GT(MaxDifference(eight, denoised), 100);
    }
}

// Rounds of 16 rows, progress after every 8th (radius up to 4) or every 4th round (above).
TEST(Doppler, ProgressEveryEighthOrFourthRound)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    const int w = 3, h = 17 * 16;
    const Image src = Picture(w, h);
    struct Case
    {
        float slider;
        std::size_t count;
    };
    for (const Case& k : {Case{0.0f, 3}, Case{1.0f, 5}}) // r = 1: rounds 0, 8, 16; r = 10: 0, 4 ... 16
    {
        Engine(1);
        reports.clear();
        MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
        auto p = DopplerRecord(k.slider, 0.5f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelDoppler(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(reports.size(), k.count) << k.slider;
        if (!reports.empty())
        {
            EXPECT_FLOAT_EQ(reports.back(), 1.0f) << k.slider;
        }
    }
    MP_SetProgressSink(nullptr);
}
