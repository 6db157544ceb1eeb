#pragma once

// The colour module's layer list: up to six layers, their clipboard, the picked colours and the
// keyboard actions of the module.

#include "gui/frames.h"
#include "tools/colourmodule/colorlayerdata.h"

#include <QList>

class QPushButton;
class QVBoxLayout;

namespace ColorModule
{
class CColorLayer;

// A scroll area that keeps its position while the list is disabled during a pick.
class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent);
    ~CScrollArea() override;

    int RememberedPosition() const { return m_iRememberedPos; }

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

protected:
    int m_iRememberedPos = -1;
};

// What the list needs of its window: the pick control and the mask save of the image view.
class IColorControlsHost
{
public:
    virtual ~IColorControlsHost() = default;
    virtual void SetPickControlEnabled(bool enabled) = 0;
    virtual void SaveModifiedMask() = 0;
    // Whether a drag on a colour wheel recalculates the picture at once.
    virtual bool Realtime() const = 0;
};

class CColorControls : public CScrollArea
{
    Q_OBJECT
public:
    static constexpr int kMaxLayers = 6;

    CColorControls(IColorControlsHost* host, QWidget* parent);
    ~CColorControls() override;

    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    CColorLayer* Layer(int index) const;
    QList<SColorLayerData> LayerData() const;
    // The data of layer i, or default data for an invalid index.
    SColorLayerData LayerDataAt(int index) const;
    bool ClipboardFilled() const { return m_bClipboardFilled; }
    // The clipboard, or default data while it is empty.
    SColorLayerData ClipboardData() const;
    void SetClipboard(const SColorLayerData& data);
    // The show-mask flag of the open layer when it is active.
    bool ShowMask() const;
    int OpenIndex() const;
    int PickingSourceIndex() const;
    int PickingDestinationIndex() const;
    bool PickActive() const { return PickingSourceIndex() >= 0 || PickingDestinationIndex() >= 0; }
    void EndAllPicks();
    void CloseAllLayers();
    void SetPickControlEnabled(bool enabled);
    bool Realtime() const { return !m_pHost || m_pHost->Realtime(); }
    // Refreshes every layer (the open one's wheel first) and the list's own state.
    void Refresh(unsigned int flags);
    QPushButton* AddButton() const { return m_pAdd; }
    // Direction of the next cursor nudge: +1 down, -1 up.
    int NextNudge() const { return m_iNudge; }

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnUpdate(unsigned int flags);
    void OnAddLayer();
    void OnRemoveLayer(int index);
    void OnMoveLayerUp(int index);
    void OnMoveLayerDown(int index);
    void OnSetSrcColor(QColor colour, QPointF position);
    void OnSetDstColor(QColor colour, QPointF position);
    void OnSCOpenLayer(int index);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    void RebuildLayout();
    void Swap(int a, int b);
    void NudgeCursor();
    // The open layer when it is active, else null.
    CColorLayer* OpenActiveLayer() const;

    IColorControlsHost* m_pHost;
    QList<CColorLayer*> m_Layers;
    QWidget* m_pContainer = nullptr;
    QVBoxLayout* m_pLayerLayout = nullptr;
    QPushButton* m_pAdd = nullptr;
    SColorLayerData m_Clipboard;
    bool m_bClipboardFilled = false;
    int m_iNudge = 1;
};
} // namespace ColorModule
