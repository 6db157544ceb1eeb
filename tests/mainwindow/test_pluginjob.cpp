// Jobs from another program open only regular files of their own exchange folder, the folder of
// the job file; anything else refuses the whole job and tells the user why.
#include "mainwindow/pluginjob.h"

#include "../support/test_support.h"
#include "document/exposureseries.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"
#include "services/argumenttext.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace
{
// The assertion needs a function that returns void, and a failed open leaves this helper, not the
// calling test. Truncating lets a test write the same job file again for its next case.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes go out unconverted, so a name in Latin-1 reaches the disk as given. The file
    // closes at the end of the function, before a job is read.
    file.write(bytes);
}

// Entries are numbered from zero with four digits: two images give Image0000 and Image0001 and an
// image count of 2. Paths and names are inserted without escaping.
QByteArray Job(const QString& importPath, const QList<QByteArray>& images)
{
    QByteArray list;
    for (int i = 0; i < images.size(); ++i)
        list += QString::asprintf("<Image%04d>", i).toUtf8() + images[i] +
                QString::asprintf("</Image%04d>\r\n", i).toUtf8();
    return "<?xml "
           "version=\"1.0\"?>\r\n<General>\r\n<PluginType>EXPORT</PluginType>\r\n<ImageCount>" +
           QByteArray::number(images.size()) + "</ImageCount>\r\n<ImportPath>" + importPath.toUtf8() +
           "</ImportPath>\r\n<SourcePath>NA</SourcePath>\r\n<ImageList>\r\n" + list +
           "</ImageList>\r\n</General>\r\n";
}

QByteArray Job(const QString& importPath, const QByteArray& image)
{
    // Naming the list type selects the overload above instead of calling this one again.
    return Job(importPath, QList<QByteArray>{image});
}

// An exchange folder with the job file and its image, and a folder elsewhere with a file.
struct Exchange
{
    // The temporary folder exists before this body runs, since members are constructed first. The
    // image is a one-pixel PPM whose three colour bytes are a, b and c.
    Exchange()
    {
        QDir(root.path()).mkpath("exchange");
        QDir(root.path()).mkpath("elsewhere");
        WriteBytes(Folder() + "/in.ppm", "P6\n1 1\n255\nabc");
        WriteBytes(root.filePath("elsewhere/secret"), "secret");
    }
    QString Folder() const { return root.filePath("exchange"); }
    QString JobPath() const { return Folder() + "/Data.lif"; }
    // Owns the whole tree and deletes it when the Exchange goes out of scope.
    QTemporaryDir root;
};
} // namespace

