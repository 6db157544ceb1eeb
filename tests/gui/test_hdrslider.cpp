/*
 * Checks HDRSlider, which keeps an inner slider and a spin box on one value. Values set by code
 * move all three silently, while typing, keys and clicks announce them through valueUpdated and
 * controlFinished. Values can be given in internal units, as a fraction of the range or, through
 * the scale, in the units shown in the spin box. Some tests depend on real time, because double
 * clicks and key presses are told apart by the time between them.
 */
#include "engine/core/settings.h"
#include "gui/hdrslider.h"
#include "gui/spinbox.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cmath>
#include <limits>

namespace
{
// Makes a slider owned by the parent, so the tests never delete one. The defaults are the
// automatic step, rounding to 1 and equal internal and shown units.
HDRSlider* MakeSlider(QWidget* parent, int minimum, int maximum, int stepMode = 5, unsigned int rounding = 1,
                      int scale = 1)
{
    return new HDRSlider(parent, "Stärke", "wenig", "viel", "px", minimum, maximum, stepMode, rounding, false,
                         "", false, scale);
}
} // namespace

TEST(HDRSlider, StepModeFiveTakesTheStepFromTheRange)
{
    // The step grows in round numbers and not in proportion: 740 and 1490 both give 50, and from
    // 1490 to 1500 it jumps to 100.
    const struct
    {
        int range;
        int step;
    } table[] = {{20, 1},     {39, 2},       {40, 2},       {60, 5},       {100, 5},      {159, 10},
                 {200, 10},   {499, 25},     {740, 50},     {1490, 50},    {1500, 100},   {3500, 250},
                 {7500, 500}, {15000, 1000}, {30000, 2000}, {60000, 4000}, {120000, 8000}};
    for (const auto& row : table)
        EXPECT_EQ(HDRSlider::AutoSingleStep(row.range), row.step) << row.range;

    QWidget parent;
    // The range is maximum minus minimum: -100 to 100 is 200 and gives 10, while 1 to 500 is 499
    // and gives 25.
    EXPECT_EQ(MakeSlider(&parent, -100, 100)->singleStep(), 10);
    EXPECT_EQ(MakeSlider(&parent, 1, 500)->singleStep(), 25);
    // The step is chosen for the shown range of 100, which gives 5, and is then multiplied by the
    // scale of 10.
    EXPECT_EQ(MakeSlider(&parent, 0, 100, 5, 1, 10)->singleStep(), 50); // shown units × scale
    // A step mode of 3 isn't derived from the range: it is the step itself, again times 10.
    EXPECT_EQ(MakeSlider(&parent, 0, 100, 3, 1, 10)->singleStep(), 30);
}

TEST(HDRSlider, DefaultIsTheMiddleOfTheRange)
{
    QWidget parent;
    EXPECT_EQ(MakeSlider(&parent, 0, 100)->defaultValue(), 50);
    HDRSlider* slider = MakeSlider(&parent, 1, 500);
    // The middle of 1 to 500 is 250.5, and the fraction is dropped.
    EXPECT_EQ(slider->defaultValue(), 250);
    slider->setDefaultValueRel(1.5f);
    // Fractions outside 0 to 1 are held at the ends: 1.5 gives the maximum of 500 and -0.2 the
    // minimum of 1.
    EXPECT_EQ(slider->defaultValue(), 500);
    slider->setDefaultValueRelRounded(-0.2f);
    EXPECT_EQ(slider->defaultValue(), 1);
}

