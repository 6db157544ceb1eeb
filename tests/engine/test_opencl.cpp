/*
 * Runs picture effects through an OpenCLManager on a CPU OpenCL device and checks that
 * whole-picture, striped and chained device runs agree with each other and stay close to the plain
 * CPU code. Other tests cover aborting, falling back to the CPU, the speed measurements kept in
 * kernel.ini, and a few CPU effects called directly. A typical test builds a synthetic picture and
 * a parameter record, calls CalcPixel through RunOp, then asks which calculation mode and how many
 * stripes were used. Force mode, memory limit, abort switch, progress sink and effect heads are
 * process-wide, so guard objects or explicit calls put them back for the tests that follow.
 */
#include "engine/colour/bwstretch.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/effectprops.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/image/colorspace.h"
#include "engine/opencl/openclmanager.h"
#include "helper/inifile.h"
#include "platform/openclchecker.h"
#include "platform/userfolder.h"
#include "test_pocl.h"
#include "tests/support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;

// The POCL CPU device, set up once as the program sets up its GPU.
OpenCLManager& Device()
{
    return TmTest::PoclManager();
}

// Rows differ from each other so that a stripe written to the wrong rows shows.
Image Gradient(int width, int height)
{
    // Three interleaved channels per pixel. The cast comes first so that the product is computed
    // in size_t and not in int.
    Image img(static_cast<std::size_t>(width) * height * 3);
    // Pixel (1, 1), channel 2 gets 89 + 517 + 18002 = 18608. Larger pictures wrap at 65536, but
    // neighbouring rows still differ by 89 modulo 65536.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<std::uint16_t>((y * 89 + x * 517 + c * 9001) % 65536);
    return img;
}

// Matrices with entries in steps of 1/1024, so that the fixed-point CPU head and the float kernel
// differ by their final rounding only.
std::unique_ptr<Params> ConversionParams()
{
    auto p = std::make_unique<Params>();
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 1.0f;
    p->loopstep = 1;
    // Each row of three sums to 1 in both matrices. They go into p[3] and p[4], the blocks that
    // the identity test further down fills with unit diagonals.
    const float a[9] = {0.5f, 0.25f, 0.25f, 0.125f, 0.75f, 0.125f, 0.0f, 0.25f, 0.75f};
    const float b[9] = {1.5f, -0.25f, -0.25f, -0.125f, 1.25f, -0.125f, 0.0f, -0.25f, 1.25f};
    std::copy(a, a + 9, p->p[3]);
    std::copy(b, b + 9, p->p[4]);
    return p;
}

// Takes a snapshot when constructed and writes it back when destroyed, so a failed ASSERT that
// leaves the test early still restores the values. The abort switch and replaced effect heads are
// not covered and need their own guards.
struct Settings
{
    double deviceMemory = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    int force = MP_UI_GetCalcForceMode();
    int verbose = MP_UI_GetVerbose();
    ~Settings()
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, deviceMemory);
        MP_UI_SetCalcForceMode(force);
        MP_UI_SetVerbose(verbose);
    }
};

// With `up` false the run starts from the image already on the device, and with `down` false the
// result stays there. Only raw pointers are passed on, so `dst` must already have the size of the
// picture. The two-stripe abort test calls CalcPixel directly because it passes 0 instead of -1
// before the progress range and depends on the sink being called.
int RunOp(OpenCLManager& m, const char* name, int w, int h, Image& src, Image& dst, Params* p, bool up = true,
          bool down = true)
{
    return m.CalcPixel(name, w, h, src.data(), dst.data(), 6, 6, p, -1, 0.0f, 1.0f, up, down);
}

// Largest absolute difference over all samples, 0 for empty images. The loop runs over the length
// of `a`, so `b` must be at least as long.
int MaxDifference(const Image& a, const Image& b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// Stands for an effect whose kernel the built program does not hold (a key that may use the
// device but has no kernel in the source yet): inverts the picture.
int Invert(int w, int h, const std::uint16_t* src, std::uint16_t* dst, int, int, Params*)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
        dst[i] = static_cast<std::uint16_t>(65535 - src[i]);
    return MP_SUCCESS;
}
// The fallback tests depend on clCreateKernel failing for this name. If the program gains a kernel
// called this, they need another key.
const char* const kNoKernel = "MP_calcPixelHDRfocusstackmce";

