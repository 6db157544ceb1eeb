/*
 * Checks that settings files are replaced as a whole: a reader finds the old keys or the new ones,
 * never a mixture. CIniFile gathers values in a temporary file beside the target, and Commit puts
 * that in the target's place. The tests cut this path short in several ways, by dropping the
 * object, limiting the file size, blocking the target and killing the writing process, and then
 * look at both the target and the leftovers. Others cover reading past the settings library's
 * cache, removing stale temporaries and treating non-finite numbers as missing.
 */
#include "helper/inifile.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed so that a leftover temporary cannot go unnoticed; subfolders are not
// listed.
QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

TEST(IniFile, CommittedValuesReadBackAsTheSettingsLibraryWroteThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("values.ini");
    // The texts contain characters with a meaning in the INI format: quotes, semicolon, equals
    // sign and a leading @, which QSettings uses to mark encoded types.
    const QVariantMap values = {
        {"General/text", QString::fromUtf8("Grüße, \"quoted\"; = x")},
        {"at", QStringLiteral("@starts with at")},
        {"list", QStringList{"a", "b c"}},
        {"group/int", 42},
        {"group/bool", true},
        {"group/float", 0.1f},
        {"group/double", 2.5},
        {"group/sub/bytes", QByteArray("\x01\x02zz", 4)},
        {"empty", QString()},
    };
    CIniFile ini(path);
    // The arrow operator reaches the settings object behind the file; the target itself changes
    // only with Commit.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        ini->setValue(it.key(), it.value());
    ASSERT_TRUE(ini.Commit());

    const QSettings read(path, QSettings::IniFormat);
    // An equal count rules out keys that were lost as well as extra ones.
    EXPECT_EQ(read.allKeys().size(), values.size());
    EXPECT_EQ(read.value("General/text").toString(), values["General/text"].toString());
    EXPECT_EQ(read.value("at").toString(), "@starts with at");
    EXPECT_EQ(read.value("list").toStringList(), (QStringList{"a", "b c"}));
    EXPECT_EQ(read.value("group/int").toInt(), 42);
    EXPECT_FLOAT_EQ(read.value("group/float").toFloat(), 0.1f);
    EXPECT_EQ(read.value("group/sub/bytes").toByteArray(), QByteArray("\x01\x02zz", 4));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"values.ini"}) << "no temporary file stays behind";
}

TEST(IniFile, StartsFromTheCurrentKeysOrFromNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    {
        CIniFile first(path);
        first->setValue("kept", 1);
        first->setValue("changed", 1);
        ASSERT_TRUE(first.Commit());
    }
    {
        // By default the object starts with the keys already in the file, so "kept" survives
        // although it is not set again.
        CIniFile update(path);
        EXPECT_EQ(update->value("kept").toInt(), 1);
        update->setValue("changed", 2);
        ASSERT_TRUE(update.Commit());
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("kept").toInt(), 1);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("changed").toInt(), 2);

    // Starting empty makes the commit a full replacement: "kept" and "changed" disappear.
    CIniFile fresh(path, CIniFile::Start::Empty);
    fresh->setValue("only", 3);
    ASSERT_TRUE(fresh.Commit());
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).allKeys(), QStringList{"only"});

    // A commit without any keys must still leave an existing file, not remove it.
    CIniFile cleared(path, CIniFile::Start::Empty);
    ASSERT_TRUE(cleared.Commit());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(QSettings(path, QSettings::IniFormat).allKeys().isEmpty());
}

// A rewrite of the same length under the same time stamp looks unchanged to the settings library,
// which then answers from what it read before; the disk's content is what counts.
TEST(IniFile, ReadingFromTheDiskSeesARewriteThatLooksUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("index.ini");
    ASSERT_TRUE(TestSupport::WriteFile(path, "[General]\nIndex=1\n"));
    const QDateTime stamp = QFileInfo(path).lastModified();
    // This read makes the settings library remember Index=1. Without it there would be no cached
    // answer for the later read to get past.
    ASSERT_EQ(QSettings(path, QSettings::IniFormat).value("Index").toInt(), 1);
    ASSERT_TRUE(TestSupport::WriteFile(path, "[General]\nIndex=2\n"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Putting the old time back hides the rewrite, since the length is the same as well.
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(ReadIniFromDisk(path)->value("Index").toInt(), 2);
    // A missing file gives an object without keys, not a null pointer.
    EXPECT_TRUE(ReadIniFromDisk(dir.filePath("missing.ini"))->allKeys().isEmpty());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"index.ini"})
        << "reading writes nothing beside the file";
}

