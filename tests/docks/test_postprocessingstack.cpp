/*
 * Checks that the list of chosen effects, the records in the look and the controls on the effect
 * pages stay in step. Tests put records into the fixture's look and hand it to the dock with
 * setPostProcessing(), which fills the list. From then on, changes to rows or page controls must
 * show up in the records and, where the result changes, as update requests counted by the host.
 * The record of the selected row supplies the values its page shows. Records edited directly reach
 * the widgets only after a call such as selectOperator() or updateStackItemIcons().
 */
#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"
#include "services/programsettings.h"
#include "support/safety_queries.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace
{
// Stands in for the window. It logs the sample rate at every update, because the animation test
// must see which rate each frame ran with, long after the engine value has been restored.
class CountingHost : public IPostProcessingDockHost
{
public:
    CountingHost() { SetPostProcessingDockHost(this); }
    ~CountingHost() override { SetPostProcessingDockHost(nullptr); }
    void updateCurrentPostProcessing() override
    {
        ++updates;
        sampleRates << MP_UI_GetSampleRate();
        // Runs inside the dock's own update request, with the count already raised, so the first
        // call gets 1. A test uses it to step into an animation that would otherwise finish before
        // click() returns.
        if (onUpdate) onUpdate(updates);
    }
    // Adds up per counter name; a name not yet in the map starts at 0.
    void recordStatistic(const QString& counter, int value) override { statistics[counter] += value; }
    int chooseGradientPreset() override { return preset; }
    int updates = 0;
    // -1 means the preset window was closed without a choice.
    int preset = -1;
    QList<float> sampleRates;
    QMap<QString, int> statistics;
    std::function<void(int)> onUpdate;
};

// A dock with the built-in effects and a look whose records name effects by display name; the
// records carry no entries, as a preset written before the page had controls.
struct StackFixture
{
    StackFixture()
    {
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags());
    }
    // Linear search by display name. add() passes the result straight on as an index, so its
    // callers must name an effect that exists; -1 is not caught there.
    int effect(const QString& name) const
    {
        for (int i = 0; i < dock->effectCount(); ++i)
            if (dock->effectDefinition(i).sName == name) return i;
        return -1;
    }
    // Copies the definition into the look only. The dock learns of the new record with the next
    // setPostProcessing().
    void add(const QString& name, bool active = true)
    {
        SPostProcessingOperator record = dock->effectDefinition(effect(name));
        record.bActive = active;
        look.m_vOperators.append(record);
    }
    QListWidget* stack() const { return dock->operatorListWidget(); }
    bool checked(int row) const { return stack()->item(row)->checkState() == Qt::Checked; }

    // The host must come before the dock: it is then registered when the dock is built and still
    // registered when the dock is destroyed.
    TestSupport::FreshHome home;
    CountingHost host;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing look;
};
} // namespace

TEST(PostProcessingStack, LookBecomesTheStack)
{
    StackFixture f;
    // Expert mode comes first, so that hidden pages can only be due to the empty stack.
    f.dock->expertModeButton()->click();
    f.dock->setPostProcessing(&f.look);
    EXPECT_EQ(f.stack()->count(), 0);
    EXPECT_TRUE(f.dock->effectPagesWidget()->isHidden()) << "an empty stack hides the pages in expert mode";

    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Farbtemperatur"), false);
    SPostProcessingOperator unknown = f.dock->effectDefinition(0);
    // Id and name are both replaced, so neither can lead back to the definition this record was
    // copied from.
    unknown.uiId = 12345u;
    unknown.sName = QStringLiteral("alt");
    f.look.m_vOperators.insert(1, unknown);
    f.dock->setPostProcessing(&f.look);

    ASSERT_EQ(f.stack()->count(), 3);
    EXPECT_EQ(f.stack()->item(1)->text(), f.dock->effectDefinition(0).sName) << "unknown id shows effect 0";
    EXPECT_EQ(f.look.m_vOperators[1].sName, f.dock->effectDefinition(0).sName);
    EXPECT_TRUE(f.checked(0));
    EXPECT_TRUE(f.checked(1));
    EXPECT_FALSE(f.checked(2));
    // Filling the rows sets their check boxes too. A count of 0 shows that loading a look is not
    // mistaken for a change by the user.
    EXPECT_EQ(f.host.updates, 0);
    EXPECT_FALSE(f.look.m_bRecalcNeeded);
    EXPECT_EQ(f.stack()->currentRow(), 0);
    // Pages are indexed like effects, so the index of the effect is also that of its page.
    EXPECT_EQ(f.dock->effectPagesWidget()->currentIndex(), f.effect(QStringLiteral("Aura")));
    EXPECT_FALSE(f.dock->effectPagesWidget()->isHidden());
    // Two of three: Aura and the unknown record are active, Farbtemperatur was added inactive.
    EXPECT_EQ(f.dock->operatorGroupBox()->title(), QStringLiteral("gewählte Filter (2/3)"));
}