// MP_SetEffectHead returns the head it replaces, which is kept here and put back at the end of the
// scope, also when an assertion ends the test early.
struct InvertHead
{
    MP_EffectHead previous = MP_SetEffectHead(kNoKernel, Invert);
    ~InvertHead() { MP_SetEffectHead(kNoKernel, previous); }
};
} // namespace

TEST(OpenCLDevice, StripesWholeImageAndCpuAgree)
{
    OpenCLManager& m = Device();
    // Taken after Device(), so that the memory limit restored at the end is the one in force once
    // the device has been set up.
    Settings keep;
    MP_UI_SetVerbose(0);
    // One copy of this picture takes 64 x 700 x 3 x 2 = 268800 bytes, so source and destination
    // together need 537600, just above the limit of 500000 set for the striped run.
    constexpr int w = 64, h = 700;
    Image src = Gradient(w, h);

    Image cpu(src.size());
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    // The temporary record lives until the end of the full expression and so outlasts the call.
    // Keeping its raw pointer in a variable for a later statement would leave it dangling.
    ASSERT_EQ(RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, cpu, ConversionParams().get()), 0);
    // The mode tells which path really ran. Without this check a silent fallback to the CPU in the
    // device runs below would compare the CPU with itself.
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    // The forced CPU mode has to be lifted before the next run, or the device would not be used.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

    Image whole(src.size());
    ASSERT_EQ(RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, whole, ConversionParams().get()), 0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    // A count of 0 means the picture went through in one piece; a run cut into stripes reports how
    // many were run.
    EXPECT_EQ(m.LastStripeCount(), 0);

    // Too little device memory for the whole picture, enough for a stripe with its margin.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 500000.0);
    Image striped(src.size());
    ASSERT_EQ(RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, striped, ConversionParams().get()), 0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    EXPECT_EQ(m.LastStripeCount(), 2);

    // Both results come from the same kernel, so they must match exactly, including the rows where
    // the stripes meet. The CPU code rounds differently and is allowed 3 levels.
    EXPECT_EQ(striped, whole);
    EXPECT_LE(MaxDifference(whole, cpu), 3);
    // Guards against a run that merely copies its input, which would satisfy the comparisons above
    // if every path did it.
    EXPECT_NE(whole, src);
}

