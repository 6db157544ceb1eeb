#pragma once

#include <QCursor>

// The program's own mouse cursors. They are plain arrows until the main window gives them their
// pictures while it is built, before any window that uses them exists.
extern QCursor g_CursorPipette;
extern QCursor g_CursorClosedHand;
extern QCursor g_CursorOpenHand;
extern QCursor g_CursorCross;
extern QCursor g_CursorDragDirection;
extern QCursor g_CursorFill;

// The position picker's pipette: 4 while its colour pipette holds the override cursor, 0 for its
// position pipette, -1 when none is active. The preview label shows its magnifier for 4.
extern int g_iPickerPipetteMode;
