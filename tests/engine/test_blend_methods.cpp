// The blend tasks pick a layer method once and run it over blocks of a row; every method, opacity and
// local weight must give the bytes of the plain rule applied pixel by pixel.
#include "engine/colour/frame.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/image/blend.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace TmTest;

namespace
{
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Every number from below the first method to past the last, gaps included, and two far outside.
std::vector<int> Methods()
{
    std::vector<int> m{-7, 1000};
    for (int k = -1; k <= 70; ++k)
        m.push_back(k);
    return m;
}

bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

// Noise with the edge samples 0, 1, 32767, 32768, 65534 and 65535 spread through it, and some grey
// pixels (the hue and saturation methods treat those apart).
Image EdgePicture(int w, int h, unsigned seed)
{
    Image im = Noise(w, h, seed);
    const std::uint16_t edges[] = {0, 1, 32767, 32768, 65534, 65535};
    for (std::size_t i = 0; i < im.size(); i += 5)
        im[i] = edges[(i / 5 + seed) % 6];
    for (std::size_t i = 0; i + 2 < im.size(); i += 3 * 11)
        im[i + 1] = im[i + 2] = im[i];
    return im;
}

// The blend as a row task did it before: pixel by pixel through the layer method with opacity, then
// the local weight (a weight of 0 keeps the source).
Image PixelByPixel(const Image& source, const Image& effect, int w, int h, int method, float opacity,
                   const Params* p, int block)
{
    Image out(source.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::size_t i = PixelAt(w, x, y);
            const MP_RGBf s = MP_LoadSamples(source.data() + i);
            const float g = p->geometry_needed ? MP_GeometryOpacity(x, y, w, h, block, p) : 1.0f;
            MP_StoreSamples(
                out.data() + i,
                g > 0.0f ? MP_BlendWithWeight(s, MP_LoadSamples(effect.data() + i), g, method, opacity) : s);
        }
    return out;
}
} // namespace

TEST(LayerBlocks, EveryMethodGivesThePixelRuleBitForBit)
{
    // Effect colours outside 0..1, infinities, NaN and signed zeros reach the blend from the heads.
    const float values[] = {0.0f,  -0.0f, 1.0f, 0.5f, 0.25f, 0.7f,  1e-6f,  0.999f,  1.5f,   -0.3f,
                            -2.0f, 3.7f,  kNaN, kInf, -kInf, 5e-4f, -5e-4f, 0.4999f, 0.5001f};
    const int nv = static_cast<int>(std::size(values));
    MP_LayerBlock base, effect, expected;
    for (int method : Methods())
        for (float opacity : {1.0f, 0.6f, 0.0f, -0.5f, 1.5f, kNaN})
        {
            // Blocks of every combination of base and effect colour, the last one partly filled.
            int n = 0;
            const auto flush = [&]
            {
                MP_LayerBlockFunction(method)(base, effect, n, opacity);
                for (int k = 0; k < n; ++k)
                    ASSERT_TRUE(SameBits(effect.r[k], expected.r[k]) &&
                                SameBits(effect.g[k], expected.g[k]) && SameBits(effect.b[k], expected.b[k]))
                        << "method " << method << " opacity " << opacity << " pixel " << k;
                n = 0;
            };
            for (int a = 0; a < nv; ++a)
                for (int b = 0; b < nv; ++b)
                {
                    const MP_RGBf o{values[a], values[(a + b) % nv], values[b]};
                    const MP_RGBf e{values[b], values[a], values[(a * 7 + b) % nv]};
                    const MP_RGBf x = MP_LayerMethodOpacity(o, e, method, opacity);
                    base.r[n] = o.r, base.g[n] = o.g, base.b[n] = o.b;
                    effect.r[n] = e.r, effect.g[n] = e.g, effect.b[n] = e.b;
                    expected.r[n] = x.r, expected.g[n] = x.g, expected.b[n] = x.b;
                    if (++n == MP_LAYER_BLOCK) flush();
                }
            flush();
        }
}

