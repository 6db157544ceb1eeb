#include "mainwindow/hdrmainwindow.h"
#include "tools/crop/cropwindow.h"
#include "tools/selectivepainter/selectivepainter.h"

#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpostprocessingdock.h"
#include "mainwindow/hdrhistoryview.h"

#include "tools/geometry/geometrypainter.h"
#include "tools/info/shortcutwindow.h"
#include "tools/settings/shortcutmanager.h"
#include "tools/stencil/stencilpainter.h"
#include "tools/viewers/srcomparewindow.h"

#include "tools/rawmodule/rawmodule.h"
#include <QAction>

#include <QDir>
#include <QShortcut>

QString HDRMainWindow::ShortcutFilePath()
{
    // Start-up makes the program folder the working folder.
    return QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini");
}

void HDRMainWindow::createShortCuts()
{
    ShortcutManager manager(ShortcutFilePath());
    shortcutManager = &manager;

    // The key names are the names of the action members.
    const std::pair<const char*, QAction*> menuKeys[] = {
        {"newProjectAct", newProjectAct},
        {"openProjectAct", openProjectAct},
        {"saveProjectAct", saveProjectAct},
        {"saveProjectAsAct", saveProjectAsAct},
        {"loadImageAct", loadImageAct},
        {"exposureSeriesBrowseAct", exposureSeriesBrowseAct},
        {"historyShowAct", historyShowAct},
        {"saveResultImageAct", saveResultImageAct},
        {"sendResultImageToAct", sendResultImageToAct},
        {"sendResultImageToDorvanesAct", sendResultImageToDorvanesAct},
        {"setUndoAct", setUndoAct},
        {"timelineWindowAct", timelineWindowAct},
        {"printResultImageAct", printResultImageAct},
        {"clipboardResultImageAct", clipboardResultImageAct},
        {"exitAct", exitAct},
        {"rawModuleAct", rawModuleAct},
        {"postProcessingAct", postProcessingAct},
        {"rawDevelopmentAct", rawDevelopmentAct},
        {"restoreDefaultWindowStateAct", restoreDefaultWindowStateAct},
        {"propertiesAct", propertiesAct},
        {"batchProcessingAct", batchProcessingAct},
        {"homepageAct", homepageAct},
        {"aboutAct", aboutAct},
        {"showExifAct", showExifAct},
        {"showHistogramMenuAct", showHistogramMenuAct},
        {"compareWindowAct", compareWindowAct},
        {"showFullscreenAct", showFullscreenAct},
        {"frameColorAct", frameColorAct},
    };
    manager.SetCategory(QStringLiteral("Menu"));
    for (const auto& [key, action] : menuKeys)
    {
        const QKeySequence sequence = manager.GetKeySequence(QLatin1String(key), 0);
        if (!sequence.isEmpty()) action->setShortcut(sequence);
    }

    manager.SetCategory(QStringLiteral("PaintToolBar"));
    manager.SetCategory(QStringLiteral("Other"));
    zoomInShortcut = manager.CreateShortcut(this, QStringLiteral("zoomIn"), 0);
    zoomOutShortcut = manager.CreateShortcut(this, QStringLiteral("zoomOut"), 0);
    zoomFitToScreenShortcut = manager.CreateShortcut(this, QStringLiteral("zoomFitToScreen"), 0);
    zoomActualSizeShortcut = manager.CreateShortcut(this, QStringLiteral("zoomActualSize"), 0);
    magnifierLockShortcut = manager.CreateShortcut(this, QStringLiteral("magnifierLock"), 0);
    const std::pair<QShortcut*, void (HDRImagePreview::*)()> zoomKeys[] = {
        {zoomInShortcut, &HDRImagePreview::zoomInClicked},
        {zoomOutShortcut, &HDRImagePreview::zoomOutClicked},
        {zoomFitToScreenShortcut, &HDRImagePreview::fitToScreenClicked},
        {zoomActualSizeShortcut, &HDRImagePreview::actualSizeClicked},
    };
    for (const auto& [shortcut, slot] : zoomKeys)
        if (shortcut && m_pImagePreview) connect(shortcut, &QShortcut::activated, m_pImagePreview, slot);
    if (magnifierLockShortcut && m_pPostProcessingDockWidget)
        connect(magnifierLockShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
                &HDRPostProcessingDockWidget::OnRadarLock);

    if (m_pSRCompareWindow) m_pSRCompareWindow->CreateShortcuts(manager);
    if (m_pStencilPainter) m_pStencilPainter->SetUpShortcuts(manager);
    if (m_pGeometryPainter) m_pGeometryPainter->SetUpShortcuts(manager);
    if (m_pSelectivePainter) m_pSelectivePainter->SetUpShortcuts(&manager);
    if (m_pCropWindow) m_pCropWindow->SetUpShortcuts(&manager);
    if (m_pHistoryView) m_pHistoryView->createShortcuts(&manager);
    if (m_pRawModule) m_pRawModule->SetUpShortcuts(&manager);
    if (m_pAlgorithmBrowser)
        m_pAlgorithmBrowser->createShortcuts(
            [&manager, this](const QString& group, const QString& key)
            {
                manager.SetCategory(group);
                return manager.CreateShortcut(m_pAlgorithmBrowser, key, 0);
            });

    // The painters, the variant browser, the RAW module, the crop and compare windows read their
    // own groups here, before the shortcut list prints the record.
    if (m_pShortcutWindow) m_pShortcutWindow->buildHtml(&manager);

    shortcutManager = nullptr;
}
