#pragma once

class QAbstractButton;

// Gives the button a grey checkerboard of its icon size as icon (8 cells along the longer side) and
// returns the icon height. A button whose icon size is below 10 x 10 keeps its icon.
int SetCheckerboardIcon(QAbstractButton* button);