TEST(PostProcessingStack, OlderRecordsGetThePageDefaultsForMissingEntries)
{
    StackFixture f;
    f.add(QStringLiteral("Farbtemperatur"));
    // The record gets its first entry only. The page has four, so entries 1 to 3 must be filled
    // from the page's defaults.
    SPostProcessingParameter slider;
    slider.pfValues[0] = 0.25f;
    f.look.m_vOperators[0].Parameters.append(slider);
    f.dock->setPostProcessing(&f.look);

    const SEffectPage& page = f.dock->effectPage(f.effect(QStringLiteral("Farbtemperatur")));
    const SPostProcessingOperator& record = f.look.m_vOperators[0];
    // ASSERT, as the lines below index up to entry 2 and would read past a shorter list.
    ASSERT_EQ(record.Parameters.size(), page.entryCount());
    ASSERT_EQ(record.Parameters.size(), 4);
    EXPECT_FLOAT_EQ(record.Parameters[0].pfValues[0], 0.25f) << "existing entries are kept";
    EXPECT_NEAR(page.sliders[0]->valueRel(), 0.25f, 0.001f);
    EXPECT_EQ(record.Parameters[2].eType, eCOMBO);
    // In a blend entry, value 0 is the mode and value 1 the opacity in percent.
    EXPECT_FLOAT_EQ(record.Parameters[2].pfValues[1], 100.0f);
    // The picker gets no length, so the buffer has the full 256 values, although a spline uses
    // just the first 12.
    f32 stored[256];
    page.splinePickers[0]->getStoredPoints(stored);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(record.Parameters[1].pfValues[i], stored[i]);
    // Normal blending and an empty geometry set no flag.
    EXPECT_EQ(f.look.GetOperatorMaskFlags(0), 0);
}

TEST(PostProcessingStack, CheckBoxesRequestOnlyRealChanges)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Polfilter"));
    f.dock->setPostProcessing(&f.look);

    f.stack()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);
    EXPECT_FALSE(f.look.m_vOperators[1].bActive);
    // A list widget reports text, icon and check state changes through the same itemChanged
    // signal. The dock has to compare the check state with the record, or each icon refresh would
    // start a recalculation.
    f.stack()->item(1)->setText(QStringLiteral("anders"));
    f.dock->updateStackItemIcons();
    f.stack()->item(0)->setIcon(QIcon());
    EXPECT_EQ(f.host.updates, 1) << "text and icon changes request nothing";
}

