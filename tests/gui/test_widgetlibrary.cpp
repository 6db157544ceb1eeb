// Labels, button groups, colour elements, combo box, capsules, line edit,
// buttons, frames and the collapsible panel.
#include "gui/baselabel.h"
#include "gui/buttongroup.h"
#include "gui/colorelement.h"
#include "gui/combobox.h"
#include "gui/frames.h"
#include "gui/hdrcollapsible.h"
#include "gui/hidecapsule.h"
#include "gui/icontheme.h"
#include "gui/lineedit.h"
#include "gui/pushbuttons.h"
#include "gui/spinbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace GUI;
using ::testing::HasSubstr;

TEST(CBaseLabel, DrawRectMarginAndRelativeMapping)
{
    CBaseLabel label(nullptr);
    label.resize(10, 30);
    label.SetMargin(5);
    // Twice the margin uses up the whole width of 10, and the result is an all-zero rectangle, not
    // one of width 0 placed at (5, 5).
    EXPECT_EQ(label.GetDrawRect(), QRectF(0, 0, 0, 0));
    label.SetMargin(4);
    // Width 10 - 2 × 4 = 2 and height 30 - 2 × 4 = 22.
    EXPECT_EQ(label.GetDrawRect(), QRectF(4, 4, 2, 22));
    label.SetMargin(-3);
    EXPECT_EQ(label.GetMargin(), 0.0f);
    // Positions are divided by the label's size and held within 0..1: 25 / 10 ends at 1, and 15 /
    // 30 gives 0.5.
    EXPECT_EQ(label.MapToRel(QPointF(25, 15)), QPointF(1, 0.5));
    EXPECT_EQ(label.MapToRel(QPointF(-4, 40)), QPointF(0, 1));
    label.resize(0, 0);
    // A label without size has nothing to divide by and must map to the origin.
    EXPECT_EQ(label.MapToRel(QPointF(5, 5)), QPointF(0, 0));

    iCBaseLabel ilabel(nullptr);
    ilabel.resize(10, 30);
    ilabel.SetMargin(4);
    EXPECT_EQ(ilabel.GetDrawRect(), QRect(4, 4, 2, 22));
    ilabel.SetMargin(5);
    // isNull() needs both sides to be zero, so a rectangle of width 0 and height 20 would not
    // pass.
    EXPECT_TRUE(ilabel.GetDrawRect().isNull());
    // Mapping measures the full widget even when the margin leaves no drawing area: 5 / 10 = 0.5,
    // and 60 / 30 is held at 1.
    EXPECT_EQ(ilabel.MapToRel(QPoint(5, 60)), QPointF(0.5, 1));
    EXPECT_EQ(label.GetBackgroundColor(), QColor(0x23, 0x22, 0x28)); // factory style
}

namespace
{
// Three checkable buttons with the ids 10, 11 and 12. The array is declared before the group, so
// the group is destroyed first, while its buttons still exist.
struct Group
{
    explicit Group(bool allowEmpty) : group(allowEmpty, nullptr)
    {
        for (int i = 0; i < 3; ++i)
        {
            buttons[i].setCheckable(true);
            group.AddButton(&buttons[i], i + 10);
        }
    }
    QPushButton buttons[3];
    CButtonGroup group;
};
} // namespace

