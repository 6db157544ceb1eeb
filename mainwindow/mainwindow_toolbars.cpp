/*
 * Creates the window's two tool bars and swaps the contents of the main one. fillToolBar empties
 * toolBar and adds either the start set or, with working true, the set for an opened image, as
 * initUIAfterLoad does after a load. The actions, orvantaLogoButton and dorvanesComboBox must
 * exist before createToolBars runs, because it fills the bar at once.
 */
#include "mainwindow/hdrmainwindow.h"

#include "gui/combobox.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

QToolBar* HDRMainWindow::createToolBar(const QString& objectName, const QString& title)
{
    auto* bar = new QToolBar(this);
    // QMainWindow's saveState and restoreState tell tool bars apart by object name, so each bar
    // needs its own fixed one.
    bar->setObjectName(objectName);
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(38, 38));
    // Neither bar can be hidden by the user.
    bar->toggleViewAction()->setEnabled(false);
    bar->setWindowTitle(title);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}

void HDRMainWindow::createToolBars()
{
    toolBar = createToolBar(QStringLiteral("toolBar"), tr("Werkzeugleiste"));
    // The image preview fills this one with its own controls.
    toolBarImage = createToolBar(QStringLiteral("toolBarImage"), tr("Bildfunktionen"));

    // Widget entries made once: a bar's own widget entries would delete their widgets with them.
    m_pLogoEntry = new QWidgetAction(this);
    // setDefaultWidget hands the button over to the entry, which belongs to the window and so
    // keeps it across refills.
    m_pLogoEntry->setDefaultWidget(orvantaLogoButton);
    m_pSiblingEntry = new QWidgetAction(this);
    m_pSiblingEntry->setDefaultWidget(dorvanesComboBox);
    fillToolBar(false);
    // Both stand in the top area; the image bar stays hidden until the image preview shows it.
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    toolBarImage->hide();
}

void HDRMainWindow::fillToolBar(bool working)
{
    // Takes the actions out of the bar without deleting the window's own, so one like
    // historyShowAct can be added again in the other set.
    toolBar->clear();
    if (!working)
    {
        m_pLogoEntry->setVisible(true);
        toolBar->addAction(m_pLogoEntry);
        toolBar->addSeparator();
        toolBar->addAction(exposureSeriesBrowseAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(loadImageAct);
        toolBar->addAction(openProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(batchProcessingAct);
    }
    else
    {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(rawModuleAct);
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        toolBar->addAction(printResultImageAct);
        if (!m_vSiblingNames.isEmpty())
        {
            toolBar->addAction(sendResultImageToDorvanesAct);
            m_pSiblingEntry->setVisible(true);
            // Measured anew at each refill, so the width follows the size hint the box has at that
            // time.
            dorvanesComboBox->setFixedWidth(dorvanesComboBox->sizeHint().width());
            toolBar->addAction(m_pSiblingEntry);
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(compareWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    // The focus goes to the window itself and doesn't stay in a control of the refilled bar, such
    // as the combo box.
    setFocus(Qt::OtherFocusReason);
}
