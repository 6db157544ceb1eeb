#pragma once

class QComboBox;

namespace GUI
{
// Appends the 66 blend modes in 16 groups parted by separators; each item carries its blend-mode
// number as int data (user role), which is what the pages store, so rows and numbers differ. It
// neither clears nor selects nor sets the number of visible items; a null box is ignored.
void FillBlendModeCombo(QComboBox* comboBox);
} // namespace GUI
