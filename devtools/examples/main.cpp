// Writes the three example projects of the program folder with the program's own project writer:
// mp-examples <folder> makes <folder>/velorin/1..3.velorinProject and their data folders from
// pictures drawn here (a landscape with sun, a coast at dusk, a row of coloured spheres).
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"
#include "tools/settings/options_window.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace
{
struct Rgb
{
    float r, g, b;
};

// Clamping t lets callers pass an unbounded distance: beyond 1 the result simply stays at b, below
// 0 at a.
Rgb Mix(Rgb a, Rgb b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// An S-curve from 0 at edge0 to 1 at edge1, flat at both ends so no visible seam appears. The
// edges must differ, since their distance is the divisor. Smooth(0.04, 0.08, 0.06) has t = 0.5 and
// gives 0.5.
float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// x and y run from 0 to 1, y downwards.
Rgb Landscape(float x, float y)
{
    // The scene is painted from back to front: each later layer replaces or tints the colour found
    // so far, so the order of the steps decides what covers what.
    Rgb c = Mix({0.25f, 0.45f, 0.85f}, {0.85f, 0.9f, 0.95f}, y / 0.6f);
    const float sun = std::hypot(x - 0.72f, y - 0.22f);
    // The disc is full within 0.04 of its centre and has faded out at 0.08.
    c = Mix(c, {1.0f, 0.95f, 0.7f}, 1.0f - Smooth(0.04f, 0.08f, sun));
    const float far = 0.55f + 0.05f * std::sin(x * 9.0f) + 0.03f * std::sin(x * 23.0f + 1.0f);
    if (y > far) c = Mix({0.35f, 0.45f, 0.5f}, {0.25f, 0.4f, 0.3f}, (y - far) * 4.0f);
    // This ridge stays within 0.64..0.76 and the far one within 0.47..0.63, so the two lines never
    // cross.
    const float near = 0.7f + 0.06f * std::sin(x * 5.0f + 2.0f);
    if (y > near) c = Mix({0.2f, 0.45f, 0.15f}, {0.1f, 0.25f, 0.05f}, (y - near) * 3.0f);
    return c;
}

Rgb Coast(float x, float y)
{
    const float horizon = 0.55f;
    Rgb c = Mix({0.15f, 0.12f, 0.35f}, {1.0f, 0.55f, 0.25f}, y / horizon);
    // The sun's centre lies on the horizon. Its lower half is painted too, but the water below
    // overwrites it, so this has to come before the water.
    const float sun = std::hypot(x - 0.35f, (y - horizon) * 1.4f);
    c = Mix(c, {1.0f, 0.8f, 0.45f}, 1.0f - Smooth(0.03f, 0.12f, sun));
    if (y > horizon)
    {
        const float depth = (y - horizon) / (1.0f - horizon);
        c = Mix({0.6f, 0.35f, 0.25f}, {0.05f, 0.1f, 0.2f}, depth);
        // The sun's reflection breaks up on the waves.
        const float glitter = std::exp(-std::pow((x - 0.35f) * 9.0f, 2.0f)) *
                              (0.5f + 0.5f * std::sin(y * 300.0f + std::sin(x * 40.0f) * 3.0f));
        // depth is 0 at the horizon and 1 at the bottom edge, so the glitter fades out towards the
        // viewer.
        c = Mix(c, {1.0f, 0.75f, 0.4f}, glitter * (1.0f - depth));
    }
    // As y runs downwards, subtracting lifts the line: it climbs from about 0.87 at x = 0.6 to
    // about 0.63 at the right edge.
    const float rocks = 0.8f + 0.08f * std::sin(x * 14.0f) - 0.25f * Smooth(0.6f, 1.0f, x);
    if (y > rocks && x > 0.55f) c = Mix({0.12f, 0.1f, 0.1f}, {0.05f, 0.04f, 0.04f}, (y - rocks) * 5.0f);
    return c;
}

Rgb Spheres(float x, float y)
{
    Rgb c = y < 0.62f ? Mix({0.85f, 0.82f, 0.75f}, {0.6f, 0.58f, 0.55f}, y)
                      : Mix({0.45f, 0.3f, 0.2f}, {0.3f, 0.2f, 0.12f}, y);
    const Rgb colours[] = {
        {0.85f, 0.15f, 0.1f}, {0.95f, 0.75f, 0.1f}, {0.15f, 0.55f, 0.2f}, {0.15f, 0.3f, 0.8f}};
    for (int i = 0; i < 4; ++i)
    {
        // Centres are 0.2 apart and the radii alternate between 0.08 and 0.095, so neighbours
        // never touch.
        const float cx = 0.2f + 0.2f * float(i);
        const float cy = 0.55f;
        const float r = 0.08f + 0.015f * float(i % 2);
        // The shadow is a flat ellipse, moved 0.04 to the right and one radius down. It is drawn
        // before its sphere, which then covers the part behind it.
        const float shadow = std::hypot((x - cx - 0.04f) * 0.8f, (y - cy - r) * 3.0f);
        if (y > 0.62f) c = Mix(c, {0.12f, 0.08f, 0.05f}, 0.6f * (1.0f - Smooth(0.0f, r, shadow)));
        const float d = std::hypot(x - cx, (y - cy) * 1.5f);
        if (d < r)
        {
            // The root is the height of the sphere's surface towards the viewer, used as its
            // shading: brightness is 1.0 in the middle, 0.87 at d = 0.6 r and 0.35 at the rim.
            const float light = 0.35f + 0.65f * std::sqrt(std::max(0.0f, 1.0f - (d / r) * (d / r)));
            Rgb s{colours[i].r * light, colours[i].g * light, colours[i].b * light};
            // The highlight sits up and to the left of the centre, on the side away from the
            // shadow.
            const float highlight = std::hypot(x - cx + r * 0.35f, (y - cy) * 1.5f + r * 0.35f);
            c = Mix(s, {1.0f, 1.0f, 1.0f}, 1.0f - Smooth(0.0f, r * 0.25f, highlight));
        }
    }
    return c;
}

// Samples scene at each pixel and saves the result as a 16-bit RGB TIFF; false if the bitmap
// cannot be made or saved. Width and height must be at least 2, because the coordinates are
// divided by the size less one so that the last pixel lands on exactly 1.
bool WritePicture(const QString& path, int width, int height, const std::function<Rgb(float, float)>& scene)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap) return false;
    for (int y = 0; y < height; ++y)
    {
        // FreeImage keeps the bottom row first.
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x)
        {
            const Rgb c = scene(float(x) / float(width - 1), float(y) / float(height - 1));
            const auto sample = [](float v)
            { return WORD(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
            // The clamp in sample keeps a colour outside 0..1 from wrapping around in 16 bits; 0.5
            // becomes 32768.
            row[x] = {sample(c.r), sample(c.g), sample(c.b)};
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_DEFAULT) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable when QApplication is constructed, so it must be set before that. The
    // offscreen platform needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication has already taken the options it knows out of argc and argv, so only the
    // program's own arguments are counted.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: mp-examples <folder>\n");
        return 2;
    }
    const QString target = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath("velorin");
    QDir().mkpath(target);
    // The directory and its pictures are deleted on every return from main, and only after window,
    // which is declared later, is destroyed.
    QTemporaryDir pictures;
    HDRMainWindow window(-1, QString(), QStringLiteral("examples"));
    window.optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    MP_UI_SetUndoSave(0);
    // The order here sets the project numbers: the first entry becomes 1.velorinProject.
    const struct
    {
        const char* name;
        std::function<Rgb(float, float)> scene;
    } examples[] = {{"Landschaft.tif", Landscape}, {"Kueste.tif", Coast}, {"Kugeln.tif", Spheres}};
    int n = 0;
    for (const auto& example : examples)
    {
        ++n;
        const QString picture = pictures.filePath(example.name);
        if (!WritePicture(picture, 750, 500, example.scene)) return 1;
        window.resetProject();
        window.prepareExposureSeries();
        VecSExp list{SExp(picture, nullptr, -1.0f)};
        window.exposureSeries()->LoadExposures(list);
        // The count is how a failed load is noticed; it also confirms that nothing of the previous
        // example is left in the series.
        if (window.exposureSeries()->GetCount() != 1) return 1;
        // writeProject takes no path, so the project's path has to be set first.
        window.setProjectPath(target + QStringLiteral("/%1.velorinProject").arg(n));
        if (!window.writeProject()) return 1;
    }
    return 0;
}