TEST(PostProcessingStack, StackButtonsSwitchRowsAndRecords)
{
    StackFixture f;
    for (const char* name : {"Aura", "Polfilter", "Farbdynamik", "Farbtemperatur"})
        f.add(QString::fromUtf8(name), false);
    f.dock->setPostProcessing(&f.look);
    // Loading the look makes row 0 current; clearing the selection sets up the case where nothing
    // is selected.
    f.stack()->clearSelection();
    // Finds a button by part of its tooltip and returns the first match. The phrases must be long
    // enough to be unique: "aktivieren" alone would also match "deaktivieren". Without a match the
    // result is null and the click below it would crash.
    auto button = [&f](const char* icon)
    {
        for (QPushButton* b : f.dock->operatorGroupBox()->findChildren<QPushButton*>())
            if (b->toolTip().contains(QString::fromUtf8(icon))) return b;
        // The cast gives both return statements the same type, which the lambda's deduced return
        // type requires.
        return static_cast<QPushButton*>(nullptr);
    };
    // Returns the check states and, on the way, compares each row with its record, so every call
    // also tests that list and look agree.
    auto states = [&f]
    {
        QList<bool> rows;
        for (int i = 0; i < f.stack()->count(); ++i)
        {
            EXPECT_EQ(f.checked(i), f.look.m_vOperators[i].bActive);
            rows << f.checked(i);
        }
        return rows;
    };
    button("bis zum selektierten")->click();
    EXPECT_EQ(states(), QList<bool>({true, false, false, false})) << "no selection: row 0 only";
    EXPECT_EQ(f.host.updates, 1);
    // The selection stays on row 2 for the clicks that follow.
    f.stack()->item(2)->setSelected(true);
    button("bis zum selektierten")->click();
    EXPECT_EQ(states(), QList<bool>({true, true, true, false}));
    button("nur selektierten")->click();
    EXPECT_EQ(states(), QList<bool>({false, false, true, false}));
    button("alle gewählten Filter aktivieren")->click();
    EXPECT_EQ(states(), QList<bool>({true, true, true, true}));
    button("alle gewählten Filter deaktivieren")->click();
    EXPECT_EQ(states(), QList<bool>({false, false, false, false}));
    // Five clicks give five updates, however many rows each one changes: activating all switches
    // three rows here and still requests once.
    EXPECT_EQ(f.host.updates, 5);
    EXPECT_EQ(f.dock->operatorGroupBox()->title(), QStringLiteral("gewählte Filter (0/4)"));
}

TEST(PostProcessingStack, RemoveAllAsksOnlyWithTheSafetyOption)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Polfilter"));
    f.dock->setPostProcessing(&f.look);
    int asked = 0;
    // Builds a hook that counts the question and presses the button of the given role. The counter
    // is captured by reference, so it must outlive the hooks.
    auto answer = [&asked](QMessageBox::ButtonRole role)
    {
        return [&asked, role](QDialog& box)
        {
            ++asked;
            return GUI::ClickMessageBoxButton(box, role);
        };
    };
    {
        // Option and hook last until the end of the block, so the second block starts without the
        // first answer.
        TestSupport::SafetyQueries on(true);
        GUI::ScopedModalHook no(answer(QMessageBox::NoRole));
        f.dock->removeAllOperators();
        EXPECT_EQ(asked, 1);
        // Answering "no" must leave list, look and update count as they were.
        EXPECT_EQ(f.stack()->count(), 2);
        EXPECT_EQ(f.look.m_vOperators.size(), 2);
        EXPECT_EQ(f.host.updates, 0);
    }
    {
        TestSupport::SafetyQueries off(false);
        // The hook is installed although no question is expected: an unwanted one would be
        // answered and raise the counter, so the check below would catch it.
        GUI::ScopedModalHook yes(answer(QMessageBox::YesRole));
        f.dock->removeAllOperators();
        EXPECT_EQ(asked, 1) << "without the option nothing is asked";
    }
    EXPECT_EQ(f.stack()->count(), 0);
    EXPECT_TRUE(f.look.m_vOperators.isEmpty());
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);

    // The single-row slots leave stack and look alone.
    f.add(QStringLiteral("Aura"));
    f.dock->setPostProcessing(&f.look);
    EXPECT_EQ(f.dock->addNewOperator(f.dock->effectItem(0)), nullptr);
    EXPECT_EQ(f.dock->copyOperator(f.stack()->item(0)), nullptr);
    f.dock->removeOperator(f.stack()->item(0));
    EXPECT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.look.m_vOperators.size(), 1);
}

