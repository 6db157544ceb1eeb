/*
 * Passes the arguments after the program name to MpRunMain and returns its exit code.
 */
#include "devtools/mp_run.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return MpRunMain(args);
}
