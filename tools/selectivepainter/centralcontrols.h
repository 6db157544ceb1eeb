#pragma once

#include "gui/frames.h"

#include <QColor>

class QShortcut;
class QStackedWidget;
class ISelectivePainterDialog;
class CSePa_Image;
class CSePa_Selector;
class CSePa_ColorWheel;

// The texture perspective of a picked point x (0..1 across the image): the left half gives
// 0.25 .. 0.125, the right half 0.875 .. 0.75.
float PerspectiveFromPickPos(float x);

// The painter's central panel: a page stack with the image view (page 0), the texture selector
// (page 1) and the colour wheel (page 2). While a secondary page or a perspective pick is shown,
// Escape returns to the view.
class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT
public:
    enum EPage
    {
        ePageImage = 0,
        ePageSelector = 1,
        ePageColorWheel = 2,
    };

    explicit CSePa_CentralControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_CentralControls() override;

    CSePa_Image* GetImage() const { return m_pImage; }
    QStackedWidget* GetStack() const { return m_pStack; }
    QShortcut* GetEscapeShortcut() const { return m_pEscape; }
    int GetPickMode() const { return m_iPickMode; }
    int GetCurrentPage() const;
    // Puts a selector or colour wheel widget on its page (the pages hold empty stand-ins until then).
    void SetPageWidget(int page, QWidget* widget);
    QWidget* GetPageWidget(int page) const;
    // The texture database and colour wheel pages; null once a page was replaced by another widget.
    CSePa_Selector* GetSelector() const;
    CSePa_ColorWheel* GetColorWheel() const;
    // The mask index and colour handed to the colour wheel when it opened.
    int GetColorWheelIndex() const { return m_iColorWheelIndex; }
    QColor GetColorWheelColor() const { return m_ColorWheelColor; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();
    void SigColorWheelOpened(int index, QColor colour);
    void SigResetSelectorOverlays();

public slots:
    void OnResetSelector();
    void OnOpenSelector(int selectedTextureIdx);
    void OnOpenColorWheel(int index, QColor colour);
    void OnCloseCentralControls();
    void OnPickPerspective(int mode);
    // A point picked during a perspective pick (0..1 across the image) sets the selected texture's
    // perspective of that direction, the other one to neutral; the pick then ends.
    void OnSetPerspective(float value);

protected:
    ISelectivePainterDialog* m_pOwner;
    QStackedWidget* m_pStack = nullptr;
    CSePa_Image* m_pImage = nullptr;
    QShortcut* m_pEscape = nullptr;
    int m_iPickMode = 0;
    int m_iColorWheelIndex = -1;
    QColor m_ColorWheelColor;
};
