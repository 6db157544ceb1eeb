// The files a start reads before the window: the link file beside the program ("link_velorin.ini"),
// the user's "oem.ini" and "language.ini". The input holds all three, separated by lines "%%".
// Whatever they hold, only a web address is handed to the desktop, the start counter stays a
// positive number that never falls, and the language in use is one the program knows.
#include "fuzz/harness.h"

#include "app/startup.h"
#include "gui/urlopener.h"
#include "platform/userfolder.h"
#include "services/programsettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUrl>

namespace
{
void Put(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    if (bytes.isEmpty()) return;
    QFile file(path);
    FuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
              "a start file is written");
}

// Read as the start reads it, the group's "loaded" key, from a copy under a new name: QSettings
// keeps parsed files in a cache of its own.
qulonglong StartCount(const QString& oem)
{
    static int copies = 0;
    const QString copy = FuzzFolder() + QStringLiteral("count-%1.ini").arg(++copies);
    QFile::remove(copy);
    if (!QFile::copy(oem, copy)) return 0;
    const qulonglong count =
        QSettings(copy, QSettings::IniFormat).value(QStringLiteral("loaded"), 0u).toULongLong();
    QFile::remove(copy);
    return count;
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    return {"[General]\nopenbrowserpage=https://example.org/welcome\n\n%%\n[General]\nloaded=1\n\n%%\n"
            "[General]\nlocale=de_DE\n",
            "[General]\nopenbrowserpage=file:///etc/passwd\n\n%%\n\n%%\n[General]\nlocale=fr_FR\n",
            "\n%%\n[General]\nloaded=4294967295\n\n%%\n[General]\nlocale=xx\n"};
}

void FuzzOne(const QByteArray& input)
{
    const QList<QByteArray> parts = input.split('\n');
    QByteArray files[3];
    int n = 0;
    for (const QByteArray& line : parts)
    {
        if (line == "%%" && n < 2)
        {
            ++n;
            continue;
        }
        files[n] += line + '\n';
    }
    Platform::EnsureUserFolder();
    const QString work = FuzzFolder() + QStringLiteral("program");
    QDir().mkpath(work + QStringLiteral("/settings"));
    const QString oem = Platform::UserFolder() + QStringLiteral("/oem.ini");
    Put(work + QStringLiteral("/settings/link_velorin.ini"),
        files[0].trimmed().isEmpty() ? QByteArray() : files[0]);
    Put(oem, files[1].trimmed().isEmpty() ? QByteArray() : files[1]);
    Put(ProgramSettings::languageIniPath(), files[2]);

    const bool counted = QFile::exists(oem);
    const qulonglong before = counted ? StartCount(oem) : 0;
    const QByteArray oemBefore = counted ? FuzzRead(oem) : QByteArray();
    const QString page = Startup::StartPageToOpen(work);
    FuzzCheck(page.isEmpty() || GUI::IsWebAddress(QUrl(page)), "only a web address is opened");
    if (QFile::exists(work + QStringLiteral("/settings/link_velorin.ini")) && QFile::exists(oem))
    {
        const qulonglong after = StartCount(oem);
        // A file the settings cannot write back as they read it is kept as it was, counter and all.
        const bool kept = counted && FuzzRead(oem) == oemBefore;
        FuzzCheck(after >= 1 || kept, "the start counter is a positive number");
        FuzzCheck(!counted || kept || before > 0xffffffffull || after >= before,
                  "the start counter never falls");
    }

    ProgramSettings::instance()->init();
    FuzzCheck(ProgramSettings::isKnownLocale(ProgramSettings::instance()->m_sLocale), "the locale is known");
}
