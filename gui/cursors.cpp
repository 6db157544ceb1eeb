#include "gui/cursors.h"

QCursor g_CursorPipette;
QCursor g_CursorClosedHand;
QCursor g_CursorOpenHand;
QCursor g_CursorCross;
QCursor g_CursorDragDirection;
QCursor g_CursorFill;
