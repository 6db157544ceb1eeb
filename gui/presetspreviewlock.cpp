/*
 * One counter links all guards, and the timer is touched when the count leaves zero or returns to
 * it.
 */
#include "gui/presetspreviewlock.h"

#include <QPointer>
#include <QTimer>

namespace
{
unsigned int g_count = 0;
// QPointer turns null when the timer is destroyed, so a later guard skips it.
QPointer<QTimer> g_timer;
} // namespace

void SetPresetsPreviewTimer(QTimer* timer)
{
    g_timer = timer;
}

unsigned int PresetsPreviewLock::count()
{
    return g_count;
}

PresetsPreviewLock::PresetsPreviewLock()
{
    if (g_count == 0 && g_timer) g_timer->stop();
    ++g_count;
}

void PresetsPreviewLock::ReleasePresetsPreviewLock()
{
    if (g_count > 0) --g_count;
    if (g_count == 0 && g_timer) g_timer->start(20);
}