TEST(PostProcessingStack, ResetWritesThePageDefaults)
{
    StackFixture f;
    // Both rows use the same effect and so share one page. Row 0 is inactive and row 1 active, to
    // show which reset requests an update.
    f.add(QStringLiteral("Aura"), false);
    f.add(QStringLiteral("Aura"));
    f.dock->setPostProcessing(&f.look);
    const SEffectPage& page = f.dock->effectPage(f.effect(QStringLiteral("Aura")));
    for (int row : {0, 1})
    {
        f.dock->selectOperator(row);
        SPostProcessingOperator& record = f.look.m_vOperators[row];
        record.Parameters[0].pfValues[0] = 0.9f;
        record.Parameters[3].pfValues[0] = 37.0f;
        record.Parameters[3].pfValues[1] = 40.0f;
        // The record was changed behind the dock's back; selecting the row again loads its values
        // into the page. That proves the page showed 37 and 40 before the reset.
        f.dock->selectOperator(row);
        EXPECT_EQ(page.comboBoxes[0]->currentData().toInt(), 37);
        EXPECT_DOUBLE_EQ(page.opacitySpinBoxes[0]->value(), 40.0);
        f.dock->resetOperator(f.stack()->item(row));
        EXPECT_FLOAT_EQ(record.Parameters[0].pfValues[0], page.sliders[0]->defaultValueRel());
        // The tolerance covers one slider step of a hundredth.
        EXPECT_NEAR(page.sliders[0]->valueRel(), 0.2f, 0.011f);
        EXPECT_FLOAT_EQ(record.Parameters[3].pfValues[0], 0.0f);
        EXPECT_FLOAT_EQ(record.Parameters[3].pfValues[1], 100.0f);
        EXPECT_EQ(page.comboBoxes[0]->currentIndex(), 0);
        // The count never restarts in the loop: row 0 is unchecked and leaves it at 0, row 1
        // raises it to 1.
        EXPECT_EQ(f.host.updates, row) << "only the checked row requests";
    }
}

TEST(PostProcessingStack, ReorderFollowsTheStackOrderRecord)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Polfilter"), false);
    f.add(QStringLiteral("Farbdynamik"));
    f.dock->setPostProcessing(&f.look);
    // takeItem() hands the item over to the caller and insertItem() gives it back to the list, so
    // nothing has to be deleted here.
    QListWidgetItem* moved = f.stack()->takeItem(2);
    f.stack()->insertItem(0, moved);
    f.stack()->setCurrentRow(0);
    // For each new position this holds the old one: {2, 0, 1} puts old row 2 (Farbdynamik) first,
    // then old 0 (Aura), then old 1 (Polfilter). It must match the move made above.
    g_vStackOrder = {2, 0, 1};
    // Moving rows and setting the current one may already have requested updates, so the count is
    // taken directly before the signal.
    const int before = f.host.updates;
    emit qobject_cast<_QListWidget*>(f.stack())->orderChanged();
    ASSERT_EQ(f.look.m_vOperators.size(), 3);
    EXPECT_EQ(f.look.m_vOperators[0].sName, QStringLiteral("Farbdynamik"));
    EXPECT_EQ(f.look.m_vOperators[1].sName, QStringLiteral("Aura"));
    // The inactive state travels with its record: Polfilter is now last.
    EXPECT_FALSE(f.look.m_vOperators[2].bActive);
    EXPECT_EQ(f.host.updates, before + 1) << "the current row is checked";
}

