// Add-on packages: a description (".dvaddon") and, once installed, its file list (".ini"). The input
// is both, the description first and the list after a line "%%"; "%USER%/" in the list stands for
// the user folder. Importing the package, scanning and cleaning up the add-on folder never touch a
// file outside it.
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

// A description as the packager writes it, with some keys changed.
QByteArray Description(const QVariantMap& changed = {})
{
    const QString path = FuzzFolder() + QStringLiteral("description.dvaddon");
    QFile::remove(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Addon"));
        QVariantMap keys = {
            {"name", "Film"},         {"family", ADDON_FAMILY}, {"hash", ADDON_PRODUCT_CONSTANT},
            {"majorversion", 1},      {"minorversion", 14},     {"buildversion", 3534},
            {"ppxml", "film.xml"},    {"xml", "xml"},           {"settings", "presets"},
            {"textures", "textures"}, {"presets", "film_"},     {"textures_an", true}};
        for (auto it = changed.begin(); it != changed.end(); ++it)
            keys.insert(it.key(), it.value());
        for (auto it = keys.begin(); it != keys.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    return FuzzRead(path);
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    WritePackage(Description());
    std::ostringstream log;
    QDir(User()).removeRecursively();
    importAddonPackage(User(), Package() + QStringLiteral("film.dvaddon"), log);
    // The file list names the user folder as "%USER%/", so a seed holds for any scratch folder.
    QByteArray list = FuzzRead(User() + QStringLiteral("Addons/film.ini"));
    list.replace(QFile::encodeName(User()), "%USER%/");
    const QByteArray split = "\n%%\n";
    return {
        Description() + split + list,
        // From a newer program; of another family with a list the settings cannot read.
        Description({{"majorversion", 99}}) + split + list,
        Description({{"family", 0}}) + split + "[General\nAmount=1\nname0=%USER%/Addons/film.dvaddon\n",
        // Names that would lead out of the add-on folder, refused before anything is written.
        Description({{"ppxml", "../../outside.ini"}}) + split + list,
        Description({{"settings", "/"}, {"textures", ".."}}),
        // Sizes that do not match, a size missing, an entry outside the folder to be removed, and
        // indices past the amount and past an int.
        Description() + split +
            "[General]\nAmount=4\nname0=%USER%/Addons/film.dvaddon\nsize0=1\nremove0=true\n"
            "checksize0=true\nname1=%USER%/../outside.ini\nremove1=true\nchecksize1=false\n"
            "name2=%USER%/Addons/xml/film.xml\nremove2=true\nchecksize2=true\nname3=%USER%/Addons/\n"
            "remove3=true\nname7=%USER%/Addons/film.ini\nname4294967296=x\n",
        Description() + split + "[General]\nAmount=99999999999\nname0=\nsize0=x\n",
    };
}

void FuzzOne(const QByteArray& input)
{
    const qsizetype split = input.indexOf("\n%%\n");
    const QByteArray description = split < 0 ? input : input.left(split);
    QByteArray list = split < 0 ? QByteArray() : input.mid(split + 4);
    list.replace("%USER%/", QFile::encodeName(User()));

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
