// The worker job pool: batches of at most the maximum, in list order.
#include "document/jobpool.h"

#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <vector>

namespace
{
constexpr int kProbeKind = 6; // no operation uses this kind

// Probe runs on several job threads at once, so the counters it shares are atomic. The test bodies
// read them only after Run has returned.
std::atomic<int> g_running{0};
std::atomic<int> g_mostRunning{0};
std::atomic<int> g_clock{0};
std::atomic<int> g_started{0}; // never goes down: a barrier that jobs leaving cannot undo

// Records when the job starts and ends; waits (boundedly) until m_iCount jobs have started.
void Probe(CAlignmentThread& job)
{
    const int now = ++g_running;
    ++g_started;
    int most = g_mostRunning.load();
    // A failed exchange reloads most with the value another thread stored, so the loop ends once
    // the recorded peak is at least this job's count.
    while (now > most && !g_mostRunning.compare_exchange_weak(most, now))
    {
    }
    // Start and end take successive ticks of one shared clock, so no two are equal and a strict
    // less-than between jobs proves that one ended before the other began.
    job.m_iLeft = g_clock++;
    QElapsedTimer timer;
    timer.start();
    // The time limit turns a pool that starts too few jobs into a failed expectation instead of a
    // hang.
    while (g_started.load() < job.m_iCount && timer.elapsed() < 3000)
        QThread::msleep(1);
    job.m_iRight = g_clock++;
    --g_running;
}

class JobPool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldParallel = MP_UI_GetParallelJobs();
        // The routine table and the parallel setting outlive a test, so both old values are kept
        // for TearDown.
        m_oldRoutine = SetJobRoutine(kProbeKind, Probe);
        g_running = g_mostRunning = g_clock = g_started = 0;
    }
    void TearDown() override
    {
        SetJobRoutine(kProbeKind, m_oldRoutine);
        MP_UI_SetParallelJobs(m_oldParallel);
    }
    int m_oldParallel = 0;
    JobRoutine m_oldRoutine = nullptr;
};

TEST_F(JobPool, FortyJobsRunThirtyTwoThenEight)
{
    MP_UI_SetParallelJobs(1);
    CAlignmentThreadPool pool(40);
    EXPECT_EQ(pool.MaxJobs(), 32);
    // The first 32 jobs hold each other until all of them have started. The last eight wait for
    // 40, which is 32 already counted plus all eight, so they too must overlap.
    for (int i = 0; i < 40; ++i)
        pool.AddJob(kProbeKind)->m_iCount = i < 32 ? 32 : 40;
    pool.Run();
    EXPECT_EQ(g_mostRunning.load(), 32);
    const auto& jobs = pool.Jobs();
    for (int i = 0; i < 32; ++i)
        for (int j = 32; j < 40; ++j)
            EXPECT_LT(jobs[i]->m_iRight, jobs[j]->m_iLeft) << i << " before " << j;
    for (const CAlignmentThread* job : jobs)
        EXPECT_TRUE(job->isFinished());
}

TEST_F(JobPool, WithoutParallelJobsOneAfterAnotherInListOrder)
{
    MP_UI_SetParallelJobs(0);
    CAlignmentThreadPool pool(8);
    EXPECT_EQ(pool.MaxJobs(), 1);
    for (int i = 0; i < 5; ++i)
        pool.AddJob(kProbeKind);
    pool.Run();
    EXPECT_EQ(g_mostRunning.load(), 1);
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_LT(pool.Jobs()[i]->m_iRight, pool.Jobs()[i + 1]->m_iLeft);
}

TEST_F(JobPool, NoLimitEmptyPoolsAndUnknownKinds)
{
    MP_UI_SetParallelJobs(1);
    CAlignmentThreadPool empty(4);
    empty.Run(); // returns at once

    // A maximum of 0 means no limit: six jobs that wait for each other can only reach a peak of
    // six if they share one batch.
    CAlignmentThreadPool unlimited(0);
    for (int i = 0; i < 6; ++i)
        unlimited.AddJob(kProbeKind)->m_iCount = 6;
    unlimited.Run();
    EXPECT_EQ(g_mostRunning.load(), 6);

    CAlignmentThreadPool unknown(2);
    // No routine is set for kind 77, yet the job must still run to its end and leave a result of
    // 0.
    CAlignmentThread* job = unknown.AddJob(77);
    EXPECT_EQ(job->m_iTag, -1);
    EXPECT_EQ(job->m_fScoreAfter, 1.0f);
    unknown.Run();
    EXPECT_TRUE(job->isFinished());
    EXPECT_EQ(job->m_iResult, 0);
    unknown.DeleteAll();
    EXPECT_TRUE(unknown.Jobs().isEmpty());
}
} // namespace
