/*
 * Keeps an ordered list of layer widgets in a scrolling column and turns their signals, add-button
 * clicks and shortcut slots into changes of that list or of one layer's record. A layer's position
 * in the list is also the index it reports in its signals, so changes to the order are followed by
 * renumbering and a rebuilt layout. Changes leave through SigUpdate with a set of flag bits.
 * Refresh then brings the widgets in line with the records, and locks the whole panel while a
 * colour pick is running.
 */
#include "tools/colourmodule/colorcontrols.h"

#include "gui/dialog.h"
#include "tools/colourmodule/colorimage.h"
#include "tools/colourmodule/colorlayer.h"

#include <QCursor>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ColorModule
{
CScrollArea::CScrollArea(QWidget* parent) : GUI::CScrollArea(parent, false)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

CScrollArea::~CScrollArea() = default;

void CScrollArea::VerticalRangeChanged(int, int)
{
    // -1 means that no position is held, since Refresh restores only values from 0 up. A position
    // taken under the old range need not fit the new one.
    m_iRememberedPos = -1;
}

// The host may be null, so it is tested before each use, and it is not deleted here. The layers
// are children of the container widget, which lets Qt delete them with the panel.
CColorControls::CColorControls(IColorControlsHost* host, QWidget* parent) : CScrollArea(parent), m_pHost(host)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContainer = new QWidget(this);
    auto* column = new QVBoxLayout(m_pContainer);
    column->setContentsMargins(2, 2, 2, 2);
    // The layers get a layout of their own inside the column, so RebuildLayout can empty it
    // without touching the add button and the stretch below.
    m_pLayerLayout = new QVBoxLayout;
    m_pLayerLayout->setSpacing(4);
    column->addLayout(m_pLayerLayout);
    m_pAdd = new QPushButton(QIcon::fromTheme(QStringLiteral("CM_AddLayer")), tr("Layer hinzufügen"),
                             m_pContainer);
    m_pAdd->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Add Layer")));
    column->addWidget(m_pAdd);
    column->addStretch();
    setWidget(m_pContainer);
    connect(m_pAdd, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
}

CColorControls::~CColorControls() = default;

CColorLayer* CColorControls::Layer(int index) const
{
    // Callers rely on the null result: the index searches return -1 when nothing matches, and that
    // value can be passed straight in.
    return index >= 0 && index < LayerCount() ? m_Layers[index] : nullptr;
}

QList<SColorLayerData> CColorControls::LayerData() const
{
    QList<SColorLayerData> list;
    for (const CColorLayer* layer : m_Layers)
        list.append(layer->Data());
    return list;
}

SColorLayerData CColorControls::LayerDataAt(int index) const
{
    const CColorLayer* layer = Layer(index);
    return layer ? layer->Data() : SColorLayerData();
}

SColorLayerData CColorControls::ClipboardData() const
{
    // Until SetClipboard has run once, the caller gets a default record.
    return m_bClipboardFilled ? m_Clipboard : SColorLayerData();
}

void CColorControls::SetClipboard(const SColorLayerData& data)
{
    m_Clipboard = data;
    m_bClipboardFilled = true;
}

bool CColorControls::ShowMask() const
{
    const CColorLayer* layer = OpenActiveLayer();
    return layer && layer->Data().showMask;
}

int CColorControls::OpenIndex() const
{
    for (int i = 0; i < LayerCount(); ++i)
        if (m_Layers[i]->IsOpen()) return i;
    return -1;
}

int CColorControls::PickingSourceIndex() const
{
    for (int i = 0; i < LayerCount(); ++i)
        if (m_Layers[i]->IsPickingSource()) return i;
    return -1;
}

int CColorControls::PickingDestinationIndex() const
{
    for (int i = 0; i < LayerCount(); ++i)
        if (m_Layers[i]->IsPickingDestination()) return i;
    return -1;
}

CColorLayer* CColorControls::OpenActiveLayer() const
{
    CColorLayer* layer = Layer(OpenIndex());
    // Null covers both cases, no layer open and an open layer whose record is inactive, so the
    // shortcut slots need a single test.
    return layer && layer->Data().active ? layer : nullptr;
}

void CColorControls::EndAllPicks()
{
    for (CColorLayer* layer : m_Layers)
        layer->EndPicks();
}

void CColorControls::CloseAllLayers()
{
    for (CColorLayer* layer : m_Layers)
        if (layer->IsOpen()) layer->SetOpenFlag(false);
}

void CColorControls::SetPickControlEnabled(bool enabled)
{
    if (m_pHost) m_pHost->SetPickControlEnabled(enabled);
}

void CColorControls::OnUpdate(unsigned int flags)
{
    emit SigUpdate(flags);
}

void CColorControls::OnAddLayer()
{
    // The limit is tested here too because OnSCNewLayer arrives without going through the button
    // that Refresh disables.
    if (LayerCount() >= kMaxLayers) return;
    auto* layer = new CColorLayer(this, m_pContainer);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    connect(layer, &CColorLayer::SigSaveModifiedMask, this,
            [this]
            {
                if (m_pHost) m_pHost->SaveModifiedMask();
            });
    m_Layers.append(layer);
    Renumber();
    RebuildLayout();
    if (!layer->IsOpen())
    {
        // The others are closed first so that the new layer ends up as the only open one;
        // OpenIndex would otherwise report the first open layer in the list.
        CloseAllLayers();
        layer->SetOpenFlag(true);
        // Sent through the layer's own signal, which is already connected and so passes through
        // OnUpdate. 115 (0x73) and 51 (0x33) differ only in bit 0x40, added when the mask is
        // shown; both contain 0x10, the bit on which Refresh rebuilds the wheel.
        emit layer->SigUpdate(layer->Data().showMask ? 115 : 51);
        layer->adjustSize();
    }
}

void CColorControls::OnRemoveLayer(int index)
{
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein")))
        return;
    // The index is checked after the question, against the list as it stands once the user has
    // answered.
    if (index < 0 || index >= LayerCount()) return;
    CColorLayer* layer = m_Layers.takeAt(index);
    // The layer lives on until the event loop deletes it; cutting its connections keeps late
    // signals with an outdated index from reaching this list.
    disconnect(layer, nullptr, this, nullptr);
    // Later layers move down by one: after removing 1 from 0, 1, 2, the former layer 2 must report
    // 1.
    Renumber();
    RebuildLayout();
    // The layer may be the sender of the signal that brought us here.
    layer->hide();
    layer->deleteLater();
    emit SigUpdate(35);
}

void CColorControls::Swap(int a, int b)
{
    // Moving the first layer up asks for -1 and 0, moving the last of three down asks for 2 and 3;
    // both end here without a signal or a cursor nudge.
    if (a < 0 || b < 0 || a >= LayerCount() || b >= LayerCount()) return;
    m_Layers.swapItemsAt(a, b);
    Renumber();
    RebuildLayout();
    NudgeCursor();
    emit SigUpdate(35);
}

void CColorControls::OnMoveLayerUp(int index)
{
    Swap(index - 1, index);
}

void CColorControls::OnMoveLayerDown(int index)
{
    Swap(index, index + 1);
}

void CColorControls::NudgeCursor()
{
    // The widget now under the cursor takes its hover state only when the cursor moves.
    QCursor::setPos(QCursor::pos() + QPoint(0, m_iNudge));
    // The sign flips each time, so two successive nudges cancel out and the cursor does not drift.
    m_iNudge = -m_iNudge;
}

void CColorControls::Renumber()
{
    for (int i = 0; i < LayerCount(); ++i)
        m_Layers[i]->SetIndex(i);
}

void CColorControls::RebuildLayout()
{
    m_pLayerLayout->invalidate();
    // Deleting an item frees only the layout's entry, not the layer widget, which is added again
    // below in list order.
    while (QLayoutItem* item = m_pLayerLayout->takeAt(0))
        delete item;
    for (CColorLayer* layer : m_Layers)
        m_pLayerLayout->addWidget(layer);
}

void CColorControls::OnSetSrcColor(QColor colour, QPointF position)
{
    CColorLayer* layer = Layer(PickingSourceIndex());
    if (layer)
    {
        SColorLayerData& d = layer->Data();
        // The first pick also activates the layer and, if no destination was set yet, starts the
        // destination as a copy of the source. A destination picked earlier is kept. Later picks
        // make the reset call before setting the colour, the reverse of the first pick.
        if (d.srcNeverPicked)
        {
            d.SetSourceFromColour(colour, position);
            d.SetSrcResetValues();
            d.active = true;
            if (d.dstNeverSet)
            {
                d.CopySourceToDestination();
                d.SetDstResetValues();
                d.dstNeverSet = false;
            }
            d.srcNeverPicked = false;
        }
        else
        {
            d.SetSrcResetValues();
            d.SetSourceFromColour(colour, position);
        }
        layer->Wheel()->MarkGreyStale();
    }
    // Runs even when no layer was waiting for a source, so every pick ends whatever the outcome.
    EndAllPicks();
    emit SigUpdate(115);
}

// Works like the source pick with the same two call orders, but leaves the active flag, the source
// and the wheel alone.
void CColorControls::OnSetDstColor(QColor colour, QPointF position)
{
    CColorLayer* layer = Layer(PickingDestinationIndex());
    if (layer)
    {
        SColorLayerData& d = layer->Data();
        if (d.dstNeverSet)
        {
            d.SetDestinationFromColour(colour, position);
            d.SetDstResetValues();
            d.dstNeverSet = false;
        }
        else
        {
            d.SetDstResetValues();
            d.SetDestinationFromColour(colour, position);
        }
    }
    EndAllPicks();
    emit SigUpdate(115);
}

void CColorControls::OnSCOpenLayer(int index)
{
    if (CColorLayer* layer = Layer(index)) layer->OnOpen(!layer->IsOpen());
}

void CColorControls::OnSCNewLayer()
{
    OnAddLayer();
}

void CColorControls::OnSCDeleteLayer()
{
    const int open = OpenIndex();
    // The test is needed before the call because OnRemoveLayer asks its question before it checks
    // the index.
    if (open >= 0) OnRemoveLayer(open);
}

void CColorControls::OnSCPickSourceColor()
{
    // Takes the open layer even if inactive, because the first source pick is what sets it active;
    // OpenActiveLayer would turn such a layer away.
    CColorLayer* layer = Layer(OpenIndex());
    if (layer && !layer->IsPickingSource()) layer->StartSourcePick();
}

void CColorControls::OnSCPickDestinationColor()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnInvert(!layer->Data().invert);
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnCopy();
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnShowModifiedMask(!layer->Data().showMask);
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    // Moving needs only an open layer, active or not.
    if (CColorLayer* layer = Layer(OpenIndex())) layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer* layer = Layer(OpenIndex())) layer->OnMoveDown();
}

