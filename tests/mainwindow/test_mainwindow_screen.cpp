// The main window on a small screen: it never grows past the screen's available area, a stored
// size larger than the screen is not restored, and the image tool bar's zoom controls stay on the
// screen. CTest also runs these on a laptop screen of 1366 × 768 (see CMakeLists.txt).
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/hdrtimelinedock.h"

#include "docks/hdrimagepreview.h"
#include "gui/hdrslider.h"
#include "open_photo.h"
#include "platform/userfolder.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

namespace
{
std::unique_ptr<HDRMainWindow> MakeWindow()
{
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    return window;
}

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QSize DefaultSize()
{
    const QRect full = QGuiApplication::primaryScreen()->geometry();
    return QSize(int(full.width() * double(0.8f)), int(full.height() * double(0.8f)));
}

std::string Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class SmallScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        QImage photo(600, 400, QImage::Format_RGB888);
        photo.fill(Qt::darkCyan);
        m_photo = m_dir.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo.save(m_photo));
    }
    // Opens the photo at the window's own size, as Ctrl+L does.
    void open(HDRMainWindow& window)
    {
        TestSupport::OpenPhotoThroughDialog(window, m_photo, window.size());
        QApplication::processEvents();
        ASSERT_NE(window.exposureSeries(), nullptr);
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    QString m_photo;
};
} // namespace

// The docks of the next stage show while those of the last one still stand: with the timeline
// open that asked for more height than the screen has, and the window kept it.
TEST_F(SmallScreen, APhotoOpenedWithTheTimelineOpenLeavesTheWindowOnTheScreen)
{
    auto window = MakeWindow();
    window->show();
    open(*window);
    window->timelineWindowAct->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(window->timelineDock()->isVisible());
    const QSize before = window->size();
    open(*window);
    QApplication::processEvents();
    EXPECT_TRUE(Available().contains(window->frameGeometry()))
        << Describe(window->frameGeometry()) << " on " << Describe(Available());
    EXPECT_EQ(window->size(), before);
}

// However much the docks ask for, the window stays inside the screen's available area.
TEST_F(SmallScreen, TheWindowNeverGrowsPastTheAvailableArea)
{
    auto window = MakeWindow();
    window->show();
    open(*window);
    const QSize before = window->size();
    auto* tall = new QDockWidget(QStringLiteral("tall"), window.get());
    tall->setObjectName(QStringLiteral("tall"));
    tall->setMinimumSize(200, Available().height() + 300);
    window->addDockWidget(Qt::LeftDockWidgetArea, tall);
    tall->show();
    QApplication::processEvents();
    EXPECT_TRUE(Available().contains(window->frameGeometry()))
        << Describe(window->frameGeometry()) << " on " << Describe(Available());
    // Once the dock is gone the window can take its former size again.
    delete tall;
    QApplication::processEvents();
    window->resize(before);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), before);
    EXPECT_TRUE(Available().contains(window->frameGeometry()));
}

TEST_F(SmallScreen, AStoredSizeLargerThanTheScreenIsNotRestored)
{
    const QRect available = Available();
    struct Case
    {
        QRect stored;
        bool restored;
    };
    const Case cases[] = {
        {QRect(available.topLeft() + QPoint(60, 50), available.size() * 3 / 4), true},
        {QRect(available.topLeft(), available.size() + QSize(0, 140)), false},
        {QRect(available.topLeft(), available.size() + QSize(200, 0)), false},
    };
    for (const Case& c : cases)
    {
        {
            auto window = MakeWindow();
            window->setGeometry(c.stored);
            ASSERT_EQ(window->geometry(), c.stored);
            ASSERT_TRUE(window->close());
        }
        auto window = MakeWindow();
        if (c.restored)
        {
            EXPECT_EQ(window->geometry(), c.stored) << Describe(c.stored);
        }
        else
        {
            EXPECT_EQ(window->size(), DefaultSize()) << Describe(c.stored);
            EXPECT_TRUE(available.contains(window->frameGeometry())) << Describe(window->frameGeometry());
        }
    }
}

TEST_F(SmallScreen, TheZoomControlsOfTheImageToolBarAreOnTheScreen)
{
    if (Available().width() < 1366) GTEST_SKIP() << "needs a screen at least 1366 pixels wide";
    auto window = MakeWindow();
    window->show();
    open(*window);
    QApplication::processEvents();
    HDRImagePreview* preview = window->imagePreview();
    const QRect inside = Available() & window->geometry();
    for (QWidget* control :
         {static_cast<QWidget*>(preview->zoomSlider()), static_cast<QWidget*>(preview->actualSizeButton()),
          static_cast<QWidget*>(preview->fitButton())})
    {
        ASSERT_TRUE(control->isVisible()) << control->metaObject()->className();
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_TRUE(inside.contains(global)) << Describe(global) << " outside " << Describe(inside);
    }
}
