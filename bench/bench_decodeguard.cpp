// The decode guard's price: the batch's load of 50 photos of 12 megapixels, and the load of one
// 24-megapixel JPEG, each in this process and through the helper process, in one run; and both again
// with what every load is followed by, the picture's conversion into the 16-bit working buffer; and
// the batch's listing of its 50 files, each file's type found. After the runs a table gives guarded
// time / in-process time. With --busy every core is loaded first, by two spinning processes a core,
// as a batch beside other work meets the guard. Each load also gives the processor time of the
// process that decoded it (this one, or the helpers), and the table sets these against each other.

#include "bench/bench_common.h"
#include "document/decodeguard.h"
#include "document/imagefile.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "platform/process.h"
#include "tools/batch/batchload.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kBatchFiles = 50;

// A photo-like JPEG: smooth gradients under fine noise, as a camera's compresses to a few MB.
QString WritePhoto(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
    {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = BYTE((x * (c + 1) / 23 + y / (c + 7) + int(random() % 24)) & 0xFF);
    }
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), 90);
    FreeImage_Unload(bitmap);
    return path;
}

struct Fixture
{
    QTemporaryDir folder;
    QStringList batch;
    QString large;
    Fixture()
    {
        const QString photo = WritePhoto(folder.filePath(QStringLiteral("photo12.jpg")), 4000, 3000);
        for (int i = 0; i < kBatchFiles; ++i)
        {
            batch << folder.filePath(QStringLiteral("batch%1.jpg").arg(i));
            QFile::copy(photo, batch.last());
        }
        large = WritePhoto(folder.filePath(QStringLiteral("photo24.jpg")), 6000, 4000);
        // The helper starts once, before any timing: a batch or a session keeps it.
        SetDecodeGuarded(true);
        FreeImage_Unload(LoadImageToFiBitmap(large, nullptr));
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

// The working buffer the picture goes into, as the exposure's load converts it.
void Convert(FIBITMAP* bitmap, std::vector<std::uint16_t>& buffer)
{
    buffer.resize(std::size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3);
    ConvertFiBitmapToRGB48(bitmap, buffer.data(), true);
    benchmark::DoNotOptimize(buffer.data());
}

// Processor time in ms of this process, or of its decode helpers (those alive now: a helper that
// ended took its time along, and the benchmark's helpers do not end).
double ProcessorMs(qint64 pid)
{
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &used) != 0) return 0.0;
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

double DecodingProcessorMs(bool guarded)
{
    if (!guarded) return ProcessorMs(Platform::CurrentProcessId());
    const QString parent = QString::number(Platform::CurrentProcessId());
    double sum = 0.0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // pid (comm) state ppid ...
        const QString line = QString::fromLatin1(stat.readAll());
        const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
        const QStringList fields = line.mid(close + 2).split(QLatin1Char(' '));
        if (close < 0 || fields.size() < 2 || fields[1] != parent ||
            !line.contains(QLatin1String("(velorin-decode)")))
            continue;
        sum += ProcessorMs(entry.toLongLong());
    }
    return sum;
}

// Processor time a load, in ms, by benchmark name: for the table after the runs.
std::map<std::string, double>& LoadCpu()
{
    static std::map<std::string, double> cpu;
    return cpu;
}

// Measures the loop's processor time of the decoding process as the counter LoadCpuMs, `loads` a
// round, and keeps it under the benchmark's `name`.
class CLoadCpu
{
public:
    CLoadCpu(benchmark::State& state, std::string name, bool guarded, int loads)
        : m_state(state), m_name(std::move(name)), m_guarded(guarded), m_loads(loads),
          m_start(DecodingProcessorMs(guarded))
    {
    }
    ~CLoadCpu()
    {
        const double rounds = double(m_state.iterations()) * m_loads;
        if (rounds <= 0.0) return;
        const double ms = (DecodingProcessorMs(m_guarded) - m_start) / rounds;
        m_state.counters["LoadCpuMs"] = ms;
        LoadCpu()[m_name] = ms;
    }
    CLoadCpu(const CLoadCpu&) = delete;
    CLoadCpu& operator=(const CLoadCpu&) = delete;

private:
    benchmark::State& m_state;
    std::string m_name;
    bool m_guarded;
    int m_loads;
    double m_start;
};

