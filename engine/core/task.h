#pragma once

#include <cstddef>
#include <cstdint>

struct Params;

// The block handed by value to every engine task.
struct TaskFuncParams
{
    std::int32_t x_start = 0;
    std::int32_t x_end = 0;
    std::int32_t y_start = 0;
    std::int32_t y_end = 0;
    std::int32_t int_arg1 = 0;
    std::int32_t int_arg2 = 0;
    float* float_arg1 = nullptr;
    float* float_arg2 = nullptr;
    Params* params = nullptr;
    void* task_data = nullptr;
    // Set by the stripe runners: the index 0..n-1 of this task's stripe among the n they cut, so that
    // a task can take its own slot of a scratch block sized for n stripes.
    std::int32_t stripe = 0;
};

using MP_TaskFunc = void (*)(TaskFuncParams);

// Underlying operations: list 0 is the main list, groups 0..31 serve parallel jobs.
void MP_RunTask(MP_TaskFunc func, TaskFuncParams tfp);
void MP_RunTaskInGroup(MP_TaskFunc func, TaskFuncParams tfp, int group);
void MP_WaitTasks();
void MP_WaitTaskGroup(int group);

// Entry names used by callers; the Start names start nothing while the abort switch is set.
void MP_StartTask(MP_TaskFunc func, TaskFuncParams tfp);
void MP_StartGroupTask(MP_TaskFunc func, TaskFuncParams tfp, int group);
void MP_WaitForAllTasks();
void MP_WaitForTaskGroup(int group);

// Copies `bytes` from `from` to `to` as memmove does. A large copy between blocks apart goes in
// parts on the engine's threads (one thread does not fill the memory's bandwidth, and the pages of
// a fresh destination are then faulted in by all of them); overlapping or small copies go in one
// memmove. Every byte is copied, whatever the abort switch says, and the lists of the task
// runners are left alone (MP_MT_CopyRGB48 is the picture copy that stops at the abort switch).
void MP_CopyBytes(void* to, const void* from, std::size_t bytes);
// Whether the two blocks hold the same `bytes` bytes, as memcmp tells; a large comparison goes in
// parts on the engine's threads, whatever the abort switch says.
bool MP_EqualBytes(const void* a, const void* b, std::size_t bytes);

// Number of futures pending in a list (for diagnostics and tests).
int MP_PendingTasks(int group);

// The stripe rule: cuts rows [firstRow, firstRow + rows) into MP_StripeCount(rows) stripes,
// starts one task per non-empty stripe with y_start/y_end and stripe set, and waits for all of them.
// With a group of 0 or more the group's list is used; a negative group runs the stripes
// directly on the calling thread.
void MP_RunStripes(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows);
// The same with a given number of stripes (below 1 counts as 1). Callers that size scratch per
// stripe take the count once and pass it here, so a thread count changed meanwhile cannot
// outgrow their block.
void MP_RunStripesOf(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows, int stripes);
void MP_RunGroupStripes(MP_TaskFunc func, TaskFuncParams tfp, int firstRow, int rows, int group);

// How many stripes the stripe rule cuts `rows` rows into: one with a single thread; otherwise
// about four per thread, so that a thread finishing early takes on more work, but never fewer
// than one per thread nor (where that allows) stripes below MP_MIN_STRIPE_ROWS rows; never more
// than the rows.
constexpr int MP_STRIPES_PER_THREAD = 4;
constexpr int MP_MIN_STRIPE_ROWS = 8;
int MP_StripeCount(int rows);

// The end row of stripe i (1..n) of the stripe rule.
int MP_StripeEnd(int firstRow, int rows, int i, int n);
