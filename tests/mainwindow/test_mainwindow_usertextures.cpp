/*
 * Runs a main window's user texture functions against temporary folders and checks their return
 * codes, the files they write and the loaded texture table. A hook answers each modal question by
 * button text, so a call that opens dialogs runs to its end without a user. The fixture builds a
 * large picture and a new window for each test, and resets the texture table on both sides because
 * that table outlives the window. Places are numbered from 0 on disk and from 800 in the calls, so
 * texture 805 is the file of place 5.
 */
#include "mainwindow/hdrmainwindow.h"

#include "document/imagefile.h"
#include "engine/core/workbuffers.h"
#include "gui/modalseam.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/addons/usertextures.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace
{
// The lambda runs while globals are initialised, before a fixture builds its window; the constant
// only gives the call a place to run.
const bool kNoFactoryAddons = []
{
    SetFactoryAddonFolder(QString());
    return true;
}();

// The working folder belongs to the whole process, so the old path is stored before the change and
// put back on destruction.
class ScopedWorkingFolder
{
public:
    explicit ScopedWorkingFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Answers the questions in turn by the text of the button to click; records each box's title.
class Answers
{
public:
    explicit Answers(QStringList clicks)
        : m_clicks(std::move(clicks)), m_hook(
                                           [this](QDialog& box)
                                           {
                                               m_titles << box.windowTitle();
                                               // The title was appended just above, so size() - 1
                                               // is the index of this box: 0 for the first. Past
                                               // the end of the list, value() returns an empty
                                               // string instead of asserting.
                                               const QString text = m_clicks.value(m_titles.size() - 1);
                                               for (auto* b : box.findChildren<QAbstractButton*>())
                                                   if (b->text() == text)
                                                   {
                                                       b->click();
                                                       return box.result();
                                                   }
                                               // A box without a matching button is rejected, so an
                                               // unexpected question ends the call instead of
                                               // waiting for input.
                                               box.reject();
                                               return box.result();
                                           })
    {
    }
    QStringList titles() const { return m_titles; }

private:
    QStringList m_clicks;
    QStringList m_titles;
    // Declared last: the lists its lambda uses exist before the hook is set and are destroyed
    // after it is gone.
    GUI::ScopedModalHook m_hook;
};

// A file that can't be opened reads as empty, so comparing with "kept" also fails when the file
// has disappeared.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MainWindowUserTextures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetTextureTable();
        // The presets must be in place before the window is built; this folder is already the
        // working folder then.
        ASSERT_TRUE(TestSupport::CopyFactoryPresets(m_program.path()));
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        m_picture = m_home.path() + "/picture.bmp";
        // A 4000 × 3000 picture with structure in both directions.
        FIBITMAP* bitmap = FreeImage_Allocate(4000, 3000, 24);
        for (int y = 0; y < 3000; ++y)
        {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 4000; ++x)
            {
                // The divisors keep the ramps within a byte: 3999 / 16 and 2999 / 12 both give
                // 249.
                line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(x / 16);
                line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(y / 12);
                line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>((x ^ y) & 0xFF);
            }
        }
        ASSERT_TRUE(FreeImage_Save(FIF_BMP, bitmap, QFile::encodeName(m_picture).constData()));
        FreeImage_Unload(bitmap);
    }
    void TearDown() override
    {
        // The window goes before the table is reset, so it never runs on a table emptied beneath
        // it.
        m_window.reset();
        MP_ResetTextureTable();
    }
    QString place(int k) const { return UserTextures::PlaceFile(m_window->getUserDataPath(), k); }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_program;
    // Declared after m_program, so the old working folder is restored before the temporary one is
    // removed.
    ScopedWorkingFolder m_cwd{m_program.path()};
    std::unique_ptr<HDRMainWindow> m_window;
    QString m_picture;
};
} // namespace

TEST_F(MainWindowUserTextures, NoBlendingWritesTheStretchedPictureUnchanged)
{
    Answers answers({"Kein Kantenangleich", "nicht angleichen"});
    ASSERT_EQ(m_window->createTextureFromImage(m_picture, 805), 0);
    EXPECT_EQ(answers.titles(), QStringList({"Automatischer Kantenangleich", "Helligkeitsangleich"}));

    FIBITMAP* decoded = LoadImageToFiBitmap(m_picture, nullptr);
    FIBITMAP* scaled = FreeImage_Rescale(decoded, 1024, 1024, FILTER_CATMULLROM);
    std::vector<std::uint16_t> expected(std::size_t(1024) * 1024 * 3);
    ASSERT_TRUE(ConvertFiBitmapToRGB48(scaled, expected.data(), true));
    FreeImage_Unload(scaled);
    FreeImage_Unload(decoded);
    const QByteArray written = ReadAll(place(5));
    // 1024 × 1024 pixels × 3 channels × 2 bytes = 6291456.
    ASSERT_EQ(written.size(), 6291456);
    EXPECT_EQ(std::memcmp(written.constData(), expected.data(), written.size()), 0);
    // The place is loaded at half size in 8 bits.
    EXPECT_EQ(MP_GetTextureWidth(805), 512);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(805), 3);
}

