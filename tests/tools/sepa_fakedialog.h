#pragma once

// A stand-in for the painter's window in widget tests: it owns the painter object, the mask container
// and whichever panels a test builds, and records the refreshes and the close.

#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/imagecontainer.h"
#include "tools/selectivepainter/maincontrols.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/maskdisplaycontrols.h"
#include "tools/selectivepainter/paintcontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/selectivepainter/painterhost.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class FakePainterDialog : public ISelectivePainterDialog
{
public:
    QWidget* GetDialogWidget() override { return &window; }
    CSePa_Painter* GetPainter() override { return &painter; }
    CSePa_MaskContainer* GetMaskContainer() override { return &masks; }
    CSePa_ImageContainer* GetImageContainer() override { return &images; }
    CSePa_CentralControls* GetCentralControls() override { return central; }
    CSePa_MainControls* GetMainControls() override { return mainControls; }
    CSePa_MaskDisplayControls* GetMaskDisplayControls() override { return display; }
    CSePa_MaskControls* GetMaskControls() override { return maskControls; }
    CSePa_PaintControls* GetPaintControls() override { return paint; }
    void UpdateControls(quint32 flags) override { updates.push_back(flags); }
    void OnClose() override { ++closes; }

    // The central panel first: the other panels reach the view through it.
    CSePa_CentralControls* MakeCentral()
    {
        central = new CSePa_CentralControls(this, &window);
        return central;
    }

    QWidget window;
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    CSePa_Painter painter{this};
    CSePa_CentralControls* central = nullptr;
    CSePa_MainControls* mainControls = nullptr;
    CSePa_MaskDisplayControls* display = nullptr;
    CSePa_MaskControls* maskControls = nullptr;
    CSePa_PaintControls* paint = nullptr;
    std::vector<quint32> updates;
    int closes = 0;
};

// A main window that answers with a result image of the given size (the pixels are never read) and a
// stored radar section state.
class FakeSizeHost : public ISelectivePainterHost
{
public:
    // Only a size, unless drawable: then a black result of that size that a view may draw.
    FakeSizeHost(int w, int h, bool drawable = false) : width(w), height(h)
    {
        pixels.assign(drawable && w > 0 && h > 0 ? std::size_t(w) * std::size_t(h) * 3 : 1, 0);
        SetSelectivePainterHost(this);
    }
    ~FakeSizeHost() override { SetSelectivePainterHost(nullptr); }
    std::uint16_t* getResultImage(int& w, int& h) const override
    {
        w = width;
        h = height;
        return width > 0 ? const_cast<std::uint16_t*>(pixels.data()) : nullptr;
    }
    bool loadCollapsibleState(const QString& key) const override
    {
        asked = key;
        return radarOpen;
    }
    int width, height;
    bool radarOpen = true;
    mutable QString asked;
    std::vector<std::uint16_t> pixels;
};

// A main window with a series image and a look result of one size: a grey ramp unless a photo is
// given.
class FakeImageHost : public ISelectivePainterHost
{
public:
    FakeImageHost(int w, int h) : width(w), height(h), series(std::size_t(w) * h * 3), look(series.size())
    {
        for (std::size_t i = 0; i < look.size(); ++i)
            look[i] = series[i] = static_cast<std::uint16_t>((i * 97) % 60000 + 2000);
        SetSelectivePainterHost(this);
    }
    explicit FakeImageHost(const QImage& photo) : FakeImageHost(photo.width(), photo.height())
    {
        const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    look[(std::size_t(y) * width + x) * 3 + c] =
                        series[(std::size_t(y) * width + x) * 3 + c] =
                            static_cast<std::uint16_t>(rgb.constScanLine(y)[x * 3 + c] * 257);
    }
    ~FakeImageHost() override { SetSelectivePainterHost(nullptr); }
    std::uint16_t* getResultImage(int& w, int& h) const override
    {
        w = width;
        h = height;
        return const_cast<std::uint16_t*>(look.data());
    }
    const std::uint16_t* getSeriesResult(int& w, int& h) const override
    {
        w = width;
        h = height;
        return series.data();
    }
    int width, height;
    std::vector<std::uint16_t> series, look;
};
