/*
 * Checks how the elliptical local-adjustment sets in a parameter block become an opacity for each
 * pixel. Most tests write sets into a fresh Params, run MP_PrepareGeometrySets for one picture
 * size and then query single pixels through MP_GeometryOpacity. The preparation has to come first,
 * because the counts and the falloff tables that the query relies on come from it. Those tables
 * outlive a single Params, so one test counts renders and another frees them before limiting
 * memory. Two tests leave this path: one runs a whole colour transform twice, the other mixes two
 * colours directly.
 */
#include "engine/colour/rgbtransform.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <cstring>

#include <fstream>
#include <memory>
#include <string>

namespace
{
// Row of Params that holds the sets; filling, preparing and querying must all name the same row.
constexpr int kBlock = 7;
// A square picture, so a relative centre of 0.5 is pixel 200 on both axes and one radius gives a
// circle.
constexpr int kSize = 400;

std::unique_ptr<Params> EmptyParams()
{
    return std::make_unique<Params>();
}

// Direction 1 adds, 2 subtracts and 0 leaves the slot off. The one radius fills both axes, and the
// order of the braces differs from the parameters: shape and opacity come before the centre.
// Nothing is counted until the sets are prepared.
void AddSet(Params& p, int slot, float direction, float radius, float hardness, float cx, float cy,
            float opacity = 1.0f, float shape = 0.5f)
{
    MP_GeometrySets(&p, kBlock)[slot] = {direction, radius, radius, hardness, shape, opacity, cx, cy};
}

// The size has to match the one given to the preparation.
float At(const Params& p, int x, int y)
{
    return MP_GeometryOpacity(x, y, kSize, kSize, kBlock, &p);
}
} // namespace

TEST(GeometrySets, NoActiveSetLeavesTheEffectEverywhere)
{
    auto p = EmptyParams();
    EXPECT_EQ(MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get()), 0);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_FLOAT_EQ(At(*p, 10, 10), 1.0f);
}

TEST(GeometrySets, HardEllipseIsFullInsideAndEmptyOutside)
{
    auto p = EmptyParams();
    AddSet(*p, 3, 1.0f, 0.25f, 1.0f, 0.5f, 0.5f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get());
    EXPECT_EQ(p->geometry_needed, 1);
    ASSERT_EQ(p->geometry_addam, 1);
    // The list of additive sets is packed: slot 3 becomes entry 0 although slots 0 to 2 are empty.
    EXPECT_EQ(p->geometry_addidx[0], 3);

    // The radius is (0.001 + 0.999 × 0.25) × 400 = 100.3 pixels.
    EXPECT_FLOAT_EQ(At(*p, 200, 200), 1.0f);
    EXPECT_GT(At(*p, 290, 200), 0.97f);
    EXPECT_GT(At(*p, 200, 110), 0.97f);
    EXPECT_GT(At(*p, 260, 260), 0.97f); // inside on the diagonal (84.9 px)
    EXPECT_FLOAT_EQ(At(*p, 301, 200), 0.0f);
    EXPECT_FLOAT_EQ(At(*p, 200, 99), 0.0f);
    EXPECT_FLOAT_EQ(At(*p, 275, 275), 0.0f); // outside on the diagonal (106 px)
    EXPECT_FLOAT_EQ(At(*p, 0, 0), 0.0f);
}

TEST(GeometrySets, SoftEdgeFallsOffTowardsTheRim)
{
    auto p = EmptyParams();
    AddSet(*p, 0, 1.0f, 0.25f, 0.0f, 0.5f, 0.5f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get());
    const float centre = At(*p, 200, 200);
    const float half = At(*p, 250, 200);
    const float rim = At(*p, 295, 200);
    EXPECT_FLOAT_EQ(centre, 1.0f);
    EXPECT_LT(half, centre);
    EXPECT_LT(rim, half);
    // F(d) = (1 − d^(1/1.08))^2 at d = (50/100.3)^2.
    const double d = (50.0 / 100.3) * (50.0 / 100.3);
    // With these numbers d = 0.2485, d^(1/1.08) = 0.2755 and the expected opacity is 0.7245^2 =
    // 0.525.
    EXPECT_NEAR(half, std::pow(1.0 - std::pow(d, 1.0 / 1.08), 2.0), 2e-3);
}