// The luminance non-local-means twin is part of the shipped program: it runs on the device, in
// stripes whose margin covers its window, within the table quantisation of the head (see
// KernelSource.NonLocalMeansTwinsMatchTheirHeads: 4 levels at strength 0.5 over windows that span
// a few thousand levels).
TEST(OpenCLDevice, LuminanceNonLocalMeansRunsOnTheDevice)
{
    OpenCLManager& m = Device();
    Settings keep;
    MP_UI_SetVerbose(0);
    constexpr int w = 24, h = 700;
    // A gentle ramp with a few thousand levels of pattern: no window spans more than that.
    Image src(static_cast<std::size_t>(w) * h * 3);
    // The largest sample is 10000 + 4600 + 13980 + 12000 + 2999 = 43579 at most, so the ramp does
    // not wrap at 65536. A wrap would put a jump of the full range inside a window and break the
    // tolerance used below.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(
                    10000 + 200 * x + 20 * y + 6000 * c + (x * y * 7919 + c) % 3000);
    // Builds a new record for each run, so that the three runs start from identical values
    // whatever a run does to its record.
    auto record = []
    {
        auto p = std::make_unique<Params>();
        p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
        p->previewscalingfactor = 1.0f;
        p->unit_kernel_multiplier = 1.0f;
        p->kernel_exponent = 1.0f;
        p->p[0][0] = 0.5f;
        p->p[1][0] = 1.0f;
        // Writes six pairs (0, 1), (0.2, 1) up to (1, 1), a curve that is flat at 1. For i = 3
        // that is p[2][6] = 0.6 and p[2][7] = 1.
        for (int i = 0; i < 6; ++i)
            p->p[2][2 * i] = 0.2f * i, p->p[2][2 * i + 1] = 1.0f;
        p->p[3][1] = 100.0f;
        return p;
    };
    Image cpu(src.size());
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    ASSERT_EQ(RunOp(m, "MP_calcPixelDeNoiseLumHD", w, h, src, cpu, record().get()), 0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

    Image whole(src.size());
    ASSERT_EQ(RunOp(m, "MP_calcPixelDeNoiseLumHD", w, h, src, whole, record().get()), 0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    EXPECT_EQ(m.LastStripeCount(), 0);
    // Source and destination take 2 x 24 x 700 x 3 x 2 = 201600 bytes, slightly more than this
    // limit, so the picture is split.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 200000.0);
    Image striped(src.size());
    ASSERT_EQ(RunOp(m, "MP_calcPixelDeNoiseLumHD", w, h, src, striped, record().get()), 0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    EXPECT_EQ(m.LastStripeCount(), 2);

    EXPECT_EQ(striped, whole);
    EXPECT_LE(MaxDifference(whole, cpu), 4);
    // Shows that the effect changes the picture far more than the 4 levels of tolerance, so the
    // agreement above is not that of two runs that did nothing.
    EXPECT_GT(MaxDifference(whole, src), 1000);
}

namespace
{
// Sets the abort switch at the first progress report, that is after the first stripe.
void AbortOnProgress(int, float)
{
    MP_UI_SetAbort(1);
}

// Stands for a CPU effect that is stopped part way and does not say so itself.
int StoppedHalfway(int w, int h, const std::uint16_t* src, std::uint16_t* dst, int, int, Params*)
{
    // Copies half of the samples, 192 of 384 for the 16 x 8 run below, and then reports success
    // with the abort switch set. The caller can notice the stop only by looking at the switch
    // after the head returns.
    std::copy(src, src + static_cast<std::size_t>(w) * h * 3 / 2, dst);
    MP_UI_SetAbort(1);
    return MP_SUCCESS;
}

// Clears the switch and the sink even if the test ends early. A switch left on would make later
// runs answer MP_ABORTED without doing their work.
struct AbortCleared
{
    ~AbortCleared()
    {
        MP_UI_SetAbort(0);
        MP_SetProgressSink(nullptr);
    }
};
} // namespace

TEST(OpenCLDevice, AbortedRunsAnswerAbortedAndLeaveTheDestination)
{
    OpenCLManager& m = Device();
    Settings keep;
    AbortCleared clear;
    MP_UI_SetVerbose(0);
    constexpr int w = 64, h = 700;
    Image src = Gradient(w, h);
    // A destination that still holds 7 everywhere proves that nothing was written to it.
    const Image untouched(src.size(), 7);

    // Switch already set: nothing runs.
    {
        Image dst = untouched;
        MP_UI_SetAbort(1);
        EXPECT_EQ(RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, dst, ConversionParams().get()),
                  MP_ABORTED);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, untouched);
    }

    // Switch set after the first of two stripes: the second is not run, nothing is copied out and
    // the CPU does not take over.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // The same picture size and limit as in the striping test, so a complete run would take two
    // stripes.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 500000.0);
    MP_SetProgressSink(AbortOnProgress);
    Image dst = untouched;
    EXPECT_EQ(m.CalcPixel("MP_calcPixelColorSpaceConversion", w, h, src.data(), dst.data(), 6, 6,
                          ConversionParams().get(), 0, 0.0f, 1.0f, true, true),
              MP_ABORTED);
    EXPECT_EQ(m.LastStripeCount(), 1);
    EXPECT_EQ(dst, untouched);
    MP_SetProgressSink(nullptr);
    // The switch must be off before the next part. Otherwise that run would be refused at the
    // start and answer MP_ABORTED without reaching StoppedHalfway.
    MP_UI_SetAbort(0);

    // A CPU effect stopped part way answers aborted even when it reports success itself.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const MP_EffectHead previous = MP_SetEffectHead(kNoKernel, StoppedHalfway);
    // The buffers are larger than a 16 x 8 picture needs, so just their first 384 samples are in
    // play. The destination is not checked, because the head writes to it directly before it
    // stops.
    EXPECT_EQ(RunOp(m, kNoKernel, 16, 8, src, dst, ConversionParams().get()), MP_ABORTED);
    MP_SetEffectHead(kNoKernel, previous);
}