// Some editors start a file with a UTF-8 byte-order mark; it is read as nothing, also by a rewrite
// that starts with the file's keys.
TEST(IniFile, AByteOrderMarkIsReadAsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("marked.ini");
    ASSERT_TRUE(TestSupport::WriteFile(path, "\xEF\xBB\xBF[General]\nIndex=3\n[Group]\nKey=x\n"));
    const auto read = ReadIniFromDisk(path);
    // Keys of the [General] section have no prefix, so Index sorts after Group/Key.
    EXPECT_EQ(read->allKeys(), (QStringList{"Group/Key", "Index"}));
    EXPECT_EQ(read->value("Index").toInt(), 3);
    CIniFile rewrite(path);
    EXPECT_EQ(rewrite->value("Index").toInt(), 3);
    rewrite->setValue("Other", 1);
    ASSERT_TRUE(rewrite.Commit());
    EXPECT_EQ(ReadIniFromDisk(path)->allKeys(), (QStringList{"Group/Key", "Index", "Other"}));
}

TEST(IniFile, UncommittedOrFailedWritesKeepThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.ini");
    {
        CIniFile ini(path);
        ini->setValue("value", "old");
        ASSERT_TRUE(ini.Commit());
    }
    const QByteArray before = FileBytes(path);
    {
        // Leaving the block without Commit must discard the new value.
        CIniFile dropped(path);
        dropped->setValue("value", "new");
    }
    EXPECT_EQ(FileBytes(path), before);

    // A full disk: the child may write only 1 KB into a file, the new content needs far more.
    const int result =
        TestSupport::WriteWithFileSizeLimit(1024,
                                            [&]
                                            {
                                                CIniFile ini(path);
                                                for (int i = 0; i < 400; ++i)
                                                    ini->setValue(QString("k%1").arg(i), QString(60, 'x'));
                                                // 400 values of 60 characters are about 24000 bytes,
                                                // far beyond the limit of 1024. The child reports 0
                                                // when Commit notices the failure.
                                                return ini.Commit() ? 1 : 0;
                                            });
    EXPECT_EQ(result, 0) << "the failed write was reported as success";
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"keep.ini"});

    // A target that cannot be replaced: a folder of that name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    // The name is taken by a folder, so the commit must return false and also remove its temporary
    // file. The listing below shows files only, which is why the folder is absent from it.
    CIniFile blocked(dir.filePath("folder.ini"));
    blocked->setValue("a", 1);
    EXPECT_FALSE(blocked.Commit());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"keep.ini"});
}

TEST(IniFile, KilledWritesLeaveTheOldOrTheNewFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("killed.ini");
    // All 200 keys carry the same generation number, so two different numbers in one file would
    // reveal a mixture of two saves.
    auto write = [&](int generation)
    {
        CIniFile ini(path, CIniFile::Start::Empty);
        for (int i = 0; i < 200; ++i)
            ini->setValue(QString("g/k%1").arg(i), generation);
        return ini.Commit();
    };
    ASSERT_TRUE(write(0));
    int generation = 0;
    TestSupport::KillDuringWrites(
        100, 10, [&] { write(++generation); },
        [&](int round)
        {
            const QSettings read(path, QSettings::IniFormat);
            // A file cut off part-way would have fewer keys. Comparing the first and the last key
            // then covers a whole-looking file made of two saves.
            ASSERT_EQ(read.allKeys().size(), 200) << "round " << round;
            const int first = read.value("g/k0").toInt();
            EXPECT_EQ(read.value("g/k199").toInt(), first) << "round " << round << ": a mixed file";
        });
}

// Processes forked from one another draw their temporary names apart: one that drew the name of a
// killed save would take over that save's keys or break its lock.
TEST(IniFile, ForkedProcessesDrawDifferentTemporaries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.ini");
    // This save runs in the parent before any fork, so both children inherit the same state. A
    // name drawn from that state alone would be the same in each.
    CIniFile first(path);
    first->setValue("parent", 1);
    ASSERT_TRUE(first.Commit());
    for (int child = 0; child < 2; ++child)
    {
        // Flushing first keeps the child from inheriting buffered output that could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            // A save cut short once its keys are in the temporary file.
            CIniFile ini(path, CIniFile::Start::Empty);
            ini->setValue("child", child);
            // sync writes the keys to the temporary file, and _exit then ends the child without
            // running destructors, so nothing tidies up, much as in a killed process.
            ini->sync();
            ::_exit(0);
        }
        int status = 0;
        // Waiting here makes the children run one after the other, so the second meets the first
        // one's leftover.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }
    const QStringList left =
        FolderEntries(dir.path()).filter(QRegularExpression("^shared\\.ini\\..*\\.new$"));
    // Had both children drawn the same name, there would be one file here instead of two.
    ASSERT_EQ(left.size(), 2) << FolderEntries(dir.path()).join(' ').toStdString();
    for (const QString& name : left)
        EXPECT_EQ(QSettings(dir.filePath(name), QSettings::IniFormat).allKeys(), QStringList{"child"});
}

