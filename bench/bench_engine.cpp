// Engine image operations side by side with OpenCV on the same 24-megapixel RGB48 image, at one
// thread and at all threads. After the runs a table gives engine time / OpenCV time per case.
// The style looks and the colour harmonic have no OpenCV peer. They run as the program runs them,
// through the OpenCL manager with the CPU forced (the record as mp-run fills it; the manager adds
// the loop step multiplier of the sample rate and the kernel rows of the effect's margin), at 12 MP
// (4224 x 2816, the working size of a save) and at 24 MP, at one thread, eight threads and all
// threads. A table at the end gives per look and size the time of one run at each thread count,
// the load average (one minute) the system reported when that run ended, the share of the CPU
// time that the host of a virtual machine took during the run (steal time, /proc/stat), and the
// ratio of the one-thread time to the eight-thread time: on a shared machine the absolute times
// are upper bounds and the ratio is held down by the other load. Above the table a line gives how
// much faster a loop without memory traffic runs on eight threads than on one: the most any
// look's ratio can reach on the machine at that time.
//
// VELORIN_BENCH_POOL_CAP=1 holds Qt's thread pool to each run's thread count.
// VELORIN_BENCH_RESULT_HASH=1 prints a hash of each look's result, to compare two builds' bytes.

#include "bench/bench_common.h"
#include "engine/colour/harmonic.h"
#include "engine/colour/styles.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/image/resample.h"

#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kBlurRadius = 5;

constexpr int kLookWidth12 = 4224;
constexpr int kLookHeight12 = 2816;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> source12; // the looks' 12 MP picture
    std::vector<std::uint16_t> result;
    std::vector<std::uint16_t> scratch; // the effect heads blur through the engine's scratch block
    Images()
        : source(Bench::NoisyRamp(kWidth, kHeight, 42, 7, 5, 9000, 50000, 8192)),
          source12(Bench::NoisyRamp(kLookWidth12, kLookHeight12, 42, 7, 5, 9000, 50000, 8192)),
          result(source.size()), scratch(source.size())
    {
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

struct Case
{
    const char* name;
    int dstWidth;
    int dstHeight;
};
// Blur keeps the size; bilinear shrinks by 1.5 (below half, so the engine interpolates); area by 4.
constexpr Case kBlur{"BoxBlur", kWidth, kHeight};
constexpr Case kBilinear{"Bilinear", 4000, 2667};
constexpr Case kArea{"Area", 1500, 1000};

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        if (c.name == kBlur.name)
            MP_MT_BoxBlurRGB48Tmp(kBlurRadius, 1, kWidth, kHeight, im.source.data(), im.result.data(), 6, 6,
                                  im.scratch.data());
        else
            MP_MT_ScaleImage(c.dstWidth, c.dstHeight, c.dstWidth, kWidth, kHeight, 0, 0, kWidth, kHeight,
                             im.source.data(), im.result.data());
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::TimeOpenCV(state, im.source.data(), kWidth, kHeight, im.result.data(), c.dstWidth, c.dstHeight,
                      [&c](const cv::Mat& src, cv::Mat& dst) {
                          Bench::CvBoxBlurOrResize(src, dst, c.name == kBlur.name ? kBlurRadius : 0,
                                                   c.name == kArea.name);
                      });
}
#endif

struct Look
{
    const char* name;
    Bench::Head head;
    int layerBlock;
};
constexpr Look kLooks[] = {
    {"StyleButtercream", MP_calcPixelStyleButtercream, 4},
    {"StyleHolga", MP_calcPixelStyleHolga, 4},
    {"StyleOrton", MP_calcPixelStyleOrton, 3},
    {"StyleLomo", MP_calcPixelStyleLomo, 4},
    {"StyleVarnik", MP_calcPixelStyleVarnik, 4},
    {"StyleLithPrint", MP_calcPixelStyleLithPrint, 4},
    {"StyleInfrared", MP_calcPixelStyleInfrared, 3},
    {"StyleHighKey", MP_calcPixelStyleHighKey, 5},
    {"StyleLowKey", MP_calcPixelStyleLowKey, 4},
    {"StyleCross", MP_calcPixelStyleCross, 6},
    {"StyleIndianSummer", MP_calcPixelStyleIndianSummer, 5},
    {"ColorHarmonic", MP_calcPixelColorHarmonic, 7},
};

struct LookCase
{
    Look look;
    int width;
    int height;
};

