// The before-and-after exports from the main window: the QuickTime movie as outside readers see it,
// the web page in a browser, and what a cancelled dialog leaves behind.
#include "mainwindow/hdrmainwindow.h"

#include "document/beforeafter.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "services/argumenttext.h"
#include "services/dialogmemory.h"
#include "support/test_support.h"
#include "tools/crop/cropwindow.h"
#include "tools/crop/geometrytools.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <map>
#include <memory>

namespace
{
// Stands in for the user. Every dialog that reaches the hook is logged by type and answered at
// once, so the exports run through without an event loop waiting for input. The lambda captures
// this, so the object has to stay where it was built.
struct Modal
{
    Modal()
        : hook(
              [this](QDialog& dialog)
              {
                  if (auto* crop = qobject_cast<CCropWindow*>(&dialog))
                  {
                      cropModes << crop->WindowMode();
                      // The casts give each return the type int, which box->result() already has;
                      // a lambda without a stated return type accepts only one.
                      return int(QDialog::Accepted);
                  }
                  if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                  {
                      boxes << box->text();
                      // Only the question about a taken name gets a real button click. Other
                      // message boxes are logged and rejected, so an unexpected one still shows up
                      // in boxes.
                      if (!box->text().contains(" gibt es bereits")) return int(QDialog::Rejected);
                      // Without this, a refused name would be picked again and the same question
                      // would come back each time.
                      chosen.clear(); // the dialog that comes back is cancelled
                      for (QAbstractButton* button : box->buttons())
                          if (button->text() == answer) button->click();
                      return box->result();
                  }
                  if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                  {
                      // Logged before the decision to accept or cancel, so an empty folders list
                      // proves that no file dialog opened at all.
                      folders << files->directory().absolutePath();
                      proposed << files->selectedFiles().value(0);
                      if (chosen.isEmpty()) return int(QDialog::Rejected);
                      files->selectFile(chosen);
                      return int(QDialog::Accepted);
                  }
                  return int(QDialog::Rejected);
              })
    {
    }
    QStringList folders;
    QStringList proposed;
    QString chosen;
    QStringList boxes;
    QString answer = QStringLiteral("Nein"); // to the question about a taken name
    QList<int> cropModes;
    // Declared last: the lists the lambda writes to exist before the hook is installed and outlive
    // its removal.
    GUI::ScopedModalHook hook;
};

// Collects the addresses the program asks to open. The setter hands back the hook it replaces and
// the destructor puts that one back, so nested uses have to end in reverse order.
struct OpenedUrls
{
    OpenedUrls()
        : previous(GUI::SetOpenUrlHook(
              [this](const QUrl& url)
              {
                  urls << url;
                  return true;
              }))
    {
    }
    ~OpenedUrls() { GUI::SetOpenUrlHook(previous); }
    QList<QUrl> urls;
    GUI::OpenUrlHook previous;
};

// Reads four bytes, highest first: 00 00 02 E0 gives 736. The caller makes sure that at + 4 lies
// within the data, as nothing is checked here.
std::uint32_t BigEndian(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Every atom of the file with its offset and size; containers are walked into.
struct Atom
{
    qsizetype offset;
    std::uint32_t size;
};
// Goes through the atoms between begin and end, each a 4-byte size, a 4-byte type and the content,
// and calls itself for containers. The multimap keeps duplicates, so a second trak shows up as a
// count of 2. The function returns void because the ASSERT macros need that; a failed one leaves
// only the current level.
void WalkAtoms(const QByteArray& data, qsizetype begin, qsizetype end, std::multimap<QByteArray, Atom>& atoms)
{
    static const QByteArrayList containers = {"moov", "trak", "edts", "mdia", "minf", "dinf", "stbl", "udta"};
    for (qsizetype at = begin; at + 8 <= end;)
    {
        const std::uint32_t size = BigEndian(data, at);
        const QByteArray type = data.mid(at + 4, 4);
        // The size includes the 8-byte header. A smaller value, such as 0, would keep the loop on
        // the same spot forever.
        ASSERT_GE(size, 8u) << type.constData();
        // A child may not reach past its container, which also keeps the recursion inside the
        // data.
        ASSERT_LE(at + qsizetype(size), end) << type.constData();
        atoms.insert({type, {at, size}});
        if (containers.contains(type)) WalkAtoms(data, at + 8, at + size, atoms);
        at += size;
    }
}

// Returns what the tool wrote to standard output; error output is not passed on. A program that
// does not start or needs more than 60 seconds fails the test here, but the function still
// returns, so callers also check the exit code.
QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (exitCode) *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class VideoExport : public ::testing::Test
{
protected:
    // Brings the window to the state an export needs: one generated photo loaded and a result
    // calculated. A fatal failure in here makes GoogleTest skip the test body.
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        window->show();
        QImage photo(120, 80, QImage::Format_RGB888);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                photo.setPixel(x, y, qRgb(x * 2, y * 3, 90));
        ASSERT_TRUE(photo.save(dir.filePath("IMG_1.jpg"), "JPEG", 90));
        window->processArguments(JoinArgumentText({dir.filePath("IMG_1.jpg")}), false);
        // Leaves dir empty, because the tests later count everything they find there as written by
        // the export.
        QFile::remove(dir.filePath("IMG_1.jpg"));
        window->updateDockWidgets(HDRMainWindow::eEXPOSURE);
        int w = 0, h = 0;
        ASSERT_NE(window->getDisplayedImage(w, h), nullptr);
        ASSERT_NE(window->getSeriesResult(w, h), nullptr);
        ASSERT_GT(w, 0);
    }
    // Finds single frames left in the user data folder: the pattern takes four-character names
    // that begin with 00, such as 0013.jpg. After an export the list has to be empty.
    QStringList LeftFrames() const
    {
        return QDir(window->getUserDataPath()).entryList({"00??.jpg"}, QDir::Files);
    }

    // Members are destroyed from the bottom up, so the window goes first, while its home and the
    // temporary folder still exist.
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
};
} // namespace

