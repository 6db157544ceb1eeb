/*
 * Starts web pages and tool windows from the menu. Page commands fill a code into a translated
 * address, check it and open it. Tool commands look their dialog up by object name among the main
 * window's direct children, so a window created under another name or parent is not found. Batch
 * processing and the image browser share one window and one routine, which closes the open project
 * before and loads the chosen files after.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpresetsdock.h"
#include "gui/dialog.h"
#include "gui/hdrdialogs.h"
#include "gui/urlopener.h"
#include "docks/comparedockwidget.h"
#include "engine/core/workbuffers.h"
#include "tools/batch/batchwindow.h"

#include <QAction>
#include <QDialog>
#include <QRegularExpression>
#include <QUrl>

#include <iostream>

// The menu commands that open web pages and tool windows. The windows are created once by the
// constructor; these slots prepare the main window, count the use and run the window.

QString HDRMainWindow::WebPageAddress(QString text, const QString& placeholder, const QString& code)
{
    // Replaces each occurrence of the placeholder, whatever its case. A text without it comes back
    // unchanged.
    return text.replace(placeholder, code, Qt::CaseInsensitive);
}

void HDRMainWindow::openWebPage(const QString& translatedAddress, const QString& placeholder,
                                const QString& code)
{
    const QString address = WebPageAddress(translatedAddress, placeholder, code);
    // Catches a text that is no address, such as the bare key that tr returns when a translation
    // is missing. It is logged and no page is opened.
    if (!GUI::IsWebAddress(QUrl(address)))
    {
        std::cout << "HDRMainWindow -> not a web address: " << address.toLocal8Bit().constData() << std::endl;
        return;
    }
    GUI::OpenUrlOrSay(this, QUrl(address));
}

void HDRMainWindow::openHomepageCounted()
{
    // Counted before the address is checked, so the number stands for the commands given, not for
    // pages opened.
    recordStatistic(QStringLiteral("m_iHomepageOpened"), 1);
    openWebPage(tr("Homepage URL"), QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageUrl);
}

void HDRMainWindow::homepage()
{
    openHomepageCounted();
}

void HDRMainWindow::OpenHomepage()
{
    openHomepageCounted();
}

void HDRMainWindow::orderpage()
{
    openWebPage(tr("Orderpage URL"), QStringLiteral("CODE_ORDERPAGEURL"), m_sOrderCode);
}

namespace
{
// Batch processing or the image-data browser: an open series is closed first; afterwards the
// window's chosen files are loaded, or a fresh start is laid out.
void RunBatchWindow(HDRMainWindow& main, bool browser)
{
    auto* window = main.findChild<HDRBatchWindow*>(QStringLiteral("batch_window"), Qt::FindDirectChildrenOnly);
    if (!window) return;
    if (main.exposureSeries())
    {
        // The window works on files of its own and closes the open photo: the question says so.
        main.setResetNotice(browser
                                ? HDRMainWindow::tr("Der Bilddaten-Browser schließt das geöffnete Foto.")
                                : HDRMainWindow::tr("Die Stapelverarbeitung schließt das geöffnete Foto."));
        bool closed = false;
        // The browser does the same locking around the reset as newProject does, but passes true
        // on unlocking where newProject passes false.
        if (browser)
        {
            CCompareDockWidget* compare = main.compareDock();
            if (compare) compare->SetUpdateLocked(true, false);
            closed = main.resetProject();
            if (compare) compare->SetUpdateLocked(false, true);
        }
        else
            closed = main.newProject();
        // Cleared on both outcomes, so the notice does not turn up in the question of a later,
        // unrelated reset.
        main.setResetNotice(QString());
        // If the project stays open, the window is neither shown nor counted.
        if (!closed) return;
    }
    main.recordStatistic(browser ? QStringLiteral("m_iImageBrowserOpened") : QStringLiteral("m_iBatchProcessingOpened"),
                         1);
    // Both modes are set on each run because the same window serves both commands and would
    // otherwise keep its last state.
    window->setBrowserMode(browser);
    window->setHdr32Mode(false);
    window->exec();
    MP_FreeScratchBuffer();
    // The choice is read after exec has returned, that is, once the window is closed.
    VecSExp files = window->filesToOpen();
    if (!files.isEmpty())
        main.loadExposureLatitudeVecSExp(files, true);
    else
    {
        if (main.saveProjectAct) main.saveProjectAct->setEnabled(false);
        main.newProject();
    }
}
} // namespace

// Returns null when no direct child has this name, after a message naming the calling slot. The
// text must match the object name exactly, including the space and the capital letter in
// "Rawformat window".
QDialog* HDRMainWindow::toolWindow(const char* objectName, const char* slotName)
{
    auto* window = findChild<QDialog*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
    if (!window)
        std::cerr << "HDRMainWindow::" << slotName << ": no tool window \"" << objectName << "\" was created"
                  << std::endl;
    return window;
}

// Blocks in exec until the window closes. The pointer must not be null, which the callers ensure
// by testing the result of toolWindow.
void HDRMainWindow::runToolWindow(QDialog* window)
{
    // The program's dialog base keeps its own bookkeeping in Show; both run through the modal seam.
    if (auto* dialog = qobject_cast<GUI::CDialog*>(window))
        dialog->Show();
    else
        window->exec();
}

void HDRMainWindow::statistic()
{
    if (QDialog* window = toolWindow("statistic_window", "statistic")) runToolWindow(window);
}

void HDRMainWindow::about()
{
    if (QDialog* window = toolWindow("about_window", "about"))
    {
        recordStatistic(QStringLiteral("m_iAboutOpened"), 1);
        runToolWindow(window);
    }
}

void HDRMainWindow::shortcut()
{
    if (QDialog* window = toolWindow("shortcut_window", "shortcut")) runToolWindow(window);
}

void HDRMainWindow::rawformat()
{
    if (QDialog* window = toolWindow("Rawformat window", "rawformat")) runToolWindow(window);
}

// Stops the preset previews while the window runs. The mode is read again afterwards, so the
// refresh follows the state at closing time, not the one at opening.
void HDRMainWindow::runWithPreviewsStopped(QDialog* window)
{
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    runToolWindow(window);
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
}

void HDRMainWindow::benchmark()
{
    QDialog* window = toolWindow("benchmark_window", "benchmark");
    if (!window) return;
    // Counted after the lookup, so a missing window adds nothing to the statistics.
    recordStatistic(QStringLiteral("m_iBenchmarkOpened"), 1);
    std::cout << "IsPostProcessingModeActive(): " << postProcessingAct->isChecked() << std::endl;
    runWithPreviewsStopped(window);
}

void HDRMainWindow::sequencePlayer()
{
    if (QDialog* window = toolWindow("sequence_player_window", "sequencePlayer"))
    {
        recordStatistic(QStringLiteral("m_iSequencePlayerOpened"), 1);
        runWithPreviewsStopped(window);
    }
}

void HDRMainWindow::panoramaView()
{
    if (QDialog* window = toolWindow("panorama_window", "panoramaView"))
    {
        recordStatistic(QStringLiteral("m_iPanoramaViewerOpened"), 1);
        runWithPreviewsStopped(window);
    }
}

void HDRMainWindow::batchProcessing()
{
    // In filter mode the command ends with a message, before any project is closed.
    // exposureSeriesBrowse does the same with its own message number.
    if (isFilterMode())
    {
        showFilterPluginModeInfo(2);
        return;
    }
    RunBatchWindow(*this, false);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(3);
        return;
    }
    RunBatchWindow(*this, true);
}
