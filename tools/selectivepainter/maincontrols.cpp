/*
 * Builds the zoom panel and keeps it in step with the image view in both directions. Moving the
 * slider runs OnZoom, which passes the position to the view; Refresh goes the other way and sets
 * slider, 1:1 button and radar from the view's state. UpdateControls is the entry for the window's
 * update flags and calls Refresh on each run. The view, painter and central panel are looked up
 * through the owner at each use, and a missing one is tolerated.
 */
#include "tools/selectivepainter/maincontrols.h"

#include "engine/image/display.h"
#include "engine/image/resample.h"
#include "gui/clearlabelpixmap.h"
#include "gui/cslider.h"
#include "gui/hdrcollapsible.h"
#include "helper/helpers.h"
#include "helper/threadsafepixmap.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/selectivepainter/radar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{
const QString kRadarSection = QStringLiteral("SelectivePainter/Radar");
} // namespace

CSePa_MainControls::CSePa_MainControls(ISelectivePainterDialog* owner, QWidget* parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(owner, parent)
{
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pCollapsible = new HDRCollapsible(this);
    m_pCollapsible->SetTitle(tr("Selective Painter Window Radar Collapsible Title"));
    m_pCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pCollapsible->setToolTip(
        SePaToolTip("CSePa_MainControls", "tooltip Selective Painter Window Radar Collapsible"));
    layout->addWidget(m_pCollapsible);

    m_pCollapsible->AddTransparentWidget(6, true, true);
    auto* row1 = new QHBoxLayout();
    row1->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CSePa_Radar(this);
    row1->addWidget(m_pRadar, 4);
    m_pCollapsible->AddLayout(row1, true);
    m_pCollapsible->RegisterWidget(m_pRadar);
    m_pCollapsible->AddTransparentWidget(6, true, true);

    auto* row2 = new QHBoxLayout();
    row2->setContentsMargins(0, 0, 0, 0);
    row2->addSpacing(2);
    m_p1To1 = new QPushButton(this);
    m_p1To1->setFixedSize(26, 26);
    m_p1To1->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1")));
    m_p1To1->setToolTip(SePaToolTip("CSePa_MainControls", "tooltip Selective Painter Window 1-Zu-1 Zoom"));
    m_p1To1->setAccessibleName(tr("Bild in Originalgröße (1:1)"));
    row2->addWidget(m_p1To1, 0, Qt::AlignLeft);
    m_pCollapsible->RegisterWidget(m_p1To1);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    // With the 26 px button and the two 2 px spacers the row takes 258 px plus the layout's
    // spacing, which has to fit the panel's fixed 300 px.
    m_pZoomSlider->setFixedWidth(228);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setToolTip(SePaToolTip("CSePa_MainControls", "tooltip Selective Painter Window Zoom"));
    m_pZoomSlider->SetDefaultValueRel(0.0f);
    m_pZoomSlider->SetTracking(true);
    row2->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    m_pCollapsible->RegisterWidget(m_pZoomSlider);
    row2->addSpacing(2);
    m_pCollapsible->AddLayout(row2, true);

    // This connection is made once, so the owner's view must exist before the panel is built. The
    // slider below has no such condition because OnZoom asks for the view on each change.
    if (CSePa_Image* view = owner ? owner->GetImage() : nullptr)
        connect(m_p1To1, &QPushButton::pressed, view, &CSePa_Image::OnZoom1To1);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

CSePa_MainControls::~CSePa_MainControls() = default;

void CSePa_MainControls::Init()
{
    ClearLabelPixmap(m_pRadar);
    m_pRadar->Reset();
    m_pCollapsible->SetOpened(SelectivePainterHost().loadCollapsibleState(kRadarSection));
}

void CSePa_MainControls::Refresh()
{
    CSePa_Image* view = m_pOwner ? m_pOwner->GetImage() : nullptr;
    if (view)
    {
        // Equal slider steps multiply the zoom by equal factors: with a maximum zoom of 16, zoom 4
        // sits at 0.5. Zoom 1 is position 0, the slider's default.
        m_pZoomSlider->SetValueRel(view->GetZoomRel(), true);
        // Compared with a tolerance because both zooms are computed floats; an exact test could
        // leave the button enabled at 1:1.
        m_p1To1->setEnabled(!IsNearlyEqual(view->GetZoom(), view->GetZoomForPixelScale(1.0f)));
    }
    m_pRadar->update();
}

void CSePa_MainControls::UpdateControls(quint32 flags)
{
    // The thumbnail is rendered on this flag alone because it scales the full result image; the
    // rest is cheap enough for each call.
    if (flags & 2u) RenderRadarThumbnail();
    Refresh();
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    CSePa_CentralControls* central = m_pOwner ? m_pOwner->GetCentralControls() : nullptr;
    // A missing central panel counts as the image page, and a missing painter as not picking, so
    // the zoom panel stays usable without them.
    const bool imagePage = !central || (central->GetCurrentPage() == CSePa_CentralControls::ePageImage &&
                                        central->GetPickMode() == 0);
    setEnabled((!painter || painter->GetMode() != CSePa_Painter::ePickFromMask) && imagePage);
}

void CSePa_MainControls::RenderRadarThumbnail()
{
    int width = 0, height = 0;
    const std::uint16_t* image = SelectivePainterHost().getResultImage(width, height);
    const QRect contents = m_pRadar->GetContentsRect();
    // Returning here keeps the radar's previous picture. The contents rectangle can be empty while
    // the radar has no usable size yet.
    if (!image || width < 1 || height < 1 || !contents.isValid() || contents.isEmpty()) return;
    // The whole image is scaled into this size, so it has to keep the image's aspect ratio: a 3:2
    // image in contents of 240 x 200 gives 240 x 160.
    const QSize size = CropSizeToAspect(contents.size(), QSize(width, height));
    // A very long, thin image can leave a side below one pixel.
    if (size.width() < 1 || size.height() < 1) return;
    // Scaled at 16 bits per channel first, so the conversion to 32-bit pixels handles just the few
    // thumbnail pixels.
    Helper::CRGB48Buffer scaled;
    scaled.Create(size, Helper::eCP_NO_CLEAR);
    MP_MT_ScaleImage(float(size.width()), float(size.height()), float(size.width()), float(width),
                     float(height), 0.0f, 0.0f, float(width), float(height), image, scaled.GetData());
    // 32-bit rows of a QImage are packed, so one conversion fills it.
    QImage picture(size, QImage::Format_ARGB32);
    MP_MT_RGB48ToARGB32(size.width(), size.height(), scaled.GetData(),
                        reinterpret_cast<std::uint32_t*>(picture.bits()));
    m_pRadar->setPixmap(PixmapFromImage(&picture));
    // Has to follow setPixmap, as the rectangle depends on the new picture.
    m_pRadar->UpdatePixmapRect();
}

void CSePa_MainControls::OnZoom()
{
    CSePa_Image* view = m_pOwner ? m_pOwner->GetImage() : nullptr;
    if (view) view->SetZoomRel(m_pZoomSlider->GetValueRel());
}