TEST_F(VideoExport, MovieIsOneMotionJpegStreamOfFourteenFrames)
{
    Modal modal;
    OpenedUrls opened;
    modal.chosen = dir.filePath("clip");
    window->writeVideo(80, "Title", "Author");

    const QString movie = dir.filePath("clip.mov");
    ASSERT_TRUE(QFile::exists(movie)) << "\".mov\" appended";
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(movie));
    EXPECT_TRUE(LeftFrames().isEmpty()) << LeftFrames().join(' ').toStdString();

    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    std::multimap<QByteArray, Atom> atoms;
    WalkAtoms(data, 0, data.size(), atoms);
    // Fetches an atom that may occur only once in the whole file, at whatever depth it was found.
    auto one = [&](const char* type)
    {
        EXPECT_EQ(atoms.count(type), 1u) << type;
        return atoms.find(type)->second;
    };
    EXPECT_EQ(one("ftyp").offset, 0);
    EXPECT_EQ(one("ftyp").size, 20u);
    EXPECT_EQ(one("wide").size, 8u);
    const Atom mdat = one("mdat");
    // ftyp takes 20 bytes and wide 8, so mdat starts at 28 and its content, after its own header,
    // at 36.
    EXPECT_EQ(mdat.offset, 28);
    EXPECT_EQ(one("moov").size, 736u);
    EXPECT_EQ(one("trak").size, 587u);
    // moov is the last atom; nothing follows its 736 bytes.
    EXPECT_EQ(one("moov").offset + 736, data.size());
    const Atom stsz = one("stsz");
    std::uint64_t sum = 0;
    // In stsz the frame count stands at byte 16 and the table of 4-byte frame sizes begins at byte
    // 20. The count is a fatal check because the loop below reads that many entries.
    ASSERT_EQ(BigEndian(data, stsz.offset + 16), 14u);
    for (int k = 0; k < 14; ++k)
    {
        const std::uint32_t size = BigEndian(data, stsz.offset + 20 + 4 * k);
        EXPECT_GT(size, 0u) << k;
        // Each frame is a whole JPEG at its place in the data.
        EXPECT_EQ(data.mid(36 + qsizetype(sum), 2), QByteArray("\xff\xd8", 2)) << k;
        // The running sum is the offset of the next frame, so a single wrong size makes the
        // following JPEG start checks fail.
        sum += size;
    }
    // Header plus frames fill mdat exactly, with no padding between or after them.
    EXPECT_EQ(mdat.size, 8 + sum);
    // The first chunk offset counts from the start of the file, not of mdat, and so has to be 36.
    EXPECT_EQ(BigEndian(data, one("stco").offset + 16), 36u);
    const Atom mdhd = one("mdhd");
    // Time units per second, then the duration in those units: 14336 / 15360 is 14/15 of a second,
    // which is 1024 units a frame at 15 frames a second.
    EXPECT_EQ(BigEndian(data, mdhd.offset + 20), 15360u);
    EXPECT_EQ(BigEndian(data, mdhd.offset + 24), 14336u);

    int code = -1;
    // With -count_frames ffprobe reads the stream through and counts, instead of trusting the
    // number in the header. The picture is 800 x 600 although the loaded photo has 120 x 80
    // pixels.
    const QString probe = RunTool("ffprobe",
                                  {"-v", "error", "-count_frames", "-show_entries",
                                   "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", movie},
                                  &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(probe.trimmed(), "mjpeg,800,600,14");
}

