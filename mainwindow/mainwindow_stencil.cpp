#include "mainwindow/hdrmainwindow.h"

#include "mainwindow/mainwindowseams.h"
#include "services/stencilstore.h"
#include "tools/stencil/stencilpainter.h"

// The stencil painter lives as long as the window: it holds the stencils that projects save and
// that every look applies.
void HDRMainWindow::createStencilPainter()
{
    m_pStencilPainter = new CStencilPainter(this);
    m_pStencilPainter->setObjectName(QStringLiteral("stencil_painter"));
    SetStencilStore(m_pStencilPainter);
    m_pSeams->installLookPainters();
}
