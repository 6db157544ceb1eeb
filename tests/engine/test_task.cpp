#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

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
void Count(TaskFuncParams)
{
    g_calls++;
}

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

// The GUI thread and a worker run stripes at the same time: each wait is for its own tasks. Here a
// worker's task is held until the main thread's wait has returned; the 30 s is only the limit that
// turns a wait for the other's task into a failure rather than a hang.
TEST_F(TaskRunner, EachThreadWaitsForItsOwnTasksOnly)
{
    MP_SetThreadCount(4);
    struct Gate
    {
        std::mutex lock;
        std::condition_variable opened;
        bool open = false;
        std::atomic<bool> done{false};
    } gate;
    const MP_TaskFunc held = [](TaskFuncParams t)
    {
        auto* g = static_cast<Gate*>(t.task_data);
        std::unique_lock lock(g->lock);
        g->opened.wait_for(lock, std::chrono::seconds(30), [g] { return g->open; });
        g->done = true;
    };
    std::promise<void> started;
    std::promise<void> mainWaited;
    bool doneWhenWorkerWaited = false;
    std::thread worker(
        [&]
        {
            TaskFuncParams t;
            t.task_data = &gate;
            MP_StartTask(held, t);
            started.set_value();
            mainWaited.get_future().wait();
            MP_WaitForAllTasks();
            doneWhenWorkerWaited = gate.done;
        });
    started.get_future().wait();
    EXPECT_EQ(MP_PendingTasks(0), 0);
    MP_StartTask(Count, TaskFuncParams{});
    MP_WaitForAllTasks();
    EXPECT_EQ(g_calls.load(), 1);
    EXPECT_FALSE(gate.done) << "the main thread's wait waited for the worker's task";
    {
        std::lock_guard lock(gate.lock);
        gate.open = true;
    }
    gate.opened.notify_all();
    mainWaited.set_value();
    worker.join();
    EXPECT_TRUE(doneWhenWorkerWaited) << "the worker's wait returned before its task ended";
}