TEST(OpenCLDevice, KernelMissingFromTheProgramFallsBackToTheCpu)
{
    OpenCLManager& m = Device();
    Settings keep;
    MP_UI_SetVerbose(0);
    InvertHead head;
    Image src = Gradient(16, 8), dst(src.size());
    auto p = ConversionParams();
    // The kernel error is printed even at verbosity 0, so the output is captured and searched
    // below.
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunOp(m, kNoKernel, 16, 8, src, dst, p.get()), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    // -46 is CL_INVALID_KERNEL_NAME, the answer of clCreateKernel for a name the program does not
    // contain. The run still returns 0 because the CPU head takes over.
    EXPECT_NE(log.find("ERROR checkErr: clCreateKernel (-46)"), std::string::npos) << log;
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    Image expected(src.size());
    Invert(16, 8, src.data(), expected.data(), 6, 6, nullptr);
    EXPECT_EQ(dst, expected);
}

TEST(OpenCLDevice, ChainedRunsKeepTheImageOnTheDevice)
{
    OpenCLManager& m = Device();
    Settings keep;
    MP_UI_SetVerbose(0);
    constexpr int w = 32, h = 20;
    Image src = Gradient(w, h), once(src.size()), twice(src.size()), host(src.size());
    // Two complete round trips through host memory give the reference for the chained pair.
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, once, ConversionParams().get());
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, once, twice, ConversionParams().get());

    // First run leaves its result on the device; the second reads it from there.
    Image unused = src;
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, host, ConversionParams().get(), true, false);
    // The host source passed here is the original picture. If it were uploaded in spite of `up`
    // being false, the result would equal `once` and not `twice`.
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, unused, host, ConversionParams().get(), false, true);
    EXPECT_EQ(host, twice);

    // A chained run on a picture of another size gets fresh device buffers.
    Image small = Gradient(8, 4), smallOut(small.size()), smallRef(small.size());
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, host, ConversionParams().get(), true, false);
    // The device still holds the 32 x 20 result, which cannot serve an 8 x 4 run. The expected
    // output shows that the small picture is uploaded although `up` is false.
    RunOp(m, "MP_calcPixelColorSpaceConversion", 8, 4, small, smallOut, ConversionParams().get(), false,
          true);
    // The reference runs after the chained call, because running it before would leave the device
    // prepared for the 8 x 4 size and hide the case under test.
    RunOp(m, "MP_calcPixelColorSpaceConversion", 8, 4, small, smallRef, ConversionParams().get());
    EXPECT_EQ(smallOut, smallRef);
}

TEST(OpenCLDevice, CpuFallbackInAChainStartsFromTheDeviceImage)
{
    OpenCLManager& m = Device();
    Settings keep;
    MP_UI_SetVerbose(0);
    InvertHead head;
    constexpr int w = 16, h = 8;
    // `stale` holds the unconverted picture, so a fallback that read host memory would produce the
    // inverse of `src` and fail the last comparison.
    Image src = Gradient(w, h), converted(src.size()), stale = src, out(src.size());
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, converted, ConversionParams().get());

    Image ignored(src.size());
    RunOp(m, "MP_calcPixelColorSpaceConversion", w, h, src, ignored, ConversionParams().get(), true, false);
    testing::internal::CaptureStdout();
    // The missing kernel sends this run to the CPU while the current image is on the device, so it
    // has to be fetched before the head can work on it.
    RunOp(m, kNoKernel, w, h, stale, out, ConversionParams().get(), false, true);
    testing::internal::GetCapturedStdout();
    Image expected(src.size());
    Invert(w, h, converted.data(), expected.data(), 6, 6, nullptr);
    EXPECT_EQ(out, expected);
}

