// The crop tools' lists and the scale-and-save window: the ratio list, the size presets with their
// limits, typed sizes, and the record the window leaves for the image writer.
#include "document/cropdata.h"
#include "document/imagewriter_fixture.h"
#include "gui/combobox.h"
#include "gui/spinbox.h"
#include "tools/crop/aspectratios.h"
#include "tools/crop/scaleandsavewindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <set>
#include <vector>

namespace
{
// Recognises rows added by QComboBox::insertSeparator, which Qt marks with this role. A row
// outside the list yields an empty text and so counts as no separator; callers rely on that when
// they ask for the row before the first or after the last.
bool IsSeparator(const QComboBox& box, int row)
{
    return box.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// ---- The ratio list ----

TEST(AspectRatioList, OnlyFreeForASmallImageAndTheWholeTableOnce)
{
    GUI::CComboBox box(nullptr, false);
    // Connected before the first fill, so the signals the fills themselves cause are counted too.
    QSignalSpy selected(&box, &QComboBox::currentIndexChanged);
    std::vector<int> values, rows;
    bool setUp = false;

    SetUpAspectRatioList(&box, values, rows, false, setUp);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.itemData(0).value<CAspectRatio::ERatios>(), CAspectRatio::eFREE);
    EXPECT_EQ(box.itemText(0), "ItemDesc_Aspect_Free");
    // The window's handler hears the free preset, and the next fill builds the list again.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(setUp);

    values.clear();
    rows.clear();
    SetUpAspectRatioList(&box, values, rows, true, setUp);
    // 72 ratios plus 8 separators.
    ASSERT_EQ(box.count(), 80);
    EXPECT_EQ(box.currentIndex(), 1);
    // Clearing and refilling the list reaches listeners as a single further change, not one for
    // each step.
    EXPECT_EQ(selected.count(), 2);
    EXPECT_TRUE(setUp);
    ASSERT_EQ(values.size(), 72u);
    std::set<int> separatorsBefore;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        EXPECT_EQ(values[i], int(i));
        EXPECT_EQ(box.itemData(rows[i]).value<CAspectRatio::ERatios>(), int(i));
        // Separators shift the rows against the values: value 3 is the first with one before it,
        // so from there on rows[i] is larger than i. For the first value this asks for the row
        // above the list, which is harmless.
        if (IsSeparator(box, rows[i] - 1)) separatorsBefore.insert(int(i));
    }
    EXPECT_EQ(separatorsBefore, (std::set<int>{3, 19, 26, 32, 38, 46, 48, 56}));
    EXPECT_EQ(rows[1], 1);
    EXPECT_EQ(rows[2], 2);
    // Each part of a label is translated on its own and joined with a blank.
    EXPECT_EQ(box.itemText(rows[57]), "ItemDesc_Aspect_Monitor 2:3 (hoch)");

    // A second fill keeps the list and the user's choice, and tells nobody.
    box.setCurrentIndex(rows[64]);
    // Read after the user's choice, because setCurrentIndex is itself heard; only signals from the
    // fill that follows may make a difference.
    const int heard = selected.count();
    SetUpAspectRatioList(&box, values, rows, true, setUp);
    EXPECT_EQ(box.count(), 80);
    EXPECT_EQ(box.currentIndex(), rows[64]);
    EXPECT_EQ(selected.count(), heard);
}

// ---- The scale-and-save window ----

class ScaleWindow : public ::testing::Test
{
protected:
    void SetSource(int w, int h) { m_window.SetSourceSize(w, h); }
    // findText compares the whole text and its case, so a label has to match the list letter by
    // letter; otherwise the result is -1.
    int Row(const char* label) const { return m_window.PresetList()->findText(QLatin1String(label)); }
    void Choose(const char* label)
    {
        const int row = Row(label);
        // A failed ASSERT leaves only this helper. The calling test goes on with the previous
        // choice, so its later checks may fail as well.
        ASSERT_GE(row, 0) << label;
        m_window.PresetList()->setCurrentIndex(row);
    }
    void Enter(GUI::CSpinBox* field, int value)
    {
        // setValue does not emit editingFinished, which Qt sends on Return or loss of focus.
        // Emitting it by hand completes the entry as a user would.
        field->setValue(value);
        emit field->editingFinished();
    }
    std::pair<int, int> Target() const { return {m_crop.iTargetWidth, m_crop.iTargetHeight}; }

