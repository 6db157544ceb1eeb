// Put in front of the program with LD_PRELOAD by a test, as a user at the screen: with
// VELORIN_TEST_BATCH="<source folder>|<target folder>" it opens the batch window once the main window
// shows, types the two folders, chooses JPEG and starts the run. With VELORIN_TEST_BATCH_SIGTERM set
// as well, the program gets SIGTERM the moment the first result's file in the target folder goes to
// the disk (its fsync), that is while a result is written. With VELORIN_TEST_BATCH_HOLD set instead,
// it gets SIGTERM as the first look begins, and the look is held there for 6 s: past the 4 s after
// which the end stops a calculation still under way.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QStringList Folders()
{
    return qEnvironmentVariable("VELORIN_TEST_BATCH").split(QLatin1Char('|'));
}

// The control of that name in any of the program's languages (German, English, French).
template <typename T> T* Named(QWidget* parent, const QStringList& names)
{
    for (T* widget : parent->findChildren<T*>())
        if (names.contains(widget->accessibleName())) return widget;
    return nullptr;
}

void Drive()
{
    // The decode helper and every other process without the program's windows.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || Folders().size() != 2) return;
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
    const char* target = std::getenv("VELORIN_TEST_BATCH");
    const char* bar = target ? std::strchr(target, '|') : nullptr;
    struct stat facts
    {
    };
    if (bar && std::getenv("VELORIN_TEST_BATCH_SIGTERM") && !sent.load() && ::fstat(fd, &facts) == 0 &&
        S_ISREG(facts.st_mode))
    {
        char link[64];
        char path[4096];
        std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
        const ssize_t length = ::readlink(link, path, sizeof(path) - 1);
        const std::size_t folder = std::strlen(bar + 1);
        if (length > 0)
        {
            path[length] = '\0';
            if (std::strncmp(path, bar + 1, folder) == 0 && path[folder] == '/' && !sent.exchange(true))
            {
                std::fprintf(stderr, "batch driver: SIGTERM while %s is written\n", path);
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
    // The look's first line (the batch's looks are the only full-size ones here).
    if (text && std::strncmp(text, "Velorins ---", 12) == 0 && std::getenv("VELORIN_TEST_BATCH_HOLD") &&
        !held.exchange(true))
    {
        std::fprintf(stderr, "batch driver: SIGTERM as the look begins, held for 6 s\n");
        std::raise(SIGTERM);
        ::sleep(6);
    }
    return next ? next(text) : 0;
}