// The machine's CPU time so far, in clock ticks: all that ran (user, nice, system, interrupts) and
// what the host of a virtual machine took from it (steal), from the first line of /proc/stat.
struct CpuTicks
{
    unsigned long long busy = 0;
    unsigned long long steal = 0;
};
CpuTicks ReadCpuTicks()
{
    CpuTicks t;
    std::FILE* stat = std::fopen("/proc/stat", "r");
    if (!stat) return t;
    unsigned long long v[8] = {};
    if (std::fscanf(stat, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                    &v[6], &v[7]) == 8)
        t = {v[0] + v[1] + v[2] + v[5] + v[6], v[7]};
    std::fclose(stat);
    return t;
}
// The share of the CPU time between two readings that the host took (0 outside a virtual machine).
double StealShare(const CpuTicks& from, const CpuTicks& to)
{
    const double busy = static_cast<double>(to.busy - from.busy), steal = static_cast<double>(to.steal - from.steal);
    return busy + steal > 0.0 ? steal / (busy + steal) : 0.0;
}

// Per look and size, by thread count: the time per run in ms, the load average when the run ended
// and the share of CPU time the host took during it.
struct LookRunFigures
{
    double ms = 0.0;
    double load = 0.0;
    double steal = 0.0;
};
struct LookTimes
{
    std::map<int, LookRunFigures> byThreads;
};
std::map<std::string, LookTimes>& LookTable()
{
    static std::map<std::string, LookTimes> table;
    return table;
}

std::string SizeName(int width, int height)
{
    return width == kWidth && height == kHeight ? "24MP" : "12MP";
}

// Sliders that make every step of a look run (strength 0.7, grain and bloom on), the position in the
// middle, a warm colour; the harmonic at amount 0.8 on the reference of slot 950.
void LookRun(benchmark::State& state, LookCase c)
{
    const Look& look = c.look;
    auto p = Bench::Record();
    const float sliders[7] = {0.7f, 0.6f, 0.4f, 0.5f, 0.3f, 0.6f, 0.3f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = sliders[k];
    p->p[3][1] = 0.5f;
    p->p[3][2] = 0.9f;
    p->p[3][3] = 0.7f;
    p->p[3][4] = 0.4f;
    if (look.head == MP_calcPixelColorHarmonic) p->p[0][0] = 0.0f, p->p[1][0] = 0.8f;
    p->p[look.layerBlock][1] = 100.0f;
    // The header as mp-run and the look pipeline give it.
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->kernel_exponent = MP_UI_GetKernelExponent();
    std::vector<std::uint16_t>& picture = c.width == kWidth ? Shared().source : Shared().source12;
    const int threads = static_cast<int>(state.range(0));
    MP_SetThreadCount(threads);
    // The engine's thread count cuts the work (a round of the row phase runs that many tasks at once,
    // the stripe rule cuts four stripes per thread); the tasks run on Qt's pool, which has a thread
    // per core. VELORIN_BENCH_POOL_CAP=1 holds the pool to the thread count, so that a run uses
    // no more cores than it names.
    if (std::getenv("VELORIN_BENCH_POOL_CAP")) QThreadPool::globalInstance()->setMaxThreadCount(threads);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetVerbose(0);
    OpenCLManager* manager = GetOpenCLManager();
    const std::string key = std::string("MP_calcPixel") + look.name;
    std::vector<std::uint16_t> out(picture.size());
    // The manager writes into the record (multiplier, rows): each run starts from the same one.
    const Params record = *p;
    const CpuTicks ticks = ReadCpuTicks();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        *p = record;
        manager->CalcPixel(key.c_str(), c.width, c.height, picture.data(), out.data(), 6, 6, p.get(), -1,
                           0.0f, 1.0f, true, true);
        benchmark::DoNotOptimize(out.data());
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    double load[1] = {0.0};
    getloadavg(load, 1);
    // The benchmark calls the run again until it has enough iterations: the last call stands.
    LookTable()[std::string(look.name) + "/" + SizeName(c.width, c.height)].byThreads[threads] = {
        ms / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)), load[0],
        StealShare(ticks, ReadCpuTicks())};
    if (std::getenv("VELORIN_BENCH_RESULT_HASH"))
    {
        // FNV-1a of the result, to compare the bytes of two builds.
        std::uint64_t hash = 14695981039346656037ull;
        for (std::uint16_t v : out)
            hash = (hash ^ v) * 1099511628211ull;
        std::fprintf(stderr, "%s/%s/%d result %016llx\n", look.name, SizeName(c.width, c.height).c_str(),
                     threads, static_cast<unsigned long long>(hash));
    }
}

// One thread, eight and all (when more than eight).
std::vector<int> LookThreads()
{
    std::vector<int> threads{1, 8};
    if (Bench::AllThreads() > 8) threads.push_back(Bench::AllThreads());
    return threads;
}

