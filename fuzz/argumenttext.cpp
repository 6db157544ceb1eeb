// The hand-over text a second start sends to the running program: split into arguments, the list
// joins to a text that splits into the same list.
#include "fuzz/harness.h"

#include "services/argumenttext.h"

#include <QStringList>

std::vector<QByteArray> FuzzSeeds()
{
    return {
        JoinArgumentText({QStringLiteral("/home/a/b c.jpg"), QStringLiteral("-x"), QStringLiteral("\"q\"")})
            .toUtf8(),
        JoinArgumentText({QStringLiteral(""), QStringLiteral("  "), QStringLiteral("Ünï cödé.tif")})
            .toUtf8()};
}

void FuzzOne(const QByteArray& input)
{
    const QStringList arguments = SplitArgumentText(QString::fromUtf8(input));
    FuzzCheck(SplitArgumentText(JoinArgumentText(arguments)) == arguments, "joined arguments split the same");
}
