/*
 * Checks the user textures from single place files up to the database that bundles them, along
 * with the edge treatment and the blending that fills empty places. Pictures are buffers of 16-bit
 * RGB samples, made from a seed so that a later read can be compared with a fresh copy. Tests that
 * touch files run on a fixture with its own home folder. Others change process-wide settings such
 * as the thread count, the calculation mode or an effect head, and put them back before their
 * assertions, so that a failure does not leak into the next test.
 */
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/stencil/tables.h"
#include "support/test_support.h"
#include "tools/addons/usertextures.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace UT = UserTextures;

namespace
{
constexpr int kSide = UT::kSide;
// Samples, not bytes: 1024 * 1024 * 3 = 3145728. A place file takes two bytes for each, the
// database one.
constexpr std::size_t kSamples = std::size_t(kSide) * kSide * 3;

// The odd step of 7919 wraps at 16 bits and repeats only after 65536 samples, so shifted or
// swapped data is noticed. With seed 5 the samples start 5, 7924, 15843.
std::vector<std::uint16_t> Place(std::uint16_t seed)
{
    std::vector<std::uint16_t> v(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i)
        v[i] = static_cast<std::uint16_t>(seed + i * 7919);
    return v;
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that needs
// the difference must check size or existence as well.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UserTextureFiles : public ::testing::Test
{
protected:
    QString user() const { return m_home.path() + "/"; }
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    void writePlace(int place, std::uint16_t seed)
    {
        ASSERT_TRUE(UT::WritePlace(user(), place, Place(seed).data()));
    }
    // Counts finished place files by their final names. A ".loading" file from an import is not
    // included.
    int placeFiles() const
    {
        int n = 0;
        for (int k = 0; k < UT::kPlaces; ++k)
            n += QFileInfo::exists(UT::PlaceFile(user(), k));
        return n;
    }
    // GoogleTest builds a new fixture for each test, so the tests on it start without places from
    // one another.
    TestSupport::FreshHome m_home;
    UT::Report m_ignore = [](float) {};
};

const auto kEverySlot = [](int) { return true; };
} // namespace

// Slots 800 to 863 map to places 0 to 63, so slot 863 is the file written for place 63. The slots
// just outside, 799 and 864, give -10 on deletion.
TEST_F(UserTextureFiles, SlotRangeAndDeletion)
{
    EXPECT_EQ(UT::Delete(user(), 799), -10);
    EXPECT_EQ(UT::Delete(user(), 864), -10);
    EXPECT_EQ(UT::Delete(user(), 800), 0); // no file: still done
    writePlace(63, 1);
    EXPECT_TRUE(UT::Exists(user(), 863));
    EXPECT_FALSE(UT::Exists(user(), 864));
    EXPECT_EQ(UT::DeleteAll(user()), 0);
    EXPECT_EQ(placeFiles(), 0);
}

TEST(UserTextureEdges, SymmetricBlendMakesOppositeBordersMeet)
{
    std::vector<std::uint16_t> A(kSamples), B(kSamples);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
        {
            std::uint16_t* p = &A[3 * (std::size_t(r) * kSide + c)];
            // Both ramps run from 0 to 1023 * 64 = 65472, so opposite borders start almost the
            // full range apart. The constant third channel shows that blending equal values
            // changes nothing.
            p[0] = static_cast<std::uint16_t>(c * 64); // left to right
            p[1] = static_cast<std::uint16_t>(r * 64); // top to bottom
            p[2] = 30000;
        }
    // The result comes back in A; B is working space of the same size.
    UT::BlendEdges(1, 0.05f, A.data(), B.data(), [](float) {});
    for (int i : {0, 500, 1023})
    {
        const std::uint16_t* left = &A[3 * (std::size_t(i) * kSide)];
        const std::uint16_t* right = &A[3 * (std::size_t(i) * kSide + kSide - 1)];
        const std::uint16_t* top = &A[3 * std::size_t(i)];
        const std::uint16_t* bottom = &A[3 * (std::size_t(kSide - 1) * kSide + i)];
        // The tolerance is 5 percent of the range, about 3277, against a difference of 65472
        // before the blend.
        EXPECT_NEAR(left[0], right[0], 0.05 * 65535) << "row " << i; // weights 0.5 and about 0.52
        EXPECT_NEAR(top[1], bottom[1], 0.05 * 65535) << "column " << i;
        EXPECT_EQ(left[2], 30000);
    }
    // The middle keeps the picture.
    EXPECT_EQ(A[3 * (std::size_t(512) * kSide + 512)], 512 * 64);
}

TEST(UserTextureEdges, HalfShiftWrapsAndRestores)
{
    const auto A = Place(5);
    std::vector<std::uint16_t> B(kSamples), C(kSamples);
    // Shifting by 512 in both directions brings the old corner, and with it the seams, to the
    // centre. A second shift adds up to the full side of 1024 and so restores the picture.
    UT::ShiftHalf(A.data(), B.data(), true, true);
    EXPECT_EQ(B[3 * (std::size_t(512) * kSide + 512)], A[0]);
    UT::ShiftHalf(B.data(), C.data(), true, true);
    EXPECT_EQ(C, A);
}

TEST(UserTextureEdges, CoarseStructuresLayFourteenStencilsOnTheCentreLines)
{
    std::vector<float> x, y;
    // Positions are fractions of the side, stored in pairs: even entries follow the vertical
    // centre line, odd ones the horizontal. That makes 7 stencils on each line here.
    UT::CentreLineStencils(0.1f, x, y);
    ASSERT_EQ(x.size(), 14u);
    for (std::size_t k = 0; k < x.size(); k += 2)
    {
        EXPECT_NEAR(x[k], 0.5f, 0.016f);     // vertical centre line, zigzag
        EXPECT_NEAR(y[k + 1], 0.5f, 0.016f); // horizontal centre line
        EXPECT_GE(y[k], 0.08f - 1e-6f);
        EXPECT_LE(y[k], 0.92f + 1e-6f);
    }
    // The vectors still hold the 14 earlier positions. A size of 50, not 64, shows that the call
    // replaces their contents.
    UT::CentreLineStencils(0.03f, x, y);
    EXPECT_EQ(x.size(), 50u);
}

TEST(UserTextureEdges, StencilCopyRunsOneSearchPerStencilAndTwoForTheBorders)
{
    MP_InitStencilDistanceTable();
    std::vector<std::uint16_t> A(kSamples), B(kSamples);
    // A fixed seed gives the same noise on every run.
    std::mt19937 rng(3);
    for (auto& v : A)
        v = static_cast<std::uint16_t>(rng() & 0xFFFF);
    // Searches are counted by the name they print to standard output, so changing or silencing
    // that log line breaks this test although the stencils still work.
    testing::internal::CaptureStdout();
    UT::BlendEdges(3, 0.1f, A.data(), B.data(), [](float) {});
    const std::string out = testing::internal::GetCapturedStdout();
    int searches = 0;
    // Stepping one character past each hit lets find() move on; without it the same hit would be
    // found forever.
    for (std::size_t at = 0; (at = out.find("MP_StencilFindBestMatch", at)) != std::string::npos; ++at)
        ++searches;
    // The 14 matches the stencil count for width 0.1 in the test above; the two others are the
    // border searches.
    EXPECT_EQ(searches, 14 + 1 + 1);
}

namespace
{
// An effect head is a plain function pointer and cannot capture, so the recorder leaves its
// findings in globals.
std::vector<float> g_strengths;
std::vector<int> g_panorama;
// Replaces the real effect: it notes strength and panorama mode for each call, checks two fixed
// parameters and returns 0 without touching the output buffer.
int RecordSoftContrast(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params* p)
{
    g_strengths.push_back(p->p[0][0]);
    g_panorama.push_back(MP_UI_GetPanoramaMode());
    EXPECT_FLOAT_EQ(p->p[1][0], 0.46f);
    EXPECT_FLOAT_EQ(p->p[3][1], 100.0f);
    return 0;
}
} // namespace

TEST(UserTextureEdges, LevellingRunsFiveSoftContrastPassesWithFallingStrength)
{
    const int force = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(1); // the recording head is the CPU path
    const MP_EffectHead previous = MP_SetEffectHead("MP_calcPixelSoftContrast", RecordSoftContrast);
    // Starting from 0 proves two things: the 1 recorded during the passes was set by
    // LevelBrightness, and the 0 read at the end means it was put back.
    MP_UI_SetPanoramaMode(0);
    // The globals outlive the test, so a repeated run in one process would otherwise count the
    // earlier passes too.
    g_strengths.clear();
    g_panorama.clear();
    std::vector<std::uint16_t> A(kSamples, 1000);
    UT::LevelBrightness(A.data(), kSide, kSide);
    // Head and mode are restored before the first ASSERT, which would leave the test early and
    // keep the recorder installed.
    MP_SetEffectHead("MP_calcPixelSoftContrast", previous);
    MP_UI_SetCalcForceMode(force);
    ASSERT_EQ(g_strengths.size(), 5u);
    const float expected[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    for (int j = 0; j < 5; ++j)
    {
        EXPECT_FLOAT_EQ(g_strengths[j], expected[j]);
        EXPECT_EQ(g_panorama[j], 1);
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST(UserTextureBlend, CornersAloneBlendLinearly)
{
    bool present[UT::kPlaces] = {};
    float w[UT::kPlaces];
    // Places form rows of 8, with corners 0, 7, 56 and 63, which take part even when nothing is
    // marked present. Place 1 is one step from corner 0 and six from corner 7, hence 6/7 and 1/7.
    // Place 2 is no source and gets 0.
    UT::BlendWeights(present, 1, w); // top row, next to corner 0
    EXPECT_NEAR(w[0], 6.0f / 7.0f, 1e-6f);
    EXPECT_NEAR(w[7], 1.0f / 7.0f, 1e-6f);
    EXPECT_EQ(w[56], 0.0f);
    EXPECT_EQ(w[2], 0.0f);

    // Corner 0 red, corner 7 black, the bottom corners empty (skipped).
    std::vector<std::uint8_t> red(512 * 512 * 3, 0), black(512 * 512 * 3, 0);
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i] = 255;
    UT::SSource sources[UT::kPlaces];
    sources[0] = {red.data(), 512, 512, 3};
    sources[7] = {black.data(), 512, 512, 3};
    std::vector<std::uint16_t> out(kSamples);
    std::vector<float> sum(kSamples), weight(kSamples / 3);
    // The 8-bit red of 255 becomes 65535 and is weighted by 6/7, about 56173; black adds nothing.
    // The first and last pixel are both checked, so the 512 source has to cover the whole 1024
    // side.
    ASSERT_TRUE(UT::BlendPlace(sources, w, out.data(), sum.data(), weight.data()));
    EXPECT_NEAR(out[0], 65535.0 * 6 / 7, 2);
    EXPECT_NEAR(out[kSamples - 3], 65535.0 * 6 / 7, 2);
    EXPECT_EQ(out[1], 0);

    // A filled neighbour makes the exponent steep: 7 for the place beside two adjacent sources.
    present[1] = true;
    // Place 1 is the filled neighbour of place 2, so its weight is (6/7)^7, about 0.34, where the
    // linear rule would give 6/7.
    UT::BlendWeights(present, 2, w);
    EXPECT_NEAR(w[1], std::pow(6.0f / 7.0f, 7.0f), 1e-4f);
}

TEST(UserTextureBlend, SameBytesForAnyThreadCountAndNothingWithoutWeight)
{
    std::mt19937 rng(9);
    std::vector<std::vector<std::uint8_t>> pictures(5, std::vector<std::uint8_t>(512 * 512 * 3));
    for (auto& p : pictures)
        for (auto& v : p)
            v = static_cast<std::uint8_t>(rng());
    UT::SSource sources[UT::kPlaces];
    // The four corners and place 20, which touches the target 27 diagonally: row 2, column 4
    // against row 3, column 3.
    const int places[] = {0, 7, 20, 56, 63};
    bool present[UT::kPlaces] = {};
    for (int i = 0; i < 5; ++i)
    {
        sources[places[i]] = {pictures[i].data(), 512, 512, 3};
        present[places[i]] = true;
    }
    float w[UT::kPlaces];
    UT::BlendWeights(present, 27, w);
    std::vector<std::uint16_t> one(kSamples), all(kSamples);
    std::vector<float> sum(kSamples), weight(kSamples / 3);
    const int threads = MP_UI_GetThreadCount();
    MP_SetThreadCount(1);
    UT::BlendPlace(sources, w, one.data(), sum.data(), weight.data());
    MP_SetThreadCount(7);
    // sum and weight still hold the first run's numbers, so the equality below also requires that
    // BlendPlace does not depend on their earlier contents.
    UT::BlendPlace(sources, w, all.data(), sum.data(), weight.data());
    MP_SetThreadCount(threads);
    EXPECT_EQ(one, all);

    UT::SSource empty[UT::kPlaces];
    int written = 0;
    bool nonePresent[UT::kPlaces] = {};
    // With no source at all the call still succeeds, but the write callback must not run, so no
    // blank textures are produced.
    ASSERT_TRUE(UT::GenerateMissing(
        nonePresent, empty, [&](int, const std::uint16_t*) { ++written; }, [](float) {}));
    EXPECT_EQ(written, 0);
}

TEST(UserTexturePicture, StretchesAnyPictureToTheTextureSide)
{
    TestSupport::FreshHome home;
    const QString path = home.path() + "/wide.png";
    // FreeImage_Allocate returns a black bitmap. A is filled with 1 beforehand, so a 0 in its last
    // sample shows that the picture was stretched down to the final pixel.
    FIBITMAP* bitmap = FreeImage_Allocate(400, 300, 24);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
    std::vector<std::uint16_t> A(kSamples, 1);
    EXPECT_TRUE(UT::ReadPicture(path, A.data(), [](float) {}));
    EXPECT_EQ(A[kSamples - 1], 0);
    EXPECT_FALSE(UT::ReadPicture(home.path() + "/missing.png", A.data(), [](float) {}));
}

TEST_F(UserTextureFiles, DatabaseLayoutAndRoundTrip)
{
    writePlace(0, 0x1234);
    writePlace(5, 0xABCD);
    writePlace(9, 7); // filled place whose slot holds nothing: saved absent
    const QString tdb = user() + "set.tdb";
    ASSERT_EQ(UT::WriteDatabase(
                  tdb, user(), [](int place) { return place != 9; }, m_ignore),
              0);
    const QByteArray bytes = ReadAll(tdb);
    // Count of 4 bytes, 64 presence flags, then one byte per sample for the two places held:
    // 6291524 bytes. Empty places take a flag but no picture.
    ASSERT_EQ(bytes.size(), 4 + 64 + 2 * 3145728);

    const QString python = QStandardPaths::findExecutable("python3");
    // A second reader checks the layout apart from ReadDatabase, so an error made alike in writing
    // and reading is still found. Without python3 this step is skipped.
    if (!python.isEmpty())
    {
        QProcess check;
        check.start(python,
                    {"-c",
                     "import struct,sys; d=open(sys.argv[1],'rb').read(); n=struct.unpack('<i',d[:4])[0];"
                     "p=list(d[4:4+n]); sys.exit(0 if n==64 and p[0]==1 and p[5]==1 and sum(p)==2 "
                     "and len(d)==4+n+sum(p)*3145728 else 1)",
                     tdb});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    }

    ASSERT_EQ(UT::ReadDatabase(tdb, user(), m_ignore), 0);
    // Place 9 was on disk before the import; the database does not hold it, so reading removes it.
    EXPECT_EQ(placeFiles(), 2);
    for (auto [place, seed] : {std::pair{0, 0x1234}, std::pair{5, 0xABCD}})
    {
        const QByteArray loaded = ReadAll(UT::PlaceFile(user(), place));
        ASSERT_EQ(loaded.size(), UT::kPlaceBytes);
        const auto original = Place(static_cast<std::uint16_t>(seed));
        const auto* v = reinterpret_cast<const std::uint16_t*>(loaded.constData());
        // Only the high byte is stored, and times 257 it fills both bytes again: 0x1234 comes back
        // as 0x1212. The step 4099 leaves remainder 1 when divided by 3, so the samples checked go
        // through all three channels.
        for (std::size_t i = 0; i < kSamples; i += 4099)
            ASSERT_EQ(v[i], (original[i] >> 8) * 257) << i;
    }
}

TEST_F(UserTextureFiles, DatabaseNamesAndFailures)
{
    EXPECT_EQ(UT::WithDatabaseExtension("a"), "a.tdb");
    // An existing ending counts in any letter case and is kept as written.
    EXPECT_EQ(UT::WithDatabaseExtension("a.TDB"), "a.TDB");
    // An empty name gives -8, while files that cannot be read or written give -1.
    EXPECT_EQ(UT::WriteDatabase(QString(), user(), kEverySlot, m_ignore), -8);
    EXPECT_EQ(UT::ReadDatabase(QString(), user(), m_ignore), -8);
    EXPECT_EQ(UT::WriteDatabase(user() + "no/such/folder/x.tdb", user(), kEverySlot, m_ignore), -1);

    // A place file that cannot be read whole fails the write and keeps the old database.
    const QString tdb = user() + "old.tdb";
    ASSERT_TRUE(TestSupport::WriteFile(tdb, "old"));
    ASSERT_TRUE(TestSupport::WriteFile(UT::PlaceFile(user(), 3), QByteArray(100, 'x')));
    EXPECT_EQ(UT::WriteDatabase(tdb, user(), kEverySlot, m_ignore), -1);
    EXPECT_EQ(ReadAll(tdb), "old");
    // The broken place must go, or the counts of 2 below would be 3.
    QFile::remove(UT::PlaceFile(user(), 3));

    // Truncated, oversized counts and unreadable files leave the user's places alone.
    writePlace(1, 1);
    writePlace(2, 2);
    const QByteArray before = ReadAll(UT::PlaceFile(user(), 1));
    auto header = [](qint32 n, int present)
    {
        QByteArray b(reinterpret_cast<const char*>(&n), 4);
        // The flags are limited to 0 to 64 whatever count is claimed, so the header can state a
        // count that its data does not match.
        for (int i = 0; i < std::max(0, std::min<int>(n, 64)); ++i)
            b.append(char(i < present ? 1 : 0));
        return b;
    };
    // Each entry breaks one rule. The count of 65 comes with 64 flags and one extra byte, so the
    // length fits the claim and only the limit itself can reject it.
    const QByteArray cases[] = {
        header(64, 1) + QByteArray(3145728 - 1, 'a'), // one byte short
        header(64, 1) + QByteArray(3145728 + 1, 'a'), // one byte too many
        header(65, 0) + QByteArray(1, 0),             // count above 64
        header(-1, 0),                                // negative count
        QByteArray(2, 0),                             // no count
    };
    for (const QByteArray& bad : cases)
    {
        ASSERT_TRUE(TestSupport::WriteFile(tdb, bad));
        EXPECT_EQ(UT::ReadDatabase(tdb, user(), m_ignore), -1) << bad.size();
        EXPECT_EQ(placeFiles(), 2);
        // Comparing the bytes catches a place that was overwritten and not just one that was
        // deleted.
        EXPECT_EQ(ReadAll(UT::PlaceFile(user(), 1)), before);
    }
    EXPECT_EQ(UT::ReadDatabase(user() + "missing.tdb", user(), m_ignore), -1);
    EXPECT_EQ(placeFiles(), 2);

    // Count 0: a valid, empty set replaces every place.
    ASSERT_TRUE(TestSupport::WriteFile(tdb, header(0, 0)));
    EXPECT_EQ(UT::ReadDatabase(tdb, user(), m_ignore), 0);
    EXPECT_EQ(placeFiles(), 0);
}

// An import stopped before every new place is in: each place the database holds is old or new,
// never gone, and a place it does not hold stays until the import is whole.
TEST_F(UserTextureFiles, AnImportStoppedPartWayLosesNoPlace)
{
    writePlace(1, 0x1111);
    writePlace(2, 0x2222);
    writePlace(7, 0x7777);
    const QString tdb = user() + "set.tdb";
    ASSERT_EQ(UT::WriteDatabase(
                  tdb, user(), [](int place) { return place != 7; }, m_ignore),
              0);
    // Places 1 and 2 now differ from what the database holds, so old and new contents can be told
    // apart after the import.
    writePlace(1, 0x0101);
    writePlace(2, 0x0202);
    const QByteArray oldTwo = ReadAll(UT::PlaceFile(user(), 2));

    // The new place 2 vanishes once written, as when the import is killed before it is moved in.
    const UT::Report lose = [&](float done)
    {
        // The loss is timed by the progress report: by the time it reaches 1 the ".loading" files
        // must be written, but not yet moved to their final names. Reporting 1 at another moment
        // would make this test miss its case.
        if (done >= 1.0f) QFile::remove(UT::PlaceFile(user(), 2) + ".loading");
    };
    EXPECT_EQ(UT::ReadDatabase(tdb, user(), lose), -1);
    EXPECT_EQ(ReadAll(UT::PlaceFile(user(), 2)), oldTwo);
    // Only existence is checked, because place 1 may have been moved in before place 2 failed.
    EXPECT_TRUE(QFile::exists(UT::PlaceFile(user(), 1)));
    EXPECT_TRUE(QFile::exists(UT::PlaceFile(user(), 7)));

    // The same import without the loss runs through: place 2 gets its new contents, and place 7,
    // which the database lacks, is removed only now.
    ASSERT_EQ(UT::ReadDatabase(tdb, user(), m_ignore), 0);
    EXPECT_NE(ReadAll(UT::PlaceFile(user(), 2)), oldTwo);
    EXPECT_FALSE(QFile::exists(UT::PlaceFile(user(), 7)));
    EXPECT_EQ(placeFiles(), 2);
}
