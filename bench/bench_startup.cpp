// The phases of a program start, each its own figure, offscreen and in the order the program runs
// them: engine and OpenCL start, the factory add-on import (first start) and its check (every later
// start), the effect pages of the built-in and the factory add-on documents (the dock as the start
// builds it, then every page built as if each were shown once, per control kind), the main window
// without and with python3-skimage's coffee photo on the command line (the photo load and the first
// look run are the difference of the two).
//
// Run from the program folder's neighbour (build/bin): the factory data beside the executable is
// what the program reads. CPU time is the figure to compare; the machine's load goes beside it.

#include "docks/hdrpostprocessingdock.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"
#include "looks/effectdefinitions.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/openclchecker.h"
#include "platform/userfolder.h"
#include "services/argumenttext.h"
#include "services/programsettings.h"
#include "tools/addons/factoryaddons.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

namespace
{
const char* const kCoffee = "/usr/lib/python3/dist-packages/skimage/data/coffee.png";

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Console output of the phases goes nowhere while they run; the benchmark's table stays.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::cout.flush();
        std::fflush(stdout);
        m_saved = dup(1);
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, 1);
        close(sink);
    }
    ~QuietStdout()
    {
        std::cout.flush();
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

// The factory add-on's effect file as the only active add-on, like a start after its import.
class FactoryEffectTable : public IEffectAddonTable
{
public:
    QString getAddonPPXml(int i) const override { return i == 0 ? QStringLiteral("velorin_base.xml") : QString(); }
    bool isAddonActive(int i) const override { return i == 0; }
};

bool InstallFactoryEffectFile()
{
    const QString target = Platform::UserFolder() + QStringLiteral("/Addons/xml/");
    QDir().mkpath(target);
    QFile::remove(target + QStringLiteral("velorin_base.xml"));
    return QFile::copy(ProgramFolder() + QStringLiteral("/addons/velorin_base/xml/velorin_base.xml"),
                       target + QStringLiteral("velorin_base.xml"));
}

void BM_EngineStart(benchmark::State& state)
{
    const QByteArray textures = QFile::encodeName(ProgramFolder() + QStringLiteral("/textures/"));
    for (auto _ : state)
    {
        QuietStdout quiet;
        state.PauseTiming();
        MP_ExitEngine();
        state.ResumeTiming();
        MP_InitEngine(textures.constData(), QThread::idealThreadCount());
    }
}
BENCHMARK(BM_EngineStart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenCLStart(benchmark::State& state)
{
    int flag = -1;
    for (auto _ : state)
    {
        QuietStdout quiet;
        flag = -1;
        OpenCLManager* openCL = GetOpenCLManager();
        if (Platform::RunOpenCLChecker() == 0 && openCL->LoadLibrary() &&
            openCL->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0)
            flag = openCL->init(MP_CALCMODE_OPENCL_GPU) == 0 ? 0 : -1;
        ReleaseOpenCLManager();
    }
    state.counters["opencl"] = flag == 0 ? 1 : 0;
}
BENCHMARK(BM_OpenCLStart)->Unit(benchmark::kMillisecond)->Iterations(2);

// range(0): 0 = first start (every package imported), 1 = a later start (every package checked).
void BM_FactoryAddons(benchmark::State& state)
{
    const bool later = state.range(0) == 1;
    for (auto _ : state)
    {
        state.PauseTiming();
        QTemporaryDir user;
        const QString userPath = user.path() + QLatin1Char('/');
        std::ostringstream log;
        if (later) installFactoryAddons(userPath, FactoryAddonFolder(), log);
        state.ResumeTiming();
        installFactoryAddons(userPath, FactoryAddonFolder(), log);
    }
}
BENCHMARK(BM_FactoryAddons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The dock as the start builds it, with the built-in and the factory add-on documents.
void BM_EffectPagesAtStart(benchmark::State& state)
{
    FactoryEffectTable table;
    SetEffectAddonTable(&table);
    if (!InstallFactoryEffectFile()) state.SkipWithError("no factory add-on effect file beside the program");
    int pages = 0;
    for (auto _ : state)
    {
        QuietStdout quiet;
        auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                                  Qt::WindowFlags());
        pages = dock->effectCount();
        state.PauseTiming();
        dock.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    SetEffectAddonTable(nullptr);
}
BENCHMARK(BM_EffectPagesAtStart)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every page built once, as if the user showed each effect: the work a start no longer does, per
// control kind (milliseconds of all pages together as counters).
void BM_EffectPagesAllShown(benchmark::State& state)
{
    FactoryEffectTable table;
    SetEffectAddonTable(&table);
    if (!InstallFactoryEffectFile()) state.SkipWithError("no factory add-on effect file beside the program");
    HDRPostProcessingDockWidget::SPageTimes times;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<HDRPostProcessingDockWidget> dock;
        {
            QuietStdout quiet;
            dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                                 Qt::WindowFlags());
        }
        state.ResumeTiming();
        dock->buildAllEffectPages();
        state.PauseTiming();
        times = dock->onDemandPageTimes();
        dock.reset();
        state.ResumeTiming();
    }
    const struct
    {
        const char* name;
        const HDRPostProcessingDockWidget::SPageTimer& timer;
    } kinds[] = {{"eCOMBO_ms", times.combo},   {"eGEO_ms", times.geo},   {"eSLIDER_ms", times.slider},
                 {"eSPLINE_ms", times.spline}, {"eLINE_ms", times.line}, {"ePOS_ms", times.pos},
                 {"eCOLOR_ms", times.color}};
    for (const auto& kind : kinds)
        state.counters[kind.name] = kind.timer.ms;
    state.counters["pages"] = times.base.count;
    SetEffectAddonTable(nullptr);
}
BENCHMARK(BM_EffectPagesAllShown)->Unit(benchmark::kMillisecond)->Iterations(2);

// range(0): 0 = no photo, 1 = the coffee photo on the command line (loaded and its first look run
// inside the construction, as the program does).
void BM_MainWindow(benchmark::State& state)
{
    const bool photo = state.range(0) == 1;
    if (photo && !QFileInfo::exists(QString::fromLatin1(kCoffee)))
    {
        state.SkipWithError("python3-skimage's coffee photo is not installed");
        return;
    }
    const QString argument = photo ? JoinArgumentText({QString::fromLatin1(kCoffee)}) : QString();
    for (auto _ : state)
    {
        QuietStdout quiet;
        auto window = std::make_unique<HDRMainWindow>(-1, argument, QStringLiteral("Benchmark"));
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
} // namespace

int main(int argc, char** argv)
{
    // A home of its own: the per-user folder, its add-ons and settings start fresh.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir::setCurrent(ProgramFolder());
    Platform::EnsureUserFolder();
    ProgramSettings::instance()->init();
    {
        QuietStdout quiet;
        MP_InitEngine(QFile::encodeName(ProgramFolder() + QStringLiteral("/textures/")).constData(),
                      QThread::idealThreadCount());
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_ExitEngine();
    ProgramSettings::release();
    return 0;
}
