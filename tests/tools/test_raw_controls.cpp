// The RAW controls panel with a fake dialog: the controls it builds, what it offers for an image
// size, the value flow both ways, groups, defaults and presets, and the custom controls.
#include "tools/rawmodule/rawmodulecontrols.h"
#include "tools/rawmodule/rawmodulecustom.h"

#include "gui/combobox.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "gui/pushbuttons.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace
{
// The dialog as the panel sees it: records filled from the descriptor defaults.
class FakeOwner : public IRawModuleControlsOwner
{
public:
    // Slider defaults are given in display units and stored relative to their range: an exposure
    // of 0 on -10..10 becomes 0.5. Spin boxes start at 1.0, which they show as 255.
    FakeOwner() : values(nullptr), groups(nullptr)
    {
        const auto& sliders = values.Sliders();
        for (int i = 0; i < sliders.Count(); ++i)
        {
            const SRawModuleSliderDesc& d = sliders.At(i);
            *defaults.FloatValue(d.eValue) = GUI::IntToRel(d.iMinimum, d.iMaximum, d.iDefault);
        }
        for (int i = 0; i < values.SpinBoxes().Count(); ++i)
            *defaults.FloatValue(values.SpinBoxes().At(i).eValue) = 1.0f;
        for (int i = 0; i < values.CheckBoxes().Count(); ++i)
            *defaults.BoolValue(values.CheckBoxes().At(i).eValue) =
                values.CheckBoxes().At(i).bDefault ? 1 : 0;
        // Copied only after the three loops, so that the panel starts with nothing changed.
        current = defaults;
    }
    // Hands out the record itself: the panel writes straight into current, and the tests read and
    // alter the same object.
    SRawModuleData& CurrentValues() override { return current; }
    const SRawModuleData& DefaultValues() const override { return defaults; }
    const CRawModuleValueContainer& ValueContainer() const override { return values; }
    CRawModuleGroupData& GroupData() override { return groups; }
    QSize SeriesSize() const override { return size; }
    int PickMode() const override { return pickMode; }
    bool PreviewGridVisible() const override { return false; }

    CRawModuleValueContainer values;
    CRawModuleGroupData groups;
    SRawModuleData defaults, current;
    // Read by the panel to decide which controls are offered, so a test sets it before building
    // the panel.
    QSize size{1000, 800};
    // Does not follow the panel's pick signals; a test that needs picking to be active sets it by
    // hand.
    int pickMode = 0;
};

class RawControls : public testing::Test
{
protected:
    void SetUp() override
    {
        GUI::UseProgramIconTheme();
        // RawModuleContent() returns a reference to state shared by the whole process. It is saved
        // and emptied here so that one test's active groups do not reach the next.
        m_saved = RawModuleContent();
        RawModuleContent() = {};
    }
    void TearDown() override
    {
        // The window deletes the panel, which holds a plain pointer to the owner, so the owner has
        // to go last.
        window.reset();
        owner.reset();
        RawModuleContent() = m_saved;
    }

    // Builds the panel in a shown window; the dialog's answer to an update is a refresh.
    CRawModuleControls& Build(QSize size = {1000, 800})
    {
        owner = std::make_unique<FakeOwner>();
        owner->size = size;
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // The constructor prints its counts; the text is kept in build for the test that checks
        // them.
        testing::internal::CaptureStdout();
        // The window is the parent and deletes the panel.
        panel = new CRawModuleControls(window.get(), owner.get());
        build = testing::internal::GetCapturedStdout();
        layout->addWidget(panel);
        panel->SetResetValues(); // as the dialog does after it applied its defaults
        window->resize(380, 900);
        window->show();
        // The panel is also the context object, so the connection ends with it. Controls are
        // refreshed only if the flags ask for it, as decided by kUpdateControls.
        QObject::connect(panel, &CRawModuleControls::SigUpdate, panel,
                         [this](quint32 flags)
                         { panel->UpdateFromData(flags & CRawModuleControls::kUpdateControls); });
        // Follows show() because a hidden panel does not move its controls to the stored values.
        Refresh();
        return *panel;
    }
    // Discards what the update prints. GoogleTest allows one stdout capture at a time, so do not
    // call this between a CaptureStdout and its GetCapturedStdout.
    void Refresh()
    {
        testing::internal::CaptureStdout();
        panel->UpdateFromData(true);
        testing::internal::GetCapturedStdout();
    }
    // Null both when the item has no control and when its control is of another type, so a wrong T
    // looks like a missing item.
    template <typename T> T* Control(int item) { return dynamic_cast<T*>(panel->FindControl(item)); }

    std::unique_ptr<FakeOwner> owner;
    std::unique_ptr<QWidget> window;
    // Not owned; dangles as soon as window is reset.
    CRawModuleControls* panel = nullptr;
    std::string build;

private:
    SRawModuleContent m_saved;
};

// Groups list serials, not item ids, so pass the control's iSerial.
bool InAnyGroup(const CRawModuleControls& p, int serial)
{
    for (int g = 0; g < CRawModuleControls::kGroups; ++g)
        if (p.Group(g)->Serials().contains(serial)) return true;
    return false;
}
} // namespace

