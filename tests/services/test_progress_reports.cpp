// The event rounds of a calculation's progress reports on the GUI thread: they keep the progress
// window's timers, the program's other timers wait for the end of the calculation, and a queued
// call can tell that it came inside one.
#include "services/progress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace
{
class SilentRun : public ProgressRun
{
public:
    void finish() override {}
};
} // namespace

TEST(ProgressReports, HoldTheProgramsTimersUntilTheCalculationHasEnded)
{
    SilentRun run;
    run.m_vSteps.push_back({22, 0.0f});
    QObject window;
    KeepTimersDuringProgressReports(&window);
    int windowTicks = 0, otherTicks = 0;
    bool queuedInside = false;
    auto* windowTimer = new QTimer(&window);
    QObject::connect(windowTimer, &QTimer::timeout, [&] { ++windowTicks; });
    QTimer otherTimer;
    QObject::connect(&otherTimer, &QTimer::timeout, [&] { ++otherTicks; });
    windowTimer->start(0);
    otherTimer.start(0);
    QObject other;
    QMetaObject::invokeMethod(
        &other, [&] { queuedInside = InsideProgressReport(); }, Qt::QueuedConnection);

    g_pProgressThread = &run;
    for (int i = 1; i <= 3; ++i)
        SetProgressFraction(22, 0.25f * float(i));
    g_pProgressThread = nullptr;
    EXPECT_GE(windowTicks, 1);
    EXPECT_EQ(otherTicks, 0);
    EXPECT_TRUE(queuedInside);
    EXPECT_FALSE(InsideProgressReport());

    QCoreApplication::processEvents();
    EXPECT_GE(otherTicks, 1);
}
