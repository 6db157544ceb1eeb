/*
 * Creates the preset dialogs as children of the main window, closes the open ones together and
 * runs the gradient picker as a modal question.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpickerwindows.h"
#include "docks/hdrpresetcombinewindow.h"
#include "docks/hdrpresetsdock.h"

// The windows the main window keeps for the presets: the three first-choice pickers and the preset
// combiner, which reads the presets dock.

void HDRMainWindow::createPresetWindows()
{
    m_pTMStyleWindow = new HDRTMStyleWindow(this);
    m_pTMStyleWindow->setObjectName(QStringLiteral("tmstyle_window"));
    m_pGrainDefaultWindow = new HDRGrainDefaultWindow(this);
    m_pGrainDefaultWindow->setObjectName(QStringLiteral("graindefault_window"));
    m_pGradientWindow = new HDRGradientWindow(this);
    m_pGradientWindow->setObjectName(QStringLiteral("gradient_window"));
    // The combiner receives the dock pointer as it is now, so the presets dock has to be created
    // before this call.
    m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
    m_pPresetCombineWindow->setObjectName(QStringLiteral("preset_combine_window"));
}

void HDRMainWindow::closePresetWindows()
{
    // Hidden windows and null pointers are skipped; resetProject calls this on every reset.
    for (QDialog* window : std::initializer_list<QDialog*>{m_pTMStyleWindow, m_pGrainDefaultWindow,
                                                          m_pGradientWindow, m_pPresetCombineWindow})
        if (window && window->isVisible()) window->close();
}

int HDRMainWindow::chooseGradientPreset()
{
    // Without the window the answer is -1. Otherwise exec blocks until the dialog closes, and the
    // result comes from choice(), not from exec's return value.
    if (!m_pGradientWindow) return -1;
    m_pGradientWindow->exec();
    return m_pGradientWindow->choice();
}
