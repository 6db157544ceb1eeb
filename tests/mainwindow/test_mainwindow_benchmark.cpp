// The speed benchmark from the main window: its menu entry runs the window made at start-up, which
// reads the system and OpenCL texts of the main window, and a project reset closes it.
// VELORIN_SCREENSHOT names a file for the window after a whole run on the real clock (under xvfb-run).
#include "mainwindow/hdrmainwindow.h"

#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/opencl/openclmanager.h"
#include "gui/modalseam.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/batch/benchmarkwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace
{
// Keeps the event loop turning for the given time, so that timers fire as in the running program.
// Each call is limited to 20 ms, so a steady stream of events cannot hold the loop far beyond the
// deadline.
void ProcessEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

TEST(MainWindowBenchmark, MenuRunsTheWindowAndAProjectResetClosesIt)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    EXPECT_EQ(window->getSystemInfoText(), "Test system");
    EXPECT_EQ(window->getOpenCLVersionText(), GetOpenCLManager()->GetStatusText());
    // Looked up among the direct children only: the window must exist from the start, belong to
    // the main window and still be hidden.
    auto* bench = window->findChild<HDRBenchmarkWindow*>("benchmark_window", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(bench);
    EXPECT_FALSE(bench->isVisible());
    int frames = 0;
    bench->SetRunner(
        [&](const char*, int, int, std::uint16_t*, std::uint16_t*, int, int, Params*)
        {
            ++frames;
            return 0;
        });

    // Starts as false and is set only inside the hook, so it also proves that the menu entry ran
    // the dialog.
    bool closedByReset = false;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            EXPECT_EQ(&dialog, bench);
            dialog.show();
            // Gives the frame timer time to tick before its state and the result text are checked.
            ProcessEventsFor(300);
            EXPECT_TRUE(bench->FrameTimer() && bench->FrameTimer()->isActive());
            EXPECT_TRUE(bench->ResultHtml().contains("Test system - "));
            // The reset comes while the dialog is still open; it must both hide the window and
            // remove the frame timer.
            window->resetProject();
            closedByReset = !dialog.isVisible() && !bench->FrameTimer();
            return dialog.result();
        });
    // The output is captured around the command to make sure that it does not merely print a "not
    // built" notice.
    testing::internal::CaptureStdout();
    window->benchmarkAct->trigger();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("not built"), std::string::npos) << out;
    EXPECT_TRUE(closedByReset);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(window->hdrStatistic()->counter("m_iBenchmarkOpened"), 1);

    // Stopped means stopped: no frame runs after the window closed.
    const int after = frames;
    ProcessEventsFor(50);
    EXPECT_EQ(frames, after);
}

TEST(MainWindowBenchmark, WholeRunOnTheRealClockForTheScreenshot)
{
    const QByteArray path = qgetenv("VELORIN_SCREENSHOT");
    if (path.isEmpty()) GTEST_SKIP() << "a run of 26 seconds, only for the screenshot";
    TestSupport::FreshHome home;
    MP_InitEngine("", QThread::idealThreadCount());
    // As the user sees it: the German texts.
    QTranslator german;
    ASSERT_TRUE(german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"));
    // The translator is installed before the window is built, so that texts set during
    // construction are German too.
    QCoreApplication::installTranslator(&german);
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->show();
    auto* bench = window->findChild<HDRBenchmarkWindow*>("benchmark_window", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(bench);
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            dialog.show();
            ProcessEventsFor(26000);
            EXPECT_TRUE(bench->ResultHtml().contains("Star100.png")) << "the score with its stars";
            EXPECT_GT(bench->Marks(), 0.0);
            // The needle must have moved up from -120 degrees.
            EXPECT_GT(bench->View()->NeedleAngle(), -120.0f);
            dialog.grab().save(QString::fromLocal8Bit(path));
            bench->exitClicked();
            return dialog.result();
        });
    window->benchmarkAct->trigger();
    EXPECT_FALSE(bench->isVisible());
    // Removed again, so that later tests in the same process compare untranslated texts.
    QCoreApplication::removeTranslator(&german);
}
