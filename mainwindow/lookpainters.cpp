/*
 * Registers the window's stencil painter as the current look painters and sends its stamps through
 * the engine from source to destination, holding the engine mutex throughout.
 */
#include "mainwindow/lookpainters.h"

#include "engine/core/dispatcher.h"
#include "engine/stencil/stencil.h"
#include "tools/crop/stencilpainter.h"

#include <QMutexLocker>

MainWindowLookPainters::MainWindowLookPainters(CStencilPainter* stencils) : m_pStencils(stencils)
{
    SetLookPainters(this);
}

MainWindowLookPainters::~MainWindowLookPainters()
{
    // Another instance may have been installed since; clearing without this test would unregister
    // that one.
    if (&LookPainters() == this) SetLookPainters(nullptr);
}

int MainWindowLookPainters::applyStencils(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination)
{
    // QPointer turns null once the stencil painter is destroyed, so a late look run ends here.
    if (!m_pStencils || !source || !destination || width < 1 || height < 1) return 0;
    QMutexLocker lock(&MP_EngineMutex());
    const SStencilArrays& a = m_pStencils->FillStencilArrays();
    // Positions are relative, so the same stencils fit the preview and the full-size image.
    MP_ApplyStencils(a.count, a.targetX, a.targetY, a.radius, a.sourceX, a.sourceY, width, height, destination,
                     source);
    return 0;
}
