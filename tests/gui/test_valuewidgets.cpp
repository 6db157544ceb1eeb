// Check box and spin boxes: one report per real change, silent setting, default marking and reset.
#include "gui/checkbox.h"
#include "gui/spinbox.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace GUI;

namespace
{
// Both spin box classes carry this sheet from the start, so a marked box is expected to have this
// text plus its colour rule.
const QString kNoButtons = QLatin1String(kSpinBoxNoButtonsStyle);
}

TEST(CCheckBox, ReportsEachRealChangeOnce)
{
    CCheckBox box;
    QSignalSpy spy(&box, &CCheckBox::SigValueChanged);
    // The box starts unchecked; the second argument makes the change silent.
    box.SetChecked(true, true);
    EXPECT_EQ(spy.count(), 0);
    box.click(); // unchecks: the silent set moved the reported state
    EXPECT_EQ(spy.count(), 1);
    box.SetChecked(true, false);
    box.SetChecked(true, false);
    // The first call checks the box again and reports, the second changes nothing: 1 + 1 = 2.
    EXPECT_EQ(spy.count(), 2);
}

TEST(CCheckBox, MarksAStateThatDiffersFromTheDefault)
{
    CCheckBox box;
    box.SetMarkNonDefault(true);
    box.SetDefaultValue(false);
    box.SetChecked(true, false);
    // Both indicator states get the colour, so the marking shows whichever state is the
    // non-default one.
    EXPECT_EQ(box.styleSheet(), "QCheckBox::indicator:checked { background: #ff0000; }"
                                "QCheckBox::indicator:unchecked { background: #ff0000; }");
    EXPECT_FALSE(box.IsDefault());
    box.click();
    EXPECT_EQ(box.styleSheet(), "");
    EXPECT_TRUE(box.IsDefault());
    // With marking off, IsDefault() gives false although the state still equals the default, so it
    // is not a plain comparison of values.
    box.SetMarkNonDefault(false);
    EXPECT_FALSE(box.IsDefault());
}

TEST(CSpinBoxExt, StartsInTheMiddleWithoutButtons)
{
    CSpinBoxExt box(nullptr, 0, 100);
    EXPECT_EQ(box.value(), 50);
    EXPECT_TRUE(box.IsAtResetValue());
    EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    // Without keyboard tracking Qt holds valueChanged back until editing ends, so half-typed
    // numbers are not reported.
    EXPECT_FALSE(box.keyboardTracking());
    CSpinBoxExt negative(nullptr, -9, 0);
    EXPECT_EQ(negative.value(), -4); // truncates toward zero
}

TEST(CSpinBoxExt, SetValueClampsAndReportsOnce)
{
    CSpinBoxExt box(nullptr, 0, 100);
    QSignalSpy spy(&box, &CSpinBoxExt::SigValueChanged);
    // The return value tells whether the value really moved: 50 to 100 does, setting 100 once more
    // does not.
    EXPECT_TRUE(box.SetValue(120, false));
    EXPECT_EQ(box.value(), 100);
    EXPECT_FALSE(box.SetValue(100, false));
    EXPECT_EQ(spy.count(), 1);

    // A silent set moves the reported value, so a change back to the old value reports.
    box.SetValue(30, true);
    EXPECT_EQ(spy.count(), 1);
    // Uses Qt's own setter, which must lead to SigValueChanged just as SetValue does.
    box.setValue(100);
    EXPECT_EQ(spy.count(), 2);
}

TEST(CSpinBoxExt, MarksNonDefaultValueAndResets)
{
    QWidget window;
    auto* box = new CSpinBoxExt(&window, 0, 100);
    window.show();
    box->SetMarkNonDefault(true);
    box->SetDefaultValue(50);
    box->SetResetValue(-5);
    QSignalSpy spy(box, &CSpinBoxExt::SigValueChanged);

    box->SetValue(51, false);
    EXPECT_EQ(box->styleSheet(), kNoButtons + "QSpinBox { color: #ff0000; }");
    EXPECT_FALSE(box->IsDefault());

    box->Reset(false); // the reset value was clamped to 0
    EXPECT_EQ(box->value(), 0);
    EXPECT_TRUE(box->IsAtResetValue());
    // One report for 51 and one for the reset to 0.
    EXPECT_EQ(spy.count(), 2);

    // At the default again, the colour rule goes but the sheet without buttons has to remain.
    box->SetValue(50, false);
    EXPECT_EQ(box->styleSheet(), kNoButtons);
    EXPECT_TRUE(box->IsDefault());
}

TEST(CSpinBoxExt, TypedValueReportsWhenEditingEnds)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new CSpinBoxExt(&window, 0, 100);
    auto* other = new CSpinBoxExt(&window, 0, 100);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    // Keyboard focus works only in the active window; without this, Tab would not end the editing.
    QApplication::setActiveWindow(&window);
    box->setFocus();
    // With the text selected the 7 replaces it; otherwise it would be added to the 50 already
    // there.
    box->selectAll();
    QSignalSpy spy(box, &CSpinBoxExt::SigValueChanged);
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(spy.count(), 0);
    // Tab moves the focus to the other box, which ends editing and commits the 7.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(box->value(), 7);
}

TEST(CSpinBox, SetValueLeavesSignalsUnblocked)
{
    CSpinBox box(nullptr, 0, 10);
    EXPECT_EQ(box.styleSheet(), kNoButtons);
    // With signals blocked by the caller, the first call stores 5 unheard and then lifts the
    // block. The second call therefore has to keep the 6 quiet by itself, and must leave signals
    // unblocked as well.
    box.blockSignals(true);
    QSignalSpy spy(&box, &QSpinBox::valueChanged);
    EXPECT_TRUE(box.SetValue(5, false));
    EXPECT_FALSE(box.signalsBlocked());
    EXPECT_TRUE(box.SetValue(6, true));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
}

TEST(SpinBoxes, WheelChangesTheValueOnlyWhileFocused)
{
    // An ignored wheel event travels on to the parent, so a surrounding scroll area scrolls.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new CSpinBox(&window, 0, 100);
    auto* ext = new CSpinBoxExt(&window, 0, 100);
    layout->addWidget(plain);
    layout->addWidget(ext);
    // Only the plain box needs this; the other one starts at its midpoint, 50.
    plain->setValue(50);
    window.show();
    QApplication::setActiveWindow(&window);
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(plain), static_cast<QAbstractSpinBox*>(ext)})
    {
        // value() belongs to QSpinBox, the common base of both classes, and not to
        // QAbstractSpinBox.
        auto value = [box] { return static_cast<QSpinBox*>(box)->value(); };
        box->clearFocus();
        // Showing the window may have given a box the focus, which would make the unfocused case
        // meaningless.
        ASSERT_FALSE(box->hasFocus());
        // An angle delta of 120 is one notch of an ordinary wheel and moves the value by one step.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
        EXPECT_EQ(value(), 50);

        box->setFocus();
        // The policy follows the focus. StrongFocus leaves out focusing by wheel, so scrolling
        // across an unfocused box does not grab the focus and then change its value.
        EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
        QWheelEvent focused(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &focused);
        EXPECT_EQ(value(), 51);
        box->clearFocus();
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    }
}