TEST(LayerBlocks, LightenAndDarkenTreatNaNAsTheLibraryDoes)
{
    const MP_RGBf base{kNaN, 0.4f, 0.6f};
    const MP_RGBf effect{0.3f, kNaN, 0.2f};
    for (int method : {1, 2})
    {
        const MP_RGBf r = MP_LayerMethod(base, effect, method);
        const auto pick = [method](float a, float b)
        { return method == 1 ? std::fmax(a, b) : std::fmin(a, b); };
        EXPECT_FLOAT_EQ(r.r, pick(base.r, effect.r)) << method;
        EXPECT_FLOAT_EQ(r.g, pick(base.g, effect.g)) << method;
        EXPECT_FLOAT_EQ(r.b, pick(base.b, effect.b)) << method;
    }
}

// Rows wider than two blocks with a part-filled last one; threads 1, 3 and 8 cut the rows differently.
TEST(BlendTasks, EveryMethodOpacityAndLocalWeightGivesThePixelByPixelBytes)
{
    const int w = 2 * MP_LAYER_BLOCK + 37, h = 9;
    const Image source = EdgePicture(w, h, 3);
    const Image effect = EdgePicture(w, h, 8);
    for (bool local : {false, true})
    {
        auto p = Record(6);
        // A soft disc: weights 0, 1 and everything between.
        if (local) MP_GeometrySets(p.get(), 7)[0] = {1.0f, 0.2f, 0.6f, 0.3f, 0.5f, 1.0f, 0.45f, 0.5f};
        MP_PrepareGeometrySets(w, h, 7, p.get());
        ASSERT_EQ(p->geometry_needed != 0, local);
        for (int method : Methods())
            for (float opacity : {1.0f, 0.37f})
            {
                const Image expected = PixelByPixel(source, effect, w, h, method, opacity, p.get(), 7);
                for (int threads : {1, 3, 8})
                {
                    Engine(threads);
                    Image out(source.size(), 7);
                    MP_BlendEffect({w, h, source.data(), effect.data(), out.data(), method, opacity, 7},
                                   p.get(), false);
                    ASSERT_EQ(out, expected) << "method " << method << " opacity " << opacity << " local "
                                             << local << " threads " << threads;
                }
                // In place over the effect, as a head's finish task writes its work image.
                MP_TaskContext c;
                c.width = w;
                c.height = h;
                c.source = source.data();
                Image work = effect;
                c.effect = work.data();
                c.work = work.data();
                c.layerMethod = method;
                c.opacity = opacity;
                TaskFuncParams tfp;
                tfp.params = p.get();
                tfp.task_data = &c;
                ASSERT_TRUE(MP_RunFinishRounds(MP_TaskLayerGeometryBlend7_PolarLight, tfp, w, h, 0));
                ASSERT_EQ(work, expected)
                    << "in place, method " << method << " opacity " << opacity << " local " << local;
            }
    }
    Engine(1);
}

// The intensity mix at its extremes: 32-bit products must give what the 64-bit rule gives.
TEST(BlendTasks, IntensityMixAtFullRangeMatchesTheWideRule)
{
    Engine(3);
    const int w = 5, h = 4;
    Image source(w * h * 3), image(w * h * 3);
    const std::uint16_t ends[] = {0, 65535, 1, 65534, 32768};
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        source[i] = ends[i % 5];
        image[i] = ends[(i / 5) % 5];
    }
    for (float opacity : {2.0f, 1.9999f, 1.0f, 0.5f, 0.0001f})
    {
        Image out = image;
        MP_MT_BlendRGB48(source.data(), out.data(), w, h, opacity);
        const std::int64_t k = static_cast<std::int64_t>(opacity * 8192.0f);
        for (std::size_t i = 0; i < out.size(); ++i)
        {
            const std::int64_t v =
                source[i] + (((static_cast<std::int64_t>(image[i]) - source[i]) * k) >> 13);
            ASSERT_EQ(out[i], v < 0 ? 0 : (v > 65535 ? 65535 : v))
                << "opacity " << opacity << " sample " << i;
        }
    }
    Engine(1);
}