TEST_F(VideoExport, KeepsAMovEndingAndReportsAMovieThatCannotBeWritten)
{
    Modal modal;
    OpenedUrls opened;
    // The mixed case shows that the ending is recognised whatever its case and that the typed
    // spelling is kept.
    modal.chosen = dir.filePath("clip.MoV");
    window->writeVideo(50, "", "");
    EXPECT_TRUE(QFile::exists(dir.filePath("clip.MoV")));
    EXPECT_FALSE(QFile::exists(dir.filePath("clip.MoV.mov")));

    // A folder that does not exist: nothing opened, no frame left behind.
    opened.urls.clear();
    // The list was emptied first because the successful export above had opened its movie.
    modal.chosen = dir.filePath("missing/clip.mov");
    window->writeVideo(50, "", "");
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(LeftFrames().isEmpty());

    // Cancelled: nothing written, nothing opened.
    modal.chosen.clear();
    window->writeVideo(50, "", "");
    EXPECT_TRUE(opened.urls.isEmpty());
}

// The movie is asked about as the file it is written to: "clip" is written as clip.mov, so a taken
// clip.mov is named; no keeps it, writes nothing and brings the dialog back with a free name.
TEST_F(VideoExport, NameTypedWithoutMovIsAskedAboutAsTheMovieItWrites)
{
    const QString taken = dir.filePath("clip.mov");
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an older movie");
    file.close();
    Modal modal;
    OpenedUrls opened;
    modal.chosen = dir.filePath("clip");
    window->writeVideo(50, "", "");
    // One question and two file dialogs: after the "no" Modal clears its choice, so the second
    // dialog is cancelled and the export ends.
    ASSERT_EQ(modal.boxes.size(), 1);
    EXPECT_TRUE(modal.boxes[0].startsWith(QDir::toNativeSeparators(taken) + " gibt es bereits"))
        << modal.boxes[0].toStdString();
    EXPECT_EQ(TestSupport::ReadFile(taken), QByteArray("an older movie"));
    // Neither a bare "clip" nor a "clip_2.mov" may appear next to the old movie.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"clip.mov"});
    EXPECT_TRUE(opened.urls.isEmpty());
    ASSERT_EQ(modal.proposed.size(), 2);
    EXPECT_EQ(QFileInfo(modal.proposed.last()).completeBaseName(), QString("clip_2"));
}

