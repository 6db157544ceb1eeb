#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpostprocessingdock.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "looks/lookhost.h"
#include "services/iproject.h"
#include "services/stencilstore.h"
#include "support/test_support.h"
#include "tools/stencil/stencilpainter.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class MainWindowStencil : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        m_stencilActive = MP_UI_GetStencilActive();
    }
    void TearDown() override
    {
        window.reset();
        MP_UI_SetStencilActive(m_stencilActive);
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    int m_stencilActive = 1;
};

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
    ASSERT_EQ(StencilStore(), painter);
    painter->SetStencil(0, At(0.25, 0.5, 0.04f));
    painter->SetStencil(1, At(0.5, 0.25, 0.03f));
    SStencil third = At(0.125, 0.75, 0.02f);
    third.bFindBestMatch = true;
    painter->SetStencil(2, third);

    const QString file = dir.filePath("p.velorinProject");
    {
        QSettings settings(file, QSettings::IniFormat);
        IProject::SaveAll(&settings, QString());
    }
    painter->Reset();
    ASSERT_EQ(painter->GetStencilCount(), 0);
    {
        QSettings settings(file, QSettings::IniFormat);
        IProject::LoadAll(&settings, QString());
    }
    ASSERT_EQ(painter->GetStencilCount(), 3);
    const SStencil expected[] = {At(0.25, 0.5, 0.04f), At(0.5, 0.25, 0.03f), third};
    for (int i = 0; i < 3; ++i)
    {
        const SStencil s = painter->GetStencil(i);
        EXPECT_EQ(s.bFindBestMatch, expected[i].bFindBestMatch) << i;
        EXPECT_FLOAT_EQ(s.fRadius, expected[i].fRadius) << i;
        EXPECT_NEAR(s.dDstX, expected[i].dDstX, 1e-6) << i;
        EXPECT_NEAR(s.dSrcX, expected[i].dSrcX, 1e-6) << i;
        EXPECT_NEAR(s.dDstY, expected[i].dDstY, 1e-6) << i;
    }

    // A project written by hand: a radius far too large and a broken one are brought into range.
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("PostProcessingDock/Stencil0/radius", 7.0);
        settings.setValue("PostProcessingDock/Stencil1/radius", "nan");
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        IProject::LoadAll(&settings, QString());
    }
    EXPECT_FLOAT_EQ(painter->GetStencil(0).fRadius, 0.05f);
    EXPECT_FLOAT_EQ(painter->GetStencil(1).fRadius, 0.025f);
}

// The look run's painters reach the painter's stencils at any size of the work buffer.
TEST_F(MainWindowStencil, LookRunAppliesTheStencilsAtRelativePositions)
{
    CStencilPainter* painter = window->stencilPainter();
    painter->SetStencil(0, At(0.25, 0.5, 0.05f));
    painter->SetStencil(1, At(0.5, 0.25, 0.05f));
    for (const int w : {200, 400})
    {
        const int h = w / 2;
        std::vector<std::uint16_t> image(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    image[3 * (std::size_t(y) * w + x) + c] = std::uint16_t(x * 60000 / w);
        std::vector<std::uint16_t> result = image;
        LookPainters().applyStencils(w, h, result.data(), result.data());
        const double r = 0.05 * h;
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const bool inside = std::hypot(x - 0.25 * w, y - 0.5 * h) <= r + 1 ||
                                    std::hypot(x - 0.5 * w, y - 0.25 * h) <= r + 1;
                const bool differs =
                    result[3 * (std::size_t(y) * w + x)] != image[3 * (std::size_t(y) * w + x)];
                ASSERT_TRUE(inside || !differs) << w << ": " << x << "," << y;
                changed += differs;
            }
        EXPECT_GT(changed, 0) << w;
        // The centre of each target took its source, 0.2 of the width to the right.
        const auto at = [&](double fx, double fy)
        { return result[3 * (std::size_t(fy * h) * w + std::size_t(fx * w))]; };
        EXPECT_NEAR(at(0.25, 0.5), 0.45 * 60000, 0.01 * 60000) << w;
        EXPECT_NEAR(at(0.5, 0.25), 0.70 * 60000, 0.01 * 60000) << w;
    }
}

