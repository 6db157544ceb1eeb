#pragma once

#include <QStringList>

// The 1,099 supported camera entries ("Producer Model") in the order of the camera list window.
QStringList CameraListEntries();
