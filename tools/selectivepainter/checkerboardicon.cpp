/*
 * Paints the checkerboard into an image and installs it as the icon; the old icon stays when
 * painting fails, and a null button gives height 0.
 */
#include "tools/selectivepainter/checkerboardicon.h"

#include "helper/helpers.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int SetCheckerboardIcon(QAbstractButton* button)
{
    if (!button) return 0;
    const QSize size = button->iconSize();
    if (size.width() >= 10 && size.height() >= 10)
    {
        QImage image(size, QImage::Format_ARGB32);
        if (PaintCheckerboard(image, 8, QColor(0x58, 0x58, 0x58), QColor(0xa8, 0xa8, 0xa8)))
            button->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    return size.height();
}