// Runs a table of folder layouts through ReadPluginJob. An accepted job has to yield its one image
// path, a refused one its particular reason and an empty list.
TEST(PluginJobRefusal, OnlyRegularFilesOfTheJobsOwnFolderAreOpened)
{
    struct Case
    {
        const char* what;
        // Lays out the files and writes the job, before the job is read.
        std::function<void(Exchange&)> make;
        EPluginJobRefusal refusal;
        // Number of paths expected in the result; 0 for a refusal, even if one of the names was
        // good.
        int images;
    };
    const Case cases[] = {
        {"the job's own folder", [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder(), "in.ppm")); },
         EPluginJobRefusal::None, 1},
        {"its own folder with a trailing slash",
         [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder() + "/", "in.ppm")); },
         EPluginJobRefusal::None, 1},
        {"a system folder", [](Exchange& e) { WriteBytes(e.JobPath(), Job("/etc", "passwd")); },
         EPluginJobRefusal::ImportElsewhere, 0},
        {"another folder",
         [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.root.filePath("elsewhere"), "secret")); },
         EPluginJobRefusal::ImportElsewhere, 0},
        {"a link to the job's folder",
         [](Exchange& e)
         {
             // The link leads to the very folder that would be accepted under its own name, so
             // this case holds the import path to more than where it ends up.
             QFile::link(e.Folder(), e.root.filePath("alias"));
             WriteBytes(e.JobPath(), Job(e.root.filePath("alias"), "in.ppm"));
         },
         EPluginJobRefusal::ImportElsewhere, 0},
        {"a linked image",
         [](Exchange& e)
         {
             // The link's target comes first and the link's own path second, here and in the cases
             // below.
             QFile::link(e.root.filePath("elsewhere/secret"), e.Folder() + "/linked.ppm");
             WriteBytes(e.JobPath(), Job(e.Folder(), "linked.ppm"));
         },
         EPluginJobRefusal::Linked, 0},
        {"an image in a linked subfolder",
         [](Exchange& e)
         {
             // Both a link and a folder in the name apply here; the expected reason is the folder,
             // not the link.
             QFile::link(e.root.filePath("elsewhere"), e.Folder() + "/sub");
             WriteBytes(e.JobPath(), Job(e.Folder(), "sub/secret"));
         },
         EPluginJobRefusal::FolderInName, 0},
        {"a name in a subfolder", [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder(), "sub/in.ppm")); },
         EPluginJobRefusal::FolderInName, 0},
        {"a name with a backslash",
         [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder(), "..\\elsewhere\\secret")); },
         EPluginJobRefusal::FolderInName, 0},
        {"a name that climbs out",
         [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder(), "../elsewhere/secret")); },
         EPluginJobRefusal::FolderInName, 0},
        {"an absolute name",
         [](Exchange& e)
         { WriteBytes(e.JobPath(), Job(e.Folder(), e.root.filePath("elsewhere/secret").toUtf8())); },
         EPluginJobRefusal::FolderInName, 0},
        {"the folder itself", [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder(), "..")); },
         EPluginJobRefusal::FolderInName, 0},
        {"a good name and a bad one",
         [](Exchange& e) {
             // The good name comes first, so a reader that collected paths as it went would have
             // to drop them again.
             WriteBytes(e.JobPath(), Job(e.Folder(), {"in.ppm", "../elsewhere/secret"}));
         },
         EPluginJobRefusal::FolderInName, 0},
        {"a linked job file",
         [](Exchange& e)
         {
             // The job text itself is a valid one, which leaves the link as the sole ground for
             // refusal.
             WriteBytes(e.root.filePath("elsewhere/job"), Job(e.Folder(), "in.ppm"));
             QFile::link(e.root.filePath("elsewhere/job"), e.JobPath());
         },
         EPluginJobRefusal::Linked, 0},
        {"a name in Latin-1", [](Exchange& e) { WriteBytes(e.JobPath(), Job(e.Folder(), "caf\xe9.ppm")); },
         EPluginJobRefusal::NotUtf8, 0},
        // Opening a FIFO waits for a writer for good: neither an image nor the job file is opened.
        {"a FIFO as image",
         [](Exchange& e)
         {
             // mkfifo takes the path as bytes, hence the encoding. A failed assertion leaves just
             // the lambda, and the checks in the loop still run.
             ASSERT_EQ(::mkfifo(QFile::encodeName(e.Folder() + "/fifo.ppm").constData(), 0600), 0);
             WriteBytes(e.JobPath(), Job(e.Folder(), {"in.ppm", "fifo.ppm"}));
         },
         EPluginJobRefusal::NotAFile, 0},
        {"a FIFO as job file",
         [](Exchange& e) { ASSERT_EQ(::mkfifo(QFile::encodeName(e.JobPath()).constData(), 0600), 0); },
         EPluginJobRefusal::NotAFile, 0},
        {"a folder as image",
         [](Exchange& e)
         {
             QDir(e.Folder()).mkdir("folder.ppm");
             WriteBytes(e.JobPath(), Job(e.Folder(), "folder.ppm"));
         },
         EPluginJobRefusal::Folder, 0},
        {"a link to a FIFO",
         [](Exchange& e)
         {
             // The entry is judged as the link it is, not as its target, so the reason differs
             // from that of a plain FIFO.
             ASSERT_EQ(::mkfifo(QFile::encodeName(e.root.filePath("elsewhere/fifo")).constData(), 0600), 0);
             QFile::link(e.root.filePath("elsewhere/fifo"), e.Folder() + "/fifo.ppm");
             WriteBytes(e.JobPath(), Job(e.Folder(), "fifo.ppm"));
         },
         EPluginJobRefusal::Linked, 0},
    };
    for (const Case& c : cases)
    {
        // A new folder for every case keeps links and FIFOs of one case out of the next.
        Exchange exchange;
        c.make(exchange);
        const SPluginJob job = ReadPluginJob(exchange.JobPath());
        EXPECT_EQ(job.refusal, c.refusal) << c.what;
        EXPECT_EQ(job.imagePaths.size(), c.images) << c.what;
        // Both sides are resolved, because the temporary folder may itself lie behind a link. For
        // a refused job the list is empty and nothing is compared.
        for (const QString& image : job.imagePaths)
            EXPECT_EQ(QFileInfo(image).canonicalPath(), QFileInfo(exchange.Folder()).canonicalFilePath())
                << c.what;
        QFile secret(exchange.root.filePath("elsewhere/secret"));
        ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
        EXPECT_EQ(secret.readAll(), "secret") << c.what;
    }
    // A name in UTF-8 is read as written.
    Exchange exchange;
    // The two bytes c3 a9 are é in UTF-8, whereas the single byte e9 of the Latin-1 case is no
    // valid UTF-8 sequence before a dot.
    WriteBytes(exchange.Folder() + "/caf\xc3\xa9.ppm", "P6\n1 1\n255\nabc");
    WriteBytes(exchange.JobPath(), Job(exchange.Folder(), "caf\xc3\xa9.ppm"));
    EXPECT_EQ(ReadPluginJob(exchange.JobPath()).imagePaths,
              QStringList({exchange.Folder() + QString::fromUtf8("/caf\xc3\xa9.ppm")}));
}

