// Images other windows ask to have saved (the depth map, a mask, a user texture) and the file dialogs
// of the curve buttons.
#include "mainwindow/hdrmainwindow.h"

#include "document/cameradescription.h"
#include "document/exposureseries.h"
#include "engine/core/workbuffers.h"
#include "gui/modalseam.h"
#include "mainwindow/savequestions.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>

namespace
{
// Both the results dialogs and the curve dialogs read and write this one key. While neither a
// results folder nor a presets folder is set, a file chosen in one kind of dialog therefore moves
// the start folder of the other.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
// Both ends belong to the range, which gives 64 slots. The first one is also subtracted for the
// suggested file name, so slot 805 becomes Texture_005.
constexpr int kFirstUserTexture = 800;
constexpr int kLastUserTexture = 863;

QString AuxiliaryImageFilter()
{
    return QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
}

// An image buffer of width × height RGB48 pixels, or null when memory is short.
std::unique_ptr<std::uint16_t[]> AllocateRGB48(int width, int height)
{
    // Each factor is widened before the multiplication, as an int product could overflow: 30000 ×
    // 30000 × 3 is 2.7 billion samples, more than a 32-bit int holds. Negative sizes would turn
    // into huge counts, so callers check for them first.
    const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
    // The samples are left uninitialised, so the caller has to fill the whole buffer before it is
    // written to a file.
    return std::unique_ptr<std::uint16_t[]>(new (std::nothrow) std::uint16_t[samples]);
}
} // namespace

// Results rule: the options' results folder wins; the dialog memory follows the chosen file only
// while no results folder is set.
QString HDRMainWindow::resultsDialogFolder() const
{
    // Without an options window the folder counts as not set.
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    return results.isEmpty() ? GetLastSaveFormatValue(kLastDialogPath) : results;
}

void HDRMainWindow::rememberResultsDialogFolder(const QString& fileName)
{
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    if (!fileName.isEmpty() && results.isEmpty()) SetLastSaveFormatValue(fileName, kLastDialogPath, true);
}

// Gives the start of the suggested file name, to which the caller adds its suffix. With no series,
// or when the photos yield no name, the translated "MyImage" stands in, so the suggestion is never
// just a suffix.
QString HDRMainWindow::auxiliaryBaseName() const
{
    const CExposureSeries* series = currentSeries();
    const QString name = series ? GetCombinedFileName(series->m_vecExposures, 30, false) : QString();
    return name.isEmpty() ? tr("MyImage") : name;
}