TEST(OpenCLManagerRuns, InactiveEffectIsSkipped)
{
    OpenCLManager& m = Device();
    int calls = 0;
    // A lambda without captures is needed to convert to a plain function pointer, so the count is
    // reached through a static pointer, set anew on each run because `calls` is local.
    static int* counter = nullptr;
    counter = &calls;
    MP_EffectHead previous =
        MP_SetEffectHead("MP_calcPixelSharpen",
                         [](int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*)
                         {
                             ++*counter;
                             // If the head did run, the failure code would show in the result as
                             // well as in the count.
                             return MP_OUTOFMEMORY;
                         });
    Image src = Gradient(4, 4), dst(src.size(), 7);
    auto p = std::make_unique<Params>(); // all sliders 0: a neutral sharpening
    EXPECT_EQ(RunOp(m, "MP_calcPixelSharpen", 4, 4, src, dst, p.get()), 0);
    MP_SetEffectHead("MP_calcPixelSharpen", previous);
    EXPECT_EQ(calls, 0);
    // A skipped effect answers 0 without copying the source across, so a result of 0 alone does
    // not mean that the destination was filled.
    EXPECT_EQ(dst, Image(src.size(), 7));
}

TEST(OpenCLManagerRuns, WithoutTheRuntimeEverythingRunsOnTheCpu)
{
    Device(); // a real device exists beside it: the missing runtime alone must decide
    Settings keep;
    OpenCLManager none;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(none.LoadLibrary(QStringLiteral("libVelorinNoOpenCL.so")));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("OpenCL.dll could not be loaded"), std::string::npos);
    // No function lookups are reported, so loading stops at the missing library.
    EXPECT_EQ(log.find("checkFuncPtr"), std::string::npos);

    Image src = Gradient(8, 8), dst(src.size()), expected(src.size());
    // The timing line searched for below is expected at verbosity 1. The search starts at " ms ",
    // which leaves out the measured time that varies from run to run.
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(none.CalcPixel("MP_calcPixelColorSpaceConversion", 8, 8, src.data(), dst.data(), 6, 6,
                             ConversionParams().get(), -1, 0.0f, 1.0f, true, true),
              0);
    const std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    EXPECT_NE(line.find(" ms MP_calcPixelColorSpaceConversion/CPU/komplett(1,500),Err:0\r\n"),
              std::string::npos)
        << line;
    // Calls the effect directly, past the manager. The same CPU code runs both times, so the
    // results must be identical.
    MP_calcPixelColorSpaceConversion(8, 8, src.data(), expected.data(), 6, 6, ConversionParams().get());
    EXPECT_EQ(dst, expected);
}

TEST(OpenCLManagerRuns, ProbingStoresTheDeviceAllocationLessAReserve)
{
    Device();
    // The amount depends on the machine, so just its sign is checked.
    EXPECT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    EXPECT_FALSE(Device().GetStatusText().isEmpty());
}

TEST(OpenCLManagerRuns, PackSizeFollowsTheReachOfTheEffect)
{
    auto p = std::make_unique<Params>();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = 4.0f;
    EXPECT_EQ(MP_GetKernelPackSize("MP_calcPixelNegative", p.get()), 8192 * 128);   // margin 0
    EXPECT_EQ(MP_GetKernelPackSize("MP_calcPixelStyleOrton", p.get()), 8192 * 200); // m = 50: 80 × 2.5
    // Raising the exponent from 4 to 10 lifts the pack from 200 to 256 units of 8192, so the size
    // does not grow in proportion to it.
    p->kernel_exponent = 10.0f;
    EXPECT_EQ(MP_GetKernelPackSize("MP_calcPixelStyleOrton", p.get()), 8192 * 256);
}

TEST(OpenCLManagerRuns, SpeedDecision)
{
    EXPECT_TRUE(OpenCLManager::CPUWins(10.0, 2.0, 12.5));
    // A third value of 12.0 equals 10 + 2, and such a tie does not go to the CPU; 12.5 exceeds the
    // sum and does.
    EXPECT_FALSE(OpenCLManager::CPUWins(10.0, 2.0, 12.0));
}

