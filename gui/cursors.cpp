#include "gui/cursors.h"

#include <QCoreApplication>
#include <QGuiApplication>

QCursor g_CursorPipette;
QCursor g_CursorClosedHand;
QCursor g_CursorOpenHand;
QCursor g_CursorCross;
QCursor g_CursorDragDirection;
QCursor g_CursorFill;
int g_iPickerPipetteMode = -1;

namespace
{
// A cursor made before the application object holds no data, and a widget that takes one crashes:
// once the application exists they become plain arrows until the main window gives them pictures.
void MakeArrows()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    for (QCursor* cursor : {&g_CursorPipette, &g_CursorClosedHand, &g_CursorOpenHand, &g_CursorCross,
                            &g_CursorDragDirection, &g_CursorFill})
        *cursor = QCursor(Qt::ArrowCursor);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(MakeArrows)