TEST_F(RawControls, BuildsEveryControlOnce)
{
    CRawModuleControls& p = Build();
    // The first four counts add up to 90 + 3 + 2 + 3 = 98, the number of available items in the
    // printed line checked below.
    EXPECT_EQ(p.Sliders().size(), 90);
    EXPECT_EQ(p.SpinBoxes().size(), 3);
    EXPECT_EQ(p.CheckBoxes().size(), 2);
    EXPECT_EQ(p.CustomControls().size(), 3);
    EXPECT_EQ(p.Seperators().size(), 32);
    EXPECT_EQ(p.Headlines().size(), 25);
    EXPECT_EQ(p.DefaultsButtons().size(), 10);
    // These have controls but belong to no group; item 24 further down is the counter-example.
    for (int item : {71, 1, 2, 3})
    {
        const CRawModuleControlBase* c = p.FindControl(item);
        ASSERT_NE(c, nullptr) << item;
        EXPECT_FALSE(InAnyGroup(p, c->iSerial)) << item;
    }
    EXPECT_TRUE(InAnyGroup(p, p.FindControl(24)->iSerial));
    // Item id and serial are different keys, and both lookups must lead to the same object.
    EXPECT_EQ(p.FindControlBySerial(p.FindControl(24)->iSerial), p.FindControl(24));
    EXPECT_EQ(p.FindControl(98), nullptr);
    // Items 98..105 have no descriptor: 98 of the 106 item ids have a control.
    EXPECT_NE(build.find("CRawModuleContentManagement() -> Available items: 98/106\n"), std::string::npos);
    EXPECT_NE(build.find("CRawModuleControls::EnableControls() -> Number of control seperators: 32\n"),
              std::string::npos);
}

TEST_F(RawControls, GeneratedControlsMarkAndSize)
{
    CRawModuleControls& p = Build();
    // Built at the minimum: a temperature slider starts marked, then shows the stored default.
    auto* temperature = Control<CRawModuleSlider>(0);
    ASSERT_NE(temperature, nullptr);
    // Built directly from the descriptor, without a panel to load the stored value into it, so the
    // starting state can be observed.
    CRawModuleSlider fresh(nullptr, 0, temperature->Desc);
    fresh.SetValueRel(0.0f, true);
    fresh.SetMarkNonDefault(true);
    // Only the default moves, to 5700; the slider itself stays at its minimum of 1000 and
    // therefore counts as changed.
    fresh.SetDefaultValueRel(GUI::IntToRel(1000, 14500, 5700));
    EXPECT_EQ(fresh.GetValue(), 1000);
    EXPECT_FALSE(fresh.IsDefault());
    EXPECT_EQ(temperature->GetValue(), 5700);
    EXPECT_TRUE(temperature->IsDefault());

    auto* red = Control<CRawModuleSpinBox>(1);
    ASSERT_NE(red, nullptr);
    // The stored default of 1.0 shown on the 0..255 scale.
    EXPECT_EQ(red->value(), 255);
    EXPECT_TRUE(red->IsDefault());
    red->SetValue(0, true);
    EXPECT_FALSE(red->IsDefault());

    CRawModuleLayoutControlSeperator lined(&p, 0, SRawModuleSeperatorDesc(6, true));
    CRawModuleLayoutControlSeperator plain(&p, 0, SRawModuleSeperatorDesc(6, false));
    // The same gap of 6 gives 13 with a line, which fits 2 * 6 + 1, and 6 without one.
    EXPECT_EQ(lined.height(), 13);
    EXPECT_EQ(plain.height(), 6);
    EXPECT_TRUE(lined.IsSeperator());
    EXPECT_FALSE(temperature->IsSeperator());
}

