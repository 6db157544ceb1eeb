/*
 * Switches the painter's central area between the image, the selector and the colour wheel, held
 * as pages of one stack. Opening a page or starting a perspective pick enables a shared Escape
 * shortcut and asks for painting to stop; closing returns to the image and drops a pending pick. A
 * finished pick writes its value into the selected mask's parameters and has the painter
 * recalculate.
 */
#include "tools/selectivepainter/centralcontrols.h"

#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/painter.h"

#include "helper/helpers.h"
#include "tools/selectivepainter/colorwheel.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/selectivepainter/selector.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

// Each half of the range falls linearly, with a jump in the middle: 0 gives 0.25, 0.25 gives
// 0.1875, just under 0.5 nears 0.125, then 0.5 gives 0.875 and 1 gives 0.75. Clamping holds
// positions outside 0..1 at the end values.
float PerspectiveFromPickPos(float x)
{
    if (x < 0.5f) return ClampToRange(0.25f + (0.125f - 0.25f) * 2.0f * x, 0.125f, 0.25f);
    return ClampToRange(0.875f + (0.75f - 0.875f) * 2.0f * (x - 0.5f), 0.75f, 0.875f);
}

CSePa_Image* ISelectivePainterDialog::GetImage()
{
    CSePa_CentralControls* central = GetCentralControls();
    return central ? central->GetImage() : nullptr;
}

CSePa_CentralControls::CSePa_CentralControls(ISelectivePainterDialog* owner, QWidget* parent)
    : GUI::CLocalSectionFrame(parent), m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack);

    // Pages are looked up by stack index, so the order of the addWidget calls must match the ePage
    // constants.
    auto* imagePage = new QWidget(m_pStack);
    auto* imageLayout = new QVBoxLayout(imagePage);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(owner, imagePage);
    imageLayout->addWidget(m_pImage);
    m_pStack->addWidget(imagePage);
    auto* selector = new CSePa_Selector(m_pStack);
    m_pStack->addWidget(selector);
    connect(selector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    auto* wheel = new CSePa_ColorWheel(m_pStack);
    m_pStack->addWidget(wheel);
    connect(wheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Enabled only while there is something to close or cancel, so Escape is not taken from other
    // users of the key before that.
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

CSePa_CentralControls::~CSePa_CentralControls() = default;

int CSePa_CentralControls::GetCurrentPage() const
{
    return m_pStack->currentIndex();
}

void CSePa_CentralControls::SetPageWidget(int page, QWidget* widget)
{
    if (page != ePageSelector && page != ePageColorWheel) return;
    if (!widget) return;
    // Has to be read before the swap, because inserting and removing pages shifts the stack's
    // current index.
    const bool current = m_pStack->currentIndex() == page;
    QWidget* old = m_pStack->widget(page);
    // The new widget pushes the old one up by one; removing the old one then moves the later pages
    // back to their indices.
    m_pStack->insertWidget(page, widget);
    m_pStack->removeWidget(old);
    // removeWidget only takes the page out of the stack, it does not delete it.
    delete old;
    if (current) m_pStack->setCurrentIndex(page);
}

QWidget* CSePa_CentralControls::GetPageWidget(int page) const
{
    return m_pStack->widget(page);
}

// Null when SetPageWidget has put a widget of another type on this page, so callers check the
// result.
CSePa_Selector* CSePa_CentralControls::GetSelector() const
{
    return qobject_cast<CSePa_Selector*>(m_pStack->widget(ePageSelector));
}

CSePa_ColorWheel* CSePa_CentralControls::GetColorWheel() const
{
    return qobject_cast<CSePa_ColorWheel*>(m_pStack->widget(ePageColorWheel));
}

void CSePa_CentralControls::OnResetSelector()
{
    SePaLog(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
    if (CSePa_Selector* selector = GetSelector()) selector->HideAllOverlays();
    emit SigResetSelectorOverlays();
}

void CSePa_CentralControls::OnOpenSelector(int selectedTextureIdx)
{
    if (CSePa_Selector* selector = GetSelector())
    {
        selector->SetSelectedSlot(selectedTextureIdx);
        selector->Refresh();
    }
    m_pEscape->setEnabled(true);
    m_pStack->setCurrentIndex(ePageSelector);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenColorWheel(int index, QColor colour)
{
    // Kept here and also sent by signal, so the choice is available even when the page is not a
    // CSePa_ColorWheel.
    m_iColorWheelIndex = index;
    m_ColorWheelColor = colour;
    if (CSePa_ColorWheel* wheel = GetColorWheel()) wheel->SetColor(index, colour);
    emit SigColorWheelOpened(index, colour);
    m_pEscape->setEnabled(true);
    m_pStack->setCurrentIndex(ePageColorWheel);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pEscape->setEnabled(false);
    m_pStack->setCurrentIndex(ePageImage);
    // Escape also ends up here during a pick, which is thereby cancelled without changing the
    // mask's perspective.
    if (m_iPickMode != 0) m_iPickMode = 0;
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnPickPerspective(int mode)
{
    // Repeating the active mode must not stop painting or zoom out again.
    if (mode == m_iPickMode) return;
    m_iPickMode = mode;
    if (mode == 1 || mode == 2)
    {
        m_pEscape->setEnabled(true);
        emit SigStopPainting();
        emit SigZoomMin();
    }
    else
        m_pEscape->setEnabled(false);
}

void CSePa_CentralControls::OnSetPerspective(float value)
{
    CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    if (masks && (m_iPickMode == 1 || m_iPickMode == 2))
    {
        SSePa_ImageTextureParam& param = masks->GetParam(masks->GetSelected());
        // Mode 1 sets the horizontal value and mode 2 the vertical one, while the other axis goes
        // back to 0.5: mode 1 with 0.25 stores 0.1875 and 0.5.
        param.fTXT_PerspectiveHRel = m_iPickMode == 1 ? PerspectiveFromPickPos(value) : 0.5f;
        param.fTXT_PerspectiveVRel = m_iPickMode == 2 ? PerspectiveFromPickPos(value) : 0.5f;
        if (CSePa_Painter* painter = m_pOwner->GetPainter()) painter->CalcResult(SSePa_BrushStamp());
    }
    // One value ends the pick, even when there was no mask container to store it in.
    if (m_iPickMode != 0)
    {
        m_iPickMode = 0;
        m_pEscape->setEnabled(false);
    }
}