TEST(GeometrySets, SubtractiveSetsCutOutOfTheEffect)
{
    auto p = EmptyParams();
    // With no additive set the effect starts at 1 everywhere and the ellipse is taken out of it.
    // The radius is (0.001 + 0.999 × 0.1) × 400 = 40.4 pixels.
    AddSet(*p, 0, 2.0f, 0.1f, 1.0f, 0.5f, 0.5f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get());
    EXPECT_EQ(p->geometry_subam, 1);
    EXPECT_FLOAT_EQ(At(*p, 10, 10), 1.0f);   // far away: the effect applies
    EXPECT_FLOAT_EQ(At(*p, 200, 200), 0.0f); // inside: removed

    // Equal additive and subtractive coverage cancels out.
    auto q = EmptyParams();
    AddSet(*q, 0, 1.0f, 0.2f, 0.0f, 0.5f, 0.5f);
    AddSet(*q, 1, 2.0f, 0.2f, 0.0f, 0.5f, 0.5f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, q.get());
    // 14 pixels from the centre of an 80-pixel soft ellipse, so the two coverages cancel at a
    // partial value and not just at 1.
    EXPECT_FLOAT_EQ(At(*q, 210, 190), 0.0f);
    EXPECT_FLOAT_EQ(At(*q, 10, 10), 0.0f); // an additive set exists, so outside is untouched
}

TEST(GeometrySets, FaintOpacityIsCutToZero)
{
    auto p = EmptyParams();
    AddSet(*p, 0, 1.0f, 0.25f, 1.0f, 0.5f, 0.5f, 0.002f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get());
    EXPECT_FLOAT_EQ(At(*p, 200, 200), 0.0f);
}

TEST(GeometrySets, PanoramaWrapsColumnsButNotRows)
{
    const int before = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    auto p = EmptyParams();
    AddSet(*p, 0, 1.0f, 0.05f, 1.0f, 0.02f, 0.5f);
    // The panorama switch is read here and not in the query: it is put back before the first
    // opacity is asked for, and the set still wraps. The centre is column 8 and the radius 20.4
    // pixels; column 395 is 387 away directly but 13 away round the edge.
    MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get());
    MP_UI_SetPanoramaMode(before);
    EXPECT_GT(At(*p, 395, 200), 0.99f);
    EXPECT_GT(At(*p, 8, 200), 0.99f);
    EXPECT_FLOAT_EQ(At(*p, 200, 200), 0.0f);

    auto q = EmptyParams();
    AddSet(*q, 0, 1.0f, 0.05f, 1.0f, 0.02f, 0.5f);
    // The same set with the switch off must give a new result, whatever was kept from the
    // preparation above.
    MP_PrepareGeometrySets(kSize, kSize, kBlock, q.get());
    EXPECT_FLOAT_EQ(At(*q, 395, 200), 0.0f);
}

TEST(GeometrySets, UnchangedSetsAreNotRenderedAgain)
{
    auto p = EmptyParams();
    AddSet(*p, 5, 1.0f, 0.3f, 0.4f, 0.3f, 0.6f, 0.8f, 0.2f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, p.get());
    // The counter runs on across tests, so only its change after this point means anything.
    const long rendered = MP_GeometryFalloffRenders();
    const float value = At(*p, 120, 240);

    auto q = EmptyParams(); // the block refilled from the look with the same set
    AddSet(*q, 5, 1.0f, 0.3f, 0.4f, 0.3f, 0.6f, 0.8f, 0.2f);
    MP_PrepareGeometrySets(kSize, kSize, kBlock, q.get());
    EXPECT_EQ(MP_GeometryFalloffRenders(), rendered);
    EXPECT_FLOAT_EQ(At(*q, 120, 240), value);
}

