// A whole look run on a 24 MP RGB48 picture: its time at one and at all threads, and the memory it
// adds at its peak, in image copies (peak bytes above the start of the run / (width × height × 6)):
// over the whole run (peak_copies), up to the mood step (stack_peak) and from it on (mood_peak).
// The program replaces malloc and its relatives with counting wrappers around the C library's own
// allocator, so every block the run asks for is counted: the run's copies, the engine's work
// buffers and masks, scratch blocks and whatever an effect allocates inside.
//
// The look: a curve, a vibrance change, a gradation mask and two operators under it in the stack,
// the intensity slider off its centre, then the smart contrast's two masked tonal parts and the
// smart skin's masked part. The second case adds an operator that blends with the picture from
// before the stack.
//
// VELORIN_BENCH_ALLOC_TRACE=<copies> prints every block of at least that many image copies that
// the run allocates, with the live total after it, for finding what makes the peak (with
// VELORIN_BENCH_ALLOC_FRAMES=1 also the call frames of each, to resolve with addr2line);
// VELORIN_BENCH_RESULT_HASH=1 prints a hash of each case's result, to compare two builds' bytes.

#include "bench_common.h"

#include "looks/lookassistants.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"

#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

extern "C"
{
    void* __libc_malloc(std::size_t bytes);
    void* __libc_calloc(std::size_t count, std::size_t bytes);
    void* __libc_realloc(void* block, std::size_t bytes);
    void* __libc_memalign(std::size_t alignment, std::size_t bytes);
    void __libc_free(void* block);
}

namespace
{

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
// Blocks of at least this many bytes are printed while tracing (0: no trace).
std::atomic<long long> g_traceBytes{0};
double g_copyBytes = 1.0;
bool g_traceFrames = false;

void Counted(void* block)
{
    if (!block) return;
    const long long bytes = static_cast<long long>(malloc_usable_size(block));
    const long long now = g_live.fetch_add(bytes) + bytes;
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now))
    {
    }
    const long long trace = g_traceBytes.load();
    if (trace > 0 && bytes >= trace)
    {
        // Formatted by hand into a stack buffer: printf itself may allocate.
        char line[96];
        const int n =
            std::snprintf(line, sizeof(line), "  alloc %.3f copies, live %.3f\n",
                          static_cast<double>(bytes) / g_copyBytes, static_cast<double>(now) / g_copyBytes);
        if (n > 0 && write(2, line, static_cast<std::size_t>(n)) < 0) g_traceBytes = 0;
        // The frames go straight to the descriptor; a call that allocates inside is not traced again.
        static thread_local bool inside = false;
        if (!inside && g_traceFrames)
        {
            inside = true;
            void* frames[24];
            backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
            inside = false;
        }
    }
}

void Uncounted(void* block)
{
    if (block) g_live.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
}

} // namespace

extern "C"
{
    void* malloc(std::size_t bytes)
    {
        void* block = __libc_malloc(bytes);
        Counted(block);
        return block;
    }
    void free(void* block)
    {
        Uncounted(block);
        __libc_free(block);
    }
    void* calloc(std::size_t count, std::size_t bytes)
    {
        void* block = __libc_calloc(count, bytes);
        Counted(block);
        return block;
    }
    void* realloc(void* block, std::size_t bytes)
    {
        const long long old = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
        void* moved = __libc_realloc(block, bytes);
        // A failed realloc keeps the old block; realloc to 0 bytes frees it.
        if (moved || bytes == 0)
        {
            g_live.fetch_sub(old);
            Counted(moved);
        }
        return moved;
    }
    void* memalign(std::size_t alignment, std::size_t bytes)
    {
        void* block = __libc_memalign(alignment, bytes);
        Counted(block);
        return block;
    }
    void* aligned_alloc(std::size_t alignment, std::size_t bytes)
    {
        return memalign(alignment, bytes);
    }
    int posix_memalign(void** out, std::size_t alignment, std::size_t bytes)
    {
        void* block = memalign(alignment, bytes);
        if (!block) return 12; // ENOMEM
        *out = block;
        return 0;
    }
    void* valloc(std::size_t bytes)
    {
        return memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), bytes);
    }
    void* pvalloc(std::size_t bytes)
    {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return memalign(page, (bytes + page - 1) / page * page);
    }
}

