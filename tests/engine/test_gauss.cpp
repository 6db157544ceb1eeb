// Gaussian soft focus and aura: the blur size, the passes, the screen blend with its closing
// stretch, the record the aura leaves and its buffered entry.
#include "engine/colour/bwpoint.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/image/boxblur.h"
#include "engine/image/measure.h"
#include "engine/smooth/gauss.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> SmoothRecord(float size)
{
    auto p = Record(1);
    p->p[0][0] = size;
    return p;
}

// Radius, intensity, darkening; geometry block 4 holds a recognisable pattern.
std::unique_ptr<Params> AuraRecord(float size, float intensity, float darkening)
{
    auto p = Record(3);
    p->p[0][0] = size;
    p->p[1][0] = intensity;
    p->p[2][0] = darkening;
    p->p[5][7] = 3.0f; // a block the aura clears
    return p;
}

// One bright pixel in the middle of a black picture, so every pass shows.
Image Impulse(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3, 0);
    for (int c = 0; c < 3; ++c)
        img[PixelAt(w, w / 2, h / 2) + c] = 60000;
    return img;
}

// The source through the truncating float round trip: the sample or one less.
void ExpectRoundTrip(const Image& out, const Image& src)
{
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << i << ": " << out[i] << " from " << src[i];
}
} // namespace

// trunc(float(p^1.3) x min(w, h) x 0.48), the products in extended precision, where the double
// 0.48 lies just below 0.48 (50 x 0.48 gives 23); 0 and below give 0.
TEST(Gauss, BlurSize)
{
    const struct
    {
        float slider;
        int w, h, size;
    } cases[] = {{0.0f, 100, 50, 0}, {1.0f, 100, 50, 23}, {0.5f, 200, 300, 38}, {-1.0f, 10, 10, 0},
                 {1.0f, 25, 25, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_GaussBlurSize(c.slider, c.w, c.h), c.size) << c.slider << " " << c.w << "x" << c.h;
}

// Size 0, or a size below the four passes, blurs nothing; size 4 blurs with radius 1 a pass, so an
// impulse spreads as by four passes of radius 1; a radius beyond the width is limited to it.
TEST(Gauss, SmoothPassesAndRadius)
{
    Engine(3);
    const int w = 25, h = 25;
    const Image src = Picture(w, h), dot = Impulse(w, h);
    ExpectRoundTrip(ApplyHead(MP_calcPixelGaussSmooth, src, w, h, SmoothRecord(0.0f).get()), src);

    float three = 0.0f, four = 0.0f;
    for (float s = 0.0f; s < 1.0f; s += 0.001f)
    {
        if (MP_GaussBlurSize(s, w, h) == 3) three = s;
        if (MP_GaussBlurSize(s, w, h) == 4 && four == 0.0f) four = s;
    }
    ASSERT_GT(three, 0.0f);
    ASSERT_GT(four, 0.0f);
    ExpectRoundTrip(ApplyHead(MP_calcPixelGaussSmooth, dot, w, h, SmoothRecord(three).get()), dot);
    // Four single passes of radius 1, one after the other.
    Image expected = dot, next(dot.size());
    for (int pass = 0; pass < 4; ++pass)
    {
        ASSERT_EQ(MP_MT_BoxBlurRGB48(1, 1, w, h, expected.data(), next.data(), 6, 6), MP_SUCCESS);
        expected.swap(next);
    }
    ASSERT_NE(expected, dot);
    ExpectRoundTrip(ApplyHead(MP_calcPixelGaussSmooth, dot, w, h, SmoothRecord(four).get()), expected);

    const int n = 6;
    const Image small = Picture(n, n);
    ASSERT_GT(MP_GaussBlurSize(10.0f, n, n) / 4, n);
    EXPECT_EQ(ApplyHead(MP_calcPixelGaussSmooth, small, n, n, SmoothRecord(10.0f).get()),
              ApplyHead(MP_calcPixelGaussSmooth, small, n, n, SmoothRecord(20.0f).get()));
}

// Intensity 0 and darkening 0 give the source through the closing stretch of its own range; the
// record is then rewritten for that stretch: p[0] = (0, 100, 0 ...), p[1] the former p[4], the
// rest 0, lummin and lummax the result's range.
TEST(Gauss, AuraOfNothingIsTheStretchedSourceAndRewritesTheRecord)
{
    Engine(3);
    const int w = 31, h = 19;
    Image src = Picture(w, h);
    for (auto& v : src)
        v = static_cast<std::uint16_t>(10000 + v / 2); // a range the stretch widens

    auto stretch = Record(0);
    MP_GetLuminanceRange(static_cast<float>(w), static_cast<float>(h), src.data(), &stretch->lummin,
                         &stretch->lummax);
    const Image expected = ApplyHead(MP_calcPixelautomaticbwpoint, src, w, h, stretch.get());

    auto p = AuraRecord(0.3f, 0.0f, 0.0f);
    p->p[4][201] = 0.25f; // a value in a set that is not switched on
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, p->p[4], sizeof geometry);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // The float round trip loses up to one level, which the stretch (about twice here) widens.
    EXPECT_LE(MaxDifference(out, expected), 3);
    EXPECT_GT(MaxDifference(out, src), 1000);

    EXPECT_EQ(p->p[0][0], 0.0f);
    EXPECT_EQ(p->p[0][1], 100.0f);
    EXPECT_EQ(std::memcmp(p->p[1], geometry, sizeof geometry), 0);
    for (int b = 0; b < MP_MAX_PARAMETER; ++b)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            if (b > 1 || (b == 0 && i > 1))
            {
                ASSERT_EQ(p->p[b][i], 0.0f) << b << " " << i;
            }
    EXPECT_FLOAT_EQ(p->lummin, stretch->lummin);
    EXPECT_FLOAT_EQ(p->lummax, stretch->lummax);
}

