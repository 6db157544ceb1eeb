/*
 * Turns a picture view or a texture slot into a push button's icon and, for texture slots, lays
 * five small overlay buttons over it. A setter stores the content and the wanted state, then
 * UpdateIcon compares wanted with shown state and renders when they differ. Rendering goes through
 * two work buffers that the thumbnails share, so two renders must not run at the same time. The
 * overlay buttons are no widgets: the thumbnail passes them its paint, move, press, release and
 * leave events, and their presses come back as slots that open or close the set or emit SigLoad,
 * SigSave and SigDelete.
 */
#include "tools/selectivepainter/thumbnail.h"

#include "engine/image/display.h"
#include "engine/image/resample.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "helper/threadsafepixmap.h"
#include "tools/selectivepainter/checkerboardicon.h"
#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/thumbnailbutton.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{
// Work memory for rendering: RenderPictureIcon scales into the 16-bit buffer and converts into the
// 32-bit one, RenderTextureIcon uses the 32-bit one alone. What they hold is valid until the next
// Create or Destroy.
Helper::CRGB48Buffer g_sharedRGB48;
Helper::CARGB32Buffer g_sharedARGB32;

void SetImageAsIcon(QAbstractButton* button, const QImage& image)
{
    SThreadSafePixmap pixmap(&image);
    button->setIcon(QIcon(pixmap.m_Pixmap));
}

struct SOverlaySpec
{
    const char* icon;
    const char* tooltip;
    bool delayed;
};

// Indexed by EOverlay, so the entries must follow the order of that enum. The open and close
// buttons are the delayed ones; load, save and delete appear at once.
constexpr SOverlaySpec kOverlays[CSePa_TextureThumbnail::eOverlays] = {
    {"SP_texture_additional",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Open Additional"),
     true},
    {"SP_texture_hide",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Close Additional"),
     true},
    {"SP_texture_Load",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load"), false},
    {"SP_texture_Save",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save"), false},
    {"SP_texture_Delete",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete"), false},
};
} // namespace

CSePa_Thumbnail::CSePa_Thumbnail(int placeholder, QWidget* parent)
    : GUI::COpacityPushButton(parent), m_iPlaceholder(placeholder)
{
    m_Content = SSePa_ThumbnailContent();
    SetThumbnailSize(QSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    // Thumbnails that live on get their memory back at their next render, because both render
    // methods call Create before they touch the buffers.
    g_sharedRGB48.Destroy();
    g_sharedARGB32.Destroy();
}

bool CSePa_Thumbnail::SharedBuffersAllocated()
{
    return g_sharedRGB48.ElementCount() > 0 || g_sharedARGB32.ElementCount() > 0;
}

void CSePa_Thumbnail::SetThumbnailSize(const QSize& requested)
{
    // A zero or negative size is ignored, a small positive one is raised: 12 x 50 becomes 20 x 50,
    // with an icon of 10 x 40.
    if (requested.width() <= 0 || requested.height() <= 0) return;
    const QSize size(std::max(20, requested.width()), std::max(20, requested.height()));
    if (size == this->size() && minimumSize() == size && maximumSize() == size) return;
    setFixedSize(size);
    setIconSize(size - QSize(10, 10));
    // Forgets the shown state so that UpdateIcon renders the same content at the new size. A
    // picture is read again from m_Content.view here, so its pixels must still exist at that time.
    m_iShownState = eNothing;
    UpdateIcon();
}

void CSePa_Thumbnail::SetPicture(const SSePa_ThumbnailContent& content)
{
    if (!content.view.IsValid())
    {
        SetEmpty();
        return;
    }
    m_Content = content;
    m_iRequestedState = ePicture;
    m_iShownState = eNothing;
    UpdateIcon();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailContent& content)
{
    if (content.iTextureIdx < 0)
    {
        SetEmpty();
        return;
    }
    m_Content = content;
    m_iRequestedState = eTexture;
    // The marks or the slot's pixels may have changed: draw again.
    m_iShownState = eNothing;
    UpdateIcon();
}

void CSePa_Thumbnail::SetEmpty()
{
    // The shown state is not reset here, unlike in the other setters: a thumbnail that is empty
    // already keeps its icon without being drawn again.
    m_Content = SSePa_ThumbnailContent();
    m_iRequestedState = EmptyState();
    UpdateIcon();
}

void CSePa_Thumbnail::UpdateIcon()
{
    // Before the first setter call both states are eNothing, so the constructor's SetThumbnailSize
    // ends here without an icon.
    if (m_iRequestedState == m_iShownState) return;
    switch (m_iRequestedState)
    {
    case eEmpty:
        if (!icon().isNull()) setIcon(QIcon());
        break;
    case ePlaceholder:
        SetCheckerboardIcon(this);
        break;
    case ePicture:
        RenderPictureIcon();
        break;
    case eTexture:
        RenderTextureIcon();
        break;
    default:
        break;
    }
    m_iShownState = m_iRequestedState;
}

void CSePa_Thumbnail::RenderPictureIcon()
{
    const QSize icon = iconSize();
    const SImageView16& view = m_Content.view;
    if (icon.width() <= 9 || icon.height() <= 9 || !view.IsValid()) return;
    const QSize target = CropSizeToAspect(icon, QSize(view.width, view.height));
    if (target.width() < 1 || target.height() < 1) return;
    g_sharedRGB48.Create(target);
    g_sharedARGB32.Create(target);
    std::uint16_t* scaled = g_sharedRGB48.GetData();
    std::uint32_t* argb = g_sharedARGB32.GetData();
    if (!scaled || !argb) return;
    const float w = float(target.width()), h = float(target.height());
    // Success is 0 here, while MP_MT_DrawTextureThumbnail reports it with 1. On failure the
    // present icon stays.
    if (MP_MT_ScaleImage(w, h, w, float(view.width), float(view.height), 0.0f, 0.0f, float(view.width),
                         float(view.height), view.data, scaled) != 0)
        return;
    MP_MT_RGB48ToARGB32(target.width(), target.height(), scaled, argb);
    // The image borrows the shared buffer without a copy: four bytes per pixel and no padding at
    // the end of a row.
    const QImage image(reinterpret_cast<const uchar*>(argb), target.width(), target.height(),
                       target.width() * 4, QImage::Format_ARGB32);
    SetImageAsIcon(this, image);
}

void CSePa_Thumbnail::RenderTextureIcon()
{
    const QSize icon = iconSize();
    if (icon.width() <= 9 || icon.height() <= 9 || m_Content.iTextureIdx < 0) return;
    g_sharedARGB32.Create(icon);
    std::uint32_t* argb = g_sharedARGB32.GetData();
    if (!argb ||
        MP_MT_DrawTextureThumbnail(icon.width(), icon.height(), argb, unsigned(m_Content.iTextureIdx)) != 1)
        return;
    QImage image(reinterpret_cast<uchar*>(argb), icon.width(), icon.height(), icon.width() * 4,
                 QImage::Format_ARGB32);
    unsigned int selection = 0;
    // If the style has no select colour, the lookup fails and a marked slot stays without its
    // frame. The block ends the painter before the image is turned into an icon.
    if (m_Content.bMarked && GUI::StyleTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &selection))
    {
        const int w = icon.width(), h = icon.height();
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(selection), 1));
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
        painter.drawRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
        painter.setPen(QPen(QColor(46, 46, 46), 1));
        painter.drawRect(QRect(QPoint(2, 2), QPoint(w - 3, h - 3)));
    }
    SetImageAsIcon(this, image);
}

