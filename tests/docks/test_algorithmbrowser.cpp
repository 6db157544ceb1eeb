// The variant browser: its grid, striking out and compressing variants, clicks against drags, the
// right-button comparison, choosing and closing, zoom and pan, and its shortcuts.
#include "docks/hdralgorithmbrowser.h"

#include "gui/styletokens.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using Picture = std::vector<std::uint8_t>;

Picture Filled(int width, int height, QRgb colour)
{
    Picture p(std::size_t(width) * std::size_t(height) * 3);
    for (std::size_t i = 0; i < p.size(); i += 3)
    {
        p[i] = std::uint8_t(qRed(colour));
        p[i + 1] = std::uint8_t(qGreen(colour));
        p[i + 2] = std::uint8_t(qBlue(colour));
    }
    return p;
}

class AlgorithmBrowser : public ::testing::Test
{
protected:
    void SetUp() override { browser = std::make_unique<HDRAlgorithmBrowser>(nullptr); }
    void TearDown() override
    {
        if (browser->isVisible()) browser->done(0);
    }
    // `count` variants of one size in red, green, blue, ... named "v0", "v1", ...
    void Fill(int count, int width, int height)
    {
        const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
        QStringList names;
        pictures.clear();
        for (int i = 0; i < count; ++i)
        {
            pictures.push_back(Filled(width, height, colours[i % 4]));
            names << QStringLiteral("v%1").arg(i);
        }
        browser->setVariantCount(count);
        for (int i = 0; i < count; ++i)
            browser->setVariant(pictures[std::size_t(i)].data(), unsigned(i), width, height);
        browser->setNames(names);
    }
    void Settle(int frames = 40)
    {
        for (int i = 0; i < frames; ++i)
            browser->renderFrame(30.0f);
    }
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* area = browser->viewArea()->viewport();
        QMouseEvent event(type, QPointF(p), area->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }
    // Puts the mouse over p and lets a frame find the variant under it.
    void Hover(QPoint p)
    {
        Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        browser->renderFrame(30.0f);
    }
    QPoint Centre(int i) const { return browser->variantRect(i).center(); }
    QRgb CanvasAt(QPoint p) const { return browser->canvas()->pixmap().toImage().pixel(p); }

    std::unique_ptr<HDRAlgorithmBrowser> browser;
    std::vector<Picture> pictures;
};
} // namespace

TEST_F(AlgorithmBrowser, GridFollowsTheTableForLandscapeAndPortrait)
{
    struct Case
    {
        int visible;
        int landscapeColumns, landscapeRows, portraitColumns, portraitRows;
    };
    const Case cases[] = {{0, 1, 1, 1, 1},      {3, 2, 2, 3, 1},      {5, 3, 2, 4, 2},
                          {19, 5, 4, 7, 3},     {351, 27, 13, 40, 10}, {480, 32, 16, 40, 12},
                          {481, 32, 16, 42, 13}, {512, 32, 16, 42, 13}};
    for (const Case& c : cases)
    {
        int columns = 0, rows = 0;
        HDRAlgorithmBrowser::GridSize(c.visible, true, &columns, &rows);
        EXPECT_EQ(QSize(columns, rows), QSize(c.landscapeColumns, c.landscapeRows)) << c.visible;
        HDRAlgorithmBrowser::GridSize(c.visible, false, &columns, &rows);
        EXPECT_EQ(QSize(columns, rows), QSize(c.portraitColumns, c.portraitRows)) << c.visible;
    }
}

