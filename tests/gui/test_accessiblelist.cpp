// The accessible list of pictures keeps one item a key, and gives a new one to a key that comes back
// for something new (a tile made at the address of a deleted one).
#include "gui/accessiblelist.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>

#include <map>
#include <memory>

namespace
{
// What the list shows, under the keys it lists them by.
using Things = std::map<int, std::unique_ptr<QObject>>;

class ThingItem : public GUI::AccessibleListItem
{
public:
    ThingItem(QWidget* list, const Things& things, QObject* thing)
        : AccessibleListItem(list), m_things(things), m_pThing(thing)
    {
    }
    bool isValid() const override
    {
        for (const auto& [key, thing] : m_things)
            if (m_pThing && thing.get() == m_pThing) return true;
        return false;
    }
    QRect rect() const override { return QRect(); }

protected:
    bool exists() const override { return !m_pThing.isNull(); }
    QString name() const override { return m_pThing ? m_pThing->objectName() : QString(); }
    bool isSelected() const override { return false; }
    bool isKeyItem() const override { return false; }
    bool isInvisible() const override { return false; }
    bool isOffscreen() const override { return false; }
    void press() override {}
    void takeFocus() override {}

private:
    const Things& m_things;
    QPointer<QObject> m_pThing;
};

class ThingList : public GUI::AccessibleList<int>
{
public:
    ThingList(QWidget* list, const Things& things) : AccessibleList(list), m_things(things) {}

protected:
    QList<int> listedKeys() const override
    {
        QList<int> keys;
        for (const auto& [key, thing] : m_things)
            keys.append(key);
        return keys;
    }
    int keyOfKeyItem() const override { return -1; }
    GUI::AccessibleListItem* newItem(const int& key) const override
    {
        return new ThingItem(widget(), m_things, m_things.at(key).get());
    }

private:
    const Things& m_things;
};

std::unique_ptr<QObject> Thing(const char* name)
{
    auto thing = std::make_unique<QObject>();
    thing->setObjectName(QString::fromLatin1(name));
    return thing;
}
} // namespace

TEST(AccessibleList, KeepsAKeysItemUntilWhatItStandsForIsGone)
{
    QWidget widget;
    Things things;
    things[7] = Thing("erste");
    ThingList list(&widget, things);

    QAccessibleInterface* first = list.child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(list.child(0), first) << "the bus knows an item by one interface";
    EXPECT_EQ(first->text(QAccessible::Name).toStdString(), "erste");
    EXPECT_EQ(list.indexOfChild(first), 0);

    // The thing goes and a new one comes under the same key.
    things[7] = Thing("zweite");
    QAccessibleInterface* second = list.child(0);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isValid());
    EXPECT_EQ(second->text(QAccessible::Name).toStdString(), "zweite");
    EXPECT_TRUE(second->state().focusable);
    EXPECT_EQ(list.indexOfChild(second), 0);
}
