// The frame the colour heads share, seen through heads that run in it.
#include "engine/colour/balance.h"
#include "engine/colour/bwpoint.h"
#include "engine/colour/exposure.h"
#include "engine/colour/toning.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace TmTest;

namespace
{
// At namespace scope because the sink is a lambda without captures.
std::vector<float> g_reports;

// Runs the negative head through the dispatcher and returns the progress values in the order they
// came. A report is start + span * rows done / height.
std::vector<float> NegativeProgress(int threads, int height, float start, float span)
{
    Engine(threads);
    // The list outlives each call, so the reports of the previous run have to go first.
    g_reports.clear();
    MP_SetProgressSink([](int, float f) { g_reports.push_back(f); });
    const Image src = Picture(2, height);
    Image out(src.size());
    EXPECT_EQ(MP_RunPixelOperation("MP_calcPixelNegative", 2, height, src.data(), out.data(), 6, 6,
                                   Record(0).get(), 3, start, span),
              MP_SUCCESS);
    // The sink is removed so that later heads do not add to the list.
    MP_SetProgressSink(nullptr);
    return g_reports;
}

// A hard additive disc of about 8 pixels around the centre of a 40 x 40 picture.
void CentreDisc(Params* p, int block)
{
    // block is the geometry block, which in this file comes right after the layer block. Only the
    // first set is filled.
    MP_GeometrySets(p, block)[0] = {1.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
}

std::unique_ptr<Params> Gamma()
{
    auto p = Record(3);
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.2f;
    return p;
}

// Index of the red sample of pixel (x, y). The row length 40 is fixed, so this fits only the 40 x
// 40 pictures.
std::size_t At(int x, int y)
{
    return (static_cast<std::size_t>(y) * 40 + x) * 3;
}
} // namespace

TEST(ColourFrame, RoundsOfSixtyFourRowsPerThreadReportAtTheirCadence)
{
    // Fewer than 64 rows per thread: one round, reported once at its end.
    EXPECT_EQ(NegativeProgress(1, 63, 0.0f, 1.0f), std::vector<float>{1.0f});
    // A round at four threads takes 4 * 64 = 256 rows, so 255 rows still make a single one.
    EXPECT_EQ(NegativeProgress(4, 255, 0.0f, 1.0f), std::vector<float>{1.0f});
    // Nine rounds at one thread, every 8th reported: rounds 0 and 8.
    const std::vector<float> nine = NegativeProgress(1, 576, 0.2f, 0.5f);
    ASSERT_EQ(nine.size(), 2u);
    // Round 0 ends after 64 of 576 rows: 0.2 + 0.5 * 64 / 576 is about 0.256. Round 8 is the last
    // and ends at start + span = 0.7.
    EXPECT_FLOAT_EQ(nine[0], 0.2f + 0.5f * 64.0f / 576.0f);
    EXPECT_FLOAT_EQ(nine[1], 0.7f);
}

TEST(ColourFrame, MoreThreadsThanRowsWriteEveryRowOnce)
{
    // With 16 threads and 5 rows some threads get no row at all.
    Engine(16);
    const Image src = Picture(3, 5);
    Image img = src;
    // In place, a row written twice would be inverted back.
    ASSERT_EQ(MP_calcPixelNegative(3, 5, img.data(), img.data(), 6, 6, Record(0).get()), MP_SUCCESS);
    // A row left out would fail as well: 65535 is odd, so no level is its own negative.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(img[i], 65535 - src[i]) << i;
}

TEST(ColourFrame, GenericVariantAtFullWeightEqualsTheFastOneAndKeepsTheSourceAtZero)
{
    Engine(3);
    const Image src = Picture(40, 40);
    Image fast(src.size()), local(src.size()), faint(src.size());
    ASSERT_EQ(MP_calcPixelGammaColor(40, 40, src.data(), fast.data(), 6, 6, Gamma().get()), MP_SUCCESS);

    auto p = Gamma();
    // The disc makes the opacity differ from pixel to pixel, which the fast variant cannot serve.
    CentreDisc(p.get(), 4);
    ASSERT_EQ(MP_calcPixelGammaColor(40, 40, src.data(), local.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(p->geometry_needed, 1);
    for (int c = 0; c < 3; ++c)
    {
        // The centre lies inside the disc at full weight, so the blend must give exactly what the
        // fast variant gives. The three points checked after it lie well outside, (5, 30) for
        // example about 18 pixels from the centre.
        EXPECT_EQ(local[At(20, 20) + c], fast[At(20, 20) + c]) << c;
        // Weight 0: the source through the float round trip.
        for (std::size_t i : {At(0, 0), At(39, 39), At(5, 30)})
            EXPECT_LE(src[i + c] - local[i + c], 1) << i;
    }

    // 99.9 % opacity alone takes the generic variant: close to the fast result, not equal to it.
    auto q = Gamma();
    q->p[3][1] = 99.9f;
    ASSERT_EQ(MP_calcPixelGammaColor(40, 40, src.data(), faint.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_NE(faint, fast);
    // 0.1 % of the largest possible change is 0.001 * 65535 = 65.5 levels, and the rest of the 70
    // leaves room for rounding.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(faint[i] - fast[i]), 70) << i;
}

// Every head of the frame: in place equals two buffers, one thread equals seven, in both variants.
TEST(ColourFrame, InPlaceAndThreadCountDoNotChangeAnyHead)
{
    struct Case
    {
        const char* key;
        // Block that holds the head's opacity. It follows the head's own blocks, so it is 0 for a
        // head without any.
        int layer;
        // Block of the local adjustment, layer + 1 in every row of the table.
        int geometry;
        // Sets the head's own values and leaves layer and geometry to the loop. It is a plain
        // function pointer, so the lambdas cannot capture.
        void (*set)(Params*);
    };
    const Case cases[] = {
        {"MP_calcPixelNegative", 0, 1, [](Params*) {}},
        {"MP_calcPixelSepia", 2, 3,
         [](Params* p)
         {
             Curve(p, 0, {0.0f, 0.3f, 0.8f, 1.0f, 0.6f, 0.2f});
             p->p[1][2] = 0.9f, p->p[1][3] = 0.6f, p->p[1][4] = 0.3f;
         }},
        {"MP_calcPixelGammaColor", 3, 4, [](Params* p) { p->p[0][0] = 0.8f, p->p[2][0] = 0.1f; }},
        {"MP_calcPixelSigmoidColor", 6, 7,
         [](Params* p)
         {
             // The six sliders run from 0.15 to 0.9 and miss 0.5, so none of them rests in the
             // middle.
             for (int b = 0; b < 6; ++b)
                 p->p[b][0] = 0.15f * static_cast<float>(b + 1);
         }},
        {"MP_calcPixelColorBalance", 3, 4,
         [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.6f, p->p[2][0] = 0.5f; }},
        {"MP_calcPixelColorExchange", 3, 4,
         [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.6f, p->p[2][0] = 0.9f; }},
        {"MP_calcPixelmanualbwpoint", 2, 3, [](Params* p) { p->p[0][0] = 0.2f, p->p[1][0] = 0.7f; }},
        {"MP_calcPixelautomaticbwpoint", 0, 1, [](Params* p) { p->lummin = 0.1f, p->lummax = 0.7f; }},
        {"MP_calcPixelManualRGBpoint", 6, 7,
         [](Params* p)
         {
             // Black and white come in pairs, here 0.2 and 0.3, 0.4 and 0.5, 0.6 and 0.7 for the
             // three channels.
             for (int b = 0; b < 6; ++b)
                 p->p[b][0] = 0.1f * static_cast<float>(b + 2);
         }},
        {"MP_calcPixelWeighedRGB", 3, 4, [](Params* p) { p->p[0][0] = 0.3f, p->p[2][0] = 0.6f; }},
        {"MP_calcPixelLightShadow", 4, 5,
         [](Params* p) { p->p[0][0] = 0.6f, p->p[1][0] = 0.2f, p->p[2][0] = 0.7f, p->p[3][0] = 0.3f; }},
        {"MP_calcPixelColorLightShadow", 2, 3, [](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.2f; }},
        {"MP_calcPixelExposureValue", 2, 3, [](Params* p) { p->p[0][0] = 0.2f, p->p[1][0] = 0.7f; }},
        {"MP_calcPixelBalanceShadowLight", 2, 3, [](Params* p) { p->p[0][0] = 0.7f, p->p[1][0] = 0.4f; }},
        {"MP_calcPixelBalanceRGBShadowLight", 6, 7,
         [](Params* p)
         {
             for (int b = 0; b < 6; ++b)
                 p->p[b][0] = 0.15f * static_cast<float>(b + 1);
         }},
        {"MP_calcPixelGreyscale", 6, 7,
         [](Params* p)
         {
             for (int b = 0; b < 6; ++b)
                 p->p[b][0] = 0.15f * static_cast<float>(b + 1);
         }},
        {"MP_calcPixelColorFilter", 3, 4,
         [](Params* p) { p->p[0][0] = 0.4f, p->p[1][0] = 0.3f, p->p[2][0] = 0.5f; }},
        {"MP_calcPixelColorIntensity", 2, 3,
         [](Params* p) {
             p->p[0][0] = 0.8f, Curve(p, 1, {0.2f, 0.5f, 1.0f, 1.0f, 0.7f, 0.3f});
         }},
        {"MP_calcPixelColorVibrance", 2, 3,
         [](Params* p) {
             p->p[0][0] = 0.2f, Curve(p, 1, {0.2f, 0.5f, 1.0f, 1.0f, 0.7f, 0.3f});
         }},
        {"MP_calcPixelColorMix", 2, 3,
         [](Params* p) { p->p[0][0] = 0.6f, p->p[1][2] = 0.9f, p->p[1][3] = 0.5f, p->p[1][4] = 0.1f; }},
        {"MP_calcPixelColorTemperature", 2, 3,
         [](Params* p) {
             p->p[0][0] = 0.8f, Curve(p, 1, {1.0f, 0.8f, 0.6f, 0.6f, 0.8f, 1.0f});
         }},
        {"MP_calcPixelColorTint", 2, 3,
         [](Params* p) {
             p->p[0][0] = 0.4f, Curve(p, 1, {0.0f, 0.2f, 0.5f, 0.9f, 1.0f, 1.0f});
         }},
        {"MP_calcPixelRedEyes", 1, 2, [](Params* p) { p->p[0][0] = 0.9f; }},
        {"MP_calcPixelColorPalette", 8, 9,
         [](Params* p)
         {
             // Eight different values from 0.12 to 0.96.
             for (int b = 0; b < 8; ++b)
                 p->p[b][0] = 0.12f * static_cast<float>(b + 1);
         }},
        {"MP_calcPixelColorSpectrum", 8, 9,
         [](Params* p)
         {
             // These fall from 1 to 0.23, the opposite direction to the palette's.
             for (int b = 0; b < 8; ++b)
                 p->p[b][0] = 1.0f - 0.11f * static_cast<float>(b);
         }},
    };
    // One thread needs three rounds for 150 rows (64, 64 and 22), while seven threads could take
    // 448 and need one. The comparison therefore covers the seams between rounds too.
    const int w = 40, h = 150;
    const Image src = Picture(w, h);
    for (const Case& c : cases)
        for (bool generic : {false, true})
        {
            // Builds a new record for every run. Heads may write to theirs, as the manual black
            // and white point head does with lummin and lummax, and the second run must not start
            // from what the first one left.
            const auto record = [&]
            {
                auto p = Record(c.layer);
                c.set(p.get());
                if (generic)
                {
                    p->p[c.layer][0] = 3.0f;
                    // 70 % opacity together with the disc forces the generic variant.
                    p->p[c.layer][1] = 70.0f;
                    CentreDisc(p.get(), c.geometry);
                }
                return p;
            };
            // The reference run uses one thread and two buffers. The second run changes both at
            // once, so a difference may come from either the threads or the shared buffer.
            Engine(1);
            Image separate(src.size());
            ASSERT_EQ(MP_RunPixelOperation(c.key, w, h, src.data(), separate.data(), 6, 6, record().get(), -1,
                                           0.0f, 1.0f),
                      MP_SUCCESS)
                << c.key;
            // The settings must visibly change the picture, otherwise two plain copies would count
            // as equal results.
            EXPECT_NE(separate, src) << c.key;
            Engine(7);
            Image inPlace = src;
            ASSERT_EQ(MP_RunPixelOperation(c.key, w, h, inPlace.data(), inPlace.data(), 6, 6, record().get(),
                                           -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(inPlace, separate) << c.key << (generic ? " generic" : " fast");
        }
}
