#include "mainwindow/hdrmainwindow.h"

#include "platform/userfolder.h"

#include <cstdio>
#include <iostream>

namespace
{
HDRMainWindow* g_pMainWindow = nullptr;
}

HDRMainWindow* GetMainWindow()
{
    return g_pMainWindow;
}

HDRMainWindow::HDRMainWindow(int siErrorFlag, const QString& startArgument, const QString& systemText)
    : m_iOpenCLErrorFlag(siErrorFlag), m_sSystemText(systemText),
      m_sUserDataPath(Platform::UserFolder() + QLatin1Char('/'))
{
    g_pMainWindow = this;
    setWindowTitle(QStringLiteral("VELORIN dorvanes professional"));
    resize(1280, 800);
    loadStartArgument(startArgument);
}

HDRMainWindow::~HDRMainWindow() = default;

void HDRMainWindow::receiveMessage(QString text)
{
    std::cout << "Message received: " << text.toLocal8Bit().constData() << std::endl;
    loadStartArgument(text);
}

void HDRMainWindow::loadStartArgument(const QString& argumentText)
{
    // The image loader takes the start argument once it exists; an empty one loads nothing.
    Q_UNUSED(argumentText);
}
