#include "engine/core/task.h"

#include "engine/core/defs.h"
#include "engine/core/pool.h"
#include "engine/core/settings.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QVarLengthArray>

namespace
{
// Each thread has its own lists: the GUI thread and a worker (a batch run, a RAW preview) run
// stripes at the same time, and one's wait must neither take the other's tasks off the list
// (it would return while they still read its stack) nor wait for them. A wait empties its list
// and keeps the storage.
using TaskList = std::vector<MP_PoolJob<void>>;
thread_local TaskList g_taskLists[MP_MAX_TASKGROUPS];

bool ValidGroup(int group)
{
    return group >= 0 && group < MP_MAX_TASKGROUPS;
}

void Run(MP_TaskFunc func, TaskFuncParams tfp, TaskList& list)
{
    list.push_back(MP_StartOnPool([func, tfp] { func(tfp); }));
}

// A task this thread runs itself while it waits may start and wait for tasks of its own (the events
// of a progress report can draw a view): those go to a fresh list, and this wait is for the tasks it
// found. Waiting over the list itself would wait for the running task, and the list's storage
// could move under the loop.
void Wait(TaskList& list)
{
    TaskList found;
    found.swap(list);
    for (const MP_PoolJob<void>& job : found)
        job.waitForFinished();
    found.clear();
    if (list.empty()) list.swap(found);
}
} // namespace

void MP_RunTask(MP_TaskFunc func, TaskFuncParams tfp)
{
    Run(func, tfp, g_taskLists[0]);
}

void MP_RunTaskInGroup(MP_TaskFunc func, TaskFuncParams tfp, int group)
{
    if (ValidGroup(group)) Run(func, tfp, g_taskLists[group]);
}

void MP_WaitTasks()
{
    Wait(g_taskLists[0]);
}

void MP_WaitTaskGroup(int group)
{
    if (ValidGroup(group)) Wait(g_taskLists[group]);
}

void MP_StartTask(MP_TaskFunc func, TaskFuncParams tfp)
{
    if (!MP_UI_GetAbort()) MP_RunTask(func, tfp);
}

void MP_StartGroupTask(MP_TaskFunc func, TaskFuncParams tfp, int group)
{
    if (!MP_UI_GetAbort()) MP_RunTaskInGroup(func, tfp, group);
}

void MP_WaitForAllTasks()
{
    MP_WaitTasks();
}
void MP_WaitForTaskGroup(int group)
{
    MP_WaitTaskGroup(group);
}

int MP_PendingTasks(int group)
{
    return ValidGroup(group) ? static_cast<int>(g_taskLists[group].size()) : 0;
}

int MP_StripeEnd(int firstRow, int rows, int i, int n)
{
    const int end = firstRow + static_cast<int>(static_cast<double>(i) * rows / n);
    return end > firstRow + rows ? firstRow + rows : end;
}

int MP_StripeCount(int rows)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    if (threads == 1 || rows <= 1) return 1;
    const int wanted = std::clamp(rows / MP_MIN_STRIPE_ROWS, threads, MP_STRIPES_PER_THREAD * threads);
    return std::min(wanted, rows);
}

namespace
{
// One task per non-empty stripe of n stripes, started with the given start function.
template <typename Start>
void StartStripes(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows, Start start, int n)
{
    int stripeStart = firstRow;
    for (int i = 1; i <= n; ++i)
    {
        const int end = MP_StripeEnd(firstRow, rows, i, n);
        if (end > stripeStart)
        {
            tfp.y_start = stripeStart;
            tfp.y_end = end;
            tfp.stripe = i - 1;
            start(func, tfp);
        }
        stripeStart = end;
    }
}
} // namespace

void MP_RunStripes(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows)
{
    StartStripes(func, tfp, firstRow, rows, MP_StartTask, MP_StripeCount(rows));
    MP_WaitForAllTasks();
}

