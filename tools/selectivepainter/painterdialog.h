#pragma once

#include <QtGlobal>

class QWidget;
class CSePa_Painter;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_CentralControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_PaintControls;
class CSePa_Image;

// What the painter's widgets reach through their window: the painter object, the mask container, the
// other panels, a refresh of everything and closing. The window implements it; tests use a fake.
// A panel that does not exist (yet) is null, and callers then leave it alone.
class ISelectivePainterDialog
{
public:
    virtual ~ISelectivePainterDialog() = default;

    // The window the panels live in (their parent).
    virtual QWidget* GetDialogWidget() = 0;
    virtual CSePa_Painter* GetPainter() = 0;
    virtual CSePa_MaskContainer* GetMaskContainer() = 0;
    // The composite pictures; null where a window has none.
    virtual CSePa_ImageContainer* GetImageContainer() { return nullptr; }
    virtual CSePa_CentralControls* GetCentralControls() = 0;
    virtual CSePa_MainControls* GetMainControls() = 0;
    virtual CSePa_MaskDisplayControls* GetMaskDisplayControls() = 0;
    virtual CSePa_MaskControls* GetMaskControls() = 0;
    virtual CSePa_PaintControls* GetPaintControls() = 0;
    // The view on the central panel's first page; null without the central panel.
    CSePa_Image* GetImage();
    // Refresh of the panels after a change (the flags of SigUpdate).
    virtual void UpdateControls(quint32 flags) = 0;
    // Closes the window with acceptance.
    virtual void OnClose() = 0;
};
