/*
 * Loads the texture collection through a real main window and releases it again, comparing the
 * window's loaded flag with what the process-wide texture table holds. The fixture builds a
 * throwaway program folder with 18 small grain files and makes it the working folder, so a load
 * finds just these. The last test works on the real program folder with its add-ons instead. Since
 * the table outlives any window, it is reset before and after each test.
 */
#include "mainwindow/hdrmainwindow.h"

#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace
{
// The lambda runs during static initialisation, so the windows of the fixture tests are built with
// an empty add-on folder.
const bool kNoFactoryAddons = []
{
    SetFactoryAddonFolder(QString());
    return true;
}();

class ScopedWorkingFolder
{
public:
    // The old folder is stored before the body changes it; the destructor needs it to go back.
    explicit ScopedWorkingFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

std::unique_ptr<HDRMainWindow> MakeWindow()
{
    return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
}

int LoadedGrainSlots()
{
    int n = 0;
    // Slots 900 to 917 inclusive are 18. The data pointer is tested first, so an empty slot is not
    // counted, and 6 bytes per pixel means three 16-bit channels.
    for (int slot = 900; slot <= 917; ++slot)
        if (MP_GetTextureData(slot) && MP_GetTextureWidth(slot) == 64 && MP_GetTextureHeight(slot) == 64 &&
            MP_GetTextureBytesPerPixel(slot) == 6)
            ++n;
    return n;
}

// A program folder whose collection holds only the grain.
class MainWindowTextures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetTextureTable();
        ASSERT_TRUE(TestSupport::CopyFactoryPresets(m_program.path()));
        // Each file holds bare pixels, 64 * 64 * 6 = 24576 bytes, which is the size
        // LoadedGrainSlots checks for.
        for (int i = 1; i <= 18; ++i)
            ASSERT_TRUE(
                TestSupport::WriteFile(m_program.path() + QString::asprintf("/textures/gr_grain%02d.dat", i),
                                       QByteArray(64 * 64 * 6, '\x20')));
    }
    void TearDown() override { MP_ResetTextureTable(); }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_program;
    // Declared after m_program because it is built from its path. Members are destroyed in
    // reverse, so the working folder is left before the temporary folder is deleted.
    ScopedWorkingFolder m_cwd{m_program.path()};
};
} // namespace

TEST_F(MainWindowTextures, ReleaseTwiceThenTheNextLoadLoadsAgain)
{
    auto window = MakeWindow();
    EXPECT_FALSE(window->systemTexturesLoaded());
    window->initUIAfterLoad(false, false);
    EXPECT_TRUE(window->systemTexturesLoaded());
    EXPECT_EQ(LoadedGrainSlots(), 18);

    // The second round releases an empty table and has to give the same result as the first.
    for (int i = 0; i < 2; ++i)
    {
        testing::internal::CaptureStdout();
        window->FreeAllTextures();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "FreeAllTextures - Texture Memory: 0 MB\n");
        EXPECT_FALSE(window->systemTexturesLoaded());
        EXPECT_EQ(LoadedGrainSlots(), 0);
    }
    window->ensureSystemTextures();
    EXPECT_TRUE(window->systemTexturesLoaded());
    EXPECT_EQ(LoadedGrainSlots(), 18);
}

// A release that comes in while the collection loads (the load lets queued events run) must not be
// followed by a flag that says "loaded".
TEST_F(MainWindowTextures, AReleaseDuringTheLoadLeavesTheFlagClear)
{
    auto window = MakeWindow();
    // A zero timer cannot fire until events are processed, so the release happens inside
    // loadSystemTextures and not before it.
    QTimer::singleShot(0, window.get(), [&] { window->FreeAllTextures(); });
    window->loadSystemTextures();
    EXPECT_FALSE(window->systemTexturesLoaded());
    window->loadSystemTextures();
    EXPECT_TRUE(window->systemTexturesLoaded());
    EXPECT_EQ(LoadedGrainSlots(), 18);
}

// The program's end during the load (its thread sets the flag while the load runs) stops the load:
// no further texture is read, and the flag does not say "loaded".
TEST_F(MainWindowTextures, TheProgramsEndStopsTheLoad)
{
    auto window = MakeWindow();
    QTimer::singleShot(0, window.get(), [] { MP_UI_SetEnding(1); });
    window->loadSystemTextures();
    // The flag is process-wide; it is cleared here so that the second load below can run to its
    // end.
    MP_UI_SetEnding(0);
    EXPECT_FALSE(window->systemTexturesLoaded());
    EXPECT_EQ(LoadedGrainSlots(), 0);
    window->loadSystemTextures();
    EXPECT_TRUE(window->systemTexturesLoaded());
    EXPECT_EQ(LoadedGrainSlots(), 18);
}

// The program's own reduced collection with its factory packages, as a fresh start loads it after
// a photo was opened. Writes the slots 1, 2, 3, 32, 40 and 900 side by side to
// "loaded_textures.png" in the build folder for a look.
TEST(MainWindowTexturesFactory, AFreshStartLoadsTheDeclaredSets)
{
    TestSupport::FreshHome home;
    MP_ResetTextureTable();
    ScopedWorkingFolder cwd(TestSupport::ProgramDir());
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    auto window = MakeWindow();
    // The add-on folder is needed only while the window is built. Emptying it again restores the
    // state the other tests rely on.
    SetFactoryAddonFolder(QString());

    const int verbose = MP_UI_GetVerbose();
    // The line with the load time is looked for in the output, so verbose output is switched on
    // for the load and put back afterwards.
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    window->initUIAfterLoad(false, false);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(verbose);
    EXPECT_NE(out.find(" ms - LoadAllTextures - Texture Memory: "), std::string::npos) << out;
    EXPECT_EQ(LoadedGrainSlots(), 18);

    const int shown[] = {1, 2, 3, 32, 40, 900};
    // The sheet is as wide as all the textures together and as high as the tallest; below shorter
    // ones it stays black.
    int sheetWidth = 0, sheetHeight = 0;
    for (const int slot : shown)
    {
        ASSERT_NE(MP_GetTextureData(slot), nullptr) << slot;
        sheetWidth += MP_GetTextureWidth(slot);
        sheetHeight = std::max(sheetHeight, MP_GetTextureHeight(slot));
    }
    QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGB888);
    sheet.fill(Qt::black);
    int x0 = 0;
    for (const int slot : shown)
    {
        const int w = MP_GetTextureWidth(slot);
        const int h = MP_GetTextureHeight(slot);
        const int bpp = MP_GetTextureBytesPerPixel(slot);
        const auto* bytes = static_cast<const std::uint8_t*>(MP_GetTextureData(slot));
        const auto* words = static_cast<const std::uint16_t*>(MP_GetTextureData(slot));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Counts channels, not bytes, so one index serves both pointers: with w = 64,
                // pixel (2, 1) starts at (64 + 2) * 3 = 198.
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
                // A 16-bit channel is reduced to its high byte, 0x2020 to 0x20; 8-bit channels are
                // taken as they are.
                const auto c = [&](int k) { return bpp == 6 ? words[i + k] >> 8 : bytes[i + k]; };
                sheet.setPixelColor(x0 + x, y, QColor(c(0), c(1), c(2)));
            }
        x0 += w;
    }
    EXPECT_TRUE(sheet.save(TestSupport::ProgramDir() + "/../loaded_textures.png"));
    window.reset();
    MP_ResetTextureTable();
}