namespace
{

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The dock: intensity 0.7, smart contrast and smart skin fully down, everything else neutral.
class Dock : public ILookAssistants
{
public:
    Dock() { SetLookAssistants(this); }
    ~Dock() override { SetLookAssistants(nullptr); }
    float intensity() const override { return 0.7f; }
    float smartSlider(Smart smart) const override
    {
        return smart == SmartContrast || smart == SmartSkin ? 0.0f : 0.5f;
    }
    // Called as the mood step begins: the peak so far is the stack's (with the stages around it),
    // the count starts again for the mood step and what follows.
    void addVelorinUndoStep() override
    {
        stackPeak = g_peak.load();
        g_peak.store(g_live.load());
    }
    long long stackPeak = -1;
};

// An operator whose blocks are given in order, each block's leading values.
SPostProcessingOperator Operator(const char* kernel,
                                 std::initializer_list<std::initializer_list<float>> blocks)
{
    SPostProcessingOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.sName = op.Kernel;
    for (const auto& values : blocks)
    {
        SPostProcessingParameter entry;
        int i = 0;
        for (float v : values)
            entry.pfValues[i++] = v;
        op.Parameters.append(entry);
    }
    return op;
}

// Six curve points at x = 0, 0.2 .. 1.
std::initializer_list<float> kMidtones = {0, 0, 0.2f, 0.3f, 0.4f, 1, 0.6f, 1, 0.8f, 0.3f, 1, 0};
std::initializer_list<float> kSCurve = {0, 0, 0.2f, 0.16f, 0.4f, 0.38f, 0.6f, 0.64f, 0.8f, 0.86f, 1, 1};
std::initializer_list<float> kM = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
std::initializer_list<float> kLayer = {0, 100};

CPostProcessing Look(bool originalBlend)
{
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelGradationLagrange", {kSCurve, kLayer}));
    look.m_vOperators.append(Operator("MP_calcPixelColorVibrance", {{0.65f}, kM, kLayer}));
    look.m_vOperators.append(
        Operator("MP_calcPixelMaskGradation", {{0.1f}, {0.5f}, {0}, {0}, kMidtones, kLayer, {}}));
    look.m_vOperators.append(Operator("MP_calcPixelSoftDetail", {{1}, {0.8f}, kM, kLayer, {}}));
    look.m_vOperators.append(Operator("MP_calcPixelDynamicLuminance", {{0.3f}, {0}, kLayer, {}}));
    if (originalBlend) look.m_vOperators.append(Operator("MP_calcPixelOriginalBlend", {{0.4f}, kLayer}));
    return look;
}

const std::vector<std::uint16_t>& Picture()
{
    static const std::vector<std::uint16_t> picture =
        Bench::NoisyRamp(kWidth, kHeight, 5, 7, 11, 9000, 60000, 4096);
    return picture;
}

// The peak added memory of a run in image copies: over the whole run, up to the mood step (the stack
// and the stages around it) and from the mood step on.
struct Peaks
{
    double run = 0.0;
    double stack = 0.0;
    double mood = 0.0;
};

// One run from a freshly prepared buffer.
Peaks RunOnce(CPostProcessing& look, Dock& dock)
{
    // As the main window does: the picture stays as it is while the look runs on the copy.
    if (!PrepareProcessingBuffer(Picture().data(), kWidth, kHeight, kWidth, kHeight, false, true))
        return {-1, -1, -1};
    // A scratch block left from before would be released inside the run and hide part of its peak.
    MP_FreeScratchBuffer();
    const long long start = g_live.load();
    g_peak.store(start);
    dock.stackPeak = -1;
    look.Process(kWidth, kHeight, false);
    const long long mood = g_peak.load();
    const long long stack = dock.stackPeak < 0 ? mood : dock.stackPeak;
    const auto copies = [&](long long peak) { return static_cast<double>(peak - start) / g_copyBytes; };
    return {copies(std::max(stack, mood)), copies(stack), copies(dock.stackPeak < 0 ? start : mood)};
}

void LookRun(benchmark::State& state, bool originalBlend)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    MP_UI_SetVerbose(0);
    Dock dock;
    CPostProcessing look = Look(originalBlend);
    Peaks peak;
    for (auto _ : state)
    {
        const Peaks p = RunOnce(look, dock);
        peak = {std::max(peak.run, p.run), std::max(peak.stack, p.stack), std::max(peak.mood, p.mood)};
    }
    state.counters["peak_copies"] = peak.run;
    state.counters["stack_peak"] = peak.stack;
    state.counters["mood_peak"] = peak.mood;
    if (std::getenv("VELORIN_BENCH_RESULT_HASH"))
    {
        // FNV-1a of the result, to compare the bytes of two builds.
        std::uint64_t hash = 14695981039346656037ull;
        const std::uint16_t* result = GetProcessingBuffer();
        for (std::size_t i = 0; result && i < Picture().size(); ++i)
            hash = (hash ^ result[i]) * 1099511628211ull;
        std::fprintf(stderr, "%s/%d result %016llx\n", originalBlend ? "LookWithOriginalBlend" : "Look",
                     static_cast<int>(state.range(0)), static_cast<unsigned long long>(hash));
    }
    FreeProcessingBuffers();
}

} // namespace

int main(int argc, char** argv)
{
    g_copyBytes = static_cast<double>(kWidth) * kHeight * 6.0;
    Picture();
    if (std::getenv("VELORIN_BENCH_ALLOC_FRAMES"))
    {
        // The first backtrace loads the unwinder, which allocates: done here, before any tracing.
        void* frames[4];
        backtrace(frames, 4);
        g_traceFrames = true;
    }
    if (const char* trace = std::getenv("VELORIN_BENCH_ALLOC_TRACE"))
        g_traceBytes = static_cast<long long>(std::atof(trace) * g_copyBytes);
    for (int threads : {1, Bench::AllThreads()})
        for (const auto& [name, originalBlend] :
             {std::pair{"LookRun/Look", false}, std::pair{"LookRun/LookWithOriginalBlend", true}})
            benchmark::RegisterBenchmark(name, LookRun, originalBlend)
                ->Arg(threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
