#pragma once

#include "gui/frames.h"
#include "tools/selectivepainter/controlbase.h"

class HDRCollapsible;
class QPushButton;
class CSePa_Radar;
namespace GUI
{
class CSlider;
} // namespace GUI

// The zoom panel at the top of the right column: the radar in a collapsible section, the 1:1 button
// and the logarithmic zoom slider of the view.
class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT
public:
    explicit CSePa_MainControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_MainControls() override;

    // At every start of the painter: no overview picture, the radar reset, its section opened or
    // closed as the window stored it.
    void Init();
    // The slider follows the view's zoom, the 1:1 button is on while the zoom is another, the radar
    // repaints.
    void Refresh();
    // The window's refresh: bit 2 redraws the radar's overview of the result image; the column is
    // usable only on the image page, without a perspective pick and outside the mask-value pick.
    void UpdateControls(quint32 flags);
    // The result image, scaled to the radar's contents, as its picture; nothing without an image.
    void RenderRadarThumbnail();

    HDRCollapsible* GetCollapsible() const { return m_pCollapsible; }
    CSePa_Radar* GetRadar() const { return m_pRadar; }
    QPushButton* Get1To1Button() const { return m_p1To1; }
    GUI::CSlider* GetZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    HDRCollapsible* m_pCollapsible = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_p1To1 = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};
