#pragma once

#include <QSize>

// The page view of the information windows (shortcut list, camera list): 70 % of the screen's
// width and half of that high, shrunk in steps of 5 % until it is less high than the screen, at
// most down to 10 %.
QSize InfoBrowserSizeForScreen(int screenWidth, int screenHeight);
// The same for the primary screen (1920 x 1080 when there is none).
QSize InfoBrowserSizeForPrimaryScreen();
