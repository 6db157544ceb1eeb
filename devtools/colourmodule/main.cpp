// Shows the colour module on a picture, outside the program: colour-module IMAGE [options].
// The picture is read as 16-bit RGB and answers the module's source; nothing of this ships.
//   --layers N        adds N layers (the last one stays open); the options below that work on
//                     the open layer add the one they need when none is asked for
//   --pick X,Y        the open layer picks its source at X,Y (fractions of the picture's size)
//   --to-hue H        and turns it towards hue H, in degrees 0..359 as its "Ziel Farbton" slider
//                     shows them; it needs --pick
//   --save-mask       saves the open layer's mask as a 16-bit grey PNG beside the picture
//                     (<name>_mask.png)
//   --show-mask       shows the open layer's mask over the picture
//   --zoom Z          zooms the view to Z (1 = the picture fits)
//   --drag-hue H      presses on the open layer's wheel at its hue-to line and drags it to hue H
//                     (a fraction 0..1 of the wheel), leaving the button down
//   --grab FILE       writes a picture of the window once it is shown
//   --quit-after MS   closes the window after MS milliseconds
#include "engine/core/engine.h"
#include "gui/cslider.h"
#include "gui/icontheme.h"
#include "tools/colourmodule/colorcontrols.h"
#include "tools/colourmodule/colorimage.h"
#include "tools/colourmodule/colorlayer.h"
#include "tools/colourmodule/colormodule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QMouseEvent>
#include <QTimer>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
class CPictureSource : public IColorModuleSource
{
public:
    const std::uint16_t* GetResultImage(int& width, int& height) override
    {
        width = m_iWidth;
        height = m_iHeight;
        return m_Pixels.empty() ? nullptr : m_Pixels.data();
    }

    // A 16-bit grey PNG beside the picture, written under a temporary name first so that a failed
    // save leaves an earlier mask as it was.
    void SaveMaskImage(int width, int height, const std::uint16_t* mask) override
    {
        if (!mask || width <= 0 || height <= 0) return;
        const QFileInfo picture(m_Path);
        const QString target =
            picture.dir().filePath(picture.completeBaseName() + QStringLiteral("_mask.png"));
        const QString temporary = target + QStringLiteral(".part");
        FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, width, height);
        bool saved = false;
        if (grey)
        {
            for (int y = 0; y < height; ++y)
                std::memcpy(FreeImage_GetScanLine(grey, height - 1 - y),
                            mask + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width) * 2);
            saved = FreeImage_Save(FIF_PNG, grey, temporary.toLocal8Bit().constData(), 0) != 0;
            FreeImage_Unload(grey);
        }
        QFile::remove(target);
        if (!saved || !QFile::rename(temporary, target))
        {
            QFile::remove(temporary);
            std::fprintf(stderr, "colour-module: cannot write %s\n", qPrintable(target));
            return;
        }
        std::printf("colour-module: mask written to %s\n", qPrintable(target));
    }

    // The picture as RGB48, top row first; the reason on failure.
    bool Load(const QString& path, QString* reason)
    {
        m_Path = path;
        if (!QFileInfo(path).isFile())
        {
            *reason = QStringLiteral("no such file");
            return false;
        }
        const QByteArray name = path.toLocal8Bit();
        FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
        if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(name.constData());
        if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        {
            *reason = QStringLiteral("not a picture this program reads");
            return false;
        }
        FIBITMAP* loaded = FreeImage_Load(format, name.constData(), 0);
        FIBITMAP* rgb = loaded ? FreeImage_ConvertToRGB16(loaded) : nullptr;
        if (loaded) FreeImage_Unload(loaded);
        if (!rgb)
        {
            *reason = QStringLiteral("the picture cannot be decoded");
            return false;
        }
        m_iWidth = static_cast<int>(FreeImage_GetWidth(rgb));
        m_iHeight = static_cast<int>(FreeImage_GetHeight(rgb));
        m_Pixels.resize(static_cast<std::size_t>(m_iWidth) * m_iHeight * 3);
        for (int y = 0; y < m_iHeight; ++y)
        {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, m_iHeight - 1 - y));
            std::uint16_t* out = &m_Pixels[static_cast<std::size_t>(y) * m_iWidth * 3];
            for (int x = 0; x < m_iWidth; ++x)
            {
                out[3 * x] = row[x].red;
                out[3 * x + 1] = row[x].green;
                out[3 * x + 2] = row[x].blue;
            }
        }
        FreeImage_Unload(rgb);
        return m_iWidth > 0 && m_iHeight > 0;
    }

private:
    QString m_Path;
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<std::uint16_t> m_Pixels;
};

int Usage()
{
    std::fprintf(stderr, "usage: colour-module IMAGE [--layers N] [--pick X,Y] [--to-hue H] [--save-mask] "
                         "[--show-mask] [--zoom Z] "
                         "[--drag-hue H] [--grab FILE] "
                         "[--quit-after MS]\n");
    return 2;
}
} // namespace

