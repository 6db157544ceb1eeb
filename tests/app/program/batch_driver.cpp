// Put in front of the program with LD_PRELOAD by a test, as a user at the screen: with
// VELORIN_TEST_BATCH="<source folder>|<target folder>" it opens the batch window once the main window
// shows, types the two folders, chooses JPEG and starts the run. With VELORIN_TEST_END="save|<file>"
// it saves the photo the program was started with under that name through the menu's command and
// its file dialog (leaving the preview mode for it); with "export|<file>" it writes a synthetic
// series of three shots of it ("<file>_01" and so on).
// The moment of the signal: with VELORIN_TEST_BATCH_SIGTERM set, the program gets SIGTERM the moment
// the first file in the target folder goes to the disk (its fsync), that is while a result is
// written. With VELORIN_TEST_BATCH_HOLD set instead, it gets SIGTERM as the first full-size look of
// the work begins, and the look is held there as on a slow machine: until the program says that it
// stops the calculation, 5 s at most. With VELORIN_TEST_TEXTURES_SLOW the first photo's textures
// load slowly and the signal comes as they begin (see also the start's seams below). Each step is named on
// standard error ("driver: ...").
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/shm.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
QStringList Folders()
{
    return qEnvironmentVariable("VELORIN_TEST_BATCH").split(QLatin1Char('|'));
}

// The work of VELORIN_TEST_END: its kind and its file.
QStringList EndWork()
{
    return qEnvironmentVariable("VELORIN_TEST_END").split(QLatin1Char('|'));
}

// The folder whose first fsync brings the signal: the batch's target or the end work's file's.
std::string TargetFolder()
{
    if (Folders().size() == 2) return Folders().at(1).toStdString();
    if (EndWork().size() == 2) return QFileInfo(EndWork().at(1)).absolutePath().toStdString();
    return {};
}

// CLOCK_MONOTONIC in ms, the clock of the test's QElapsedTimer.
long long Now()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The work was started: the look that holds is one of it.
std::atomic<bool> g_armed{false};
// The program said that it stops the calculation under way.
std::atomic<bool> g_stopAsked{false};

// The control of that name in any of the program's languages (German, English, French).
template <typename T> T* Named(QWidget* parent, const QStringList& names)
{
    for (T* widget : parent->findChildren<T*>())
        if (names.contains(widget->accessibleName())) return widget;
    return nullptr;
}

QWidget* MainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("HDRMainWindow") && widget->isVisible()) return widget;
    return nullptr;
}

// Answers what the save and the export ask: the file dialog gets the file, the question about the
// preview mode Yes, a choice of the series its first answer.
void Answer(const QString& file)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (!widget->isVisible()) continue;
        if (auto* dialog = qobject_cast<QFileDialog*>(widget))
        {
            std::fprintf(stderr, "driver: the file dialog gets %s\n", qPrintable(file));
            dialog->setDirectory(QFileInfo(file).absolutePath());
            dialog->selectFile(QFileInfo(file).fileName());
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(file).fileName());
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) continue;
        for (QAbstractButton* button : box->buttons())
        {
            const bool yes = QStringList{"Ja", "Yes", "Oui"}.contains(button->text());
            if (yes || box->buttonRole(button) == QMessageBox::ActionRole)
            {
                std::fprintf(stderr, "driver: \"%s\" answered %s\n", qPrintable(box->text()),
                             qPrintable(button->text()));
                button->click();
                return;
            }
        }
    }
}

void DriveEnd()
{
    const QStringList work = EndWork();
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout,
                     [timer, work]
                     {
                         static int ready = 0;
                         if (g_armed.load())
                         {
                             Answer(work.at(1));
                             return;
                         }
                         QWidget* main = MainWindow();
                         if (!main) return;
                         // The photo has loaded once its result can be saved; a second more for its look.
                         QAction* save = nullptr;
                         for (QAction* action : main->findChildren<QAction*>())
                             if (QStringList{"Ergebnisbild speichern...", "Save result image...",
                                             "Enregistrer l'image résultat..."}
                                     .contains(action->text()))
                                 save = action;
                         if (!save || !save->isEnabled() || ++ready < 5) return;
                         std::fprintf(stderr, "driver: ready\n");
                         g_armed = true;
                         if (work.at(0) == QLatin1String("save"))
                             QTimer::singleShot(0, save, &QAction::trigger);
                         else
                             QMetaObject::invokeMethod(main, "createExposureSeries", Qt::QueuedConnection,
                                                       Q_ARG(QString, work.at(1)));
                     });
    timer->start(200);
}

