/*
 * Runs add-on import, start-up scan, removal and clean-up against a temporary user folder and
 * checks the files, the recorded lists and the log. The fixture either writes an installed add-on
 * directly or builds a package and imports it; both leave a description and a list of the same
 * base name under Addons/. A scan then turns these pairs into a table in name order, so tests
 * address entries by index. Removal works from one add-on's list, while the clean-up deletes what
 * no list names. The last groups check name helpers and the information text without touching the
 * disk.
 */
#include "support/test_support.h"
#include "tools/addons/addons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>
#include <sstream>
#include <vector>

namespace
{
// The assertion returns from this helper only: a failed write marks the test as failed, but the
// calling test goes on.
void Write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(TestSupport::WriteFile(path, bytes)) << path.toStdString();
}

// A missing file and an empty one both give empty bytes, so a test that compares two reads must
// first make sure that the expected one is not empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A description accepted by this program, with an effect file, preset and texture folders.
QVariantMap GoodKeys()
{
    // The required version 1.14.3534 is the newest one the program accepts: build 3535 is refused
    // in the tests below. A test that changes a single key therefore knows that this key caused
    // the result.
    return {{"name", "Film"},         {"family", ADDON_FAMILY}, {"hash", ADDON_PRODUCT_CONSTANT},
            {"majorversion", 1},      {"minorversion", 14},     {"buildversion", 3534},
            {"ppxml", "film.xml"},    {"xml", "xml"},           {"settings", "presets"},
            {"textures", "textures"}, {"presets", "film_"},     {"textures_an", true}};
}

void Describe(const QString& path, const QVariantMap& keys)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The settings reach the disk when this object is destroyed at the end of the function, so
    // callers can read the file at once. Keys already in an existing file stay unless they are set
    // again.
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup("Addon");
    for (auto it = keys.begin(); it != keys.end(); ++it)
        settings.setValue(it.key(), it.value());
}

// One line group of an installed add-on's file list. Without a size the size key is left out
// altogether, which is a different case from a recorded size of 0.
struct ListEntry
{
    QString name;
    std::optional<qint64> size;
    bool checksize = true;
};

class AddonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // built on an invalid folder.
        ASSERT_TRUE(m_dir.isValid());
        // Only the user folder is made here. Addons/ appears with the first file written into it,
        // and one clean-up test depends on its absence.
        QDir().mkpath(U);
    }

    QString addons() const { return U + "Addons/"; }

    // An installed add-on as import leaves it: description and file list in U + "Addons/".
    void install(const QString& name, const QVariantMap& keys, const std::vector<ListEntry>& files)
    {
        Describe(addons() + name + ".dvaddon", keys);
        // Amount follows the vector, so an empty vector gives a readable list with no entries, not
        // a missing list.
        QByteArray list = "[General]\nAmount=" + QByteArray::number(qsizetype(files.size())) + "\n";
        for (int k = 0; k < int(files.size()); ++k)
        {
            const QByteArray n = QByteArray::number(k);
            list += "name" + n + "=" + files[k].name.toUtf8() + "\n";
            if (files[k].size) list += "size" + n + "=" + QByteArray::number(*files[k].size) + "\n";
            // The first two entries are marked removable, as import does for the description and
            // the effect file; the later ones are left to the clean-up.
            list += "remove" + n + "=" + (k < 2 ? "true" : "false") + "\n";
            list += "checksize" + n + "=" + (files[k].checksize ? "true" : "false") + "\n";
        }
        Write(addons() + name + ".ini", list);
    }

    SAddonTable scan()
    {
        SAddonTable table;
        // Clearing the log first lets a test match the messages of this scan alone. The removal
        // and clean-up calls get m_log directly and add to what is there.
        m_log.str({});
        AddonLoadAllInformation(U, table, m_log);
        return table;
    }

    // A package folder with the files GoodKeys names.
    QString package(const QVariantMap& keys = GoodKeys())
    {
        // The folder is the same on each call within a test, so a second package overwrites the
        // first one's files, and files a test added there remain.
        const QString folder = m_dir.path() + "/package/";
        Write(folder + "xml/film.xml", "<effects/>");
        Write(folder + "presets/film_warm.ini", "[General]\nwarm=1\n");
        Write(folder + "presets/film_cold.ini", "[General]\ncold=1\n");
        Write(folder + "presets/readme.txt", "not a preset");
        Write(folder + "textures/grain.dat", QByteArray(600, 'g'));
        Describe(folder + "film.dvaddon", keys);
        return folder + "film.dvaddon";
    }

    SAddonImportResult import(const QString& path)
    {
        // Cleared for the same reason as in scan, so a failure message shows only the latest
        // import.
        m_log.str({});
        return importAddonPackage(U, path, m_log);
    }

    QStringList filesUnder(const QString& folder) const
    {
        QStringList files;
        // Hidden files count too, so a leftover whose name begins with a dot is found. Folders are
        // not listed, and a folder that does not exist gives an empty list.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    // Must stay declared before U, whose initialiser reads this path; members are initialised in
    // the order of declaration.
    QTemporaryDir m_dir;
    const QString U = m_dir.path() + "/user/";
    std::ostringstream m_log;
};
} // namespace

