#include "platform/openclchecker.h"

#include <QCoreApplication>
#include <QProcess>

namespace Platform
{
int RunOpenCLChecker()
{
    QProcess checker;
    checker.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/OpenCLCheck"));
    checker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    checker.start();
    // A runtime that hangs while probing must not stop the start-up.
    if (!checker.waitForFinished(30000))
    {
        checker.kill();
        checker.waitForFinished();
        return -1;
    }
    return checker.exitStatus() == QProcess::NormalExit ? checker.exitCode() : -1;
}
} // namespace Platform