// A photo with three dark dots opened from the dock: three stencils over them; the look shows the
// corrections, and the dock's switch takes them out again. VELORIN_SCREENSHOT names a file for the
// painter's picture with the variation view on (run under xvfb-run).
TEST_F(MainWindowStencil, DockOpensThePainterAndTheLookShowsTheCorrections)
{
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    photo = photo.convertToFormat(QImage::Format_RGB888);
    const QPoint dots[] = {{260, 150}, {300, 140}, {335, 150}};
    for (const QPoint& d : dots)
        for (int y = -3; y <= 3; ++y)
            for (int x = -3; x <= 3; ++x)
                if (x * x + y * y <= 9) photo.setPixel(d.x() + x, d.y() + y, qRgb(0, 0, 0));
    const QString file = dir.filePath("dots.png");
    ASSERT_TRUE(photo.save(file));

    GUI::ScopedModalHook open(
        [&](QDialog& d)
        {
            if (auto* files = qobject_cast<QFileDialog*>(&d))
            {
                files->selectFile(file);
                return int(QDialog::Accepted);
            }
            d.reject();
            return d.result();
        });
    window->resize(1400, 900);
    window->show();
    window->loadImageAct->trigger();
    ASSERT_NE(window->exposureSeries(), nullptr);
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    ASSERT_NE(dock, nullptr);

    int width = 0, height = 0;
    const std::uint16_t* shown = window->getDisplayedImage(width, height);
    ASSERT_NE(shown, nullptr);
    const std::vector<std::uint16_t> before(shown, shown + std::size_t(width) * height * 3);

    CStencilPainter* painter = window->stencilPainter();
    bool painterRan = false;
    {
        GUI::ScopedModalHook run(
            [&](QDialog& d)
            {
                if (&d != painter)
                {
                    d.reject();
                    return d.result();
                }
                painterRan = true;
                d.show();
                QApplication::processEvents();
                for (const QPoint& p : dots)
                    painter->Label()->CreateStencilAt((p.x() + 0.5) / 600.0, (p.y() + 0.5) / 400.0);
                if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
                {
                    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
                    QApplication::sendEvent(painter, &enter);
                    painter->ShowSourcesButton()->click();
                    painter->Label()->ClearSelection();
                    painter->Label()->SelectOther(true);
                    painter->Refresh();
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents();
                    painter->grab().save(QString::fromLocal8Bit(path));
                    painter->VariationButton()->click();
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents();
                    painter->grab().save(QString::fromLocal8Bit(path).replace(".png", "-variation.png"));
                    painter->VariationButton()->click();
                }
                painter->FinishButton()->click();
                return d.result();
            });
        dock->stencilOpenButton()->click();
    }
    ASSERT_TRUE(painterRan);
    ASSERT_EQ(painter->GetStencilCount(), 3);

    shown = window->getDisplayedImage(width, height);
    ASSERT_NE(shown, nullptr);
    const std::vector<std::uint16_t> corrected(shown, shown + std::size_t(width) * height * 3);
    ASSERT_EQ(corrected.size(), before.size());
    const double r = 0.025 * std::min(width, height);
    int changedInside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            bool inside = false;
            for (const QPoint& d : dots)
                inside = inside || std::hypot(x - d.x() * width / 600.0, y - d.y() * height / 400.0) <= r + 2;
            const std::size_t i = 3 * (std::size_t(y) * width + x);
            if (!inside)
                ASSERT_EQ(corrected[i], before[i]) << x << "," << y;
            else
                changedInside += corrected[i] != before[i];
        }
    EXPECT_GT(changedInside, 3 * 20);

    // The dock's switch: off shows the look without the corrections.
    dock->stencilActiveButton()->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    shown = window->getDisplayedImage(width, height);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), shown));
}
