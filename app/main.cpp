#include "app/criticalerrorbox.h"
#include "app/hdrapplication.h"
#include "app/launcher/startsignals.h"
#include "app/projectrecovery.h"
#include "app/registration.h"
#include "app/sessionend.h"
#include "app/startup.h"
#include "document/decodeguard.h"
#include "document/imagefile.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"
#include "gui/globalstate.h"
#include "gui/modalseam.h"
#include "helper/helpers.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/executable.h"
#include "platform/leakcheck.h"
#include "platform/openclchecker.h"
#include "platform/osversion.h"
#include "platform/process.h"
#include "platform/terminationsignals.h"
#include "platform/userfolder.h"
#include "services/programsettings.h"
#include "services/progress.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>

namespace
{
void FreeImageMessageHandler(int format, const char* message)
{
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN)
        std::printf("%s Format\n", FreeImage_GetFormatFromFIF(static_cast<FREE_IMAGE_FORMAT>(format)));
    std::printf("%s\n", message);
    std::printf(" ***\n");
    std::fflush(stdout);
}

// How long after SIGTERM or SIGINT the program ends at the latest (the README names it).
constexpr int kLatestEndMs = 10000;
constexpr const char* kNotEndedInTime = "Termination signal: not ended in time, ending now";

// The box of a start whose hand-over the running copy does not take, in the interface language; it
// ends with the box, or with a termination signal. 1: nothing was opened.
int TellOwnerDoesNotAnswer(qint64 owner, const QStringList& arguments, const QString& programFolder)
{
    QDir::setCurrent(programFolder);
    ProgramSettings::instance()->init();
    QCoreApplication::instance()->installTranslator(&ProgramSettings::instance()->m_QtTranslator);
    QCoreApplication::instance()->installTranslator(&ProgramSettings::instance()->m_Translator);
    QStringList names;
    for (const QString& argument : arguments)
        if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-')))
            names << QFileInfo(argument).fileName();
    const QString text = HDRApplication::ownerDoesNotAnswerText(owner, names);
    {
        QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok);
        // A logout closes the box; caught before the box says anything, so none comes too early.
        if (Platform::CatchTerminationSignals())
            Platform::WatchTerminationSignals(&box, [&box](int) { box.reject(); });
        std::cerr << text.toLocal8Bit().constData() << std::endl;
        GUI::ExecModal(box);
    }
    ProgramSettings::release();
    return 1;
}

// The termination signals are caught before any library's initialisers run: a start ended in its
// first moments (a session manager's logout, on a loaded machine) would otherwise die by the
// signal's default, before main could make sure that it leaves nothing behind. The launcher blocked
// them before the exec, for the time the system loads the libraries: a signal of that time waits,
// and is taken by the handler the moment they are unblocked here.
void CatchTerminationSignalsAtOnce(int, char**, char**)
{
    Platform::CatchTerminationSignals();
    sigset_t held;
    VelorinStartSignals(&held);
    ::sigprocmask(SIG_UNBLOCK, &held, nullptr);
}
using PreInit = void (*)(int, char**, char**);
[[maybe_unused]] __attribute__((section(".preinit_array"), used)) const PreInit g_catchAtOnce =
    &CatchTerminationSignalsAtOnce;