    // The window works on this record through a pointer. Declared first, the record is destroyed
    // after the window.
    SCropData m_crop;
    CScaleAndSaveWindow m_window{nullptr, &m_crop};
};

TEST_F(ScaleWindow, PresetsKeepTheShapeAndNeverGoBelowTheMinimum)
{
    struct SCase
    {
        int sourceW, sourceH;
        const char* preset;
        int targetW, targetH;
    };
    // One factor serves both sides. Area2_1 aims at one million pixels: the root of 1/24 is
    // 0.2041, giving 1225 x 816. Area_4 takes a quarter of the crop's area, so each side is
    // halved. For 6000 x 60 at width 1200 the height would be 12; the factor rises from 0.2 to
    // 32/60 and the width becomes 3200.
    const SCase cases[] = {
        {6000, 4000, "ScalePresetWidth_Facebook_1200", 1200, 800},
        {6000, 4000, "ScalePresetWidth_Twitter_600", 1500, 1000},
        {6000, 4000, "ScalePresetHeight_Monitor_1080", 1620, 1080},
        {6000, 4000, "ScalePreset_Area_4", 3000, 2000},
        {6000, 4000, "ScalePreset_Area2_1", 1225, 816},
        // A very wide or very tall crop: the other side would drop under 32 pixels, so the factor is
        // raised and both sides follow it.
        {6000, 60, "ScalePresetWidth_Facebook_1200", 3200, 32},
        {60, 6000, "ScalePresetHeight_Monitor_1080", 32, 3200},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.preset);
        SetSource(c.sourceW, c.sourceH);
        Choose(c.preset);
        EXPECT_EQ(Target(), std::make_pair(c.targetW, c.targetH));
        EXPECT_TRUE(m_crop.bScaled);
        EXPECT_EQ(m_window.WidthField()->value(), c.targetW);
        EXPECT_EQ(m_window.HeightField()->value(), c.targetH);
        EXPECT_EQ(m_window.ScaleField()->value(), RoundToInt(m_crop.fScale * 100.0f));
        // An unchanged source size keeps the earlier choice, so a different size in between makes
        // the next case start afresh, even where it uses the same source again.
        SetSource(1, 1);
    }

    SetSource(6000, 4000);
    Choose("ScalePresetWidth_Facebook_1200");
    EXPECT_EQ(m_window.ScaleField()->value(), 20);
    Choose("ScalePresetNone");
    EXPECT_EQ(Target(), std::make_pair(6000, 4000));
    EXPECT_FALSE(m_crop.bScaled);
    EXPECT_EQ(m_crop.fScale, 1.0f);
    // Choosing the row without a preset stores -1, whereas a new source size leaves 0 here.
    EXPECT_EQ(m_crop.iScalePresetRow, -1);
}

TEST_F(ScaleWindow, TheListHoldsOnlyPresetsThatShrinkWithOneSeparatorPerGroup)
{
    SetSource(6000, 4000);
    const QComboBox& list = *m_window.PresetList();
    // 6000 x 4000 is 24 million pixels: a preset for 50 million would enlarge and is left out,
    // while the one for 20 million stays.
    EXPECT_EQ(Row("ScalePreset_Area2_50"), -1);
    for (const char* listed : {"ScalePreset_Area2_20", "ScalePreset_Area2_1", "ScalePresteWidth_Monitor_640",
                               "ScalePresetHeight_Monitor_2160", "ScalePreset_Area_100"})
        EXPECT_GE(Row(listed), 0) << listed;
    // The 2 stands for the none and user rows, the 6 for the Area rows and the 12 for separators:
    // the ten counted below plus those of the Flickr and Area2 groups, which are empty for the
    // smaller crop.
    EXPECT_EQ(list.count(), 2 + 6 + 27 + 8 + 5 + 12);
    EXPECT_EQ(m_crop.iScalePresetRow, 0);

    SetSource(1000, 800);
    int separators = 0, areas = 0;
    for (int row = 0; row < list.count(); ++row)
    {
        if (IsSeparator(list, row))
        {
            ++separators;
            EXPECT_FALSE(IsSeparator(list, row + 1)) << row;
            // The check above cannot notice a separator at the very end, since a row past the list
            // counts as none; this one does.
            EXPECT_LT(row + 1, list.count());
            continue;
        }
        const int p = list.itemData(row).value<CScaleAndSaveWindow::EScalePreset>();
        const QString label = list.itemText(row);
        EXPECT_FALSE(label.startsWith("ScalePreset_Area2")) << label.toStdString();
        if (label.startsWith("ScalePreset_Area_")) ++areas;
        // Relies on the order of the enumerators: the width presets form one unbroken block
        // between these two. At a crop width of 1000 the preset for exactly 1000 is dropped too,
        // as it would not shrink anything.
        if (p >= CScaleAndSaveWindow::eWIDTH_FACEBOOK_1200 && p <= CScaleAndSaveWindow::eWIDTH_MONITOR_640)
        {
            EXPECT_FALSE(label.endsWith("1000") || label.endsWith("1024") || label.endsWith("1200"))
                << label.toStdString();
        }
    }
    // These presets divide the crop's own area, so they shrink a crop of any size and all six
    // remain.
    EXPECT_EQ(areas, 6);
    // Area, Facebook, Instagram (after the empty Flickr group), LinkedIn, Pinterest, Twitter, Xing,
    // YouTube, monitor widths, monitor heights.
    EXPECT_EQ(separators, 10);
    EXPECT_STREQ(QMetaType::fromType<CScaleAndSaveWindow::EScalePreset>().name(),
                 "CScaleAndSaveWindow::EScalePreset");
}