void MP_RunStripesOf(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows, int stripes)
{
    StartStripes(func, tfp, firstRow, rows, MP_StartTask, stripes < 1 ? 1 : stripes);
    MP_WaitForAllTasks();
}

void MP_RunGroupStripes(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows, int group)
{
    if (group < 0)
    {
        if (rows > 0 && !MP_UI_GetAbort())
        {
            tfp.y_start = firstRow;
            tfp.y_end = firstRow + rows;
            tfp.stripe = 0;
            func(tfp);
        }
        return;
    }
    StartStripes(
        func, tfp, firstRow, rows,
        [group](MP_TaskFunc f, TaskFuncParams t) { MP_StartGroupTask(f, t, group); }, MP_StripeCount(rows));
    MP_WaitForTaskGroup(group);
}

namespace
{
// The parts of a block operation of `bytes` bytes on the engine's threads: one per thread, each at
// least kMinPart bytes, ends rounded down to `align`; fewer than two when it should stay whole.
struct BytePart
{
    std::size_t begin;
    std::size_t end;
};
QVarLengthArray<BytePart, 64> SplitBytes(std::size_t bytes, std::size_t align)
{
    constexpr std::size_t kMinPart = std::size_t(4) << 20;
    const std::size_t threads = static_cast<std::size_t>(std::max(1, MP_UI_GetThreadCount()));
    const std::size_t parts = threads == 1 ? 1 : std::min<std::size_t>(threads, bytes / kMinPart);
    QVarLengthArray<BytePart, 64> split;
    if (parts < 2) return split;
    std::size_t begin = 0;
    for (std::size_t k = 1; k <= parts; ++k)
    {
        const std::size_t end = k == parts ? bytes : (bytes * k / parts) / align * align;
        if (end > begin) split.append({begin, end});
        begin = end > begin ? end : begin;
    }
    return split;
}

void CopyPartTask(char* to, const char* from, std::size_t bytes)
{
    std::memcpy(to, from, bytes);
}

bool EqualPartTask(const char* a, const char* b, std::size_t bytes)
{
    return std::memcmp(a, b, bytes) == 0;
}
} // namespace

void MP_CopyBytes(void* to, const void* from, std::size_t bytes)
{
    if (bytes == 0 || to == from) return;
    const auto* f = static_cast<const char*>(from);
    auto* t = static_cast<char*>(to);
    const bool apart = t + bytes <= f || f + bytes <= t;
    // The parts end on 64-byte lines so that no two threads write one line.
    const QVarLengthArray<BytePart, 64> parts =
        apart ? SplitBytes(bytes, 64) : QVarLengthArray<BytePart, 64>();
    if (parts.size() < 2)
    {
        std::memmove(to, from, bytes);
        return;
    }
    QVarLengthArray<MP_PoolJob<void>, 64> jobs;
    for (const BytePart& p : parts)
        jobs.append(MP_StartOnPool([t, f, p] { CopyPartTask(t + p.begin, f + p.begin, p.end - p.begin); }));
    for (const MP_PoolJob<void>& job : jobs)
        job.waitForFinished();
}

bool MP_EqualBytes(const void* a, const void* b, std::size_t bytes)
{
    if (bytes == 0 || a == b) return true;
    const auto* x = static_cast<const char*>(a);
    const auto* y = static_cast<const char*>(b);
    // The comparison only reads: the parts may end anywhere.
    const QVarLengthArray<BytePart, 64> parts = SplitBytes(bytes, 1);
    if (parts.size() < 2) return std::memcmp(a, b, bytes) == 0;
    QVarLengthArray<MP_PoolJob<bool>, 64> jobs;
    for (const BytePart& p : parts)
        jobs.append(
            MP_StartOnPool([x, y, p] { return EqualPartTask(x + p.begin, y + p.begin, p.end - p.begin); }));
    bool equal = true;
    for (const MP_PoolJob<bool>& job : jobs)
        equal = job.result() && equal;
    return equal;
}
