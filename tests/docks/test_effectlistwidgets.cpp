/*
 * Opens the context menus of the effect lists by sending real context menu events and checks which
 * entries and icons they offer and which signals a choice emits. A menu hook stands in for the
 * user: it records the menu and returns the action to pick, so nothing waits for input. Each list
 * is filled and shown first, because the click positions come from its laid out rows. The last
 * tests call the function that records a new stack order in a global list, without any widget.
 */
#include "docks/effectlistwidgets.h"

#include "gui/icontheme.h"
#include "gui/menuseam.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
// What one opening of a menu offered: entry texts ("-" for a separator) and their icon names.
struct MenuSeen
{
    // Stays false when no menu was opened at all, which an empty entry list alone couldn't tell
    // from a menu without entries.
    bool shown = false;
    QStringList entries;
    QStringList icons;
};

// Opens the list's context menu at the row (or, with -1, below the rows) and picks the entry with
// the given text, if any.
MenuSeen RightClick(QListWidget& list, int row, const QString& choose = {})
{
    MenuSeen seen;
    // The hook writes to the local result by reference. It is declared after that result and so is
    // destroyed before it.
    GUI::ScopedMenuHook hook(
        [&](QMenu& menu, const QPoint&) -> QAction*
        {
            seen.shown = true;
            QAction* chosen = nullptr;
            for (QAction* a : menu.actions())
            {
                seen.entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
                // Separators get a place in the icon list too, so both lists share their indices
                // and the tests can cut the same ranges from either.
                seen.icons << (a->isSeparator() ? QString() : a->icon().name());
                // Separators are left out of the match. If two entries had the same text, the
                // later one would be picked.
                if (!a->isSeparator() && a->text() == choose) chosen = a;
            }
            // Null stands for a menu closed without a choice.
            return chosen;
        });
    // For -1 the point lies 3 pixels above the viewport's lower edge, which is below the rows as
    // long as the few items don't fill the list. Any other row must exist.
    const QPoint pos =
        row >= 0 ? list.visualItemRect(list.item(row)).center() : QPoint(5, list.viewport()->height() - 3);
    // Item rectangles are in viewport coordinates, so the event goes to the viewport and not to
    // the list itself.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list.viewport(), &event);
    return seen;
}

// Returns void because the ASSERT below needs that. A failure there ends this helper but not the
// calling test.
void Fill(QListWidget& list, std::initializer_list<Qt::CheckState> states)
{
    for (Qt::CheckState s : states)
    {
        // Passing the list to the constructor appends the item and hands it over to the list. The
        // count is read before that, so the first text is "row 0".
        auto* item = new QListWidgetItem(QStringLiteral("row %1").arg(list.count()), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s);
    }
    list.resize(200, 300);
    // The list may be a child of another widget, so its top-level window is shown. Signal spies
    // are created after Fill() where its own item changes must not be counted.
    list.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
}

// Plays the dock that the post process list asks for its filter buttons. A test sets the checked
// categories directly, without real buttons.
class FakeDock final : public QWidget, public IPostProcessFilterButtons
{
public:
    std::set<ECategory> checked;
    bool isFilterButtonChecked(ECategory c) const override { return checked.count(c) > 0; }
};

class EffectListWidgets : public testing::Test
{
protected:
    void SetUp() override { GUI::UseProgramIconTheme(); }
};
} // namespace

// A click below the rows opens no menu, since the single entry needs an item to act on. The signal
// carries the clicked item.
TEST_F(EffectListWidgets, SingleEntryListsOfferTheirEntryOnlyOnARow)
{
    _QListWidgetWithContextMenu operators;
    Fill(operators, {Qt::Unchecked, Qt::Unchecked});
    QSignalSpy reset(&operators, &_QListWidgetWithContextMenu::itemContextResetClicked);
    EXPECT_FALSE(RightClick(operators, -1).shown);
    const MenuSeen seen = RightClick(operators, 1, "zurücksetzen");
    EXPECT_EQ(seen.entries, QStringList{"zurücksetzen"});
    EXPECT_EQ(seen.icons, QStringList{"KontextMenuToDefault"});
    // Asserts the count before the first recorded emission is read, as indexing an empty spy would
    // be invalid.
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset[0][0].value<QListWidgetItem*>(), operators.item(1));

    HDRTonemappingListWidget tonemapping;
    Fill(tonemapping, {Qt::Unchecked});
    QSignalSpy add(&tonemapping, &HDRTonemappingListWidget::contextItemAdd);
    EXPECT_FALSE(RightClick(tonemapping, -1).shown);
    EXPECT_EQ(RightClick(tonemapping, 0, "hinzufügen").icons, QStringList{"KontextMenuTMadd"});
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add[0][0].value<QListWidgetItem*>(), tonemapping.item(0));
}

