#include "fuzz/harness.h"

#include "docks/hdrpresetsdock.h"
#include "document/decodeguard.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/engine.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/leakcheck.h"
#include "platform/userfolder.h"
#include "tools/addons/textureloader.h"
#include "tools/settings/options_window.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
// Both live until the process ends: a fuzzer never returns, and destroying the application among
// the exit handlers, after Qt's own statics, would crash.
QTemporaryDir* g_home = nullptr;
QApplication* g_application = nullptr;

void Initialise()
{
    if (g_application) return;
    // The readers find the per-user folder under HOME: a private one, so no input touches the
    // developer's files.
    g_home = new QTemporaryDir;
    // Removed however the process ends short of a crash: after the runner, --write-seeds, the
    // fuzzer's time limit or a harness that cannot start; with std::filesystem, since Qt's statics
    // may be gone among the exit handlers.
    static const std::string home = QFile::encodeName(g_home->path()).toStdString();
    std::atexit(
        []
        {
            std::error_code ignored;
            std::filesystem::remove_all(home, ignored);
        });
    qputenv("HOME", QFile::encodeName(g_home->path()));
    // Qt's own temporaries (its runtime folder among them) go there too, and with it at the end.
    QDir().mkpath(g_home->path() + QStringLiteral("/tmp"));
    qputenv("TMPDIR", QFile::encodeName(g_home->path() + QStringLiteral("/tmp")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    g_application = new QApplication(argc, argv);
    // As at the program's start: the readers write beside the files they read.
    Platform::EnsureUserFolder();
    // The readers run in this process, so that the fuzzer meets FreeImage's faults behind our own
    // checks; the guarded harness turns the decode guard on.
    SetDecodeGuarded(false);
    QDir().mkpath(FuzzFolder());
}
} // namespace

QString FuzzFolder()
{
    return g_home->path() + QStringLiteral("/scratch/");
}

QString FuzzWrite(const QString& name, const QByteArray& bytes)
{
    const QString path = FuzzFolder() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzCheck(false, "the scratch folder takes a file");
    return path;
}

HDRMainWindow& FuzzMainWindow()
{
    static HDRMainWindow* const window = []
    {
        GUI::SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
        // The window reads its presets, settings and textures from the program's folder, as the
        // program does after moving there; the harness goes back, since the fuzzer's corpus and
        // findings are named relative to where it was started.
        const QString started = QDir::currentPath();
        // No reader needs the factory textures, and every project that opens would load them all
        // again (seconds in a normal build, most of a minute in the fuzz build): the window finds an
        // empty collection.
        QDir().mkpath(FuzzFolder() + QStringLiteral("no-textures"));
        SetFactoryTextureFolder(FuzzFolder() + QStringLiteral("no-textures/"));
        // The engine's tables as the program's start builds them: without them every radial weight
        // is 0 and a head divides 0 by 0, which no program run does.
        MP_InitEngine(QFile::encodeName(FuzzFolder() + QStringLiteral("no-textures/")).constData(),
                      QThread::idealThreadCount());
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        // Without factory presets the window would end the process as it starts, behind a box that
        // nobody sees here.
        if (HDRPresetsDockWidget::factoryPresetFiles().isEmpty())
        {
            std::fprintf(stderr,
                         "fuzz: the program folder %s holds no factory presets in settings/: build the "
                         "target velorin_data, which every harness target depends on\n",
                         QFile::encodeName(QDir::currentPath()).constData());
            std::exit(1);
        }
        auto* made = new HDRMainWindow(-1, QString(), QStringLiteral("Fuzz system"));
        QDir::setCurrent(started);
        made->optionsWindow()->options().update(
            [](OptionValues& v)
            {
                v.progressBar = 0;
                v.autoSafeBox = false;
            });
        return made;
    }();
    return *window;
}

QByteArray FuzzSavedAndUnloaded(FIBITMAP* bitmap, int format, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    QByteArray bytes;
    if (FreeImage_SaveToMemory(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, memory, flags))
    {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return bytes;
}

QByteArray FuzzRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FuzzCheck(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz: does not hold: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

__attribute__((weak)) void FuzzPrepare() {}

__attribute__((weak)) std::vector<QByteArray> FuzzLargeInputs()
{
    return {};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Initialise();
    FuzzPrepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Initialise();
    FuzzOne(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

#ifndef VELORIN_FUZZER
// Without libFuzzer: `<harness> --write-seeds DIR` writes the seeds as files for a fuzzing run;
// `<harness> [FILE|DIR ...]` runs the seeds and then every file named or found below the folders.
int main(int argc, char** argv)
{
    Initialise();
    FuzzPrepare();
    const std::vector<QByteArray> seeds = FuzzSeeds();
    if (argc == 3 && QByteArray(argv[1]) == "--write-seeds")
    {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(folder);
        for (std::size_t i = 0; i < seeds.size(); ++i)
        {
            QFile file(folder + QStringLiteral("/seed_%1").arg(i, 3, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size()) return 1;
        }
        std::printf("%zu seeds written to %s\n", seeds.size(), argv[2]);
        return 0;
    }
    int runs = 0;
    for (const QByteArray& seed : seeds)
    {
        FuzzOne(seed);
        ++runs;
    }
    const std::vector<QByteArray> large = FuzzLargeInputs();
    for (std::size_t i = 0; i < large.size(); ++i)
    {
        std::printf("large input %zu of %zu bytes\n", i, std::size_t(large[i].size()));
        std::fflush(stdout);
        FuzzOne(large[i]);
        ++runs;
    }
    for (int a = 1; a < argc; ++a)
    {
        const QString path = QString::fromLocal8Bit(argv[a]);
        QStringList files;
        if (QFileInfo(path).isDir())
        {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
        }
        else
            files << path;
        // Each file twice: a reader that frees what it later writes into shows only at a second load.
        for (const QString& file : files)
            for (int pass = 0; pass < 2; ++pass)
            {
                std::printf("input %s\n", QFile::encodeName(file).constData());
                std::fflush(stdout);
                FuzzOne(FuzzRead(file));
                ++runs;
            }
    }
    std::printf("%d inputs read\n", runs);
    return 0;
}
#endif

QString FuzzSaveSmallProject(const QString& name, std::int16_t correction)
{
    HDRMainWindow& window = FuzzMainWindow();
    if (!window.exposureSeries()) window.prepareExposureSeries();
    CExposureSeries* series = window.exposureSeries();
    series->DeleteExposures();
    auto* e = new CExposure;
    e->m_iWidth = kFuzzPhotoWidth;
    e->m_iHeight = kFuzzPhotoHeight;
    e->m_iPreviewWidth = kFuzzPhotoWidth / 2;
    e->m_iPreviewHeight = kFuzzPhotoHeight / 2;
    FuzzCheck(e->AllocateBuffers(), "a small exposure is made");
    constexpr int pixels = kFuzzPhotoWidth * kFuzzPhotoHeight;
    for (int i = 0; i < pixels * 3; ++i)
        e->m_pImage[i] = std::uint16_t(i * 37);
    for (int i = 0; i < pixels; ++i)
        e->m_pCorrectionMap[i] = correction;
    e->m_bMaster = true;
    e->m_bActive = true;
    series->SetSize(kFuzzPhotoWidth, kFuzzPhotoHeight, kFuzzPhotoWidth / 2, kFuzzPhotoHeight / 2);
    series->AppendExposure(e);
    series->SetMaster(e);
    window.setProjectPath(FuzzFolder() + name + QStringLiteral(".velorinProject"));
    FuzzCheck(window.writeProject(), "the template project is written");
    window.resetProject();
    return FuzzFolder() + name + QStringLiteral(".velorindata");
}

void FuzzCopyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(target.left(target.lastIndexOf(QLatin1Char('/'))));
        QFile::copy(file, target);
    }
}
