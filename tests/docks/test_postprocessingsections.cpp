#include "docks/hdrpostprocessingdock.h"

#include "docks/postprocessingdockhost.h"
#include "docks/presettiles.h"
#include "engine/core/settings.h"
#include "gui/hdrslider.h"
#include "looks/postprocessing.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

namespace
{
// The window and the preset tiles as the hidden sections see them: every call counted.
struct CountingHost : IPostProcessingDockHost
{
    // Registration is global and the destructor clears it whoever is registered, so two hosts must
    // not overlap: the death of the first would unregister the second.
    CountingHost() { SetPostProcessingDockHost(this); }
    ~CountingHost() override { SetPostProcessingDockHost(nullptr); }
    void updateCurrentPostProcessing() override { ++recalculations; }
    void stopPreviews() override { ++stops; }
    void refreshPreviews(bool) override { ++refreshes; }
    int recalculations = 0;
    int stops = 0;
    int refreshes = 0;
};

struct CountingTiles : IPresetTiles
{
    CountingTiles() { SetPresetTiles(this); }
    ~CountingTiles() override { SetPresetTiles(nullptr); }
    void setGreyScaleAll(float c, float s) override
    {
        ++greyCalls;
        grey = {c, s};
    }
    // The two middle colours are dropped and stored as 0, so a test can compare the first and
    // fourth colour of this look, but not the second or third.
    void setStructureDetectionAll(int type, float v0, float v1, float v2, float v3, float v4, bool show,
                                  std::uint32_t c0, std::uint32_t, std::uint32_t, std::uint32_t c3) override
    {
        look.SetStructureDetection(type, v0, v1, v2, v3, v4, show, c0, 0, 0, c3);
        ++structureCalls;
    }
    int greyCalls = 0;
    int structureCalls = 0;
    // -1 lies outside the 0 to 1 range of the slider values used here, so it can't be taken for a
    // value the dock sent.
    std::pair<float, float> grey{-1.0f, -1.0f};
    CPostProcessing look; // what a tile's look received last
};

struct AssistantFixture
{
    AssistantFixture()
        : dock(std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags()))
    {
    }
    // The dock gets the address of the fixture's look, so tests read the dock's writes straight
    // from its fields.
    void withLook() { dock->setPostProcessing(&look); }
    // Clears counters only. The last received grey values and look stay, so a test may still read
    // them afterwards.
    void resetCounts()
    {
        host.recalculations = host.stops = host.refreshes = 0;
        tiles.greyCalls = tiles.structureCalls = 0;
    }
    // A user's change of a slider: the value, then the announcement.
    static void move(HDRSlider* slider, float rel)
    {
        // Emitting by hand runs the connected slots before the call returns, which lets tests read
        // the counts on the next line.
        slider->setValueRel(rel);
        emit slider->valueUpdated();
    }

    // Members are built in this order and destroyed in reverse: host and tiles are registered
    // before the dock's constructor runs and stay registered until its destructor is done.
    TestSupport::FreshHome home;
    CountingHost host;
    CountingTiles tiles;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing look;
};
} // namespace

TEST(GreyConversion, FiltersSetBothSlidersAndRecalculateOnce)
{
    AssistantFixture f;
    f.withLook();
    // isHidden() reads the widget's own hidden flag and so works in a dock that is not shown,
    // where isVisible() would be false for every child.
    EXPECT_TRUE(f.dock->greyScaleGroupBox()->isHidden());
    EXPECT_FALSE(f.dock->farbfilterButton(0)->isEnabled());
    EXPECT_FLOAT_EQ(f.look.m_fGreyScaleColor, 0.5f) << "a new current look takes the dock's values";

    // Button, hue and strength as slider values, reset button enabled afterwards. The white button
    // equals the reset; choosing the filter already set runs the whole reaction again.
    const struct
    {
        int button, hue, strength;
        bool resetEnabled;
    } cases[] = {{2, 0, 100, true},   {3, 30, 100, true},  {4, 60, 100, true},  {5, 120, 100, true},
                 {6, 180, 100, true}, {7, 240, 100, true}, {8, 300, 100, true}, {8, 300, 100, true},
                 {1, 180, 0, false},  {2, 0, 100, true},   {0, 180, 0, false}};
    for (const auto& c : cases)
    {
        // Clearing per case makes the counts below mean one click: setting two sliders must still
        // end in one recalculation and one refresh.
        f.resetCounts();
        f.dock->farbfilterButton(c.button)->click();
        SCOPED_TRACE(c.button);
        EXPECT_EQ(f.dock->greyScaleColorSlider()->value(), c.hue);
        EXPECT_EQ(f.dock->greyScaleIntensitySlider()->value(), c.strength);
        EXPECT_EQ(f.dock->farbfilterButton(0)->isEnabled(), c.resetEnabled);
        EXPECT_EQ(f.host.recalculations, 1);
        EXPECT_EQ(f.host.stops, 1);
        EXPECT_EQ(f.host.refreshes, 1);
        EXPECT_EQ(f.tiles.greyCalls, 1);
        // Compared with the slider's own relative value, so that rounding to slider steps can't
        // cause a mismatch.
        EXPECT_FLOAT_EQ(f.look.m_fGreyScaleColor, f.dock->greyScaleColorSlider()->valueRel());
        EXPECT_FLOAT_EQ(f.look.m_fGreyScaleSaturation, f.dock->greyScaleIntensitySlider()->valueRel());
    }
}

