/*
 * Creates the viewers for the main window and gives two of them a callback instead of a picture.
 * The panorama view and the sequence player fetch their images through these callbacks, so they
 * get what the window holds at the moment of the call. The callbacks capture the window itself,
 * which therefore has to outlive their use.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrpanoramaview.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "tools/viewers/sequenceplayer.h"

#include <QFileInfo>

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

void HDRMainWindow::createSequencePlayer()
{
    m_pSequencePlayer = new CSequencePlayer(this);
    m_pSequencePlayer->setObjectName(QStringLiteral("sequence_player_window"));
    m_pSequencePlayer->setSource(
        [this]
        {
            // Without a series the player gets a sequence with no images. Otherwise one entry per
            // exposure is added in series order, and all entries share the series' current width
            // and height.
            SSequence sequence;
            if (!m_pExposureSeries) return sequence;
            sequence.width = m_pExposureSeries->CurrentWidth();
            sequence.height = m_pExposureSeries->CurrentHeight();
            for (const CExposure* exposure : m_pExposureSeries->m_vecExposures)
                sequence.images.push_back({exposure->CurrentImage(), exposure->CurrentWeightMap(),
                                           exposure->CurrentCorrectionMap(),
                                           QFileInfo(exposure->GetFilePath()).fileName()});
            return sequence;
        });
}
