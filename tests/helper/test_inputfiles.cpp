// A file named from outside is looked at without being opened unless it is a regular file: a FIFO
// opened for reading would wait for a writer for good.
#include "helper/inputfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(InputFiles, EachKindOfEntryIsNamedForWhatItIs)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    const auto write = [](const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(path("photo.jpg"), "bytes");
    write(path("empty.jpg"), "");
    write(path("locked.jpg"), "bytes");
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked.jpg")).constData(), 0), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    ASSERT_TRUE(QFile::link(path("photo.jpg"), path("link.jpg")));
    ASSERT_TRUE(QFile::link(path("fifo.jpg"), path("fifolink.jpg")));
    ASSERT_TRUE(QFile::link(path("gone.jpg"), path("dangling.jpg")));

    const struct
    {
        QString path;
        InputFileState state;
    } cases[] = {
        {path("photo.jpg"), InputFileState::Regular},
        {path("link.jpg"), InputFileState::Regular},
        {path("empty.jpg"), InputFileState::Empty},
        {path("fifo.jpg"), InputFileState::NotAFile},
        {path("fifolink.jpg"), InputFileState::NotAFile},
        {QStringLiteral("/dev/null"), InputFileState::NotAFile},
        {path("folder.jpg"), InputFileState::Folder},
        {path("gone.jpg"), InputFileState::Missing},
        {path("dangling.jpg"), InputFileState::Missing},
        {QString(), InputFileState::Missing},
        // Root reads a file of mode 000 all the same.
        {path("locked.jpg"), ::geteuid() == 0 ? InputFileState::Regular : InputFileState::NoPermission},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InspectInputFile(c.path), c.state) << c.path.toStdString();
}

// The refused open of a regular file says whether it was the permission; types other than a
// regular file are judged without an open.
TEST(InputFiles, AnOpenRefusedForPermissionIsNoPermission)
{
    EXPECT_EQ(InputFileStateOf(fs::file_type::regular, 5, EACCES), InputFileState::NoPermission);
    EXPECT_EQ(InputFileStateOf(fs::file_type::regular, 0, EPERM), InputFileState::NoPermission);
    EXPECT_EQ(InputFileStateOf(fs::file_type::regular, 0, 0), InputFileState::Empty);
    EXPECT_EQ(InputFileStateOf(fs::file_type::regular, 5, EIO), InputFileState::Regular);
    EXPECT_EQ(InputFileStateOf(fs::file_type::block, 0, 0), InputFileState::NotAFile);
    EXPECT_EQ(InputFileStateOf(fs::file_type::socket, 0, 0), InputFileState::NotAFile);
}
