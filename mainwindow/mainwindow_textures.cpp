#include "mainwindow/hdrmainwindow.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "services/progress.h"
#include "tools/progress_thread.h"
#include "tools/textureloader.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <iostream>

namespace
{
const char* const kLoadingTextures =
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Systemtexturen werden geladen...");

// Keeps the window painted; user input waits, so nothing can reset the project under the load.
void ProcessEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

void HDRMainWindow::loadTexture(QString fileName, int slot, int width, int height, int bytesPerPixel,
                                int displayKind, bool halve, bool toRGB24)
{
    if (!MP_UI_GetTextureNeeded(slot)) return;
    LoadTexture(STextureFolders::ForUser(m_sUserDataPath), fileName, slot, width, height, bytesPerPixel,
                displayKind, halve, toRGB24);
    SetProgressFraction(1, TextureLoadFraction());
    ProcessEventsWithoutInput();
}

void HDRMainWindow::loadSystemTextures()
{
    const unsigned releases = m_iTextureReleases;
    ProcessEventsWithoutInput();
    HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
    AddProgressStep(1, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", kLoadingTextures));
    SetProgressFraction(1, 0.0f);
    const double start = MP_GetTimerCount();

    LoadSystemTextureTable(DeclaredTextureSets(m_addonInfo),
                           [&](const STextureFile& file)
                           {
                               if (releases != m_iTextureReleases) return false;
                               loadTexture(file.fileName, file.slot, file.width, file.height,
                                           file.bytesPerPixel, file.displayKind, file.halve, file.toRGB24);
                               return releases == m_iTextureReleases;
                           });

    if (MP_UI_GetVerbose())
        std::cout << static_cast<long long>(MP_GetElapsedMs(start))
                  << " ms - LoadAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0
                  << " MB" << std::endl;
    if (releases == m_iTextureReleases) m_bSystemTexturesLoaded = true;
    SetProgressFraction(1, 1.0f);
}

void HDRMainWindow::ensureSystemTextures()
{
    if (!m_bSystemTexturesLoaded) loadSystemTextures();
}

void HDRMainWindow::FreeAllTextures()
{
    FreeAllTextureSlots();
    m_bSystemTexturesLoaded = false;
    ++m_iTextureReleases;
    std::cout << "FreeAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB"
              << std::endl;
}

int HDRMainWindow::loadImageToRGB48Buffer(QString path, int width, int height, quint16* buffer,
                                          int* pictureWidth, int* pictureHeight, bool showProgress)
{
    return LoadImageToRGB48Buffer(path, width, height, buffer, pictureWidth, pictureHeight, showProgress);
}

int HDRMainWindow::loadImageToGrey16Buffer(QString path, int width, int height, quint16* buffer)
{
    return LoadImageToGrey16Buffer(path, width, height, buffer);
}
