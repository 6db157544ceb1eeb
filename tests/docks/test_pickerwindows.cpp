// The first-choice pickers: picture buttons in rows, the choice of the clicked one.
#include "docks/hdrpickerwindows.h"

#include "gui/icontheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

namespace
{
// The expected look and behaviour of one picker. make builds a new window that the caller has to
// own, as the tests do with a unique_ptr.
struct SPicker
{
    const char* name;
    std::function<HDRPictureChoiceWindow*()> make;
    QVector<int> rows;
    QSize button;
    QString title;
    QStringList captions;
    bool resetsOnShow;
};

QVector<SPicker> Pickers()
{
    // rows holds the number of buttons in each row: {3, 2} is five buttons in two rows, and the
    // gradient window has seven rows of 8, 56 in all. An empty caption list means that no caption
    // labels are expected.
    return {
        {"tone-mapping style", [] { return new HDRTMStyleWindow(nullptr); }, {3, 2}, {370, 250},
         "Select a TMStyle Preset",
         {"TMStyle 1 Name", "TMStyle 2 Name", "TMStyle 3 Name", "TMStyle 4 Name", "TMStyle 5 Name"}, false},
        {"grain default", [] { return new HDRGrainDefaultWindow(nullptr); }, {2}, {504, 384},
         "Select a GrainDefault Preset", {"GrainDefault 1 Name", "GrainDefault 2 Name"}, false},
        {"gradient", [] { return new HDRGradientWindow(nullptr); }, {8, 8, 8, 8, 8, 8, 8}, {72, 72},
         "Select a Gradient Preset", {}, true},
    };
}
} // namespace

TEST(PickerWindows, ShowTheirPicturesInRows)
{
    // Set before any window is built, since the picture check below needs real icons.
    GUI::UseProgramIconTheme();
    for (const SPicker& p : Pickers())
    {
        SCOPED_TRACE(p.name);
        std::unique_ptr<HDRPictureChoiceWindow> window(p.make());
        EXPECT_EQ(window->windowTitle(), p.title);
        QVector<int> rows;
        for (const QVector<QPushButton*>& row : window->buttonRows())
            rows << int(row.size());
        EXPECT_EQ(rows, p.rows);
        QStringList captions;
        for (const QLabel* label : window->captionLabels())
            captions << label->text();
        EXPECT_EQ(captions, p.captions);
        for (const QPushButton* button : window->pictureButtons())
        {
            EXPECT_EQ(button->size(), p.button);
            // The picture fills the button, not a 16-pixel corner of it.
            const QPixmap picture = button->icon().pixmap(button->iconSize());
            ASSERT_FALSE(picture.isNull());
            // On a 72-pixel button the picture has to be wider than 62, so a 16-pixel icon fails.
            EXPECT_GT(picture.width(), p.button.width() - 10);
        }
        // -1 means no choice, and it holds before the window was ever shown.
        EXPECT_EQ(window->choice(), -1);
    }
}

TEST(PickerWindows, ClickStoresTheIndexClosingWithoutOneLeavesMinusOne)
{
    for (const SPicker& p : Pickers())
    {
        SCOPED_TRACE(p.name);
        std::unique_ptr<HDRPictureChoiceWindow> window(p.make());
        window->show();
        window->close();
        EXPECT_EQ(window->choice(), -1);

        // The last button shows that indexes run on across the rows: for the gradients it is 55,
        // where counting within a row would give 7.
        const int last = int(window->pictureButtons().size()) - 1;
        window->show();
        window->pictureButtons()[last]->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->choice(), last);

        // Shown again and closed: only the gradient picker forgets its last choice.
        window->show();
        window->close();
        EXPECT_EQ(window->choice(), p.resetsOnShow ? -1 : last);
    }
}

TEST(PickerWindows, GradientCloseButtonChoosesNothing)
{
    HDRGradientWindow window(nullptr);
    window.show();
    ASSERT_TRUE(window.closeButton());
    EXPECT_EQ(window.closeButton()->text(), "Schließen");
    // This click ends the window as a picture button's does, but it must store no index.
    window.closeButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.choice(), -1);
}

TEST(PickerWindows, Screenshot)
{
    // Run under xvfb-run with VELORIN_SCREENSHOT_DIR set to look at the window.
    const QString folder = qEnvironmentVariable("VELORIN_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "VELORIN_SCREENSHOT_DIR not set";
    GUI::UseProgramIconTheme();
    HDRGradientWindow gradient(nullptr);
    gradient.show();
    HDRTMStyleWindow styles(nullptr);
    styles.show();
    // Pending show and layout events are handled before the windows are grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(gradient.grab().save(folder + "/gradient_window.png"));
    EXPECT_TRUE(styles.grab().save(folder + "/tmstyle_window.png"));
}
