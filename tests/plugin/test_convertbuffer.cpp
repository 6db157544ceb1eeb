// The sample conversions between the host's layouts and the exchange image's.
#include "plugin/convertbuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace FilterPlugin;

namespace
{

// Takes samples through Init, Load, Convert and Fetch in the order the converter needs, and
// returns the raw result bytes. Everything goes in one piece, so the samples must form whole
// pixels and fit into one chunk of the converter.
template <typename TConverter, typename TSrc>
std::vector<uint8_t> ConvertBytes(EPixelType dest, EPixelType source, const std::vector<TSrc>& samples)
{
    TConverter converter(dest, source);
    EXPECT_TRUE(converter.Init());
    // The source's channels decide the count: three samples are one RGB pixel but three grey ones.
    const uint32_t pixels = uint32_t(samples.size()) / converter.GetSourceChannels();
    EXPECT_TRUE(converter.Load(samples.data(), uint32_t(samples.size() * sizeof(TSrc)), pixels));
    EXPECT_TRUE(converter.Convert(pixels));
    const void* out = nullptr;
    uint32_t bytes = 0;
    EXPECT_TRUE(converter.Fetch(&out, &bytes, pixels));
    // Fetch hands out a pointer instead of filling a buffer, so the bytes are copied while the
    // converter still lives.
    const auto* begin = static_cast<const uint8_t*>(out);
    return {begin, begin + bytes};
}

// Builds samples whose bytes lie in memory as in the file, high byte first, whatever the machine's
// own order. On a little-endian machine the pair {0x12, 0x34} therefore reads as the number
// 0x3412.
std::vector<uint16_t> FileSamples(std::initializer_list<std::pair<uint8_t, uint8_t>> bytes)
{
    std::vector<uint16_t> samples;
    for (auto [high, low] : bytes)
    {
        const uint8_t pair[2] = {high, low};
        uint16_t sample;
        std::memcpy(&sample, pair, 2);
        samples.push_back(sample);
    }
    return samples;
}

} // namespace