TEST_F(AlgorithmBrowser, ThreeVariantsFillTheGridOfTheirOrientation)
{
    Fill(3, 160, 100);
    Settle();
    EXPECT_EQ(QSize(browser->columns(), browser->rows()), QSize(2, 2));
    // Two in the top row, one below the first; the fourth cell shows the background.
    EXPECT_EQ(Centre(0).y(), Centre(1).y());
    EXPECT_GT(Centre(1).x(), Centre(0).x());
    EXPECT_GT(Centre(2).y(), Centre(0).y());
    EXPECT_NEAR(Centre(2).x(), Centre(0).x(), 1);
    EXPECT_EQ(CanvasAt(Centre(0)), qRgb(200, 0, 0));
    EXPECT_EQ(CanvasAt(Centre(2)), qRgb(0, 0, 200));
    unsigned int background = 0x2E2E2E;
    GUI::StyleTokenColor(QStringLiteral("STYLE_BACKGROUND+1"), &background);
    EXPECT_EQ(CanvasAt(QPoint(Centre(1).x(), Centre(2).y())), 0xFF000000u | background);

    Fill(3, 100, 160);
    Settle();
    EXPECT_EQ(QSize(browser->columns(), browser->rows()), QSize(3, 1));
    EXPECT_EQ(Centre(0).y(), Centre(2).y());
}

TEST_F(AlgorithmBrowser, InputsOutsideTheirRangeAreIgnoredOrCapped)
{
    const Picture p = Filled(4, 4, qRgb(1, 2, 3));
    browser->setVariantCount(600);
    EXPECT_EQ(browser->variantCount(), 512);
    EXPECT_EQ(browser->weight(511), 100.0f);
    browser->setVariantCount(2);
    EXPECT_EQ(browser->weight(2), 0.5f);
    browser->setVariant(p.data(), 512, 4, 4);
    browser->setVariant(nullptr, 0, 4, 4);
    // A variant without a picture gets a placeholder box and the grid stays landscape.
    Settle(2);
    EXPECT_EQ(QSize(browser->columns(), browser->rows()), QSize(2, 1));
    EXPECT_FALSE(browser->variantRect(0).isEmpty());
}

TEST_F(AlgorithmBrowser, CompressedVariantsLeaveAndTheOthersMoveUp)
{
    Fill(3, 160, 100);
    browser->m_iCurrentVariant = 1;
    Settle();
    EXPECT_FALSE(browser->compressButton()->isEnabled());
    Hover(Centre(1));
    ASSERT_EQ(browser->m_iHoverVariant, 1);
    browser->shortcutDelete();
    EXPECT_FLOAT_EQ(browser->weight(1), 99.999f);
    browser->renderFrame(30.0f);
    EXPECT_TRUE(browser->compressButton()->isEnabled());

    browser->compressButton()->click();
    EXPECT_FLOAT_EQ(browser->weight(1), 24.999f);
    // The current variant went with it: the first shown one takes its place.
    EXPECT_EQ(browser->m_iCurrentVariant, 0);
    Settle(60);
    EXPECT_LE(browser->weight(1), 0.5f);
    EXPECT_TRUE(browser->variantRect(1).isEmpty());
    EXPECT_EQ(QSize(browser->columns(), browser->rows()), QSize(2, 1));
    EXPECT_EQ(Centre(2).y(), Centre(0).y());
    EXPECT_GT(Centre(2).x(), Centre(0).x());
    EXPECT_FALSE(browser->compressButton()->isEnabled());

    // "Zurücksetzen" brings every variant back.
    browser->resetButton()->click();
    Settle();
    EXPECT_EQ(browser->weight(1), 100.0f);
    EXPECT_EQ(QSize(browser->columns(), browser->rows()), QSize(2, 2));
}

TEST_F(AlgorithmBrowser, DeleteTogglesTheVariantUnderTheMouseButKeepsTheLastOne)
{
    Fill(2, 160, 100);
    Settle();
    // No variant under the mouse: nothing happens.
    browser->shortcutDelete();
    EXPECT_EQ(browser->weight(0), 100.0f);
    EXPECT_EQ(browser->weight(1), 100.0f);

    Hover(Centre(0));
    browser->shortcutDelete();
    EXPECT_FLOAT_EQ(browser->weight(0), 99.999f);
    // Variant 1 is now the only one shown: Delete over it does nothing.
    Hover(Centre(1));
    browser->shortcutDelete();
    EXPECT_EQ(browser->weight(1), 100.0f);
    // Over the struck-out one, Delete restores it.
    Hover(Centre(0));
    browser->shortcutDelete();
    EXPECT_EQ(browser->weight(0), 100.0f);

    Fill(1, 160, 100);
    Settle();
    Hover(Centre(0));
    browser->shortcutDelete();
    EXPECT_EQ(browser->weight(0), 100.0f);
}