TEST_F(RawControls, SliderReleaseStoresItsPositionOnce)
{
    Build();
    auto* ev = Control<CRawModuleSlider>(24);
    // Created after Build, so updates from setting up the panel are not counted.
    QSignalSpy spy(panel, &CRawModuleControls::SigUpdate);
    testing::internal::CaptureStdout();
    ev->SetValue(1, true); // EV +1 on -10..10
    emit ev->SigControlFinished();
    // The stored value already equals the position, so no second SigUpdate may follow and the
    // picture is not computed again for nothing.
    emit ev->SigControlFinished(); // released where it already is
    testing::internal::GetCapturedStdout();
    // EV +1 lies 11 units above the minimum of a range 20 units wide: 11 / 20 = 0.55.
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eEXPOSE_EV), 11.0f / 20.0f);
    ASSERT_EQ(spy.count(), 1);
    // A changed value sends three flag bits, while the preview aids in RotateAndGridControls send
    // 4 alone.
    EXPECT_EQ(spy[0][0].toUInt(), 7u);
}

TEST_F(RawControls, ImageSizeDecidesWhatIsOffered)
{
    // The shorter side decides: 400 reaches the 250 that haze needs but not the 500 for banding,
    // although the other side is 3000.
    Build({400, 3000});
    EXPECT_TRUE(Control<CRawModuleSlider>(84)->bActive); // haze, from 250
    EXPECT_FALSE(Control<CRawModuleSlider>(9)->bActive); // banding, from 500
    EXPECT_TRUE(Control<CRawModuleSlider>(24)->bActive); // for every image
    // Build replaces the owner before the window, so a second Build in one test first has to
    // remove the old panel, which still points to the old owner.
    window.reset();
    owner.reset();

    Build({0, 0}); // no series
    EXPECT_FALSE(Control<CRawModuleSlider>(5)->bActive);
    EXPECT_TRUE(Control<CRawModuleSlider>(11)->bActive);
    auto* quality = Control<CRawModuleSlider>(5);
    testing::internal::CaptureStdout();
    // An inactive control refuses to be shown, so code that shows a whole group cannot bring it
    // back by accident.
    quality->setVisible(true);
    const std::string out = testing::internal::GetCapturedStdout();
    // isHidden() asks about the control's own state; isVisible() would also be false because of a
    // hidden parent.
    EXPECT_TRUE(quality->isHidden());
    EXPECT_EQ(out, "CRawModuleControl::setVisible() -> Hide control " + std::to_string(quality->iSerial) +
                       " since it's not active.\n");
    EXPECT_FALSE(RawModuleContent().activeGroups.contains(4)); // nothing of "Detail" without an image
}

TEST_F(RawControls, GroupsSelectionAndOpening)
{
    CRawModuleControls& p = Build();
    // One category alone: shown, open, without arrow.
    p.OnGroupSelected(3);
    for (int g = 0; g < CRawModuleControls::kGroups; ++g)
        EXPECT_EQ(p.Group(g)->isVisible(), g == 3) << g;
    EXPECT_TRUE(p.Group(3)->IsOpened());
    EXPECT_TRUE(p.Group(3)->ArrowLabel()->isHidden());

    // All groups: exactly the changed ones open.
    *owner->current.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.6f;
    *owner->current.FloatValue(SRawModuleData::eFX_SEPIA) = 0.3f;
    // -1 stands for all groups. Exposure was set to 0.6 against a default of 0.5 in group 3, and
    // sepia was changed in group 9, so these two must open.
    p.OnGroupSelected(-1);
    for (int g = 0; g < CRawModuleControls::kGroups; ++g)
    {
        EXPECT_EQ(p.Group(g)->isVisible(), g != 5) << g; // the colour filters offer nothing
        if (g != 5)
        {
            EXPECT_EQ(p.Group(g)->IsOpened(), g == 3 || g == 9) << g;
        }
    }
    EXPECT_TRUE(p.Group(3)->IsChanged());
    EXPECT_TRUE(p.DefaultsButtons()[3]->isEnabled());
    EXPECT_FALSE(p.DefaultsButtons()[0]->isEnabled());
    EXPECT_EQ(p.PresetBoxes()[3]->currentData().toInt(), int(CRawModuleGroupData::eUser));
    // Group 0 was not touched, so its preset box keeps showing the defaults while that of group 3
    // has switched to user settings.
    EXPECT_EQ(p.PresetBoxes()[0]->currentData().toInt(), int(CRawModuleGroupData::eDefaults));

    // The group's defaults after "Ja".
    {
        // Must be in place before OnGroupDefaults, whose question is modal and would otherwise
        // wait for a click. The button is found by role, so its label does not matter.
        GUI::ScopedModalHook yes([](QDialog& box)
                                 { return GUI::ClickMessageBoxButton(box, QMessageBox::YesRole); });
        testing::internal::CaptureStdout();
        p.OnGroupDefaults(3);
        testing::internal::GetCapturedStdout();
    }
    // Back at the middle of the range, which is EV 0.
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eEXPOSE_EV), 0.5f);
    EXPECT_FALSE(p.Group(3)->IsChanged());
    EXPECT_FALSE(p.DefaultsButtons()[3]->isEnabled());
    EXPECT_EQ(p.PresetBoxes()[3]->currentData().toInt(), int(CRawModuleGroupData::eDefaults));

    // Hidden: nothing moves, the flag is cleared all the same.
    QObject::disconnect(panel, &CRawModuleControls::SigUpdate, panel, nullptr);
    auto* sepia = Control<CRawModuleSlider>(90);
    testing::internal::CaptureStdout();
    sepia->SetValue(70, true);
    emit sepia->SigControlFinished();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(p.ValuesChanged());
    window->hide();
    *owner->current.FloatValue(SRawModuleData::eFX_SEPIA) = 0.1f;
    p.UpdateFromData(true);
    // The stored value is now 0.1, yet the slider keeps its 70: hidden controls are not updated.
    EXPECT_EQ(sepia->GetValue(), 70);
    EXPECT_FALSE(p.ValuesChanged());
}

