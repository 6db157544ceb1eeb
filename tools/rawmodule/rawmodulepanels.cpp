/*
 * Builds the side panels of the dialog and moves state between their widgets and the data behind
 * them. The exposure list turns the global series into boxes; a click travels from the box through
 * a signal mapper to a list position, which is selected and announced by SigUpdate. The histogram
 * draws a preview buffer into its pixel buffer and shows it as a pixmap. The option handlers store
 * a change and then emit SigUpdate, while Update copies the stored state back into the widgets.
 * Boxes keep indices into the series, so a changed series needs a new Rebuild.
 */
#include "tools/rawmodule/rawmodulepanels.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/views/uidraw.h"
#include "gui/accessibility.h"
#include "gui/clearlabelpixmap.h"
#include "gui/colorelement.h"
#include "gui/cslider.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "helper/threadsafepixmap.h"
#include "tools/rawmodule/rawmodulecustom.h"
#include "tools/rawmodule/rawmoduledesc.h"
#include "tools/rawmodule/rawmoduleimage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSignalMapper>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
const char kOpenedKey[] = "HDRCollapsible::IsOpened()";
// Size of the drawing in pixels. CRawModuleHistogramm::Draw passes these to the drawing routine
// but sizes its buffer from the widget, so the widget has to be created with exactly this size.
constexpr int kHistogramWidth = 346;
constexpr int kHistogramHeight = 138;
} // namespace

// ---------------------------------------------------------------------------------------------
// Exposure box

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries* list, IRawModuleLabelOwner* owner)
    : QGroupBox(list)
{
    auto* layout = new QVBoxLayout(this);
    m_pThumbnail = new CRawModuleExposureLabel(this, owner, -1);
    layout->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);
    m_pCaption = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pCaption, 0, Qt::AlignLeft);
    connect(m_pThumbnail, &CRawModuleLabel::SigUpdate, list, &CRawModuleExposureSeries::SigUpdate);
    Reset();
}

CRawModuleExposure::~CRawModuleExposure()
{
    ClearLabelPixmap(m_pThumbnail);
}