void BatchLoad(benchmark::State& state, bool guarded, bool convert, const std::string& name)
{
    Fixture& f = Data();
    SetDecodeGuarded(guarded);
    std::vector<std::uint16_t> buffer;
    const CLoadCpu cpu(state, name, guarded, kBatchFiles);
    for (auto _ : state)
        for (const QString& path : f.batch)
        {
            FIBITMAP* bitmap = LoadBatchBitmap(path);
            if (!bitmap) state.SkipWithError("a photo of the batch did not load");
            if (bitmap && convert) Convert(bitmap, buffer);
            benchmark::DoNotOptimize(bitmap);
            FreeImage_Unload(bitmap);
        }
}

// What a batch does with each file it lists: its type, found by FreeImage's validators.
void ListBatch(benchmark::State& state, bool guarded)
{
    Fixture& f = Data();
    SetDecodeGuarded(guarded);
    for (auto _ : state)
        for (const QString& path : f.batch)
            if (FindReadableFormat(path) != FIF_JPEG)
                state.SkipWithError("a photo of the batch was not found");
}

void LoadLarge(benchmark::State& state, bool guarded, bool convert, const std::string& name)
{
    Fixture& f = Data();
    SetDecodeGuarded(guarded);
    std::vector<std::uint16_t> buffer;
    const CLoadCpu cpu(state, name, guarded, 1);
    for (auto _ : state)
    {
        FIBITMAP* bitmap = LoadImageToFiBitmap(f.large, nullptr);
        if (!bitmap) state.SkipWithError("the 24 MP photo did not load");
        if (bitmap && convert) Convert(bitmap, buffer);
        benchmark::DoNotOptimize(bitmap);
        FreeImage_Unload(bitmap);
    }
}
// A spinning process: it works without a pause, and ends once the benchmark `parent` has gone.
int Spin(qint64 parent)
{
    volatile std::uint64_t sum = 0;
    while (Platform::ProcessExists(parent))
        for (std::uint32_t i = 0; i < (1u << 22); ++i)
            sum = sum + i;
    return 0;
}

// Two spinning processes a core, started from this program; each ends itself with the benchmark.
int LoadEveryCore()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QStringList arguments = {QStringLiteral("--spin"), QString::number(Platform::CurrentProcessId())};
    int started = 0;
    for (int i = 0; i < 2 * QThread::idealThreadCount(); ++i)
        started += QProcess::startDetached(self, arguments) ? 1 : 0;
    return started;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--spin") == 0) return Spin(std::atoll(argv[2]));
    int spinning = 0;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--busy") == 0)
        {
            spinning = LoadEveryCore();
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    if (spinning > 0) benchmark::AddCustomContext("spinning processes", std::to_string(spinning));
    MP_SetSettingDefaults();
    MP_InitEngine("", Bench::AllThreads());
    Data();
    std::vector<Bench::Ratio> ratios;
    for (const bool convert : {false, true})
    {
        const std::string batch = convert ? "BatchLoadAndConvert50x12MP" : "BatchLoad50x12MP";
        const std::string large = convert ? "Open24MPJpeg" : "Load24MPJpeg";
        for (const bool guarded : {false, true})
        {
            const std::string side = guarded ? "/Guarded" : "/InProcess";
            benchmark::RegisterBenchmark((batch + side).c_str(), BatchLoad, guarded, convert, batch + side)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(2.0);
            benchmark::RegisterBenchmark((large + side).c_str(), LoadLarge, guarded, convert, large + side)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(2.0);
        }
        for (const std::string& name : {batch, large})
            ratios.push_back({name + ", guarded / in-process", name + "/Guarded", name + "/InProcess"});
    }
    for (const bool guarded : {false, true})
        benchmark::RegisterBenchmark(guarded ? "List50/Guarded" : "List50/InProcess", ListBatch, guarded)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(1.0);
    ratios.push_back({"List50, guarded / in-process", "List50/Guarded", "List50/InProcess"});
    const int result = Bench::RunWithRatios(argc, argv, Bench::RatioReporter(std::move(ratios)));
    for (const std::string name : {"BatchLoad50x12MP", "Load24MPJpeg"})
    {
        const auto in = LoadCpu().find(name + "/InProcess"), out = LoadCpu().find(name + "/Guarded");
        if (in != LoadCpu().end() && out != LoadCpu().end() && in->second > 0.0)
            std::printf("%-40s %6.2f (%.0f ms / %.0f ms)\n",
                        (name + ", processor time helper / in-process").c_str(), out->second / in->second,
                        out->second, in->second);
    }
    EndDecodeHelpers();
    return result;
}