TEST_F(ScaleWindow, TypedSizesAreClampedAndRemembered)
{
    struct SCase
    {
        int sourceW, sourceH;
        bool width;
        int entered;
        int targetW, targetH;
        bool scaled;
    };
    // Width 100 gives a height of 66.7, rounded to 67. Width 10 stops at 60, one percent of the
    // source. Width 8000 stops at the full size, which does not count as scaled. For 3000 x 200,
    // width 300 would leave a height of 20, so the factor becomes 32/200 and the width 480.
    const SCase cases[] = {
        {6000, 4000, true, 100, 100, 67, true},      {6000, 4000, true, 10, 60, 40, true},
        {6000, 4000, true, 8000, 6000, 4000, false}, {6000, 4000, false, 1000, 1500, 1000, true},
        {3000, 200, true, 300, 480, 32, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.entered);
        SetSource(c.sourceW, c.sourceH);
        Enter(c.width ? m_window.WidthField() : m_window.HeightField(), c.entered);
        EXPECT_EQ(Target(), std::make_pair(c.targetW, c.targetH));
        EXPECT_EQ(m_crop.bScaled, c.scaled);
        EXPECT_EQ(m_window.WidthField()->value(), c.targetW);
        // An own entry moves the list to the user row, which is row 1.
        EXPECT_EQ(m_window.PresetList()->currentIndex(), 1);
        // The size after clamping is remembered, not the number typed.
        EXPECT_EQ(m_crop.iUserWidth, c.targetW);
        SetSource(1, 1);
    }

    SetSource(6000, 4000);
    // The user row does nothing before an own entry.
    Choose("ScalePresetUser");
    EXPECT_EQ(Target(), std::make_pair(6000, 4000));
    // This field takes percent: 50 becomes the factor 0.5.
    Enter(m_window.ScaleField(), 50);
    EXPECT_EQ(Target(), std::make_pair(3000, 2000));
    Choose("ScalePresetWidth_Facebook_1200");
    Choose("ScalePresetUser");
    EXPECT_EQ(Target(), std::make_pair(3000, 2000));
    EXPECT_EQ(m_crop.fScale, 0.5f);

    // The same crop size keeps the choice; another one starts again at 100 %.
    SetSource(6000, 4000);
    EXPECT_EQ(Target(), std::make_pair(3000, 2000));
    SetSource(5000, 4000);
    EXPECT_EQ(Target(), std::make_pair(5000, 4000));
    EXPECT_EQ(m_crop.fScale, 1.0f);
    EXPECT_FALSE(m_crop.bScaled);
    // The own entry belongs to one crop size; with a new size it is forgotten, and -1 stands for
    // none.
    EXPECT_EQ(m_crop.iUserWidth, -1);
    EXPECT_EQ(m_crop.iScalePresetRow, 0);
}

