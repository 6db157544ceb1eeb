// Add-on packages: a description (".dvaddon") and, once installed, its file list (".ini"). The input
// is both, the description first and the list after a line "%%". Importing the package, scanning
// and cleaning up the add-on folder never touch a file outside it.
#include "fuzz/harness.h"

#include "tools/addons/addons.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <sstream>

namespace
{
QString User()
{
    return FuzzFolder() + QStringLiteral("user/");
}

QString Package()
{
    return FuzzFolder() + QStringLiteral("package/");
}

void WritePackage(const QByteArray& description)
{
    QDir(Package()).removeRecursively();
    QDir().mkpath(Package() + QStringLiteral("xml"));
    QDir().mkpath(Package() + QStringLiteral("presets"));
    QDir().mkpath(Package() + QStringLiteral("textures"));
    FuzzWrite(QStringLiteral("package/xml/film.xml"), "<effects/>");
    FuzzWrite(QStringLiteral("package/presets/film_warm.ini"), "[General]\nwarm=1\n");
    FuzzWrite(QStringLiteral("package/textures/grain.dat"), QByteArray(64, 'g'));
    FuzzWrite(QStringLiteral("package/film.dvaddon"), description);
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    WritePackage(QByteArray());
    {
        QSettings settings(Package() + QStringLiteral("film.dvaddon"), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Addon"));
        const QVariantMap keys = {
            {"name", "Film"},         {"family", ADDON_FAMILY}, {"hash", ADDON_PRODUCT_CONSTANT},
            {"majorversion", 1},      {"minorversion", 14},     {"buildversion", 3534},
            {"ppxml", "film.xml"},    {"xml", "xml"},           {"settings", "presets"},
            {"textures", "textures"}, {"presets", "film_"},     {"textures_an", true}};
        for (auto it = keys.begin(); it != keys.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    std::ostringstream log;
    QDir(User()).removeRecursively();
    importAddonPackage(User(), Package() + QStringLiteral("film.dvaddon"), log);
    return {FuzzRead(Package() + QStringLiteral("film.dvaddon")) + "\n%%\n" +
            FuzzRead(User() + QStringLiteral("Addons/film.ini"))};
}

void FuzzOne(const QByteArray& input)
{
    const qsizetype split = input.indexOf("\n%%\n");
    const QByteArray description = split < 0 ? input : input.left(split);
    const QByteArray list = split < 0 ? QByteArray() : input.mid(split + 4);

    // Outside the add-on folder: must survive whatever the package and its list say.
    const QString outside = FuzzWrite(QStringLiteral("outside.ini"), "[General]\nkeep=1\n");
    QDir(User()).removeRecursively();
    WritePackage(description);
    std::ostringstream log;
    importAddonPackage(User(), Package() + QStringLiteral("film.dvaddon"), log);
    QDir().mkpath(User() + QStringLiteral("Addons"));
    FuzzWrite(QStringLiteral("user/Addons/film.dvaddon"), description);
    FuzzWrite(QStringLiteral("user/Addons/film.ini"), list);
    SAddonInfo info;
    readAddonInfo(User() + QStringLiteral("Addons/film.dvaddon"), info);
    ReadAddonFileList(User() + QStringLiteral("Addons/film.ini"));
    SAddonTable table;
    AddonLoadAllInformation(User(), table, log);
    removeUnusedAddonFiles(User(), log);
    removeAddonPackage(User(), QStringLiteral("film.dvaddon"), log);
    FuzzCheck(QFile::exists(outside), "no file outside the add-on folder is removed");
    FuzzCheck(QFile::exists(Package() + QStringLiteral("presets/film_warm.ini")), "the package stays");
}