TEST_F(AddonTest, ReadsEveryKeyAndLeavesAbsentOnesEmpty)
{
    const QString path = m_dir.path() + "/a.dvaddon";
    Describe(path, GoodKeys());
    SAddonInfo info;
    // A leftover value that the read has to clear, since the description holds no status.
    info.status = 2;
    readAddonInfo(path, info);
    EXPECT_EQ(info.name, "Film");
    EXPECT_EQ(info.ppxml, "film.xml");
    EXPECT_EQ(info.settings, "presets");
    EXPECT_EQ(info.presets, "film_");
    EXPECT_EQ(info.hash, ADDON_PRODUCT_CONSTANT);
    EXPECT_EQ(info.minorversion, 14);
    EXPECT_TRUE(info.textures_an);
    EXPECT_FALSE(info.textures_2d);
    EXPECT_EQ(info.addonversion, -1);
    EXPECT_EQ(info.status, 0) << "the record starts from the empty state";

    // The same record is reused while still filled, so the checks show that a missing file empties
    // it instead of leaving the old values.
    readAddonInfo(m_dir.path() + "/missing.dvaddon", info);
    EXPECT_TRUE(info.name.isEmpty());
    EXPECT_EQ(info.family, -1);
    // The parts weigh 10,000,000, 100,000 and 1, so three absent parts of -1 give -10,000,000 -
    // 100,000 - 1. This lies below any real version, which is why an add-on that names none passes
    // the version check.
    EXPECT_EQ(AddonVersionNumber(info), -10100001);
}

TEST_F(AddonTest, CompatibilityByFamilyAndRequiredVersion)
{
    // With those weights the accepted limit 1.14.3534 is 11,403,534 and build 3535 is one above
    // it. Version 1.100.0 gives 20,000,000, and major -300 gives about -3,000,000,000, which a
    // 32-bit number cannot hold.
    const struct
    {
        const char* name;
        QVariantMap keys;
        int status;
    } cases[] = {
        {"exact", {{"family", 7}, {"majorversion", 1}, {"minorversion", 14}, {"buildversion", 3534}}, 0},
        {"later", {{"family", 7}, {"majorversion", 1}, {"minorversion", 14}, {"buildversion", 3535}}, 1},
        {"noversion", {{"family", 7}}, 0},
        {"otherfamily", {{"family", 8}, {"majorversion", 1}}, 1},
        {"nofamily", {{"majorversion", 1}}, 1},
        // A minor part of 100 spills into the major part: 1.100.0 is 2.0.0.
        {"spill", {{"family", 7}, {"majorversion", 1}, {"minorversion", 100}, {"buildversion", 0}}, 1},
        // Far below the 32-bit range: not a version this program knows.
        {"below32", {{"family", 7}, {"majorversion", -300}}, 1},
    };
    int i = 0;
    // The two-digit prefix makes name order equal case order, so entry i of the table belongs to
    // case i. The listed file does not exist and is recorded with size 0, which passes the size
    // check and leaves compatibility to decide.
    for (const auto& c : cases)
        install(QString("%1_%2").arg(i++, 2, 10, QChar('0')).arg(c.name), c.keys, {{U + "Addons/x", 0}});
    const SAddonTable table = scan();
    for (i = 0; i < int(std::size(cases)); ++i)
    {
        EXPECT_EQ(table.entries[i].status, cases[i].status) << cases[i].name;
        EXPECT_EQ(table.entries[i].active, cases[i].status == 0) << cases[i].name;
    }
}