TEST(PostProcessingStack, RowIconsFollowBlendModeAndGeometry)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.dock->setPostProcessing(&f.look);
    QListWidgetItem* row = f.stack()->item(0);
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: normal")));
    f.look.m_vOperators[0].Parameters[3].pfValues[0] = 38.0f;
    f.look.m_vOperators[0].Parameters[4].pfValues[0] = 1.0f;
    // 0x80 is the geometry bit, which appears alone in the preset test below, where the blend mode
    // is normal. The other bits, 0x03, come from blend mode 38.
    EXPECT_EQ(f.look.GetOperatorMaskFlags(0), 0x83);
    // Writing to the record doesn't notify the dock; the tooltip follows with this call.
    f.dock->updateStackItemIcons();
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: aktiv")));
    f.dock->updateStackItemIcon(row, 0xFFFF);
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: nicht verfügbar")));
    // A null row must be accepted without a crash.
    f.dock->updateStackItemIcon(nullptr, 0);
}

// ---------------------------------------------------------------------------------------------
// Page controls into the selected record

namespace
{
// A look of one Farbtemperatur row (slider, spline, combo, geometry), selected.
struct BindingFixture : StackFixture
{
    BindingFixture()
    {
        add(QStringLiteral("Farbtemperatur"));
        dock->setPostProcessing(&look);
        // Cleared last, so that a flag seen in a test comes from the test's own action.
        look.m_bRecalcNeeded = false;
    }
    const SEffectPage& page() const { return dock->effectPage(effect(QStringLiteral("Farbtemperatur"))); }
    // Points into the record of row 0. Calling it anew for each access avoids keeping a pointer
    // that a change of the list could leave dangling.
    float* entry(int k) { return look.m_vOperators[0].Parameters[k].pfValues; }
};
} // namespace

TEST(PostProcessingBinding, SliderChangesBelowTheThresholdOnlyUpdate)
{
    BindingFixture f;
    HDRSlider* slider = f.page().sliders[0];
    // One step is about 0.00007 in relative terms, a real change that still lies below the
    // threshold for marking the look.
    const float step = 1.0f / 13500.0f; // one kelvin of 1000..14500
    slider->setValueRel(f.entry(0)[0] + step);
    emit slider->valueUpdated();
    EXPECT_FLOAT_EQ(f.entry(0)[0], slider->valueRel());
    EXPECT_FALSE(f.look.m_bRecalcNeeded);
    EXPECT_EQ(f.host.updates, 1) << "a checked row still updates";
    // A jump to 0.9 is far above the threshold, so the look is marked as well.
    slider->setValueRel(0.9f);
    emit slider->valueUpdated();
    EXPECT_TRUE(f.look.m_bRecalcNeeded);
    EXPECT_EQ(f.host.updates, 2);

    f.stack()->item(0)->setCheckState(Qt::Unchecked);
    // Unchecking the row is a change that marks the look itself, so the flag is cleared after it,
    // not before.
    f.look.m_bRecalcNeeded = false;
    const int updates = f.host.updates;
    slider->setValueRel(0.1f);
    emit slider->valueUpdated();
    EXPECT_FLOAT_EQ(f.entry(0)[0], slider->valueRel()) << "an unchecked row is written";
    EXPECT_FALSE(f.look.m_bRecalcNeeded);
    EXPECT_EQ(f.host.updates, updates);
}

