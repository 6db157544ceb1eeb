// Entries of folders from elsewhere are judged by themselves, and removing them never reaches
// through a link.
#include "helper/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A folder "outside" with a file, and beside it every kind of entry the tests look at.
struct Entries
{
    Entries()
    {
        QDir root(dir.path());
        root.mkpath("outside/deep");
        Write(path("outside/keep"), "k");
        Write(path("outside/deep/keep"), "k");
        Write(path("file"), "f");
        root.mkpath("folder");
        QFile::link(path("outside"), path("folderlink"));
        QFile::link(path("outside/keep"), path("filelink"));
        QFile::link(path("nowhere"), path("dangling"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    bool OutsideIntact() const
    {
        return QFile::exists(path("outside/keep")) && QFile::exists(path("outside/deep/keep"));
    }
    QTemporaryDir dir;
};
} // namespace

TEST(OwnFiles, AnEntryIsJudgedByItselfNotByWhatALinkPointsTo)
{
    const Entries e;
    const struct
    {
        const char* name;
        bool file, folder, link;
    } cases[] = {
        {"file", true, false, false},     {"folder", false, true, false},
        {"filelink", false, false, true}, {"folderlink", false, false, true},
        {"dangling", false, false, true}, {"missing", false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsOwnFile(e.path(c.name)), c.file) << c.name;
        EXPECT_EQ(IsOwnFolder(e.path(c.name)), c.folder) << c.name;
        EXPECT_EQ(IsLink(e.path(c.name)), c.link) << c.name;
    }
    EXPECT_FALSE(IsOwnFile(QString()));
    EXPECT_FALSE(IsOwnFolder(QString()));
}

TEST(OwnFiles, RemovingATreeTakesLinksAwayAsLinks)
{
    Entries e;
    // A folder that holds links to the outside folder and to its file, at two depths.
    QDir(e.dir.path()).mkpath("tree/sub");
    Write(e.path("tree/sub/own"), "o");
    QFile::link(e.path("outside"), e.path("tree/out"));
    QFile::link(e.path("outside"), e.path("tree/sub/out"));
    QFile::link(e.path("outside/keep"), e.path("tree/sub/keep"));
    for (const char* name : {"folderlink", "filelink", "dangling", "tree", "file", "missing"})
    {
        EXPECT_TRUE(RemoveOwnTree(e.path(name))) << name;
        EXPECT_FALSE(QFileInfo(e.path(name)).exists() || IsLink(e.path(name))) << name;
        EXPECT_TRUE(e.OutsideIntact()) << name;
    }
    EXPECT_TRUE(IsOwnFolder(e.path("outside")));
}

TEST(OwnFiles, APlaceForAFileLosesItsLinkButNeverAFolder)
{
    Entries e;
    EXPECT_TRUE(ClearPlaceForOwnFile(e.path("filelink")));
    EXPECT_FALSE(IsLink(e.path("filelink")));
    EXPECT_TRUE(ClearPlaceForOwnFile(e.path("folderlink")));
    EXPECT_FALSE(IsLink(e.path("folderlink")));
    EXPECT_TRUE(e.OutsideIntact());
    EXPECT_TRUE(ClearPlaceForOwnFile(e.path("file")));
    EXPECT_TRUE(IsOwnFile(e.path("file"))) << "a regular file stays for the writer to replace";
    EXPECT_TRUE(ClearPlaceForOwnFile(e.path("missing")));
    EXPECT_FALSE(ClearPlaceForOwnFile(e.path("folder")));
    EXPECT_TRUE(IsOwnFolder(e.path("folder")));
    EXPECT_FALSE(ClearPlaceForOwnFile(QString()));
}

// What a file renamed over an entry takes the place of: a link (leading anywhere or nowhere), one of
// a file's several names (outside/keep has a second one here), or its only name.
TEST(OwnFiles, AReplacedEntryIsTheLinkOrTheNameItself)
{
    const Entries e;
    ASSERT_EQ(::link(QFile::encodeName(e.path("outside/keep")).constData(),
                     QFile::encodeName(e.path("second")).constData()),
              0);
    const struct
    {
        const char* name;
        EReplacedEntry replaced;
    } cases[] = {
        {"file", EReplacedEntry::OnlyName},
        {"second", EReplacedEntry::OneOfSeveralNames},
        {"outside/keep", EReplacedEntry::OneOfSeveralNames},
        {"filelink", EReplacedEntry::Link},
        {"dangling", EReplacedEntry::Link},
        {"folderlink", EReplacedEntry::Link},
        {"folder", EReplacedEntry::Nothing},
        {"missing", EReplacedEntry::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplacedEntry(e.path(c.name)), c.replaced) << c.name;
    EXPECT_EQ(ReplacedEntry(QString()), EReplacedEntry::Nothing);
}