TEST_F(AddonTest, ScanStopsAt128DescriptionsInNameOrder)
{
    // The names run from a000 to a128. The padding with zeros keeps name order numeric, so a127
    // takes the last place and a128 is the one left out.
    for (int i = 0; i < 129; ++i)
        install(QString("a%1").arg(i, 3, 10, QChar('0')), {{"name", QString("A%1").arg(i)}, {"family", 7}},
                {{QString(), 0}});
    const SAddonTable table = scan();
    EXPECT_EQ(table.entries[127].name, "A127");
    for (const SAddonInfo& entry : table.entries)
        EXPECT_NE(entry.name, "A128");
    EXPECT_EQ(table.installedCount(), 128);
    // Indexes just outside the table must answer inactive or empty instead of reading past the
    // entries.
    EXPECT_FALSE(table.isAddonActive(128));
    EXPECT_FALSE(table.isAddonActive(-1));
    EXPECT_TRUE(table.getAddonPPXml(-1).isEmpty());
    EXPECT_TRUE(table.getAddonPresets(128).isEmpty());
}

TEST_F(AddonTest, SizeCheckOfInstalledFiles)
{
    const QString file = addons() + "textures/t.dat";
    Write(file, QByteArray(10, 'x'));
    const QString missing = addons() + "textures/gone.dat";
    // Three ways to pass: the size matches, a missing file is recorded as 0, and an entry with
    // checksize off is accepted although its file is absent and 99 is recorded.
    install("a_ok", {{"name", "ok"}, {"family", 7}},
            {{file, 10}, {missing, 0}, {addons() + "settings/p.ini", 99, false}});
    // The first mismatch ends the checks: the second wrong entry is not reported.
    install("b_changed", {{"name", "changed"}, {"family", 7}}, {{file, 10}, {missing, 10}, {file, 3}});
    install("c_nosize", {{"name", "nosize"}, {"family", 7}}, {{file, std::nullopt}});
    install("d_nolist", {{"name", "nolist"}, {"family", 7}}, {});
    // Leaves a description without its list, unlike the next add-on, whose list exists but has
    // Amount 0.
    QFile::remove(addons() + "d_nolist.ini");
    install("e_empty", {{"name", "empty"}, {"family", 7}}, {});

    const SAddonTable table = scan();
    const std::string log = m_log.str();
    EXPECT_TRUE(table.entries[0].active);
    EXPECT_EQ(table.entries[0].status, 0);
    EXPECT_FALSE(table.entries[1].active);
    EXPECT_EQ(table.entries[1].status, 2);
    // The log gives the recorded size first and the size found second: 10 expected, 0 for the
    // missing file.
    EXPECT_NE(log.find(" Addon File " + missing.toStdString() + " -> wrong size: 10/0\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("wrong size: 3/10"), std::string::npos) << log;
    EXPECT_EQ(table.entries[2].status, 2) << "a checked entry without size counts as changed";
    // Having no list or an empty one keeps an add-on inactive, yet status stays 0, because no
    // changed file was found.
    for (int i : {3, 4})
    {
        EXPECT_FALSE(table.entries[i].active);
        EXPECT_EQ(table.entries[i].status, 0);
    }
    // The active add-on and the two with status 2 make up the 3; the two that are inactive with
    // status 0 are not counted.
    EXPECT_EQ(table.installedCount(), 3);
    EXPECT_NE(log.find("Loading Addons...\n Addon 'ok' accepted\n"), std::string::npos) << log;
    EXPECT_NE(log.find("wrong size: 10/0\n Addon 'changed' rejected\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" Addon 'nolist' rejected\n Addon 'empty' rejected\n" + std::string(61, '_')),
              std::string::npos)
        << log;
}

TEST_F(AddonTest, CleanUpWithoutAddonFolderLogsTheFourFolders)
{
    // A missing folder is no failure. The three subfolders come before Addons/ itself, since a
    // parent can only be removed as empty once its children are gone.
    EXPECT_TRUE(removeUnusedAddonFiles(U, m_log));
    const std::string a = addons().toStdString();
    EXPECT_EQ(m_log.str(), "Removing unused Addon files...\nRemoving unused Addon directories...\n" + a +
                               "textures/\n" + a + "settings/\n" + a + "xml/\n" + a + "\n" +
                               std::string(61, '_') + "\n");
}

TEST_F(AddonTest, CleanUpKeepsListedFilesAndTheirPictureVariants)
{
    const QString t = addons() + "textures/";
    const QString s = addons() + "settings/";
    for (const QString& name : {t + "a.dat", t + "a.jpg", t + "a.tif", t + "b.jpg", t + "b.tif", t + "c.dat",
                                s + "mine.ini", s + "old.ini"})
        Write(name, "x");
    Write(addons() + "xml/fx.xml", "x");
    // Listing a.dat must also protect a.jpg and a.tif, and listing b.jpg must protect b.tif.
    // Nothing names c.dat or old.ini, so these two are the ones to go.
    install("mine", {{"family", 7}},
            {{addons() + "mine.dvaddon", 0},
             {addons() + "xml/fx.xml", 1},
             {s + "mine.ini", 1, false},
             {t + "a.dat", 1},
             {t + "b.jpg", 1}});

    EXPECT_TRUE(removeUnusedAddonFiles(U, m_log));
    for (const QString& kept : {t + "a.dat", t + "a.jpg", t + "a.tif", t + "b.jpg", t + "b.tif",
                                s + "mine.ini", addons() + "xml/fx.xml"})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    for (const QString& gone : {t + "c.dat", s + "old.ini"})
    {
        EXPECT_FALSE(QFile::exists(gone)) << gone.toStdString();
        EXPECT_NE(m_log.str().find(" Removing: " + gone.toStdString()), std::string::npos);
    }
    EXPECT_TRUE(QFileInfo::exists(t)) << "a folder with files stays";

    // Once no list names them, the files and then the empty folders go.
    QFile::remove(addons() + "mine.ini");
    // The description and the effect file are deleted by hand, which leaves the pictures and the
    // preset for the clean-up to remove.
    QFile::remove(addons() + "mine.dvaddon");
    QFile::remove(addons() + "xml/fx.xml");
    EXPECT_TRUE(removeUnusedAddonFiles(U, m_log));
    // Addons/ can only disappear when each subfolder was emptied and removed before it.
    EXPECT_FALSE(QFileInfo::exists(addons()));
}

TEST_F(AddonTest, AnUnreadableFileListStopsTheCleanUp)
{
    const QString orphan = addons() + "textures/orphan.dat";
    Write(orphan, "x");
    // The section header lacks its closing bracket, so the file cannot be parsed although it names
    // the orphan.
    Write(addons() + "broken.ini", "[General\nAmount=1\nname0=" + orphan.toUtf8() + "\n");
    ASSERT_FALSE(ReadAddonFileList(addons() + "broken.ini").readable);

    // While one list is unreadable, nobody can tell which files it names, so nothing is deleted
    // and the call answers false.
    EXPECT_FALSE(removeUnusedAddonFiles(U, m_log));
    EXPECT_TRUE(QFile::exists(orphan));
    EXPECT_NE(m_log.str().find("cannot be read"), std::string::npos) << m_log.str();

    // The add-on shows as changed, and removing it takes the description and the damaged list.
    Describe(addons() + "broken.dvaddon", {{"name", "broken"}, {"family", 7}});
    const SAddonTable table = scan();
    EXPECT_FALSE(table.entries[0].active);
    EXPECT_EQ(table.entries[0].status, 2);
    removeAddonPackage(U, "broken.dvaddon", m_log);
    EXPECT_FALSE(QFile::exists(addons() + "broken.dvaddon"));
    EXPECT_FALSE(QFile::exists(addons() + "broken.ini"));
    // With the damaged list gone the remaining lists can be trusted to be complete again, and the
    // orphan is now removed.
    EXPECT_TRUE(removeUnusedAddonFiles(U, m_log));
    EXPECT_FALSE(QFile::exists(orphan));
}

TEST_F(AddonTest, ImportCopiesThePackageAndWritesItsFileList)
{
    const QString path = package();
    const SAddonImportResult result = import(path);
    ASSERT_EQ(result.outcome, EAddonImport::Imported) << m_log.str();
    EXPECT_EQ(result.packageName, "film.dvaddon");

    // The order matters because the flags go by index: description, effect file, presets in name
    // order, then textures.
    const QStringList expected = {addons() + "film.dvaddon", addons() + "xml/film.xml",
                                  addons() + "settings/film_cold.ini", addons() + "settings/film_warm.ini",
                                  addons() + "textures/grain.dat"};
    QSettings list(addons() + "film.ini", QSettings::IniFormat);
    ASSERT_EQ(list.value("Amount").toInt(), expected.size());
    for (int k = 0; k < expected.size(); ++k)
    {
        const QString n = QString::number(k);
        EXPECT_EQ(list.value("name" + n).toString(), expected[k]);
        EXPECT_EQ(list.value("size" + n).toLongLong(), QFileInfo(expected[k]).size()) << k;
        EXPECT_EQ(list.value("remove" + n).toBool(), k < 2) << k;
        // Entries 2 and 3 are the presets. Their sizes are recorded but not checked, so editing an
        // installed preset does not switch the add-on off.
        EXPECT_EQ(list.value("checksize" + n).toBool(), k != 2 && k != 3) << k;
    }
    EXPECT_EQ(Read(addons() + "textures/grain.dat"), QByteArray(600, 'g'));
    // This file lies in the package's presets folder but has neither the film_ prefix nor the ini
    // ending.
    EXPECT_FALSE(QFile::exists(addons() + "settings/readme.txt"));
    EXPECT_TRUE(filesUnder(addons()).filter(".importing").isEmpty());

    // What import wrote is accepted at the next start.
    const SAddonTable table = scan();
    EXPECT_TRUE(table.isAddonActive(0)) << m_log.str();
    EXPECT_EQ(table.getAddonPresets(0), "film_");

    // A second import overwrites the files and keeps the list in step.
    Write(m_dir.path() + "/package/textures/grain.dat", QByteArray(700, 'h'));
    // The texture grows from 600 to 700 bytes. If the list kept the old size, the scan below would
    // report the add-on as changed.
    ASSERT_EQ(import(path).outcome, EAddonImport::Imported);
    EXPECT_EQ(Read(addons() + "textures/grain.dat"), QByteArray(700, 'h'));
    EXPECT_TRUE(scan().isAddonActive(0)) << m_log.str();
}

TEST_F(AddonTest, ImportWithoutEffectFileRecordsTheXmlFolder)
{
    QVariantMap keys = GoodKeys();
    keys.remove("ppxml");
    ASSERT_EQ(import(package(keys)).outcome, EAddonImport::Imported) << m_log.str();
    QSettings list(addons() + "film.ini", QSettings::IniFormat);
    // The folder takes the effect file's place at index 1, so the entries after it keep their
    // positions. Its recorded size of 0 passes the check at the next scan.
    EXPECT_EQ(list.value("name1").toString(), addons() + "xml/");
    EXPECT_EQ(list.value("size1").toInt(), 0);
    EXPECT_TRUE(scan().isAddonActive(0)) << m_log.str();
}

TEST_F(AddonTest, ImportRefusesPackagesItCannotTake)
{
    // The keys changed below all exist in GoodKeys, so each package rewrites them and no altered
    // value is carried over from the case before.
    const auto with = [](const char* key, const QVariant& value)
    {
        QVariantMap keys = GoodKeys();
        keys[key] = value;
        return keys;
    };
    // The names must not lead out of the package or into a subfolder, and a backslash counts as a
    // separator too. For example, presets/../../.. goes into presets, back to the package, then up
    // two more levels.
    const struct
    {
        const char* name;
        QVariantMap keys;
        EAddonImport outcome;
    } cases[] = {
        {"hash", with("hash", 0), EAddonImport::NotCompatible},
        {"family", with("family", 6), EAddonImport::NotCompatible},
        {"newer", with("buildversion", 3535), EAddonImport::NeedsNewerProgram},
        {"below32", with("majorversion", -300), EAddonImport::NotCompatible},
        {"ppxml up", with("ppxml", "../evil"), EAddonImport::Refused},
        {"ppxml path", with("ppxml", "sub/evil.xml"), EAddonImport::Refused},
        {"presets path", with("presets", "..\\x"), EAddonImport::Refused},
        {"textures absolute", with("textures", "/etc"), EAddonImport::Refused},
        {"settings up", with("settings", "presets/../../.."), EAddonImport::Refused},
        {"xml drive", with("xml", "C:\\Windows"), EAddonImport::Refused},
        {"missing effect file", with("ppxml", "absent.xml"), EAddonImport::Failed},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(import(package(c.keys)).outcome, c.outcome) << c.name << "\n" << m_log.str();
        // Whatever the reason, a turned-down import leaves no file in the user folder, not even
        // when it fails only because the effect file is absent.
        EXPECT_TRUE(filesUnder(U).isEmpty()) << c.name << ": " << filesUnder(U).join(' ').toStdString();
    }
    // A path without a file reads as an empty description, which matches neither the family nor
    // the hash.
    EXPECT_EQ(import(m_dir.path() + "/nothing.dvaddon").outcome, EAddonImport::NotCompatible);
}

TEST_F(AddonTest, ImportFromInsideTheAddonFolderKeepsTheInstalledFiles)
{
    QVariantMap keys = GoodKeys();
    // Naming the folders as they are called under Addons/ makes the second import find its sources
    // exactly where it writes its targets. The package has no settings folder, and the import
    // succeeds without presets.
    keys["settings"] = "settings";
    keys["textures"] = "textures";
    ASSERT_EQ(import(package(keys)).outcome, EAddonImport::Imported);
    const QByteArray description = Read(addons() + "film.dvaddon");
    // Without this check, two failed reads would compare as equal further down.
    ASSERT_FALSE(description.isEmpty());

    // Source and target are the same files here, so replacing a target before its source was read
    // would lose the contents.
    ASSERT_EQ(import(addons() + "film.dvaddon").outcome, EAddonImport::Imported) << m_log.str();
    EXPECT_EQ(Read(addons() + "film.dvaddon"), description);
    EXPECT_EQ(Read(addons() + "textures/grain.dat"), QByteArray(600, 'g'));
    EXPECT_TRUE(scan().isAddonActive(0)) << m_log.str();
}

TEST_F(AddonTest, RemovalDeletesOnlyRemovableListedFilesInsideTheAddonFolder)
{
    ASSERT_EQ(import(package()).outcome, EAddonImport::Imported);
    const QString outside = m_dir.path() + "/precious.txt";
    Write(outside, "keep");
    Write(addons() + "other.dvaddon", "");
    {
        // The inner block ends the life of the settings object, which writes the list to disk
        // before the removal reads it.
        QSettings list(addons() + "other.ini", QSettings::IniFormat);
        list.setValue("Amount", 3);
        list.setValue("name0", addons() + "other.dvaddon");
        list.setValue("remove0", true);
        list.setValue("name1", outside);
        list.setValue("remove1", true);
        list.setValue("name2", addons() + "xml/../../precious.txt");
        list.setValue("remove2", true);
    }

    // Only entries 0 and 1 are marked removable, so the description and the effect file go,
    // together with the list itself, while the presets stay.
    removeAddonPackage(U, "film.dvaddon", m_log);
    EXPECT_FALSE(QFile::exists(addons() + "film.dvaddon"));
    EXPECT_FALSE(QFile::exists(addons() + "xml/film.xml"));
    EXPECT_FALSE(QFile::exists(addons() + "film.ini"));
    EXPECT_TRUE(QFile::exists(addons() + "settings/film_warm.ini")) << "left to the next start's clean-up";

    removeAddonPackage(U, "other.dvaddon", m_log);
    // The refused entries do not stop the removal: the add-on's own description still goes.
    EXPECT_FALSE(QFile::exists(addons() + "other.dvaddon"));
    EXPECT_EQ(Read(outside), "keep");
    EXPECT_NE(m_log.str().find("outside the add-on folder"), std::string::npos);

    // A package that was never installed has no list, and removing it must leave other files
    // alone.
    removeAddonPackage(U, "unknown.dvaddon", m_log);
    EXPECT_EQ(Read(outside), "keep");
}

TEST(AddonNames, PackagePathsAndRecordedNames)
{
    EXPECT_TRUE(IsAddonPackagePath("/a/b.dvaddon"));
    EXPECT_FALSE(IsAddonPackagePath("/a/b.DVADDON"));
    EXPECT_FALSE(IsAddonPackagePath("/a/b.dvaddon.txt"));
    EXPECT_EQ(AddonPackageFilter(), "Dorvanes Addon (*.dvaddon)");
    EXPECT_EQ(AddonPackageName("C:\\x\\y\\film.dvaddon"), "film.dvaddon");
    // Only the last ending is replaced, so the dot inside film.v2 survives and the list keeps the
    // base name of its description.
    EXPECT_EQ(AddonFileListPath("/u/Addons/film.v2.dvaddon"), "/u/Addons/film.v2.ini");

    QStringList list = {"a", "b"};
    // A name already in the list moves to the end instead of appearing twice: a, b becomes b, a,
    // and the new name c then follows.
    RecordAddonPackageName(list, "a");
    RecordAddonPackageName(list, "c");
    EXPECT_EQ(list, QStringList({"b", "a", "c"}));
}

TEST(AddonInformation, ListsStatesAndPendingChanges)
{
    SAddonTable table;
    EXPECT_EQ(AddonInformationText(table, {}, {}), "Es konnten keine importierten Addons gefunden werden.");

    table.entries[0].name = "Gut";
    table.entries[0].active = true;
    table.entries[1].name = "Still"; // inactive without a problem: not listed
    // The name contains markup on purpose; the text is HTML, so it has to come out escaped.
    table.entries[2].name = "Alt<b>";
    table.entries[2].status = 1;
    table.entries[3].name = "Verändert";
    table.entries[3].status = 2;
    const QString html = AddonInformationText(table, {"neu.dvaddon"}, {"weg.dvaddon"});
    EXPECT_EQ(html, "<font color=\"#5fbf5f\">Addon -> Gut -  aktiv</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Addon -> Alt&lt;b&gt; -  deaktiviert - erfordert " +
                        AddonProgramName() +
                        " V1.22.03534</font><br/><br/>"
                        "<font color=\"#bf5f5f\">Addon -> Verändert -  deaktiviert - veränderte Dateien "
                        "wurden festgestellt.</font><br/><br/>"
                        "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                        "<font color=\"#5fbf5f\">neu.dvaddon - Aktivierung</font><br/><br/>"
                        "<font color=\"#bf5f5f\">weg.dvaddon - Deaktivierung</font><br/><br/>");
    // Pending changes are shown even when the table has no installed add-on.
    EXPECT_NE(AddonInformationText(SAddonTable(), {"neu.dvaddon"}, {}).indexOf("NEUSTART"), -1);
}

// An update that fails or is cut short never leaves the installed add-on inactive: a folder in the
// way stops it before any file is replaced, and one killed part-way is finished at the next start.
TEST_F(AddonTest, AnUpdateStoppedPartWayLeavesAWorkingAddon)
{
    const QString path = package();
    ASSERT_EQ(import(path).outcome, EAddonImport::Imported) << m_log.str();
    const QByteArray oldWarm = Read(addons() + "settings/film_warm.ini");

    // The new preset and texture differ from the installed ones in content and length, so the
    // checks can tell which version is in place.
    Write(m_dir.path() + "/package/presets/film_warm.ini", "[General]\nwarm=22\n");
    Write(m_dir.path() + "/package/textures/grain.dat", QByteArray(700, 'h'));
    Write(m_dir.path() + "/package/textures/new.dat", QByteArray(10, 'n'));
    // A folder with contents sits where new.dat has to go. The texture grain.dat and the preset
    // come earlier in the list, so finding them unchanged shows that the obstacle was noticed
    // before the first replacement.
    ASSERT_TRUE(QDir().mkpath(addons() + "textures/new.dat/in_the_way"));
    EXPECT_EQ(import(path).outcome, EAddonImport::Failed);
    EXPECT_EQ(Read(addons() + "settings/film_warm.ini"), oldWarm);
    EXPECT_EQ(Read(addons() + "textures/grain.dat"), QByteArray(600, 'g'));
    EXPECT_TRUE(filesUnder(addons()).filter(".importing").isEmpty());
    EXPECT_TRUE(scan().isAddonActive(0)) << m_log.str();

    // Killed after the first file of the update was put in place.
    ASSERT_TRUE(QDir(addons() + "textures/new.dat").removeRecursively());
    // A type of its own, so the check below accepts this exception and no other error from the
    // import.
    struct Killed
    {
    };
    // The hook runs after a file has been replaced, and throwing from it breaks off the import
    // there, with the remaining files still waiting.
    SetAddonFileReplacedHook([] { throw Killed(); });
    EXPECT_THROW(import(path), Killed);
    // The hook outlives the import call, so it is cleared before the scan and before later tests
    // replace files.
    SetAddonFileReplacedHook(nullptr);
    // The scan itself completes the interrupted update; all three files then hold the new
    // contents.
    const SAddonTable table = scan();
    EXPECT_TRUE(table.isAddonActive(0)) << m_log.str();
    EXPECT_EQ(Read(addons() + "textures/grain.dat"), QByteArray(700, 'h'));
    EXPECT_EQ(Read(addons() + "textures/new.dat"), QByteArray(10, 'n'));
    EXPECT_EQ(Read(addons() + "settings/film_warm.ini"), "[General]\nwarm=22\n");
    // Neither waiting copies nor the record of an unfinished update may remain, otherwise a later
    // start would find work still to do.
    EXPECT_TRUE(filesUnder(addons()).filter(QRegularExpression("\\.(importing|pending)$")).isEmpty());
}