// Shared path of the depth map and the mask: ask for a name, expand the grey samples to RGB, write
// the file. sample is called once per pixel with indexes from 0 to width × height - 1, and not at
// all when a size is 0. windowTitle is translated here, so callers mark it with QT_TRANSLATE_NOOP
// in the same context.
void HDRMainWindow::saveGreyImage(const QString& title, const QString& suffix, const QString& stepText,
                                  const char* windowTitle, int width, int height,
                                  const std::function<std::uint16_t(std::size_t)>& sample)
{
    QString filter = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString fileName = AskResultFileName(
        this, title, resultsDialogFolder() + QLatin1Char('/') + auxiliaryBaseName() + suffix,
        AuxiliaryImageFilter(), &filter, PhotoFilesOf(currentSeries()));
    if (fileName.isEmpty()) return;
    // Comes before the size check, so the chosen folder is remembered even when there is no image
    // to write.
    rememberResultsDialogFolder(fileName);
    // Nothing to write: no file rather than an empty one.
    if (width <= 0 || height <= 0) return;

    HDRProgressThread run(1, 0);
    AddProgressStep(4, 0);
    SetProgressText(4, stepText, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", windowTitle));
    SetProgressFraction(4, 0.0f);
    std::unique_ptr<std::uint16_t[]> image = AllocateRGB48(width, height);
    if (!image)
    {
        SetProgressText(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    }
    else
    {
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        // One grey value fills all three channels: pixel 2 goes to samples 6, 7 and 8.
        for (std::size_t i = 0; i < pixels; ++i)
            image[3 * i] = image[3 * i + 1] = image[3 * i + 2] = sample(i);
        // Auxiliary images are not photographs of the series: they carry no metadata.
        writeImageFile(fileName, image.get(), 100, false, nullptr, width, height, QString(), nullptr);
    }
    // Reached after a failed allocation too, so the progress step ends full in both cases.
    SetProgressFraction(4, 1.0f);
}

// The map holds three samples per pixel and the middle one is saved, so pixel 2 is read from
// sample 7. Without a series or a map the size is 0 × 0; saveGreyImage() then returns before it
// calls the lambda, which would otherwise read through a null pointer.
void HDRMainWindow::saveDepthMap()
{
    const CExposureSeries* series = currentSeries();
    const std::uint16_t* depth = series ? series->m_pDepthMap : nullptr;
    const int width = depth ? series->m_iDepthMapWidth : 0;
    const int height = depth ? series->m_iDepthMapHeight : 0;
    saveGreyImage(tr("Tiefenkarte speichern"), QStringLiteral("_depthmap"),
                  tr("Tiefenkarte wird gespeichert"),
                  QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"), width, height,
                  [depth](std::size_t i) { return depth[3 * i + 1]; });
}

// The mask has one sample per pixel, unlike the depth map. A null mask is passed on as 0 × 0,
// which keeps the lambda from being called.
void HDRMainWindow::saveMaskImage(int width, int height, const std::uint16_t* mask)
{
    saveGreyImage(tr("Maske speichern"), QStringLiteral("_mask"), tr("Maske wird gespeichert"),
                  QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"), mask ? width : 0,
                  mask ? height : 0, [mask](std::size_t i) { return mask[i]; });
}

namespace
{
// Adapter that lets a user of IColorModuleSource fetch the result image and save masks without
// knowing the main window.
class CMainWindowColorSource : public IColorModuleSource
{
public:
    explicit CMainWindowColorSource(HDRMainWindow* window) : m_pWindow(window) {}
    const std::uint16_t* GetResultImage(int& width, int& height) override
    {
        // Width and height are 0 whenever null is returned, even if the window had already filled
        // them in.
        width = height = 0;
        const std::uint16_t* image = m_pWindow->getResultImage(width, height);
        if (!image) width = height = 0;
        return image;
    }
    void SaveMaskImage(int width, int height, const std::uint16_t* mask) override
    {
        m_pWindow->saveMaskImage(width, height, mask);
    }

private:
    // Not owned: the window creates this object and holds it.
    HDRMainWindow* m_pWindow;
};
} // namespace

// Created on the first call and reused afterwards. The window keeps ownership, so callers must not
// delete the pointer.
IColorModuleSource* HDRMainWindow::colorModuleSource()
{
    if (!m_pColorModuleSource) m_pColorModuleSource = std::make_unique<CMainWindowColorSource>(this);
    return m_pColorModuleSource.get();
}

// Returns -10 for a slot outside the user textures and -8 when no file was chosen. A path given by
// the caller skips the dialog and leaves the remembered folder as it is.
int HDRMainWindow::saveTextureImage(QString path, int slot)
{
    if (slot < kFirstUserTexture || slot > kLastUserTexture) return -10;
    if (path.isEmpty())
    {
        QString filter = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        path = AskResultFileName(this, tr("Textur als Bilddatei speichern"),
                                 resultsDialogFolder() + QLatin1Char('/') +
                                     QString::asprintf("Texture_%03d", slot - kFirstUserTexture),
                                 AuxiliaryImageFilter(), &filter, PhotoFilesOf(currentSeries()));
        rememberResultsDialogFolder(path);
        if (path.isEmpty()) return -8;
    }
    const int width = MP_GetTextureWidth(slot);
    const int height = MP_GetTextureHeight(slot);
    const auto* data = static_cast<const std::uint8_t*>(MP_GetTextureData(slot));
    const int bytesPerPixel = MP_GetTextureBytesPerPixel(slot);
    // A slot holds 8-bit RGB; one that was loaded with 16-bit samples is copied as it is.
    if (width <= 0 || height <= 0 || !data || (bytesPerPixel != 3 && bytesPerPixel != 6)) return 0;
    std::unique_ptr<std::uint16_t[]> image = AllocateRGB48(width, height);
    if (!image) return 0;
    const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
    // Read only for 6 bytes per pixel; with 3 bytes the loop takes the 8-bit samples instead.
    const auto* wide = reinterpret_cast<const std::uint16_t*>(data);
    // Runs over samples, not pixels, as both layouts have three per pixel. An 8-bit value is
    // scaled to the 16-bit range by 256: 128 becomes 32768 and 255 becomes 65280.
    for (std::size_t i = 0; i < samples; ++i)
        image[i] = bytesPerPixel == 3 ? std::uint16_t(data[i] * 256) : wide[i];
    writeImageFile(path, image.get(), 100, false, nullptr, width, height, QString(), nullptr);
    return 0;
}

// The presets folder from the options comes first, then the remembered dialog folder, then the
// user data folder.
QString HDRMainWindow::curveDialogFolder() const
{
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->getPresetsPath() : QString();
    QString folder = presets.isEmpty() ? GetLastSaveFormatValue(kLastDialogPath) : presets;
    if (folder.isEmpty())
    {
        folder = getUserDataPath();
        // saveCurveFile() adds its own slash, which would double one left here.
        if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    }
    return folder;
}

void HDRMainWindow::rememberCurveDialogFolder(const QString& fileName)
{
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->getPresetsPath() : QString();
    // A cancelled dialog must not overwrite the remembered folder, and a fixed presets folder
    // makes remembering pointless.
    if (!fileName.isEmpty() && presets.isEmpty()) SetLastSaveFormatValue(fileName, kLastDialogPath, true);
}

// Only picks the name; the caller reads the file. The result is empty after a cancelled dialog.
QString HDRMainWindow::loadCurveFile()
{
    const QString fileName = GUI::GetOpenFileName(this, tr("Kurvendatei einladen"), curveDialogFolder(),
                                                  tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    rememberCurveDialogFolder(fileName);
    return fileName;
}

// Returns the chosen name and writes nothing itself.
QString HDRMainWindow::saveCurveFile()
{
    const QString fileName = GUI::GetSaveFileName(this, tr("Kurvendatei speichern"),
                                                  curveDialogFolder() + QLatin1Char('/') + tr("My Curve"),
                                                  tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    rememberCurveDialogFolder(fileName);
    return fileName;
}
