// Moving the image between the host and the exchange files, on the in-memory host.
#include "plugin/transfer.h"
#include "plugin_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace FilterPlugin;
using namespace PluginTest;
using FilterHostTool::ServedChunk;

namespace
{

// Copies the bytes in the machine's own order, as the host keeps its samples; the exchange file's
// samples are big-endian and go through BigEndian16 instead.
std::vector<uint16_t> Host16(const std::vector<uint8_t>& bytes)
{
    std::vector<uint16_t> values(bytes.size() / 2);
    std::memcpy(values.data(), bytes.data(), values.size() * 2);
    return values;
}

// The size check comes before the copy, so a list of the wrong length cannot run past the host's
// buffer. A failed ASSERT leaves this helper but not the calling test.
void SetHost16(FilterHostTool::ImageHost& host, const std::vector<uint16_t>& values)
{
    ASSERT_EQ(host.Input().size(), values.size() * 2);
    std::memcpy(host.Input().data(), values.data(), host.Input().size());
}

} // namespace

// The parameter chooses the coordinates: false for the host's 16-bit rectangles, true for the
// 32-bit ones of the big document.
class ChunkTransfer : public testing::TestWithParam<bool>
{
};

TEST_P(ChunkTransfer, ServesRowsFromTheTopInChunksOfAThousandAndReadsThemBack)
{
    const bool big = GetParam();
    HostJob job(filterModeRGB, 8, 3, 2500, 2);
    // The pattern repeats after 256 bytes. A chunk is 3000 bytes and a row 7500, neither a
    // multiple of 256, so a chunk or row put in the wrong place changes the image.
    for (size_t i = 0; i < job.host.Input().size(); ++i)
        job.host.Input()[i] = uint8_t(i * 7);
    if (big)
    {
        job.host.OfferBigDocument();
        job.host.BigDocument().PluginUsing32BitCoordinates = 1;
        // Only the 32-bit size may be read now.
        job.host.Record().imageSize = {1, 1};
    }
    ASSERT_EQ(job.Export(), 0);
    // Each entry reads top, left, bottom, right, first plane, last plane, with bottom and right
    // exclusive. A row of 2500 pixels makes chunks of 1000, 1000 and 500, and the upper row is
    // finished before the lower one starts.
    const std::vector<ServedChunk> expected = {{0, 0, 1, 1000, 0, 2},    {0, 1000, 1, 2000, 0, 2},
                                               {0, 2000, 1, 2500, 0, 2}, {1, 0, 2, 1000, 0, 2},
                                               {1, 1000, 2, 2000, 0, 2}, {1, 2000, 2, 2500, 0, 2}};
    EXPECT_EQ(job.host.Requests(), expected);
    EXPECT_EQ(job.host.Record().inputRate, 0x10000);
    if (big)
    {
        EXPECT_EQ(job.host.Record().inRect.right, 0) << "the 16-bit rectangle stays untouched";
    }

    // 8-bit exports as value * 257 and imports as the upper byte: the file comes back unchanged.
    const std::vector<uint8_t> exported = job.ExportedBytes();
    ASSERT_EQ(exported.size(), std::string("P6\n2500\n2\n65535\n").size() + 2500 * 2 * 3 * 2);
    EXPECT_EQ(job.Import(std::string(exported.begin(), exported.end())), 0);
    // The import asks for the same six rectangles. The list holds the requests of this run alone,
    // otherwise it would have twelve entries.
    EXPECT_EQ(job.host.Requests(), expected);
    // For example, 7 is exported as 7 * 257 = 1799, or 0x0707, whose upper byte is 7 again.
    EXPECT_EQ(job.host.Output(), job.host.Input());
}

// The lambda gives each case a readable name; GoogleTest wants such names unique and without
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Coordinates, ChunkTransfer, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThirtyTwoBit" : "SixteenBit"; });