TEST(PostProcessingBinding, BlendModeAndOpacity)
{
    BindingFixture f;
    GUI::CComboBox* combo = f.page().comboBoxes[0];
    GUI::CDoubleSpinBox* opacity = f.page().opacitySpinBoxes[0];
    // Mode 37 is the item's data, not its row, so the row is looked up first.
    combo->setCurrentIndex(combo->findData(37));
    EXPECT_FLOAT_EQ(f.entry(2)[0], 37.0f);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);
    EXPECT_TRUE(f.stack()->item(0)->toolTip().contains(QStringLiteral("Layer Effekt: aktiv")))
        << "the row icon follows the blend mode at once";

    f.look.m_bRecalcNeeded = false;
    // The record now differs from the spin box by 0.0005. The signal is emitted by hand, because
    // setting the box to the 100 it already shows would emit nothing.
    f.entry(2)[1] = 100.0005f;
    emit opacity->valueChanged(100.0);
    EXPECT_FLOAT_EQ(f.entry(2)[1], 100.0f) << "written";
    EXPECT_FALSE(f.look.m_bRecalcNeeded) << "below 0.001 marks nothing";

    // During a calculation the change is dropped: the box shows 50 while the record keeps 100.
    MP_UI_SetCalculationRunning(1);
    opacity->setValue(50.0);
    MP_UI_SetCalculationRunning(0);
    EXPECT_FLOAT_EQ(f.entry(2)[1], 100.0f) << "lost while a calculation runs";
    EXPECT_FALSE(f.look.m_bRecalcNeeded);
    // 60 and not 50 again: the box already shows 50, so a second setValue(50) would emit no signal
    // and test nothing.
    opacity->setValue(60.0);
    EXPECT_FLOAT_EQ(f.entry(2)[1], 60.0f);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);
}

TEST(PostProcessingBinding, PickersCompareTheirKindsValues)
{
    BindingFixture f;
    struct Case
    {
        int entry;
        HDRPositionPicker* picker;
        int unseen; // a value index that is copied but not compared; -1: none
        int seen;
    } cases[] = {{1, f.page().splinePickers[0], 12, 11}, {3, f.page().geometryPickers[0], -1, 255}};
    for (const Case& c : cases)
    {
        f32 now[256];
        c.picker->getPoints(now);
        if (c.unseen >= 0)
        {
            f.look.m_bRecalcNeeded = false;
            // A difference of 1 would exceed any small tolerance, so a flag that stays clear
            // proves this index is not compared, while the value is still copied.
            f.entry(c.entry)[c.unseen] = now[c.unseen] + 1.0f;
            emit c.picker->valueUpdated();
            EXPECT_FALSE(f.look.m_bRecalcNeeded) << c.entry;
            EXPECT_FLOAT_EQ(f.entry(c.entry)[c.unseen], now[c.unseen]);
        }
        f.look.m_bRecalcNeeded = false;
        // NaN is unequal to every number, yet a test such as "difference above a limit" is false
        // for it. The comparison must count it as a change, or a record holding NaN would not be
        // marked.
        f.entry(c.entry)[c.seen] = std::nanf("");
        emit c.picker->valueUpdated();
        EXPECT_TRUE(f.look.m_bRecalcNeeded) << c.entry;
        EXPECT_FLOAT_EQ(f.entry(c.entry)[c.seen], now[c.seen]);
    }
    // A control of another page changes nothing.
    const int updates = f.host.updates;
    // effectPage() builds the Aura page, but the selected row is Farbtemperatur, so the signal
    // belongs to no selected record.
    emit f.dock->effectPage(f.effect(QStringLiteral("Aura"))).sliders[0]->valueUpdated();
    EXPECT_EQ(f.host.updates, updates);
}

