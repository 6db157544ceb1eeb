// The decode guard's price: the batch's load of 50 photos of 12 megapixels, and the load of one
// 24-megapixel JPEG, each in this process and through the helper process, in one run; and both again
// with what every load is followed by, the picture's conversion into the 16-bit working buffer; and
// the batch's listing of its 50 files, each file's type found. After the runs a table gives guarded
// time / in-process time. With --busy every core is loaded first, by two spinning processes a core,
// as a batch beside other work meets the guard.

#include "bench/bench_common.h"
#include "document/decodeguard.h"
#include "document/imagefile.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "platform/process.h"
#include "tools/batch/batchload.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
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

void BatchLoad(benchmark::State& state, bool guarded, bool convert)
{
    Fixture& f = Data();
    SetDecodeGuarded(guarded);
    std::vector<std::uint16_t> buffer;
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

void LoadLarge(benchmark::State& state, bool guarded, bool convert)
{
    Fixture& f = Data();
    SetDecodeGuarded(guarded);
    std::vector<std::uint16_t> buffer;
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
            benchmark::RegisterBenchmark((batch + side).c_str(), BatchLoad, guarded, convert)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(2.0);
            benchmark::RegisterBenchmark((large + side).c_str(), LoadLarge, guarded, convert)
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
    EndDecodeHelpers();
    return result;
}
