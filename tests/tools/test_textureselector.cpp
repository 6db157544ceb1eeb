// The texture selector: the grid table from the screen, the grid chosen for a slider's range, the
// thumbnails with the current one framed, and the answers without a choice.
#include "tools/selectivepainter/textureselector.h"

#include "engine/core/workbuffers.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Small 8-bit RGB textures in the slots [first, first + count), freed afterwards.
class Textures
{
public:
    // The grey of picture i is 60 + 12 * i cut to a byte by memset, so neighbours differ: 60, 72,
    // 84. From i = 17 it wraps, 264 becoming 8.
    Textures(int first, int count) : m_first(first), m_count(count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto* pixels = static_cast<std::uint8_t*>(std::malloc(8 * 8 * 3));
            std::memset(pixels, 60 + 12 * i, 8 * 8 * 3);
            MP_UI_SetTexture(first + i, 8, 8, pixels, 3);
            MP_UI_SetTextureTag(first + i, 1); // a colour texture: drawn opaque
        }
    }
    ~Textures()
    {
        for (int i = 0; i < m_count; ++i)
            MP_UI_FreeTexture(m_first + i);
    }

private:
    int m_first, m_count;
};

// Counts over the full kRows by kColumns table, hidden cells included, so a cell left enabled
// outside the chosen grid would show up here.
int Enabled(const CTextureSelector& s)
{
    int n = 0;
    for (int r = 0; r < CTextureSelector::kRows; ++r)
        for (int c = 0; c < CTextureSelector::kColumns; ++c)
            n += s.Button(r, c)->isEnabled();
    return n;
}

// isHidden() tells whether the button itself was hidden. isVisible() would be false throughout, as
// the test calling this never shows the dialog.
int Visible(const CTextureSelector& s)
{
    int n = 0;
    for (int r = 0; r < CTextureSelector::kRows; ++r)
        for (int c = 0; c < CTextureSelector::kColumns; ++c)
            n += !s.Button(r, c)->isHidden();
    return n;
}
} // namespace

TEST(TextureSelector, GridsForRangesAndScreens)
{
    Textures textures(0, 64);
    CTextureSelector s;
    s.ComputeLayouts(1344, 756);
    struct Case
    {
        int minimum, maximum, grid, visible, enabled;
    };
    // 10..16 has 7 values, so one of the 8 cells shown stays disabled. 0..63 has 64 values but the
    // largest grid shows 50 cells, and the rest get no button. 5..7 fills its 3 cells exactly.
    for (const Case c : {Case{10, 16, 3, 8, 7}, Case{0, 63, 16, 50, 50}, Case{5, 7, 0, 3, 3}})
    {
        s.Prepare(c.minimum, c.maximum, c.minimum);
        s.FillGrid();
        EXPECT_EQ(s.ChosenGrid(), c.grid) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(Visible(s), c.visible) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(Enabled(s), c.enabled) << c.minimum << ".." << c.maximum;
    }
    // The loop ended on 5..7, so the 4 x 2 grid has to be prepared again. Button(1, 3) is cell 1 *
    // 4 + 3 = 7, value 17 and past the maximum; Button(1, 2) is cell 6, value 16.
    s.Prepare(10, 16, 10);
    s.FillGrid();
    EXPECT_FALSE(s.Button(1, 3)->isEnabled()) << "the eighth cell of 4 x 2 stays empty";
    EXPECT_TRUE(s.Button(1, 2)->isEnabled());

    s.ComputeLayouts(699, 489); // a screen 1000 pixels wide
    EXPECT_EQ(s.Layout(16).iconSize, 59);
    EXPECT_EQ(s.Layout(16).margin, 5);
    s.ComputeLayouts(100, 60);
    EXPECT_EQ(s.Layout(16).columns, 0);
    EXPECT_EQ(s.Layout(16).iconSize, 0);
    // The same range filled 50 buttons on the larger area, so zero here also shows that FillGrid
    // hides buttons left over from an earlier grid.
    s.Prepare(0, 63, 0);
    s.FillGrid();
    EXPECT_EQ(Visible(s), 0) << "no grid fits: no button";
}

TEST(TextureSelector, OnlyTheCurrentValueIsFramed)
{
    Textures textures(20, 3);
    CTextureSelector s;
    s.ComputeLayouts(1344, 756);
    // The columns hold 20, 21 and 22, so the current value 21 sits in column 1.
    s.Prepare(20, 22, 21);
    s.FillGrid();
    const int size = s.Layout(0).iconSize;
    // Asking for the pixmap at the layout's own icon size keeps image pixels equal to icon pixels,
    // which the fixed coordinates below rely on.
    auto icon = [&](int column) { return s.Button(0, column)->icon().pixmap(size, size).toImage(); };
    const QImage current = icon(1), other = icon(0);
    ASSERT_EQ(current.width(), size);
    // Pixels 0 and 1 on the diagonal belong to the frame, and pixel 2 is the first one inside it.
    EXPECT_EQ(current.pixelColor(2, 2), QColor(46, 46, 46));
    EXPECT_EQ(current.pixelColor(0, 0), current.pixelColor(1, 1)) << "two lines of the selection colour";
    EXPECT_NE(current.pixelColor(0, 0), QColor(46, 46, 46));
    EXPECT_EQ(other.pixelColor(2, 2), other.pixelColor(size / 2, size / 2)) << "no frame on the others";
}

TEST(TextureSelector, AnswersOfTheDialog)
{
    Textures textures(30, 4);
    CTextureSelector s;
    HDRSlider slider(nullptr, QStringLiteral("a"), QStringLiteral("b"), 30, 33);
    slider.setValue(31);
    int runs = 0;
    {
        // The hook stands in for the modal loop: it receives the dialog and its return value is
        // the dialog's result. The braces end this hook before the next one is installed.
        GUI::ScopedModalHook hook(
            [&](QDialog& dialog)
            {
                ++runs;
                dialog.show();
                // VELORIN_SELECTOR_PNG names a file for the dialog's picture (run under xvfb-run).
                if (const QByteArray path = qgetenv("VELORIN_SELECTOR_PNG"); !path.isEmpty())
                    dialog.grab().save(QString::fromLocal8Bit(path));
                return QDialog::Rejected; // Escape or the close button
            });
        // After a rejection the answer is the value the slider already had.
        EXPECT_EQ(s.SelectForSlider(&slider), 31);
    }
    EXPECT_EQ(runs, 1);
    {
        GUI::ScopedModalHook hook(
            [&](QDialog& dialog)
            {
                ++runs;
                dialog.show();
                // Column 3 stands for 30 + 3 = 33. The result returned below is whatever the click
                // left in the dialog, so the button has to end the dialog by itself.
                s.Button(0, 3)->click();
                return dialog.result();
            });
        EXPECT_EQ(s.SelectForSlider(&slider), 33) << "the pressed thumbnail";
    }
    EXPECT_EQ(runs, 2);

    HDRSlider negative(nullptr, QStringLiteral("a"), QStringLiteral("b"), -5, 3);
    negative.setValue(2);
    // This hook should not run. If a dialog did open, it would raise the count instead of waiting
    // for input.
    GUI::ScopedModalHook none(
        [&](QDialog&)
        {
            ++runs;
            return QDialog::Rejected;
        });
    EXPECT_EQ(s.SelectForSlider(&negative), 2);
    EXPECT_EQ(runs, 2) << "a negative range shows no dialog";
}
