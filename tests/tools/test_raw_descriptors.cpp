// The RAW module's descriptor tables, value groups and category bar.
#include "tools/rawmodule/rawmoduledesc.h"
#include "tools/rawmodule/rawmodulegroups.h"

#include "gui/cslider.h"
#include "gui/icontheme.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <set>

namespace
{
// Each test starts from empty content lists and leaves them as it found them.
class RawDescriptors : public testing::Test
{
protected:
    // RawModuleContent() gives access to one shared object, so it is copied aside and then reset.
    // Without the reset, entries left by earlier work would spoil the exact list comparisons
    // below. GoogleTest constructs the fixture and its members before SetUp, so the value
    // container already exists at this point.
    void SetUp() override
    {
        m_saved = RawModuleContent();
        RawModuleContent() = {};
    }
    void TearDown() override { RawModuleContent() = m_saved; }

    CRawModuleValueContainer values{nullptr};

private:
    SRawModuleContent m_saved;
};
} // namespace

TEST_F(RawDescriptors, SliderTable)
{
    const CRawModuleSliderDescContainer& sliders = values.Sliders();
    ASSERT_EQ(sliders.Count(), 90);
    // insert() reports false in second for a repeat, so one pass proves that no item number and no
    // value id occurs twice. Find looks rows up by item number and would be ambiguous otherwise.
    std::set<int> items, valueIds;
    for (int i = 0; i < sliders.Count(); ++i)
    {
        EXPECT_TRUE(items.insert(sliders.At(i).iItem).second) << sliders.At(i).iItem;
        EXPECT_TRUE(valueIds.insert(sliders.At(i).eValue).second) << sliders.At(i).eValue;
        EXPECT_TRUE(sliders.At(i).strGradient.startsWith("stop:0")) << i;
        EXPECT_TRUE(sliders.At(i).strToolTip.startsWith("tooltip Raw Adjust Window ")) << i;
    }
    const SRawModuleSliderDesc* temperature = sliders.Find(0);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->eValue, SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(temperature->iMinimum, 1000);
    EXPECT_EQ(temperature->iMaximum, 14500);
    EXPECT_EQ(temperature->iDefault, 5700);
    EXPECT_EQ(temperature->strCaption, "Temperatur");
    // 83 and 97 are check boxes, and 98 lies past the highest item number; the slider table has to
    // answer nullptr for them, not a neighbouring row.
    for (int none : {4, 68, 72, 83, 97, 98})
        EXPECT_EQ(sliders.Find(none), nullptr) << none;
    // With 90 rows, 90 is the first index past the end. At answers it with a blank descriptor
    // whose ids are -1, whereas Find reports a miss as nullptr.
    EXPECT_EQ(sliders.At(90).iItem, -1);
    EXPECT_EQ(sliders.At(90).eValue, -1);
    EXPECT_EQ(sliders.At(-1).strCaption, "");

    // Append order: 33 and 34 before 31 and 32; 76..79 crossed; texts as given.
    EXPECT_EQ(sliders.At(27).iItem, 33);
    EXPECT_EQ(sliders.At(29).iItem, 31);
    EXPECT_EQ(sliders.Find(76)->eValue, SRawModuleData::eDISTORTION_TRAPEZV);
    EXPECT_EQ(sliders.Find(77)->eValue, SRawModuleData::eDISTORTION_TRAPEZH);
    EXPECT_EQ(sliders.Find(78)->eValue, SRawModuleData::eDISTORTION_STRETCHH);
    EXPECT_EQ(sliders.Find(79)->eValue, SRawModuleData::eDISTORTION_STRETCHV);
    // The trailing blank belongs to the label text; trimming it in the table would fail here.
    EXPECT_EQ(sliders.Find(5)->strHighLabel, "hoch ");
    EXPECT_EQ(sliders.Find(81)->strHighLabel, "rechts ");
    EXPECT_EQ(sliders.Find(6)->strUnit, QString::fromUtf8("‰"));
    EXPECT_EQ(sliders.Find(59)->strUnit, QString::fromUtf8("°"));
    EXPECT_EQ(sliders.Find(71)->strUnit, "'");
    EXPECT_EQ(sliders.Find(26)->strCaption, "Brillianz");
    EXPECT_EQ(sliders.Find(5)->strGradient, "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f");
    EXPECT_EQ(sliders.Find(8)->strGradient, "stop:0 #3f3f3f, stop:1 #bfbfbf");

    // Default positions through the widget library's IntToRel.
    for (const auto& [item, rel] : std::map<int, float>{
             {0, 0.3481481f}, {5, 0.2222222f}, {75, 0.5f}, {37, 0.25f}, {36, 1.0f}, {24, 0.5f}})
    {
        const SRawModuleSliderDesc* d = sliders.Find(item);
        // The expected position is (default - minimum) / (maximum - minimum). For the temperature
        // that is (5700 - 1000) / (14500 - 1000) = 4700 / 13500 = 0.3481481.
        EXPECT_NEAR(GUI::IntToRel(d->iMinimum, d->iMaximum, d->iDefault), rel, 1e-6f) << item;
    }
}

