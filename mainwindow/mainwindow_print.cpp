/*
 * Copies the shown pixmap to the clipboard and prints the displayed image on one page.
 * printResultImage first puts the view into a state fit for printing, then fetches the 16-bit
 * image, asks for the printer, converts the pixels to 32 bits and draws them into the rectangle
 * that PrintImageRect computes. Whether the dialog is accepted or cancelled, the view and the
 * previews are put back afterwards.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrimagepreview.h"
#include "docks/hdrpresetsdock.h"
#include "engine/image/display.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "helper/threadsafepixmap.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cstdint>
#include <memory>
#include <new>

// The result handed on without a file: the view's picture to the clipboard, the result image to a
// printer.

void HDRMainWindow::clipboardResultImage()
{
    if (!m_pImagePreview || !m_pImagePreview->label()) return;
    QApplication::clipboard()->setPixmap(m_pImagePreview->label()->pixmap(), QClipboard::Clipboard);
}

QRectF HDRMainWindow::PrintImageRect(const QRectF& viewport, const QSizeF& imageSize)
{
    // Fits the image into the viewport, shrinks it to 90 percent and centres it. A 3000 x 2000
    // image on a 1000 x 800 viewport fits as 1000 x 666.7, is printed as 900 x 600 and starts 50
    // from the left and 100 from the top.
    const QSizeF fitted = imageSize.scaled(viewport.size(), Qt::KeepAspectRatio);
    const QSizeF printed = fitted * 0.9;
    return QRectF(viewport.left() + (viewport.width() - printed.width()) / 2.0,
                  viewport.top() + (viewport.height() - printed.height()) / 2.0, printed.width(),
                  printed.height());
}

void HDRMainWindow::printResultImage()
{
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->previewModeButton() : nullptr;
    const bool previewWasOn = previewButton && previewButton->isChecked();
    // Saved before the preview mode is toggled and restored after it is toggled back, so the state
    // belongs to the mode the user had.
    if (m_pImagePreview) m_pImagePreview->saveViewState();
    // The print takes the full-size result.
    if (previewWasOn) previewButton->toggle();
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();

    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0;
    int height = 0;
    const std::uint16_t* image = getDisplayedImage(width, height);
    // Set before the dialog opens, so that the dialog starts with it. A square image keeps the
    // printer's default orientation.
    if (width > height) printer.setPageOrientation(QPageLayout::Landscape);

    std::unique_ptr<std::uint32_t[]> argb;
    // A failed allocation gives null instead of an exception, and the check after the dialog
    // handles it. The cast comes before the multiplication, so the pixel count is not computed in
    // int.
    if (image && width > 0 && height > 0)
        argb.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(width) * height]);

    QPrintDialog dialog(&printer, this);
    if (GUI::ExecModal(dialog) == QDialog::Accepted)
    {
        if (!argb || !image)
        {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                              tr("Nicht genug Arbeitsspeicher vorhanden."), QString(), tr("Ok"));
            box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            box.exec();
        }
        else
        {
            HDRProgressThread run(1, 0);
            AddProgressStep(31, 0);
            SetProgressWindowTitle(
                QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            SetProgressFraction(31, 0.0f);
            MP_MT_RGB48ToARGB32(width, height, image, argb.get());
            SetProgressFraction(31, 0.05f);
            // QImage uses this buffer without copying it, so argb must outlive the picture. It is
            // released only after this block has ended. A row is width * 4 bytes, without padding.
            const QImage picture(reinterpret_cast<const uchar*>(argb.get()), width, height, width * 4,
                                 QImage::Format_ARGB32);
            SThreadSafePixmap pixmap(&picture);
            SetProgressFraction(31, 0.10f);
            QPainter painter(&printer);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // Placed in the painter's floating-point coordinates: a viewport in whole dots rounds
            // the width and the height each its own way and stretches the picture.
            const QRectF target = PrintImageRect(QRectF(painter.viewport()), QSizeF(pixmap.m_Pixmap.size()));
            SetProgressFraction(31, 0.15f);
            painter.drawPixmap(target, pixmap.m_Pixmap, QRectF(pixmap.m_Pixmap.rect()));
            SetProgressFraction(31, 0.95f);
            // Ended explicitly so that the page is finished before the progress reports
            // completion.
            painter.end();
            SetProgressFraction(31, 1.0f);
        }
    }
    argb.reset();

    // previewWasOn implies that the button exists. The second test keeps a button that is already
    // on from being switched off.
    if (previewWasOn && !previewButton->isChecked()) previewButton->toggle();
    if (m_pImagePreview) m_pImagePreview->restoreViewState();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
}