void Drive()
{
    // The decode helper and every other process without the program's windows.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (EndWork().size() == 2) DriveEnd();
    if (Folders().size() != 2) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(
        timer, &QTimer::timeout,
        [timer]
        {
            static int stage = 0;
            static int waited = 0;
            QWidget* main = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->inherits("HDRMainWindow") && widget->isVisible()) main = widget;
            if (!main) return;
            if (stage == 0)
            {
                std::fprintf(stderr, "batch driver: the batch window is asked for\n");
                QMetaObject::invokeMethod(main, "batchProcessing", Qt::QueuedConnection);
                stage = 1;
                return;
            }
            auto* batch = main->findChild<QWidget*>(QStringLiteral("batch_window"));
            if (!batch || !batch->isVisible())
            {
                // Asked for while the window was still busy with its start: asked again.
                if (++waited > 10) stage = waited = 0;
                return;
            }
            auto* source = Named<QLineEdit>(batch, {"Quellordner", "Source folder", "Dossier source"});
            auto* target = Named<QLineEdit>(batch, {"Zielordner", "Target folder", "Dossier cible"});
            auto* format = Named<QComboBox>(batch, {"Zielformat", "Target format", "Format cible"});
            if (!source || !target || !format) return;
            if (stage == 1)
            {
                std::fprintf(stderr, "batch driver: the folders are typed\n");
                format->setCurrentIndex(format->findData(QStringLiteral(".jpg")));
                target->setText(Folders().at(1));
                source->setText(Folders().at(0));
                stage = 2;
                return;
            }
            // Started once both photos are listed: before, Start asks for a source folder.
            bool listed = false;
            for (QGroupBox* group : batch->findChildren<QGroupBox*>())
                listed = listed || group->title().endsWith(QLatin1String(": 2"));
            // The window's own start may clear the folders typed into it: typed again.
            static int looks = 0;
            if (!listed && ++looks % 25 == 0)
            {
                std::fprintf(stderr, "batch driver: no list from \"%s\", typed again\n",
                             qPrintable(source->text()));
                source->clear();
                stage = 1;
            }
            if (!listed) return;
            for (QPushButton* button : batch->findChildren<QPushButton*>())
                if (QStringList{"Starten", "Start", "Démarrer"}.contains(button->text()) &&
                    button->isEnabled())
                {
                    std::fprintf(stderr, "batch driver: run started\n");
                    g_armed = true;
                    timer->stop();
                    button->click();
                    return;
                }
        });
    timer->start(200);
}
Q_COREAPP_STARTUP_FUNCTION(Drive)
} // namespace

extern "C" int fsync(int fd)
{
    using Sync = int (*)(int);
    static const auto next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    static std::atomic<bool> sent{false};
    struct stat facts
    {
    };
    const bool kill = std::getenv("VELORIN_TEST_BATCH_SIGKILL") != nullptr;
    if ((kill || std::getenv("VELORIN_TEST_BATCH_SIGTERM")) && !sent.load() && ::fstat(fd, &facts) == 0 &&
        S_ISREG(facts.st_mode))
    {
        const std::string folder = TargetFolder();
        char link[64];
        char path[4096];
        std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
        const ssize_t length = ::readlink(link, path, sizeof(path) - 1);
        if (length > 0 && !folder.empty())
        {
            path[length] = '\0';
            if (std::strncmp(path, folder.c_str(), folder.size()) == 0 && path[folder.size()] == '/' &&
                !sent.exchange(true))
            {
                if (kill)
                {
                    std::fprintf(stderr, "batch driver: SIGKILL while %s is written\n", path);
                    std::raise(SIGKILL);
                }
                std::fprintf(stderr, "batch driver: SIGTERM at %lld ms while %s is written\n", Now(), path);
                std::raise(SIGTERM);
            }
        }
    }
    return next ? next(fd) : 0;
}

