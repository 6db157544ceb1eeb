/*
 * Fits a 16-bit RGB picture or an engine-drawn texture into a button icon, or shows an empty or
 * checkerboard state. The setters store the content and a requested state; UpdateIcon draws when
 * that state differs from the shown one and then records it as shown. The comparison sees states,
 * not content, so a setter that needs a redraw within the same state first puts the shown state
 * back to eNothing.
 */
#include "tools/selectivepainter/panelthumbnail.h"

#include "engine/image/display.h"
#include "tools/selectivepainter/checkerboardicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>

QImage SePaPictureIcon(const SImageView16& view, int width, int height)
{
    if (!view.IsValid() || width < 1 || height < 1) return QImage();
    // The smaller ratio decides, so both sides fit: a 400 x 200 view in a 100 x 100 icon gives
    // 0.25, a 100 x 50 picture and y0 = 25. The lower clamp keeps a very narrow picture at least
    // one pixel wide.
    const double scale = std::min(double(width) / view.width, double(height) / view.height);
    const int w = std::clamp(int(std::lround(view.width * scale)), 1, width);
    const int h = std::clamp(int(std::lround(view.height * scale)), 1, height);
    const int x0 = (width - w) / 2, y0 = (height - h) / 2;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
    {
        // Samples at the centre of the target row: with 200 source rows on 50 target rows, row 0
        // reads source row 2.
        const int sy = std::min(view.height - 1, int((y + 0.5) * view.height / h));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y0 + y)) + x0;
        const unsigned short* source = view.data + static_cast<std::size_t>(sy) * view.width * 3;
        for (int x = 0; x < w; ++x)
        {
            const int sx = std::min(view.width - 1, int((x + 0.5) * view.width / w));
            const unsigned short* p = source + static_cast<std::size_t>(sx) * 3;
            // Keeps the high byte of each 16-bit channel; qRgb sets full alpha, so the picture is
            // opaque on the transparent ground.
            row[x] = qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
    return image;
}

CSePa_PanelThumbnail::CSePa_PanelThumbnail(QWidget* parent, bool placeholder)
    : QPushButton(parent), m_bPlaceholder(placeholder)
{
    SetEmpty();
}

void CSePa_PanelThumbnail::SetThumbnailSize(int width, int height)
{
    setFixedSize(width, height);
    setIconSize(QSize(std::max(0, width - 10), std::max(0, height - 10)));
    // The icon is drawn for the new size on the next update.
    m_iShown = eNothing;
    UpdateIcon();
}

// Leaves the shown state alone, so a button already in its empty state is not redrawn by the next
// UpdateIcon.
void CSePa_PanelThumbnail::SetEmpty()
{
    m_Content = SSePa_ThumbnailContent();
    m_iRequested = m_bPlaceholder ? ePlaceholder : eEmpty;
}

void CSePa_PanelThumbnail::SetPicture(const SSePa_ThumbnailContent& content)
{
    m_Content = content;
    m_iRequested = ePicture;
    // Another picture in the same state is drawn anew.
    m_iShown = eNothing;
    UpdateIcon();
}

void CSePa_PanelThumbnail::SetTexture(const SSePa_ThumbnailContent& content)
{
    m_Content = content;
    m_iRequested = eTexture;
    m_iShown = eNothing;
    UpdateIcon();
}

void CSePa_PanelThumbnail::UpdateIcon()
{
    if (m_iRequested == m_iShown) return;
    switch (m_iRequested)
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
    m_iShown = m_iRequested;
}

void CSePa_PanelThumbnail::RenderPictureIcon()
{
    const QImage image = SePaPictureIcon(m_Content.view, iconSize().width(), iconSize().height());
    setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void CSePa_PanelThumbnail::RenderTextureIcon()
{
    const QSize size = iconSize();
    QImage image(size, QImage::Format_ARGB32);
    // The index test comes before the cast, which would turn -1 into a huge unsigned index. On
    // failure the icon is removed, because the image was never filled.
    if (m_Content.iTextureIdx < 0 || image.isNull() ||
        MP_MT_DrawTextureThumbnail(size.width(), size.height(),
                                   reinterpret_cast<std::uint32_t*>(image.bits()),
                                   static_cast<unsigned>(m_Content.iTextureIdx)) != 1)
    {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(QPixmap::fromImage(image)));
}