// What saves cut short leave behind is removed at the next start: only names of our own, and only
// when older than the process, so a save running now and another program's files stay.
TEST(IniFile, StaleTemporariesOfOurOwnAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("presets"));
    const QDateTime start = QDateTime::currentDateTime();
    // A removable name is the INI name, 16 lowercase hex digits, then .new or .check, optionally
    // followed by .lock and after that by any number of .rmlock. The kept names each miss one
    // condition: too few digits, capitals, no digits, .rmlock without .lock, or a time after the
    // start.
    const struct
    {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"presets/a.ini.0123456789abcdef.new.lock", true, true},
        {"presets/a.ini.0123456789abcdef.new", true, true},
        {"language.ini.fedcba9876543210.check", true, true},
        {"language.ini.fedcba9876543210.check.lock", true, true},
        // The settings library's guard while it breaks a stale lock, and that guard's own.
        {"presets/a.ini.0123456789abcdef.new.lock.rmlock", true, true},
        {"language.ini.fedcba9876543210.check.lock.rmlock.rmlock", true, true},
        {"language.ini.00000000000000aa.new", false, false},
        {"language.ini", true, false},
        {"other.ini.new", true, false},
        {"other.ini.lock", true, false},
        {"other.ini.12345.new", true, false},
        {"other.ini.0123456789ABCDEF.new", true, false},
        {"other.ini.lock.rmlock", true, false},
        {"other.ini.0123456789abcdef.new.rmlock", true, false},
    };
    for (const auto& c : cases)
    {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(TestSupport::WriteFile(path, "x"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The times lie a minute before or after the start, far enough apart that coarse file
        // times cannot blur the result.
        ASSERT_TRUE(file.setFileTime(start.addSecs(c.old ? -60 : 60), QFileDevice::FileModificationTime));
    }
    // Six entries are marked as removed; some of them lie in the presets subfolder, so the search
    // has to go below the given folder.
    EXPECT_EQ(RemoveStaleIniTemporaries(dir.path(), start), 6);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name;

    // Saves killed part-way: what they left is removed, the file itself stays.
    const QString path = dir.filePath("killed.ini");
    int generation = 0;
    const auto write = [&]
    {
        CIniFile ini(path, CIniFile::Start::Empty);
        for (int i = 0; i < 200; ++i)
            ini->setValue(QString("k%1").arg(i), ++generation);
        return ini.Commit();
    };
    ASSERT_TRUE(write());
    TestSupport::KillDuringWrites(
        40, 10, [&] { write(); }, [](int) {});
    // The leftovers are only moments old. A start time one second ahead makes them count as older
    // than the process.
    RemoveStaleIniTemporaries(dir.path(), QDateTime::currentDateTime().addSecs(1));
    EXPECT_TRUE(FolderEntries(dir.path()).filter(QRegularExpression("^killed\\.ini\\.")).isEmpty())
        << FolderEntries(dir.path()).join(' ').toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

TEST(IniValues, NonFiniteNumbersCountAsMissing)
{
    struct Case
    {
        QVariant value;
        bool nonFinite;
    };
    // The test is whether the whole text is a number that a float cannot hold as finite. 1e39
    // exceeds the float maximum of about 3.4e38, while 1e-999 merely shrinks to 0. "nanometre"
    // only begins like nan and is ordinary text.
    const Case cases[] = {
        {"nan", true},
        {"NaN", true},
        {" inf", true},
        {"-inf", true},
        {"+inf", true},
        {"1e999", true},
        {"-1e999", true},
        {"1e39", true}, // beyond a float
        {std::numeric_limits<float>::quiet_NaN(), true},
        {std::numeric_limits<double>::infinity(), true},
        {"1.5", false},
        {"-0", false},
        {"1e-999", false},
        {"abc", false},
        {"", false},
        {"nanometre", false},
        {12, false},
        {2.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNonFiniteNumber(c.value), c.nonFinite) << c.value.toString().toStdString();

    QTemporaryDir dir;
    QFile file(dir.filePath("n.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[a]\nbad=nan\ngood=0.5\n");
    // Closing writes the buffered text to disk; the settings object below opens the file by its
    // name.
    file.close();
    const QSettings read(file.fileName(), QSettings::IniFormat);
    EXPECT_FALSE(IniContains(read, "a/bad"));
    // The stored nan is passed over and the caller's default of 7 is returned, as for a missing
    // key.
    EXPECT_EQ(IniValue(read, "a/bad", 7).toInt(), 7);
    EXPECT_TRUE(IniContains(read, "a/good"));
    EXPECT_EQ(IniValue(read, "a/good").toString(), "0.5");
    EXPECT_FALSE(IniContains(read, "a/missing"));
}
