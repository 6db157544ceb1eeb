#include "mainwindow/hdrmainwindow.h"

#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"

// The window's calls into the post-processing and operator docks; each runs only while its dock
// exists.

void HDRMainWindow::savePostProcessingSections()
{
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->saveSectionStates();
}

void HDRMainWindow::resetHDROperators()
{
    if (m_pHDROperatorDock) m_pHDROperatorDock->resetAllOperators();
}
