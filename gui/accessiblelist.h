#pragma once

// A list of pictures as a screen reader reads it: a list whose items are what the list draws, each
// named, pressed to choose it, and focused where the list's keys point (the variant browser's, the
// preset dock's tiles).

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

#include <map>

namespace GUI
{
// One item of the list. It has no object of its own: it lives in the list's window, under the list,
// and holds one child at most.
class AccessibleListItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleListItem(QWidget* list) : m_pList(list) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

protected:
    QWidget* list() const { return m_pList; }
    // Whether what the item stands for is still there; while it is not, the item has no state. The
    // state's hooks below are asked only while it is.
    virtual bool exists() const = 0;
    virtual QString name() const = 0;
    virtual QString description() const { return QString(); }
    virtual bool isSelected() const = 0;
    // Whether the list's keys point at the item; it is focused while the list has the focus.
    virtual bool isKeyItem() const = 0;
    virtual bool isInvisible() const = 0;
    virtual bool isOffscreen() const = 0;
    // The actions; each does nothing where the item is gone.
    virtual void press() = 0;
    virtual void takeFocus() = 0;
    // The item's one child, if it has one.
    virtual QAccessibleInterface* onlyChild() const { return nullptr; }

private:
    QPointer<QWidget> m_pList;
};

// The list of the items for its keys, in the order it lists them. Each key's item is registered on the
// bus once and lives as long as the list's interface; an item that is no longer valid while its key is
// listed again (a new thing at a freed address) gives way to a new one.
template <typename Key> class AccessibleList : public QAccessibleWidget
{
public:
    explicit AccessibleList(QWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~AccessibleList() override
    {
        for (const auto& [key, id] : m_items)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(listedKeys().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<Key> keys = listedKeys();
        if (index < 0 || index >= keys.size()) return nullptr;
        const Key& key = keys.at(index);
        if (const auto known = m_items.find(key); known != m_items.end())
        {
            if (QAccessibleInterface* item = QAccessible::accessibleInterface(known->second);
                item && item->isValid())
                return item;
            QAccessible::deleteAccessibleInterface(known->second);
            m_items.erase(known);
        }
        QAccessibleInterface* item = newItem(key);
        m_items[key] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        for (const auto& [key, id] : m_items)
            if (QAccessible::accessibleInterface(id) == child) return int(listedKeys().indexOf(key));
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return widget()->hasFocus() ? child(int(listedKeys().indexOf(keyOfKeyItem()))) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y)) return item;
        return nullptr;
    }

protected:
    virtual QList<Key> listedKeys() const = 0;
    // The key the list's keys point at; one not listed where they point at none.
    virtual Key keyOfKeyItem() const = 0;
    virtual AccessibleListItem* newItem(const Key& key) const = 0;

private:
    mutable std::map<Key, QAccessible::Id> m_items;
};
} // namespace GUI
