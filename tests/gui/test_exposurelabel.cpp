/*
 * Clicks an HDRExposureLabel under four settings of its flags and compares the selection after
 * each click with the number of clicked signals, then checks the size and the style of a selected
 * label.
 */
#include "gui/hdrexposurelabel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <vector>

TEST(ExposureLabel, ClicksToggleTheSelectionByTheLabelsSettings)
{
    // An unselectable label still emits clicked, while a locked one emits nothing and keeps its
    // state.
    const struct
    {
        bool selectable, keepSelected, locked;
        std::vector<bool> afterClicks;
        int emitted;
    } cases[] = {
        {true, false, false, {true, false}, 2},
        {true, true, false, {true, true}, 2},
        {false, false, false, {false, false}, 2},
        {true, false, true, {false, false}, 0},
    };
    for (const auto& c : cases)
    {
        HDRExposureLabel label;
        label.m_bSelectable = c.selectable;
        label.m_bKeepSelectedOnClick = c.keepSelected;
        label.m_bClicksLocked = c.locked;
        std::vector<bool> seenBefore;
        // The slot runs inside the click, so it records the selection as a receiver finds it, not
        // as it is afterwards.
        QObject::connect(&label, &HDRExposureLabel::clicked,
                         [&] { seenBefore.push_back(label.isSelected()); });
        std::vector<bool> after;
        for (std::size_t i = 0; i < c.afterClicks.size(); ++i)
        {
            QTest::mouseClick(&label, Qt::LeftButton);
            after.push_back(label.isSelected());
        }
        EXPECT_EQ(after, c.afterClicks) << c.selectable << c.keepSelected << c.locked;
        EXPECT_EQ(static_cast<int>(seenBefore.size()), c.emitted);
        // Receivers of the click see the selection from before it.
        if (c.emitted == 2)
        {
            // Even in the rows that end the first click selected, the receiver still reads false
            // during it.
            EXPECT_FALSE(seenBefore[0]);
        }
    }
    HDRExposureLabel label;
    EXPECT_EQ(label.size(), QSize(104, 60));
    label.setSelected(true);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 4px"));
}
