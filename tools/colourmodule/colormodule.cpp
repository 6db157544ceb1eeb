#include "tools/colourmodule/colormodule.h"

#include "engine/views/uidraw.h"
#include "gui/colorelement.h"
#include "gui/cslider.h"
#include "helper/exceptions.h"
#include "helper/helpers.h"
#include "tools/colourmodule/colorlayer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace ColorModule
{
namespace
{
constexpr float kMaxZoom = 10.0f;
}

// ---- CImage ----

CImage::CImage(CColorModule* module, QWidget* parent) : QWidget(parent), m_pModule(module)
{
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CImage::~CImage() = default;

void CImage::Update(unsigned int flags)
{
    if (flags & 0x01) m_pModule->CalcImage(&m_pModule->BuildRecord(-1, false));
    if (flags & 0x02)
    {
        const Helper::CRGB48Buffer& result = m_pModule->ResultImage();
        const int w = result.Width(), h = result.Height();
        if (result.IsValidImageBuffer())
        {
            m_Display = QImage(w, h, QImage::Format_RGB888);
            const unsigned short* in = const_cast<Helper::CRGB48Buffer&>(result).GetData();
            for (int y = 0; y < h; ++y)
            {
                uchar* out = m_Display.scanLine(y);
                const unsigned short* row = in + static_cast<std::size_t>(y) * w * 3;
                for (int i = 0; i < w * 3; ++i)
                    out[i] = static_cast<uchar>(row[i] >> 8);
            }
        }
        else
            m_Display = QImage();
    }
    if (flags & (0x02 | 0x04 | 0x40)) update();
}

float CImage::FitZoom() const
{
    if (m_Display.isNull()) return 1.0f;
    return std::min(static_cast<float>(width()) / static_cast<float>(m_Display.width()),
                    static_cast<float>(height()) / static_cast<float>(m_Display.height()));
}

float CImage::GetZoom() const
{
    const float fit = FitZoom();
    return fit + (std::max(fit, kMaxZoom) - fit) * m_fZoomRel;
}

void CImage::SetZoom(float zoom)
{
    const float fit = FitZoom(), high = std::max(fit, kMaxZoom);
    SetZoomRel(high > fit ? (zoom - fit) / (high - fit) : 0.0f);
}

void CImage::SetZoomRel(float rel)
{
    m_fZoomRel = ClampToRange(rel, 0.0f, 1.0f);
    update();
}

QRectF CImage::ImageRect() const
{
    if (m_Display.isNull()) return QRectF();
    const float zoom = GetZoom();
    const QSizeF size(m_Display.width() * zoom, m_Display.height() * zoom);
    return QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
}

bool CImage::ColourAt(const QPointF& point, QColor* colour, QPointF* relative) const
{
    const QRectF r = ImageRect();
    if (r.isEmpty() || !r.contains(point)) return false;
    int w = 0, h = 0;
    const std::uint16_t* pixels = m_pModule->SourcePixels(w, h);
    if (!pixels || w <= 0 || h <= 0) return false;
    *relative = QPointF((point.x() - r.left()) / r.width(), (point.y() - r.top()) / r.height());
    const int x = std::clamp(static_cast<int>(relative->x() * w), 0, w - 1);
    const int y = std::clamp(static_cast<int>(relative->y() * h), 0, h - 1);
    const std::uint16_t* p = pixels + (static_cast<std::size_t>(y) * w + x) * 3;
    *colour = QColor::fromRgba64(p[0], p[1], p[2]);
    return true;
}

void CImage::OnSaveModifiedMask()
{
    Helper::CMono16Buffer& mask = m_pModule->ModifiedMask();
    if (!m_pModule->BuildModifiedMask(&mask) || !mask.IsValidImageBuffer() || !m_pModule->Source()) return;
    m_pModule->Source()->SaveMaskImage(mask.Width(), mask.Height(), mask.GetData());
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).darker(130));
    if (!m_Display.isNull()) p.drawImage(ImageRect(), m_Display);
}