// Scaling to the file's range drops the fraction: 16384 * 65535 / 32768 is 32767.5 and comes out
// as 0x7FFF.
TEST(ConvertBuffer, ExportsHostSamplesAsBigEndianSixteenBit)
{
    // Host 16-bit runs to 32768, the file to 65535; 8-bit repeats its byte.
    EXPECT_EQ(ConvertBytes<CExport16>(ePT_RGB16, ePT_RGB16, std::vector<uint16_t>{32768, 16384, 0}),
              (std::vector<uint8_t>{0xFF, 0xFF, 0x7F, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(ConvertBytes<CExport8>(ePT_RGB16, ePT_RGB8, std::vector<uint8_t>{200, 0, 255}),
              (std::vector<uint8_t>{0xC8, 0xC8, 0x00, 0x00, 0xFF, 0xFF}));
    // A grey pixel becomes three equal samples.
    EXPECT_EQ(ConvertBytes<CExport8>(ePT_RGB16, ePT_Gray8, std::vector<uint8_t>{200, 7}),
              (std::vector<uint8_t>{0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(ConvertBytes<CExportFloat>(ePT_RGBFloat, ePT_GrayFloat, std::vector<float>{0.25f}).size(), 12u);
}

TEST(ConvertBuffer, ImportsFileSamplesIntoHostLayouts)
{
    auto asU16 = [](const std::vector<uint8_t>& bytes)
    {
        std::vector<uint16_t> values(bytes.size() / 2);
        std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    };
    // Scaling back drops the fraction too: the file value 1 gives just over 0.5 and becomes 0, and
    // 0x8000 gives 16384.25 and becomes 16384.
    EXPECT_EQ(asU16(ConvertBytes<CImport16>(ePT_RGB16, ePT_RGB16,
                                            FileSamples({{0xFF, 0xFF}, {0x00, 0x01}, {0x80, 0x00}}))),
              (std::vector<uint16_t>{32768, 0, 16384}));
    // 8-bit takes the upper byte, unrounded.
    EXPECT_EQ(
        ConvertBytes<CImport8>(ePT_RGB8, ePT_RGB16, FileSamples({{0x12, 0x34}, {0xFF, 0xFF}, {0x00, 0xFF}})),
        (std::vector<uint8_t>{0x12, 0xFF, 0x00}));
    // Grey takes the rounded mean: (10 + 11 + 13) / 3 = 11.33.
    EXPECT_EQ(ConvertBytes<CImport8>(ePT_Gray8, ePT_RGB16, FileSamples({{10, 0xFF}, {11, 0}, {13, 0x80}})),
              (std::vector<uint8_t>{11}));
    // (32768 + 0 + 1) / 3 from the file values 65535, 0, 2.
    EXPECT_EQ(
        asU16(ConvertBytes<CImport16>(ePT_Gray16, ePT_RGB16, FileSamples({{0xFF, 0xFF}, {0, 0}, {0, 2}}))),
        (std::vector<uint16_t>{10923}));

    auto asFloat = [](const std::vector<uint8_t>& bytes)
    {
        std::vector<float> values(bytes.size() / 4);
        std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    };
    // The mean of the three samples is 1.5, yet the grey result stops at 1.0. The colour case
    // below passes 1.5 through unchanged.
    EXPECT_EQ(asFloat(ConvertBytes<CImportFloat>(ePT_GrayFloat, ePT_RGBFloat,
                                                 std::vector<float>{1.5f, 1.5f, 1.5f})),
              (std::vector<float>{1.0f}));
    EXPECT_EQ(
        asFloat(ConvertBytes<CImportFloat>(ePT_RGBFloat, ePT_RGBFloat, std::vector<float>{1.5f, 1.5f, 1.5f})),
        (std::vector<float>{1.5f, 1.5f, 1.5f}));
}

TEST(ConvertBuffer, RefusesBadCallsAndShortSources)
{
    CExport16 converter(ePT_RGB16, ePT_RGB16);
    EXPECT_THROW(converter.Convert(1), EError) << "used before Init";
    ASSERT_TRUE(converter.Init());
    EXPECT_EQ(converter.GetChunkPixels(), 1000u);
    // A call may convert 1 to 1000 pixels; 0 and 1001 are the nearest counts outside that range.
    EXPECT_THROW(converter.Convert(0), EError);
    EXPECT_THROW(converter.Convert(1001), EError);
    const std::vector<uint16_t> samples(3000, 1);
    // Ten pixels of three 16-bit samples need 60 bytes. A source that is too short is reported by
    // false, while null pointers throw.
    EXPECT_FALSE(converter.Load(samples.data(), 10 * 6 - 1, 10)) << "one byte short";
    EXPECT_TRUE(converter.Load(samples.data(), 10 * 6, 10));
    EXPECT_THROW(converter.Load(nullptr, 6, 1), EError);
    EXPECT_THROW(converter.Fetch(nullptr, nullptr, 1), EError);
    EXPECT_THROW(GetChannelCount(ePT_None), EError);
    // A number outside the enumeration gives 0 channels, unlike ePT_None, which throws.
    EXPECT_EQ(GetChannelCount(EPixelType(7)), 0u);
    // The size goes in as height, width and comes out as width, height. Grey also gets the colour
    // type P6, as a grey pixel is exported as three samples.
    EXPECT_EQ(MakePnmHeader(ePT_Gray16, {50, 100}), (SPnmHeader{"P6", 100, 50, 65535}));
    EXPECT_EQ(MakePnmHeader(ePT_RGBFloat, {50, 100}), (SPnmHeader{"PF", 100, 50, -1}));
    EXPECT_EQ(MakePnmHeader(ePT_None, {50, 100}), (SPnmHeader{"", 100, 50, 0}));
}