TEST_F(MainWindowUserTextures, CancelInAnyQuestionLeavesThePlaceAlone)
{
    ASSERT_TRUE(TestSupport::WriteFile(place(0), "kept"));
    // The first row cancels at the first question; the other two choose a method and cancel at the
    // next one.
    const QStringList cancels[] = {
        {"Abbrechen"},
        {"StencilCopy", "Abbrechen"},
        {"Radial", "Abbrechen"},
    };
    for (const QStringList& clicks : cancels)
    {
        Answers answers(clicks);
        EXPECT_EQ(m_window->createTextureFromImage(m_picture, 800), -11) << clicks.join(",").toStdString();
        EXPECT_EQ(ReadAll(place(0)), "kept");
    }
    // The 64 places have the numbers 800 to 863, so 864 is the first one outside.
    EXPECT_EQ(m_window->createTextureFromImage(m_picture, 864), -10);
    Answers none({"Kein Kantenangleich", "nicht angleichen"});
    EXPECT_EQ(m_window->createTextureFromImage(m_home.path() + "/missing.png", 800), -1);
    EXPECT_EQ(ReadAll(place(0)), "kept");
}

TEST_F(MainWindowUserTextures, DatabaseRoundTripThroughTheWindow)
{
    Answers answers({"Kein Kantenangleich", "nicht angleichen"});
    ASSERT_EQ(m_window->createTextureFromImage(m_picture, 800), 0);
    ASSERT_EQ(m_window->saveTextureDatabase(m_home.path() + "/set"), 0);
    // The last term, 3145728, is 1024 × 1024 × 3, half the size of a 16-bit place file.
    EXPECT_EQ(QFileInfo(m_home.path() + "/set.tdb").size(), 4 + 64 + 3145728);
    EXPECT_EQ(m_window->deleteAllUserTextures(), 0);
    // Deleting is followed by a reload before the table is checked, so the null data below shows
    // the state read back from the emptied places.
    m_window->reloadUserTextures();
    EXPECT_EQ(MP_GetTextureData(800), nullptr);
    ASSERT_EQ(m_window->loadTextureDatabase(m_home.path() + "/set.tdb"), 0);
    EXPECT_TRUE(m_window->userTextureExists(800));
    EXPECT_NE(MP_GetTextureData(800), nullptr);

    // Filling the grid from the one place: the places within its reach get a file; those a whole
    // side away get no weight from it and the empty corners add nothing, so they stay empty.
    m_window->generateMissingTextures();
    for (int k = 0; k < 64; ++k)
    {
        // Place 0 is the corner of an 8 × 8 grid, and the test compares squared distances with 7 ×
        // 7. k = 36 is column 4, row 4: 32, filled. k = 7 gives 49 and k = 45 gives 50, so both
        // stay empty.
        const int col = k % 8, row = k / 8;
        EXPECT_EQ(m_window->userTextureExists(800 + k), col * col + row * row < 49) << k;
    }
}

// The first question: four methods in order, then the cancel button, on the expanded style sheet.
// VELORIN_SCREENSHOT names a file for the box's picture.
TEST_F(MainWindowUserTextures, FirstQuestionListsTheMethodsOnTheStyledBox)
{
    QStringList buttons;
    QString sheet;
    // The picture shows the texts as a German user reads them.
    QTranslator german;
    if (!qgetenv("VELORIN_SCREENSHOT").isEmpty() &&
        german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"))
        QCoreApplication::installTranslator(&german);
    GUI::ScopedModalHook hook(
        [&](QDialog& box)
        {
            // The cast relies on the box being a QMessageBox; cancelling ends the call, so just
            // the first question arrives here.
            auto& question = static_cast<QMessageBox&>(box);
            QAbstractButton* cancel = nullptr;
            for (auto* b : question.buttons())
                if (question.buttonRole(b) == QMessageBox::ActionRole)
                    buttons << b->text();
                else if (question.buttonRole(b) == QMessageBox::RejectRole)
                    cancel = b;
            sheet = box.styleSheet();
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
            {
                box.show();
                // Several rounds of events let the box be laid out and painted before it is
                // grabbed.
                for (int i = 0; i < 20; ++i)
                    QCoreApplication::processEvents();
                box.grab().save(QString::fromLocal8Bit(path));
            }
            EXPECT_TRUE(cancel && cancel->text() == "Abbrechen");
            // EXPECT_TRUE doesn't stop the test, so a missing button must still be guarded against
            // here.
            if (cancel) cancel->click();
            return box.result();
        });
    EXPECT_EQ(m_window->createTextureFromImage(m_picture, 800), -11);
    EXPECT_EQ(buttons, QStringList({"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"}));
    EXPECT_TRUE(sheet.contains("min-width:190px"));
    EXPECT_FALSE(sheet.contains("STYLE_"));
}