TEST_F(VideoExport, NothingWithoutAnImage)
{
    Modal modal;
    // With the result marked as unmodified, the reset goes through without asking about unsaved
    // work.
    MP_UI_SetResultModified(0);
    ASSERT_TRUE(window->resetProject());
    OpenedUrls opened;
    // Modal would accept a dialog with this name, so an export that went ahead would be seen in
    // folders and in dir.
    modal.chosen = dir.filePath("clip.mov");
    window->writeVideo(80, "", "");
    modal.chosen = dir.path();
    window->writeWebAnimation(80, "", "");
    EXPECT_TRUE(modal.folders.isEmpty()) << "no dialog";
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

namespace
{
// Replaces the crop window for as long as the object lives and returns a default result, which the
// export takes as cancelled. The destructor withdraws the pointer before the object is gone.
struct CancellingCropWindow : IGeometryTools
{
    CancellingCropWindow() { SetGeometryTools(this); }
    ~CancellingCropWindow() override { SetGeometryTools(nullptr); }
    SCropWindowResult ShowCropWindow(int) override { return SCropWindowResult(); }
};
} // namespace

TEST_F(VideoExport, WebAnimationPageRunsInABrowser)
{
    Modal modal;
    OpenedUrls opened;
    modal.chosen = dir.path();
    // The title holds characters with a meaning in HTML, so the page only shows it properly if the
    // export escapes them.
    window->writeWebAnimation(80, "<b>&", "Me");
    // The export offers the result mode, with its caption row.
    EXPECT_EQ(modal.cropModes, QList<int>{0});
    const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.first().contains("_html_"));
    const QString target = dir.filePath(made.first());
    EXPECT_EQ(QDir(target + "/ImageSequence").entryList({"*.jpg"}, QDir::Files).size(), 14);
    const QString page = target + "/Web.html";
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(page));

    int code = -1;
    RunTool("xmllint", {"--html", "--noout", page}, &code);
    EXPECT_EQ(code, 0);

    QString dom;
    // Chromium runs the page's timers through 5000 ms of virtual time and then prints the document
    // as the scripts left it, which is what makes the animation's progress visible.
    EXPECT_TRUE(TestSupport::RunChromium({"--headless", "--no-sandbox", "--disable-gpu",
                                          "--disable-background-networking", "--virtual-time-budget=5000",
                                          "--dump-dom", QUrl::fromLocalFile(page).toString()},
                                         60000, &dom));
    EXPECT_TRUE(dom.contains("&lt;b&gt;&amp; - Me")) << "the title shows as text";
    const int at = dom.indexOf("id=\"Animation\"");
    ASSERT_GE(at, 0) << dom.left(400).toStdString();
    // Cuts out the tag that carries the id, from the bracket before it up to the one that closes
    // it, so that image names elsewhere on the page do not count.
    const int tagStart = dom.lastIndexOf('<', at);
    const QString tag = dom.mid(tagStart, dom.indexOf('>', at) - tagStart);
    EXPECT_TRUE(tag.contains("ImageSequence/00")) << tag.toStdString();
    EXPECT_FALSE(tag.contains("0000.jpg")) << "the animation moved on: " << tag.toStdString();
    // Optional picture for a person to look at; it is taken only if the variable names a target
    // file, and the call's result is not checked.
    const QByteArray shots = qgetenv("VELORIN_WEBANIM_SCREENSHOT");
    if (!shots.isEmpty())
        TestSupport::RunChromium({"--headless", "--no-sandbox", "--disable-gpu", "--window-size=1000,700",
                                  "--screenshot=" + QString::fromLocal8Bit(shots),
                                  QUrl::fromLocalFile(page).toString()},
                                 60000, nullptr);
}

TEST_F(VideoExport, CancelledCropWindowLeavesNoFolder)
{
    CancellingCropWindow crop;
    Modal modal;
    OpenedUrls opened;
    // The folder choice is accepted and only the crop step is cancelled, so an empty dir shows
    // that no export folder remains from the steps around it.
    modal.chosen = dir.path();
    window->writeWebAnimation(80, "T", "A");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(opened.urls.isEmpty());
}