TEST_F(RawControls, DecliningAPresetKeepsOwnSettings)
{
    // Does by hand what Build does, because Build creates its own owner and leaves no room to add
    // a preset before the panel reads the groups.
    owner = nullptr;
    // A group with one section preset, added before the panel is built.
    auto fake = std::make_unique<FakeOwner>();
    SRawModuleGroupPreset preset;
    // Starts from the full defaults and differs in contrast alone, so applying it would also put
    // the exposure back to its default.
    preset.data = fake->defaults;
    *preset.data.FloatValue(SRawModuleData::eEXPOSE_CONTRAST) = 0.9f;
    preset.strCaption = "Test";
    fake->groups.Presets(3).append(preset);
    // Moved before the panel is built, so that the panel gets the address the owner keeps; fake is
    // empty from here on.
    owner = std::move(fake);
    window = std::make_unique<QWidget>();
    testing::internal::CaptureStdout();
    panel = new CRawModuleControls(window.get(), owner.get());
    new QVBoxLayout(window.get());
    window->layout()->addWidget(panel);
    window->show();
    QObject::connect(panel, &CRawModuleControls::SigUpdate, panel,
                     [this](quint32 flags)
                     { panel->UpdateFromData(flags & CRawModuleControls::kUpdateControls); });
    *owner->current.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.6f; // own settings in "Belichtung"
    // Lets the panel notice the exposure set directly in the record; only then does the box stand
    // on user settings.
    panel->UpdateFromData(true);
    GUI::CComboBox* box = panel->PresetBoxes()[3];
    // A precondition: the question about losing own settings makes sense only from this state, so
    // the test stops if it does not hold.
    ASSERT_EQ(box->currentData().toInt(), int(CRawModuleGroupData::eUser));
    {
        GUI::ScopedModalHook no([](QDialog& b)
                                { return GUI::ClickMessageBoxButton(b, QMessageBox::NoRole); });
        // Selects by the entry's data, not by its row, so other entries in the box do not matter.
        box->setCurrentIndex(box->findData(0));
    }
    testing::internal::GetCapturedStdout();
    // Neither side of the preset may leak through: exposure keeps its 0.6 and contrast its 0.5
    // instead of the preset's 0.9.
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eEXPOSE_EV), 0.6f);
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eEXPOSE_CONTRAST), 0.5f);
    // Declining also has to undo the selection made in the box.
    EXPECT_EQ(box->currentData().toInt(), int(CRawModuleGroupData::eUser));
}