void CColorControls::Refresh(unsigned int flags)
{
    for (CColorLayer* layer : m_Layers)
    {
        if (layer->IsOpen())
        {
            CColorImage* wheel = layer->Wheel();
            bool changed = wheel->UpdateHover();
            // The call stands left of the || so that it runs even when the hover already changed;
            // swapped, short-circuiting would skip the drag. The rebuild below follows the same
            // pattern, and one repaint serves all three.
            changed = wheel->ApplyDrag() || changed;
            if (flags & 0x10) changed = wheel->Rebuild() || changed;
            if (changed) wheel->update();
        }
        layer->Refresh();
    }
    m_pAdd->setEnabled(LayerCount() < kMaxLayers);
    if (PickActive())
    {
        // Only the first refresh of a pick finds the panel enabled, so the position is stored
        // once, before disabling, and later refreshes do not overwrite it.
        if (isEnabled())
        {
            m_iRememberedPos = verticalScrollBar()->value();
            setEnabled(false);
        }
    }
    else
        setEnabled(true);
    QScrollBar* bar = verticalScrollBar();
    // With 120 remembered, a range of 0 to 300 and the bar at 80, the bar goes back to 120; -1 or
    // a value beyond the range leaves it where it is.
    if (m_iRememberedPos >= 0 && m_iRememberedPos >= bar->minimum() && m_iRememberedPos <= bar->maximum() &&
        m_iRememberedPos != bar->value())
        bar->setValue(m_iRememberedPos);
}
} // namespace ColorModule
