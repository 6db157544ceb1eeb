#include "docks/hdrpresetsdock.h"

#include "gui/hdrexposurelabel.h"
#include "gui/presetspreviewlock.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"

#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

HDRPresetGroupBox::HDRPresetGroupBox(std::unique_ptr<CPostProcessing> look, bool withSaveButton,
                                     QWidget* parent)
    : QGroupBox(parent), m_pLook(std::move(look))
{
    setTitle(m_pLook ? m_pLook->GetDisplayName() : QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 5, 4, 5);
    m_pPictureLabel = new HDRExposureLabel(this);
    // A click selects the tile and keeps it selected: the current look stays current.
    m_pPictureLabel->m_bKeepSelectedOnClick = true;
    m_pPictureLabel->setSelected(false);
    layout->addWidget(m_pPictureLabel);
    auto* buttons = new QHBoxLayout;
    // Icon buttons: the tile is only as wide as its picture.
    m_pResetButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("PresetToDefault"), QIcon()), QString(), this);
    m_pResetButton->setToolTip(tr("Reset"));
    m_pResetButton->setEnabled(false);
    buttons->addWidget(m_pResetButton);
    if (withSaveButton)
    {
        m_pSaveButton =
            new QPushButton(QIcon::fromTheme(QStringLiteral("PresetSave"), QIcon()), QString(), this);
        m_pSaveButton->setToolTip(tr("Speichern"));
        m_pSaveButton->setEnabled(false);
        buttons->addWidget(m_pSaveButton);
    }
    layout->addLayout(buttons);
}

HDRPresetGroupBox::~HDRPresetGroupBox() = default;

void HDRPresetGroupBox::updatePreview()
{
    const QPixmap pixmap = GetProcessingResultPixmap(false, true);
    if (!pixmap.isNull()) m_pPictureLabel->setPixmap(pixmap);
    m_bPreviewOutdated = false;
}

void HDRPresetGroupBox::setCalculated(bool calculated)
{
    m_bCalculated = calculated;
    QFont f = font();
    f.setBold(calculated);
    setFont(f);
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    auto* tiles = new QWidget(contentWidget());
    m_pGrid = new QGridLayout(tiles);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    contentLayout()->addWidget(tiles);
    contentLayout()->addStretch(1);
    // The content grows with the tiles added after construction.
    scrollArea()->setWidgetResizable(true);
    m_pPreviewTimer = new QTimer(this);
    m_pPreviewTimer->setSingleShot(false);
    connect(m_pPreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::previewTick);
    SetPresetsPreviewTimer(m_pPreviewTimer);
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    SetPresetsPreviewTimer(nullptr);
}

HDRPresetGroupBox* HDRPresetsDockWidget::addPresetGroupBox(std::unique_ptr<CPostProcessing> look,
                                                           bool withSaveButton)
{
    auto* tile = new HDRPresetGroupBox(std::move(look), withSaveButton, this);
    const int index = static_cast<int>(m_vTiles.size());
    m_pGrid->addWidget(tile, index / 2, index % 2);
    m_vTiles.push_back(tile);
    connect(tile->pictureLabel(), &HDRExposureLabel::clicked, this, &HDRPresetsDockWidget::tileClicked);
    return tile;
}

HDRPresetGroupBox* HDRPresetsDockWidget::getSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        if (tile->pictureLabel()->isSelected()) return tile;
    return nullptr;
}

void HDRPresetsDockWidget::selectPresetGroupBox(HDRPresetGroupBox* tile)
{
    for (HDRPresetGroupBox* other : m_vTiles)
        other->pictureLabel()->setSelected(other == tile);
}

void HDRPresetsDockWidget::refreshPreviews(bool restart)
{
    if (!restart)
    {
        for (HDRPresetGroupBox* tile : m_vTiles)
            emit updatePostProcessing(tile->postProcessing(), tile, true);
        return;
    }
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->setPreviewOutdated(true);
    if (HDRPresetGroupBox* selected = getSelectedPresetGroupBox())
    {
        emit updatePostProcessing(selected->postProcessing(), selected, true);
        emit updatePostProcessing(selected->postProcessing(), selected, false);
    }
    // Only when no calculation holds the lock; its last release starts the timer.
    if (PresetsPreviewLock::count() == 0) m_pPreviewTimer->start(20);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->setCalculated(false);
}

void HDRPresetsDockWidget::stopPreviews()
{
    // Tile pictures are drawn on the GUI thread, so none is running while this runs.
    m_pPreviewTimer->stop();
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->pictureLabel()->setHighlighted(tile->pictureLabel()->isSelected());
}

void HDRPresetsDockWidget::helpText(QString& text)
{
    text = tr("tooltip Presets");
}

void HDRPresetsDockWidget::previewTick()
{
    if (!isVisible())
    {
        m_pPreviewTimer->stop();
        return;
    }
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        if (!tile->isPreviewOutdated()) continue;
        emit updatePostProcessing(tile->postProcessing(), tile, true);
        // A tile whose picture cannot be drawn is not tried again on every tick.
        tile->setPreviewOutdated(false);
        return;
    }
    m_pPreviewTimer->stop();
}

void HDRPresetsDockWidget::tileClicked()
{
    auto* label = qobject_cast<HDRExposureLabel*>(sender());
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        if (tile->pictureLabel() != label) continue;
        // The label takes its own selection after this signal; the others lose theirs now.
        for (HDRPresetGroupBox* other : m_vTiles)
            if (other != tile) other->pictureLabel()->setSelected(false);
        tile->pictureLabel()->setSelected(true);
        emit updatePostProcessing(tile->postProcessing(), tile);
        return;
    }
}
