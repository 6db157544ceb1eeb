// The exchange folder, the job file and finding and starting the program.
#include "plugin/exchange.h"
#include "plugin_environment.h"
#include "plugin_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace FilterPlugin;
using namespace PluginTest;
namespace fs = std::filesystem;

namespace
{

// A data block with just the host's record attached, which is enough for setting paths and writing
// the job file; no image is transferred.
struct JobBlock
{
    explicit JobBlock(FilterImageMode mode = filterModeRGB48, int depth = 16) : host(mode, depth, 3, 4, 2)
    {
        data.filterRecord = &host.Record();
    }
    FilterHostTool::ImageHost host;
    SPluginData data;
};

// Splits at CR LF only, so a lone line feed stays inside its line and spoils the comparison.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // Text after the last line end is marked: "a\r\nb" gives "a" and "unended: b", so a missing
    // final line end cannot pass unnoticed.
    if (start != text.size()) lines.push_back("unended: " + text.substr(start));
    return lines;
}

} // namespace

TEST(ExchangeFolder, MadeForTheOwnerAloneAndEmptiedOfFilesOnEachRun)
{
    PluginEnvironment environment;
    JobBlock job;
    ASSERT_EQ(SetExportPath(&job.data), 0);
    struct stat status = {};
    // lstat looks at the entry itself, so a link to a folder would not pass for the folder.
    ASSERT_EQ(::lstat(environment.ExchangeFolder().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(std::string(job.data.exportPath),
              (environment.ExchangeFolder() / "VELORIN_dorvanes_professional.ppm").string());

    WriteFile(environment.ExchangeFolder() / "VELORIN_dorvanes_professional_Processed.ppm", "stale");
    fs::create_directory(environment.ExchangeFolder() / "keep");
    WriteFile(environment.ExchangeFolder() / "keep" / "inner", "x");
    // Setting the result path also empties the folder of files, so a result left by an earlier run
    // cannot be taken for a new one. Subfolders and their contents stay.
    ASSERT_EQ(SetResultPath(&job.data), 0);
    EXPECT_EQ(std::string(job.data.resultPath),
              (environment.ExchangeFolder() / "VELORIN_dorvanes_professional_Processed.ppm").string());
    EXPECT_FALSE(fs::exists(environment.ExchangeFolder() / "VELORIN_dorvanes_professional_Processed.ppm"));
    EXPECT_TRUE(fs::exists(environment.ExchangeFolder() / "keep" / "inner"));

    // The image decides the ending: 32-bit float samples go to a .pfm file, the 16-bit ones above
    // to .ppm.
    JobBlock floatJob(filterModeRGB96, 32);
    ASSERT_EQ(SetResultPath(&floatJob.data), 0);
    EXPECT_EQ(fs::path(floatJob.data.resultPath).filename(), "VELORIN_dorvanes_professional_Processed.pfm");
    JobBlock cmyk(filterModeCMYK, 8);
    EXPECT_EQ(SetExportPath(&cmyk.data), -50);
    // The replacement works by bytes: "ä" is two bytes in UTF-8 and becomes two underscores. With
    // the underscore already there and the one for the dot, the name ends in four.
    EXPECT_EQ(SanitiseFileName("a b/c:d(1)+-_.ä"), "a_b_c_d(1)+-____");
}

TEST(ExchangeFolder, RefusesALinkAFolderOfAnotherUserAndOverlongPaths)
{
    {
        PluginEnvironment environment;
        fs::create_directory(environment.root / "elsewhere");
        // The link leads to a folder of the same user and is refused all the same.
        fs::create_directory_symlink(environment.root / "elsewhere", environment.ExchangeFolder());
        JobBlock job;
        EXPECT_EQ(SetExportPath(&job.data), -50);
        // A refusal leaves the path empty, so no partial path stays in the block.
        EXPECT_EQ(job.data.exportPath[0], '\0');
    }
    // Giving a folder to another user takes root's rights, so other users skip this part.
    if (::geteuid() == 0)
    {
        PluginEnvironment environment;
        fs::create_directory(environment.ExchangeFolder());
        ASSERT_EQ(::chown(environment.ExchangeFolder().c_str(), 65534, 65534), 0);
        JobBlock job;
        EXPECT_EQ(SetExportPath(&job.data), -50);
        EXPECT_EQ(WriteJobFile(&job.data), -50);
    }
    {
        // A folder that is our own but open to others is closed before use.
        PluginEnvironment environment;
        fs::create_directory(environment.ExchangeFolder());
        ::chmod(environment.ExchangeFolder().c_str(), 0777);
        JobBlock job;
        EXPECT_EQ(SetExportPath(&job.data), 0);
        struct stat status = {};
        ::lstat(environment.ExchangeFolder().c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    {
        // The temporary folder's path plus "/velorindorvanesfilter/VELORIN_dorvanes_professional.ppm"
        // makes exactly 260 characters: one too many for the block.
        const size_t fixed = std::string("/velorindorvanesfilter/VELORIN_dorvanes_professional.ppm").size();
        // A short-lived environment measures the root's length, which is the same for the next one
        // because mkdtemp swaps six characters for six. It ends with this statement and restores
        // TMPDIR, so the next root is not nested in it. The 1 is the slash after the root.
        const size_t base = PluginEnvironment().root.string().size() + 1;
        // Without this check the unsigned subtraction below could wrap round to a huge length.
        ASSERT_LT(base + fixed, 260u);
        // With a root of 22 characters, base is 23 and fixed is 56, so the name gets 181
        // characters: 23 + 181 + 56 = 260. With its closing zero the path would need 261.
        PluginEnvironment environment(std::string(260 - fixed - base, 't'));
        JobBlock job;
        EXPECT_EQ(SetExportPath(&job.data), -50);
        EXPECT_EQ(job.data.exportPath[0], '\0');
    }
}

TEST(JobFile, ThirteenLinesOfEscapedUtf8)
{
    // The name holds two characters that XML must escape, a double blank that must survive and a
    // letter outside ASCII that stays plain UTF-8.
    PluginEnvironment environment("t&m<p  ü");
    JobBlock job;
    // The job file needs no earlier SetExportPath; the folder is made on the way.
    ASSERT_EQ(WriteJobFile(&job.data), 0);
    const fs::path path = environment.ExchangeFolder() / "Data.lif";
    EXPECT_EQ(std::string(job.data.jobFilePath), path.string());
    const std::string folder = environment.root.string() + "/t&amp;m&lt;p  ü/velorindorvanesfilter";
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\"?>",
        "<General>",
        "<SourceApplication>Photoshop</SourceApplication>",
        "<PluginType>FILTER</PluginType>",
        "<ImageCount>1</ImageCount>",
        "<ImportPath>" + folder + "</ImportPath>",
        "<SourcePath>NA</SourcePath>",
        "<ImageList>",
        "<Image0000>VELORIN_dorvanes_professional.ppm</Image0000>",
        "</ImageList>",
        "<ExportPath>" + folder + "</ExportPath>",
        "<ExportImage>VELORIN_dorvanes_professional_Processed.ppm</ExportImage>",
        "</General>"};
    EXPECT_EQ(Lines(ReadFile(path)), expected);
    // The command's messages and its exit code come back together, so "0\n" means that xmllint
    // accepted the file and printed nothing. The test needs xmllint on the machine.
    EXPECT_EQ(RunCommand("xmllint --noout '" + path.string() + "' 2>&1; echo $?"), "0\n");
}

TEST(JobFile, RefusesAFolderTheFileCannotState)
{
    // XML 1.0 has no way to write the character 1, not even escaped, so the path cannot be stated.
    PluginEnvironment environment("bad\x01name");
    JobBlock job;
    EXPECT_EQ(WriteJobFile(&job.data), -50);
}

TEST(Settings, ReadAsAnIniFileWithEitherLineEndWithinItsSize)
{
    // The size cases pad this text with blanks after its last line end, so only the length
    // differs: 1022 bytes are read, and 1023 make the whole file count as not found.
    const std::string plain = "[General]\r\nApplicationPath=/opt/x\r\n";
    const struct
    {
        const char* what;
        std::string text;
        const char* path; // null: not found
    } cases[] = {
        {"plain", "[General]\r\nApplicationPath=/opt/x\r\nMaxImages=1\r\n", "/opt/x/"},
        {"blanks and tabs trimmed", " [ General ] \r\n\t ApplicationPath \t= /opt/y/ \r\n", "/opt/y/"},
        {"line feeds only", "[General]\nApplicationPath=/opt/x\n", "/opt/x/"},
        {"last line unended", "[General]\r\nApplicationPath=/opt/x", "/opt/x/"},
        {"brackets in the path", "[General]\r\nApplicationPath=/home/u/apps[2024]/\r\nMaxImages=1\r\n",
         "/home/u/apps[2024]/"},
        {"a bracket alone in the path", "[General]\r\nApplicationPath=/home/u/a]b\r\n", "/home/u/a]b/"},
        {"comments",
         "; made by hand\r\n[General]\r\n# old: ApplicationPath=/opt/old\r\nApplicationPath=/opt/x\r\n",
         "/opt/x/"},
        {"key case counts", "[General]\r\napplicationpath=/opt/x\r\n", nullptr},
        {"section case counts", "[general]\r\nApplicationPath=/opt/x\r\n", nullptr},
        {"key before the section", "ApplicationPath=/opt/x\r\n[General]\r\n", nullptr},
        {"key of a later section", "[General]\r\n[Other]\r\nApplicationPath=/opt/z\r\n", nullptr},
        {"section after another holding the key",
         "[Other]\r\nApplicationPath=/opt/z\r\n[General]\r\n"
         "ApplicationPath=/opt/x\r\n",
         "/opt/x/"},
        {"1022 bytes", plain + std::string(1022 - plain.size(), ' '), "/opt/x/"},
        {"1023 bytes", plain + std::string(1023 - plain.size(), ' '), nullptr},
        {"beyond 16 entries",
         "[General]\r\n" +
             []
             {
                 // Together with the section line these 15 keys make 16 entries, so
                 // ApplicationPath would be the seventeenth and is not found.
                 std::string keys;
                 for (int i = 0; i < 15; ++i)
                     keys += "K" + std::to_string(i) + "=v\r\n";
                 return keys;
             }() +
             "ApplicationPath=/opt/x\r\n",
         nullptr},
    };
    for (const auto& c : cases)
    {
        // A new environment for each case keeps one case's settings from being found by the next.
        PluginEnvironment environment;
        fs::create_directories(environment.SettingsFile().parent_path());
        WriteFile(environment.SettingsFile(), c.text);
        std::string path;
        EXPECT_EQ(ReadApplicationPath(path), c.path != nullptr) << c.what;
        if (c.path)
        {
            // The path comes back with one slash at its end, whether the file has "/opt/x" or
            // "/opt/y/".
            EXPECT_EQ(path, c.path) << c.what;
        }
    }
    EXPECT_EQ(MainProgramPath("/opt/x/"), std::string("/opt/x/") + VELORIN_PROGRAM_FILE);
    EXPECT_EQ(std::string(VELORIN_PROGRAM_FILE), "velorin-dorvanes");
}

TEST(ProgramStart, ArgumentsReachTheProgramWholeAndTheModuleWaitsForIt)
{
    PluginEnvironment environment;
    // The pieces are added one at a time: without settings, and then with settings but no program,
    // the start gives the same code.
    EXPECT_EQ(LaunchMainProgram("/job", true), -30901) << "no plugin.ini";
    environment.WriteSettings();
    EXPECT_EQ(LaunchMainProgram("/job", true), -30901) << "no program";
    const fs::path record = environment.root / "arguments";
    // The script sleeps before it writes, so the record would still be missing below if the call
    // did not wait. printf repeats its format for each argument, which puts a bar after the count,
    // the program and the job.
    environment.WriteProgram("sleep 0.3\nprintf '%s|' \"$#\" \"$0\" \"$1\" > '" + record.string() +
                             "'\nexit 3\n");
    // Quotes, blanks and $(touch x) would be changed if a shell read the argument, and over 600
    // characters would show a cut at a fixed path length.
    const std::string job = "/a b/\"q\" $(touch x) 'c'/" + std::string(600, 'j') + ".lif";
    EXPECT_EQ(LaunchMainProgram(job.c_str(), true), 0) << "the exit code is not read";
    EXPECT_EQ(ReadFile(record),
              "1|" + MainProgramPath(environment.programFolder.string() + "/") + "|" + job + "|");
}
