// The module's entry point and the whole filter job, called as the host calls it.
#include "plugin/entry.h"
#include "plugin/exchange.h"
#include "plugin_environment.h"
#include "plugin_fixture.h"

#include <gtest/gtest.h>

using namespace FilterPlugin;
using namespace PluginTest;
namespace fs = std::filesystem;

namespace
{

// The host's side of one run of the filter: the slot it keeps and the calls it makes.
struct HostRun
{
    // Leaves the host begun, so the first Run can follow at once; a further Run needs another
    // host.Begin, because Run ends the host.
    HostRun(FilterImageMode mode, int depth, int planes, int width, int height)
        : host(mode, depth, planes, width, height)
    {
        // The bytes step by 13 and wrap at 256, so neighbouring bytes differ and the pattern
        // repeats only after 256 bytes.
        for (size_t i = 0; i < host.Input().size(); ++i)
            host.Input()[i] = uint8_t(i * 13 + 5);
        host.OfferBigDocument();
        host.Begin();
    }
    ~HostRun()
    {
        // The block came from the host's handle calls, so it goes back through them while host
        // still exists. A run that made no block has slot 0.
        if (slot) host.Record().handleProcs->disposeProc(reinterpret_cast<FilterHandle>(slot));
    }
    int16_t Call(int16_t selector)
    {
        // The odd start value shows up in the comparison if the entry point returns without
        // writing a result.
        int16_t result = 77;
        PluginMain(selector, &host.Record(), &slot, &result);
        return result;
    }
    // Needs a slot filled by an earlier Prepare.
    SPluginData& Block()
    {
        return *static_cast<SPluginData*>(
            host.Record().handleProcs->lockProc(reinterpret_cast<FilterHandle>(slot), 0));
    }
    // Prepare, Start and Finish; Start's code.
    int16_t Run()
    {
        // Finish is called after a failed Start as well and must still return 0. These are EXPECTs
        // because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(Call(filterSelectorPrepare), 0);
        const int16_t code = Call(filterSelectorStart);
        host.End();
        EXPECT_EQ(Call(filterSelectorFinish), 0);
        return code;
    }
    bool RectsCleared() const
    {
        const FilterBigDocument& big = const_cast<HostRun*>(this)->host.BigDocument();
        return big.inRect32.right == 0 && big.outRect32.right == 0 && big.inRect32.bottom == 0;
    }
    FilterHostTool::ImageHost host;
    intptr_t slot = 0;
};

} // namespace

TEST(Entry, NullArgumentsAndAboutAndUnsupportedImages)
{
    HostRun run(filterModeRGB48, 16, 3, 4, 2);
    int16_t result = 5;
    intptr_t slot = 0;
    // One of the three pointers is null in each call; the entry point must then return without
    // touching the result or the slot.
    PluginMain(filterSelectorPrepare, nullptr, &slot, &result);
    PluginMain(filterSelectorPrepare, &run.host.Record(), nullptr, &result);
    PluginMain(filterSelectorPrepare, &run.host.Record(), &slot, nullptr);
    EXPECT_EQ(result, 5);
    EXPECT_EQ(slot, 0);

    FilterAboutRecord about = {nullptr, nullptr};
    // About receives its own record in place of the filter record, and its platformData must not
    // be null.
    PluginMain(filterSelectorAbout, &about, &slot, &result);
    EXPECT_EQ(result, -50);
    int window = 0;
    about.platformData = &window;
    testing::internal::CaptureStderr();
    PluginMain(filterSelectorAbout, &about, &slot, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("Plugin (64-Bit) v1.11\n\n\nA Filter plug-in module"),
        std::string::npos);
    EXPECT_EQ(slot, 0) << "About allocates no block";

    const struct
    {
        FilterImageMode mode;
        int depth;
        int16_t code;
    } cases[] = {{filterModeCMYK, 8, -30201}, {filterModeLab, 16, -30201}, {filterModeIndexed, 8, -30201},
                 {filterModeRGB, 12, -30201}, {filterModeGreyScale, 8, 0}, {filterModeRGB96, 32, 0}};
    for (const auto& c : cases)
    {
        HostRun prepare(c.mode, c.depth, 3, 4, 2);
        // The mark shows whether Prepare took the image: an accepted one sets bufferSpace to 0, a
        // refused one leaves 1234.
        prepare.host.Record().bufferSpace = 1234;
        EXPECT_EQ(prepare.Call(filterSelectorPrepare), c.code) << c.mode << " " << c.depth;
        EXPECT_EQ(prepare.host.BigDocument().PluginUsing32BitCoordinates, c.code == 0 ? 1 : 0);
        EXPECT_EQ(prepare.host.Record().bufferSpace, c.code == 0 ? 0 : 1234);
        // A refused image still leaves a block in the slot, which the host has to dispose of.
        EXPECT_EQ(prepare.Block().pluginType, 1);
    }
}

