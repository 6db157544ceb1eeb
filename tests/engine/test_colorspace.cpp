// Colour space conversion by two fixed-point matrices.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/image/colorspace.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace TmTest;

namespace
{
// p[3] receives the matrix applied first and p[4] the second, both row by row. The caller owns the
// record and must keep it alive during the conversion.
std::unique_ptr<Params> Matrices(const float (&a)[9], const float (&b)[9])
{
    auto p = Record(1);
    std::copy(a, a + 9, p->p[3]);
    std::copy(b, b + 9, p->p[4]);
    return p;
}

// The conversion worked out with 64-bit integers, one pixel at a time.
Image Reference(const Image& src, const float (&a)[9], const float (&b)[9])
{
    std::int64_t fa[9], fb[9];
    for (int i = 0; i < 9; ++i)
    {
        // The cast truncates towards zero, so 0.4360747 * 1024 = 446.5 becomes 446; rounding to
        // nearest would give other pixels.
        fa[i] = static_cast<std::int64_t>(a[i] * 1024.0f);
        fb[i] = static_cast<std::int64_t>(b[i] * 1024.0f);
    }
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // The first shift keeps two fraction bits, as 1024 / 256 = 4, and the second removes them
        // with the next factor of 1024, as 4 * 1024 = 1 << 12. An identity pair takes 30000 to
        // 120000 and back to 30000. Intermediate values stay unclamped, so they may be negative or
        // exceed 65535.
        std::int64_t t[3];
        for (int r = 0; r < 3; ++r)
            t[r] = (fa[3 * r] * src[i] + fa[3 * r + 1] * src[i + 1] + fa[3 * r + 2] * src[i + 2]) >> 8;
        for (int r = 0; r < 3; ++r)
            out[i + r] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(
                (fb[3 * r] * t[0] + fb[3 * r + 1] * t[1] + fb[3 * r + 2] * t[2]) >> 12, 0, 65535));
    }
    return out;
}

Image Convert(const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 1);
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
} // namespace

TEST(ColorSpaceConversion, MatchesTheIntegerReference)
{
    Engine(3);
    const int w = 13, h = 5;
    const Image src = Noise(w, h, 21);
    EXPECT_EQ(Convert(src, w, h, Matrices(kIdentity, kIdentity).get()), src);

    const float srgbToXyz[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                                0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float xyzToSrgb[9] = {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f,
                                0.033454f, 0.0719453f, -0.2289914f, 1.405243f};
    // Pairs beyond the usual ones: row sums of 12 and 9 take the sums past 32 bits.
    const float wideA[9] = {6.0f, 6.0f, 0.0f, 0.0f, 5.0f, 4.0f, 3.0f, 0.0f, 2.0f};
    // With wideA, t[0] can reach 12 * 4 * 65535 = 3145680, and 5 * 1024 times that is about
    // 1.6e10. The last coefficient truncates to 0, so blue comes out as 0.
    const float wideB[9] = {5.0f, -4.0f, 0.0f, -3.0f, 3.0f, 3.0f, 0.0f, 0.0f, -0.0009f};
    const struct
    {
        const char* name;
        const float (&a)[9];
        const float (&b)[9];
    } cases[] = {{"sRGB round trip", srgbToXyz, xyzToSrgb}, {"past 32 bits", wideA, wideB}};
    for (const auto& c : cases)
        EXPECT_EQ(Convert(src, w, h, Matrices(c.a, c.b).get()), Reference(src, c.a, c.b)) << c.name;

    // Out of gamut clips per channel: red goes below 0 while the others keep their values.
    const float negRed[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Red becomes -120000 after the first matrix and -30000 after the second, which clamps to 0.
    const Image px = {30000, 20000, 10000};
    EXPECT_EQ(Convert(px, 1, 1, Matrices(negRed, kIdentity).get()), (Image{0, 20000, 10000}));
    // +-0.0009 is below the 1/1024 step.
    const float tiny[9] = {1, 0.0009f, -0.0009f, 0, 1, 0, 0, 0, 1};
    // Truncation makes both small coefficients 0. Rounding down would turn -0.0009 into -1/1024
    // and red into 29990.
    EXPECT_EQ(Convert(px, 1, 1, Matrices(tiny, kIdentity).get()), px);
}
