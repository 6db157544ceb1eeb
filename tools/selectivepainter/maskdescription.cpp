#include "tools/selectivepainter/maskdescription.h"

#include <QList>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kCounts[CSePa_MaskDescription::eTypeCount] = {15, 4, 16, 1, 8, 5};
constexpr const char* kNames[CSePa_MaskDescription::eTypeCount] = {"Standard", "Composite",   "Texture",
                                                                   "3D",       "Colorfilter", "Colorize"};

QList<int> g_enabled[CSePa_MaskDescription::eTypeCount];
QList<int> g_allEnabled;
bool g_enabledFilled = false;
bool g_allFilled = false;
int g_fills = 0;
} // namespace

CSePa_MaskDescription::CSePa_MaskDescription(int type, int index)
{
    const int id = ToId(type, index);
    if (!sIsEnabled(type, id)) return;
    m_iType = type;
    m_iId = id;
}

int CSePa_MaskDescription::sMaskCount(int type)
{
    return type >= 0 && type < eTypeCount ? kCounts[type] : 0;
}

QString CSePa_MaskDescription::sTypeName(int type)
{
    return type >= 0 && type < eTypeCount ? QString::fromLatin1(kNames[type]) : QString();
}

void CSePa_MaskDescription::InitEnabledLists()
{
    if (g_enabledFilled) return;
    for (QList<int>& list : g_enabled)
        list.clear();
    g_enabled[eStandard] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13};
    g_enabled[eComposite] = {100, 101, 102, 103};
    g_enabled[eColorfilter] = {400, 401, 402, 403, 404, 405, 406, 407};
    ++g_fills;
    g_enabledFilled = true;
}

void CSePa_MaskDescription::InitAllEnabledList()
{
    if (g_allFilled) return;
    InitEnabledLists();
    g_allEnabled.clear();
    for (int type = 0; type < eTypeCount; ++type)
        g_allEnabled += g_enabled[type].mid(0, std::min<qsizetype>(g_enabled[type].size(), kCounts[type]));
    ++g_fills;
    g_allFilled = true;
}

int CSePa_MaskDescription::ListFillCount()
{
    return g_fills;
}

const QList<int>& CSePa_MaskDescription::EnabledIds(int type)
{
    static const QList<int> none;
    InitEnabledLists();
    return type >= 0 && type < eTypeCount ? g_enabled[type] : none;
}

int CSePa_MaskDescription::ToId(int type, int index)
{
    InitEnabledLists();
    if (type == eStandard) return index >= 0 && index < kCounts[eStandard] ? index : -1;
    if (type < 0 || type >= eTypeCount) return -1;
    const QList<int>& list = g_enabled[type];
    return static_cast<unsigned>(index) < static_cast<unsigned>(list.size()) ? list[index] : -1;
}

int CSePa_MaskDescription::ToIndex(int type, int id)
{
    InitEnabledLists();
    if (type == eStandard) return id >= 0 && id < kCounts[eStandard] ? id : -1;
    if (type < 0 || type >= eTypeCount) return -1;
    return static_cast<int>(g_enabled[type].indexOf(id));
}

bool CSePa_MaskDescription::sIsEnabled(int type, int id)
{
    InitAllEnabledList();
    if (type >= 0 && type < eTypeCount && g_allEnabled.contains(id)) return true;
    SePaLog(
        QStringLiteral("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %1 / %2").arg(type).arg(id));
    return false;
}

void SePaLog(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