TEST(GreyConversion, WithoutALookTheTilesStillChange)
{
    // withLook() is left out on purpose here: there is no look to recalculate, yet the previews
    // refresh and the tiles get both values.
    AssistantFixture f;
    f.move(f.dock->greyScaleIntensitySlider(), 0.5f);
    EXPECT_EQ(f.host.recalculations, 0);
    EXPECT_EQ(f.host.refreshes, 1);
    EXPECT_FLOAT_EQ(f.tiles.grey.first, 0.5f);
    EXPECT_FLOAT_EQ(f.tiles.grey.second, f.dock->greyScaleIntensitySlider()->valueRel());
    EXPECT_TRUE(f.dock->farbfilterButton(0)->isEnabled());
}

TEST(StructureDetection, EachTypeRemembersItsValues)
{
    AssistantFixture f;
    f.withLook();
    // The types share this slider widget. The same pointer shows another type's value after each
    // switch, so 0.3 must come back from the memory of type 1.
    HDRSlider* first = f.dock->structureSlider(0);
    f.dock->structureTypeButton(1)->click();
    f.move(first, 0.3f);
    f.dock->structureTypeButton(2)->click();
    EXPECT_FLOAT_EQ(first->valueRel(), 1.0f) << "type 2 starts from its own memory";
    f.dock->structureTypeButton(1)->click();
    EXPECT_FLOAT_EQ(first->valueRel(), 0.3f);
    EXPECT_EQ(f.dock->currentStructureType(), 1);

    // Reselecting the current type keeps it, brings back its memory and writes the shown values into
    // the memory of type 0.
    f.dock->structureZeroButton()->click();
    EXPECT_FLOAT_EQ(first->valueRel(), 0.0f);
    EXPECT_FLOAT_EQ(f.dock->structureTypeValues(1)[0], 0.3f) << "the zero button leaves the memory";
    f.dock->structureTypeButton(1)->click();
    EXPECT_TRUE(f.dock->structureTypeButton(1)->isChecked());
    EXPECT_EQ(f.dock->currentStructureType(), 1);
    EXPECT_FLOAT_EQ(first->valueRel(), 0.3f);
    EXPECT_FLOAT_EQ(f.dock->structureTypeValues(0)[0], 0.0f);
    EXPECT_EQ(f.tiles.look.m_iStructureType, 1);
}

TEST(StructureDetection, TypesShowTheirSlidersAndColours)
{
    AssistantFixture f;
    const struct
    {
        int type, sliders;
        std::uint32_t first, fourth;
    } cases[] = {{1, 4, 0x1FDF1F, 0xDF1FDF}, {7, 4, 0xDFDFDF, 0xDF1FDF},  {8, 3, 0xDF1F1F, 0x0F0F0F},
                 {9, 3, 0xDFDF7F, 0x0F0F0F}, {10, 3, 0xDF1F1F, 0x0F0F0F}, {0, 0, 0xFFFFFF, 0xFFFFFF}};
    // The display is switched on under type 1 so that the last case, type 0, has something to
    // switch off. The check after the loop relies on type 0 staying last.
    f.dock->setStructureType(1);
    f.dock->structureShowButton()->setChecked(true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        f.dock->setStructureType(c.type);
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            shown += f.dock->structureSlider(i)->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, c.sliders);
        EXPECT_EQ(f.dock->structureColor(0), c.first);
        EXPECT_EQ(f.dock->structureColor(3), c.fourth);
        EXPECT_EQ(f.dock->structureSmoothSlider()->isHidden(), c.type == 0);
        EXPECT_EQ(f.dock->structureShowButton()->isEnabled(), c.type != 0);
    }
    EXPECT_FALSE(f.dock->structureShowButton()->isChecked()) << "type 0 switches the detection display off";
    EXPECT_EQ(f.dock->structureSlider(0)->caption(), QStringLiteral("leer"));
    f.dock->setStructureType(11);
    EXPECT_EQ(f.dock->currentStructureType(), 0) << "no button is checked for a type beyond the table";
}

