/*
 * Registers the icon resources, then selects the theme held in them.
 */
#include "gui/icontheme.h"

#include "resources/resources.h"

#include <QIcon>

namespace GUI
{
void UseProgramIconTheme()
{
    VelorinInitIconResources();
    QIcon::setThemeName(QStringLiteral("silk"));
}
} // namespace GUI