// Without blur, intensity 1 and no darkening every sample is the screen of the source over
// itself, 1 - (1 - c)^2, before the stretch: brighter everywhere, black stays black.
TEST(Gauss, AuraScreensTheBlurOverTheDarkenedPicture)
{
    Engine(3);
    const int w = 16, h = 4;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>((i * 1021) % 60000);
    src[0] = src[1] = src[2] = 0;
    src[3] = src[4] = src[5] = 65535; // the stretch then keeps the range
    Image screen = src, dark = src;
    auto p = AuraRecord(0.0f, 1.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), screen.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        const double c = src[i] / 65535.0;
        // The stretch to the result's own range (its white a hair below 1 through the float round
        // trip and weights) scales the tones by about 1.0001: up to 7 levels at the top.
        ASSERT_NEAR(screen[i], (1.0 - (1.0 - c) * (1.0 - c)) * 65535.0, 8.0) << i;
    }
    // Full darkening (exponent 4) at intensity 0 lowers every tone between black and white.
    p = AuraRecord(0.0f, 0.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), dark.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 6; i < src.size(); ++i)
        if (src[i] > 2000 && src[i] < 60000)
        {
            ASSERT_LT(dark[i], src[i]) << i;
        }
}

// The dispatcher hands the aura four passes; the iterative tone mapping's entry works on its own
// buffers in place and does nothing without them.
TEST(Gauss, AuraEntries)
{
    Engine(3);
    const int w = 29, h = 21;
    const Image src = Picture(w, h);
    Image direct(src.size()), dispatched(src.size());
    ASSERT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), direct.data(), 6, 6, AuraRecord(0.4f, 0.8f, 0.3f).get()),
              MP_SUCCESS);
    ASSERT_EQ(MP_RunPixelOperation("MP_calcPixelGaussAura", w, h, src.data(), dispatched.data(), 6, 6,
                                   AuraRecord(0.4f, 0.8f, 0.3f).get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(dispatched, direct);

    Image twoPasses(src.size()), inPlace = src;
    ASSERT_EQ(
        MP_calcPixelGaussAura(2, w, h, src.data(), twoPasses.data(), 6, 6, AuraRecord(0.4f, 0.8f, 0.3f).get()),
        MP_SUCCESS);
    EXPECT_NE(twoPasses, direct);
    Image blurred(src.size()), temporary(src.size());
    ASSERT_EQ(MP_GaussAuraIter(2, w, h, inPlace.data(), inPlace.data(), 6, 6, AuraRecord(0.4f, 0.8f, 0.3f).get(),
                               blurred.data(), temporary.data()),
              MP_SUCCESS);
    EXPECT_EQ(inPlace, twoPasses);

    auto p = AuraRecord(0.4f, 0.8f, 0.3f);
    const Params before = *p;
    Image out(src.size(), 9);
    EXPECT_EQ(MP_GaussAuraBuffered(4, w, h, src.data(), out.data(), 6, 6, p.get(), nullptr, temporary.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_GaussAuraBuffered(4, w, h, src.data(), out.data(), 6, 6, p.get(), blurred.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 9));
    EXPECT_EQ(std::memcmp(p.get(), &before, sizeof(Params)), 0);
}
