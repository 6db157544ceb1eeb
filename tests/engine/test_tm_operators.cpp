/*
 * Checks nine tone mapping operators against formulas written out again in double precision.
 * Uniform predicts the colour where all neighbours are alike, Model does so for given local
 * statistics, and Damp then applies the final mix both need before the result is compared with the
 * operator's output. The tests walk kOperators, so an operator added there also needs its branch
 * in Uniform and Model, or it is expected to leave the colour unchanged. Later tests compare runs
 * with each other over buffers, thread counts and records, and check that aborted or refused runs
 * leave the destination alone. The abort flag and progress sink are engine-wide and must be reset
 * after use.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/gradient.h"
#include "engine/tonemap/mean.h"
#include "engine/tonemap/sigmoid.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

using namespace TmTest;

namespace
{
// The name selects the formula branch in Uniform and Model and labels failures, so it has to match
// the strings compared there.
struct Operator
{
    const char* name;
    Head head;
};

const Operator kOperators[] = {
    {"meandiff", MP_calcPixelTMmeandiff},         {"meanlog", MP_calcPixelTMmeanlog},
    {"meanlin", MP_calcPixelTMmeanlin},           {"meanexp", MP_calcPixelTMmeanexp},
    {"intense", MP_calcPixelTMintense},           {"gradlum", MP_calcPixelTMgradlum},
    {"constgradlum", MP_calcPixelTMconstgradlum}, {"sigmoid", MP_calcPixelTMsigmoid},
    {"lummeangrad", MP_calcPixelTMlummeangrad},
};

struct RGB
{
    double r, g, b;
};

// Brightness damping and dark compression of the effect colour against the unchanged colour.
RGB Damp(RGB c, RGB ce, double lum0)
{
    // One brightness serves all three channels, so the mix below uses the same weights for each
    // and does not shift the hue by itself.
    const double f = std::fmin(1.0, std::fmax(0.0, 0.3 * ce.r + 0.59 * ce.g + 0.11 * ce.b));
    const double v = 1.0 - 0.7 * f;
    // Near 0 for middle luminances and 1 at black and white. For lum0 = 0.25 it is 0.5^6 = 0.0156,
    // so a white effect colour, with v = 0.3, enters with weight 0.984 * 0.3 = 0.295.
    const double g = std::pow(std::fabs(0.5 - lum0) * 2.0, 6.0);
    const auto mix = [&](double a, double e) { return a * (g + (1 - g) * (1 - v)) + e * (1 - g) * v; };
    return {mix(c.r, ce.r), mix(c.g, ce.g), mix(c.b, ce.b)};
}

// What each operator makes of a colour c whose whole neighbourhood is alike (local mean = own
// luminance l, local contrast 0), with strength s.
RGB Uniform(const char* name, RGB c, double l, double s)
{
    // A std::string makes the comparisons below go by content; == on two char pointers would
    // compare addresses.
    const std::string n = name;
    // The added 0.001 keeps the norm above zero for black, as it is a divisor further down.
    const double norm = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001);
    // Strength never reaches 0 here: meandiff runs from 0.01 to 1, the others from 0.001 to 1.001.
    const double sp = n == "meandiff" ? 0.99 * s + 0.01 : s + 0.001;
    double k = 1.0;
    if (n == "meandiff")
    {
        // The inverse fourth root of the product of the channels; it is one factor for all three,
        // so the hue stays.
        const double m = 1.0 / std::sqrt(std::sqrt(c.r * c.g * c.b + 0.001));
        return {sp * c.r * m + (1 - sp) * c.r, sp * c.g * m + (1 - sp) * c.g, sp * c.b * m + (1 - sp) * c.b};
    }
    if (n == "meanlog")
    {
        // The truncation mimics a lookup by whole 16-bit index. Strength 0.4 gives sp = 0.401 and
        // v * 65535 = 26253.26, which reads entry 26253.
        const double v = sp * 0.999;
        k = std::pow(std::log2(1 + std::trunc(v * 65535) / 65535) / std::log2(1 + l), v);
    }
    if (n == "meanlin") k = sp / norm + 1 - sp;
    if (n == "meanexp") k = std::pow((l + sp * 0.999) * 0.75 / l, 1.5 * sp * 0.999);
    if (n == "intense")
    {
        // The exponent 1.5 - l differs from 1 for most luminances, so each channel is raised by
        // itself and no common gain k can express the result.
        const double q = (0.4 * sp + 0.1) / l * 1.5;
        const auto ch = [&](double x) { return std::pow(x * q, 1.5 - l); };
        return {ch(c.r), ch(c.g), ch(c.b)};
    }
    if (n == "gradlum") k = (1 - 0.99 * sp) + 0.75 * 0.99 * sp / (l + 0.01);
    if (n == "constgradlum") k = (1 - sp) + 0.75 * sp / (l + 0.01);
    if (n == "sigmoid")
    {
        // This is the exponential of Model with a signed difference of 0. Its exponent passes zero
        // where log2(1 + l) = 0.5, at l of about 0.41.
        const double a = std::exp(4 - 8 * std::log2(1 + l));
        k = l * (a + 1) * (1 / norm + 1) * sp * 0.5 + (1 - sp);
    }
    if (n == "lummeangrad") k = (1 - sp) + sp / (l + 0.01);
    return {k * c.r, k * c.g, k * c.b};
}
// The local values of a neighbourhood: mean, contrast, signed difference (centre minus neighbour),
// signed square-root detail, all in 0..1 units, and the surround colour.
struct Local
{
    double mean, dist, sgn, det;
    RGB ca;
};

// What each operator makes of a colour c with luminance l in a neighbourhood, with strength s.
RGB Model(const char* name, RGB c, double l, const Local& n, double s)
{
    // With mean = l and the contrast, signed difference and detail at 0, these branches come down
    // to those of Uniform, so a change to one formula belongs in both functions.
    const std::string op = name;
    const double norm = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001);
    const double sp = op == "meandiff" ? 0.99 * s + 0.01 : s + 0.001;
    const double v = sp * 0.999;
    double k = 1.0;
    if (op == "meandiff")
    {
        const double m = 1.0 / std::sqrt(std::sqrt(n.ca.r * n.ca.g * n.ca.b + 0.001));
        // Lends the pixel the colour of its surround, scaled by how bright the pixel is against
        // the local mean; only the share 1 - sp of its own colour remains.
        const double q = (l + 0.001) / (n.mean + 0.001) * sp * m;
        return {q * n.ca.r + (1 - sp) * c.r, q * n.ca.g + (1 - sp) * c.g, q * n.ca.b + (1 - sp) * c.b};
    }
    // Both the strength and the mean are cut to whole 16-bit steps before the logarithm.
    if (op == "meanlog")
        k = std::pow(std::log2(1 + std::trunc(v * 65535) / 65535) /
                         std::log2(1 + std::trunc(n.mean * 65535) / 65535),
                     v);
    // The detail is taken off the mean, and the clamp keeps the difference in 0..1, so the divisor
    // cannot fall below norm.
    if (op == "meanlin") k = sp * (l + 1) / (norm * (std::clamp(n.mean - n.det, 0.0, 1.0) + 1)) + 1 - sp;
    if (op == "meanexp") k = std::pow((l + v) * 0.75 / n.mean, 1.5 * v);
    if (op == "intense")
    {
        const double q = (0.4 * sp + 0.1) / l * 1.5;
        const auto ch = [&](double x) { return std::pow(x * q, 1.5 - l); };
        return {ch(c.r), ch(c.g), ch(c.b)};
    }
    if (op == "gradlum")
    {
        // g grows with the local contrast and moves the gain from the flat-area value towards 1 /
        // norm; at contrast 0 only the flat-area value is left.
        const double t = 0.99 * sp, g = n.mean * n.dist / (l + 0.01);
        k = g / norm + ((1 - t) + 0.75 * t / (l + 0.01)) * (1 - g);
    }
    if (op == "constgradlum")
    {
        // The fourth root lets small contrasts count early: 0.0625 already gives p = 0.5, halfway
        // between the flat-area gain and a gain of 1.
        const double p = std::sqrt(std::sqrt(n.dist));
        k = (1 - sp) + sp * (p + (1 - p) * 0.75 / (n.mean + 0.01));
    }
    if (op == "sigmoid")
    {
        // A centre brighter than its neighbours has a positive sgn, which enlarges a and so the
        // gain.
        const double a = std::exp(16 * n.sgn - (8 * std::log2(1 + l) - 4));
        k = l * (a + 1) * (1 / norm + 1) * sp * 0.5 + (1 - sp);
    }
    if (op == "lummeangrad")
        k = (1 - sp) +
            sp * (1 / (n.mean + 0.01) + (n.sgn < 0 ? -1 : 1) * std::pow(std::fabs(n.sgn), 1 - 0.5 * sp));
    return {k * c.r, k * c.g, k * c.b};
}
} // namespace

TEST(TmOperators, UniformNeighbourhoodsFollowEachFormulaInEveryVariant)
{
    Engine(3);
    const int w = 9, h = 7;
    const std::uint16_t colour[3] = {30000, 24000, 15000};
    // The luminance buffer: 14-bit weights of 0.3, 0.59, 0.11, shifted.
    const int l0 = (4915 * colour[0] + 9666 * colour[1] + 1802 * colour[2]) >> 14;
    const double lum0 = l0 / 65535.0;
    const RGB c = {colour[0] / 65535.0, colour[1] / 65535.0, colour[2] / 65535.0};
    for (const auto& op : kOperators)
        for (float strength : {0.0f, 0.4f, 1.0f})
            for (float radius : {0.0f, 0.01f})         // the 3 x 3 variant, then the fast one
                for (float opacity : {100.0f, 99.99f}) // and the general one
                {
                    auto p = LocalRecord(radius, strength);
                    // An opacity of 99.99 leaves out only a ten-thousandth of the effect, so the
                    // expected value for full opacity serves all variants.
                    p->p[6][1] = opacity;
                    Image img = Uniform(w, h, colour[0], colour[1], colour[2]);
                    ASSERT_EQ(op.head(w, h, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
                    const RGB e = Damp(c, Uniform(op.name, c, lum0, strength), lum0);
                    const double expected[3] = {e.r * 65535, e.g * 65535, e.b * 65535};
                    // The whole picture is compared, borders included, since a border pixel of a
                    // flat picture also sees nothing but its own colour.
                    for (std::size_t i = 0; i < img.size(); ++i)
                        ASSERT_NEAR(img[i], std::fmin(65535.0, expected[i % 3]), 4.0)
                            << op.name << " s " << strength << " r " << radius << " opacity " << opacity;
                }
}

TEST(TmOperators, ThreeByThreeNeighbourhoodsFollowEachFormula)
{
    // A grey centre among eight equal neighbours, brighter or darker than they are: the local mean,
    // contrast, signed difference and detail follow from the 3 x 3 weights (flat, or exp(-1/2) and
    // exp(-1) for the Gaussian effects) times the range weights 1 / (d + 0.001).
    Engine(1);
    const int w = 3, h = 3;
    // Red sample of pixel (1, 1): (1 * 3 + 1) * 3.
    const std::size_t centre = 12;
    const char* const gaussian[] = {"meanlog", "meanlin", "meanexp"};
    for (const auto& op : kOperators)
        for (const std::array<int, 2>& g :
             {std::array<int, 2>{40000, 24000}, std::array<int, 2>{22000, 36000}})
        {
            Image img = Uniform(w, h, g[1], g[1], g[1]);
            for (int k = 0; k < 3; ++k)
                img[centre + k] = g[0];
            // Greys 40000 and 24000 become 39997 and 23998, so d is 15999.
            const int l0 = (16383 * g[0]) >> 14, l1 = (16383 * g[1]) >> 14;
            const bool gauss =
                std::find_if(std::begin(gaussian), std::end(gaussian),
                             [&](const char* n) { return std::string(n) == op.name; }) != std::end(gaussian);
            // The exponents are whole steps of 1 / 65535. The Gaussian weight is about 0.607 for a
            // direct neighbour and 0.368 for a corner, while the flat ones are almost 1.
            const double direct = gauss ? std::exp(-32767.0 / 65535) : std::exp(-1.0 / 65535);
            const double corner = gauss ? std::exp(-1.0) : std::exp(-2.0 / 65535);
            const int d = std::abs(l0 - l1);
            // The centre differs from itself by 0 and weighs 1000. At d = 15999 a flat neighbour
            // weighs about 4.08, so all eight together reach only about 33.
            const double w0 = 1.0 / 0.001, w1 = 4 * (direct + corner) / (d / 65535.0 + 0.001);
            const double sum = w0 + w1, sign = l0 > l1 ? 1.0 : -1.0;
            const double grey1 = g[1] / 65535.0, grey0 = g[0] / 65535.0;
            const double ca = (w0 * grey0 + w1 * grey1) / sum;
            // All eight neighbours share one difference, so the signed values are the unsigned
            // ones times a single sign, and the centre adds nothing to any of them.
            const Local n = {(w0 * l0 + w1 * l1) / sum / 65535,
                             w1 * d / sum / 65535,
                             sign * w1 * d / sum / 65535,
                             sign * w1 * std::sqrt(d / 65535.0) / sum,
                             {ca, ca, ca}};
            const double lum0 = l0 / 65535.0;
            auto p = LocalRecord(0.0f, 0.6f);
            Image out(img.size());
            ASSERT_EQ(op.head(w, h, img.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
            const RGB e =
                Damp({grey0, grey0, grey0}, Model(op.name, {grey0, grey0, grey0}, lum0, n, 0.6), lum0);
            // Only the centre is checked, as it is the one pixel with all eight neighbours inside
            // the picture.
            EXPECT_NEAR(out[centre], std::clamp(e.r * 65535, 0.0, 65535.0), 4.0) << op.name << " " << g[0];
        }
}

TEST(TmOperators, BlackAndWhiteCentresKeepTheirColour)
{
    // At l0 = 0 and 65535 the dark compression returns the tone-compressed colour whatever the
    // formula says; a faint colour whose luminance rounds to 0 sits in a black surround, where
    // the power law of meanexp must not divide by the zero mean.
    Engine(2);
    const int w = 7, h = 7;
    for (const auto& op : kOperators)
        for (float radius : {0.0f, 0.01f})
        {
            auto p = LocalRecord(radius, 0.7f);
            p->lumr = 0.25f;
            p->lumg = 0.5f;
            p->lumb = 0.25f; // white has luminance 65535
            Image dark = Uniform(w, h, 0, 0, 0), bright = Picture(w, h);
            const std::size_t centre = (3 * w + 3) * 3;
            // Red alone is 3, which times 0.25 is 0.75, below one luminance step. The pixel
            // therefore has a colour but luminance 0.
            dark[centre] = 3;
            for (int k = 0; k < 3; ++k)
                bright[centre + k] = 65535;
            for (Image* img : {&dark, &bright})
            {
                const Image src = *img;
                ASSERT_EQ(op.head(w, h, src.data(), img->data(), 6, 6, p.get()), MP_SUCCESS);
                // At both ends g in Damp is 1, so the effect colour has weight 0; the tolerance of
                // 1 is for rounding.
                for (int k = 0; k < 3; ++k)
                    EXPECT_LE(std::abs(src[centre + k] - (*img)[centre + k]), 1)
                        << op.name << " r " << radius;
            }
        }
}

TEST(TmOperators, MinimumRadiusWeighsNeighboursByTheEffectsSpatialLaw)
{
    // A centre with darker direct neighbours and brighter corners: its local mean, and so the
    // meanexp gain, shows the weights exp(-0.5) and exp(-1) of the Gaussian effects; meandiff's
    // flat weights make the same picture a plain range-weighted mean.
    Engine(1);
    const int w = 3, h = 3;
    const std::uint16_t grey[3] = {40000, 20000, 50000}; // centre, direct, corner
    Image img(27);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // 0 is the centre, 1 a neighbour sharing its row or column, 2 a corner; the value
            // indexes grey.
            const int kind = (x == 1 && y == 1) ? 0 : ((x == 1 || y == 1) ? 1 : 2);
            for (int k = 0; k < 3; ++k)
                img[(y * 3 + x) * 3 + k] = grey[kind];
        }
    const auto lum = [](int v) { return (16383 * v) >> 14; };
    const int l[3] = {lum(grey[0]), lum(grey[1]), lum(grey[2])};
    const auto mean = [&](double direct, double corner)
    {
        const auto range = [&](int d) { return 1.0 / (d / 65535.0 + 0.001); };
        // Each difference is written as larger minus smaller. range takes no absolute value, so
        // other greys with a different order would need the operands swapped.
        const double w0 = range(0), w1 = direct * range(l[0] - l[1]), w2 = corner * range(l[2] - l[0]);
        return (w0 * l[0] + 4 * w1 * l[1] + 4 * w2 * l[2]) / (w0 + 4 * w1 + 4 * w2) / 65535.0;
    };
    // v follows from the strength 0.5 of the record below, as (0.5 + 0.001) * 0.999; the two have
    // to change together.
    const double lum0 = l[0] / 65535.0, c = grey[0] / 65535.0, v = 0.501 * 0.999;
    const auto meanexp = [&](double lumsum)
    {
        const double ce = c * std::pow((lum0 + v) * 0.75 / lumsum, 1.5 * v);
        return Damp({c, c, c}, {ce, ce, ce}, lum0).r * 65535.0;
    };
    auto p = LocalRecord(0.0f, 0.5f);
    Image out(img.size());
    ASSERT_EQ(MP_calcPixelTMmeanexp(w, h, img.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    const double gaussian = meanexp(mean(std::exp(-0.5), std::exp(-1.0)));
    const double flat = meanexp(mean(1.0, 1.0));
    // Makes sure the check below can tell the laws apart: the two predictions lie more than ten
    // times its tolerance from each other.
    ASSERT_GT(std::fabs(gaussian - flat), 20.0);
    EXPECT_NEAR(out[12], gaussian, 2.0);
}

TEST(TmOperators, MeandiffInPlaceEqualsSeparateBuffers)
{
    // It reads the colours of the neighbours, so writing rows back early would change the rows
    // below them.
    Engine(4);
    const int w = 30, h = 150;
    const Image src = Picture(w, h);
    for (float radius : {0.0f, 0.01f})
    {
        auto p = LocalRecord(radius, 0.6f);
        Image apart(src.size()), inPlace = src;
        ASSERT_EQ(MP_calcPixelTMmeandiff(w, h, src.data(), apart.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(MP_calcPixelTMmeandiff(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(apart, inPlace) << radius;
        // Without this, an operator that left both pictures untouched would pass the comparison.
        EXPECT_GT(MaxDifference(apart, src), 1000);
    }
}

TEST(TmOperators, MeandiffTakesTheHueOfItsSurround)
{
    // A grey centre among red neighbours turns red; with flat weights the surround counts fully.
    Engine(1);
    const int w = 5, h = 5;
    Image img = Uniform(w, h, 40000, 20000, 20000);
    const std::size_t centre = (2 * w + 2) * 3;
    for (int k = 0; k < 3; ++k)
        img[centre + k] = 26000;
    // At strength 1 meandiff's sp is 1, so the centre's own colour has no share in the effect and
    // the red can only come from the neighbours.
    auto p = LocalRecord(0.004f, 1.0f); // K = 2
    Image out(img.size());
    ASSERT_EQ(MP_calcPixelTMmeandiff(w, h, img.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_GT(out[centre], out[centre + 1] + 1000);
    // Green and blue are equal in the centre and in all neighbours, so they have to stay equal.
    EXPECT_NEAR(out[centre + 1], out[centre + 2], 1);
}

TEST(TmOperators, LummeangradRefillsItsPowerTableForEveryStrength)
{
    Engine(2);
    const int w = 20, h = 15;
    const Image src = Picture(w, h);
    auto weak = LocalRecord(0.01f, 0.2f), strong = LocalRecord(0.01f, 0.9f);
    Image first(src.size()), other(src.size()), again(src.size());
    // The order matters: the strong run lies between two equal weak ones, so a table left over
    // from it would show up in the third picture.
    MP_calcPixelTMlummeangrad(w, h, src.data(), first.data(), 6, 6, weak.get());
    MP_calcPixelTMlummeangrad(w, h, src.data(), other.data(), 6, 6, strong.get());
    MP_calcPixelTMlummeangrad(w, h, src.data(), again.data(), 6, 6, weak.get());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(TmOperators, DetailSlidersChangeNothing)
{
    Engine(2);
    const int w = 16, h = 12;
    const Image src = Picture(w, h);
    for (const auto& op : kOperators)
    {
        auto p = LocalRecord(0.01f, 0.5f);
        Image plain(src.size()), detailed(src.size());
        op.head(w, h, src.data(), plain.data(), 6, 6, p.get());
        // The same record is used again with just these two values changed, so any difference
        // between the pictures would be due to them.
        p->p[3][0] = 0.8f;
        p->p[4][0] = 0.3f;
        op.head(w, h, src.data(), detailed.data(), 6, 6, p.get());
        EXPECT_EQ(plain, detailed) << op.name;
    }
}

TEST(TmOperators, OneThreadEqualsAllThreadsInPlaceInEveryVariant)
{
    const int w = 37, h = 140;
    const Image src = Picture(w, h);
    for (const auto& op : kOperators)
        for (float radius : {0.0f, 0.02f})
            for (float opacity : {100.0f, 80.0f})
            {
                auto p = LocalRecord(radius, 0.6f);
                // The uneven curve, the lower opacity and the edge protection values bring as many
                // per-pixel steps as possible into the comparison.
                p->p[2][0] = 0.4f;
                p->p[6][1] = opacity;
                p->tmedgeprotectexp = 1.0f;
                p->tmedgeprotectmul = 1.5f;
                Engine(1);
                Image one(src.size());
                ASSERT_EQ(op.head(w, h, src.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
                // The eight-thread run also works in place, so a row written back before a
                // neighbouring thread has read it would show here.
                Engine(8);
                Image many = src;
                ASSERT_EQ(op.head(w, h, many.data(), many.data(), 6, 6, p.get()), MP_SUCCESS);
                EXPECT_EQ(one, many) << op.name << " r " << radius << " opacity " << opacity;
                EXPECT_GT(MaxDifference(one, src), 500) << op.name;
            }
}

TEST(TmOperators, AbortIsReportedAndNoUnfinishedRowReachesThePicture)
{
    Engine(1);
    const int w = 8, h = 200; // three bands of rows at one thread
    const Image src = Picture(w, h);
    for (const auto& op : kOperators)
    {
        auto p = LocalRecord(0.01f, 0.5f);
        Image out(src.size(), 7);
        // Raised before the call, so the operator meets the abort from the start and the 7s must
        // all survive.
        MP_UI_SetAbort(1);
        EXPECT_EQ(op.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED) << op.name;
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, Image(src.size(), 7)) << op.name;
    }
    // meandiff computes into a scratch image: an abort after the first band must not copy its
    // missing rows over the picture.
    MP_SetProgressSink([](int, float) { MP_UI_SetAbort(1); });
    auto p = LocalRecord(0.01f, 0.5f);
    Image out(src.size(), 7);
    EXPECT_EQ(MP_RunPixelOperation("MP_calcPixelTMmeandiff", w, h, src.data(), out.data(), 6, 6, p.get(), 1,
                                   0.0f, 1.0f),
              MP_ABORTED);
    // The sink goes first and the flag is cleared after it, so nothing can raise the abort again
    // for later tests.
    MP_SetProgressSink(nullptr);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 7));
}

TEST(TmOperators, WithoutMemoryNothingIsWritten)
{
    Engine(2);
    const int huge = 1 << 20; // no buffer of this many pixels can be had
    for (const auto& op : kOperators)
    {
        auto p = LocalRecord(0.01f, 0.5f);
        // Just 27 samples stand behind the claimed size, so the request has to be refused before
        // any pixel is read or written.
        Image small(27, 4);
        EXPECT_EQ(op.head(huge, huge, small.data(), small.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << op.name;
        EXPECT_EQ(small, Image(27, 4)) << op.name;
    }
    MP_FreeScratchBuffer(); // a failed request is remembered by the scratch block
}