TEST(CButtonGroup, GroupThatMayNotBeEmptyKeepsItsCheckedButton)
{
    Group g(false);
    g.group.SelectButton(11, true);
    QSignalSpy spy(&g.group, &CButtonGroup::SigButtonPressed);
    testing::internal::CaptureStdout();
    // Clicking a checked button would normally uncheck it. Here the group refuses: it prints the
    // message, the button stays checked and no signal goes out.
    g.buttons[1].click();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                HasSubstr("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
    EXPECT_TRUE(g.buttons[1].isChecked());
    EXPECT_EQ(spy.count(), 0);

    testing::internal::CaptureStdout();
    g.buttons[2].click();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(g.buttons[1].isChecked());
    EXPECT_TRUE(g.buttons[2].isChecked());
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the id given to AddButton, not the position: the third button is 2 + 10 =
    // 12.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 12);
}

TEST(CButtonGroup, EmptySelectionAndUnknownIds)
{
    Group g(true);
    g.group.SelectButton(10, true);
    QSignalSpy spy(&g.group, &CButtonGroup::SigButtonPressed);
    testing::internal::CaptureStdout();
    g.buttons[0].click();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(g.buttons[0].isChecked());
    ASSERT_EQ(spy.count(), 1);
    // An emptied selection is reported too, with -1 in place of an id.
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);

    g.group.SelectButton(11, true);
    // No button has the id 7, so selecting it clears the selection instead of keeping 11. Both
    // calls are silent, which leaves the count at 1.
    g.group.SelectButton(7, true);
    for (auto& button : g.buttons)
        EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(spy.count(), 1);

    QPushButton extra;
    g.group.AddButton(&extra, 10); // id in use: ignored
    // -1 shows that the extra button was not taken in, so the id 10 still belongs to the first
    // one.
    EXPECT_EQ(g.group.IndexOfButton(&extra), -1);
}

TEST(CColorElement, FieldsFollowTheColourSilently)
{
    // The second argument decides whether a colour field exists; the element built with false
    // further down returns null from Field().
    CColorElement rgb(0, true, nullptr);
    QSignalSpy spy(&rgb, &CColorElement::SigValueChanged);
    rgb.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(rgb.Component(0)->value(), 10);
    EXPECT_EQ(rgb.Component(2)->value(), 30);
    // Setting a colour from code fills three spin boxes, and none of these changes may come back
    // as a user's edit.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(rgb.Field()->pixmap().toImage().pixelColor(0, 0), QColor(10, 20, 30));

    testing::internal::CaptureStdout();
    // An edit of one component keeps the other two and is reported, unlike SetColor.
    rgb.Component(1)->setValue(200);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(rgb.GetColor(), QColor(10, 200, 30));
    EXPECT_EQ(spy.count(), 1);

    rgb.setEnabled(false);
    // A disabled element paints its field black, although the colour itself was not changed.
    EXPECT_EQ(rgb.Field()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::black));

    CColorElement hsl(1, false, nullptr);
    hsl.SetColor(QColor(128, 128, 128));
    // QColor gives -1 as the hue of an achromatic colour; the field has to show 0 instead.
    EXPECT_EQ(hsl.Component(0)->value(), 0); // grey has no hue
    EXPECT_EQ(hsl.Component(2)->value(), 128);
    EXPECT_EQ(hsl.Field(), nullptr);
}

TEST(CComboBox, DataSelectionSelectableItemsAndHighlight)
{
    CComboBox box(nullptr, true);
    box.addItem("a", "A");
    box.addItem("b", "B");
    box.addItem("c", "C");
    box.SetCurrentIndex(1, false);
    QSignalSpy spy(&box, &QComboBox::currentIndexChanged);
    // Without a match the selection stays where it was and is not cleared.
    box.SelectByData("b", false); // case-sensitive: no item
    EXPECT_EQ(box.currentIndex(), 1);
    box.SelectByData("C", false);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(spy.count(), 1);
    // The current entry is painted in the selection colour of the dark style, and the entry that
    // was current before must not keep it.
    EXPECT_EQ(box.itemData(2, Qt::ForegroundRole).value<QColor>(), QColor(0x57, 0xaf, 0x57));
    EXPECT_FALSE(box.itemData(1, Qt::ForegroundRole).isValid());

    EXPECT_EQ(box.CountSelectableItems(), 3);
    box.SetItemEnabled(0, false);
    // Disabling the same entry again must not count twice: 3 - 1 = 2.
    box.SetItemEnabled(0, false);
    EXPECT_EQ(box.CountSelectableItems(), 2);
    // Italics set the disabled entry apart in the list.
    EXPECT_TRUE(box.itemData(0, Qt::FontRole).value<QFont>().italic());
}