// What the machine gives eight threads: a loop without memory traffic, the same work in one thread
// and shared among eight (best of three each). A look cannot scale further than this; on a virtual
// machine whose host runs other guests it is well below 8.
double ComputeCeiling()
{
    const auto run = [](int threads)
    {
        constexpr long kSteps = 200000000;
        double best = 1e300;
        for (int round = 0; round < 3; ++round)
        {
            std::vector<double> sink(static_cast<std::size_t>(threads));
            const auto start = std::chrono::steady_clock::now();
            std::vector<std::thread> workers;
            for (int k = 0; k < threads; ++k)
                workers.emplace_back(
                    [&sink, k, threads]
                    {
                        double x = 1.0;
                        for (long i = 0; i < kSteps / threads; ++i)
                            x = x * 1.0000001 + 1e-9;
                        sink[static_cast<std::size_t>(k)] = x;
                    });
            for (std::thread& w : workers)
                w.join();
            benchmark::DoNotOptimize(sink.data());
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    const double one = run(1);
    return one / run(8);
}

// A figure with the load and the host's share beside it: "957 (4.0, 12 %)".
std::string Figure(double value, double load, double steal, const char* format)
{
    char text[48];
    std::snprintf(text, sizeof(text), format, value);
    char beside[32];
    std::snprintf(beside, sizeof(beside), " (%.1f, %.0f %%)", load, 100.0 * steal);
    return std::string(text) + beside;
}

void PrintLookTable()
{
    if (LookTable().empty()) return;
    const CpuTicks ticks = ReadCpuTicks();
    const double ceiling = ComputeCeiling();
    const double steal = StealShare(ticks, ReadCpuTicks());
    double load[1] = {0.0};
    getloadavg(load, 1);
    std::printf("\nmachine: a loop without memory traffic runs %s times as fast on 8 threads as on 1",
                Figure(ceiling, load[0], steal, "%.2f").c_str());
    std::printf("\nlooks: ms per run (load average over 1 minute when the run ended, share of the CPU time the "
                "host of this virtual machine took during the run); ratio: 1 thread / 8 threads\n");
    std::printf("%-28s %22s %22s %22s %7s\n", "look/size", "1 thread", "8 threads",
                ("all (" + std::to_string(Bench::AllThreads()) + ")").c_str(), "ratio");
    const auto cell = [](const LookTimes& t, int threads)
    {
        const auto it = t.byThreads.find(threads);
        if (it == t.byThreads.end()) return std::string("-");
        return Figure(it->second.ms, it->second.load, it->second.steal, "%.0f");
    };
    for (const auto& [name, t] : LookTable())
    {
        const auto one = t.byThreads.find(1), eight = t.byThreads.find(8);
        char ratio[16] = "-";
        if (one != t.byThreads.end() && eight != t.byThreads.end() && eight->second.ms > 0.0)
            std::snprintf(ratio, sizeof(ratio), "%.2f", one->second.ms / eight->second.ms);
        std::printf("%-28s %22s %22s %22s %7s\n", name.c_str(), cell(t, 1).c_str(), cell(t, 8).c_str(),
                    Bench::AllThreads() > 8 ? cell(t, Bench::AllThreads()).c_str() : "-", ratio);
    }
}

// The harmonic's reference: a 50 x 50 warm ramp.
void FillHarmonicReference()
{
    MP_AllocTextureSlot(950, 50, 50, 6, 0);
    auto* data = static_cast<std::uint16_t*>(MP_GetTextureData(950));
    for (int i = 0; i < 2500; ++i)
    {
        data[3 * i] = static_cast<std::uint16_t>(20000 + 16 * i);
        data[3 * i + 1] = static_cast<std::uint16_t>(10000 + 12 * i);
        data[3 * i + 2] = static_cast<std::uint16_t>(5000 + 4 * i);
    }
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    MP_InitEngine("", 1); // the looks' chained heads read the engine's tables
    Shared();             // the picture is made before any timing starts
    for (Case c : {kBlur, kBilinear, kArea})
        Bench::RegisterSideBySide(std::string(c.name), Engine, BENCH_OPENCV(OpenCV), c, 1.0);
    FillHarmonicReference();
    for (const auto& [width, height] : {std::pair{kLookWidth12, kLookHeight12}, std::pair{kWidth, kHeight}})
        for (Look look : kLooks)
            for (int threads : LookThreads())
                benchmark::RegisterBenchmark(
                    ("Look/" + std::string(look.name) + "/" + SizeName(width, height)).c_str(), LookRun,
                    LookCase{look, width, height})
                    ->Arg(threads)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->MinTime(0.1);
    const int result = Bench::RunWithRatios(argc, argv);
    PrintLookTable();
    return result;
}
