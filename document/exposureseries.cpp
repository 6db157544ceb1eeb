#include "document/exposureseries.h"

#include "engine/mp_math.h"
#include "engine/mp_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void WorkingLimitSize(int width, int height, int scalePercent, float factor, int fixedWidth, int fixedHeight,
                      int* newWidth, int* newHeight)
{
    float s = std::sqrt(static_cast<float>(scalePercent) * 0.01f);
    if (factor > 0.0f) s *= factor;
    const auto pct = static_cast<unsigned>(std::max(0, static_cast<int>(s * 100.0f)));
    float w = static_cast<float>(std::max(1u, static_cast<unsigned>(std::max(0, width)) * pct / 100u));
    float h = static_cast<float>(std::max(1u, static_cast<unsigned>(std::max(0, height)) * pct / 100u));
    if (w < 500.25f || h < 500.25f)
    {
        const float d = std::min(w / 500.25f, h / 500.25f);
        w /= d;
        h /= d;
    }
    while (w * h / 1000000.0f > 12.0f)
    {
        w *= 0.995f;
        h *= 0.995f;
    }
    if (fixedWidth > 0 && fixedHeight > 0)
    {
        w = static_cast<float>(fixedWidth);
        h = static_cast<float>(fixedHeight);
    }
    *newWidth = static_cast<int>(w);
    *newHeight = static_cast<int>(h);
}

FIBITMAP* RescaleToWorkingLimits(FIBITMAP* bitmap, float factor, int fixedWidth, int fixedHeight,
                                 int scalePercent, int filterIndex)
{
    if (!bitmap) return bitmap;
    static const FREE_IMAGE_FILTER filters[] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                                                FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    const FREE_IMAGE_FILTER filter =
        filterIndex >= 0 && filterIndex < 6 ? filters[filterIndex] : FILTER_BILINEAR;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
    int nw = 0, nh = 0;
    WorkingLimitSize(w, h, scalePercent, factor, fixedWidth, fixedHeight, &nw, &nh);
    if (nw == w && nh == h) return bitmap;
    const double start = MP_GetTimerCount();
    std::printf("ReScaling Image: %d,%d -> %d,%d\n", w, h, nw, nh);
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, nw, nh, filter);
    if (scaled)
    {
        std::printf("Clone Metadata\n");
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(start));
    return bitmap;
}
