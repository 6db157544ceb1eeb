#include "document/seriesmainwindow.h"

namespace
{
ISeriesMainWindow* s_window = nullptr;
} // namespace

ISeriesMainWindow& SeriesMainWindow()
{
    static ISeriesMainWindow neutral;
    return s_window ? *s_window : neutral;
}

void SetSeriesMainWindow(ISeriesMainWindow* window)
{
    s_window = window;
}