TEST_F(RawControls, ColourPicker)
{
    Build();
    auto* picker = Control<CRawModuleColorPicker>(4);
    ASSERT_NE(picker, nullptr);
    // Shows the group with the picker, so the clicks below reach a visible button.
    panel->OnGroupSelected(0);
    EXPECT_FALSE(picker->ResetButton()->isEnabled()); // all three at their reset values
    QSignalSpy update(panel, &CRawModuleControls::SigUpdate);
    testing::internal::CaptureStdout();
    panel->OnSetColor(QColor(200, 100, 50));
    testing::internal::GetCapturedStdout();
    // Each channel is stored as its 8-bit value divided by 255, so 200 becomes about 0.784.
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eWHITEBALANCE_RED), 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eWHITEBALANCE_GREEN), 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(*owner->current.FloatValue(SRawModuleData::eWHITEBALANCE_BLUE), 50.0f / 255.0f);
    EXPECT_EQ(picker->ShownColor(), QColor(200, 100, 50));
    EXPECT_TRUE(picker->ResetButton()->isEnabled());

    QSignalSpy pick(panel, &CRawModuleControls::SigPickColor);
    // The button toggles: the first click asks for picking, the second ends it.
    QTest::mouseClick(picker->PipetteButton(), Qt::LeftButton);
    QTest::mouseClick(picker->PipetteButton(), Qt::LeftButton);
    ASSERT_EQ(pick.count(), 2);
    EXPECT_TRUE(pick[0][0].toBool());
    EXPECT_FALSE(pick[1][0].toBool());
    // Starts picking a third time, so that there is something for the panel to end.
    QTest::mouseClick(picker->PipetteButton(), Qt::LeftButton);
    // Created after that click, so it would catch only a signal sent in reply to the panel.
    QSignalSpy own(picker, &CRawModuleColorPicker::SigPickColor);
    emit panel->SigPickColor(false); // the panel ends picking: unchecked, nothing emitted
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(own.count(), 0);
}

TEST_F(RawControls, RotateAndGridControls)
{
    Build();
    auto* rotate = Control<CRawModuleRotatePicker>(72);
    auto* grid = Control<CRawModuleGridControl>(68);
    ASSERT_NE(rotate, nullptr);
    ASSERT_NE(grid, nullptr);
    panel->OnGroupSelected(8);
    // A full copy, so that a change to any value the comparison covers would show up.
    const SRawModuleData before = owner->current;
    QSignalSpy update(panel, &CRawModuleControls::SigUpdate);
    testing::internal::CaptureStdout();
    QTest::mouseClick(rotate->CircleButton(), Qt::LeftButton);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(update.count(), 1);
    // Only the preview needs redrawing; the line below confirms that the image values are
    // untouched.
    EXPECT_EQ(update[0][0].toUInt(), 4u);
    EXPECT_TRUE(owner->current.IsEqual(before));

    update.clear();
    QTest::mouseClick(grid->GridButton(), Qt::LeftButton);
    // One click and two steps give three updates, so steps are not merged into one.
    grid->SizeSlider()->SingleStepPlus();
    grid->SizeSlider()->SingleStepPlus();
    ASSERT_EQ(update.count(), 3);
    for (const auto& call : update)
        EXPECT_EQ(call[0].toUInt(), 4u);
    // Kept in the control itself, not read from the owner's values.
    EXPECT_GT(grid->fSize, 0.5f);

    // A width of 2560 is not enough for the thicker line: with a height of 1080 it stays at 1,
    // with 1440 it becomes 3.
    for (const auto& [w, h, width] : {std::tuple{1920, 1080, 1}, {2560, 1440, 3}, {2560, 1080, 1}})
        EXPECT_EQ(CRawModuleRotatePicker::LineWidthFor(QSize(w, h)), width) << w << "x" << h;

    // Escape acts only while picking.
    EXPECT_FALSE(panel->EscapeShortcut()->isEnabled());
    QSignalSpy pick(panel, &CRawModuleControls::SigPickRotate);
    panel->OnPickRotate(true);
    EXPECT_TRUE(panel->EscapeShortcut()->isEnabled());
    // The fake owner does not react to the pick signal, so the mode that the abort reads is set
    // here.
    owner->pickMode = 3;
    // Emitted directly, which spares the test from depending on keyboard focus.
    emit panel->EscapeShortcut()->activated();
    // The first signal came from OnPickRotate(true), the second, with false, from Escape.
    ASSERT_EQ(pick.count(), 2);
    EXPECT_FALSE(pick[1][0].toBool());
    owner->pickMode = 0;
    // With no pick mode active an abort must stay silent, so the count remains 2.
    panel->OnAbort();
    EXPECT_EQ(pick.count(), 2);
}

// Under Xvfb: the panel for a 1000 × 800 series with the exposure changed; the picture is kept
// when VELORIN_RAW_PANEL_SHOT names a file.
TEST_F(RawControls, Screenshot)
{
    CRawModuleControls& p = Build();
    *owner->current.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.6f;
    p.OnGroupSelected(-1);
    // Lets pending layout and opened groups settle before the picture is taken.
    QApplication::processEvents();
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(Control<CRawModuleSlider>(24)->IsDefault());
    // An unset and an empty variable are treated alike, and nothing is written then.
    if (const QByteArray path = qgetenv("VELORIN_RAW_PANEL_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
