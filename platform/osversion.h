#pragma once

#include <QString>

namespace Platform
{
// Readable name of the running operating system, e.g. "Debian GNU/Linux 12 (bookworm)".
QString OsName();
// The platform's numeric version code of the operating system; 0 where it has none.
int OsVersionCode();
// True when this is a 32-bit program on a 64-bit Windows; never on this platform.
bool Is32BitOn64BitWindows();
// The program's word size as the title and the statistics address show it: "64-Bit" or "32-Bit".
QString WordSizeText();
// The system's family name without version, e.g. "Linux".
QString SystemFamilyName();
// What start-up tells of the system: name, family and word size, e.g.
// "Debian GNU/Linux 12 (bookworm) (Linux 64-Bit)".
QString SystemDescription();
} // namespace Platform