// Mouse events as a user's drag of the wheel's hue-to line, the button left down.
static void DragHueTo(ColorModule::CColorImage* wheel, float from, float to)
{
    auto at = [wheel](float hue)
    {
        QLineF line(wheel->Centre(), wheel->Centre() + QPointF(1, 0));
        line.setAngle(ColorModule::CColorImage::HueToAngle(hue));
        line.setLength(wheel->SatToRadius(1.0f) - 20.0);
        return line.p2();
    };
    auto send = [wheel](QEvent::Type type, const QPointF& p, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, p, wheel->mapToGlobal(p),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(wheel, &e);
    };
    send(QEvent::MouseMove, at(from), Qt::NoButton);
    send(QEvent::MouseButtonPress, at(from), Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        send(QEvent::MouseMove, at(from + (to - from) * static_cast<float>(i) / 8.0f), Qt::LeftButton);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString image, grab;
    int layers = 0, quitAfter = -1;
    bool saveMask = false, showMask = false;
    float toHue = -1.0f, zoom = 1.0f, dragHue = -1.0f;
    QPointF pick(-1.0, -1.0);
    for (int i = 0; i < args.size(); ++i)
    {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--layers") && hasValue)
            layers = args[++i].toInt();
        else if (a == QLatin1String("--pick") && hasValue)
        {
            const QStringList xy = args[++i].split(QLatin1Char(','));
            if (xy.size() == 2) pick = QPointF(xy[0].toDouble(), xy[1].toDouble());
        }
        else if (a == QLatin1String("--to-hue") && hasValue)
        {
            bool number = false;
            toHue = args[++i].toFloat(&number);
            if (!number || !(toHue >= 0.0f && toHue <= 359.0f)) return Usage();
        }
        else if (a == QLatin1String("--save-mask"))
            saveMask = true;
        else if (a == QLatin1String("--show-mask"))
            showMask = true;
        else if (a == QLatin1String("--zoom") && hasValue)
            zoom = args[++i].toFloat();
        else if (a == QLatin1String("--drag-hue") && hasValue)
            dragHue = args[++i].toFloat();
        else if (a == QLatin1String("--grab") && hasValue)
            grab = args[++i];
        else if (a == QLatin1String("--quit-after") && hasValue)
            quitAfter = args[++i].toInt();
        else if (a.startsWith(QLatin1String("--")) || !image.isEmpty())
            return Usage();
        else
            image = a;
    }
    if (image.isEmpty()) return Usage();
    // A turn without a picked colour would change nothing and still look like success.
    if (toHue >= 0.0f && pick.x() < 0.0)
    {
        std::fprintf(stderr, "colour-module: --to-hue needs --pick X,Y, the colour it turns\n");
        return Usage();
    }
    if (layers < 1 && (pick.x() >= 0.0 || saveMask || showMask || dragHue >= 0.0f)) layers = 1;

    CPictureSource source;
    QString reason;
    if (!source.Load(image, &reason))
    {
        std::fprintf(stderr, "colour-module: cannot read %s: %s\n", qPrintable(image), qPrintable(reason));
        return 2;
    }
    MP_InitEngine("", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    GUI::UseProgramIconTheme();

    CColorModule module(&source, nullptr);
    ColorModule::CColorControls* controls = module.Controls();
    for (int i = 0; i < layers; ++i)
        controls->OnAddLayer();
    module.show();
    if (ColorModule::CColorLayer* open = controls->Layer(controls->OpenIndex()); open && pick.x() >= 0.0)
    {
        int w = 0, h = 0;
        const std::uint16_t* pixels = source.GetResultImage(w, h);
        const int x = std::clamp(static_cast<int>(pick.x() * w), 0, w - 1),
                  y = std::clamp(static_cast<int>(pick.y() * h), 0, h - 1);
        const std::uint16_t* p = pixels + (static_cast<std::size_t>(y) * w + x) * 3;
        open->StartSourcePick();
        controls->OnSetSrcColor(QColor::fromRgba64(p[0], p[1], p[2]), pick);
        if (toHue >= 0.0f)
        {
            // As a user sets the target hue slider, so the layer, its swatch and the view follow.
            GUI::CSlider* hue = open->DestinationControls()->Hue();
            hue->SetValue(static_cast<int>(std::lround(toHue)), true);
            open->OnDstHue();
            std::printf("colour-module: target hue %d\n", hue->GetValue());
        }
    }
    if (ColorModule::CColorLayer* open = controls->Layer(controls->OpenIndex()); open && showMask)
        open->OnShowModifiedMask(true);
    if (zoom > 1.0f)
    {
        ColorModule::CImage* view = module.View();
        view->SetZoom(view->GetZoomCenter(), zoom);
        module.OnUpdate(0x0C);
    }
    if (ColorModule::CColorLayer* open = controls->Layer(controls->OpenIndex()); open && dragHue >= 0.0f)
        DragHueTo(open->Wheel(), open->Data().hueTo, dragHue);
    if (saveMask) controls->OnSCSaveMask();
    if (quitAfter >= 0 || !grab.isEmpty())
        QTimer::singleShot(std::max(quitAfter, 0),
                           [&]
                           {
                               if (!grab.isEmpty() && !module.grab().save(grab))
                                   std::fprintf(stderr, "colour-module: cannot write %s\n", qPrintable(grab));
                               module.OnClose();
                           });
    module.exec();
    return 0;
}
