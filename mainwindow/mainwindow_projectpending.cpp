#include "mainwindow/hdrmainwindow.h"

// Calls of the project code into the history, whose own part is not built yet. It says so on the
// console; the part that builds it replaces its body here by the real one in its own file.

void HDRMainWindow::addHistoryEntry(bool)
{
    NotBuilt("addHistoryEntry");
}
