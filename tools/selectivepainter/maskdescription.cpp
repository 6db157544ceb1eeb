#include "tools/selectivepainter/maskdescription.h"

#include <cstdio>

namespace
{
constexpr int kCounts[CSePa_MaskDescription::eTypeCount] = {15, 4, 16, 1, 8, 5};
constexpr const char* kNames[CSePa_MaskDescription::eTypeCount] = {"Standard", "Composite",   "Texture",
                                                                   "3D",       "Colorfilter", "Colorize"};
} // namespace

int CSePa_MaskDescription::sMaskCount(int type)
{
    return type >= 0 && type < eTypeCount ? kCounts[type] : 0;
}

QString CSePa_MaskDescription::sTypeName(int type)
{
    return type >= 0 && type < eTypeCount ? QString::fromLatin1(kNames[type]) : QString();
}

void SePaLog(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
