// The exchange files as outside tools read and write them, and the built module as the host's
// loader sees it.
#include "plugin/transfer.h"
#include "plugin_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace PluginTest;

namespace
{

// The picture must be 600 by 400 pixels: the import test below sets up its host image and its
// expected header with these numbers.
constexpr const char* kCoffee = "/usr/lib/python3/dist-packages/skimage/data/coffee.png";

// The shell gets the script between single quotes, so a script may hold double quotes but no
// single ones. Standard error is merged into the result, so a Python traceback lands in the
// compared text and shows up in the failed check.
std::string Python(const std::string& script)
{
    return RunCommand(std::string(VELORIN_PYTHON3) + " -c '" + script + "' 2>&1");
}

} // namespace

TEST(ExchangeFiles, SixteenBitExportIsAPortablePixmap)
{
    HostJob job(filterModeRGB48, 16, 3, 3, 2);
    // Host samples run from 0 to 32768, not to 65535. The list holds both ends, the middle and
    // small odd values, where a wrong scale or rounding shows first.
    const std::vector<uint16_t> host = {0,   1,   2,   16384, 32768, 100,  200,   300, 400,
                                        500, 600, 700, 800,   900,   1000, 32767, 2,   3};
    std::memcpy(job.host.Input().data(), host.data(), host.size() * 2);
    ASSERT_EQ(job.Export(), 0);
    const std::string file = ReadFile(job.ExportPath());
    ASSERT_EQ(file.substr(0, 13), "P6\n3\n2\n65535\n");

    std::string expected;
    // The factor is 65535 / 32768, and the cast cuts the fraction off: 32768 becomes 65535, 16384
    // gives 32767.5 and is written as 32767, and 1 becomes 1.
    for (uint16_t v : host)
        expected += std::to_string(uint16_t(float(v) * 1.999969482421875f)) + " ";
    // The slice skips the 13 header bytes checked above, and ">18H" reads 3 * 2 * 3 big-endian
    // samples. Ending the print with a blank instead of a line break matches the blank after the
    // last expected number.
    const std::string script =
        "import struct; d = open(\"" + job.ExportPath().string() +
        "\", \"rb\").read()[13:]; print(\" \".join(str(v) for v in struct.unpack(\">18H\", d)), end=\" \")";
    EXPECT_EQ(Python(script), expected);
    EXPECT_EQ(RunCommand("identify -format '%w %h %z' ppm:" + job.ExportPath().string()), "3 2 16");
}

// A PFM holds little-endian floats with the bottom row first, as the format says and as the program
// reads and writes it: the export and the import keep the host's top row on top.
TEST(ExchangeFiles, FloatFilesAreLittleEndianFloatsBottomRowFirst)
{
    HostJob job(filterModeRGB96, 32, 3, 2, 2);
    const std::vector<float> host = {0.0f, 0.125f, 1.0f, 2.5f, -0.25f, 1e-3f,
                                     0.5f, 0.75f,  3.0f, 1e6f, 0.1f,   0.2f};
    // A row is 2 pixels of 3 floats, so the second six values, the host's lower row, come first in
    // the file.
    std::vector<float> bottomUp(host.begin() + 6, host.end());
    bottomUp.insert(bottomUp.end(), host.begin(), host.begin() + 6);
    std::memcpy(job.host.Input().data(), host.data(), host.size() * 4);
    ASSERT_EQ(job.Export(), 0);
    ASSERT_EQ(ReadFile(job.ExportPath()).substr(0, 10), "PF\n2\n2\n-1\n");
    std::string list;
    // std::to_string keeps six decimals. That is enough for these values to come back as the same
    // float; a value such as 1e-7f would be printed as zero and fail the comparison.
    for (float v : bottomUp)
        list += std::to_string(v) + ",";
    const std::string script = "import numpy as np; d = np.fromfile(\"" + job.ExportPath().string() +
                               "\", dtype=\"<f4\", offset=10); e = np.array([" + list +
                               "], dtype=np.float32); print(d.size == e.size and bool((d == e).all()))";
    EXPECT_EQ(Python(script), "True\n");

    HostJob back(filterModeRGB96, 32, 3, 2, 2);
    // This header differs from the exported one, with both sizes on one line and "-1.0" for the
    // scale, so the import has to accept both spellings.
    ASSERT_EQ(back.Import("PF\n2 2\n-1.0\n" +
                          std::string(reinterpret_cast<const char*>(bottomUp.data()), bottomUp.size() * 4)),
              0);
    std::vector<float> imported(host.size());
    ASSERT_EQ(back.host.Output().size(), imported.size() * 4);
    std::memcpy(imported.data(), back.host.Output().data(), imported.size() * 4);
    EXPECT_EQ(imported, host);
}

TEST(ExchangeFiles, PixmapWrittenByConvertImportsIntoTheHost)
{
    HostJob job(filterModeRGB48, 16, 3, 600, 400);
    const auto ppm = job.folder / "coffee.ppm";
    // The command's own output is dropped; if the conversion fails, the header check below stops
    // the test.
    RunCommand("convert " + std::string(kCoffee) + " -depth 16 ppm:" + ppm.string());
    const std::string file = ReadFile(ppm);
    const std::string header = "P6\n600 400\n65535\n";
    ASSERT_EQ(file.substr(0, header.size()), header) << "convert writes size tokens separated by a blank";
    ASSERT_EQ(job.Import(file), 0);
    const std::vector<uint8_t>& output = job.host.Output();
    ASSERT_EQ(output.size() * 1, file.size() - header.size());
    size_t mismatches = 0;
    for (size_t i = 0; i < output.size() / 2; ++i)
    {
        // Samples are big-endian in the file. The casts to uint8_t matter where char is signed: a
        // byte of 0x80 or more would otherwise extend its sign into the upper half.
        const uint16_t f =
            uint16_t(uint8_t(file[header.size() + 2 * i]) << 8 | uint8_t(file[header.size() + 2 * i + 1]));
        uint16_t h;
        std::memcpy(&h, &output[2 * i], 2);
        // The way back multiplies by about 32768 / 65535 and cuts the fraction off: 2 becomes 1,
        // and 65535 reaches 32768 because the float product rounds up before the cast. Counting
        // the differences gives one failure instead of up to 720,000.
        mismatches += h != uint16_t(float(f) * 0.5000076293945312f);
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(FilterModule, ExportsOnlyItsEntryAndPropertiesAndLinksNoQt)
{
    const std::string module = VELORIN_FILTER_MODULE;
    ASSERT_TRUE(std::filesystem::is_regular_file(module)) << module;
    // Only the entry point and the property table are visible to the host's loader.
    EXPECT_EQ(RunCommand("nm -D --defined-only " + module + " | awk '{print $3}' | sort"),
              "PluginMain\nPluginPiPL\n");
    const std::string libraries = RunCommand("ldd " + module);
    // Finding the C library first proves that ldd listed something; on an empty or failed listing
    // the three checks for absent names would pass without meaning.
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("velorin"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("freeimage"), std::string::npos) << libraries;
}
