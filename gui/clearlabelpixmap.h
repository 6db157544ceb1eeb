#pragma once

class QLabel;

// Gives the label an empty pixmap, so it lets go of the picture it showed.
void ClearLabelPixmap(QLabel* label);