extern "C" int puts(const char* text)
{
    using Puts = int (*)(const char*);
    static const auto next = reinterpret_cast<Puts>(dlsym(RTLD_NEXT, "puts"));
    static std::atomic<bool> held{false};
    // The look's first line (only full-size looks write it).
    if (text && std::strncmp(text, "Velorins ---", 12) == 0 && std::getenv("VELORIN_TEST_BATCH_HOLD") &&
        g_armed.load() && !held.exchange(true))
    {
        std::fprintf(
            stderr, "batch driver: SIGTERM at %lld ms as the look begins, held until it is stopped\n", Now());
        std::raise(SIGTERM);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!g_stopAsked.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::fprintf(stderr, "batch driver: the look goes on (%s)\n",
                     g_stopAsked.load() ? "asked to stop" : "after 5 s");
    }
    return next ? next(text) : 0;
}

// A start ended in its first moments: with VELORIN_TEST_SIGTERM_AT_LOAD the program gets SIGTERM as
// this library is loaded, before the program's own initialisers and main run; with
// VELORIN_TEST_SIGTERM_AT_SEGMENT once its single-instance segment has been made. The variable goes
// at once, so that the decode helpers do not inherit it.
__attribute__((constructor)) void SignalAsTheProgramLoads()
{
    if (!std::getenv("VELORIN_TEST_SIGTERM_AT_LOAD")) return;
    ::unsetenv("VELORIN_TEST_SIGTERM_AT_LOAD");
    std::fprintf(stderr, "batch driver: SIGTERM at %lld ms as the program loads\n", Now());
    std::raise(SIGTERM);
}

extern "C" int shmget(key_t key, size_t size, int flags)
{
    using Get = int (*)(key_t, size_t, int);
    static const auto next = reinterpret_cast<Get>(dlsym(RTLD_NEXT, "shmget"));
    const int segment = next(key, size, flags);
    if (segment >= 0 && (flags & IPC_CREAT) && std::getenv("VELORIN_TEST_SIGTERM_AT_SEGMENT"))
    {
        ::unsetenv("VELORIN_TEST_SIGTERM_AT_SEGMENT");
        std::fprintf(stderr, "batch driver: SIGTERM at %lld ms as the segment is made\n", Now());
        std::raise(SIGTERM);
    }
    return segment;
}

namespace
{
// The load of the first photo's textures on a slow machine: with VELORIN_TEST_TEXTURES_SLOW each
// texture file takes 150 ms to open, and the program gets SIGTERM as the first one is opened.
void SlowTextureOpen(const char* path)
{
    static std::atomic<bool> signalled{false};
    if (!path || !std::getenv("VELORIN_TEST_TEXTURES_SLOW")) return;
    const std::string_view name(path);
    if (name.find("/textures/") == std::string_view::npos || !name.ends_with(".dat")) return;
    if (!signalled.exchange(true))
    {
        std::fprintf(stderr, "batch driver: SIGTERM at %lld ms as the textures load\n", Now());
        ::kill(::getpid(), SIGTERM);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

using OpenFunction = int (*)(const char*, int, ...);

int OpenThrough(OpenFunction next, const char* path, int flags, va_list arguments)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
    SlowTextureOpen(path);
    return next(path, flags, mode);
}
} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const int fd = OpenThrough(next, path, flags, arguments);
    va_end(arguments);
    return fd;
}

// On this system the same function as open, under its second name.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

// Watches what the program writes for the words by which it stops a calculation.
extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (buffer && count > 0 &&
        std::string_view(static_cast<const char*>(buffer), count)
                .find("the calculation under way is stopped") != std::string_view::npos)
        g_stopAsked = true;
    return next(fd, buffer, count);
}