TEST(PostProcessingBinding, PlayAnimatesTheSliderAndRestoresTheEngine)
{
    BindingFixture f;
    // In preview mode Play starts without a question; the last part of this test covers the other
    // case.
    ProgramSettings::instance()->m_bPreviewMode = true;
    // Known values that differ from those of the animation, so the checks can tell whether they
    // were restored.
    MP_UI_SetSampleRate(1.0f);
    MP_UI_SetKernelExponent(2.0f);
    HDRSlider* slider = f.page().sliders[0];
    QPushButton* play = f.page().sliderButtons[0];
    const float start = slider->valueRel();

    // The whole animation runs inside this click, so the results can be checked directly after it.
    play->click();
    EXPECT_FLOAT_EQ(slider->valueRel(), start) << "a run that ends by itself returns to its start";
    EXPECT_FLOAT_EQ(f.entry(0)[0], start);
    EXPECT_GE(f.host.updates, 2);
    EXPECT_FLOAT_EQ(f.host.sampleRates.first(), 0.45f);
    // The rate has to be restored before the last update and not after it, or the picture left on
    // screen would be drawn at the reduced 0.45.
    EXPECT_FLOAT_EQ(f.host.sampleRates.last(), 1.0f) << "the last frame runs with the restored rate";
    EXPECT_EQ(MP_UI_GetSliderPressed(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(f.host.statistics.value("m_iAnimModeUsed"), 1);

    // Escape sets the released flag: the next frame is the last.
    f.host.updates = 0;
    f.host.onUpdate = [](int n)
    {
        // Frames 1 to 10 run with the slider held. The release set in frame 10 ends the loop, and
        // frame 11 is the closing one, with the flag already clear.
        EXPECT_EQ(MP_UI_GetSliderPressed(), n <= 10 ? 1 : 0);
        if (n == 10) MP_UI_SetSliderReleased(1);
    };
    play->click();
    EXPECT_EQ(f.host.updates, 11);
    // A run that was stopped keeps the position it had reached instead of going back to the start.
    EXPECT_GT(slider->valueRel(), start);
    EXPECT_FLOAT_EQ(f.entry(0)[0], slider->valueRel());
    EXPECT_EQ(MP_UI_GetSliderPressed(), 0);
    f.host.onUpdate = nullptr;

    // An unchecked row moves and writes without recalculating.
    f.stack()->item(0)->setCheckState(Qt::Unchecked);
    f.host.updates = 0;
    // Clears the flag set in frame 10, so that this run doesn't begin as already released.
    MP_UI_SetSliderReleased(0);
    play->click();
    EXPECT_EQ(f.host.updates, 0);
    EXPECT_FLOAT_EQ(f.entry(0)[0], slider->valueRel());

    // A sender that is no Play button of the page leaves the flag clear.
    f.dock->sliderButtonPressed();
    EXPECT_EQ(MP_UI_GetSliderPressed(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 1.0f);

    // Outside preview mode the answer "Nein" changes nothing.
    ProgramSettings::instance()->m_bPreviewMode = false;
    GUI::ScopedModalHook no([](QDialog& box)
                            { return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole); });
    play->click();
    // The four are the three clicks on Play above and the direct call of sliderButtonPressed();
    // the declined click adds none.
    EXPECT_EQ(f.host.statistics.value("m_iAnimModeUsed"), 4) << "\"Nein\" counts nothing";
    // The settings object is shared by the whole program, so preview mode is switched on again for
    // later tests.
    ProgramSettings::instance()->m_bPreviewMode = true;
}

TEST(PostProcessingBinding, GeometryButtonsPresetCopyAndPaste)
{
    StackFixture f;
    TestSupport::SafetyQueries off(false);
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Farbtemperatur"));
    f.dock->setPostProcessing(&f.look);
    f.dock->selectOperator(0);
    const SEffectPage& aura = f.dock->effectPage(f.effect(QStringLiteral("Aura")));
    const SEffectPage& temperature = f.dock->effectPage(f.effect(QStringLiteral("Farbtemperatur")));

    // A preset window closed without a choice on an empty picker keeps the clipboard untouched.
    aura.geometryPresetButtons[0]->click();
    EXPECT_FALSE(temperature.geometryPasteButtons[0]->isEnabled());

    f.host.preset = 16;
    // The chosen preset must reach both the picker and the record, with equal values, which is why
    // the loop compares exactly.
    aura.geometryPresetButtons[0]->click();
    f32 g[8];
    aura.geometryPickers[0]->getGeometryValues(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], 0);
    const f32 expected[8] = {1, 1, 1, 0.3f, 0.5f, 1, 0, 0};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(g[i], expected[i]) << i;
        EXPECT_EQ(f.look.m_vOperators[0].Parameters[4].pfValues[i], expected[i]) << i;
    }
    // Geometry alone, with normal blending, sets just this bit.
    EXPECT_EQ(f.look.GetOperatorMaskFlags(0), 0x80);

    aura.geometryCopyButtons[0]->click();
    EXPECT_TRUE(temperature.geometryPasteButtons[0]->isEnabled());
    f.dock->selectOperator(1);
    // The geometry is entry 3 for Farbtemperatur but entry 4 for Aura, so pasting must go by the
    // kind of entry, not by its number.
    float* target = f.look.m_vOperators[1].Parameters[3].pfValues;
    // Record and picker both get a stray value near the end. The paste has to overwrite all 256
    // values, not just the slots in use.
    target[255] = 0.7f; // an empty slot of the clipboard is pasted too
    temperature.geometryPickers[0]->setPoint(0.2f, 0.7f, 127);
    temperature.geometryPasteButtons[0]->click();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(target[i], f.look.m_vOperators[0].Parameters[4].pfValues[i]) << i;
}

