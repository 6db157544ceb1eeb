#pragma once

#include <vector>

namespace GUI
{
class CComboBox;
}

// Fills the crop window's ratio list from the preset table: every preset with its translated label
// and separators between the groups, or only the free preset while the image is too small to crop.
// values and rows record where each preset stands. A complete list is built once (setUp is then
// true and later calls change nothing); the fill selects the free preset or the image's own ratio
// with signals, so the window's handler applies it at once.
void SetUpAspectRatioList(GUI::CComboBox* box, std::vector<int>& values, std::vector<int>& rows,
                          bool imageLargeEnough, bool& setUp);
