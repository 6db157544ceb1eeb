// filter-host runs the built module on image files, with a stand-in program that inverts the
// exported image.
#include "plugin_environment.h"
#include "plugin_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace PluginTest;
namespace fs = std::filesystem;

namespace
{

// The options stand unquoted before the module, so the shell splits "--abort-after 1" into two
// arguments, while the paths are quoted and may hold blanks. Standard error is dropped and the
// exit code is echoed as the last line, so one string holds both the stage reports and the exit
// code.
std::string RunHost(const PluginEnvironment& environment, const fs::path& input, const fs::path& output,
                    const std::string& options = "")
{
    return RunCommand(std::string(VELORIN_FILTER_HOST) + " " + options + " '" + VELORIN_FILTER_MODULE +
                      "' '" + input.string() + "' '" + output.string() + "' 2>/dev/null; echo exit $?");
}

// Both steps are needed before a run can reach the program: the settings and the program itself.
// With exec the Python process takes the place of the shell, and "$1" hands on the first argument
// the program was started with.
void WriteInverter(const PluginEnvironment& environment)
{
    environment.WriteSettings();
    environment.WriteProgram(std::string("exec ") + VELORIN_PYTHON3 + " '" + VELORIN_PLUGIN_TEST_DIR +
                             "/invert_result.py' \"$1\"\n");
}

} // namespace

TEST(FilterHost, InverterProgramSendsTheInverseBack)
{
    PluginEnvironment environment;
    WriteInverter(environment);
    const fs::path input = environment.root / "in", output = environment.root / "out";

    // 16-bit RGB: through the host's 0..32768 and the file's 0..65535 the inverse is off by a few.
    std::string samples;
    // 1200 columns are more than the thousand pixels of one chunk, so each row crosses a chunk
    // border. The 7200 samples climb in steps of 37 and wrap round four times, which spreads them
    // over the whole 16-bit range.
    for (int i = 0; i < 1200 * 2 * 3; ++i)
        samples += BigEndian16({uint16_t(i * 37 % 65536)});
    const std::string header16 = "P6\n1200 2\n65535\n";
    WriteFile(input, header16 + samples);
    ASSERT_EQ(RunHost(environment, input, output),
              "About: 0\nParameters: 0\nPrepare: 0\nStart: 0\nFinish: 0\nImage: changed\nexit 0\n");
    std::string result = ReadFile(output);
    ASSERT_EQ(result.size(), header16.size() + samples.size());
    int worst = 0;
    for (size_t i = 0; i < samples.size(); i += 2)
    {
        const int in = uint8_t(samples[i]) << 8 | uint8_t(samples[i + 1]);
        const int out = uint8_t(result[header16.size() + i]) << 8 | uint8_t(result[header16.size() + i + 1]);
        // A perfect inverse adds up to 65535 with its source, as 37 and 65498 do; what is left
        // over is the rounding error.
        worst = std::max(worst, std::abs(in + out - 65535));
    }
    EXPECT_LE(worst, 4);

    // 8-bit grey comes back exact.
    std::string grey;
    // The largest value is 20 * 12 = 240, so each fits a byte. 8-bit samples travel as value *
    // 257: 12 is written as 3084, its inverse is 62451 = 243 * 257, and the upper byte gives 243
    // without loss.
    for (int i = 0; i < 7 * 3; ++i)
        grey += char(i * 12);
    WriteFile(input, "P5\n7 3\n255\n" + grey);
    ASSERT_NE(RunHost(environment, input, output).find("Start: 0\n"), std::string::npos);
    result = ReadFile(output);
    ASSERT_EQ(result.substr(0, 11), "P5\n7 3\n255\n");
    for (int i = 0; i < 7 * 3; ++i)
        EXPECT_EQ(uint8_t(result[11 + i]), 255 - i * 12) << i;

    // Float comes back exact for values the subtraction keeps.
    std::vector<float> values;
    // Multiples of 1/64 and their differences from 1 have exact float values, so the comparison
    // below needs no tolerance.
    for (int i = 0; i < 5 * 2 * 3; ++i)
        values.push_back(float(i) / 64.0f);
    WriteFile(input, "PF\n5 2\n-1.0\n" +
                         std::string(reinterpret_cast<const char*>(values.data()), values.size() * 4));
    EXPECT_NE(RunHost(environment, input, output).find("Start: 0\n"), std::string::npos);
    result = ReadFile(output);
    const std::string header = "PF\n5 2\n-1.0\n";
    ASSERT_EQ(result.size(), header.size() + values.size() * 4);
    std::vector<float> back(values.size());
    std::memcpy(back.data(), result.data() + header.size(), back.size() * 4);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(back[i], 1.0f - values[i]) << i;
}

TEST(FilterHost, ReportsTheModulesCodesInItsExitCode)
{
    PluginEnvironment environment;
    const fs::path input = environment.root / "in", output = environment.root / "out";
    WriteFile(input, "P6\n3 1\n255\n" + std::string(9, 'a'));
    // No plugin.ini: the program cannot be found; the image stays.
    EXPECT_EQ(RunHost(environment, input, output),
              "About: 0\nParameters: 0\nPrepare: 0\nStart: -30901\nFinish: 0\nImage: unchanged\nexit 1\n");
    // An output file is written even though Start failed, and it equals the input byte for byte.
    EXPECT_EQ(ReadFile(output), ReadFile(input));
    WriteInverter(environment);
    // Settings and program are now in place, so the code can only come from the abort.
    EXPECT_NE(RunHost(environment, input, output, "--abort-after 1").find("Start: -128\n"),
              std::string::npos);
    // With no input to read, the output holds no stage report at all, and exit code 2 differs from
    // the 1 that follows a failed stage.
    EXPECT_EQ(RunHost(environment, environment.root / "missing", output), "exit 2\n");
}
