// Parameter slider and its opacity slider: reports, steps, relative values and
// fading.
#include "gui/cslider.h"
#include "gui/opacitywidgets.h"
#include "gui/spinbox.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace GUI;

TEST(CSlider, StartsInTheMiddleWithRangeTexts)
{
    // With no range given the slider runs from 0 to 100 and starts at the midpoint; a range of 100
    // gives the step of 5.
    CSlider slider(nullptr, "Radius", "", "");
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(slider.Slider()->singleStep(), 5);
    auto labels = slider.findChildren<COpacityLabel*>();
    QStringList texts;
    for (auto* label : labels)
        texts << label->text();
    EXPECT_TRUE(texts.contains("0") && texts.contains("100"));
}

TEST(CSlider, SingleStepFollowsTheRange)
{
    // Neighbouring rows pin the thresholds: 15000 still steps by 1000, 14999 already by 500. An
    // empty range gives 1, so the step does not drop to zero.
    const struct
    {
        int range;
        int step;
    } table[] = {{20000, 1000}, {15000, 1000}, {14999, 500}, {3000, 250}, {1500, 100}, {750, 50},
                 {300, 25},     {150, 10},     {100, 5},     {59, 2},     {29, 1},     {0, 1}};
    for (const auto& row : table)
        EXPECT_EQ(CSlider::SingleStepForRange(row.range), row.step) << row.range;
    CSlider wide(nullptr, "t", "", "", "px", 0, 20000, 0);
    EXPECT_EQ(wide.Slider()->singleStep(), 1000);
}

TEST(CSlider, SetValueReportsChangeThenEndOnce)
{
    CSlider slider(nullptr, "t", "", "");
    QStringList order;
    QObject::connect(&slider, &CSlider::SigValueChanged, [&] { order << "changed"; });
    QObject::connect(&slider, &CSlider::SigControlFinished, [&] { order << "finished"; });
    // 150 is clamped to 100, which differs from the start value 50, so both signals fire, the
    // change first. The second call finds 100 already reported and stays quiet.
    slider.SetValue(150, false);
    EXPECT_EQ(slider.GetValue(), 100);
    slider.SetValue(150, false);
    EXPECT_EQ(order, (QStringList{"changed", "finished"}));

    // A silent set moves the reported value: the user's change back to 100
    // reports.
    order.clear();
    slider.SetValue(30, true);
    EXPECT_TRUE(order.isEmpty());
    // Moves the inner Qt slider directly, as user input would, and must give the same pair of
    // signals as SetValue.
    slider.Slider()->setValue(100);
    EXPECT_EQ(order, (QStringList{"changed", "finished"}));
}

TEST(CSlider, RelativeValuesRoundHalfAwayFromZero)
{
    // Halves go away from zero on both sides: 0..9 at 0.5 is 4.5 and becomes 5, while -9..0 gives
    // -4.5 and becomes -5. Relative values outside 0..1 end at the nearer bound, so 1.5 gives 100
    // and -1 gives 0.
    const struct
    {
        int minimum;
        int maximum;
        float rel;
        int value;
    } table[] = {{0, 9, 0.5f, 5}, {-9, 0, 0.5f, -5}, {0, 100, 1.5f, 100}, {0, 100, -1.0f, 0}};
    for (const auto& row : table)
    {
        CSlider slider(nullptr, "t", "", "", "", row.minimum, row.maximum, 0);
        slider.SetValueRel(row.rel, false);
        EXPECT_EQ(slider.GetValue(), row.value) << row.minimum << ".." << row.maximum << " " << row.rel;
    }
    // Minimum equals maximum, so there is no span to divide by; the relative value must be 0 and
    // not NaN.
    CSlider flat(nullptr, "t", "", "", "", 4, 4, 0);
    EXPECT_EQ(flat.GetValueRel(), 0.0f);
}

TEST(CSlider, SpinBoxAndSliderStayInStep)
{
    CSlider slider(nullptr, "t", "", "", "%", 0, 100, 40);
    QSignalSpy finished(&slider, &CSlider::SigControlFinished);
    // Setting the spin box has to move both the slider's own value and the inner Qt slider. The
    // end of the action is still reported a single time, although two controls change.
    slider.SpinBox()->SetValue(70, false);
    EXPECT_EQ(slider.GetValue(), 70);
    EXPECT_EQ(slider.Slider()->value(), 70);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(slider.SpinBox()->width(), 40);
}