TEST_F(AlgorithmBrowser, AShortReleaseIsAClickAndALongerOneADrag)
{
    Fill(3, 160, 100);
    Settle();
    const QPoint p = Centre(1);
    Hover(p);
    // 4 pixels away: a click that makes the hovered variant current.
    Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, p + QPoint(4, -4), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(browser->m_iCurrentVariant, 1);

    // 5 pixels away: a drag that pans and chooses nothing.
    browser->m_iCurrentVariant = 0;
    browser->wheelZoom(2000);
    const float x = browser->targetCentreX();
    Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, p + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, p + QPoint(5, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(browser->m_iCurrentVariant, 0);
    EXPECT_GT(browser->targetCentreX(), x);
}

TEST_F(AlgorithmBrowser, RightButtonShowsTheCurrentVariantInPlaceOfTheHoveredOne)
{
    Fill(3, 160, 100);
    browser->m_iCurrentVariant = 0;
    Settle();
    Hover(Centre(2));
    Mouse(QEvent::MouseButtonPress, Centre(2), Qt::RightButton, Qt::RightButton);
    browser->renderFrame(30.0f);
    EXPECT_EQ(CanvasAt(Centre(2)), qRgb(200, 0, 0));
    Mouse(QEvent::MouseButtonRelease, Centre(2), Qt::RightButton, Qt::NoButton);
    browser->renderFrame(30.0f);
    EXPECT_EQ(CanvasAt(Centre(2)), qRgb(0, 0, 200));
}

TEST_F(AlgorithmBrowser, SelectionTellsHowTheWindowClosed)
{
    Fill(3, 160, 100);
    browser->show();
    EXPECT_EQ(browser->m_iSelection, -1);
    browser->exitButton()->click();
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(browser->m_iSelection, -1);

    browser->show();
    browser->resetSelection();
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(browser->m_iSelection, -2);

    browser->show();
    Settle();
    // A double click beside every variant neither chooses nor closes.
    Hover(QPoint(1, 1));
    Mouse(QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(browser->isVisible());
    Hover(Centre(2));
    Mouse(QEvent::MouseButtonDblClick, Centre(2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(browser->m_iSelection, 2);
}

TEST_F(AlgorithmBrowser, ZoomAndPanStayWithinTheirLimits)
{
    // Pictures larger than their cells: the largest zoom shows them at a little over their size.
    Fill(4, 1600, 1000);
    Settle();
    const float maximum = browser->maxZoom();
    const float fit = std::min(float(browser->viewWidth() / 2) / 1600.0f, float(browser->viewHeight() / 2) / 1000.0f);
    EXPECT_FLOAT_EQ(maximum, 1.0f / fit / 0.95f);
    browser->shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser->targetZoom(), 1.0f + (maximum - 1.0f) * 0.5f);
    browser->wheelZoom(100000);
    EXPECT_FLOAT_EQ(browser->targetZoom(), maximum);
    browser->wheelZoom(-100000);
    EXPECT_FLOAT_EQ(browser->targetZoom(), 1.0f);
    // Two columns: the centre stays between 0.25 and 0.75.
    browser->shortcutMoveLeft();
    browser->shortcutMoveLeft();
    EXPECT_FLOAT_EQ(browser->targetCentreX(), 0.75f);
    browser->shortcutMoveDown();
    EXPECT_FLOAT_EQ(browser->targetCentreY(), 0.25f);
    browser->shortcutToStart();
    EXPECT_FLOAT_EQ(browser->targetCentreX(), 0.5f);
    EXPECT_FLOAT_EQ(browser->targetZoom(), 1.0f);
}

TEST_F(AlgorithmBrowser, ShortcutsComeFromTheirGroupAndRunTheirActions)
{
    QStringList asked;
    QShortcut* toStart = nullptr;
    browser->createShortcuts([&](const QString& group, const QString& key) -> QShortcut* {
        asked << group + "/" + key;
        auto* shortcut = new QShortcut(browser.get());
        if (key == "toStart") toStart = shortcut;
        return shortcut;
    });
    EXPECT_EQ(asked.size(), 12);
    EXPECT_TRUE(asked.contains("HDRAlgorithmBrowser/compress"));
    EXPECT_TRUE(asked.contains("HDRAlgorithmBrowser/delete"));
    ASSERT_NE(toStart, nullptr);
    Fill(4, 160, 100);
    Settle();
    browser->shortcutZoomIn();
    emit toStart->activated();
    EXPECT_FLOAT_EQ(browser->targetZoom(), 1.0f);
    browser->createShortcuts(nullptr);
}

// With the focus on the view the keys step through the grid as it is drawn, a step off it stays,
// Space makes a variant the current one as a click does, and the mouse takes over where it points.
TEST_F(AlgorithmBrowser, KeysStepThroughTheGridAndTheMouseTakesOver)
{
    Fill(6, 160, 100);
    browser->m_iCurrentVariant = 1;
    Settle();
    ASSERT_EQ(QSize(browser->columns(), browser->rows()), QSize(3, 2));
    QWidget* area = browser->viewArea();
    const struct
    {
        Qt::Key key;
        int variant;
    } steps[] = {{Qt::Key_Down, 4}, {Qt::Key_Right, 5}, {Qt::Key_Right, 5}, {Qt::Key_Down, 5},
                 {Qt::Key_Up, 2},   {Qt::Key_Left, 1},  {Qt::Key_Left, 0}};
    for (const auto& step : steps)
    {
        QTest::keyClick(area, step.key);
        EXPECT_EQ(browser->keyVariant(), step.variant) << step.key;
    }
    browser->renderFrame(30.0f);
    EXPECT_EQ(browser->m_iHoverVariant, 0);
    EXPECT_EQ(browser->m_iCurrentVariant, 1);
    QTest::keyClick(area, Qt::Key_Space);
    EXPECT_EQ(browser->m_iCurrentVariant, 0);

    Hover(Centre(4));
    EXPECT_EQ(browser->keyVariant(), 4);
    QTest::keyClick(area, Qt::Key_Right);
    EXPECT_EQ(browser->keyVariant(), 5);
}

// Six variants of a photograph, one struck out, the mouse over another; VELORIN_VARIANTS_SCREENSHOT
// names a PNG file to keep a picture of the window.
TEST_F(AlgorithmBrowser, WindowShowsTheVariantsWithTheirCaptions)
{
    const int width = 600, height = 400;
    const std::vector<std::uint16_t> plain = TestSupport::LandscapeRGB48(width, height, false);
    const std::vector<std::uint16_t> edited = TestSupport::LandscapeRGB48(width, height, true);
    QStringList names;
    for (int i = 0; i < 6; ++i)
    {
        Picture p(plain.size());
        // From the plain picture to the edited one, and warmer, variant by variant.
        for (std::size_t k = 0; k < p.size(); ++k)
        {
            const float t = float(i) / 5.0f;
            const float v = (float(plain[k]) * (1.0f - t) + float(edited[k]) * t) / 257.0f;
            const float warm = k % 3 == 0 ? 1.0f + 0.08f * float(i) : (k % 3 == 2 ? 1.0f - 0.06f * float(i) : 1.0f);
            p[k] = std::uint8_t(std::clamp(v * warm, 0.0f, 255.0f));
        }
        pictures.push_back(std::move(p));
        names << QStringLiteral("Film %1").arg(i + 1);
    }
    browser->setVariantCount(6);
    for (int i = 0; i < 6; ++i)
        browser->setVariant(pictures[std::size_t(i)].data(), unsigned(i), width, height);
    browser->setNames(names);
    browser->m_iCurrentVariant = 2;
    browser->show();
    Settle();
    EXPECT_EQ(QSize(browser->columns(), browser->rows()), QSize(3, 2));
    Hover(Centre(4));
    browser->shortcutDelete();
    Hover(Centre(1));
    Settle(3);
    EXPECT_TRUE(browser->compressButton()->isEnabled());
    const QImage shot = browser->grab().toImage();
    if (const QByteArray path = qgetenv("VELORIN_VARIANTS_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
