/*
 * Holds the neutral host and painters of a look run and the places where the real ones are
 * installed. A run calls LookHost() and LookPainters() without checking whether a window exists;
 * most neutral methods do nothing, while progress messages are still passed on.
 */
#include "looks/lookhost.h"

#include "helper/installedservice.h"

#include "services/progress.h"

void ILookHost::fitPreviewIfPending() {}
void ILookHost::enableSaveProject() {}
int ILookHost::incrementRunCounter()
{
    return 0;
}
void ILookHost::clearTimelineSelection() {}
void ILookHost::updateWindowTitle() {}
void ILookHost::applyLuminanceWeights() {}
// Both sizes are written even without a result, so a caller never reads them unset; neither
// pointer may be null.
const std::uint16_t* ILookHost::getSeriesResult(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}
bool ILookHost::hasStatistics() const
{
    return false;
}
void ILookHost::recordStatistic(const char*, int) {}
void ILookHost::refreshPreviewAfterAbort() {}
// The progress protocol is there without a main window, so a run's messages are never lost.
void ILookHost::sendProgressMessage(int step, const QString& text, int kind, float fraction)
{
    SendProgressMessage(step, text, kind, fraction);
}

int ILookPainters::calcSPEffects(const SSelectivePainterRun&, int)
{
    return 0;
}
// The destination is left as it was; nothing is copied over from the source.
int ILookPainters::applyStencils(int, int, const std::uint16_t*, std::uint16_t*)
{
    return 0;
}

namespace
{
InstalledService<ILookHost> g_host;
InstalledService<ILookPainters> g_painters;
} // namespace

ILookHost& LookHost()
{
    return g_host.get();
}

void SetLookHost(ILookHost* host)
{
    g_host.install(host);
}

ILookPainters& LookPainters()
{
    return g_painters.get();
}

void SetLookPainters(ILookPainters* painters)
{
    g_painters.install(painters);
}