void CRawModuleExposure::Reset()
{
    ClearLabelPixmap(m_pThumbnail);
    m_bSelected = m_bMaster = false;
    m_iExposure = -1;
    m_pThumbnail->SetExposure(-1);
    m_pThumbnail->SetFramed(false);
    m_pThumbnail->ResetCalculation();
    m_pCaption->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

// Leaves title and caption alone. The caption follows in showEvent, so a box that is already
// visible keeps its old caption until it is shown again.
void CRawModuleExposure::SetExposure(int index, bool master)
{
    m_iExposure = index;
    m_bMaster = master;
    m_pThumbnail->SetExposure(index);
}

void CRawModuleExposure::SetSelected(bool selected)
{
    m_bSelected = selected;
    m_pThumbnail->SetFramed(selected);
}

void CRawModuleExposure::UpdateTitle()
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    // The series is global and can have changed since the index was stored, so the index is
    // checked again; on failure the old title stays.
    if (!series || m_iExposure < 0 || m_iExposure >= series->GetCount()) return;
    const CExposure* exposure = series->GetExposure(m_iExposure);
    if (!exposure) return;
    const QString name = exposure->GetFileName();
    // The title is cut to the current box width and has to be redone after a resize, while the
    // tooltip keeps the whole name.
    setTitle(FitTextToWidth(name, QStringLiteral("..."), font(), width()));
    setToolTip(RawModuleToolTip(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base class handles the event, so a slot that runs directly must not
    // delete this box.
    if (event->button() == Qt::LeftButton) emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    m_pCaption->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Exposure list

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* parent, IRawModuleLabelOwner* owner)
    : GUI::CScrollArea(parent, false), m_pOwner(owner)
{
    setFixedWidth(210);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    // The inner widget follows the size hint of its layout, so it grows and shrinks as boxes are
    // added and removed.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_boxes.reserve(256);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CRawModuleExposureSeries::OnSliderValueChanged);
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries()
{
    Clear();
}

// Without a series the list ends up empty and hidden. Synthetic, dark and flat exposures get no
// box, so a position in m_boxes can differ from the exposure index: with four exposures of which
// number 1 is dark, the boxes stand for 0, 2 and 3, and a click on the last one reports position 2
// for exposure 3.
void CRawModuleExposureSeries::Rebuild()
{
    Clear();
    if (CExposureSeries* series = g_pCurrentExposureSeries)
    {
        for (int i = 0; i < series->GetCount(); ++i)
        {
            const CExposure* exposure = series->GetExposure(i);
            if (!exposure || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat) continue;
            auto* box = new CRawModuleExposure(this, m_pOwner);
            box->SetExposure(i, exposure->m_bMaster);
            m_pLayout->addWidget(box);
            m_boxes.append(box);
        }
    }
    for (int k = 0; k < m_boxes.size(); ++k)
    {
        CRawModuleExposure* box = m_boxes[k];
        m_pMapper->setMapping(box, k);
        connect(box, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        // If several exposures are marked as master, the last one stays selected; if none is,
        // SelectedIndex gives -1.
        if (box->IsMaster()) Select(k);
    }
    // One exposure leaves nothing to choose. Showing comes last because showEvent scrolls to the
    // selection made above.
    setVisible(m_boxes.size() > 1);
}

void CRawModuleExposureSeries::Clear()
{
    while (!m_boxes.isEmpty())
    {
        // The box leaves the list, the mapper and the layout before it is deleted, so none of them
        // keeps a pointer to it.
        CRawModuleExposure* box = m_boxes.takeFirst();
        m_pMapper->removeMappings(box);
        m_pLayout->removeWidget(box);
        delete box;
    }
}

int CRawModuleExposureSeries::SelectedIndex() const
{
    for (int k = 0; k < m_boxes.size(); ++k)
        if (m_boxes[k]->IsSelected()) return k;
    return -1;
}

// Clears the mark on all boxes before setting the new one, so at most one is selected. An invalid
// position leaves the earlier selection in place. No signal is sent; OnExposureClicked adds that
// for a click.
void CRawModuleExposureSeries::Select(int position)
{
    if (position < 0 || position >= m_boxes.size()) return;
    for (CRawModuleExposure* box : m_boxes)
        box->SetSelected(false);
    m_boxes[position]->SetSelected(true);
}

void CRawModuleExposureSeries::ScrollToSelection()
{
    const int k = SelectedIndex();
    if (k >= 0)
    {
        // Going to the end first lets ensureWidgetVisible scroll back up, so a selected box
        // further up comes to rest near the top of the view. Both steps can trigger
        // OnSliderValueChanged.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_boxes[k], 50, 50);
    }
    else
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

// Passes the values to the thumbnails of all boxes, selected or not. A hidden list, such as one
// with a single box, skips this and its thumbnails keep their state.
void CRawModuleExposureSeries::Refresh(bool recalculate, const SRawModuleData& values)
{
    if (!isVisible()) return;
    for (CRawModuleExposure* box : m_boxes)
        box->Thumbnail()->Refresh(recalculate, values);
}

void CRawModuleExposureSeries::OnExposureClicked(int position)
{
    Select(position);
    emit SigUpdate(5);
}

// Scrolling asks for an update only while a thumbnail is still running. The first running one is
// enough, so one scroll step emits at most one SigUpdate here.
void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    for (CRawModuleExposure* box : m_boxes)
        if (box->Thumbnail()->IsRunning())
        {
            emit SigUpdate(4);
            return;
        }
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    ScrollToSelection();
    GUI::CScrollArea::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Histogram

CRawModuleHistogramm::CRawModuleHistogramm(const QSize& size, QWidget* parent) : QLabel(parent)
{
    setFixedSize(size);
}

// Returns the drawing as a pixmap; ok tells whether the drawing routine returned 0. Clear comes
// here with a null source and size 0. At the size set by the panel the buffer holds 346 * 138 =
// 47748 pixels, and one row takes 4 * 346 = 1384 bytes.
QPixmap CRawModuleHistogramm::Draw(const std::uint16_t* source, int width, int height, bool curves, bool* ok)
{
    const int w = this->width(), h = this->height();
    m_argb.tCreate(static_cast<std::uint32_t>(w) * h, Helper::eCP_ON_CREATE);
    const int result =
        MP_UI_DrawHistogram(source, m_argb.GetData(), kHistogramWidth, width, height, kHistogramWidth,
                            kHistogramHeight, curves, curves, curves, curves, false, curves ? 1 : 0);
    *ok = result == 0;
    // The QImage wraps m_argb without copying it, so the pixmap has to be made here, before the
    // next Draw overwrites the buffer.
    const QImage image(reinterpret_cast<const uchar*>(m_argb.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    return pixmap.m_Pixmap;
}

bool CRawModuleHistogramm::Update(const SRawModulePreviewBuffer& buffer)
{
    if (width() <= 0 || height() <= 0 || !buffer.data || buffer.width <= 0 || buffer.height <= 0)
        return false;
    bool ok = false;
    const QPixmap drawn = Draw(buffer.data, buffer.width, buffer.height, true, &ok);
    if (!ok) return false;
    setPixmap(drawn);
    return true;
}

void CRawModuleHistogramm::Clear()
{
    bool ok = false;
    setPixmap(Draw(nullptr, 0, 0, false, &ok));
}

// ---------------------------------------------------------------------------------------------
// Open state of the collapsible panels

void SaveCollapsibleState(const HDRCollapsible* panel, QSettings* settings, const QString& group)
{
    settings->beginGroup(group);
    settings->setValue(QLatin1String(kOpenedKey), panel->IsOpened());
    settings->endGroup();
}

// A panel without a saved state opens, because the default is true. With the group HistogrammAera
// the value is read from HistogrammAera/HDRCollapsible::IsOpened(), so a change to either text
// would lose the states saved earlier.
void LoadCollapsibleState(HDRCollapsible* panel, QSettings* settings, const QString& group)
{
    settings->beginGroup(group);
    const bool opened = settings->value(QLatin1String(kOpenedKey), true).toBool();
    settings->endGroup();
    panel->SetOpened(opened);
}

namespace
{
// The body of a side panel: a margin-free vertical layout registered as the collapsible content.
QVBoxLayout* MakePanelBody(HDRCollapsible* panel, const QString& title)
{
    // Has to stay wider than the 346 pixels of the histogram, which sits in such a body as a label
    // of fixed size.
    panel->setFixedWidth(370);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    panel->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    panel->SetTitle(title);
    auto* body = new QWidget(panel);
    panel->AddWidget(body, true, true);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(6);
    return layout;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Histogram panel

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget* parent) : HDRCollapsible(parent)
{
    QVBoxLayout* layout = MakePanelBody(this, tr("Histogramm"));
    m_pHistogram = new CRawModuleHistogramm(QSize(kHistogramWidth, kHistogramHeight), this);
    layout->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    m_pSwatch = MakeRawColorSwatch(this, &m_swatch);
    row->addWidget(m_pSwatch);
    row->addWidget(new QLabel(QStringLiteral("RGB:"), this));
    row->addSpacing(5);
    m_pRgb = new GUI::CColorElement(0, false, this);
    m_pRgb->SetReadOnly(true);
    m_pRgb->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRgb);
    row->addWidget(new QLabel(QStringLiteral("HSL:"), this));
    row->addSpacing(5);
    m_pHsl = new GUI::CColorElement(1, false, this);
    m_pHsl->SetReadOnly(true);
    m_pHsl->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHsl);
    row->addSpacing(2);
    layout->addLayout(row);
}

// Without a valid colour the row turns black and is disabled, so an old value does not look
// current.
void CRawModuleHistogrammAera::OnSetMouseColor(bool valid, QColor colour)
{
    const QColor c = valid ? colour : QColor(Qt::black);
    m_pSwatch->setEnabled(valid);
    // Repainting the swatch is skipped while the colour stays the same. m_shown starts as black,
    // so a first black colour leaves the swatch as it was created.
    if (c != m_shown)
    {
        m_swatch.fill(c);
        m_pSwatch->setPixmap(m_swatch);
        m_shown = c;
    }
    m_pRgb->setEnabled(valid);
    m_pRgb->SetColor(c);
    m_pHsl->setEnabled(valid);
    m_pHsl->SetColor(c);
    update();
}

void CRawModuleHistogrammAera::SaveState(QSettings* settings) const
{
    SaveCollapsibleState(this, settings, QStringLiteral("HistogrammAera"));
}

void CRawModuleHistogrammAera::LoadState(QSettings* settings)
{
    LoadCollapsibleState(this, settings, QStringLiteral("HistogrammAera"));
}

// ---------------------------------------------------------------------------------------------
// Preview options panel

namespace
{
// Makes a slider whose start value is also its reset value, given as a relative position: 0 for
// the zoom, 0.5 for the brightness. Callers connect SigValueChanged afterwards, so setting the
// start value reaches no handler.
GUI::CSlider* MakeSlider(QWidget* parent, const QString& caption, const QString& gradient, float reset,
                         const QString& tip)
{
    auto* slider = new GUI::CSlider(parent, caption, QStringLiteral("-"), QStringLiteral("+"));
    slider->SetGrooveGradient(gradient);
    slider->SetResetValueRel(reset);
    slider->SetValueRel(reset, true);
    slider->SetTracking(true);
    slider->setToolTip(RawModuleToolTip(tip));
    return slider;
}

QToolButton* MakeToggle(QWidget* parent, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(26, 26);
    button->setCheckable(true);
    button->setToolTip(RawModuleToolTip(tip));
    // The button shows only its icon; a screen reader says what its tip says.
    button->setAccessibleName(GUI::ToolTipAsName(tip));
    return button;
}
} // namespace

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget* parent, CRawModuleImage* image)
    : HDRCollapsible(parent), m_pImage(image)
{
    QVBoxLayout* layout = MakePanelBody(this, tr("Optionen"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The preview mode stays fixed for the user: the button exists but is never shown.
    m_pPreviewButton = MakeToggle(this, tr("tooltip Raw Adjust Window Preview Mode"));
    // An explicit hide before the button joins the layout also holds when the panel itself is
    // shown later.
    m_pPreviewButton->hide();
    connect(m_pPreviewButton, &QToolButton::toggled, this, &CRawModuleOptionsAera::OnPreviewModeEnable);
    row->addWidget(m_pPreviewButton);
    m_pSmoothButton = MakeToggle(this, tr("tooltip Raw Adjust Window Smooth Transform"));
    m_pSmoothButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWDisplayQuality")));
    connect(m_pSmoothButton, &QToolButton::toggled, this, &CRawModuleOptionsAera::OnSmoothTransformEnable);
    row->addWidget(m_pSmoothButton);
    row->addSpacing(6);
    m_pZoom = MakeSlider(this, tr("Zoom"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 0.0f,
                         tr("tooltip Raw Adjust Window Zoom"));
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    row->addWidget(m_pZoom);
    layout->addLayout(row);
    m_pBrightness = MakeSlider(this, tr("Helligkeit"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 0.5f,
                               tr("tooltip Raw Adjust Window Brightness"));
    connect(m_pBrightness, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
    layout->addWidget(m_pBrightness);
    layout->addSpacing(2);
}

// SigResetZoom goes out before SigUpdate, so with direct connections the update already works with
// the reset zoom.
void CRawModuleOptionsAera::OnPreviewModeEnable(bool on)
{
    m_bPreviewMode = on;
    emit SigResetZoom();
    emit SigUpdate(5);
}

void CRawModuleOptionsAera::OnSmoothTransformEnable(bool on)
{
    m_bSmoothTransform = on;
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnZoom()
{
    if (m_pImage) m_pImage->SetZoomSliderPosition(m_pZoom->GetValueRel());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (m_pImage) m_pImage->SetBrightness(m_pBrightness->GetValueRel());
    emit SigUpdate(4);
}

// Copies the stored modes and the image's zoom and gamma into the widgets, the opposite way of the
// handlers. It has to be called after SetModes or after the image changed from elsewhere.
void CRawModuleOptionsAera::Update()
{
    {
        // setChecked would otherwise emit toggled when the state differs, and the handler would
        // reset the zoom and request another update during this one.
        const QSignalBlocker block(m_pPreviewButton);
        m_pPreviewButton->setChecked(m_bPreviewMode);
    }
    m_pPreviewButton->setIcon(QIcon::fromTheme(m_bPreviewMode ? QStringLiteral("RAWPreviewMode")
                                                              : QStringLiteral("RAWPreviewMode_off")));
    {
        const QSignalBlocker block(m_pSmoothButton);
        m_pSmoothButton->setChecked(m_bSmoothTransform);
    }
    if (!m_pImage) return;
    m_pZoom->SetValueRel(m_pImage->ZoomSliderPosition(), true);
    m_pZoom->SetEnabled(m_pImage->CanZoom());
    m_pBrightness->SetValueRel(CRawModuleImage::PositionFromGamma(m_pImage->Gamma()), true);
}

void CRawModuleOptionsAera::SaveState(QSettings* settings) const
{
    // The spelling of this group is part of the saved settings and has to match the one in
    // LoadState.
    SaveCollapsibleState(this, settings, QStringLiteral("OptionesAera"));
}

void CRawModuleOptionsAera::LoadState(QSettings* settings)
{
    LoadCollapsibleState(this, settings, QStringLiteral("OptionesAera"));
}