TEST(CComboBox, LockedArrowKeysChangeNothing)
{
    QWidget window;
    auto* box = new CComboBox(&window, false);
    // Filling an empty combo box makes the first entry current, so both key presses start from
    // index 0.
    box->addItems({"a", "b", "c"});
    window.show();
    box->setFocus();
    // While locked, the key must not reach QComboBox, whose own handling would move to the next
    // entry. The second press proves that the same key works once unlocked.
    box->SetArrowKeysEnabled(false);
    testing::internal::CaptureStdout();
    QTest::keyClick(box, Qt::Key_Down);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(box->currentIndex(), 0);
    box->SetArrowKeysEnabled(true);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST(CHideCapsule, ShowsOneControlOrTheBlankPage)
{
    // Page 0 of the stack is blank, so the control with index n sits on page n + 1. AddWidget and
    // ShowWidget count controls, whereas count() and currentIndex() count pages.
    CPushButtonHideCapsule capsule(nullptr);
    auto* first = new QPushButton("1", &capsule);
    auto* second = new QPushButton("2", &capsule);
    EXPECT_EQ(capsule.AddWidget(first), 0);
    EXPECT_EQ(capsule.AddWidget(second), 1);
    // Adding a control again returns its old index, and null is refused with -1. The stack thus
    // holds the blank page and two controls, 3 in all.
    EXPECT_EQ(capsule.AddWidget(first), 0);
    EXPECT_EQ(capsule.AddWidget(nullptr), -1);
    EXPECT_EQ(capsule.count(), 3);

    capsule.ShowWidget(1);
    EXPECT_EQ(capsule.currentIndex(), 2);
    EXPECT_TRUE(second->isEnabled());
    // Controls that are not shown are disabled as well.
    EXPECT_FALSE(first->isEnabled());
    // -1 selects the blank page and leaves both controls disabled.
    capsule.ShowWidget(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(first->isEnabled());

    CSliderHideCapsule sliders(nullptr);
    auto* slider = new CSlider(&sliders, "t", "", "");
    sliders.AddWidget(slider);
    sliders.ShowWidget(0);
    // Showing a control must also enable it, here through CSlider's own IsEnabled().
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_EQ(sliders.currentIndex(), 1);
}

TEST(CLineEdit, PaddingsAndDecorationsFollowTheHeight)
{
    // The icon is looked up by name in the theme, so the theme has to be in place before the edit
    // is created.
    UseProgramIconTheme();
    QWidget window;
    auto* edit = new CLineEdit(CLineEdit::eCLEAR_BUTTON, "LineeditSearch", &window);
    edit->setFixedHeight(24);
    testing::internal::CaptureStdout();
    window.show();
    testing::internal::GetCapturedStdout();
    // The paddings keep the text clear of the icon on the left and the clear button on the right.
    // Both are squares 2 pixels smaller than the height: 24 - 2 = 22.
    EXPECT_EQ(edit->styleSheet(), "QLineEdit {padding-left: 30px;padding-right: 26px;}");
    EXPECT_EQ(edit->IconLabel()->size(), QSize(22, 22));
    EXPECT_EQ(edit->ClearButton()->size(), QSize(22, 22));
    EXPECT_FALSE(edit->IconLabel()->pixmap().isNull()); // drawn by our own theme
}

TEST(CLineEdit, ClearButtonFollowsTheText)
{
    CLineEdit edit(CLineEdit::eCLEAR_BUTTON, QString(), nullptr);
    QToolButton* clear = edit.ClearButton();
    edit.setText("a");
    EXPECT_TRUE(clear->isEnabled());
    // isHidden() is used because the edit itself is never shown: isVisible() would be false for
    // the button in any case.
    EXPECT_FALSE(clear->isHidden());
    testing::internal::CaptureStdout();
    // The button hides and disables itself as a result of clearing the text, so one click checks
    // both directions of the coupling.
    clear->click();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CLineEdit::OnClearBtn()\n");
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_TRUE(clear->isHidden());
    EXPECT_FALSE(clear->isEnabled());
}

TEST(CLineEdit, ReturnAndTabConfirmButFocusLossDoesNot)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new CLineEdit(CLineEdit::eCLEAR_BUTTON, QString(), &dialog);
    auto* other = new QLineEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // As the dialog's default button, OK would be clicked by a Return that got past the edit; the
    // spy on it catches that.
    ok->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(other);
    layout->addWidget(ok);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    testing::internal::CaptureStdout();
    dialog.show();
    // Focus changes and key presses need an active window to take effect.
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    QSignalSpy finished(edit, &CLineEdit::SigEditingFinished);

    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    // Return was used up by the edit, so the dialog neither pressed OK nor closed.
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(edit, "d");
    // Leaving by mouse ends editing for Qt, whose editingFinished would fire here;
    // SigEditingFinished must not.
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    // Moving backwards does not confirm; only the forward Tab below raises the count to 2.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(finished.count(), 1);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 2);
    // GoogleTest allows one capture of stdout at a time, so it has to be ended before another test
    // starts its own.
    testing::internal::GetCapturedStdout();
}

TEST(CPushButton, DisabledIconAndTagFrame)
{
    QPixmap red(8, 8), blue(8, 8);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    CPushButton button(nullptr, false);
    EXPECT_FALSE(button.isDefault() || button.autoDefault());
    button.SetIcons(QIcon(red), QIcon(blue));
    button.setEnabled(false);
    // The Normal picture is asked for, so blue proves that the icon itself was exchanged and that
    // this is not Qt's greyed version of the red one.
    EXPECT_EQ(button.icon().pixmap(8, 8, QIcon::Normal).toImage().pixelColor(0, 0), QColor(Qt::blue));
    button.setEnabled(true);
    EXPECT_EQ(button.icon().pixmap(8, 8).toImage().pixelColor(0, 0), QColor(Qt::red));

    CPushButton single(nullptr, false);
    // Without a second icon the first one stays in use when the button is disabled.
    single.SetIcons(QIcon(red), QIcon());
    single.setEnabled(false);
    EXPECT_EQ(single.icon().pixmap(8, 8, QIcon::Normal).toImage().pixelColor(0, 0), QColor(Qt::red));

    button.SetColor(QColor(0, 255, 0));
    button.SetTagFrame(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #00ff00; }");
    button.SetTagFrame(false);
    // Switching the frame off removes the whole rule, so the button falls back to the inherited
    // look.
    EXPECT_TRUE(button.styleSheet().isEmpty());
}

TEST(CContextMenuPushButton, ReportsRightClickOnlyWithIdAndWhileChecked)
{
    CContextMenuPushButton button(nullptr);
    button.setCheckable(true);
    QSignalSpy spy(&button, &CContextMenuPushButton::SigContextMenu);
    auto rightClick = [&]
    {
        // The first point is relative to the button, the second is global; the signal passes on
        // the global one, where a menu would open.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(40, 50));
        QApplication::sendEvent(&button, &event);
    };
    rightClick();
    EXPECT_EQ(spy.count(), 0); // id −1
    button.SetId(3);
    // From here on the id is valid, so the remaining silence is due to the unchecked state alone.
    button.SetCheckedOnly(true);
    rightClick();
    EXPECT_EQ(spy.count(), 0);
    button.setChecked(true);
    rightClick();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(40, 50));
}

TEST(Frames, ThemedBordersAreSetAtShow)
{
    CScrollArea plain(nullptr, false);
    plain.show();
    EXPECT_TRUE(plain.styleSheet().isEmpty());
    CScrollArea bordered(nullptr, true);
    bordered.show();
    // 161519 is the border colour of the dark preset, put in place of a style token.
    EXPECT_EQ(bordered.styleSheet(), "QScrollArea { border: 1px solid; border-color: #161519; }");
    CLocalSectionFrame local(nullptr);
    local.show();
    EXPECT_EQ(local.objectName(), "LocalFrame");
    // The sheet selects the frame by its object name, so widgets inside it do not get the border;
    // changing the name would lose the rule.
    EXPECT_EQ(local.styleSheet(), "#LocalFrame { border: 1px solid; border-color: #161519; }");
    EXPECT_EQ(CGlobalSectionFrame(nullptr).objectName(), "GlobalFrame");
}

TEST(HDRCollapsible, ClosingHidesRegisteredContentAndShrinks)
{
    HDRCollapsible section(nullptr);
    auto* shown = new QLabel("inhalt", &section);
    section.AddWidget(shown, true, true);
    auto* registered = new QHBoxLayout();
    // Four different margins, so that mixed-up sides would show when they are restored.
    registered->setContentsMargins(3, 4, 5, 6);
    auto* free = new QHBoxLayout();
    free->setContentsMargins(7, 7, 7, 7);
    section.AddLayout(registered, true);
    section.AddLayout(free, false);
    section.show();
    // While open the bottom margin is 11; closing cuts it to 2, so that the closed section takes
    // less height.
    EXPECT_EQ(section.BodyLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(section.ArrowIconName(), "CollapsableArrowUp");

    QSignalSpy spy(&section, &HDRCollapsible::collapse);
    QTest::mouseClick(section.Header(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(section.IsOpened());
    EXPECT_FALSE(shown->isVisible());
    // An empty layout still takes up the space of its margins, so closing sets those of a
    // registered layout to zero.
    EXPECT_EQ(registered->contentsMargins(), QMargins());
    // This layout was added without registration, and closing must leave it alone.
    EXPECT_EQ(free->contentsMargins(), QMargins(7, 7, 7, 7));
    EXPECT_EQ(section.BodyLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(section.ArrowIconName(), "CollapsableArrowDown");

    // Already closed, and closed again on purpose: a second close must not save the zero margins
    // over 3, 4, 5, 6, or reopening would restore nothing.
    section.SetOpened(false);
    section.SetOpened(true);
    EXPECT_EQ(registered->contentsMargins(), QMargins(3, 4, 5, 6));
    EXPECT_TRUE(shown->isVisible());
    // One report from the click and one from each SetOpened call, including the one that changed
    // nothing.
    EXPECT_EQ(spy.count(), 3); // every call reports
}

TEST(HDRCollapsible, SwitchingCollapsingOffForcesOpenAndRemembers)
{
    HDRCollapsible section(nullptr);
    section.show();
    section.SetOpened(false);
    // A section that cannot collapse has no way for the user to open it, so it is forced open and
    // its arrow disappears.
    section.SetCollapsible(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_TRUE(section.ArrowLabel()->isHidden());
    EXPECT_THAT(section.TitleLabel()->styleSheet().toStdString(), HasSubstr("color: #b1b1b1"));
    // While collapsing is off, neither the click handler nor a direct call may close the section.
    section.collapseClicked();
    section.SetOpened(false);
    EXPECT_TRUE(section.IsOpened());
    section.SetCollapsible(true);
    // The section was closed before and comes back closed: being forced open did not count as its
    // own state.
    EXPECT_FALSE(section.IsOpened());
    EXPECT_FALSE(section.ArrowLabel()->isHidden());

    section.SetChanged(true);
    // The changed mark adds a suffix to the arrow's icon name and leaves its direction as it was,
    // here down for a closed section.
    EXPECT_EQ(section.ArrowIconName(), "CollapsableArrowDown_Changed");
}
