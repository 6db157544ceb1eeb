// Loading an exposure from a bitmap and choosing its preparation passes.
#include "document/exposure.h"
#include "document/exposure_prepare.h"
#include "document/rawdevelopment.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "preview_mode.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// One recorded run of a pass. The parameters are copied by value, so the record keeps what the
// pass was given even if the caller reuses its Params afterwards, and panorama holds the global
// mode as it stood during the call.
struct SCall
{
    std::string name;
    Params params;
    int panorama;
};

// A global because the runner is a plain function that receives no fixture pointer. Entries pile
// up until cleared, so whoever prepares a second exposure in one test has to empty the list first.
std::vector<SCall> g_calls;

// Stands in for the pixel engine: it notes the call and leaves both pixel buffers alone, so image
// values checked after Prepare do not come from a pass.
int Record(const char* name, int, int, const std::uint16_t*, std::uint16_t*, Params* params)
{
    g_calls.push_back({name, *params, MP_UI_GetAlignPanoramaMode()});
    return 0;
}

// The fixture is itself the settings provider, so a test steers the preparation by changing its
// values member before calling Prepare.
class Preparation : public ::testing::Test, public IRawDevelopmentSettings
{
protected:
    void SetUp() override
    {
        // The previous provider and runner are kept so that TearDown can put them back. Without
        // that, the global settings pointer would still point to this fixture after its
        // destruction.
        m_oldSettings = SetRawDevelopmentSettings(this);
        m_oldRunner = SetPixelOperationRunner(Record);
        g_calls.clear();
        // Neutral factory values: no pass at all unless a case asks for one.
        values.jpgPreviewLuminance = false;
        values.optimize = false;
    }
    void TearDown() override
    {
        SetPixelOperationRunner(m_oldRunner);
        SetRawDevelopmentSettings(m_oldSettings);
    }
    // Returns a copy of the current state, so a change to values shows up the next time the
    // settings are asked for, with no new registration.
    SRawDevelopmentValues Values() const override { return values; }

    // A loaded and prepared 40 × 30 grey exposure; the names of the passes that ran.
    std::vector<std::string> Prepare(CExposure& exposure, float previewLuminance = -1.0f)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(40, 30, 24);
        // A row of 40 pixels at 3 bytes is 120 bytes, already a multiple of four, so this fills
        // the whole scan line.
        for (unsigned s = 0; s < 30; ++s)
            std::fill_n(FreeImage_GetScanLine(bitmap, s), 120, BYTE(100));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(exposure.Load("/photos/grey.png", bitmap));
        EXPECT_TRUE(exposure.Prepare(bitmap, previewLuminance));
        std::vector<std::string> names;
        for (const SCall& call : g_calls)
            names.push_back(call.name);
        return names;
    }

    SRawDevelopmentValues values;
    PreviewModeScope m_preview{false};

private:
    IRawDevelopmentSettings* m_oldSettings = nullptr;
    PixelOperationRunner m_oldRunner = nullptr;
};

using Names = std::vector<std::string>;

// Each row of the table switches on a few settings and names the exact list of passes, in order,
// that must run. An empty list means that the preparation succeeds without running a pass.
TEST_F(Preparation, PassesFollowTheSettings)
{
    const std::string combined = "MP_calcPixelCombinedPrePass";
    const std::string space = "MP_calcPixelColorSpaceConversion";
    struct SCase
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(SRawDevelopmentValues&);
        Names passes;
    };
    const SCase cases[] = {
        {"nothing", [](SRawDevelopmentValues&) {}, {}},
        {"colour space sRGB",
         [](SRawDevelopmentValues& v) { v.colorSpace = true, v.colorSpaceIndex = 0; },
         {}},
        {"colour space 5",
         [](SRawDevelopmentValues& v) { v.colorSpace = true, v.colorSpaceIndex = 5; },
         {space}},
        {"colour space 5 and white balance",
         [](SRawDevelopmentValues& v) { v.colorSpace = true, v.colorSpaceIndex = 5, v.whiteBalance = true; },
         {combined}},
        {"index 5 with the group off", [](SRawDevelopmentValues& v) { v.colorSpaceIndex = 5; }, {}},
        {"dark areas",
         [](SRawDevelopmentValues& v) { v.optimizeGroup = v.optimizeDarkGrey = true; },
         {combined}},
        {"dark areas, group off", [](SRawDevelopmentValues& v) { v.optimizeDarkGrey = true; }, {}},
        {"normal denoise",
         [](SRawDevelopmentValues& v) { v.denoise = true, v.denoiseQuality = 0; },
         {combined}},
        {"ultra denoise",
         [](SRawDevelopmentValues& v) { v.denoise = true, v.denoiseQuality = 2; },
         {"MP_calcPixelDeNoiseLumHD"}},
        {"hot pixels",
         [](SRawDevelopmentValues& v) { v.denoise = v.hotPixels = true, v.denoiseQuality = 1; },
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}},
        {"normalise without preview",
         [](SRawDevelopmentValues& v) { v.normalize = true; },
         {"MP_calcPixelBalanceShadowLight"}},
    };
    for (const SCase& c : cases)
    {
        // Every case starts again from the defaults with these four switches off; otherwise a
        // setting from an earlier row would leak into the next one. The case's own changes must
        // come after this reset.
        values = SRawDevelopmentValues();
        values.jpgPreviewLuminance = false;
        values.optimize = false;
        values.denoiseDark = false;
        c.set(values);
        g_calls.clear();
        CExposure exposure;
        EXPECT_EQ(Prepare(exposure), c.passes) << c.what;
    }
}

