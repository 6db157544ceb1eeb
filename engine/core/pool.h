#pragma once

#include "helper/racecheck.h"

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

// Work on Qt's global pool. Its start and end go through standard synchronisation, and the one
// hand-over inside Qt's pool is marked, so a thread-sanitizer run sees every edge between the
// caller and the work (it sees none inside Qt's library, which is not built with it).
namespace mp_pool_detail
{
template <typename T> struct State
{
    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::optional<T> value;
};
template <> struct State<void>
{
    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
};

template <typename T> class Job : public QRunnable
{
public:
    explicit Job(std::shared_ptr<State<T>> state) : m_state(std::move(state)) {}
    virtual void Work() = 0;
    void run() override
    {
        RaceCheckAcquire(this);
        {
            std::lock_guard lock(m_state->mutex);
            m_state->started.store(true);
        }
        Work();
        {
            // Under the lock, so that a waiter between its test and its sleep cannot miss the end.
            std::lock_guard lock(m_state->mutex);
            m_state->done.store(true);
        }
        m_state->ended.notify_all();
    }

protected:
    std::shared_ptr<State<T>> m_state;
};

template <typename T, typename Fn> class JobOf final : public Job<T>
{
public:
    JobOf(std::shared_ptr<State<T>> state, Fn fn) : Job<T>(std::move(state)), m_fn(std::move(fn)) {}
    void Work() override
    {
        if constexpr (std::is_void_v<T>)
            m_fn();
        else
            this->m_state->value.emplace(m_fn());
    }

private:
    Fn m_fn;
};
} // namespace mp_pool_detail

template <typename T> class MP_PoolJob
{
public:
    MP_PoolJob() = default;
    MP_PoolJob(std::shared_ptr<mp_pool_detail::State<T>> state, mp_pool_detail::Job<T>* job)
        : m_state(std::move(state)), m_job(job)
    {
    }

    // A job no pool thread has begun runs here, as Qt's futures do: a waiting pool thread would
    // otherwise wait for work queued behind it, forever when the pool has one thread.
    void waitForFinished() const
    {
        if (!m_state || m_state->done.load()) return;
        std::unique_lock lock(m_state->mutex);
        // The job marks its start under the lock: until then it is alive and queued or being taken,
        // so the pointer is still its own and no later job's at the same address.
        if (!m_state->started.load() && QThreadPool::globalInstance()->tryTake(m_job))
        {
            lock.unlock();
            m_job->run();
            delete m_job;
            return;
        }
        m_state->ended.wait(lock, [this] { return m_state->done.load(); });
    }

    T result() const requires(!std::is_void_v<T>)
    {
        waitForFinished();
        return *m_state->value;
    }

private:
    std::shared_ptr<mp_pool_detail::State<T>> m_state;
    mp_pool_detail::Job<T>* m_job = nullptr;
};

// What the caller wrote before is the work's to read, and what the work wrote is the caller's
// once waitForFinished (or result) has returned.
template <typename Fn> auto MP_StartOnPool(Fn fn)
{
    using T = std::invoke_result_t<Fn&>;
    auto state = std::make_shared<mp_pool_detail::State<T>>();
    auto* job = new mp_pool_detail::JobOf<T, Fn>(state, std::move(fn));
    RaceCheckRelease(job);
    QThreadPool::globalInstance()->start(job);
    return MP_PoolJob<T>(std::move(state), job);
}