TEST(PluginJobRefusal, TheWindowSaysWhyAndOpensNothing)
{
    TestSupport::FreshHome home;
    Exchange exchange;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    window.optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    // Each text is a part of the message, and each path is its last line. The name written with a
    // backslash is expected back with a slash: sub\in.ppm is shown as sub/in.ppm.
    const struct
    {
        QByteArray job;
        const char* text;
        QString path;
    } cases[] = {
        {Job("/etc", "passwd"), "Bildordner außerhalb seines Austauschordners", "/etc"},
        {Job(exchange.Folder(), "caf\xe9.ppm"), "nicht in UTF-8", exchange.JobPath()},
        // A name with a folder in it is refused as an image folder elsewhere is; with a good name
        // beside it, the bad one is named.
        {Job(exchange.Folder(), "../elsewhere/secret"), "Bildordner außerhalb seines Austauschordners",
         "../elsewhere/secret"},
        {Job(exchange.Folder(), {"in.ppm", "sub\\in.ppm"}), "Bildordner außerhalb seines Austauschordners",
         "sub/in.ppm"},
        // Each entry that is no file is named for what it is.
        {Job(exchange.Folder(), "linked.ppm"),
         "eine Verknüpfung statt einer Datei:", exchange.Folder() + "/linked.ppm"},
        {Job(exchange.Folder(), "fifo.ppm"),
         "eine Pipe oder ein Gerät statt einer Datei:", exchange.Folder() + "/fifo.ppm"},
        {Job(exchange.Folder(), "folder.ppm"),
         "einen Ordner statt einer Datei:", exchange.Folder() + "/folder.ppm"},
    };
    // The three odd entries are made once and stay for all cases. This link points to a regular
    // image in the same folder and is still to be refused.
    ASSERT_TRUE(QFile::link(exchange.Folder() + "/in.ppm", exchange.Folder() + "/linked.ppm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(exchange.Folder() + "/fifo.ppm").constData(), 0600), 0);
    ASSERT_TRUE(QDir(exchange.Folder()).mkdir("folder.ppm"));
    for (const auto& c : cases)
    {
        WriteBytes(exchange.JobPath(), c.job);
        QStringList boxes;
        int otherDialogs = 0;
        // The hook answers dialogs in place of a user, since a modal box would otherwise hold up
        // the test. It lives for one case, as do the list and the counter it captures by
        // reference.
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                if (auto* box = qobject_cast<QMessageBox*>(&d))
                    boxes << box->text();
                else
                    ++otherDialogs;
                return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
            });
        EXPECT_FALSE(window.processArguments(JoinArgumentText({exchange.JobPath()}), true));
        EXPECT_EQ(otherDialogs, 0) << "no dialog opens as if the user had asked for one";
        // Must stop the test on a mismatch, because first() below needs a non-empty list.
        ASSERT_EQ(boxes.size(), 1) << c.text;
        EXPECT_TRUE(boxes.first().contains(QString::fromUtf8(c.text))) << boxes.first().toStdString();
        EXPECT_TRUE(boxes.first().endsWith("\n" + c.path)) << boxes.first().toStdString();
        // A window without a series and one with an empty series both count as nothing opened.
        EXPECT_TRUE(!window.exposureSeries() || window.exposureSeries()->GetCount() == 0);
    }
}
