#pragma once
// The selective painter as a user works in it: opened with the post-processing dock's button, a
// stroke painted with the mouse in its view.
#include "docks/hdrpostprocessingdock.h"
#include "gui/modalseam.h"
#include "gui/pushbuttons.h"
#include "mainwindow/hdrmainwindow.h"
#include "support/only_dialog.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/paintcontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/selectivepainter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <functional>

namespace TestSupport
{
inline void SendPainterMouse(QWidget* view, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                             Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
    QApplication::processEvents();
}

// Standard mask `mask` (1 "expose −", 2 "expose +") painted at full opacity with the left mouse
// button along row y of the picture from x0 to x1, the brush mode chosen with its button.
inline void PaintStandardMask(CSelectivePainter& window, int mask, int y, int x0, int x1)
{
    window.GetMaskContainer()->OnSelectMask(CSePa_MaskDescription(0, mask));
    window.GetPaintControls()->GetSelectedParam().m_Values.m_fOpacityRel = 1.0f;
    window.GetPaintControls()->GetModeButton(0)->click();
    ASSERT_EQ(window.GetPainter()->GetMode(), CSePa_Painter::eAdd);
    CSePa_Image* view = window.GetImage();
    ASSERT_NE(view, nullptr);
    const QRect shown = view->GetImageRect();
    const QSize size = window.GetMaskContainer()->GetSize();
    ASSERT_FALSE(shown.isEmpty()) << "the view shows the picture";
    auto at = [&](int x)
    {
        return QPoint(shown.left() + int((x + 0.5) * shown.width() / size.width()),
                      shown.top() + int((y + 0.5) * shown.height() / size.height()));
    };
    EXPECT_LE((view->MapToImagePixel(at(x0)) - QPoint(x0, y)).manhattanLength(), 2);
    SendPainterMouse(view, QEvent::MouseMove, at(x0), Qt::NoButton, Qt::NoButton);
    SendPainterMouse(view, QEvent::MouseButtonPress, at(x0), Qt::LeftButton, Qt::LeftButton);
    for (int x = x0; x <= x1; x += 8)
        SendPainterMouse(view, QEvent::MouseMove, at(x), Qt::NoButton, Qt::LeftButton);
    SendPainterMouse(view, QEvent::MouseButtonRelease, at(x1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.GetPainter()->GetBlockState(), 0) << "the stroke ended";
    window.GetPaintControls()->GetModeButton(0)->click();
}

// The painter window opened with the dock's button, `inside` run while it is shown and the window
// closed; any other dialog on the way is rejected. False when the button opened no painter.
inline bool RunPainterFromDock(HDRMainWindow& window, const std::function<void(CSelectivePainter&)>& inside)
{
    CSelectivePainter* painter = window.selectivePainter();
    bool ran = false;
    GUI::ScopedModalHook hook(OnlyDialog(painter,
                                         [&]
                                         {
                                             ran = true;
                                             inside(*painter);
                                             painter->OnClose();
                                         }));
    window.postProcessingDock()->selectivePainterOpenButton()->click();
    return ran;
}
} // namespace TestSupport
