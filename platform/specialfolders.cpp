/*
 * Asks Qt for the generic data location, which carries no application name.
 */
#include "platform/specialfolders.h"

#include <QStandardPaths>

namespace Platform
{
QString AppDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
} // namespace Platform
