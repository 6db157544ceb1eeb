#include "mainwindow/hdrmainwindow.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "services/progress.h"
#include "tools/addons/textureloader.h"
#include "tools/info/progress_thread.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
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

    // The files of the slots marked as needed, in table order: a later row for a slot replaces an
    // earlier one, so they are stored in this order while workers decode the next ones.
    std::vector<STextureFile> files;
    LoadSystemTextureTable(DeclaredTextureSets(m_addonInfo),
                           [&](const STextureFile& file)
                           {
                               if (MP_UI_GetTextureNeeded(file.slot)) files.push_back(file);
                               return true;
                           });
    const int threads = std::clamp(MP_UI_GetThreadCount(), 1, 8);
    CTextureReadAhead ahead(STextureFolders::ForUser(m_sUserDataPath), std::move(files), threads,
                            2 * threads);
    // The program's end stops the load: the window goes without the textures.
    for (std::size_t i = 0; i < ahead.size() && releases == m_iTextureReleases && !MP_UI_GetEnding(); ++i)
    {
        CTextureRead read = ahead.take(i, ProcessEventsWithoutInput);
        // The textures may have been released while the window was kept painted.
        if (releases != m_iTextureReleases) break;
        if (MP_UI_GetTextureNeeded(ahead.file(i).slot)) read.Store(ahead.file(i));
        SetProgressFraction(1, TextureLoadFraction());
        ProcessEventsWithoutInput();
    }

    if (MP_UI_GetVerbose())
        std::cout << static_cast<long long>(MP_GetElapsedMs(start))
                  << " ms - LoadAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0
                  << " MB" << std::endl;
    if (releases == m_iTextureReleases && !MP_UI_GetEnding()) m_bSystemTexturesLoaded = true;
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
