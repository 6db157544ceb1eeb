#include "mainwindow/hdrmainwindow.h"

#include <iostream>

// Commands and helpers whose work belongs to parts of the window that are not built yet. Each says so
// on the console; the code that builds one replaces its body here by the real one in its own file.

void HDRMainWindow::NotBuilt(const char* name)
{
    std::cout << name << " -> not built" << std::endl;
}

void HDRMainWindow::saveResultImage()
{
    NotBuilt("saveResultImage");
}

void HDRMainWindow::sendResultImageToDorvanes()
{
    NotBuilt("sendResultImageToDorvanes");
}

void HDRMainWindow::sendResultImageToAction()
{
    NotBuilt("sendResultImageToAction");
}

void HDRMainWindow::sendResultImageToNo1Action()
{
    NotBuilt("sendResultImageToNo1Action");
}

void HDRMainWindow::sendResultImageToNo2Action()
{
    NotBuilt("sendResultImageToNo2Action");
}

void HDRMainWindow::sendResultImageToNo3Action()
{
    NotBuilt("sendResultImageToNo3Action");
}

void HDRMainWindow::sendResultImageToNo4Action()
{
    NotBuilt("sendResultImageToNo4Action");
}

void HDRMainWindow::sendResultImageToNo5Action()
{
    NotBuilt("sendResultImageToNo5Action");
}

void HDRMainWindow::sendResultImageToNo6Action()
{
    NotBuilt("sendResultImageToNo6Action");
}

void HDRMainWindow::sendResultImageToNo7Action()
{
    NotBuilt("sendResultImageToNo7Action");
}

void HDRMainWindow::sendResultImageToNo8Action()
{
    NotBuilt("sendResultImageToNo8Action");
}

void HDRMainWindow::sendResultImageToNo9Action()
{
    NotBuilt("sendResultImageToNo9Action");
}

void HDRMainWindow::sendResultImageToNo10Action()
{
    NotBuilt("sendResultImageToNo10Action");
}

void HDRMainWindow::sendResultImageToNo11Action()
{
    NotBuilt("sendResultImageToNo11Action");
}

void HDRMainWindow::sendResultImageToNo12Action()
{
    NotBuilt("sendResultImageToNo12Action");
}

void HDRMainWindow::updateCheckOnMenu()
{
    NotBuilt("updateCheckOnMenu");
}

void HDRMainWindow::orvantaLogo()
{
    NotBuilt("orvantaLogo");
}

void HDRMainWindow::SelectedDorvanesComboBoxChanged(int)
{
    NotBuilt("SelectedDorvanesComboBoxChanged");
}