TEST_F(EffectListWidgets, PostProcessMenuMirrorsTheDockButtonsAtEachOpening)
{
    FakeDock dock;
    auto* list = new HDRPostProcessListWidget(&dock);
    Fill(*list, {Qt::Unchecked});

    // Ten entries in menu order. Opened on a row, the menu puts "hinzufügen" and a separator in
    // front, which shifts them by two.
    const QStringList filters = {"m_pFilterAllAct",      "m_pFilterNoneAct",     "-",
                                 "m_pFilterMaskAct",     "m_pFilterEnhanceAct",  "m_pFilterGeometryAct",
                                 "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct",
                                 "m_pFilterArtisticAct"};
    MenuSeen onRow = RightClick(*list, 0);
    EXPECT_EQ(onRow.entries, QStringList({"hinzufügen", "-"}) + filters);
    EXPECT_FALSE(onRow.entries.contains("m_pFilterPanoramaAct"));
    EXPECT_EQ(onRow.icons.mid(2, 2), QStringList({"FilterListAllActive", "FilterListAllInActive"}));
    // Index 5 is the first category: add, separator, all, none, separator, then the seven filters.
    // Exposure and colorize use the icons named Luminance and Color.
    EXPECT_EQ(onRow.icons.mid(5), QStringList({"FilterListMaskInActive", "FilterListEnhanceInActive",
                                               "FilterListGeometryInActive", "FilterListLuminanceInActive",
                                               "FilterListColorInActive", "FilterListSmoothInActive",
                                               "FilterListArtisticInActive"}));

    // Changed after the first opening and with no notice to the list, so the new icons show that
    // the state is asked for each time the menu opens.
    dock.checked = {IPostProcessFilterButtons::eMask, IPostProcessFilterButtons::eExposure,
                    IPostProcessFilterButtons::eArtistic};
    QSignalSpy exposure(list, &HDRPostProcessListWidget::contextFilterExposure);
    QSignalSpy add(list, &HDRTonemappingListWidget::contextItemAdd);
    const MenuSeen empty = RightClick(*list, -1, "m_pFilterExposureAct");
    EXPECT_EQ(empty.entries, filters);
    // Without the two leading entries the categories start at index 3.
    EXPECT_EQ(empty.icons.mid(3),
              QStringList({"FilterListMaskActive", "FilterListEnhanceInActive", "FilterListGeometryInActive",
                           "FilterListLuminanceActive", "FilterListColorInActive", "FilterListSmoothInActive",
                           "FilterListArtisticActive"}));
    EXPECT_EQ(exposure.count(), 1);
    EXPECT_EQ(add.count(), 0);
}

// Exposure is not in the table because the test above already picks it. Each pass makes new spies,
// so the counts start at zero.
TEST_F(EffectListWidgets, PostProcessEntriesEmitTheirOwnSignals)
{
    FakeDock dock;
    auto* list = new HDRPostProcessListWidget(&dock);
    Fill(*list, {Qt::Unchecked});
    using Signal = void (HDRPostProcessListWidget::*)();
    const std::pair<const char*, Signal> entries[] = {
        {"m_pFilterAllAct", &HDRPostProcessListWidget::contextFilterAll},
        {"m_pFilterNoneAct", &HDRPostProcessListWidget::contextFilterNone},
        {"m_pFilterMaskAct", &HDRPostProcessListWidget::contextFilterMask},
        {"m_pFilterEnhanceAct", &HDRPostProcessListWidget::contextFilterEnhance},
        {"m_pFilterGeometryAct", &HDRPostProcessListWidget::contextFilterGeometry},
        {"m_pFilterColorizeAct", &HDRPostProcessListWidget::contextFilterColorize},
        {"m_pFilterSmoothAct", &HDRPostProcessListWidget::contextFilterSmooth},
        {"m_pFilterArtisticAct", &HDRPostProcessListWidget::contextFilterArtistic},
    };
    for (const auto& [text, signal] : entries)
    {
        QSignalSpy spy(list, signal);
        // The signal comes from the tone mapping list and is inherited here. Its count shows that
        // picking a filter on a row doesn't add the row's effect as well.
        QSignalSpy add(list, &HDRTonemappingListWidget::contextItemAdd);
        RightClick(*list, 0, text);
        EXPECT_EQ(spy.count(), 1) << text;
        EXPECT_EQ(add.count(), 0) << text;
    }
    QSignalSpy add(list, &HDRTonemappingListWidget::contextItemAdd);
    RightClick(*list, 0, "hinzufügen");
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add[0][0].value<QListWidgetItem*>(), list->item(0));
}

