/*
 * Creates the crop window and resets it on request, once it exists.
 */
#include "mainwindow/hdrmainwindow.h"
#include "tools/crop/cropwindow.h"

void HDRMainWindow::createCropWindow()
{
    m_pCropWindow = new CCropWindow(this);
}

void HDRMainWindow::resetCropWindow()
{
    if (m_pCropWindow) m_pCropWindow->Reset(true, false);
}
