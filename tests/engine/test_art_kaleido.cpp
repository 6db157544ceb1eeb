// The kaleidoscope: the pass count of p[0][0], the twist of p[1][0] against the preview scale, the
// pixel on the centre, the turn with the video time and the sine table's rounding.
#include "engine/art/kaleido.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Kaleido(float count, float twist, float zoom = 0.3f, float cx = 0.5f, float cy = 0.5f)
{
    auto p = Record(5);
    p->p[0][0] = count;
    p->p[1][0] = twist;
    p->p[2][0] = zoom;
    p->p[3][0] = 0.2f;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    return p;
}

Image At(const Image& src, int w, int h, Params* p, float t)
{
    Image out(src.size(), 7);
    EXPECT_EQ(MP_KaleidoskopAtTime(w, h, src.data(), out.data(), p, t), MP_SUCCESS);
    return out;
}

std::vector<float>& Reports()
{
    static std::vector<float> reports;
    return reports;
}
} // namespace

// One progress report per pass at (k + 1) 0.8 / N, then the stretch's own up to 0.9 and the end: N = 3 at p[0][0] = 0,
// N = 16 at 1.
TEST(Kaleidoskop, CountSliderGivesTwoToFifteenPasses)
{
    const int w = 16, h = 12;
    const Image src = Picture(w, h);
    MP_SetProgressSink([](int, float f) { Reports().push_back(f); });
    for (const auto& c : {std::pair{0.0f, 3}, std::pair{1.0f, 16}})
    {
        Engine(2);
        MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
        Reports().clear();
        At(src, w, h, Kaleido(c.first, 0.5f).get(), 0.0f);
        std::vector<float> passes;
        for (float f : Reports())
            if (f <= (c.second - 1) * 0.8f / c.second + 1e-6f) passes.push_back(f);
        EXPECT_TRUE(std::is_sorted(Reports().begin(), Reports().end()));
        ASSERT_EQ(passes.size(), static_cast<std::size_t>(c.second - 1)) << c.first;
        EXPECT_FLOAT_EQ(passes.back(), (c.second - 1) * 0.8f / c.second);
    }
    MP_SetProgressSink(nullptr);
}

// The preview scale enters only through the twist: at p[1][0] = 0.5 there is none and the scale
// does not matter; elsewhere it does.
TEST(Kaleidoskop, TwistVanishesInTheMiddle)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    for (float twist : {0.5f, 0.1f})
    {
        auto full = Kaleido(0.2f, twist);
        auto preview = Kaleido(0.2f, twist);
        preview->previewscalingfactor = 0.05f;
        const bool same = At(src, w, h, full.get(), 0.0f) == At(src, w, h, preview.get(), 0.0f);
        EXPECT_EQ(same, twist == 0.5f) << twist;
    }
}

// The pixel on the centre samples itself: a black pixel there stays black through the passes and
// the stretch, while a black pixel elsewhere takes up brighter samples.
TEST(Kaleidoskop, CentrePixelKeepsItsColour)
{
    Engine(3);
    const int w = 40, h = 40;
    Image src = Noise(w, h, 5);
    for (std::uint16_t& v : src)
        v = static_cast<std::uint16_t>(20000 + v / 3);
    for (int c = 0; c < 3; ++c)
    {
        src[PixelAt(w, 20, 20) + c] = 0;
        src[PixelAt(w, 9, 27) + c] = 0;
    }
    const Image out = At(src, w, h, Kaleido(0.5f, 0.3f).get(), 0.0f);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(out[PixelAt(w, 20, 20) + c], 0);
        EXPECT_GT(out[PixelAt(w, 9, 27) + c], 0);
    }
}

// Video time 0 gives the same rosette on every call; every second turns each pass by 0.37 rad, so
// one turn takes 2 pi / 0.37 s and brings the picture back (up to a step of the sine table).
TEST(Kaleidoskop, VideoTimeTurnsThePasses)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    const Image still = At(src, w, h, Kaleido(0.0f, 0.5f).get(), 0.0f);
    EXPECT_EQ(At(src, w, h, Kaleido(0.0f, 0.5f).get(), 0.0f), still);
    EXPECT_GT(MaxDifference(At(src, w, h, Kaleido(0.0f, 0.5f).get(), 1.0f), still), 5000);
    const float turn = 2.0f * 3.1415927f / 0.37f;
    EXPECT_LE(MaxDifference(At(src, w, h, Kaleido(0.0f, 0.5f).get(), turn), still), 200);
}
