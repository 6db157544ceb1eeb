// The selective painter's layers inside a look run: a painter record handed to the stack through
// the look's painter seam changes only the painted pixels, and a reference of another size is refused.
#include "look_recorder.h"

#include "looks/lookhost.h"
#include "looks/painterlayers.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"

#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/painter/stack.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// The tests rely on this picture being 600 x 400: the refusal message they look for quotes that
// size, and the lower bound on pixels under the disc follows from it.
constexpr const char* kCoffee = "/usr/lib/python3/dist-packages/skimage/data/coffee.png";

using Image = std::vector<std::uint16_t>;

// Fills the image as tightly packed rows of red, green and blue, top row first, and sets the size.
// When the picture cannot be read or converted it returns false and leaves the outputs untouched.
bool LoadCoffee(Image* image, int* width, int* height)
{
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, kCoffee, 0);
    if (!loaded) return false;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
    // The conversion yields a bitmap of its own, so the loaded one is released before the null
    // check and no way out leaks it.
    FreeImage_Unload(loaded);
    if (!rgb) return false;
    *width = static_cast<int>(FreeImage_GetWidth(rgb));
    *height = static_cast<int>(FreeImage_GetHeight(rgb));
    image->resize(static_cast<std::size_t>(*width) * *height * 3);
    for (int y = 0; y < *height; ++y)
    {
        const BYTE* row = FreeImage_GetScanLine(rgb, *height - 1 - y);
        for (int x = 0; x < *width; ++x)
        {
            std::uint16_t* p = image->data() + (static_cast<std::size_t>(y) * *width + x) * 3;
            // Multiplying by 257 spreads 8 bits over the full 16: 0 stays 0, 128 gives 32896 and
            // 255 gives 65535. The FI_RGBA constants take care of the platform's byte order.
            p[0] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_RED] * 257);
            p[1] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_GREEN] * 257);
            p[2] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(rgb);
    return true;
}

// The window's side of a look run: the series result as reference, and the painter's record (an
// "expose +" disc) handed to the stack.
class PainterHost : public ILookHost, public ILookPainters
{
public:
    // The look finds the host through these two global pointers, so the object has to live as long
    // as the runs that use it.
    PainterHost()
    {
        SetLookHost(this);
        SetLookPainters(this);
    }
    ~PainterHost() override
    {
        SetLookHost(nullptr);
        SetLookPainters(nullptr);
    }
    const std::uint16_t* getSeriesResult(int* width, int* height) override
    {
        *width = referenceWidth;
        *height = referenceHeight;
        return reference;
    }
    int calcSPEffects(const SSelectivePainterRun& run, int flags) override
    {
        results.push_back(RunSelectivePainterLayers(record, run, flags));
        return results.back();
    }

    SPEffectParams record;
    const std::uint16_t* reference = nullptr;
    int referenceWidth = 0, referenceHeight = 0;
    std::vector<int> results;
};

class PainterLayersInALook : public ::testing::Test
{
protected:
    // The program's start-up fills the engine's tables ("expose +" reads the fourth-root table).
    static void SetUpTestSuite() { MP_InitEngine("", 2); }
    void SetUp() override
    {
        // Read before the assertion below, because a failed assertion leaves SetUp while TearDown
        // still runs and puts this value back.
        m_selective = MP_UI_GetSelectivePainterActive();
        ASSERT_TRUE(LoadCoffee(&photo, &width, &height)) << kCoffee;
        maskWidth = width / 2;
        maskHeight = height / 2;
        disc.assign(static_cast<std::size_t>(maskWidth) * maskHeight, 0);
        for (int y = 0; y < maskHeight; ++y)
            for (int x = 0; x < maskWidth; ++x)
            {
                const int dx = x - maskWidth / 2, dy = y - maskHeight / 2;
                // The mask is 300 x 200, so this is a full-strength disc of radius 40 around (150,
                // 100), without a soft edge. It covers about 5,025 mask pixels.
                if (dx * dx + dy * dy <= 40 * 40) disc[static_cast<std::size_t>(y) * maskWidth + x] = 65535;
            }
    }
    void TearDown() override
    {
        FreeProcessingBuffers();
        MP_UI_SetSelectivePainterActive(m_selective);
    }

    // One full look run over the photo; the processing buffer afterwards.
    Image Run(bool painter)
    {
        // This switch alone decides whether the run calls the painter; the picture is prepared
        // afresh each time, so two runs start from equal pixels.
        MP_UI_SetSelectivePainterActive(painter ? 1 : 0);
        EXPECT_TRUE(PrepareProcessingBuffer(photo.data(), width, height, width, height, false));
        CPostProcessing look;
        look.Process(width, height, false);
        const std::uint16_t* p = GetProcessingBuffer();
        return Image(p, p + photo.size());
    }

    // Fills the same slot in the three arrays that belong together. The record borrows the disc's
    // memory, so the disc must not be resized while the host is in use.
    void Paint(PainterHost& host)
    {
        host.record.maskWidth = maskWidth;
        host.record.maskHeight = maskHeight;
        host.record.standardMask[2] = disc.data();
        host.record.standardActive[2] = 1;
        host.record.standardIntensity[2] = 1.0f;
    }

    Image photo, disc;
    int width = 0, height = 0, maskWidth = 0, maskHeight = 0;

private:
    int m_selective = 0;
};

} // namespace

TEST_F(PainterLayersInALook, ExposeDiscChangesOnlyThePixelsUnderIt)
{
    RecordingRunner runner;
    PainterHost host;
    Paint(host);
    host.reference = photo.data();
    host.referenceWidth = width;
    host.referenceHeight = height;
    const Image plain = Run(false);
    const Image painted = Run(true);
    // One result after two runs shows that the run with the painter switched off did not call it.
    ASSERT_EQ(host.results, std::vector<int>{MP_SUCCESS});
    int under = 0, brighter = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The picture is exactly twice the mask in both directions, so a block of 2 x 2 pixels
            // shares one mask value.
            const bool inDisc = disc[static_cast<std::size_t>(y / 2) * maskWidth + x / 2] != 0;
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            if (!inDisc)
            {
                ASSERT_TRUE(painted[i] == plain[i] && painted[i + 1] == plain[i + 1] &&
                            painted[i + 2] == plain[i + 2])
                    << x << "," << y;
                continue;
            }
            ++under;
            brighter += painted[i + 1] > plain[i + 1];
        }
    // About 5,025 mask pixels times four give some 20,100 picture pixels. One in twenty may stay
    // as it was, as a green sample already at 65535 must.
    EXPECT_GT(under, 20000);
    EXPECT_GT(brighter, under * 95 / 100);
}

TEST_F(PainterLayersInALook, ReferenceOfAnotherSizeChangesNothing)
{
    RecordingRunner runner;
    PainterHost host;
    Paint(host);
    // Half the size in both directions, 300 x 200, and therefore not usable pixel by pixel against
    // the 600 x 400 picture.
    const Image small(static_cast<std::size_t>(maskWidth) * maskHeight * 3, 0);
    host.reference = small.data();
    host.referenceWidth = maskWidth;
    host.referenceHeight = maskHeight;
    const Image plain = Run(false);
    testing::internal::CaptureStdout();
    const Image painted = Run(true);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(host.results, std::vector<int>{MP_ZEROPOINTER});
    EXPECT_EQ(painted, plain);
    EXPECT_NE(
        log.find("RunSelectivePainterLayers() -> reference 300 x 200 does not match the image 600 x 400"),
        std::string::npos)
        << log;
}