TEST_F(Preparation, CombinedPassReadsItsValues)
{
    values.colorSpace = true;
    values.colorSpaceIndex = 7;
    values.denoise = true;
    values.denoiseQuality = 0;
    values.denoiseDark = false;
    values.denoiseStrength = 0.25f;
    values.optimizeGroup = values.optimizeDarkGrey = true;
    // Starts the global mode at 0, so that the 1 seen inside the pass and the 0 seen afterwards
    // show that it is raised for the call only and then restored.
    MP_UI_SetAlignPanoramaMode(0);
    CExposure exposure;
    ASSERT_EQ(Prepare(exposure), Names{"MP_calcPixelCombinedPrePass"});
    // The reference stays valid only while no further pass is recorded, since a growing vector may
    // move its elements.
    const SCall& call = g_calls[0];
    EXPECT_EQ(call.panorama, 1);
    EXPECT_EQ(MP_UI_GetAlignPanoramaMode(), 0);
    // With a strength of 0.25 the expected parameter is 0.5.
    EXPECT_FLOAT_EQ(call.params.p[0][0], 0.5f); // the square root of the strength
    EXPECT_EQ(call.params.p[1][0], 1.0f);
    EXPECT_EQ((std::vector<float>(call.params.p[2], call.params.p[2] + 3)), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(call.params.p[3][6], -0.001256f); // row 7 of the working spaces
    EXPECT_EQ(call.params.p[3][4], 0.824754f);
    EXPECT_EQ(call.params.p[4][0], 3.133856f);
    EXPECT_EQ(call.params.p[4][8], 1.405243f);
    EXPECT_EQ(call.params.loopstep, 1);
    // Without alignment the preview is made from the full image.
    EXPECT_EQ(exposure.m_pPreviewImage[0], 100 * 256);
}

TEST_F(Preparation, CameraPreviewLuminanceDrivesTheExposure)
{
    values.jpgPreviewLuminance = true;
    values.normalize = true;
    values.optimize = true;
    CExposure exposure;
    // With a camera preview: re-exposure of preview and full image, balance 0.4, black and white.
    const Names withPreview = Prepare(exposure, 0.8f);
    EXPECT_EQ(withPreview, (Names{"MP_calcPixelReExposePicture", "MP_calcPixelReExposePicture",
                                  "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW"}));
    // The grey of 100 out of 255 is about 0.39 of full scale, well below the preview's 0.8, so the
    // value has to rise above the neutral 0.5.
    EXPECT_GT(g_calls[0].params.p[1][0], 0.5f); // brighter toward the preview
    EXPECT_FLOAT_EQ(g_calls[2].params.p[0][0], 0.4f);
    EXPECT_EQ(exposure.m_fExposureValue, 0.5f);

    // Prepare returns the names of everything in the list, so the four passes of the first
    // exposure have to go before the second one is prepared.
    g_calls.clear();
    CExposure noPreview;
    // The settings are unchanged, but a luminance of -1 means there is no camera preview:
    // re-exposure and black and white drop out, and the balance parameter becomes 0.25 instead of
    // 0.4.
    EXPECT_EQ(Prepare(noPreview, -1.0f), Names{"MP_calcPixelBalanceShadowLight"});
    EXPECT_FLOAT_EQ(g_calls[0].params.p[0][0], 0.25f);
    EXPECT_EQ(noPreview.m_fExposureValue, 0.5f);
}

TEST(WhiteBalanceTemperature, MirroredAboutTheMiddleOfTheScale)
{
    // 6484.7 is the fixed point of the mapping, while the lower end, 1000, lands on 16500. Values
    // below 1000 or from 16500 upward come back as they are.
    EXPECT_NEAR(RemapWhiteBalanceTemperature(6484.7f), 6484.7f, 0.05f);
    EXPECT_NEAR(RemapWhiteBalanceTemperature(1000.0f), 16500.0f, 0.01f);
    for (const float unchanged : {16500.0f, 20000.0f, 999.0f, -1.0f})
        EXPECT_EQ(RemapWhiteBalanceTemperature(unchanged), unchanged);
}

TEST(ExposureLoad, SizeLimitAndUnusableBitmaps)
{
    CExposure exposure;
    EXPECT_FALSE(exposure.Load("/photos/missing.jpg", nullptr));
    // 4000 × 3000 is exactly 12,000,000 pixels and still accepted; one more row, 12,004,000, is
    // refused. Eight bits per pixel keep these large bitmaps small in memory.
    FIBITMAP* limit = FreeImage_Allocate(4000, 3000, 8);
    EXPECT_TRUE(exposure.Load("/photos/limit.tif", limit));
    EXPECT_EQ(exposure.m_iWidth, 4000);
    EXPECT_GT(exposure.m_iPreviewWidth, 0);
    // The test frees its bitmap after a successful Load as well as after a refused one.
    FreeImage_Unload(limit);
    CExposure big;
    FIBITMAP* over = FreeImage_Allocate(4000, 3001, 8);
    EXPECT_FALSE(big.Load("/photos/over.tif", over));
    // A refused bitmap leaves the width at -1, so the exposure does not look loaded.
    EXPECT_EQ(big.m_iWidth, -1);
    FreeImage_Unload(over);
    CExposure complex;
    FIBITMAP* unusable = FreeImage_AllocateT(FIT_COMPLEX, 8, 8);
    EXPECT_FALSE(complex.Load("/photos/complex.tif", unusable));
    FreeImage_Unload(unusable);
}
} // namespace