TEST_F(RawDescriptors, SmallTablesAndActivation)
{
    const SRawModuleCheckBoxDesc* autofit = values.CheckBoxes().Find(83);
    ASSERT_NE(autofit, nullptr);
    EXPECT_TRUE(autofit->bDefault);
    EXPECT_EQ(autofit->iParam, 20);
    EXPECT_FALSE(values.CheckBoxes().Find(97)->bDefault);
    EXPECT_EQ(values.CheckBoxes().Find(98), nullptr);

    const auto& spins = values.SpinBoxes();
    ASSERT_EQ(spins.Count(), 3);
    const char* borders[3] = {"#bf2f2f", "#1f6f1f", "#3f3fdf"};
    for (int i = 0; i < 3; ++i)
    {
        // Item numbers and value ids both run 1, 2, 3 in table order. The Groups test relies on
        // these same three items standing in no group.
        EXPECT_EQ(spins.At(i).iItem, i + 1);
        EXPECT_EQ(spins.At(i).eValue, i + 1);
        EXPECT_EQ(spins.At(i).strStyleSheet,
                  QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                      .arg(borders[i]));
        EXPECT_EQ(spins.At(i).strToolTip, spins.At(0).strToolTip);
        EXPECT_FLOAT_EQ(GUI::IntToRel(spins.At(i).iMinimum, spins.At(i).iMaximum, spins.At(i).iDefault),
                        1.0f);
    }
    // Equal limits leave a range of zero, which cannot be divided by; the result is then 0.
    EXPECT_FLOAT_EQ(GUI::IntToRel(5, 5, 5), 0.0f);
    // 150 / 100 would be 1.5, so a default above the maximum is held at 1.
    EXPECT_FLOAT_EQ(GUI::IntToRel(0, 100, 150), 1.0f);

    // The same slider is activated twice, yet its value may stand in the float list only once.
    values.Sliders().Find(24)->ActivateValue();
    values.Sliders().Find(24)->ActivateValue();
    autofit->ActivateValue();
    // Headline, separator and custom control have no value to switch on, so these three calls must
    // leave both value lists alone.
    SRawModuleHeadlineDesc("Balance").ActivateValue();
    SRawModuleSeperatorDesc(10, true).ActivateValue();
    SRawModuleCustomControlDesc(4).ActivateValue();
    EXPECT_EQ(RawModuleContent().activeFloatValues, (QVector<int>{SRawModuleData::eEXPOSE_EV}));
    EXPECT_EQ(RawModuleContent().activeBoolValues, (QVector<int>{SRawModuleData::eDISTORTION_AUTOFIT}));
}

TEST_F(RawDescriptors, ImageSizeDecidesWhatIsOffered)
{
    // Collects the sliders that pass the size check and have a positive limit. Those without a
    // limit are left out because they are offered at any size, and the 0 × 0 case below could then
    // never come out empty.
    const auto offered = [this](int w, int h)
    {
        std::set<int> items;
        for (int i = 0; i < values.Sliders().Count(); ++i)
            if (values.Sliders().At(i).IsOffered(w, h) && values.Sliders().At(i).iMinImageSize > 0)
                items.insert(values.Sliders().At(i).iItem);
        return items;
    };
    // Quality, noise, sharpen (10), colour noise, smooth, micro detail rows, blur, aura (50), aberration
    // (30), highlights, grain (20), clouds and fog (250); nothing of 500.
    EXPECT_EQ(offered(400, 300), (std::set<int>{5, 6, 12, 7, 10, 41, 42, 43, 44, 88, 89, 49, 85, 91, 8, 84}));
    EXPECT_TRUE(offered(0, 0).empty());
    // The limit is held against the shorter side and includes the bound: 480 is under 500, while
    // 1000 × 500 just reaches it. By the same rule a 400 × 300 picture meets a limit of 250.
    SRawModuleValueDescBase d(9, 500);
    EXPECT_FALSE(d.IsOffered(640, 480));
    EXPECT_TRUE(d.IsOffered(1000, 500));
    // A limit of -1 switches the check off, so even a picture without any size passes.
    EXPECT_TRUE(SRawModuleValueDescBase(1, -1).IsOffered(0, 0));
}