// A look runs one record again on every redraw: the preparation must leave the sets as given.
TEST(GeometrySets, OneRecordRunTwiceGivesOnePicture)
{
    TmTest::Engine(2);
    const int w = 60, h = 40, block = 10;
    const TmTest::Image src = TmTest::Picture(w, h);
    auto p = TmTest::Record(9);
    for (int c = 0; c < 3; ++c)
    {
        p->p[3 * c][0] = 0.2f;
        p->p[3 * c + 1][0] = 0.4f;
        p->p[3 * c + 2][0] = 0.9f;
    }
    // The sets sit in the row after the layer block, here 9 + 1 = 10.
    MP_GeometrySets(p.get(), block)[0] = {1.0f, 0.3f, 0.4f, 0.3f, 0.5f, 0.9f, 0.4f, 0.5f};
    MP_GeometrySets(p.get(), block)[3] = {2.0f, 0.1f, 0.1f, 0.8f, 0.7f, 1.0f, 0.45f, 0.5f};
    // Copied before the first run, so the byte comparison at the end covers both runs and the
    // unused slots too.
    const auto given = std::make_unique<Params>(*p);

    TmTest::Image first(src.size()), second(src.size());
    ASSERT_EQ(MP_calcPixelRGBTransform(w, h, src.data(), first.data(), 6, 6, p.get()), 0);
    ASSERT_EQ(p->geometry_needed, 2);
    ASSERT_EQ(MP_calcPixelRGBTransform(w, h, src.data(), second.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::memcmp(p->p[block], given->p[block], sizeof(p->p[block])), 0);
    EXPECT_NE(first, src);
}

TEST(GeometrySets, TablesThatCannotBeAllocatedGiveFullOpacity)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the address sanitizer reserves address space of its own and aborts on a refused allocation";
#endif
    // Without this the preparation could reuse tables kept from earlier tests and never need to
    // allocate.
    MP_FreeGeometryTables();
    auto p = EmptyParams();
    AddSet(*p, 0, 1.0f, 0.1f, 1.0f, 0.5f, 0.5f);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. The headroom of 4 MB
    // is less than one table needs.
    tight.rlim_cur = static_cast<rlim_t>(TmTest::AddressSpaceBytes() + (4 << 20));
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    // One distance table alone needs 8 MB here.
    const int result = MP_PrepareGeometrySets(1000000, 4, kBlock, p.get());
    // Restored before any check runs: a failing check allocates memory for its message, and an
    // ASSERT would return with the limit still in place.
    setrlimit(RLIMIT_AS, &old);

    // A failed allocation is reported as no active sets, so the query falls back to the effect
    // everywhere.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_FLOAT_EQ(MP_GeometryOpacity(500000, 2, 1000000, 4, kBlock, p.get()), 1.0f);

    // The next preparation allocates again and works.
    auto q = EmptyParams();
    AddSet(*q, 0, 1.0f, 0.1f, 1.0f, 0.5f, 0.5f);
    EXPECT_EQ(MP_PrepareGeometrySets(kSize, kSize, kBlock, q.get()), 1);
    EXPECT_FLOAT_EQ(At(*q, 200, 200), 1.0f);
}

TEST(GeometrySets, LerpMixesByTheOpacity)
{
    // The last argument is the weight of the second colour: green is 1 + (0 − 1) × 0.25 = 0.75.
    const MP_RGBf r = MP_LerpRGB({0.0f, 1.0f, 0.5f}, {1.0f, 0.0f, 0.5f}, 0.25f);
    EXPECT_FLOAT_EQ(r.r, 0.25f);
    EXPECT_FLOAT_EQ(r.g, 0.75f);
    EXPECT_FLOAT_EQ(r.b, 0.5f);
}