// Below the rows two entries remain, activate all and deactivate all, as the others relate to a
// certain row. On a row, the first entry depends on the check state: a partly checked row counts
// as not active and offers "aktivieren".
TEST_F(EffectListWidgets, StackMenuDependsOnTheRowAndItsCheckState)
{
    _QListWidget stack;
    Fill(stack, {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked});

    const MenuSeen empty = RightClick(stack, -1);
    EXPECT_EQ(empty.entries, QStringList({"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct"}));
    EXPECT_EQ(empty.icons, QStringList({"StacklistAllActive", "StacklistAllInActive"}));

    const QStringList rest = {"-",
                              "m_pFilterAllActivateAct",
                              "m_pFilterAllToggleAct",
                              "m_pFilterAllSingleAct",
                              "m_pFilterAllDeactivateAct",
                              "-",
                              "zurücksetzen"};
    EXPECT_EQ(RightClick(stack, 0).entries, QStringList{"deaktivieren"} + rest);
    EXPECT_EQ(RightClick(stack, 1).entries, QStringList{"aktivieren"} + rest);
    const MenuSeen partly = RightClick(stack, 2);
    EXPECT_EQ(partly.entries, QStringList{"aktivieren"} + rest);
    // Eight icons for eight entries, with empty names at the two separators.
    EXPECT_EQ(partly.icons,
              QStringList({"KontextMenuInactive", "", "StacklistAllActive", "StacklistUptothis",
                           "StacklistOnlythis", "StacklistAllInActive", "", "KontextMenuToDefault"}));

    // Created after Fill(), whose check states would count as changes too. Two choices must give
    // exactly two changes, so each one sets its item once.
    QSignalSpy changed(&stack, &QListWidget::itemChanged);
    RightClick(stack, 0, "deaktivieren");
    RightClick(stack, 2, "aktivieren");
    EXPECT_EQ(stack.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(stack.item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(EffectListWidgets, StackEntriesEmitTheirSignals)
{
    _QListWidget stack;
    Fill(stack, {Qt::Checked, Qt::Checked});
    using Signal = void (_QListWidget::*)();
    const std::pair<const char*, Signal> entries[] = {
        {"m_pFilterAllActivateAct", &_QListWidget::contextFilterAllActivate},
        {"m_pFilterAllToggleAct", &_QListWidget::contextFilterAllToggle},
        {"m_pFilterAllSingleAct", &_QListWidget::contextFilterAllSingle},
        {"m_pFilterAllDeactivateAct", &_QListWidget::contextFilterAllDeactivate},
    };
    for (const auto& [text, signal] : entries)
    {
        // These signals have no arguments, so the count is all there is to check; the clicked row
        // isn't passed along.
        QSignalSpy spy(&stack, signal);
        RightClick(stack, 1, text);
        EXPECT_EQ(spy.count(), 1) << text;
    }
    QSignalSpy reset(&stack, &_QListWidget::itemContextResetClicked);
    RightClick(stack, 1, "zurücksetzen");
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset[0][0].value<QListWidgetItem*>(), stack.item(1));
    // Resetting is left to the receiver of the signal: unlike "deaktivieren", the choice doesn't
    // touch the check state.
    EXPECT_EQ(stack.item(1)->checkState(), Qt::Checked);
}

// Checked on a new list before any other call, so this is the state that construction leaves.
TEST_F(EffectListWidgets, StackKeepsDragAndDropOff)
{
    _QListWidget stack;
    EXPECT_EQ(stack.dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_FALSE(stack.acceptDrops());
}

// Entry i of the record is the row that the item now in row i had before. From a, b, c to c, a, b
// this gives 2, 0, 1. Items are told apart by pointer, so they need neither text nor a list.
TEST(StackOrder, RecordsTheOldRowOfEachNewRow)
{
    QListWidgetItem a, b, c, d;
    // The flag can be true while the record looks untouched: an added or a removed item also
    // counts as a change, as in the cases with 0, 1.
    const struct
    {
        QList<QListWidgetItem*> before, after;
        QList<std::int32_t> order;
        bool changed;
    } cases[] = {
        {{&a, &b, &c}, {&a, &b, &c}, {0, 1, 2}, false}, {{&a, &b, &c}, {&c, &a, &b}, {2, 0, 1}, true},
        {{&a, &b}, {&a, &d, &b}, {0, 1}, true}, // an item the snapshot lacks adds nothing
        {{&a, &b, &c}, {&a, &b}, {0, 1}, true},         {{}, {}, {}, false},
    };
    // Inside the loop c is the case, not the item of that name. The global record is replaced at
    // each call, so a shorter case must leave nothing of a longer one before it.
    for (const auto& c : cases)
    {
        EXPECT_EQ(RecordStackOrder(c.before, c.after), c.changed);
        EXPECT_EQ(QList<std::int32_t>(g_vStackOrder.begin(), g_vStackOrder.end()), c.order);
    }
}

TEST(StackOrder, EmptyingTheRecordKeepsItsRoom)
{
    QList<QListWidgetItem*> rows;
    std::vector<std::unique_ptr<QListWidgetItem>> items;
    for (int i = 0; i < 300; ++i)
    {
        items.push_back(std::make_unique<QListWidgetItem>());
        // Prepending reverses the creation order, so the item made last, number 299, is in row 0.
        rows.prepend(items.back().get());
    }
    // Read backwards, the rows are in creation order again and serve as the old state. New row 0
    // therefore held old row 299.
    EXPECT_TRUE(RecordStackOrder(QList<QListWidgetItem*>(rows.rbegin(), rows.rend()), rows));
    ASSERT_EQ(g_vStackOrder.size(), 300);
    EXPECT_EQ(g_vStackOrder[0], 299);
    const qsizetype room = g_vStackOrder.capacity();
    EXPECT_GE(room, 300);
    // Recording two empty lists empties the record but must keep its allocated capacity.
    RecordStackOrder({}, {});
    EXPECT_EQ(g_vStackOrder.capacity(), room);
}
