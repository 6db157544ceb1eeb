#pragma once

#include "helper/racecheck.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

// Starts work on Qt's global pool. What the caller wrote before is the work's to read, and what
// the work wrote is the caller's once it has waited and called MP_PoolJoined with the same token.
template <typename Work> auto MP_StartOnPool(const void* token, Work work)
{
    RaceCheckRelease(token);
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [token, work = std::move(work)]
                             {
                                 RaceCheckAcquire(token);
                                 if constexpr (std::is_void_v<decltype(work())>)
                                 {
                                     work();
                                     RaceCheckRelease(token);
                                 }
                                 else
                                 {
                                     auto result = work();
                                     RaceCheckRelease(token);
                                     return result;
                                 }
                             });
}

// After waiting for the work started with token.
inline void MP_PoolJoined(const void* token)
{
    RaceCheckAcquire(token);
}