// ---- Texture database thumbnail ----

CSePa_TextureThumbnail::CSePa_TextureThumbnail(int slot, QWidget* parent)
    : CSePa_Thumbnail(0, parent), m_iSlot(slot)
{
    setMouseTracking(true);
    for (int i = 0; i < eOverlays; ++i)
    {
        // The thumbnail is the QObject parent and so deletes the buttons with itself.
        auto* button = new CSePa_ThumbnailButton(this, kOverlays[i].delayed);
        button->SetIcon(QIcon::fromTheme(QString::fromLatin1(kOverlays[i].icon)));
        button->SetText(SePaToolTip("CSePa_TextureThumbnail", kOverlays[i].tooltip));
        m_Buttons[static_cast<std::size_t>(i)] = button;
    }
    connect(m_Buttons[eOpen], &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnOpenPresssed);
    connect(m_Buttons[eCloseSet], &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnClosePresssed);
    connect(m_Buttons[eLoad], &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(m_Buttons[eSave], &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnSavePressed);
    connect(m_Buttons[eDelete], &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnDeletePresssed);
}

CSePa_TextureThumbnail::~CSePa_TextureThumbnail() = default;

bool CSePa_TextureThumbnail::IsOverlaySetOpen() const
{
    // The running timer counts as open because OnOpenPresssed hides the open button at once, while
    // the delayed close button appears half a second later. Without it a mouse move in that time
    // would ask for the open button again, in the same place.
    const CSePa_ThumbnailButton* close = m_Buttons[eCloseSet];
    return close->IsShown() || close->IsTimerActive();
}

void CSePa_TextureThumbnail::LayoutOverlayButtons()
{
    const QSize icon = iconSize();
    // A third of the shorter icon side, held between 10 and 24 and rounded down to an even number:
    // an icon of 53 x 80 gives 53 / 3 = 17 and a side of 16.
    const int c = std::clamp(std::min(icon.width(), icon.height()) / 3, 10, 24);
    const int d = c & ~1;
    for (CSePa_ThumbnailButton* button : m_Buttons)
        button->SetSize(d);
    // The thumbnail is 10 pixels wider and higher than its icon, so these positions leave 10
    // pixels free at the right and bottom edges too. With a 100 x 100 icon and side 24, right is
    // 76 and the button covers 76 to 99 of 0 to 109.
    const int right = icon.width() - d, bottom = icon.height() - d;
    m_Buttons[eOpen]->MoveTo(QPoint(right, 10));
    m_Buttons[eCloseSet]->MoveTo(QPoint(right, 10));
    m_Buttons[eLoad]->MoveTo(QPoint(10, 10));
    m_Buttons[eSave]->MoveTo(QPoint(10, bottom));
    m_Buttons[eDelete]->MoveTo(QPoint(right, bottom));
}

void CSePa_TextureThumbnail::SetOverlayShown(bool shown)
{
    for (CSePa_ThumbnailButton* button : m_Buttons)
        if (shown)
            button->Show();
        else
            button->Hide();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    SePaLog(QStringLiteral("CSePa_TextureThumbnail::OnOpenPresssed()"));
    m_Buttons[eOpen]->Hide();
    for (int i = eCloseSet; i < eOverlays; ++i)
        m_Buttons[static_cast<std::size_t>(i)]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    SePaLog(QStringLiteral("CSePa_TextureThumbnail::OnClosePresssed()"));
    m_Buttons[eOpen]->Show();
    for (int i = eCloseSet; i < eOverlays; ++i)
        m_Buttons[static_cast<std::size_t>(i)]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    SePaLog(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    SePaLog(QStringLiteral("CSePa_TextureThumbnail::OnSavePressed()"));
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    SePaLog(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
    emit SigDelete();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event)
{
    CSePa_Thumbnail::paintEvent(event);
    // Buttons start disabled and Paint skips a disabled one, so enabling comes before painting.
    // Deleting is offered for user textures alone.
    for (int i = eOpen; i <= eSave; ++i)
        m_Buttons[static_cast<std::size_t>(i)]->SetEnabled(true);
    m_Buttons[eDelete]->SetEnabled(m_Content.bUserTexture);
    QPainter painter(this);
    for (CSePa_ThumbnailButton* button : m_Buttons)
        button->Paint(painter);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* event)
{
    LayoutOverlayButtons();
    CSePa_Thumbnail::showEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* event)
{
    LayoutOverlayButtons();
    CSePa_Thumbnail::resizeEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    if (!IsOverlaySetOpen())
    {
        m_Buttons[eOpen]->Show();
        m_Buttons[eCloseSet]->Hide();
    }
    for (CSePa_ThumbnailButton* button : m_Buttons)
        button->MouseMove(event);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event)
{
    // A mouse event arrives accepted, so the flag is cleared first and then tells whether an
    // overlay took the press. If one did, the base class does not see the event and the thumbnail
    // itself is not pressed.
    event->setAccepted(false);
    const QPoint point = event->position().toPoint();
    for (CSePa_ThumbnailButton* button : m_Buttons)
    {
        if (event->isAccepted()) break;
        if (button->IsEnabled() && button->IsShown() &&
            button->GetState() == CSePa_ThumbnailButton::eHovered && button->IsInside(point))
        {
            button->SetState(CSePa_ThumbnailButton::ePressed);
            event->accept();
            button->Repaint();
        }
    }
    if (!event->isAccepted()) CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    for (CSePa_ThumbnailButton* button : m_Buttons)
        button->MouseRelease(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event)
{
    // An open set stays when the mouse leaves. Otherwise the buttons return to normal, so that the
    // next visit starts without an old hover state or tooltip; Hide also stops a running show
    // timer.
    if (!IsOverlaySetOpen())
        for (CSePa_ThumbnailButton* button : m_Buttons)
        {
            button->Hide();
            if (!button->IsEnabled()) continue;
            button->HideToolTip();
            if (button->GetState() != CSePa_ThumbnailButton::eNormal)
            {
                button->SetState(CSePa_ThumbnailButton::eNormal);
                button->Repaint();
            }
        }
    CSePa_Thumbnail::leaveEvent(event);
}
