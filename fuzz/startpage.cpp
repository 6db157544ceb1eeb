// The program folder's "link_velorin.ini" and the per-user "oem.ini" that decide whether a start
// page opens. The input is both, the link file first and "oem.ini" after a line "%%". Only a web
// address is ever handed on.
#include "fuzz/harness.h"

#include "app/startup.h"
#include "platform/userfolder.h"

#include <QDir>
#include <QFile>
#include <QUrl>

std::vector<QByteArray> FuzzSeeds()
{
    return {FuzzRead(QStringLiteral(VELORIN_SOURCE_DIR "/data/settings/link_velorin.ini")) +
            "\n%%\n[General]\nloaded=1\n"};
}

void FuzzOne(const QByteArray& input)
{
    const qsizetype split = input.indexOf("\n%%\n");
    QDir().mkpath(FuzzFolder() + QStringLiteral("program/settings"));
    FuzzWrite(QStringLiteral("program/settings/link_velorin.ini"), split < 0 ? input : input.left(split));
    Platform::EnsureUserFolder();
    QFile oem(Platform::UserFolder() + QStringLiteral("/oem.ini"));
    FuzzCheck(oem.open(QIODevice::WriteOnly | QIODevice::Truncate), "oem.ini is written");
    oem.write(split < 0 ? QByteArray() : input.mid(split + 4));
    oem.close();
    const QString page = Startup::StartPageToOpen(FuzzFolder() + QStringLiteral("program"));
    const QString scheme = QUrl(page).scheme().toLower();
    FuzzCheck(page.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https"),
              "only a web address is opened");
}
