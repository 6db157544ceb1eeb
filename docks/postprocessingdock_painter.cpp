/*
 * Builds the stencil and selective painter sections, opens their paint windows and writes the
 * finished result back into the source images. The state of both layers lives twice, in the
 * checked toggles and in engine flags set through MP_UI_ calls. The slots listen to clicked, which
 * setChecked does not emit, so code that changes a toggle itself also has to set the flag where it
 * matters. Opening a window and copying the result both save the view, change the preview mode if
 * needed, work on the image and restore the view at the end.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"
#include "gui/hdrdialogs.h"
#include "looks/postprocessing.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

// The stencil and selective painter sections, and copying the result into the source images.

namespace
{
// Makes a titled box and returns through row the horizontal layout the caller fills with its
// buttons. The box belongs to the parent, but the caller still has to add it to a layout.
QGroupBox* PaintSection(QWidget* parent, const QString& title, const QString& tip, QHBoxLayout*& row)
{
    auto* box = new QGroupBox(title, parent);
    box->setFixedWidth(254);
    // A title too long for the section in bold is shown in the normal weight, whole.
    box->ensurePolished();
    // The option is filled after ensurePolished, so the title is measured with the font the style
    // sheet gives the box.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    option.subControls = QStyle::SC_GroupBoxLabel;
    // Two pixels are kept free at the right edge. In a box 254 wide, a label ending at 252 stays
    // bold, while one ending at 253 gives 255 and switches to the normal weight.
    if (box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box).right() +
            2 >
        box->width())
        box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: normal; }"));
    box->setToolTip(DockTooltip(tip));
    auto* layout = new QVBoxLayout(box);
    // Narrow margins leave the open button room for its text between the two toggles.
    layout->setContentsMargins(3, layout->contentsMargins().top(), 3, layout->contentsMargins().bottom());
    row = new QHBoxLayout();
    row->setSpacing(3);
    layout->addLayout(row);
    return box;
}

// Makes a small checkable button. Its first state is set before the caller connects it, and
// setChecked emits no clicked anyway, so that state does not reach the engine by itself.
QPushButton* Toggle(QWidget* parent, const char* icon, const QString& tip, bool checked)
{
    auto* button = new QPushButton(parent);
    button->setIcon(DockThemeIcon(icon));
    button->setFixedSize(22, 22);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setToolTip(DockTooltip(tip));
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    QHBoxLayout* row = nullptr;
    auto* box = PaintSection(contentWidget(), tr("Kratzer/Sensorverunreinigungen"),
                             tr("tooltip Kratzer & Sensorfehler"), row);
    m_pStencilGroupBox = box;
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), box);
    m_pStencilOpenButton->setFixedHeight(32);
    m_pStencilOpenButton->setToolTip(DockTooltip(tr("tooltip Korrekturfenster Öffnen")));
    m_pStencilActiveButton = Toggle(box, "StencilView", tr("tooltip Stencil an/aus"), true);
    m_pStencilActiveButton->setAccessibleName(tr("Korrekturen ein/aus"));
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    contentLayout()->addWidget(box);
}

// The row holds three buttons: painter before the optimizer, open, and painter on or off. The
// first starts unchecked, the last checked.
void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    QHBoxLayout* row = nullptr;
    auto* box = PaintSection(contentWidget(), tr("lokale Anpassungen"), tr("tooltip SelectivePainter"), row);
    m_pSelectivePainterGroupBox = box;
    m_pSelectivePainterOptimizerButton =
        Toggle(box, "SP_optimize", tr("tooltip SelectivePainter Optimizer an/aus"), false);
    m_pSelectivePainterOpenButton =
        new QPushButton(DockThemeIcon("SP_open"), tr("Lokale Anpassungen öffnen"), box);
    m_pSelectivePainterOpenButton->setFixedHeight(32);
    m_pSelectivePainterOpenButton->setToolTip(DockTooltip(tr("tooltip SelectivePainter Öffnen")));
    m_pSelectivePainterActiveButton = Toggle(box, "StencilView", tr("tooltip SelectivePainter an/aus"), true);
    m_pSelectivePainterOptimizerButton->setAccessibleName(tr("Lokale Anpassungen vor dem Optimierer"));
    m_pSelectivePainterActiveButton->setAccessibleName(tr("Lokale Anpassungen ein/aus"));
    row->addWidget(m_pSelectivePainterOptimizerButton);
    row->addWidget(m_pSelectivePainterOpenButton);
    row->addWidget(m_pSelectivePainterActiveButton);
    connect(m_pSelectivePainterOptimizerButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    contentLayout()->addWidget(box);
    // The active toggle starts checked without its slot having run, so the engine flag is set here
    // to match it.
    MP_UI_SetSelectivePainterActive(1);
}

// Gives false as long as the button does not exist, so it can be asked before the section is
// built.
bool HDRPostProcessingDockWidget::selectivePainterBeforeOptimizer() const
{
    return m_pSelectivePainterOptimizerButton && m_pSelectivePainterOptimizerButton->isChecked();
}

// Changes only the buttons. No clicked signal follows, so neither the engine flag nor the picture
// is updated; a caller that needs them has to do that itself.
void HDRPostProcessingDockWidget::resetSelectivePainterButtons()
{
    m_pSelectivePainterOptimizerButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    // The flag is set before lookChanged, so whatever that call starts already finds the new
    // state. The painter slots below keep the same order.
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    lookChanged();
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    lookChanged();
}

// A click in either direction switches the painter on. The new position is not passed along here;
// it is read from the button through selectivePainterBeforeOptimizer.
void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    // Where the painter runs matters only while it is on.
    m_pSelectivePainterActiveButton->setChecked(true);
    MP_UI_SetSelectivePainterActive(1);
    lookChanged();
}

// Common path of both windows: take an undo step if the option asks for it, switch off the layer
// to be edited, bring the result to the right size, show the window and apply what was accepted.
// Returns the window's own result, where 1 means accepted.
int HDRPostProcessingDockWidget::openPaintWindow(bool painter)
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (host.isOptionChecked(painter ? QStringLiteral("automatics/m_pAutoUndoSelectivePaintCheckBox")
                                     : QStringLiteral("automatics/m_pAutoUndoStencilCheckBox")))
        host.setUndo();
    host.recordStatistic(painter ? QStringLiteral("m_iSelectivePaintWindowOpened")
                                 : QStringLiteral("m_iStencilWindowOpened"),
                         1);

    // The window receives the result without the strokes (and masks) it edits.
    const int stencil = MP_UI_GetStencilActive();
    // The engine flags are read before they are changed, so they can be put back around the window
    // call.
    const int painterActive = MP_UI_GetSelectivePainterActive();
    const int paintStep = MP_UI_GetPaintStepFlag();
    const int painterOpen = MP_UI_GetSelectivePainterOpen();
    if (painter)
    {
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetStencilActive(0);
        MP_UI_SetPaintStepFlag(0);
        MP_UI_SetSelectivePainterOpen(1);
    }
    else
    {
        // Only the stencil is switched off here. The selective painter keeps its state, so its
        // strokes stay in the image that the stencil window shows.
        MP_UI_SetStencilActive(0);
    }

    // The mode is wrong exactly when wasPreview equals painter: the painter in preview mode, or
    // the stencil in full-size mode. Toggling then brings the mode needed; in the two other cases
    // it is already right and lookChanged alone passes on the changed flags.
    const bool wasPreview = host.isPreviewMode();
    host.saveViewState();
    // The stencil works on the preview, the painter on the full-size result.
    if (wasPreview == painter)
        host.togglePreviewMode();
    else
        lookChanged();
    // Lets the events queued by the mode or look change run before the result image is fetched
    // below.
    QCoreApplication::processEvents();
    if (host.isPresetsDockVisible()) host.stopPreviews();

    int width = 0;
    int height = 0;
    int accepted = 0;
    if (painter)
    {
        // The painter's own flag returns before the image is fetched, while the open flag, the
        // paint step and the stencil flag keep their temporary values until the window has closed.
        MP_UI_SetSelectivePainterActive(painterActive);
        const std::uint16_t* pixels = host.getResultImage(width, height);
        accepted = host.showSelectivePainter(pixels, width, height, 63);
        MP_UI_SetSelectivePainterOpen(painterOpen);
        MP_UI_SetPaintStepFlag(paintStep);
        MP_UI_SetStencilActive(stencil);
    }
    else
    {
        // The stencil flag is restored before the image is fetched and the window opens, so the
        // window runs with the normal state.
        MP_UI_SetStencilActive(stencil);
        const std::uint16_t* pixels = host.getResultImage(width, height);
        accepted = host.showStencilPainter(pixels, width, height);
    }

    // Whether the window was accepted or not, the edited layer is on afterwards, even if it was
    // off before. setChecked does not call the slot, hence the separate call for the engine flag.
    QPushButton* active = painter ? m_pSelectivePainterActiveButton : m_pStencilActiveButton;
    active->setChecked(true);
    if (painter)
        MP_UI_SetSelectivePainterActive(1);
    else
        MP_UI_SetStencilActive(1);

    if (accepted == 1)
    {
        if (m_pPostProcessing)
        {
            // Marks the look as outdated before the mode change or the update below, so that new
            // strokes lead to a new calculation.
            m_pPostProcessing->m_bRecalcNeeded = true;
            m_pPostProcessing->m_bAssistantChanged = true;
        }
        if (host.isPreviewMode() != wasPreview)
            host.togglePreviewMode();
        else if (m_pPostProcessing)
            host.updateCurrentPostProcessing();
    }
    // Pairs with saveViewState above and runs for an accepted and a cancelled window alike.
    host.restoreViewState();
    if (host.isPresetsDockVisible()) host.refreshPreviews(true);
    return accepted;
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    openPaintWindow(false);
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    openPaintWindow(true);
}

// Makes the current result the new source picture. The effects are then contained in the pixels,
// so the filters, optimizer, painter layers and grain are switched off afterwards; otherwise they
// would be applied a second time. The undo step has to come first, as the source pixels are
// overwritten.
void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    host.setUndo();
    const bool wasPreview = host.isPreviewMode();
    host.saveViewState();
    host.stopPreviews();
    // The source images take the full-size result.
    if (wasPreview) host.togglePreviewMode();

    int width = 0;
    int height = 0;
    // Fetched after the switch to full size, because a preview would not match the size of the
    // source images.
    const std::uint16_t* result = host.getDisplayedImage(width, height);
    if (CExposureSeries* series = host.exposureSeries(); series && result && width > 0 && height > 0)
    {
        // Synthetic, dark and flat exposures are left alone, as are those without an image.
        for (int i = 0; i < series->GetCount(); ++i)
        {
            CExposure* exposure = series->GetExposure(i);
            if (!exposure || !exposure->m_pImage || exposure->m_bSynthetic || exposure->m_bDark ||
                exposure->m_bFlat)
                continue;
            // A stack operator may have changed the result's size: only images of that size take it.
            if (exposure->m_iWidth != width || exposure->m_iHeight != height) continue;
            // The image has three 16-bit values per pixel, so 6000 x 4000 pixels are 144,000,000
            // bytes. The casts to size_t come before the multiplication, as the product can exceed
            // the range of int.
            std::memcpy(exposure->m_pImage, result,
                        std::size_t(width) * std::size_t(height) * 3 * sizeof(std::uint16_t));
            // The result is the picture's source now: a later RAW development starts from it.
            exposure->DropUndeveloped();
            if (exposure->m_pPreviewImage && exposure->m_iPreviewWidth > 0 && exposure->m_iPreviewHeight > 0)
            {
                // The preview is scaled anew from the whole of the image just written; otherwise
                // it would still show the old picture.
                const float pw = float(exposure->m_iPreviewWidth);
                const float ph = float(exposure->m_iPreviewHeight);
                MP_MT_ScaleImage(pw, ph, pw, float(width), float(height), 0.0f, 0.0f, float(width),
                                 float(height), exposure->m_pImage, exposure->m_pPreviewImage);
            }
        }
        // Runs after the loop, when the source exposures have their new pixels. The synthetic ones
        // that hold an image are then made inactive.
        series->UpdateSyntheticExposures();
        for (int i = 0; i < series->GetCount(); ++i)
            if (CExposure* exposure = series->GetExposure(i);
                exposure && exposure->m_bSynthetic && exposure->m_pImage)
                exposure->m_bActive = false;
    }

    // click is used and not setChecked, because only a click runs the connected slot and so really
    // deactivates the filters.
    if (m_pFilterAllDeactivateButton) m_pFilterAllDeactivateButton->click();
    if (std::any_of(m_aOptimizerAspects.begin(), m_aOptimizerAspects.end(),
                    [](const SOptimizerAspect& a) { return a.pButton && a.pButton->isChecked(); }))
        optimizeAllInActiveButtonClicked();
    // The strokes of a layer are dropped only if the layer is on and thus part of the copied
    // result. Strokes of a layer that is off are not in the pixels and stay available.
    if (m_pSelectivePainterActiveButton->isChecked()) host.clearSelectivePainter();
    if (m_pStencilActiveButton->isChecked()) host.resetStencilPainter();
    // A click toggles, so the test for checked is needed: clicking a grain button that is off
    // would switch the grain on.
    if (m_pGrainAnalogButton && m_pGrainAnalogButton->isChecked()) m_pGrainAnalogButton->click();
    if (m_pGrainFraktalButton && m_pGrainFraktalButton->isChecked()) m_pGrainFraktalButton->click();
    RecalcExpertInfoArea();
    // Comes after the new pixels are in place and the effects are off, so the fusion starts from
    // both.
    host.recalcFusion(false, false);

    // If the dock was in full-size mode from the start, no toggle is due and the look is
    // recalculated directly. Otherwise toggling back to the preview takes the place of that
    // update.
    if (host.isPreviewMode() == wasPreview)
    {
        if (m_pPostProcessing)
        {
            m_pPostProcessing->m_bRecalcNeeded = true;
            host.updateCurrentPostProcessing();
        }
    }
    else
    {
        host.togglePreviewMode();
    }
    host.restoreViewState();
    if (host.isPresetsDockVisible()) host.refreshPreviews(true);
}

void HDRPostProcessingDockWidget::rawOpenButtonClicked()
{
    PostProcessingDockHost().rawModule();
}

void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked()
{
    // The dock builds none of the three info buttons; a sender is told apart by its object name.
    const QString name = sender() ? sender()->objectName() : QString();
    QString text;
    if (name == QLatin1String("rawInfoButton"))
        text = tr("combinedRAWSelectiveStencil Info RAW Message Text");
    else if (name == QLatin1String("selectivePainterInfoButton"))
        text = tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
    else if (name == QLatin1String("stencilInfoButton"))
        text = tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
    // Ends the call for an unknown sender. A known one always has a text, since tr returns the key
    // itself when there is no translation.
    if (text.isEmpty()) return;
    HDRMessageBox box(this, QMessageBox::Information,
                      tr("combinedRAWSelectiveStencil Info Message Box Title"), text, QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    // The flag is set before exec, because changing the window flags of a visible widget hides it.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}