TEST_F(ScaleWindow, SaveAcceptsAndBackKeepsTheChosenSize)
{
    SetSource(6000, 4000);
    for (const bool save : {false, true})
    {
        Choose(save ? "ScalePresteWidth_Monitor_1920" : "ScalePresetWidth_Facebook_1200");
        // Show() returns only once the dialog is closed, so the click has to be queued beforehand
        // and runs in the dialog's event loop.
        QTimer::singleShot(0, &m_window,
                           [this, save]
                           {
                               CScaleAndSaveWindow::CNestedBottomControls* buttons =
                                   m_window.BottomControls();
                               (save ? buttons->SaveButton() : buttons->BackButton())->click();
                           });
        EXPECT_EQ(m_window.Show(), save ? GUI::CDialog::eACCEPTED : GUI::CDialog::eREJECTED);
        // The fields keep their values either way; nothing is rolled back.
        EXPECT_EQ(m_crop.iTargetWidth, save ? 1920 : 1200);
        EXPECT_TRUE(m_crop.bScaled);
    }
    EXPECT_EQ(m_window.objectName(), "scale_save_window");
}

// The record the window leaves, written by the image writer from a photo enlarged to 6000 x 4000:
// a JPEG of the preset's size with the caption in its lower band.
class ScaleWindowWriter : public ImageWriterTest::ImageWriter
{
};

TEST_F(ScaleWindowWriter, FacebookPresetWithCaptionGivesAScaledJpeg)
{
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    ASSERT_FALSE(photo.isNull());
    // scaled() ignores the aspect ratio by default, so the photo is stretched to exactly 6000 x
    // 4000. RGBX64 holds four 16-bit values per pixel; the loop below copies the first three and
    // skips the fourth.
    photo = photo.scaled(6000, 4000).convertToFormat(QImage::Format_RGBX64);
    ImageWriterTest::Pixels pixels;
    pixels.reserve(std::size_t(6000) * 4000 * 3);
    for (int y = 0; y < photo.height(); ++y)
    {
        const auto* line = reinterpret_cast<const std::uint16_t*>(photo.constScanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            pixels.insert(pixels.end(), line + 4 * x, line + 4 * x + 3);
    }
    const ImageWriterTest::ScopedOptions options;

    SCropData crop;
    CScaleAndSaveWindow window(nullptr, &crop);
    window.SetSourceSize(6000, 4000);
    window.PresetList()->setCurrentIndex(window.PresetList()->findText("ScalePresetWidth_Facebook_1200"));
    // Set before both writes, so the two pictures differ only in the caption text.
    crop.strFont = QStringLiteral("Liberation Sans");
    ASSERT_TRUE(Write("plain.jpg", pixels, 6000, 4000, &crop, QString(), nullptr, 95));
    crop.strText = QStringLiteral("Kaffeepause");
    ASSERT_TRUE(Write("caption.jpg", pixels, 6000, 4000, &crop, QString(), nullptr, 95));

    EXPECT_EQ(ImageWriterTest::RunTool("identify", {"-format", "%m %w %h", Path("caption.jpg")}),
              "JPEG 1200 800");
    const QImage plain(Path("plain.jpg")), caption(Path("caption.jpg"));
    ASSERT_EQ(caption.size(), QSize(1200, 800));
    // Starts below the last row, so any hit lowers it. With no hit at all the count check fails,
    // although the position check would pass. The margin of 60 grey levels keeps small JPEG
    // differences from counting as caption.
    int brighter = 0, topmost = 800;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x)
            if (qGray(caption.pixel(x, y)) > qGray(plain.pixel(x, y)) + 60)
            {
                ++brighter;
                topmost = std::min(topmost, y);
            }
    EXPECT_GT(brighter, 200);
    // Row 600 of 800: the caption may touch only the lowest quarter.
    EXPECT_GE(topmost, 600);
}

// Under Xvfb with VELORIN_SCREENSHOT set: the window for a 6000 x 4000 crop with its list open.
TEST(ScaleWindowScreenshot, ListOpen)
{
    const QByteArray path = qgetenv("VELORIN_SCREENSHOT");
    if (path.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "VELORIN_SCREENSHOT names the picture; needs a display";
    SCropData crop;
    CScaleAndSaveWindow window(nullptr, &crop);
    window.SetSourceSize(6000, 4000);
    window.show();
    QApplication::processEvents();
    window.PresetList()->showPopup();
    // The popup is a window of its own and needs several rounds of events, then a short wait,
    // before it is painted.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    QTest::qWait(300);
    // Window 0 means the whole screen, so the open list is in the picture along with the window.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(path)));
}
} // namespace
