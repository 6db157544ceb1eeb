#include "mainwindow/hdrmainwindow.h"

#include <iostream>

// Commands and helpers whose work belongs to parts of the window that are not built yet. Each says so
// on the console; the code that builds one replaces its body here by the real one in its own file.

void HDRMainWindow::NotBuilt(const char* name)
{
    std::cout << name << " -> not built" << std::endl;
}
