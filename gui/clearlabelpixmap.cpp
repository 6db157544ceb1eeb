/*
 * Empties a label's pixmap, ignoring a null label.
 */
#include "gui/clearlabelpixmap.h"

#include <QLabel>
#include <QPixmap>

void ClearLabelPixmap(QLabel* label)
{
    if (label) label->setPixmap(QPixmap());
}
