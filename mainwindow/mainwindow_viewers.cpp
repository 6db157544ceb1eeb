#include "mainwindow/hdrmainwindow.h"

#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrpanoramaview.h"

// The two animated viewers the main window owns for its lifetime: the panorama view, which shows the
// picture on screen, and the variant browser, which the look assistants fill and run.

void HDRMainWindow::createPanoramaView()
{
    m_pPanoramaView = new HDRPanoramaView(this);
    m_pPanoramaView->setObjectName(QStringLiteral("panorama_window"));
    m_pPanoramaView->setImageSource(
        [this](int& width, int& height) -> const std::uint16_t* { return getDisplayedImage(width, height); });
}

void HDRMainWindow::createAlgorithmBrowser()
{
    m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    m_pAlgorithmBrowser->setObjectName(QStringLiteral("HDRalgorithmbrowser"));
}