void CImage::mousePressEvent(QMouseEvent* event)
{
    QColor colour;
    QPointF relative;
    if (event->button() != Qt::LeftButton || !ColourAt(event->position(), &colour, &relative)) return;
    const CColorControls* controls = m_pModule->Controls();
    if (controls->PickingSourceIndex() >= 0)
        emit SigSetSrcColor(colour, relative);
    else if (controls->PickingDestinationIndex() >= 0)
        emit SigSetDstColor(colour, relative);
}

void CImage::mouseMoveEvent(QMouseEvent* event)
{
    QColor colour;
    QPointF relative;
    const bool valid = ColourAt(event->position(), &colour, &relative);
    emit SigMouseColor(valid, valid ? colour : QColor(Qt::black));
}

// ---- control bars ----

CImageControls::CImageControls(CColorModule* module, QWidget* parent) : GUI::CLocalSectionFrame(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    m_pView = new CImage(module, this);
    box->addWidget(m_pView);
}

CRadarControls::CRadarControls(CColorModule* module, CImage* view, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pModule(module), m_pView(view)
{
    auto* box = new QVBoxLayout(this);
    m_pRadar = new QLabel(this);
    m_pRadar->setFixedSize(160, 120);
    box->addWidget(m_pRadar, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    m_pZoom = new GUI::CSlider(this, tr("Zoom"), QString(), QString());
    m_pZoom->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Zoom")));
    m_p1to1 = new QPushButton(QStringLiteral("1:1"), this);
    m_p1to1->setFixedWidth(40);
    m_p1to1->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Zoom 1 to 1")));
    row->addWidget(m_pZoom);
    row->addWidget(m_p1to1);
    box->addLayout(row);
    connect(m_pZoom, &GUI::CSlider::SigControlFinished, this, &CRadarControls::OnZoom);
    connect(m_p1to1, &QPushButton::clicked, this, &CRadarControls::On1to1);
}

void CRadarControls::Refresh(unsigned int flags, bool pickActive)
{
    if (flags & 0x08)
    {
        // The radar shows the source picture, which the layers never change.
        int w = 0, h = 0;
        const std::uint16_t* pixels = m_pModule->SourcePixels(w, h);
        QImage picture;
        if (pixels && w > 0 && h > 0)
        {
            picture = QImage(w, h, QImage::Format_RGB888);
            for (int y = 0; y < h; ++y)
            {
                uchar* out = picture.scanLine(y);
                const std::uint16_t* row = pixels + static_cast<std::size_t>(y) * w * 3;
                for (int i = 0; i < w * 3; ++i)
                    out[i] = static_cast<uchar>(row[i] >> 8);
            }
        }
        m_pRadar->setPixmap(picture.isNull()
                                ? QPixmap()
                                : QPixmap::fromImage(picture.scaled(m_pRadar->size(), Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation)));
    }
    m_p1to1->setEnabled(!IsNearlyEqual(m_pView->GetZoom(), m_pView->GetZoom1to1()));
    m_pZoom->SetValueRel(m_pView->GetZoomRel(), true);
    setEnabled(!pickActive);
}

void CRadarControls::OnZoom()
{
    m_pView->SetZoomRel(m_pZoom->GetValueRel());
    emit SigUpdate(4);
}

void CRadarControls::On1to1()
{
    m_pView->SetZoom(m_pView->GetZoom1to1());
    emit SigUpdate(4);
}

void CRadarControls::OnSetZoomArea(QRectF) {}

CHistogrammControls::CHistogrammControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    auto* box = new QVBoxLayout(this);
    m_pHistogram = new QLabel(this);
    m_pHistogram->setFixedSize(160, 80);
    box->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    const int modes[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
    {
        m_pElements[i] = new GUI::CColorElement(modes[i], i == 2, this);
        m_pElements[i]->SetReadOnly(true);
        m_pElements[i]->setEnabled(false);
        box->addWidget(m_pElements[i]);
    }
    m_pHistogram->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Colour Under The Mouse")));
}

bool CHistogrammControls::Rebuild(const Helper::CRGB48Buffer& picture)
{
    if (!picture.IsValidImageBuffer()) return false;
    m_Image = QImage(m_pHistogram->size(), QImage::Format_ARGB32);
    m_Image.fill(Qt::transparent);
    const int rc = MP_UI_DrawHistogram(const_cast<Helper::CRGB48Buffer&>(picture).GetData(),
                                       reinterpret_cast<std::uint32_t*>(m_Image.bits()),
                                       m_Image.bytesPerLine() / 4, picture.Width(), picture.Height(),
                                       m_Image.width(), m_Image.height(), true, true, true, true, false, 1);
    if (rc != 0) return false;
    m_pHistogram->setPixmap(QPixmap::fromImage(m_Image));
    return true;
}

void CHistogrammControls::OnSetMouseColor(bool valid, QColor colour)
{
    for (GUI::CColorElement* e : m_pElements)
    {
        e->setEnabled(valid);
        e->SetColor(valid ? colour : QColor(Qt::black));
    }
}

CDisplayControls::CDisplayControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    auto* box = new QVBoxLayout(this);
    m_pRealtime = new QPushButton(tr("Echtzeit"), this);
    m_pRealtime->setCheckable(true);
    m_pRealtime->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Realtime Update")));
    box->addWidget(m_pRealtime);
    auto* colours = new QHBoxLayout;
    colours->setSpacing(2);
    m_pColors = new QButtonGroup(this);
    m_pColors->setExclusive(true);
    for (int i = 0; i < 8; ++i)
    {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setFixedSize(18, 18);
        const QColor c = MaskColor(i);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #202020; } "
                                        "QPushButton:checked { border: 2px solid #f0f0f0; }")
                             .arg(c.name()));
        b->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Mask Color")));
        m_pColors->addButton(b, i);
        colours->addWidget(b);
    }
    box->addLayout(colours);
    m_pPickable = new QPushButton(tr("Weiß"), this);
    m_pPickable->setCheckable(true);
    m_pPickable->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Pickable Mask Color")));
    box->addWidget(m_pPickable);
    connect(m_pRealtime, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    connect(m_pColors, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);
    connect(m_pPickable, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    Refresh();
}

QColor CDisplayControls::MaskColor(int index)
{
    static const QColor colours[8] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                                      {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    return index >= 0 && index < 8 ? colours[index] : QColor(255, 255, 255);
}

void CDisplayControls::Refresh()
{
    const QSignalBlocker a(m_pRealtime), b(m_pPickable);
    m_pRealtime->setChecked(m_bRealtime);
    m_pRealtime->setIcon(
        QIcon::fromTheme(m_bRealtime ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    if (m_iMMColor >= 0 && m_iMMColor < 8) m_pColors->button(m_iMMColor)->setChecked(true);
    m_pPickable->setChecked(m_bPMWhite);
}

void CDisplayControls::OnRealtimeUpdate(bool on)
{
    m_bRealtime = on;
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int id)
{
    if (id == m_iMMColor) return;
    m_iMMColor = id;
    emit SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool white)
{
    if (white == m_bPMWhite) return;
    m_bPMWhite = white;
    emit SigUpdate(64);
}
} // namespace ColorModule

using namespace ColorModule;

// ---- CColorModule ----

CColorModule::CColorModule(IColorModuleSource* source, QWidget* parent)
    : GUI::CDialog(parent), m_pSource(source)
{
    setWindowTitle(tr("Farbmodul"));
    resize(1280, 860);
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_pImageControls = new CImageControls(this, this);
    left->addWidget(m_pImageControls, 1);
    auto* bars = new QHBoxLayout;
    m_pRadar = new CRadarControls(this, m_pImageControls->View(), this);
    m_pHistogram = new CHistogrammControls(this);
    m_pDisplay = new CDisplayControls(this);
    m_pPage = new CPageControls(this);
    auto* pageBox = new QVBoxLayout(m_pPage);
    // The pick control stands outside the bars, which are disabled while a pick runs.
    m_pPickControl = new QPushButton(tr("Farbauswahl beenden"), this);
    m_pPickControl->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window End Color Pick")));
    m_pPickControl->setEnabled(false);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(m_pPickControl);
    pickRow->addStretch();
    auto* close = new QPushButton(tr("Schließen"), m_pPage);
    pageBox->addStretch();
    pageBox->addWidget(close);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pRadar, m_pHistogram, m_pDisplay, m_pPage})
        bars->addWidget(w);
    left->addLayout(pickRow);
    left->addLayout(bars);
    main->addLayout(left, 1);
    m_pControls = new CColorControls(this, this);
    m_pControls->setFixedWidth(380);
    main->addWidget(m_pControls);

    CImage* view = m_pImageControls->View();
    connect(m_pControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadar, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplay, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPage, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(view, &CImage::SigSetSrcColor, m_pControls, &CColorControls::OnSetSrcColor);
    connect(view, &CImage::SigSetDstColor, m_pControls, &CColorControls::OnSetDstColor);
    connect(view, &CImage::SigMouseColor, m_pHistogram, &CHistogrammControls::OnSetMouseColor);
    connect(view, &CImage::SigSetZoomArea, m_pRadar, &CRadarControls::OnSetZoomArea);
    connect(m_pPickControl, &QPushButton::clicked, this, &CColorModule::OnAbort);
    connect(close, &QPushButton::clicked, this, &CColorModule::OnClose);
}

CColorModule::~CColorModule() = default;

const std::uint16_t* CColorModule::SourcePixels(int& width, int& height) const
{
    width = height = 0;
    return m_pSource ? m_pSource->GetResultImage(width, height) : nullptr;
}

void CColorModule::FollowSourceSize()
{
    int w = 0, h = 0;
    if (!SourcePixels(w, h) || w <= 0 || h <= 0) return;
    const QSize size(w, h);
    for (Helper::CRGB48Buffer* image : {&m_Result, &m_MaskSource})
        if (!image->IsValidImageBuffer() || image->Size() != size)
        {
            image->Destroy();
            image->Create(size);
        }
}

void CColorModule::FillRecord(SCMEffectParams& r, const QList<SColorLayerData>& layers, int layerLimit,
                              bool forMask, const SImageView16& source, const SImageView16& destination)
{
    r.kind = forMask ? SCMEffectParams::eMASK : SCMEffectParams::eRESULT;
    r.Reset();
    for (int i = 0; i < layers.size() && i < MP_CM_LAYERS; ++i)
    {
        const SColorLayerData& d = layers[i];
        if (!d.active || (layerLimit >= 0 && i >= layerLimit)) continue;
        r.active[i] = 1;
        r.hueFrom[i] = d.hueFrom;
        r.hueTo[i] = d.hueTo;
        r.satFrom[i] = d.satFrom;
        r.satTo[i] = d.satTo;
        r.valueThreshold[i] = d.srcVal;
        r.softness[i] = d.softness;
        r.invert[i] = d.invert ? 1 : 0;
        r.dstHue[i] = d.dstHue;
        r.dstSat[i] = d.dstSat;
        r.dstValue[i] = d.dstVal;
        r.dstSatContrast[i] = d.dstSatContrast;
        r.dstValueContrast[i] = d.dstValContrast;
    }
    if (!source.IsValid() || !destination.IsValid()) return;
    if (source.width != destination.width || source.height != destination.height)
        throw Helper::CExceptionInvalidImageMetric();
    r.width = source.width;
    r.height = source.height;
    r.source = source.data;
    r.destination = destination.data;
}

SCMEffectParams& CColorModule::BuildRecord(int layerLimit, bool forMask)
{
    // A result image that changed size since the last calculation is met here, not in the engine.
    FollowSourceSize();
    int w = 0, h = 0;
    SImageView16 source;
    source.data = const_cast<std::uint16_t*>(SourcePixels(w, h));
    source.width = w;
    source.height = h;
    Helper::CRGB48Buffer& image = forMask ? m_MaskSource : m_Result;
    SImageView16 destination;
    if (image.IsValidImageBuffer()) destination.Init(image.GetData(), image.Size());
    FillRecord(m_Params, m_pControls->LayerData(), layerLimit, forMask, source, destination);
    return m_Params;
}

bool CColorModule::CalcImage(SCMEffectParams* params)
{
    SCMEffectParams* cache = nullptr;
    bool* valid = nullptr;
    if (params->kind == SCMEffectParams::eRESULT)
    {
        cache = &m_ResultCache;
        valid = &m_bResultCacheValid;
    }
    else if (params->kind == SCMEffectParams::eMASK)
    {
        cache = &m_MaskCache;
        valid = &m_bMaskCacheValid;
    }
    if (!cache || (*valid && cache->IsEqual(*params)))
    {
        std::printf("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.\n");
        return true;
    }
    if (MP_UI_CalcCMEffects(params) != 0) return false;
    *cache = *params;
    *valid = true;
    return true;
}

bool CColorModule::PickActive() const
{
    return m_pControls->PickActive();
}

void CColorModule::SetPickControlEnabled(bool enabled)
{
    m_pPickControl->setEnabled(enabled);
}

void CColorModule::SaveModifiedMask()
{
    View()->OnSaveModifiedMask();
}

bool CColorModule::BuildModifiedMask(Helper::CMono16Buffer* mask)
{
    const int open = m_pControls->OpenIndex();
    const CColorLayer* layer = m_pControls->Layer(open);
    if (!layer || !layer->Data().active) return false;
    SCMEffectParams& record = BuildRecord(open, true);
    if (!m_MaskSource.IsValidImageBuffer() || !CalcImage(&record)) return false;
    if (!mask->IsValidImageBuffer() || mask->Size() != m_MaskSource.Size())
    {
        mask->Destroy();
        mask->Create(m_MaskSource.Size());
    }
    const SColorLayerData& d = layer->Data();
    return MP_CM_CreateGrey16MaskBySelection(d.hueFrom, d.hueTo, d.satFrom, d.satTo, d.srcVal, d.softness,
                                             d.invert ? 1 : 0, m_MaskSource.GetData(), mask->GetData(),
                                             m_MaskSource.Width(), m_MaskSource.Height()) == 0;
}

bool CColorModule::Realtime() const
{
    return m_pDisplay->Realtime();
}

void CColorModule::reject()
{
    GUI::CDialog::reject();
}

void CColorModule::OnAbort()
{
    std::printf("CColorModule;:OnAbort()\n");
    if (PickActive()) m_pControls->EndAllPicks();
}

void CColorModule::OnClose()
{
    accept();
}

void CColorModule::OnUpdate(unsigned int flags)
{
    const bool pick = PickActive();
    m_pRadar->Refresh(flags, pick);
    m_pDisplay->Refresh();
    m_pDisplay->setEnabled(!pick);
    // The open layer's wheel applies a running drag before the view calculates.
    m_pControls->Refresh(flags);
    m_pImageControls->View()->Update(flags);
    if (flags & 0x20) m_pHistogram->Rebuild(m_Result);
    m_pHistogram->setEnabled(!pick);
    m_pPage->setEnabled(!pick);
}

void CColorModule::showEvent(QShowEvent* event)
{
    FollowSourceSize();
    GUI::CDialog::showEvent(event);
    OnUpdate(0x2F);
}
