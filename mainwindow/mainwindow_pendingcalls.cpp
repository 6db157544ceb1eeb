#include "mainwindow/hdrmainwindow.h"

#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"

#include <QDockWidget>

#include <iostream>

// Operations of the window and calls into docks that other parts of the program bring. Each says so
// on the console and changes nothing; the part that builds one replaces its body here. The dock calls
// run only while their dock exists, so they stay silent until it does.

void HDRMainWindow::savePostProcessingSections()
{
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->saveSectionStates();
}

void HDRMainWindow::resetHDROperators()
{
    if (m_pHDROperatorDock) m_pHDROperatorDock->resetAllOperators();
}