// A waiting thread runs a queued task of its own itself; that task may start and wait for tasks of
// its own (a progress report's events draw a view). Its wait is for those only: waiting for the
// tasks of the outer wait, itself among them, would never end. The pool's one thread is held by
// another thread's task, so that the main thread runs the queued task itself.
TEST_F(TaskRunner, AWaitInsideATaskTheWaiterRunsWaitsForItsOwnTasksOnly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(30); // a wait for itself hangs: the alarm ends it as a failure
            QThreadPool::globalInstance()->setMaxThreadCount(1);
            MP_SetThreadCount(4);
            static std::promise<void> held;
            static std::promise<void> release;
            static std::shared_future<void> released = release.get_future().share();
            std::thread holder(
                []
                {
                    MP_StartTask(
                        [](TaskFuncParams)
                        {
                            held.set_value();
                            released.wait();
                        },
                        TaskFuncParams{});
                    MP_WaitForAllTasks();
                });
            held.get_future().wait();
            MP_StartTask(
                [](TaskFuncParams)
                {
                    // Enough tasks that the list's storage grows under the outer wait.
                    for (int i = 0; i < 300; ++i)
                        MP_StartTask(Count, TaskFuncParams{});
                    MP_WaitForAllTasks();
                },
                TaskFuncParams{});
            MP_StartTask(Count, TaskFuncParams{});
            MP_WaitForAllTasks();
            const int calls = g_calls.load();
            release.set_value();
            holder.join();
            std::_Exit(calls == 301 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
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
        threads.emplace_back(
            [j, &records]
            {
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

// About four stripes per thread where the rows allow, never fewer than one per thread, never
// below eight rows where that still leaves one per thread, and one with a single thread.
TEST_F(TaskRunner, StripeCountFollowsThreadsAndRows)
{
    const struct
    {
        int threads, rows, stripes;
    } cases[] = {{1, 4000, 1}, {3, 4000, 12}, {8, 4000, 32}, {8, 100, 12},  {8, 20, 8},
                 {8, 5, 5},    {4, 10, 4},    {3, 0, 1},     {8, 65536, 32}};
    for (const auto& c : cases)
    {
        MP_SetThreadCount(c.threads);
        EXPECT_EQ(MP_StripeCount(c.rows), c.stripes) << c.threads << " threads, " << c.rows << " rows";
    }
}

namespace
{
struct IndexedRecord
{
    std::mutex lock;
    std::vector<std::tuple<int, int, int>> stripes; // index, start, end
    std::vector<std::atomic<int>> rowHits;
    explicit IndexedRecord(int rows) : rowHits(rows) {}
};

void RecordIndexedStripe(TaskFuncParams tfp)
{
    auto* rec = static_cast<IndexedRecord*>(tfp.task_data);
    {
        std::lock_guard<std::mutex> guard(rec->lock);
        rec->stripes.emplace_back(tfp.stripe, tfp.y_start, tfp.y_end);
    }
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        rec->rowHits[y]++;
}

// Every row once, stripes numbered 0..n-1 from the top, each the cut MP_StripeEnd gives.
void ExpectIndexedCut(IndexedRecord& rec, int firstRow, int rows, int n)
{
    std::sort(rec.stripes.begin(), rec.stripes.end());
    ASSERT_EQ(rec.stripes.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        const auto [index, start, end] = rec.stripes[i];
        EXPECT_EQ(index, i);
        EXPECT_EQ(start, i == 0 ? firstRow : MP_StripeEnd(firstRow, rows, i, n));
        EXPECT_EQ(end, MP_StripeEnd(firstRow, rows, i + 1, n));
        EXPECT_LT(start, end);
    }
    for (int y = 0; y < static_cast<int>(rec.rowHits.size()); ++y)
        EXPECT_EQ(rec.rowHits[y].load(), y >= firstRow && y < firstRow + rows ? 1 : 0) << y;
}
} // namespace

TEST_F(TaskRunner, StripesCarryTheirIndexAndCoverEveryRowOnce)
{
    for (int threads : {1, 3, 8})
        for (int rows : {7, 301, 4000})
        {
            MP_SetThreadCount(threads);
            const int n = MP_StripeCount(rows);
            {
                IndexedRecord rec(rows + 3);
                TaskFuncParams tfp;
                tfp.task_data = &rec;
                MP_RunStripes(RecordIndexedStripe, tfp, 3, rows);
                ExpectIndexedCut(rec, 3, rows, n);
            }
            {
                IndexedRecord rec(rows + 3);
                TaskFuncParams tfp;
                tfp.task_data = &rec;
                MP_RunGroupStripes(RecordIndexedStripe, tfp, 3, rows, 5);
                ExpectIndexedCut(rec, 3, rows, n);
            }
            {
                // A given count: the same numbering, whatever the thread count.
                IndexedRecord rec(rows + 3);
                TaskFuncParams tfp;
                tfp.task_data = &rec;
                MP_RunStripesOf(RecordIndexedStripe, tfp, 3, rows, 6);
                ExpectIndexedCut(rec, 3, rows, std::min(6, rows));
            }
        }
}

// The parallel copy gives memmove's bytes for blocks apart and overlapping, odd sizes and offsets,
// any thread count, and copies everything while the abort switch is set (callers copy a finished
// result and rely on getting it whole). The blocks come from MP_AllocLarge, as the heads' do.
TEST_F(TaskRunner, CopyBytesGivesMemmovesBytesWhateverTheSplit)
{
    constexpr std::size_t MB = std::size_t(1) << 20;
    const struct
    {
        std::size_t bytes;
        std::ptrdiff_t shift; // overlapping: destination minus source in one block; 0: two blocks
        int threads;
        bool abort;
    } cases[] = {
        {0, 0, 8, false},
        {1, 0, 8, false},
        {9 * MB + 37, 0, 1, false},
        {9 * MB + 37, 0, 8, false},
        {33 * MB + 5, 0, 15, true},
        {12 * MB + 3, 4097, 8, false},
        {12 * MB + 3, -4097, 8, false},
        {12 * MB, 1, 8, true},
    };
    for (const auto& c : cases)
    {
        MP_SetThreadCount(c.threads);
        const std::size_t reach = static_cast<std::size_t>(c.shift < 0 ? -c.shift : c.shift);
        const std::size_t total = c.bytes + reach + 16;
        auto* block = static_cast<unsigned char*>(MP_AllocLarge(total));
        auto* other = static_cast<unsigned char*>(MP_AllocLarge(total));
        ASSERT_TRUE(block && other);
        for (std::size_t i = 0; i < total; ++i)
            block[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
        std::memset(other, 0, total);
        unsigned char* from = block + 3 + (c.shift < 0 ? reach : 0);
        unsigned char* to = c.shift == 0 ? other + 5 : from + c.shift;
        // memmove on copies of both blocks gives what the copy must leave.
        std::vector<unsigned char> wantBlock(block, block + total), wantOther(other, other + total);
        unsigned char* wantTo =
            c.shift == 0 ? wantOther.data() + (to - other) : wantBlock.data() + (to - block);
        std::memmove(wantTo, wantBlock.data() + (from - block), c.bytes);
        MP_UI_SetAbort(c.abort ? 1 : 0);
        MP_CopyBytes(to, from, c.bytes);
        MP_UI_SetAbort(0);
        EXPECT_TRUE(std::equal(wantBlock.begin(), wantBlock.end(), block) &&
                    std::equal(wantOther.begin(), wantOther.end(), other))
            << c.bytes << " bytes, shift " << c.shift << ", " << c.threads << " threads";
        std::free(block);
        std::free(other);
    }
}

// The parallel comparison tells what memcmp tells: one byte off at the start, at a part's edge, in
// the middle or at the end of a large block, at 1 to 15 threads and with the abort switch on.
TEST_F(TaskRunner, EqualBytesTellsWhatMemcmpTells)
{
    constexpr std::size_t MB = std::size_t(1) << 20;
    const std::size_t bytes = 33 * MB + 5;
    std::vector<unsigned char> a(bytes), b;
    for (std::size_t i = 0; i < bytes; ++i)
        a[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    b = a;
    const std::size_t offs[] = {0, bytes / 8, bytes / 8 - 1, bytes / 2, bytes - 1};
    for (int threads : {1, 2, 8, 15})
        for (bool abort : {false, true})
        {
            SCOPED_TRACE(testing::Message() << threads << " threads, abort " << abort);
            MP_SetThreadCount(threads);
            MP_UI_SetAbort(abort ? 1 : 0);
            EXPECT_TRUE(MP_EqualBytes(a.data(), b.data(), bytes));
            EXPECT_TRUE(MP_EqualBytes(a.data(), b.data(), 0));
            for (std::size_t off : offs)
            {
                b[off] ^= 1;
                EXPECT_FALSE(MP_EqualBytes(a.data(), b.data(), bytes)) << "byte " << off;
                EXPECT_EQ(MP_EqualBytes(a.data(), b.data(), off), true) << "the bytes before " << off;
                b[off] ^= 1;
            }
            MP_UI_SetAbort(0);
        }
}
