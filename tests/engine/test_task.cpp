#include "engine/mp_settings.h"
#include "engine/mp_task.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace
{
struct Record
{
    std::mutex lock;
    std::vector<std::pair<int, int>> stripes;
    std::vector<std::atomic<int>> rowHits;
    explicit Record(int rows) : rowHits(rows) {}
};

void RecordStripe(TaskFuncParams tfp)
{
    auto* rec = static_cast<Record*>(tfp.task_data);
    {
        std::lock_guard<std::mutex> guard(rec->lock);
        rec->stripes.emplace_back(tfp.y_start, tfp.y_end);
    }
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        rec->rowHits[y]++;
}

std::atomic<int> g_calls{0};
void Count(TaskFuncParams) { g_calls++; }

class TaskRunner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetAbort(0);
        g_calls = 0;
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_SetThreadCount(1);
    }
};
} // namespace

TEST_F(TaskRunner, StripesCoverRowsWithoutGapOrOverlap)
{
    MP_SetThreadCount(4);
    Record rec(10);
    TaskFuncParams tfp;
    tfp.task_data = &rec;
    MP_RunStripes(RecordStripe, tfp, 0, 10);
    std::sort(rec.stripes.begin(), rec.stripes.end());
    const std::vector<std::pair<int, int>> expected = {{0, 2}, {2, 5}, {5, 7}, {7, 10}};
    EXPECT_EQ(rec.stripes, expected);
}

TEST_F(TaskRunner, MoreThreadsThanRowsProcessEachRowOnce)
{
    for (int threads : {1, 3, 7, 16, 64})
    {
        MP_SetThreadCount(threads);
        Record rec(5);
        TaskFuncParams tfp;
        tfp.task_data = &rec;
        MP_RunStripes(RecordStripe, tfp, 0, 5);
        for (auto& hits : rec.rowHits)
            EXPECT_EQ(hits.load(), 1) << threads;
        EXPECT_LE(rec.stripes.size(), 5u);
    }
}

TEST_F(TaskRunner, ZeroThreadCountBecomesOne)
{
    MP_SetThreadCount(0);
    EXPECT_EQ(MP_UI_GetThreadCount(), 1);
    Record rec(0);
    TaskFuncParams tfp;
    tfp.task_data = &rec;
    MP_RunStripes(RecordStripe, tfp, 0, 0);
    EXPECT_TRUE(rec.stripes.empty());
}

TEST_F(TaskRunner, ManyTasksBeforeOneWait)
{
    for (int i = 0; i < 300; ++i)
        MP_StartTask(Count, TaskFuncParams{});
    EXPECT_EQ(MP_PendingTasks(0), 300);
    MP_WaitForAllTasks();
    EXPECT_EQ(g_calls.load(), 300);
    EXPECT_EQ(MP_PendingTasks(0), 0);
}

TEST_F(TaskRunner, AbortSwitchStartsNothing)
{
    MP_UI_SetAbort(1);
    MP_StartTask(Count, TaskFuncParams{});
    MP_StartGroupTask(Count, TaskFuncParams{}, 3);
    EXPECT_EQ(MP_PendingTasks(0), 0);
    MP_WaitForAllTasks();
    MP_WaitForTaskGroup(3);
    MP_SetThreadCount(4);
    Record rec(8);
    TaskFuncParams tfp;
    tfp.task_data = &rec;
    MP_RunStripes(RecordStripe, tfp, 0, 8);
    EXPECT_EQ(g_calls.load(), 0);
    EXPECT_TRUE(rec.stripes.empty());
}

TEST_F(TaskRunner, GroupsWaitIndependently)
{
    MP_SetThreadCount(3);
    constexpr int jobs = 6;
    std::vector<Record*> records;
    for (int j = 0; j < jobs; ++j)
        records.push_back(new Record(100));
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back([j, &records] {
            for (int pass = 0; pass < 20; ++pass)
            {
                TaskFuncParams tfp;
                tfp.task_data = records[j];
                MP_RunGroupStripes(RecordStripe, tfp, 0, 100, j + 1);
            }
        });
    for (auto& t : threads)
        t.join();
    for (Record* rec : records)
    {
        for (auto& hits : rec->rowHits)
            EXPECT_EQ(hits.load(), 20);
        delete rec;
    }
}

TEST_F(TaskRunner, NegativeSlotRunsOnCallingThread)
{
    Record rec(6);
    TaskFuncParams tfp;
    tfp.task_data = &rec;
    MP_RunGroupStripes(RecordStripe, tfp, 2, 4, -1);
    ASSERT_EQ(rec.stripes.size(), 1u);
    EXPECT_EQ(rec.stripes[0], std::make_pair(2, 6));
}
