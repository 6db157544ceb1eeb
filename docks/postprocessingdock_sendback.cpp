/*
 * Puts three send-back buttons and a cancel button into the dock's title bar and passes their
 * clicks on to the dock host. The buttons are created once and start hidden; the name of the host
 * program and the plug-in type then decide which of them show. InitializeExportArea has to run
 * before setExportHost, which uses the button pointers it sets.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The way back to a host program or the filter plug-in, in the dock's title bar.

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    using Slot = void (HDRPostProcessingDockWidget::*)();
    // Builds one flat button, connects it and adds it to the title bar, so the order of the calls
    // below is the order in the layout.
    auto make = [this](const QString& text, const char* icon, const QString& tip, int height, Slot slot)
    {
        auto* button = new QPushButton(DockThemeIcon(icon), QStringLiteral("  ") + text);
        // The spaces keep the text off the icon; a screen reader reads the words alone.
        button->setAccessibleName(text);
        button->setFlat(true);
        button->setFixedHeight(height);
        button->setToolTip(DockTooltip(tip));
        connect(button, &QPushButton::clicked, this, slot);
        titleLayout()->addWidget(button);
        return button;
    };
    m_pExportLRButton =
        make(tr("Export -> Lightroom"), "PluginSendTo", tr("tooltip Abschließen and Export to LR"), 46,
             &HDRPostProcessingDockWidget::exportLRButtonClicked);
    m_pExportPSButton =
        make(tr("Export -> Photoshop"), "PluginSendTo", tr("tooltip Abschließen and Export to Photoshop"), 46,
             &HDRPostProcessingDockWidget::exportPSButtonClicked);
    m_pExportPSEButton = make(tr("Export -> Photoshop Elements"), "PluginSendTo",
                              tr("tooltip Abschließen and Export to Photoshop Elements"), 46,
                              &HDRPostProcessingDockWidget::exportPSEButtonClicked);
    m_pExportCancelButton = make(tr("Abbrechen"), "PluginCancel", tr("tooltip Export Abbrechen"), 36,
                                 &HDRPostProcessingDockWidget::exportCancelButtonClicked);
    // The order matters to updateButtonStyles, which styles places 0 to 2 as accept buttons and
    // place 3 as the cancel button.
    m_apExportButtons = {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton};
    for (QPushButton* button : m_apExportButtons)
        button->hide();
}

void HDRPostProcessingDockWidget::setExportHost(const QString& application, const QString& pluginType)
{
    // The names are compared exactly, including case, so an unknown or empty application hides all
    // three send buttons. Cancel depends on the plug-in type alone and can show without any of
    // them.
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

void HDRPostProcessingDockWidget::updateButtonStyles()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // Places that hold no button yet are skipped.
    for (int i = 0; i < 3; ++i)
        if (m_apExportButtons[i]) host.styleAcceptButton(m_apExportButtons[i]);
    if (m_apExportButtons[3]) host.styleCancelButton(m_apExportButtons[3]);
}

// The target is the stored source application, whichever button was used.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    PostProcessingDockHost().sendResultImageToSourceApplication();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked()
{
    PostProcessingDockHost().sendResultImageToSourceApplication();
}

void HDRPostProcessingDockWidget::exportPSEButtonClicked()
{
    PostProcessingDockHost().sendResultImageToSourceApplication();
}

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // Ending without a result must not ask to save it.
    MP_UI_SetResultModified(0);
    PostProcessingDockHost().exitProgram();
}
