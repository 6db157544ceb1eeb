// The per-user "kernel.ini" with the measured force-CPU flags.
#include "fuzz/harness.h"

#include "engine/core/defs.h"
#include "engine/core/effectprops.h"
#include "engine/opencl/openclmanager.h"
#include "platform/userfolder.h"

#include <QFile>

std::vector<QByteArray> FuzzSeeds()
{
    Platform::EnsureUserFolder();
    const QString path = Platform::UserFolder() + QStringLiteral("/kernel.ini");
    OpenCLManager manager;
    std::vector<QByteArray> seeds;
    manager.WriteKernelIni();
    seeds.push_back(FuzzRead(path));
    // The start counter one short of its reset, with every measured flag set: the next start resets
    // the counter instead of reading the flags.
    unsigned int kept[MP_FORCECPU_FLAG_COUNT];
    for (int i = 0; i < MP_FORCECPU_FLAG_COUNT; ++i)
    {
        kept[i] = MP_GetForceCPUFlag(MP_ForceCPUFlagKey(i));
        MP_SetForceCPUFlag(MP_ForceCPUFlagKey(i), i == 0 ? 19 : 1);
    }
    manager.WriteKernelIni();
    seeds.push_back(FuzzRead(path));
    for (int i = 0; i < MP_FORCECPU_FLAG_COUNT; ++i)
        MP_SetForceCPUFlag(MP_ForceCPUFlagKey(i), kept[i]);
    // Values that are no counts: text, past 32 bits, negative, typed.
    const QByteArray counter = MP_ForceCPUFlagKey(0);
    seeds.push_back("[General]\n" + counter + "=x\n" + MP_ForceCPUFlagKey(1) + "=4294967296\n" +
                    MP_ForceCPUFlagKey(2) + "=-1\n" + MP_ForceCPUFlagKey(3) + "=@Variant(\\0\\0\\0\\x7f)\n");
    seeds.push_back("[General]\n" + counter + "=4294967295\n");
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    Platform::EnsureUserFolder();
    QFile file(Platform::UserFolder() + QStringLiteral("/kernel.ini"));
    FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size(),
              "kernel.ini is written");
    file.close();
    OpenCLManager manager;
    manager.ReadKernelIni();
    manager.WriteKernelIni();
}
