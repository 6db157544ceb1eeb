// Vignette and centre light: the darkening by the lens fall-off around a centre, its tint, its
// shape, and the gamma that changes with the distance from the centre.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/smooth/vignette.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
constexpr int kVignetteLayer = 5;
constexpr int kCenterLayer = 4;

std::unique_ptr<Params> VignetteRecord(float amount, float hardness, float shape)
{
    auto p = Record(kVignetteLayer);
    p->p[0][0] = amount;
    p->p[1][0] = hardness;
    p->p[2][0] = shape;
    p->p[3][0] = p->p[3][1] = 0.5f;
    return p;
}


// A picture with black and white samples beside the noise.
Image WithExtremes(int w, int h)
{
    Image img = Noise(w, h, 5);
    img[0] = img[4] = 0;
    img[8] = 65535;
    return img;
}
} // namespace

TEST(Vignette, NeutralAmountKeepsThePicture)
{
    Engine(3);
    const int w = 13, h = 9;
    const Image src = WithExtremes(w, h);
    for (bool generic : {false, true})
    {
        auto p = VignetteRecord(0.5f, 0.4f, 1.0f);
        p->p[4][2] = 0.9f; // a tint has no strength to act with either
        if (generic) p->p[kVignetteLayer][1] = 99.999f;
        const Image out = ApplyHead(MP_calcPixelVignette, src, w, h, p.get());
        for (std::size_t i = 0; i < src.size(); ++i)
        {
            // The fast path counts black as level 1; the float path may lose a level.
            const int expected = !generic && src[i] == 0 ? 1 : src[i];
            ASSERT_LE(std::abs(out[i] - expected), generic ? 1 : 0) << "generic " << generic << " sample " << i;
        }
    }
}

TEST(Vignette, TintActsOnlyWhenItsElementsDiffer)
{
    Engine(2);
    const int w = 21, h = 15;
    const Image src = Uniform(w, h, 40000, 20000, 10000);
    const struct
    {
        float r, g, b;
        bool tinted;
    } cases[] = {{0.0f, 0.0f, 0.0f, false}, {0.7f, 0.7f, 0.7f, false}, {0.0f, 0.0f, 1.0f, true}};
    for (const auto& t : cases)
    {
        auto p = VignetteRecord(0.25f, 0.0f, 1.0f);
        p->p[4][2] = t.r;
        p->p[4][3] = t.g;
        p->p[4][4] = t.b;
        const Image out = ApplyHead(MP_calcPixelVignette, src, w, h, p.get());
        const std::size_t corner = PixelAt(w, 0, 0), centre = PixelAt(w, w / 2, h / 2);
        EXPECT_LT(out[corner], out[centre] - 1000) << t.r << " darkens the corner";
        // Untinted, the darkening scales the channels alike, so their proportions stay.
        const float ratio = static_cast<float>(out[corner + 2]) / static_cast<float>(out[corner]);
        if (t.tinted)
            EXPECT_GT(ratio, 0.5f) << "blue tint";
        else
            EXPECT_NEAR(ratio, 0.25f, 0.002f) << t.r;
    }
}

TEST(Vignette, ShapeZeroIsCircularOnAPanorama)
{
    Engine(2);
    const int w = 90, h = 30;
    const Image src = Uniform(w, h, 50000, 50000, 50000);
    // Ten pixels right of the centre against ten pixels below it.
    const std::size_t right = PixelAt(w, 55, 15), below = PixelAt(w, 45, 25);
    auto circle = VignetteRecord(0.2f, 0.2f, 0.0f);
    const Image round = ApplyHead(MP_calcPixelVignette, src, w, h, circle.get());
    EXPECT_LT(round[below], 49000);
    EXPECT_NEAR(round[right], round[below], 1);
    auto frame = VignetteRecord(0.2f, 0.2f, 1.0f);
    const Image ellipse = ApplyHead(MP_calcPixelVignette, src, w, h, frame.get());
    EXPECT_GT(ellipse[right], ellipse[below] + 1000);
}

// Lightening where the fall-off has reached 0: the gain is unbounded. A channel whose tinted value
// is 0 keeps its untouched share (src x (1 - k)) rather than becoming 0 x inf; the others saturate.
TEST(Vignette, UnboundedGainSaturatesAndAZeroChannelKeepsItsShare)
{
    Engine(2);
    const int w = 4, h = 3;
    const Image src = Uniform(w, h, 32768, 32768, 32768);
    for (bool generic : {false, true})
    {
        auto p = VignetteRecord(0.6f, 1.0f, 1.0f);
        p->p[3][0] = p->p[3][1] = 40.0f; // so far off that the fall-off is 0 everywhere
        p->p[4][3] = p->p[4][4] = 1.0f;  // the tint has no red
        if (generic) p->p[kVignetteLayer][1] = 99.999f;
        const Image out = ApplyHead(MP_calcPixelVignette, src, w, h, p.get());
        const float k = std::sqrt(2.0f * 0.1f * 3.9f);
        for (std::size_t i = 0; i < out.size(); i += 3)
        {
            EXPECT_NEAR(out[i], 32768.0f * (1.0f - k), 2.0f) << "generic " << generic;
            EXPECT_EQ(out[i + 1], 65535);
            EXPECT_EQ(out[i + 2], 65535);
        }
    }
}

TEST(CenterLight, NeutralSlidersKeepThePicture)
{
    Engine(3);
    const int w = 12, h = 8;
    const Image src = WithExtremes(w, h);
    for (bool generic : {false, true})
    {
        auto p = TwoSliders(kCenterLayer, 0.5f, 0.5f);
        p->p[3][0] = p->p[3][1] = 0.5f;
        if (generic) p->p[kCenterLayer][0] = 1.0f; // normal layer method, still the effect
        const Image out = ApplyHead(MP_calcPixelCenterLight, src, w, h, p.get());
        EXPECT_LE(MaxDifference(out, src), 1) << "generic " << generic;
    }
}

TEST(CenterLight, CentreAndEdgeSlidersSetTheExponent)
{
    Engine(2);
    const int w = 8, h = 8;
    const Image src = Uniform(w, h, 0, 30000, 60000);
    // The brightest centre: exponent 0 at the exact centre, so every channel there is full.
    auto bright = TwoSliders(kCenterLayer, 1.0f, 0.5f);
    bright->p[3][0] = bright->p[3][1] = 0.5f;
    const Image lit = ApplyHead(MP_calcPixelCenterLight, src, w, h, bright.get());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(lit[PixelAt(w, 4, 4) + c], 65535) << c;
    // A centre in the corner puts the far corner beyond rho = 1: exponent 0 (white) at edge
    // slider 1, exponent 8 at edge slider 0.
    const std::size_t far = PixelAt(w, 7, 7);
    for (float edge : {1.0f, 0.0f})
    {
        auto p = TwoSliders(kCenterLayer, 0.5f, edge);
        p->p[2][0] = 1.0f;
        const Image out = ApplyHead(MP_calcPixelCenterLight, src, w, h, p.get());
        for (int c = 0; c < 3; ++c)
        {
            const double v = src[far + c] / 65535.0;
            const double expected = edge == 1.0f ? 65535.0 : std::pow(v, 8.0) * 65535.0;
            EXPECT_NEAR(out[far + c], expected, 2.0) << "edge " << edge << " channel " << c;
        }
    }
}
