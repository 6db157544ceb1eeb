/*
 * These tests drive a complete main window and check that stencils, small circles that cover a
 * spot with pixels copied from elsewhere, act the same wherever they are used. The fixture builds
 * a window on a fresh home, and the tests set stencils through its painter, which is also the
 * store that project saving and the look run read. Positions are fractions of the image width and
 * height and radii are fractions of the shorter side, so the same stencil can be checked at
 * several buffer sizes. Modal dialogs are answered by hooks that must be installed before the
 * button or action that opens the dialog is triggered.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrimagepreview.h"
#include "docks/hdrpostprocessingdock.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "engine/stencil/stencil.h"
#include "gui/modalseam.h"
#include "looks/lookhost.h"
#include "open_photo.h"
#include "services/iproject.h"
#include "services/stencilstore.h"
#include "support/only_dialog.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"
#include "tools/stencil/stencilpainter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace
{
// Members are destroyed in reverse order, so the window would go before the temporary directory
// and the fresh home even without the explicit reset in TearDown.
class MainWindowStencil : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fresh home is a member and so already exists here, before the window is built.
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        // The stencil switch is read and set through free functions, not through the window. Its
        // value is kept here because the dock test leaves it at 0.
        m_stencilActive = MP_UI_GetStencilActive();
    }
    void TearDown() override
    {
        // The window goes first, so the switch is put back when no window is left that could react
        // to it or change it again.
        window.reset();
        MP_UI_SetStencilActive(m_stencilActive);
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    int m_stencilActive = 1;
};

// Builds a stencil whose source lies 0.2 of the width to the right of its target at the same
// height. With x = 0.5 the source is at 0.7, so x has to stay below 0.8 for the source to remain
// in the picture. The best match search is off, so the source stays where it is put.
SStencil At(double x, double y, float radius)
{
    SStencil s;
    s.dDstX = x;
    s.dDstY = y;
    s.dSrcX = x + 0.2;
    s.dSrcY = y;
    s.fRadius = radius;
    s.bFindBestMatch = false;
    return s;
}
} // namespace

TEST_F(MainWindowStencil, TheWindowIsTheStoreProjectsSaveAndLoad)
{
    CStencilPainter* painter = window->stencilPainter();
    ASSERT_NE(painter, nullptr);
    // The store the project code reaches has to be this window's painter; otherwise the save below
    // would write other stencils than the ones set here.
    ASSERT_EQ(StencilStore(), painter);
    painter->SetStencil(0, At(0.25, 0.5, 0.04f));
    painter->SetStencil(1, At(0.5, 0.25, 0.03f));
    // One of the three has the best match flag set, so that both values of the flag go through the
    // file.
    SStencil third = At(0.125, 0.75, 0.02f);
    third.bFindBestMatch = true;
    painter->SetStencil(2, third);

    const QString file = dir.filePath("p.velorinProject");
    const QString data = dir.filePath("p.velorindata");
    ASSERT_TRUE(QDir().mkpath(data));
    {
        // The block ends the life of the QSettings object, whose destructor writes pending changes
        // to the file before the next object reads it.
        QSettings settings(file, QSettings::IniFormat);
        IProject::SaveAll(&settings, data);
    }
    // Emptying the painter makes sure that the three stencils found afterwards come from the file
    // and not from memory.
    painter->Reset();
    ASSERT_EQ(painter->GetStencilCount(), 0);
    {
        QSettings settings(file, QSettings::IniFormat);
        IProject::LoadAll(&settings, data);
    }
    ASSERT_EQ(painter->GetStencilCount(), 3);
    const SStencil expected[] = {At(0.25, 0.5, 0.04f), At(0.5, 0.25, 0.03f), third};
    for (int i = 0; i < 3; ++i)
    {
        const SStencil s = painter->GetStencil(i);
        EXPECT_EQ(s.bFindBestMatch, expected[i].bFindBestMatch) << i;
        EXPECT_FLOAT_EQ(s.fRadius, expected[i].fRadius) << i;
        // Positions are doubles and are compared with a small tolerance, which leaves room for
        // rounding on their way through the text file.
        EXPECT_NEAR(s.dDstX, expected[i].dDstX, 1e-6) << i;
        EXPECT_NEAR(s.dSrcX, expected[i].dSrcX, 1e-6) << i;
        EXPECT_NEAR(s.dDstY, expected[i].dDstY, 1e-6) << i;
    }

    // A project written by hand: a radius far too large and a broken one are brought into range.
    {
        QSettings settings(file, QSettings::IniFormat);
        // Only the radius keys are overwritten; the rest of the saved project stays as it was, so
        // the load still finds valid positions for both stencils.
        settings.setValue("PostProcessingDock/Stencil0/radius", 7.0);
        settings.setValue("PostProcessingDock/Stencil1/radius", "nan");
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        IProject::LoadAll(&settings, data);
    }
    // The radius 7.0 is cut to the upper limit 0.05. The one that is not a number cannot be cut to
    // a limit, as comparisons with it are false, and becomes 0.025 instead.
    EXPECT_FLOAT_EQ(painter->GetStencil(0).fRadius, 0.05f);
    EXPECT_FLOAT_EQ(painter->GetStencil(1).fRadius, 0.025f);
}

// The look run's painters reach the painter's stencils at any size of the work buffer.
TEST_F(MainWindowStencil, LookRunAppliesTheStencilsAtRelativePositions)
{
    CStencilPainter* painter = window->stencilPainter();
    painter->SetStencil(0, At(0.25, 0.5, 0.05f));
    painter->SetStencil(1, At(0.5, 0.25, 0.05f));
    // The same two stencils run at 200x100 and 400x200. Their radius of 0.05 is 5 pixels in the
    // first buffer and 10 in the second.
    for (const int w : {200, 400})
    {
        const int h = w / 2;
        std::vector<std::uint16_t> image(std::size_t(w) * h * 3);
        // A ramp from left to right, equal in all three channels, so comparing the first channel
        // is enough. One pixel is a step of 300 at width 200 and of 150 at width 400.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    image[3 * (std::size_t(y) * w + x) + c] = std::uint16_t(x * 60000 / w);
        std::vector<std::uint16_t> result = image;
        // Source and target are the same buffer, so the look run corrects the picture in place.
        LookPainters().applyStencils(w, h, result.data(), result.data());
        const double r = 0.05 * h;
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // The extra pixel allows for rounding at the rim of the circle. Beyond it the
                // picture must be untouched.
                const bool inside = std::hypot(x - 0.25 * w, y - 0.5 * h) <= r + 1 ||
                                    std::hypot(x - 0.5 * w, y - 0.25 * h) <= r + 1;
                const bool differs =
                    result[3 * (std::size_t(y) * w + x)] != image[3 * (std::size_t(y) * w + x)];
                ASSERT_TRUE(inside || !differs) << w << ": " << x << "," << y;
                changed += differs;
            }
        // Without this check a run that applied no stencil at all would pass the loop above.
        EXPECT_GT(changed, 0) << w;
        // The centre of each target took its source, 0.2 of the width to the right.
        const auto at = [&](double fx, double fy)
        { return result[3 * (std::size_t(fy * h) * w + std::size_t(fx * w))]; };
        // The target at 0.25 takes the ramp value at 0.45, which is 27000, where its own value was
        // 15000. The tolerance of 600 is two pixels of the ramp at width 200 and four at width
        // 400.
        EXPECT_NEAR(at(0.25, 0.5), 0.45 * 60000, 0.01 * 60000) << w;
        EXPECT_NEAR(at(0.5, 0.25), 0.70 * 60000, 0.01 * 60000) << w;
    }
}

// A source placed by hand so that it overlaps its own target: the look run copies from the picture
// before its stencils, as the painter's view does, not from pixels it has just corrected.
TEST_F(MainWindowStencil, LookRunCopiesFromThePictureBeforeItsStencils)
{
    CStencilPainter* painter = window->stencilPainter();
    SStencil overlapping = At(0.5, 0.5, 0.05f);
    // At 300x200 the source centre is 9 pixels to the left and 6 above, about 10.8 pixels away,
    // while the radius is 10. The two circles overlap, so some source pixels are also target
    // pixels.
    overlapping.dSrcX = 0.5 - 0.03;
    overlapping.dSrcY = 0.5 - 0.03;
    painter->SetStencil(0, overlapping);
    const int w = 300, h = 200;
    std::vector<std::uint16_t> image(std::size_t(w) * h * 3);
    // The ramp runs in both directions, 200 per column and 25 per row, so a copy from a wrong row
    // shows as well. The highest value is 59800 + 4975 = 64775, so the remainder never wraps.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[3 * (std::size_t(y) * w + x) + c] =
                    std::uint16_t((x * 60000 / w + y * 5000 / h) % 65536);
    // What the painter's view shows: the stencils copied from the unchanged picture.
    std::vector<std::uint16_t> shown = image;
    const SStencilArrays& a = painter->FillStencilArrays();
    // The reference reads from the untouched image and writes to a separate buffer, so no
    // corrected pixel can become a source.
    MP_ApplyStencils(a.count, a.targetX, a.targetY, a.radius, a.sourceX, a.sourceY, w, h, shown.data(),
                     image.data());
    std::vector<std::uint16_t> result = image;
    LookPainters().applyStencils(w, h, result.data(), result.data());
    // If the stencil changed nothing, the comparison below would hold without proving anything.
    ASSERT_NE(shown, image);
    EXPECT_EQ(result, shown);
}

// A photo with three dark dots opened from the dock: three stencils over them; the look shows the
// corrections, and the dock's switch takes them out again. VELORIN_SCREENSHOT names a file for the
// painter's picture with the variation view on (run under xvfb-run).
TEST_F(MainWindowStencil, DockOpensThePainterAndTheLookShowsTheCorrections)
{
    // The test needs a photo that is installed with a system package and is skipped, not failed,
    // where it is absent. The coordinates below assume its size of 600x400.
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    // setPixel takes a colour only in a format without a palette, so the photo is converted before
    // the dots are drawn.
    photo = photo.convertToFormat(QImage::Format_RGB888);
    const QPoint dots[] = {{260, 150}, {300, 140}, {335, 150}};
    // Each dot is a filled disc of radius 3, which is 29 black pixels.
    for (const QPoint& d : dots)
        for (int y = -3; y <= 3; ++y)
            for (int x = -3; x <= 3; ++x)
                if (x * x + y * y <= 9) photo.setPixel(d.x() + x, d.y() + y, qRgb(0, 0, 0));
    const QString file = dir.filePath("dots.png");
    ASSERT_TRUE(photo.save(file));

    TestSupport::OpenPhotoThroughDialog(*window, file);
    ASSERT_NE(window->exposureSeries(), nullptr);
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    ASSERT_NE(dock, nullptr);

    int width = 0, height = 0;
    const std::uint16_t* shown = window->getDisplayedImage(width, height);
    ASSERT_NE(shown, nullptr);
    // A copy, because the displayed image is fetched again after the stencils are set and has to
    // be compared with this state.
    const std::vector<std::uint16_t> before(shown, shown + std::size_t(width) * height * 3);

    CStencilPainter* painter = window->stencilPainter();
    bool painterRan = false;
    {
        // The hook runs in place of the user while the painter is open. It has to exist before the
        // dock's button is clicked, and the block removes it afterwards.
        GUI::ScopedModalHook run(TestSupport::OnlyDialog(
            painter,
            [&]
            {
                painterRan = true;
                // The half pixel aims at the centre of the dot's middle pixel: 260 becomes 260.5 /
                // 600, about 0.434.
                for (const QPoint& p : dots)
                    painter->Label()->CreateStencilAt((p.x() + 0.5) / 600.0, (p.y() + 0.5) / 400.0);
                // The pictures are made only if the variable is set; a normal run goes straight to
                // the finish button.
                if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
                {
                    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
                    QApplication::sendEvent(painter, &enter);
                    painter->ShowSourcesButton()->click();
                    painter->Label()->ClearSelection();
                    painter->Label()->SelectOther(true);
                    painter->Refresh();
                    // Several rounds, because handling one event can queue further ones, such as
                    // repaints, that the picture needs.
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents();
                    painter->grab().save(QString::fromLocal8Bit(path));
                    painter->VariationButton()->click();
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents();
                    // The second name is derived from the first by replacing the ending, so the
                    // path given has to contain .png for the two pictures to be kept apart.
                    painter->grab().save(QString::fromLocal8Bit(path).replace(".png", "-variation.png"));
                    painter->VariationButton()->click();
                }
                painter->FinishButton()->click();
            }));
        dock->stencilOpenButton()->click();
    }
    // Shows that the click really opened the painter; otherwise the hook's body would have been
    // skipped without a failure.
    ASSERT_TRUE(painterRan);
    ASSERT_EQ(painter->GetStencilCount(), 3);

    shown = window->getDisplayedImage(width, height);
    ASSERT_NE(shown, nullptr);
    const std::vector<std::uint16_t> corrected(shown, shown + std::size_t(width) * height * 3);
    // The two images can be compared pixel by pixel only if the display kept its size.
    ASSERT_EQ(corrected.size(), before.size());
    // New stencils are expected to have a radius of 0.025 of the shorter side, which would be 10
    // pixels if the display were 600x400.
    const double r = 0.025 * std::min(width, height);
    int changedInside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            bool inside = false;
            // The dots are given in pixels of the photo and are scaled to the displayed size here.
            // Two pixels are added for rounding and scaling.
            for (const QPoint& d : dots)
                inside = inside || std::hypot(x - d.x() * width / 600.0, y - d.y() * height / 400.0) <= r + 2;
            const std::size_t i = 3 * (std::size_t(y) * width + x);
            if (!inside)
                ASSERT_EQ(corrected[i], before[i]) << x << "," << y;
            else
                changedInside += corrected[i] != before[i];
        }
    // On average more than 20 changed pixels for each of the three dots.
    EXPECT_GT(changedInside, 3 * 20);

    // The dock's switch: off shows the look without the corrections.
    dock->stencilActiveButton()->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    shown = window->getDisplayedImage(width, height);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), shown));
}

// A dark spot covered by one stencil in the painter, on a landscape and an upright photo: the
// correction the painter's picture showed is in the preview result and in the saved file, at the same
// place and as large, though each has its own size.
TEST_F(MainWindowStencil, TheResultAndTheSaveCoverWhatThePainterShowed)
{
    // The two photos have the same shorter side but swapped proportions, so a radius taken from
    // the width or the height alone would fit only one of them.
    const struct
    {
        int width, height;
    } photos[] = {{2400, 1600}, {1600, 2400}};
    for (const auto& p : photos)
    {
        SCOPED_TRACE(p.width);
        // A window of its own per photo; the old one goes first, since it signs off the window-wide
        // services when it is destroyed.
        window.reset();
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        const int side = std::min(p.width, p.height);
        // The two positions are fractions of the width and the height; only the radius refers to
        // the shorter side. In the landscape photo the spot is centred at 960, 720 with a radius
        // of 19.2 pixels.
        const double spotX = 0.4, spotY = 0.45, spotRadius = 0.012; // relative to the shorter side
        QImage photo(p.width, p.height, QImage::Format_RGB888);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
            {
                const bool spot = std::hypot(x - spotX * p.width, y - spotY * p.height) <= spotRadius * side;
                // A ramp from left to right, so that a source beside the target differs from it.
                const int ramp = 40 + 180 * x / p.width;
                photo.setPixel(x, y, spot ? qRgb(10, 10, 10) : qRgb(ramp, ramp, ramp));
            }
        const QString file = dir.filePath(QStringLiteral("spot_%1.png").arg(p.width));
        ASSERT_TRUE(photo.save(file));
        const QString saved = dir.filePath(QStringLiteral("saved_%1.png").arg(p.width));
        // Answers the dialogs of loading and saving for the rest of this round: the file dialog's
        // mode decides between the photo and the target file, and dialogs it does not know are
        // rejected so that none blocks the test.
        GUI::ScopedModalHook answer(
            [&](QDialog& d)
            {
                if (auto* files = qobject_cast<QFileDialog*>(&d))
                {
                    files->selectFile(files->acceptMode() == QFileDialog::AcceptOpen ? file : saved);
                    return int(QDialog::Accepted);
                }
                // The second save replaces the first file.
                if (auto* box = qobject_cast<QMessageBox*>(&d);
                    box && box->text().contains(" gibt es bereits"))
                    return GUI::ClickMessageBoxButton(d, QMessageBox::YesRole);
                d.reject();
                return d.result();
            });
        // The options set in SetUp went to the window that was just replaced, so the progress bar
        // has to be turned off again here.
        window->optionsWindow()->options().update(
            [](OptionValues& v)
            {
                v.progressBar = 0;
                v.autoSaveImageCropWindow = false;
                v.autoSaveImagePreviewMode = true;
            });
        window->resize(1400, 900);
        window->show();
        window->loadImageAct->trigger();
        ASSERT_NE(window->exposureSeries(), nullptr);
        ASSERT_TRUE(window->imagePreview()->previewModeButton()->isChecked());

        // The share of the spot still dark, the changed area and the sum of the changes, both in
        // units of the shorter side squared.
        struct Coverage
        {
            // The spot counts as fully dark until it is measured, so a painter hook that never ran
            // fails the check for 0.
            double dark = 1.0, changed = 0.0, strength = 0.0;
        };
        // Compares two pictures of the same size, given as functions that return 8 bit values.
        // Dividing by the shorter side squared makes sizes comparable: a circle with a radius of
        // 0.025 of that side covers about 0.00196 at any resolution.
        const auto measure = [&](int w, int h, const std::function<int(int, int)>& value,
                                 const std::function<int(int, int)>& before)
        {
            Coverage c;
            int spot = 0, dark = 0, changed = 0;
            double sum = 0.0;
            const int s = std::min(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                {
                    // One pixel is left off the radius, since the rim may be blended with its
                    // surroundings after scaling.
                    if (std::hypot(x - spotX * w, y - spotY * h) <= spotRadius * s - 1)
                    {
                        ++spot;
                        dark += value(x, y) < 90;
                    }
                    const int d = std::abs(value(x, y) - before(x, y));
                    // Differences up to 8 are not counted as changed area, but they still enter
                    // the sum.
                    changed += d > 8;
                    sum += d;
                }
            c.dark = spot ? double(dark) / spot : 1.0;
            c.changed = double(changed) / (double(s) * s);
            c.strength = sum / (double(s) * s);
            return c;
        };

        CStencilPainter* painter = window->stencilPainter();
        Coverage shown;
        {
            // While this hook lives it takes the place of the one above. When the block ends, the
            // outer one answers again, which the two saves below need.
            GUI::ScopedModalHook run(
                [&](QDialog& d)
                {
                    if (&d != painter)
                    {
                        d.reject();
                        return d.result();
                    }
                    // The hook stands in for the dialog's own event loop, so showing the painter
                    // and handling its events has to be done here.
                    d.show();
                    QApplication::processEvents();
                    painter->Label()->CreateStencilAt(spotX, spotY);
                    // The source moved by hand along the ramp: every pixel of the circle changes by
                    // its weight, so the changes show where and how strongly the stencil acts.
                    SStencil stencil = painter->GetStencil(0);
                    // In the landscape photo the source is 360 pixels to the right, far from the
                    // spot, and 27 levels brighter on the original ramp.
                    stencil.dSrcX = spotX + 0.15;
                    stencil.dSrcY = spotY;
                    stencil.bFindBestMatch = false;
                    painter->SetStencil(0, stencil);
                    // The painter's picture is rebuilt after the source was moved. The two calls
                    // below then return it with the stencil and without it.
                    painter->OnCreatePixmap();
                    const QImage corrected = painter->CreatePixmap(0)->toImage();
                    const QImage plain = painter->CreatePixmap(1)->toImage();
                    shown = measure(
                        corrected.width(), corrected.height(),
                        [&](int x, int y) { return qGreen(corrected.pixel(x, y)); },
                        [&](int x, int y) { return qGreen(plain.pixel(x, y)); });
                    painter->FinishButton()->click();
                    return d.result();
                });
            window->postProcessingDock()->stencilOpenButton()->click();
        }
        ASSERT_EQ(painter->GetStencilCount(), 1);
        EXPECT_EQ(shown.dark, 0.0);
        EXPECT_GT(shown.changed, 0.0);

        // The preview result, against the same look without the stencil.
        int w = 0, h = 0;
        const std::uint16_t* result = window->getDisplayedImage(w, h);
        ASSERT_NE(result, nullptr);
        const std::vector<std::uint16_t> withStencil(result, result + std::size_t(w) * h * 3);
        window->postProcessingDock()->stencilActiveButton()->click();
        result = window->getDisplayedImage(w, h);
        const std::vector<std::uint16_t> without(result, result + std::size_t(w) * h * 3);
        window->postProcessingDock()->stencilActiveButton()->click();
        // Reduces the 16 bit green channel to 8 bits, so that the limits 90 and 8 in the
        // measurement mean the same as for the painter and the file. For example, 28672 becomes
        // 112.
        const auto green = [w](const std::vector<std::uint16_t>& image)
        { return [&image, w](int x, int y) { return image[3 * (std::size_t(y) * w + x) + 1] >> 8; }; };
        const Coverage preview = measure(w, h, green(withStencil), green(without));
        // Both arguments are the same image, so only the dark share carries meaning. It confirms
        // that the look alone does not already hide the spot.
        EXPECT_GT(measure(w, h, green(without), green(without)).dark, 0.9)
            << "the spot shows without the stencil";
        EXPECT_EQ(preview.dark, 0.0);
        // Area and strength may differ by a tenth of the painter's value, as the pictures are
        // scaled to different sizes.
        EXPECT_NEAR(preview.changed, shown.changed, 0.1 * shown.changed);
        EXPECT_NEAR(preview.strength, shown.strength, 0.1 * shown.strength);

        // The saved file, at the working size, against the file saved without the stencil.
        window->saveResultImageAct->trigger();
        // The image is read into memory now, because the second save writes to the same path.
        const QImage withFile(saved);
        ASSERT_EQ(withFile.size(),
                  QSize(window->exposureSeries()->m_iWidth, window->exposureSeries()->m_iHeight));
        window->postProcessingDock()->stencilActiveButton()->click();
        window->saveResultImageAct->trigger();
        // Turns the stencil back on after the save without it, so that each pair of clicks leaves
        // the switch as it was.
        window->postProcessingDock()->stencilActiveButton()->click();
        const QImage withoutFile(saved);
        ASSERT_EQ(withoutFile.size(), withFile.size());
        const Coverage save = measure(
            withFile.width(), withFile.height(), [&](int x, int y) { return qGreen(withFile.pixel(x, y)); },
            [&](int x, int y) { return qGreen(withoutFile.pixel(x, y)); });
        EXPECT_EQ(save.dark, 0.0);
        EXPECT_NEAR(save.changed, shown.changed, 0.1 * shown.changed);
        EXPECT_NEAR(save.strength, shown.strength, 0.1 * shown.strength);
        std::cout << "stencil coverage " << p.width << "x" << p.height << ": painter " << shown.changed
                  << " / " << shown.strength << ", preview " << preview.changed << " / " << preview.strength
                  << ", saved " << save.changed << " / " << save.strength << std::endl;
    }
}