TEST(Transfer, GreySixteenBitExportsThreeEqualSamplesAndImportsTheMean)
{
    HostJob job(filterModeGrey16, 16, 1, 2, 1);
    SetHost16(job.host, {32768, 16384});
    ASSERT_EQ(job.Export(), 0);
    const std::vector<uint8_t> bytes = job.ExportedBytes();
    const std::string header = "P6\n2\n1\n65535\n";
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + header.size()), header);
    EXPECT_EQ(std::string(bytes.begin() + header.size(), bytes.end()),
              BigEndian16({65535, 65535, 65535, 32767, 32767, 32767}));

    // File values 65535, 0, 2 become 32768, 0, 1; 100, 200, 300 become 50, 100, 150.
    ASSERT_EQ(job.Import(header + BigEndian16({65535, 0, 2, 100, 200, 300})), 0);
    // Means of the converted samples: (32768 + 0 + 1) / 3 = 10923 and (50 + 100 + 150) / 3 = 100.
    EXPECT_EQ(Host16(job.host.Output()), (std::vector<uint16_t>{10923, 100}));
}

TEST(Transfer, TransparencyPlaneIsNeitherRequestedNorWritten)
{
    HostJob job(filterModeRGB48, 16, 4, 2, 1);
    // Three of the four planes belong to the layer's colours, which leaves the fourth, holding
    // 7777 and 8888, as transparency.
    job.host.SetLayerPlanes(3);
    SetHost16(job.host, {100, 200, 300, 7777, 400, 500, 600, 8888});
    ASSERT_EQ(job.Export(), 0);
    for (const ServedChunk& chunk : job.host.Requests())
    {
        EXPECT_EQ(chunk.loPlane, 0);
        EXPECT_EQ(chunk.hiPlane, 2);
    }
    EXPECT_EQ(job.ExportedBytes().size(), std::string("P6\n2\n1\n65535\n").size() + 2 * 3 * 2u);
    ASSERT_EQ(job.Import("P6\n2\n1\n65535\n" + BigEndian16({0, 2000, 65535, 20, 40, 60})), 0);
    // The import writes three samples per pixel and steps over the fourth, so 7777 and 8888
    // survive between the new colours.
    EXPECT_EQ(Host16(job.host.Output()), (std::vector<uint16_t>{0, 1000, 32768, 7777, 10, 20, 30, 8888}));
}

TEST(Transfer, RefusesResultFilesThatDoNotMatchTheExport)
{
    const std::string pixels = BigEndian16(std::vector<uint16_t>(3 * 2 * 1500, 65535));
    // Code 0 means accepted, -19 a header that does not match the export, and -50 one in which no
    // token ends. The two oversized numbers matter because they do not fit an int: 2147483648 is
    // INT_MAX + 1 and would turn negative if it were cut to 32 bits.
    const struct
    {
        const char* what;
        std::string file;
        int16_t code;
    } cases[] = {
        {"tokens on one line", "P6 1500 2 65535\n" + pixels, 0},
        {"CR LF line ends", "P6\r\n1500\r\n2\r\n65535\r\n" + pixels, -19},
        {"another width", "P6\n1499\n2\n65535\n" + pixels, -19},
        {"another magic", "PF\n1500\n2\n65535\n" + pixels, -19},
        {"width beyond int", "P6\n99999999999\n2\n65535\n" + pixels, -19},
        {"height one beyond int", "P6\n1500\n2147483648\n65535\n" + pixels, -19},
        {"token without separator", std::string(40, '6'), -50},
    };
    for (const auto& c : cases)
    {
        // Each case gets a job of its own, so requests and pixels left by one file cannot hide or
        // cause a failure in the next.
        HostJob job(filterModeRGB48, 16, 3, 1500, 2);
        EXPECT_EQ(job.Import(c.file), c.code) << c.what;
        if (c.code != 0)
        {
            EXPECT_EQ(job.host.Output(), job.host.Input()) << c.what;
            // The header is judged before the host is asked for its first rectangle, which is why
            // a refused file leaves no request and no changed pixel.
            EXPECT_TRUE(job.host.Requests().empty()) << c.what;
        }
    }
}