TEST(StructureDetection, ShowButtonRefreshesTheTilesOnlyWhenSwitchedOff)
{
    AssistantFixture f;
    f.withLook();
    f.dock->structureTypeButton(3)->click();
    // Choosing the type has already moved the counters, so they restart here and count the show
    // button alone.
    f.resetCounts();
    f.dock->structureShowButton()->click();
    EXPECT_TRUE(f.tiles.look.m_bStructureShow);
    EXPECT_EQ(f.tiles.look.m_iStructureType, 3);
    EXPECT_EQ(f.host.recalculations, 1);
    // Neither counter can go down, so a sum of 0 proves both are 0. The tiles do get the new look,
    // but their previews are not redrawn.
    EXPECT_EQ(f.host.stops + f.host.refreshes, 0);
    f.dock->structureShowButton()->click();
    EXPECT_FALSE(f.tiles.look.m_bStructureShow);
    // The counters were not cleared between the clicks: one recalculation for switching on plus
    // one for switching off.
    EXPECT_EQ(f.host.recalculations, 2);
    EXPECT_EQ(f.host.stops, 1);
    EXPECT_EQ(f.host.refreshes, 1);

    // The full button does nothing when every category is already full.
    f.resetCounts();
    f.dock->structureFullButton()->click();
    EXPECT_EQ(f.host.recalculations, 0);
}

TEST(LightEffect, ModeButtonsRecalculateOnlyOnAChange)
{
    AssistantFixture f;
    f.withLook();
    // This expects the global mode to be 0 at the start, which is why the test sets it back at its
    // end.
    EXPECT_EQ(MP_UI_GetToneMappingMultipleMode(), 0);
    EXPECT_TRUE(f.dock->tonemappingEdgeProtectSlider()->isHidden());

    // The mode is 0 already, so the click must leave the button checked and request nothing.
    f.dock->tonemappingModeButton(0)->click();
    EXPECT_TRUE(f.dock->tonemappingModeButton(0)->isChecked());
    EXPECT_EQ(f.host.recalculations, 0);
    EXPECT_EQ(f.host.refreshes, 0);

    f.dock->tonemappingModeButton(2)->click();
    EXPECT_EQ(MP_UI_GetToneMappingMultipleMode(), 2);
    EXPECT_FALSE(f.dock->tonemappingModeButton(0)->isChecked());
    EXPECT_EQ(f.host.recalculations, 1);
    EXPECT_EQ(f.host.stops, 1);
    EXPECT_EQ(f.host.refreshes, 1);

    f.resetCounts();
    f.move(f.dock->tonemappingEdgeProtectSlider(), 0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetEdgeProtectMul(), 0.4f);
    EXPECT_EQ(f.host.recalculations, 1);
    // Unlike a mode change, moving this slider recalculates without refreshing the previews.
    EXPECT_EQ(f.host.refreshes, 0);

    MP_UI_SetToneMappingMultipleMode(1);
    f.dock->showToneMappingMultipleMode();
    EXPECT_TRUE(f.dock->tonemappingModeButton(1)->isChecked());
    // No button stands for mode 7, so the display falls back to button 0.
    MP_UI_SetToneMappingMultipleMode(7);
    f.dock->showToneMappingMultipleMode();
    EXPECT_TRUE(f.dock->tonemappingModeButton(0)->isChecked());
    // The engine settings outlive the fixture; both go back to 0 for the tests that follow.
    MP_UI_SetToneMappingMultipleMode(0);
    MP_UI_SetEdgeProtection(0.0f);
}