TEST(HDRSlider, ValueSteppedRoundsToTheNearestMultiple)
{
    QWidget parent;
    // Halves go up, so with a step of 10 the value 15 becomes 20, while 12 falls back to 10. A
    // step of 0 leaves the value as it is, just like 1.
    const struct
    {
        unsigned int step;
        int in;
        int out;
    } table[] = {{10, 12, 10},  {10, 15, 20}, {5, 12, 10}, {5, 13, 15},
                 {5, 100, 100}, {1, 37, 37},  {0, 37, 37}};
    for (const auto& row : table)
    {
        HDRSlider* slider = MakeSlider(&parent, 0, 100, 5, row.step);
        QSignalSpy spy(slider, &HDRSlider::valueUpdated);
        slider->setValueStepped(row.in);
        EXPECT_EQ(slider->value(), row.out) << row.step << " " << row.in;
        EXPECT_EQ(slider->innerSlider()->value(), row.out);
        EXPECT_EQ(slider->spinBox()->value(), row.out);
        // Setting a value from code emits nothing, so a receiver that sets the slider doesn't call
        // itself again.
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST(HDRSlider, RelativeValues)
{
    QWidget parent;
    HDRSlider* slider = MakeSlider(&parent, 0, 100);
    const struct
    {
        float rel;
        int value;
    } table[] = {{0.5f, 50}, {1.0f, 100}, {1.7f, 100}, {-0.3f, 0}, {0.25f, 25}};
    for (const auto& row : table)
    {
        slider->setValueRel(row.rel);
        EXPECT_EQ(slider->value(), row.value) << row.rel;
    }
    slider->setValueRelRounded(0.555f);
    // 0.555 of 100 is 55.5, which is rounded up to 56; the fraction read back is therefore 0.56
    // and not the one that was set.
    EXPECT_EQ(slider->value(), 56);
    EXPECT_FLOAT_EQ(slider->valueRel(), 0.56f);

    // With equal ends the fraction is zero divided by zero. valueRel passes the non-finite result
    // on, so code that may meet an empty range needs valueRelClamped, which gives 0.
    HDRSlider* flat = MakeSlider(&parent, 7, 7);
    EXPECT_EQ(flat->valueRelClamped(), 0.0f);
    EXPECT_FALSE(std::isfinite(flat->valueRel()));

    // A range from below zero up to the largest int: its span does not fit an int, and the ends are
    // reached within the float steps of such a span.
    HDRSlider* wide = MakeSlider(&parent, -5, std::numeric_limits<int>::max());
    wide->setValueRel(1.0f);
    // Just below 2^31 neighbouring floats are 128 apart, which is the tolerance allowed here.
    EXPECT_GE(wide->value(), std::numeric_limits<int>::max() - 128);
    EXPECT_NEAR(wide->valueRel(), 1.0f, 1e-6f);
    wide->setValueRel(0.0f);
    EXPECT_EQ(wide->value(), -5);
    // The rounded setters reach the top end too (a span beyond int once wrapped to the bottom), and
    // a NaN fraction read from a damaged setting gives the bottom end.
    wide->setValueRelRounded(1.0f);
    EXPECT_GE(wide->value(), std::numeric_limits<int>::max() - 128);
    wide->setDefaultValueRelRounded(1.0f);
    EXPECT_NEAR(wide->defaultValueRel(), 1.0f, 1e-6f);
    wide->setDefaultValueRel(std::nanf(""));
    EXPECT_EQ(wide->defaultValueRel(), 0.0f);
    wide->setValueRelRounded(std::nanf(""));
    EXPECT_EQ(wide->value(), -5);
}

TEST(HDRSlider, ScaleConvertsBetweenInternalAndShownUnits)
{
    QWidget parent;
    // The shown maximum of 10 is held as 1000 internally. Setters and value() work in these
    // internal units and only the spin box divides by 100.
    HDRSlider* slider = MakeSlider(&parent, 0, 10, 1, 1, 100);
    EXPECT_EQ(slider->maximum(), 1000);
    EXPECT_EQ(slider->spinBox()->maximum(), 10);
    slider->setValueStepped(449);
    // 4.49 is shown as 4, and 4.50 below as 5: the shown value is rounded to the nearest, not cut
    // off.
    EXPECT_EQ(slider->spinBox()->value(), 4);
    slider->setValueStepped(450);
    EXPECT_EQ(slider->spinBox()->value(), 5);
}

TEST(HDRSlider, TypedValueIsAnnouncedOnceWithEndOfInteraction)
{
    QWidget window;
    HDRSlider* slider = MakeSlider(&window, 0, 100);
    window.show();
    QSignalSpy updated(slider, &HDRSlider::valueUpdated);
    QSignalSpy finished(slider, &HDRSlider::controlFinished);
    slider->spinBox()->setFocus();
    // With the old text selected, the typed digits replace it instead of being added to it.
    slider->spinBox()->selectAll();
    QTest::keyClicks(slider->spinBox(), "42");
    QTest::keyClick(slider->spinBox(), Qt::Key_Return);
    EXPECT_EQ(slider->value(), 42);
    EXPECT_EQ(slider->innerSlider()->value(), 42);
    // The first digit alone would already be a valid value of 4, but it must not be announced;
    // only the finished entry is.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST(HDRSlider, SecondPressWithin200MsRestoresTheDefault)
{
    QWidget parent;
    HDRSlider* slider = MakeSlider(&parent, 0, 100);
    // Starting at the default makes this the hard case: the reset doesn't change the value, so a
    // signal sent only on changes would be missing.
    slider->setValueRelAndRemember(0.5f); // the value equals the default and is announced already
    QSignalSpy updated(slider, &HDRSlider::valueUpdated);

    // The slots are called directly, so the time between the two presses is far below the limit of
    // 200 ms.
    slider->sliderClicked();
    slider->sliderClicked();
    slider->sliderUpdated(); // the release
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(updated.count(), 1); // reported although the value stayed

    // Waits until the last press is too old to form a pair with the next one.
    QThread::msleep(250);
    slider->setValueStepped(80);
    slider->sliderClicked();
    QThread::msleep(250);
    slider->sliderClicked();
    // The presses are 250 ms apart and count as two single ones. A reset would have put the value
    // back to 50.
    EXPECT_EQ(slider->value(), 80);

    QThread::msleep(250);
    // With the flag off, even two presses in quick succession leave the value alone.
    slider->m_bDoubleClickReset = false;
    slider->sliderClicked();
    slider->sliderClicked();
    EXPECT_EQ(slider->value(), 80);
}

TEST(HDRSlider, KeyboardChangeAnnouncesValueAndEnd)
{
    QWidget window;
    HDRSlider* slider = MakeSlider(&window, 0, 100);
    window.show();
    slider->setValueStepped(50);
    QSignalSpy updated(slider, &HDRSlider::valueUpdated);
    QSignalSpy finished(slider, &HDRSlider::controlFinished);
    // Started before the first press, so it never reads less than the real gap between the
    // presses. Below 100 ms the second press was certainly too early.
    QElapsedTimer sincePress;
    sincePress.start();
    QTest::keyClick(slider->innerSlider(), Qt::Key_Right);
    // One key press moves by the single step, which is 5 for a range of 100.
    EXPECT_EQ(slider->value(), 55);
    EXPECT_EQ(slider->spinBox()->value(), 55);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    // A second press at once is dropped: at most ten steps a second.
    QTest::keyClick(slider->innerSlider(), Qt::Key_Right);
    if (sincePress.elapsed() < 100) // a loaded machine may take longer between the presses
    {
        EXPECT_EQ(slider->value(), 55);
    }
}

TEST(HDRSlider, ClickOnTheFarRightOfTheGrooveSetsTheMaximum)
{
    QWidget window;
    HDRSlider* slider = MakeSlider(&window, 0, 100);
    window.resize(300, 60);
    window.show();
    // No layout manages the slider, so it gets its size here; the inner slider needs a real width
    // for the click position to mean anything.
    slider->setGeometry(0, 0, 300, 60);
    _QSlider* inner = slider->innerSlider();
    const QPoint farRight(inner->width() - 1, inner->height() / 2);
    // A release without a press is enough, because the value is taken from the position of the
    // release. The last pixel has to give the full 100 and not a value just short of it.
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, farRight);
    EXPECT_EQ(slider->value(), 100);
}

TEST(HDRSlider, RadiusRangeFollowsTheKernelSizeMultiplier)
{
    QWidget window;
    HDRSlider* slider = MakeSlider(&window, 1, 500);
    // Only a slider marked as a radius is expected to change its range with the quality.
    slider->m_bIsRadius = true;
    slider->setValueRel(0.5f);
    const float before = slider->valueRel();
    window.show();
    // repaint does nothing on a widget that isn't visible, and the range is adapted while
    // painting, so the window must be up first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MP_UI_SetQuality(1.0f);
    slider->repaint();
    // A quality of 1 gives twice the maximum of 500 that was passed in, and 0.5 gives exactly that
    // maximum.
    EXPECT_EQ(slider->maximum(), 1000);
    EXPECT_EQ(slider->spinBox()->maximum(), 1000);
    // The handle keeps its relative place, so the value itself changes: about 250 of 500 becomes
    // about 500 of 1000.
    EXPECT_NEAR(slider->valueRel(), before, 0.01f);
    MP_UI_SetQuality(0.5f);
    slider->repaint();
    EXPECT_EQ(slider->maximum(), 500);
}

TEST(HDRSlider, PercentAndBareForms)
{
    QWidget parent;
    // This form takes no range or unit: it runs from 0 to 100 percent and gets the automatic step
    // for 100, which is 5.
    HDRSlider percent(&parent, "Deckkraft", "0", "100", false);
    EXPECT_EQ(percent.unit(), "%");
    EXPECT_EQ(percent.maximum(), 100);
    EXPECT_EQ(percent.singleStep(), 5);
    HDRSlider bare(&parent, "links", "rechts", -9, 0);
    EXPECT_EQ(bare.caption(), "UNDEFINED");
    EXPECT_EQ(bare.minimum(), -9);
    // The parent is never shown, so isVisible would be false for any child. isHidden is true only
    // if the box itself was hidden.
    EXPECT_TRUE(bare.spinBox()->isHidden());
}