// Pages get their controls when first needed; whatever happened to the pages before (the look, a
// copied geometry) is in them all the same.
TEST(PostProcessingPages, PageBuiltOnDemandMatchesTheOthers)
{
    StackFixture f;
    const int aura = f.effect(QStringLiteral("Aura"));
    const int polarizer = f.effect(QStringLiteral("Polfilter"));
    const int vibrance = f.effect(QStringLiteral("Farbdynamik"));
    for (int index : {aura, polarizer, vibrance})
    {
        EXPECT_FALSE(f.dock->isEffectPageBuilt(index));
        // The page widget is already there, which keeps the indexes stable, but it has no children
        // yet.
        EXPECT_TRUE(f.dock->effectPagesWidget()->widget(index)->findChildren<QWidget*>().isEmpty());
    }

    // Selecting a stack row builds its page before the stack shows it.
    f.add(QStringLiteral("Farbtemperatur"));
    f.add(QStringLiteral("Aura"));
    f.dock->expertModeButton()->click();
    f.dock->setPostProcessing(&f.look);
    // Row 0 is current after loading, so the Aura page is first needed here.
    f.dock->selectOperator(1);
    ASSERT_TRUE(f.dock->isEffectPageBuilt(aura));
    EXPECT_EQ(f.dock->effectPagesWidget()->currentIndex(), aura);
    const SEffectPage& auraPage = f.dock->effectPage(aura);
    ASSERT_FALSE(auraPage.sliders.isEmpty());
    EXPECT_EQ(auraPage.sliders[0]->parentWidget(), f.dock->effectPagesWidget()->widget(aura));
    // The new page must show the values of the selected record, not just its own defaults.
    EXPECT_FLOAT_EQ(auraPage.sliders[0]->valueRel(), f.look.m_vOperators[1].Parameters[0].pfValues[0]);

    // A copy enables the paste buttons of pages that do not exist yet.
    EXPECT_FALSE(f.dock->isEffectPageBuilt(polarizer));
    auraPage.geometryCopyButtons[0]->click();
    // effectPage() builds the page on request. It is created after the copy, so its paste buttons
    // must take their state from the clipboard, not from a signal it missed.
    const SEffectPage& later = f.dock->effectPage(polarizer);
    ASSERT_FALSE(later.geometryPasteButtons.isEmpty());
    EXPECT_TRUE(later.geometryPasteButtons[0]->isEnabled());

    // Bringing a page to the front by any way builds it.
    EXPECT_FALSE(f.dock->isEffectPageBuilt(vibrance));
    // Switches the stacked widget itself, past the dock's own methods, so building must depend on
    // the page change and not on a row being selected.
    f.dock->effectPagesWidget()->setCurrentIndex(vibrance);
    EXPECT_TRUE(f.dock->isEffectPageBuilt(vibrance));
    EXPECT_FALSE(f.dock->effectPagesWidget()->widget(vibrance)->findChildren<QWidget*>().isEmpty());
}