// A plain step of 5 from the minimum -7 would land on -2; with quantising on, the first step lands
// on 0, a multiple of 5. From -2, which is not the minimum, the step stays plain: -2 + 5 = 3.
TEST(CSlider, QuantisedFirstStepFromTheMinimum)
{
    CSlider slider(nullptr, "t", "", "", "", -7, 20, 0);
    // Replaces the step derived from the range of 27, so the numbers below do not depend on the
    // step table.
    slider.Slider()->setSingleStep(5);
    slider.SetQuantiseFirstStep(true);
    slider.SetValue(-7, true);
    testing::internal::CaptureStdout();
    slider.SingleStepPlus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::COpacitySlider::SingleStepPlus() -> New value has been "
              "quantised.\n");
    EXPECT_EQ(slider.GetValue(), 0);
    slider.SetValue(-2, true);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 3);
}

TEST(CSlider, FadingLeavesASliderWithSpinBoxOpaque)
{
    CSlider plain(nullptr, "t", "", "");
    plain.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain.Slider()->GetOpacity(), 0.3f);
    // Unlike the plain slider above, this one ignores the fade: the inner slider and its labels
    // both stay at full opacity.
    CSlider typed(nullptr, "t", "", "", "px", 0, 10, 0);
    typed.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(typed.Slider()->GetOpacity(), 1.0f);
    for (auto* label : typed.findChildren<COpacityLabel*>())
        EXPECT_FLOAT_EQ(label->GetOpacity(), 1.0f);
}

TEST(COpacitySlider, MarksNonDefaultHandle)
{
    QWidget window;
    // The window is the parent and deletes the slider at the end of the test.
    auto* slider = new COpacitySlider(0, 100, &window);
    slider->SetGrooveGradient("stop:0 #000000, stop:1 #ffffff");
    window.show();
    slider->SetMarkNonDefault(true);
    slider->SetDefaultValue(50);
    slider->SetValue(60, false);
    // Sheets are compared as whole strings, so the groove rule has to come first and the spacing
    // counts.
    const QString groove = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                           "x2:1, y2:0, stop:0 #000000, stop:1 "
                           "#ffffff); }";
    EXPECT_EQ(slider->styleSheet(), groove +
                                        "QSlider::handle:horizontal { background: #ff0000; }"
                                        "QSlider::handle:horizontal:hover { background: " +
                                        QColor(Qt::red).lighter(130).name() + "; }");
    // Back at the default value the handle rules go, but the gradient must survive the rewrite of
    // the sheet.
    slider->SetValue(50, false);
    EXPECT_EQ(slider->styleSheet(), groove);
}

TEST(COpacitySlider, OtherKeysAreThrottledButLeftAndRightAreNot)
{
    QWidget window;
    auto* slider = new COpacitySlider(0, 100, &window);
    window.show();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    // Both presses count: 50 + 1 + 1 = 52.
    EXPECT_EQ(slider->value(), 52);
    QElapsedTimer sincePress;
    sincePress.start();
    // The second press follows too soon and is dropped, so the pair moves the value from 52 to 53.
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_Up);
    if (sincePress.elapsed() < 100) // a loaded machine may take longer between the presses
    {
        EXPECT_EQ(slider->value(), 53);
    }
    QTest::qWait(300); // well past the throttle, even when the machine is busy
    // Read afresh, since on a slow machine the second press may have counted and the value may be
    // 54.
    const int before = slider->value();
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(slider->value(), before + 1);
}

TEST(COpacitySlider, DoubleClickOnHandleRestoresResetValueButNotAfterAJump)
{
    QWidget window;
    auto* slider = new COpacitySlider(0, 100, &window);
    slider->setGeometry(0, 0, 300, 20);
    window.resize(300, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    slider->SetResetValue(50);

    // A click on the groove at the right jumps there; the double click that
    // follows keeps it.
    const QPoint right(280, 10);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, right);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, right);
    const int jumped = slider->value();
    // 280 of 300 pixels is about 93 percent; the looser bound allows for the handle's width in the
    // current style.
    EXPECT_GT(jumped, 85);
    // The jump has moved the handle under the pointer, so this double click does hit it. Resetting
    // to 50 here would undo the jump the user has just made.
    QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, right);
    EXPECT_EQ(slider->value(), jumped);

    slider->SetValue(10, true);
    QPoint handle;
    // Where the handle lies for the value 10 depends on the style, so its left edge is searched
    // for and the click goes 2 pixels inside.
    for (int x = 0; x < slider->width(); ++x)
        if (slider->IsOnHandle(QPoint(x, 10)))
        {
            handle = QPoint(x + 2, 10);
            break;
        }
    QSignalSpy changed(slider, &COpacitySlider::SigValueChanged);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(slider->value(), 50);
    // The spy was created after the silent set to 10, so the one report is the reset from 10 to
    // 50.
    EXPECT_EQ(changed.count(), 1);
}
