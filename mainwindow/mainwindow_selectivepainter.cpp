#include "mainwindow/hdrmainwindow.h"

#include "mainwindow/mainwindowseams.h"
#include "tools/selectivepainter/selectivepainter.h"

// The selective painter lives as long as the window: its masks and record are what every look
// applies after it closed, and the project saves them.
void HDRMainWindow::createSelectivePainter()
{
    m_pSeams->installSelectivePainterHost();
    m_pSelectivePainter = new CSelectivePainter(this);
    m_pSelectivePainter->setObjectName(QStringLiteral("selective_painter_window"));
    m_pSeams->installLookPainters();
}
