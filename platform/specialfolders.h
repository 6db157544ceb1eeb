#pragma once

#include <QString>

namespace Platform
{
// The current user's roaming application-data folder, not created; empty when the system names none.
// On Linux this is the user's data folder (XDG_DATA_HOME, else ~/.local/share).
QString AppDataPath();
} // namespace Platform
