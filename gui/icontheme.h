#pragma once

namespace GUI
{
// Registers the compiled-in icon theme "silk" and selects it for
// QIcon::fromTheme. The main window calls it at start; icons the theme does not
// hold come out empty.
void UseProgramIconTheme();
} // namespace GUI