TEST(KernelIni, ReadMeasuredWhenDueAndWritten)
{
    // Comes before the path is built, so that kernel.ini is looked for in an empty home and the
    // first read finds no file.
    TestSupport::FreshHome home;
    Settings keep;
    OpenCLManager& m = Device();
    const QString path = Platform::UserFolder() + "/kernel.ini";
    EXPECT_FALSE(m.ReadKernelIni()); // no file: a speed check is due

    testing::internal::CaptureStdout();
    m.compareKernelSpeeds();
    m.WriteKernelIni();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MP_calcPixelColorSpaceConversion --> "), std::string::npos);
    // Every start rewrites the file with a counter of the same length: it is read from the disk.
    {
        CIniFile ini(path);
        EXPECT_EQ(ini->allKeys().size(), 15);
        EXPECT_EQ(ini->value("forceCPU_MP_calcPixelHDLumSharpen").toUInt(),
                  ini->value("forceCPU_MP_calcPixelDeNoiseLumHD").toUInt());
        // A stored 18 becomes 19 on the next read, which still accepts the file. The read after
        // that reaches 20 and returns false, and WriteKernelIni then starts the count again at 0.
        ini->setValue("forceCPU_MP_loaded", 18);
        ini->setValue("forceCPU_MP_calcPixelSharpen", 1);
        ini->setValue("forceCPU_MP_calcPixelHDRlinear", 1);
        ASSERT_TRUE(ini.Commit());
    }
    // Set to 0 while the file says 1, so a flag that is still 0 after the read shows that this key
    // was not taken from the file.
    MP_SetForceCPUFlag("forceCPU_MP_calcPixelHDRlinear", 0);
    EXPECT_TRUE(m.ReadKernelIni());
    EXPECT_EQ(ReadIniFromDisk(path)->value("forceCPU_MP_loaded").toInt(), 19);
    EXPECT_EQ(MP_GetForceCPUFlag("forceCPU_MP_calcPixelSharpen"), 1u);
    EXPECT_EQ(MP_GetForceCPUFlag("forceCPU_MP_calcPixelHDRlinear"), 0u); // never read

    EXPECT_FALSE(m.ReadKernelIni()); // the twentieth start measures again
    m.WriteKernelIni();
    EXPECT_EQ(ReadIniFromDisk(path)->value("forceCPU_MP_loaded").toInt(), 0);
    // The flags are process-wide, and measured or edited values left in them could send effects in
    // later tests to the CPU. The loop starts at 1 and leaves index 0 alone.
    for (int i = 1; i < MP_FORCECPU_FLAG_COUNT; ++i)
        MP_SetForceCPUFlag(MP_ForceCPUFlagKey(i), 0);
}

TEST(BlackWhitePoint, StretchesBetweenThePointsAndKeepsAnEmptyRange)
{
    // 13107 and 52428 are exactly 0.2 and 0.8 of 65535, the two points set below. 32768 maps to
    // (32768 - 13107) / 39321 x 65535, about 32768, while samples outside the points are held at 0
    // or 65535.
    Image src = {0, 13107, 32768, 52428, 65535, 1000};
    Image dst(src.size());
    Params p{};
    p.lummin = 0.2f;
    p.lummax = 0.8f;
    ASSERT_EQ(MP_calcPixelbwpoint(2, 1, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], 0);
    EXPECT_NEAR(dst[2], 32768, 2);
    EXPECT_EQ(dst[4], 65535);
    // With equal points the stretch would divide by a range of zero; the picture is expected to
    // come through unchanged.
    p.lummax = p.lummin;
    MP_calcPixelbwpoint(2, 1, src.data(), dst.data(), 6, 6, &p);
    EXPECT_EQ(dst, src);
}

TEST(ColorSpaceConversion, IdentityMatricesReproduceThePicture)
{
    Params p{};
    // Indices 0, 4 and 8 are the diagonal of a 3 x 3 matrix stored as nine values.
    for (int i : {0, 4, 8})
        p.p[3][i] = p.p[4][i] = 1.0f;
    Image src = Gradient(5, 3), dst(src.size());
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(5, 3, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

TEST(OpenCLChecker, AnswersWhetherAGpuDeviceIsUsable)
{
    const double before = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    OpenCLManager probe;
    testing::internal::CaptureStdout();
    // The order matters: the limit can be queried once the library is loaded, and the last term
    // reads what that query stored. Any failure along the way counts as no usable GPU, so the test
    // works on machines with and without one.
    const bool gpu = probe.LoadLibrary() && probe.setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0 &&
                     MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0;
    testing::internal::GetCapturedStdout();
    // The probe has overwritten the process-wide GPU limit, so the earlier value is put back
    // before the checker runs.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, before);
    EXPECT_EQ(Platform::RunOpenCLChecker(), gpu ? 0 : 1);
}