// Read as the file system's names (UTF-8). A name of bytes that are no UTF-8 comes in with U+FFFD in
// their place and names no file any more: its load says so, also after a hand-over.
QStringList ArgumentsAfterProgram(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char* argv[])
{
    const double startCount = MP_GetTimerCount();
    // Temporaries of saves older than this process are left over from one that was cut short.
    const QDateTime started = QDateTime::currentDateTime();
    // Caught (above) before anything that outlives the process is made (the single-instance segment,
    // its semaphore and key files): a start ended in its first moments ends by its own path, without
    // them, where the signal's default end would leave them. The end at the latest covers a wait
    // that never returns (a load, a copy stopped while it holds the hand-over's lock).
    PrepareTheSessionEnd();
    Platform::EndAtTheLatestAfter(kLatestEndMs, kNotEndedInTime);
    const QString key = Startup::UserInstanceKey(Platform::CurrentUserId());
    auto application = std::make_unique<HDRApplication>(argc, argv, key);
    // From here on a crash leaves no single-instance segment for the next start.
    Platform::CatchFatalSignals();
    // The signal came during the start: it ends here, before the start makes more that must go.
    const auto endedDuringTheStart = [&application]
    {
        if (!Platform::CaughtTerminationSignal() || application->isRunning()) return false;
        std::cout << "Termination signal during the start: ending" << std::endl;
        Startup::RestoreConsole();
        application->releaseInstance();
        return true;
    };
    if (endedDuringTheStart())
    {
        application.reset();
        return 0;
    }
    const QStringList commandLine = ArgumentsAfterProgram(argc, argv);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const bool installerMode =
        !commandLine.isEmpty() && commandLine.first() == QLatin1String("-InitializeAndExit");
    // Read while the working folder is still the one the user started the program in.
    const QStringList arguments =
        installerMode ? commandLine : Startup::AbsoluteArguments(commandLine, QDir::currentPath());
    FamilyRegistration();

    if (arguments.isEmpty() || installerMode)
    {
        Startup::WritePluginIni(programFolder);
        Startup::InstallHostPlugin(programFolder);
    }

    if (installerMode)
    {
        const QString locale =
            arguments.size() > 1 ? Startup::LocaleForLanguageArgument(arguments.at(1)) : QString();
        if (!locale.isEmpty()) Startup::WriteLanguageIni(locale);
        application.reset();
        return 0;
    }

    const auto logProgram = [&key]
    {
        std::cout << "Programm-ID: " << key.toStdString() << std::endl;
        std::cout << "Programm-Version: " << Startup::ProgramVersion().toStdString() << std::endl;
    };
    // A start that hands over leaves the running copy's log as that copy wrote it.
    Startup::RedirectStartupLog(application->isRunning() ? Startup::StartLog::HandOver
                                                         : Startup::StartLog::Program);
    logProgram();

    const QString argumentText = HDRApplication::joinArgumentText(arguments);
    if (application->isRunning())
    {
        // The signals are caught (see above): a start ended while it waits takes its photos back,
        // where the signal's default end would leave them to be opened once the running copy reads them.
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << argumentText.toLocal8Bit().constData() << std::endl;
        bool sent = application->sendMessage(argumentText);
        // Nobody took it: a copy that has ended leaves this start the first instance (or hands it to
        // a start that took its place meanwhile), one that still runs and does not answer is named in
        // a box.
        for (int tries = 0;
             !sent && application->isRunning() && !Platform::CaughtTerminationSignal() && tries < 2; ++tries)
        {
            const qint64 before = application->ownerProcess();
            if (application->takeOverFromGoneOwner() || application->ownerProcess() == before) break;
            sent = application->sendMessage(argumentText);
        }
        if (const int signal = Platform::CaughtTerminationSignal(); !sent && signal != 0)
        {
            std::cout << "Termination signal during the hand-over: the message is withdrawn" << std::endl;
            Startup::RestoreConsole();
            application.reset();
            return 128 + signal;
        }
        if (sent)
        {
            Startup::RestoreConsole();
            application.reset();
            return 0;
        }
        if (application->isRunning())
        {
            const qint64 owner = application->ownerProcess();
            std::cout << "The running copy (process " << owner << ") does not answer" << std::endl;
            Startup::RestoreConsole();
            const int result = TellOwnerDoesNotAnswer(owner, arguments, programFolder);
            application.reset();
            return result;
        }
        std::cout << "The running copy has ended: starting as the first instance" << std::endl;
        Startup::RedirectStartupLog(Startup::StartLog::Program);
        logProgram();
        std::cout << "Taken over from a copy that ended" << std::endl;
    }

    Platform::EnsureUserFolder();
    Startup::RemoveStaleSaveTemporaries(started);
    Startup::RemoveStaleWriteTemporaries();
    QDir::setCurrent(programFolder);

    const QString startPage = Startup::StartPageToOpen(QDir::currentPath());
    if (!startPage.isEmpty()) QDesktopServices::openUrl(QUrl(startPage));

    ProgramSettings::instance()->init();
    application->installTranslator(&ProgramSettings::instance()->m_QtTranslator);
    application->installTranslator(&ProgramSettings::instance()->m_Translator);
    InstallCriticalErrorBox();
    EndSessionOnTerminationSignals();
    std::cout << std::endl;

    // Owned here, so that it goes before the application object: an end within the splash's time
    // (a signal) finds it still on the screen.
    auto splashScreen = std::make_unique<QSplashScreen>(
        QPixmap(QDir::currentPath() + QStringLiteral("/images/") + QStringLiteral("velorin") +
                QStringLiteral("startuppro.png")));
    QSplashScreen& splash = *splashScreen;
    splash.show();
    splash.showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") +
                           QStringLiteral("\r\n"),
                       Qt::AlignBottom | Qt::AlignHCenter, QColor(210, 210, 210, 255));
    QCoreApplication::processEvents();

    const QString systemText = Platform::SystemDescription();
    std::cout << systemText.toLocal8Bit().constData() << std::endl;
    std::cout << "QSysInfo::WindowsVersion: " << Platform::OsVersionCode() << std::endl;

    if (endedDuringTheStart())
    {
        splashScreen.reset();
        ProgramSettings::release();
        application.reset();
        return 0;
    }
    MP_InitEngine(QFile::encodeName(QDir::currentPath() + QStringLiteral("/textures/")).constData(),
                  QThread::idealThreadCount());
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << std::endl;

    std::cout << Startup::Separator() << std::endl;
    std::cout << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU)
              << " Megapixel" << std::endl;

    int siErrorFlag = -1;
    if (Platform::Is32BitOn64BitWindows())
    {
        std::cout << "Running 32-Bit Version on 64-bit System" << std::endl;
        siErrorFlag = -2;
    }
    else
    {
        const int checker = Platform::RunOpenCLChecker();
        std::cout << Platform::ExecutableFileName(QStringLiteral("OpenCLCheck")).toLocal8Bit().constData()
                  << " = " << checker << std::endl;
        OpenCLManager* openCL = GetOpenCLManager();
        if (checker == 0 && openCL->LoadLibrary())
        {
            const int probe = openCL->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
            std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << probe << std::endl;
            if (probe == 0)
            {
                std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)" << std::endl;
                MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
                std::cout << "OpenCL GPU -> possible maximum picture size: "
                          << MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU) << " Megapixel" << std::endl;
                std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
                MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
                std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
                siErrorFlag = openCL->init(MP_CALCMODE_OPENCL_GPU) == 0 ? 0 : -1;
            }
        }
    }
    std::cout << "siErrorFlag: " << siErrorFlag << std::endl;
    if (siErrorFlag != 0)
    {
        std::cout << "OpenCL init failed" << std::endl;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    }
    else
    {
        std::cout << "OpenCL init successful" << std::endl;
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    std::cout << Startup::Separator() << std::endl;
    std::cout << "OpenCL initialisation finished" << std::endl;

    SetFreeImageMessageForward(FreeImageMessageHandler);

    if (siErrorFlag == 0)
    {
        OpenCLManager* openCL = GetOpenCLManager();
        if (!openCL->ReadKernelIni())
        {
            openCL->compareKernelSpeeds();
            openCL->WriteKernelIni();
        }
        openCL->CalcPixelsPerKernelPack();
    }

    std::cout << "Argc: " << argc << " Argv: " << argumentText.toLocal8Bit().constData() << std::endl;

    if (endedDuringTheStart())
    {
        splashScreen.reset();
        MP_ExitEngine();
        ProgramSettings::release();
        ReleaseOpenCLManager();
        CGlobalState::Release();
        application.reset();
        return 0;
    }
    RegisterProjectFileType();
    auto window = std::make_unique<HDRMainWindow>(siErrorFlag, argumentText, systemText);
    QObject::connect(application.get(), &HDRApplication::messageAvailable, window.get(),
                     &HDRMainWindow::receiveMessage);
    InstallProjectRecovery(window.get());
    SetSessionWindow(window.get());
    QTimer::singleShot(2500, &splash, &QWidget::close);
    QTimer::singleShot(2500, window.get(), &QWidget::show);

    std::cout << Startup::Separator() << std::endl;
    std::cout << "Starting..." << std::endl;
    Startup::RestoreConsole();
    std::cout << "Startup-Time: " << static_cast<int>(MP_GetElapsedMs(startCount)) << " ms" << std::endl;

    const int result = application->exec();
    // The teardown below takes seconds on a busy machine; a start meanwhile must not wait for it.
    application->releaseInstance();
    // The work is saved: should the teardown outlast the end at the latest, the end is still this one.
    Platform::SetTheLatestEndStatus(result);
    // Work of its own thread (a batch run) still uses the engine and the helpers: it ends first.
    AskSessionWorkToStop(true);
    WaitForSessionWork();
    // A decode still at work would hold its helper until its time ran out.
    EndDecodeHelpers();
    splashScreen.reset();

    MP_ExitEngine();
    ProgramSettings::release();
    ReleaseOpenCLManager();
    CGlobalState::Release();
    InstallProjectRecovery(nullptr);
    SetSessionWindow(nullptr);
    window.reset();
    application.reset();
    return result;
}