TEST(Entry, StartWithoutTheProgramClearsTheRectangles)
{
    PluginEnvironment environment;
    HostRun run(filterModeRGB48, 16, 3, 4, 2);
    // No plugin.ini was written, so the start of the program fails. The job file checked below
    // shows that this happens after the exchange folder has been prepared.
    EXPECT_EQ(run.Run(), -30901);
    EXPECT_TRUE(run.RectsCleared());
    EXPECT_TRUE(fs::exists(environment.ExchangeFolder() / "Data.lif"));
    EXPECT_EQ(run.host.Output(), run.host.Input());
    EXPECT_EQ(run.Block().exportFile, -1);
    EXPECT_EQ(run.Block().resultFile, -1);
}

TEST(Entry, ProgramThatWritesNothingLeavesTheImage)
{
    PluginEnvironment environment;
    environment.WriteSettings();
    const fs::path marker = environment.root / "started";
    // The script records its first argument, which must be the path of the job file; echo adds the
    // line end expected below.
    environment.WriteProgram("echo \"$1\" > '" + marker.string() + "'\n");
    // A row of 1500 pixels is wider than the 1000-pixel chunk seen in the conversion tests.
    HostRun run(filterModeGrey16, 16, 1, 1500, 3);
    // A program that leaves no result file counts as success, and the host's image stays as it
    // was.
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(ReadFile(marker), (environment.ExchangeFolder() / "Data.lif").string() + "\n");
    EXPECT_EQ(run.host.Output(), run.host.Input());
    EXPECT_TRUE(run.RectsCleared());
    // A second run reuses the block and empties the folder again.
    WriteFile(environment.ExchangeFolder() / "VELORIN_dorvanes_professional_Processed.ppm", "stale");
    // The constructor's Begin was used up by the first Run.
    run.host.Begin();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_FALSE(fs::exists(environment.ExchangeFolder() / "VELORIN_dorvanes_professional_Processed.ppm"));
}

TEST(Entry, CancelDuringExportStartsNothing)
{
    PluginEnvironment environment;
    environment.WriteSettings();
    const fs::path marker = environment.root / "started";
    environment.WriteProgram("touch '" + marker.string() + "'\n");
    HostRun run(filterModeRGB, 8, 3, 2500, 2);
    // The host cancels while the export is still under way, so neither the job file nor the
    // program's marker may appear afterwards.
    run.host.abortAfter = 2;
    EXPECT_EQ(run.Run(), -128);
    EXPECT_FALSE(fs::exists(environment.ExchangeFolder() / "Data.lif"));
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(run.RectsCleared());
}

TEST(Entry, InternalErrorReleasesFilesAndConverter)
{
    // An image without columns makes the transfer ask the converter for no pixels at all.
    PluginEnvironment environment;
    HostRun run(filterModeRGB48, 16, 3, 0, 2);
    // The converter throws EError when asked for 0 pixels; the entry point must turn that into a
    // result code, as the host expects no exception.
    EXPECT_EQ(run.Run(), -1715);
    EXPECT_EQ(run.Block().exportFile, -1);
    EXPECT_EQ(run.Block().converter, nullptr);
    EXPECT_TRUE(run.RectsCleared());
}
