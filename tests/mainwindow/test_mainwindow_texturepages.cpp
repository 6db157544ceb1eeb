// The texture selector opened from a texture slider of the dock over a photo; then the painter's
// texture database page and colour wheel over the real window: user textures made
// from photographs through the window, shown by the page. VELORIN_DOCKSELECTOR_PNG,
// VELORIN_TEXTUREDB_PNG and VELORIN_WHEEL_PNG name files for pictures of the screen with the selector,
// of the page and of both wheels (run under xvfb-run).
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpostprocessingdock.h"
#include "engine/core/workbuffers.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/pushbuttons.h"
#include "looks/postprocessing.h"
#include "open_photo.h"
#include "support/only_dialog.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/selectivepainter/colorwheel.h"
#include "tools/selectivepainter/selector.h"
#include "tools/selectivepainter/textureselector.h"
#include "tools/selectivepainter/thumbnail.h"
#include "tools/selectivepainter/thumbnailbutton.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

namespace
{
const bool kNoFactoryAddons = []
{
    SetFactoryAddonFolder(QString());
    return true;
}();

const char* const kPhotos = "/usr/lib/python3/dist-packages/skimage/data/";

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

// Answers the window's two questions of a new texture: no edge blending, no levelling.
GUI::ModalHook PlainTextures()
{
    return [](QDialog& box)
    {
        for (auto* b : box.findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("Kein Kantenangleich") ||
                b->text() == QStringLiteral("nicht angleichen"))
            {
                b->click();
                return box.result();
            }
        box.reject();
        return box.result();
    };
}

void SavePicture(QWidget& widget, const char* variable)
{
    QCoreApplication::processEvents(); // the layouts settle first
    if (const QByteArray path = qgetenv(variable); !path.isEmpty())
        widget.grab().save(QString::fromLocal8Bit(path));
}

class MainWindowTexturePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetTextureTable();
        ASSERT_TRUE(TestSupport::CopyFactoryPresets(m_program.path()));
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    }
    void TearDown() override
    {
        m_window.reset();
        MP_ResetTextureTable();
    }
    // Makes slot's texture from the photo; skips the test when the photo is missing.
    void MakeTexture(const char* photo, int slot)
    {
        const QString path = QString::fromLatin1(kPhotos) + QString::fromLatin1(photo);
        if (!QFile::exists(path)) GTEST_SKIP() << "python3-skimage's photographs are missing";
        GUI::ScopedModalHook hook(PlainTextures());
        ASSERT_EQ(m_window->createTextureFromImage(path, slot), 0) << photo;
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_program;
    ScopedWorkingFolder m_cwd{m_program.path()};
    std::unique_ptr<HDRMainWindow> m_window;
};
} // namespace

TEST_F(MainWindowTexturePages, DatabasePageShowsTheWindowsTextures)
{
    MakeTexture("coffee.png", 800);
    MakeTexture("chelsea.png", 805);
    MakeTexture("astronaut.png", 810);
    MakeTexture("rocket.jpg", 863);
    if (HasFatalFailure() || IsSkipped()) return;

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* selector = new CSePa_Selector(&window);
    selector->setFixedSize(720, 680);
    layout->addWidget(selector);
    selector->SetSelectedSlot(805);
    window.show();
    selector->Refresh();

    EXPECT_TRUE(selector->HasAnyTexture());
    EXPECT_EQ(selector->Thumbnail(0)->iconSize(), QSize(61, 61)) << "cells of (680 - 68) / 8 = 76";
    for (const int index : {0, 5, 10, 63})
    {
        const CSePa_TextureThumbnail* t = selector->Thumbnail(index);
        EXPECT_TRUE(t->GetContent().bUserTexture) << index;
        EXPECT_FALSE(t->icon().isNull()) << index;
        EXPECT_FALSE(t->styleSheet().isEmpty()) << index << ": used slots are framed";
    }
    EXPECT_TRUE(selector->Thumbnail(5)->GetContent().bMarked);
    EXPECT_FALSE(selector->Thumbnail(1)->GetContent().bUserTexture);
    EXPECT_TRUE(selector->Thumbnail(1)->styleSheet().isEmpty());

    // The overlay set of one thumbnail and the database buttons, opened for the picture.
    QCoreApplication::processEvents(); // painted once: the overlay buttons take part
    selector->Thumbnail(5)->OnOpenPresssed();
    selector->Thumbnail(5)->OverlayButton(CSePa_TextureThumbnail::eCloseSet)->OnShowTimer();
    selector->DatabaseControls()->OnShowSetControls();
    EXPECT_TRUE(selector->DatabaseControls()->CreateButton()->isEnabled());
    SavePicture(window, "VELORIN_TEXTUREDB_PNG");

    // Deleting goes through the window without a question.
    selector->OnTextureDelete(10);
    EXPECT_FALSE(m_window->userTextureExists(810));
    EXPECT_FALSE(selector->Thumbnail(10)->GetContent().bUserTexture);
}

