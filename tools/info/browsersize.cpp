#include "tools/info/browsersize.h"

#include <QGuiApplication>
#include <QScreen>

QSize InfoBrowserSizeForScreen(int screenWidth, int screenHeight)
{
    // The factor is single precision on purpose: 0.7f times 1920 truncates to 1343.
    float factor = 0.7f;
    int width = 0;
    int height = 0;
    do
    {
        width = static_cast<int>(screenWidth * static_cast<double>(factor));
        height = static_cast<int>(screenWidth * static_cast<double>(factor) * 0.5);
        factor = factor - 0.05f;
        if (height < screenHeight) break;
    } while (factor > 0.05f);
    return {width, height};
}

QSize InfoBrowserSizeForPrimaryScreen()
{
    QSize screen(1920, 1080);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->geometry().size();
    return InfoBrowserSizeForScreen(screen.width(), screen.height());
}