TEST_F(RawDescriptors, Groups)
{
    CRawModuleGroupData groups(nullptr);
    int headlines = 0;
    std::map<int, int> seen;
    for (int g = 0; g < groups.GroupCount(); ++g)
        for (const SRawModuleGroupItem& item : groups.Items(g))
        {
            // Headlines and separators share reserved item numbers that recur across the groups,
            // so they stay out of the once-only count.
            if (item.iItem == kRawItemHeadline)
                ++headlines;
            else if (item.iItem != kRawItemSeparator)
                ++seen[item.iItem];
        }
    EXPECT_EQ(headlines, 25);
    for (int item = 0; item <= 97; ++item)
    {
        // The spin boxes 1 to 3 and item 71 must stand in no group. seen[item] creates a zero for
        // a number never met, so a forgotten item reads as 0 and a doubled one as 2.
        const bool placedElsewhere = item >= 1 && item <= 3 ? true : item == 71;
        EXPECT_EQ(seen[item], placedElsewhere ? 0 : 1) << item;
    }
    EXPECT_EQ(groups.ItemAt(0, 5), SRawModuleGroupItem{});
    EXPECT_EQ(groups.ItemAt(10, 0), (SRawModuleGroupItem{97, -1, false, ""}));
    EXPECT_EQ(groups.ItemAt(8, 1).iItem, 68);
    EXPECT_EQ(groups.ItemAt(8, 2), (SRawModuleGroupItem{kRawItemSeparator, 15, true, ""}));
    EXPECT_EQ(groups.ItemAt(6, 7).strText, RawModuleCategoryCaption(6)); // headline "Farbe"
    EXPECT_EQ(RawModuleCategoryCaption(9), "FX");
    // Groups run from 0 to 10, so 11 and -1 are the nearest numbers outside at either end and get
    // the fallback text.
    EXPECT_EQ(RawModuleCategoryCaption(11), "___UNKNOWN___");
    EXPECT_EQ(RawModuleCategoryCaption(-1), "___UNKNOWN___");
    // SetUp emptied this list, so its 11 entries stem from the group data used in this test.
    EXPECT_EQ(RawModuleContent().availableGroups.size(), 11);
    EXPECT_TRUE(groups.Presets(3).isEmpty());
    groups.Presets(12).append(SRawModuleGroupPreset{});
    EXPECT_TRUE(groups.Presets(12).isEmpty()); // the spare list is emptied when handed out
    EXPECT_EQ(groups.PresetIds().size(), 16);
    EXPECT_EQ(CRawModuleGroupData::PresetCaption(CRawModuleGroupData::eDefaults), "Standardwerte");
    EXPECT_EQ(CRawModuleGroupData::PresetCaption(CRawModuleGroupData::eUser), "Eigene Einstellungen");
    // fromName finds a type only under the exact name it was registered with, here including the
    // class in front of the enum.
    EXPECT_EQ(QMetaType::fromName("CRawModuleGroupData::EGroupPreset").id(),
              qMetaTypeId<CRawModuleGroupData::EGroupPreset>());
}

TEST_F(RawDescriptors, CategoryBar)
{
    // The theme has to be in place before the selector is built, or its buttons could not find
    // their icons.
    GUI::UseProgramIconTheme();
    CRawModuleGroupData groups(nullptr);
    QWidget window;
    CRawModuleSelector selector(&window);
    ASSERT_EQ(selector.Buttons().size(), 12);
    EXPECT_EQ(selector.width(), 370);
    for (const CRawModuleGroupButton* b : selector.Buttons())
        EXPECT_FALSE(b->icon().isNull()) << b->iGroup;
    // One button for all groups comes first, followed by the 11 groups, so group g sits at index g
    // + 1: index 6 holds group 5.
    EXPECT_EQ(selector.Buttons()[0]->iGroup, -1);
    EXPECT_EQ(selector.Buttons()[6]->iGroup, 5);

    // Every group but the colour filters holds an active item.
    for (int g : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10})
        RawContentAdd(RawModuleContent().activeGroups, g);
    QSignalSpy spy(&selector, &CRawModuleSelector::SigGroupSelected);
    testing::internal::CaptureStdout();
    selector.SelectAll();
    const std::string out = testing::internal::GetCapturedStdout();
    // Group 5 was left out of activeGroups above, so it is the one group reported and, further
    // down, the hidden button at index 6.
    EXPECT_EQ(out, "CRawModuleSelector::EnableSelectors() -> Disable selector: 5\n");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), -1);
    EXPECT_TRUE(selector.Buttons()[0]->isChecked());
    // The window is never shown, so isVisible() would be false for each button. isHidden() tells a
    // button that was hidden on purpose from one merely waiting for its parent.
    EXPECT_TRUE(selector.Buttons()[6]->isHidden());
    EXPECT_FALSE(selector.Buttons()[7]->isHidden());

    // A press reports the button's group, -1 for all groups.
    QTest::mousePress(selector.Buttons()[4], Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    // Only a press was sent, without a release, so the selection has to be reported on the press
    // itself.
    EXPECT_EQ(spy.back()[0].toInt(), 3);
    QTest::mousePress(selector.Buttons()[0], Qt::LeftButton);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.back()[0].toInt(), -1);
}

TEST_F(RawDescriptors, CategoryIconsResolve)
{
    GUI::UseProgramIconTheme();
    // fromTheme returns a null icon for a name it cannot find, so a misspelt or absent icon shows
    // up here by name.
    for (const char* name :
         {"Raw_Cat00_All", "Raw_Cat01_WhiteBalance", "Raw_Cat02_DeNoise", "Raw_Cat03_ColorBalance",
          "Raw_Cat04_Luminance", "Raw_Cat05_Detail", "Raw_Cat06_Color", "Raw_Cat07_Palette",
          "Raw_Cat08_Verzeichnung", "Raw_Cat09_General", "Raw_Cat10_FX", "Raw_Cat11_Colorfilter"})
        EXPECT_FALSE(QIcon::fromTheme(name).isNull()) << name;
}