TEST_F(MainWindowTexturePages, ColourWheels)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    CSePa_ColorWheel* wheels[2];
    for (int k = 0; k < 2; ++k)
    {
        wheels[k] = new CSePa_ColorWheel(&window);
        wheels[k]->setFixedSize(420, 460);
        layout->addWidget(wheels[k]);
    }
    window.show();
    wheels[0]->SetColor(3, QColor(40, 160, 90));
    wheels[1]->GratingButton()->click();
    wheels[1]->SetColor(3, QColor(128, 0, 0));
    for (CSePa_ColorWheel* wheel : wheels)
    {
        EXPECT_EQ(wheel->Label()->size(), QSize(315, 315));
        EXPECT_NE(wheel->Label()->GetCursorPos(), QPoint(0, 0));
    }
    SavePicture(window, "VELORIN_WHEEL_PNG");
}

// The program's factory packages and textures, as a fresh start of the program loads them.
TEST(MainWindowTextureSelector, DockTextureSliderTakesTheSelectorsChoice)
{
    TestSupport::FreshHome home;
    MP_ResetTextureTable();
    ScopedWorkingFolder cwd(TestSupport::ProgramDir());
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    auto m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    SetFactoryAddonFolder(QString());
    const QString photo = QString::fromLatin1(kPhotos) + QStringLiteral("coffee.png");
    if (!QFile::exists(photo)) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    m_window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    TestSupport::OpenPhotoThroughDialog(*m_window, photo, QSize(1200, 800));
    ASSERT_NE(m_window->exposureSeries(), nullptr);
    HDRPostProcessingDockWidget* dock = m_window->postProcessingDock();
    ASSERT_NE(dock, nullptr);
    int flag = -1;
    for (int i = 0; i < dock->effectCount() && flag < 0; ++i)
        if (dock->effectDefinition(i).sName == QStringLiteral("Flagge")) flag = i;
    ASSERT_GE(flag, 0) << "the flag overlay of the factory definitions";
    // The flag overlay added to the photo's look, as the dock's list shows it.
    CPostProcessing* look = m_window->currentPostProcessing();
    ASSERT_NE(look, nullptr);
    look->m_vOperators.append(dock->effectDefinition(flag));
    dock->setPostProcessing(look);
    dock->operatorListWidget()->setCurrentRow(int(look->m_vOperators.size()) - 1);
    QApplication::processEvents();
    const SEffectPage& page = dock->effectPage(flag);
    HDRSlider* slider = page.sliders[0];
    ASSERT_EQ(slider->minimum(), 360);
    ASSERT_EQ(slider->maximum(), 391);
    const int before = slider->value();

    CTextureSelector* selector = m_window->textureSelector();
    ASSERT_NE(selector, nullptr);
    int shown = 0;
    {
        GUI::ScopedModalHook choose(TestSupport::OnlyDialog(
            selector,
            [&]
            {
                ++shown;
                if (const QByteArray path = qgetenv("VELORIN_DOCKSELECTOR_PNG"); !path.isEmpty())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(path));
                // The flags as 8 x 4: the second row's fourth button is flag 371.
                EXPECT_TRUE(selector->Button(1, 3)->isEnabled());
                selector->Button(1, 3)->click();
            }));
        page.sliderButtons[0]->click();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(slider->value(), 371) << "from " << before;
    m_window.reset();
    MP_ResetTextureTable();
}
