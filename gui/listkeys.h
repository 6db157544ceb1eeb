#pragma once

// The keys of a list of pictures that the keyboard walks as a grid (the variant browser's, the preset
// dock's tiles).

#include <QPoint>

class QKeyEvent;

namespace GUI
{
// A key the list takes from the window's shortcuts while it has the focus: an arrow, Return or
// Enter without a modifier, and Space where the list marks an item.
bool IsListKey(const QKeyEvent& event, bool marks);
// The step of an arrow key in the grid, columns and rows; null for any other key.
QPoint ListStep(int key);
} // namespace GUI