TEST(Transfer, ShortResultFileLeavesTheEarlierChunksInTheHost)
{
    HostJob job(filterModeRGB48, 16, 3, 1500, 2);
    // The first chunk (1000 pixels) in full, the second one pixel short.
    const std::string file = "P6\n1500\n2\n65535\n" + BigEndian16(std::vector<uint16_t>(3 * 1499, 65535));
    EXPECT_EQ(job.Import(file), -19);
    // The second chunk is found short before its rectangle is requested, so the host sees one
    // request. Chunks already delivered are not taken back: after -19 the output may be partly
    // new.
    ASSERT_EQ(job.host.Requests().size(), 1u);
    const std::vector<uint16_t> output = Host16(job.host.Output());
    EXPECT_EQ(output[0], 32768);
    // Index 2999 is the last sample of the first chunk; 3000 below is the first sample of the
    // second, for which the file did hold data.
    EXPECT_EQ(output[3 * 999 + 2], 32768);
    EXPECT_EQ(output[3 * 1000], 0) << "the incomplete chunk is not written";
}

TEST(Transfer, CancelAndHostFaultsStopTheTransfer)
{
    {
        HostJob job(filterModeRGB, 8, 3, 2500, 3);
        // The image needs nine chunks, three for each of its three rows, so the abort falls in the
        // middle of the transfer.
        job.host.abortAfter = 3;
        EXPECT_EQ(job.Export(), -128);
        EXPECT_EQ(job.host.Requests().size(), 3u);
        // The file is complete, so the cancel is the sole reason for the import to stop. The
        // request list starts afresh and again ends at three.
        EXPECT_EQ(job.Import("P6\n2500\n3\n65535\n" + std::string(2500 * 3 * 6, '\x7f')), -128);
        EXPECT_EQ(job.host.Requests().size(), 3u);
        // A cancelled transfer must leave no converter behind in the job's data.
        EXPECT_EQ(job.data.converter, nullptr);
    }
    {
        // A host row one byte short of the chunk: the chunk cannot be delivered, so the import fails.
        HostJob job(filterModeRGB, 8, 3, 4, 1);
        job.host.outRowShortBy = 1;
        EXPECT_EQ(job.Import("P6\n4\n1\n65535\n" + std::string(4 * 6, '\x7f')), -50);
        EXPECT_EQ(job.host.Output(), job.host.Input());
    }
    {
        HostJob job(filterModeRGB, 8, 3, 4, 1);
        // Without this callback the export cannot ask for chunks. It must fail with -50 and
        // explain itself in a single line on standard error, which is captured from before the
        // call.
        job.host.Record().advanceState = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(job.Export(), -50);
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find("3.0 or later"), std::string::npos);
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);
    }
    {
        // A plane count that fits neither of the host's counts.
        HostJob job(filterModeRGB, 8, 5, 4, 1);
        EXPECT_EQ(job.Export(), -50);
        EXPECT_TRUE(job.host.Requests().empty());
    }
}

TEST(Transfer, ChunkRectanglesAreLimited)
{
    SChunkRect rect;
    // Chunk 3 would start at 3000, beyond the width of 2500. The right edge is limited to the
    // width and ends up left of the left edge; the pixel count must then be 0, not -500.
    rect.SetChunk(3, 1000, 2500, 7, 0, 3);
    EXPECT_EQ(rect.top, 7);
    EXPECT_EQ(rect.bottom, 8);
    EXPECT_EQ(rect.left, 3000);
    EXPECT_EQ(rect.right, 2500);
    EXPECT_EQ(rect.GetPixelCount(), 0);
    // Row INT_MAX has no row after it: bottom stays at INT_MAX instead of overflowing, which
    // leaves a height of zero. The planes are limited too, -5 to 0 and the upper one to 32767, the
    // largest int16_t.
    rect.SetChunk(0, 1000, 10, INT_MAX, -5, 40000);
    EXPECT_EQ(rect.bottom, INT_MAX);
    EXPECT_EQ(rect.GetPixelCount(), 0) << "a row that does not fit is no row";
    EXPECT_EQ(rect.loPlane, 0);
    EXPECT_EQ(rect.hiPlane, 32767);
    // INT_MAX * 1000 needs 64 bits before it is limited to INT_MAX. The width is larger still, so
    // it is not what holds the left edge back.
    rect.SetChunk(INT_MAX, 1000, int64_t(INT_MAX) * 2000, 0, 2, 1);
    EXPECT_EQ(rect.left, INT_MAX);
    EXPECT_EQ(rect.loPlane, 2);
    EXPECT_EQ(rect.hiPlane, 2);
}
