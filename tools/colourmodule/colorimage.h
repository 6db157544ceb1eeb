#pragma once

// The colour wheel of an open layer: the hue ring with the layer's source range and destination
// marked on it.

#include <QImage>
#include <QWidget>

namespace ColorModule
{
class CColorLayer;

class CColorImage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSide = 322;

    CColorImage(CColorLayer* layer, QWidget* parent);
    ~CColorImage() override;

    // The list's refresh of the open layer; each tells whether the wheel needs a repaint.
    bool UpdateHover();
    bool ApplyDrag();
    bool Rebuild();
    // The shading is recomputed at the next rebuild (the layer's data was replaced).
    void MarkGreyStale() { m_bGreyStale = true; }

signals:
    void SigUpdate(unsigned int flags);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CColorLayer* m_pLayer;
    QImage m_Ring;
    bool m_bGreyStale = true;
};
} // namespace ColorModule
