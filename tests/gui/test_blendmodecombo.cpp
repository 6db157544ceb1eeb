/*
 * Fills combo boxes with the blend modes and checks the layout of groups and separators, the mode
 * number stored with each entry, and that filling adds to what a box already holds.
 */
#include "gui/blendmodecombo.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace
{
// QComboBox marks a separator row with this text under this role.
bool IsSeparator(const QComboBox& box, int row)
{
    return box.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}
} // namespace

TEST(BlendModeCombo, OffersSixtySixModesInSixteenGroupsByNumberNotRow)
{
    QComboBox box;
    GUI::FillBlendModeCombo(&box);
    // 66 modes and 15 separators between 16 groups.
    ASSERT_EQ(box.count(), 81);

    QList<int> modes;
    int separators = 0;
    for (int row = 0; row < box.count(); ++row)
    {
        if (IsSeparator(box, row))
        {
            ++separators;
            EXPECT_FALSE(IsSeparator(box, row - 1)) << row;
            continue;
        }
        EXPECT_EQ(box.itemData(row).typeId(), QMetaType::Int);
        EXPECT_TRUE(box.itemIcon(row).isNull());
        modes << box.itemData(row).toInt();
    }
    EXPECT_EQ(separators, 15);
    EXPECT_EQ(box.itemText(0), "Blendmode Normal");
    EXPECT_TRUE(IsSeparator(box, 4));
    EXPECT_EQ(box.itemData(5).toInt(), 45); // the first of the second group
    EXPECT_EQ(box.itemText(80), "Blendmode HSL Maximum Farbe");
    EXPECT_EQ(box.itemData(80).toInt(), 68);

    QList<int> expected;
    // 0 to 68 are 69 numbers; less the three left out, 66 remain.
    for (int m = 0; m <= 68; ++m)
        if (m != 48 && m != 49 && m != 59) expected << m;
    std::sort(modes.begin(), modes.end());
    EXPECT_EQ(modes, expected); // each offered mode exactly once
}

TEST(BlendModeCombo, AppendsWithoutClearingOrSelectingAndIgnoresNull)
{
    QComboBox box;
    box.addItem("kept", 99);
    box.setCurrentIndex(0);
    GUI::FillBlendModeCombo(&box);
    GUI::FillBlendModeCombo(&box);
    EXPECT_EQ(box.count(), 1 + 2 * 81);
    EXPECT_EQ(box.itemText(0), "kept");
    EXPECT_EQ(box.currentIndex(), 0);
    // Row 0 is "kept" and the first filling takes rows 1 to 81, so the second starts at 82.
    EXPECT_EQ(box.itemData(82).toInt(), 0);
    GUI::FillBlendModeCombo(nullptr);
}
