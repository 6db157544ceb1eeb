#include "mainwindow/hdrmainwindow.h"

// Calls of the project code into the history and the window state after a load, whose own parts
// are not built yet. Each says so on the console; the part that builds one replaces its body here
// by the real one in its own file.

void HDRMainWindow::addHistoryEntry(bool)
{
    NotBuilt("addHistoryEntry");
}

void HDRMainWindow::initUIAfterLoad(bool, bool)
{
    NotBuilt("initUIAfterLoad");
}
