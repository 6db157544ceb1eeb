#pragma once

// The keys of a list of pictures that the keyboard walks as a grid (the variant browser's, the preset
// dock's tiles).

#include <QPoint>

#include <functional>

class QEvent;
class QKeyEvent;

namespace GUI
{
// A key the list takes from the window's shortcuts while it has the focus: an arrow, Return or
// Enter without a modifier, and Space where the list marks an item.
bool IsListKey(const QKeyEvent& event, bool marks);
// The step of an arrow key in the grid, columns and rows; null for any other key.
QPoint ListStep(int key);

// What a list does on its keys. A list without `mark` marks nothing and leaves Space to others.
struct ListKeyActions
{
    std::function<void(QPoint)> step;
    std::function<void()> mark;
    std::function<void()> choose;
};
// Takes a list key from the window's shortcuts where the event is the key's ShortcutOverride; true
// where it did.
bool TakeListKey(QEvent* event, bool marks);
// Acts on a list key and accepts it: an arrow steps, Space marks, Return or Enter chooses. False for
// any other key, which the list leaves to its base class.
bool PressListKey(QKeyEvent* event, const ListKeyActions& actions);
} // namespace GUI
