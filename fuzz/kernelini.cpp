// The per-user "kernel.ini" with the measured force-CPU flags.
#include "fuzz/harness.h"

#include "engine/core/defs.h"
#include "engine/opencl/openclmanager.h"
#include "platform/userfolder.h"

#include <QFile>

std::vector<QByteArray> FuzzSeeds()
{
    Platform::EnsureUserFolder();
    OpenCLManager manager;
    manager.WriteKernelIni();
    return {FuzzRead(Platform::UserFolder() + QStringLiteral("/kernel.ini"))};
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
