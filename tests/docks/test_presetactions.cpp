// The presets dock's actions over many presets: browser, HTML gallery, import and export.
#include "docks/hdralgorithmbrowser.h"
#include "docks/presetsdockhost.h"
#include "document/imagewriter.h"
#include "engine/core/settings.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "looks/presetfileview.h"
#include "presets_fixture.h"
#include "support/safety_queries.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace
{
// The window around the dock: every image on screen shows the look last applied, by its position
// in the dock (blue channel), and where each pixel lies (red x, green y, high bytes).
class ImageHost : public IPresetsDockHost
{
public:
    // The host registers itself for its whole lifetime and takes itself out again in the
    // destructor, so the dock has to be gone first. In the tests the dock is a local variable and
    // host a fixture member, which gives that order.
    ImageHost() { SetPresetsDockHost(this); }
    ~ImageHost() override { SetPresetsDockHost(nullptr); }

    // Counts each read, so a test can tie an Escape to a given picture. Before any look is applied
    // currentLook is -1 and the result is null with a size of 0 by 0.
    const std::uint16_t* getDisplayedImage(int& w, int& h) override
    {
        ++displayedReads;
        // Compares for equality, so the Escape is raised on one read and not on later ones. The
        // default of -1 never matches, because the count is already 1 at the first comparison.
        if (escapeAfterReads == displayedReads) MP_UI_SetSliderReleased(1);
        return Image(currentLook, w, h);
    }
    // Look 255 gives the master a blue value no tile in these tests has, as the largest dock here
    // has a little over a hundred tiles. Without an image the look is -1, which makes Image return
    // null.
    const std::uint16_t* getMasterImage(int& w, int& h) override { return Image(hasImage ? 255 : -1, w, h); }
    bool writeImageFile(const QString& path, const std::uint16_t* image, int quality, int w, int h) override
    {
        written << path;
        return CImageWriter::writeJpegFromRGB48(path, image, quality == 100 ? 95 : quality, w, h);
    }
    QString getLastSaveFormatValue(const QString& key) const override
    {
        return key == "lastDialogPath" ? lastDialogPath : QString();
    }
    HDRAlgorithmBrowser* algorithmBrowser() const override { return browser.get(); }

    // Builds the picture of one look as interleaved 16-bit RGB without row padding. The size is
    // zeroed first, so a caller that gets null also gets an empty size.
    const std::uint16_t* Image(int look, int& w, int& h)
    {
        w = h = 0;
        if (look < 0) return nullptr;
        w = width;
        h = height;
        // Displayed and master image share this one buffer. A pointer from an earlier call
        // therefore shows the new look after the next call, or dangles if the size grew.
        pixels.assign(std::size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                std::uint16_t* p = &pixels[(std::size_t(y) * w + x) * 3];
                // The position sits in the high byte: x = 7 gives 0x077F, which is 7 after
                // dropping the low byte. The low byte 0x7F stays below one half, so rounding would
                // give 7 too. Width and height must not exceed 256, or the high byte wraps.
                p[0] = std::uint16_t(x << 8 | 0x7F);
                p[1] = std::uint16_t(y << 8 | 0x7F);
                p[2] = std::uint16_t(look << 8);
            }
        return pixels.data();
    }

    int width = 40;
    int height = 30;
    // Set by the connection in MakeActionDock to the index of the tile applied last.
    int currentLook = -1;
    bool hasImage = true;
    int displayedReads = 0;
    int escapeAfterReads = -1;
    QString lastDialogPath;
    QStringList written;
    std::vector<std::uint16_t> pixels;
    std::unique_ptr<HDRAlgorithmBrowser> browser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
};

// Answers every modal box: file dialogs with the prepared files or folder, message and input boxes
// with the prepared button; records the titles and texts of the message boxes.
struct ModalAnswers
{
    // The branches test the concrete dialog type. The hook is the last member, so it is built
    // after the lists its lambda writes to and is destroyed before them.
    ModalAnswers()
        : hook([this](QDialog& dialog) -> int {
              if (auto* files = qobject_cast<QFileDialog*>(&dialog))
              {
                  // Title and folder are recorded before the decision below, so a cancelled dialog
                  // is counted as well.
                  fileDialogTitles << files->windowTitle();
                  fileDialogFolders << files->directory().absolutePath();
                  // An empty list stands for the user cancelling the dialog. This is the default,
                  // so a test that expects a file or folder must fill chosen first.
                  if (chosen.isEmpty()) return QDialog::Rejected;
                  for (const QString& file : chosen)
                      files->selectFile(file);
                  return QDialog::Accepted;
              }
              if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(&dialog))
              {
                  ++browserRuns;
                  // Runs in place of the user: the callback can inspect the variants and set the
                  // selection while the browser still exists. Pointers to its pictures should not
                  // be kept beyond this call.
                  if (onBrowser) onBrowser(*browser);
                  return QDialog::Accepted;
              }
              if (auto* box = qobject_cast<QMessageBox*>(&dialog))
              {
                  titles << box->windowTitle();
                  texts << box->text();
                  return GUI::ClickMessageBoxButton(*box, yes ? QMessageBox::YesRole : QMessageBox::NoRole);
              }
              // A dialog of another kind is cancelled and leaves no record.
              return QDialog::Rejected;
          })
    {
    }
    QStringList chosen;
    bool yes = true;
    std::function<void(HDRAlgorithmBrowser&)> onBrowser;
    int browserRuns = 0;
    QStringList titles;
    QStringList texts;
    QStringList fileDialogTitles;
    QStringList fileDialogFolders;
    // Must stay the last member, see the constructor.
    GUI::ScopedModalHook hook;
};

// Collects the addresses handed to the URL opener, so a test can check which page would be shown.
struct OpenedUrls
{
    OpenedUrls()
    {
        // The lambda captures this, so the hook has to be cleared before the object goes. The
        // destructor body does so while urls is still alive.
        GUI::SetOpenUrlHook([this](const QUrl& url) {
            urls << url;
            return true;
        });
    }
    ~OpenedUrls() { GUI::SetOpenUrlHook({}); }
    QList<QUrl> urls;
};

// Joins the preset fixture with an image host, modal answers and the URL recorder. These are
// members, so they outlive a dock held in a test body.
class PresetActionsTest : public PresetsDockTest
{
protected:
    // Connects the dock to the host: each applied tile becomes the displayed look, by its index.
    // That lets a test tell from the blue channel which look a picture was taken from.
    std::unique_ptr<HDRPresetsDockWidget> MakeActionDock()
    {
        auto dock = MakeDock();
        // The lambda needs the dock's address, which stays the same when the unique_ptr is
        // returned. Capturing the local pointer by reference would dangle.
        HDRPresetsDockWidget* raw = dock.get();
        QObject::connect(raw,
                         qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this, raw](CPostProcessing*, HDRPresetGroupBox* tile) {
                             host.currentLook = int(raw->presetGroupBoxes().indexOf(tile));
                         });
        return dock;
    }
    // The names of the looks applied since `from`.
    QStringList Applied(std::size_t from = 0) const
    {
        QStringList names;
        for (std::size_t i = from; i < clicks.size(); ++i)
            names << clicks[i]->GetDisplayName();
        return names;
    }
    // `n` more user presets "Many 000" .. whose names the search line finds.
    static void WriteMany(int n)
    {
        // For i = 5 this writes User(15) as "Many 005" with time stamp 1005. The three digits
        // matter: with 101 presets "Many 0" matches 000 to 099, and only "Many" also matches 100.
        for (int i = 0; i < n; ++i)
            WritePreset(User(10 + i), "user", QString::asprintf("Many %03d", i), 1000 + i);
    }

    ImageHost host;
    ModalAnswers modal;
    OpenedUrls opened;
};

// Lists files of all levels with paths relative to the folder. Hidden files are not included, and
// a missing folder gives an empty list.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted to allow comparison with a fixed one.
    files.sort();
    return files;
}

// A file that cannot be opened gives an empty string. A check that something is absent would then
// pass too, so tests pair it with checks for text that must be there.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// ---- Browser ----

TEST_F(PresetActionsTest, BrowserRefusesWithoutTilesOrImage)
{
    auto dock = MakeActionDock();
    // No tile matches this text while the host still has an image, so the message can only be
    // about the empty selection.
    dock->searchLine()->setText("no such preset");
    clicks.clear();
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(modal.titles, QStringList({"Leere Auswahl"}));
    EXPECT_EQ(modal.texts, QStringList({"Aktuell sind keine Voreinstellungen ausgewählt"}));

    dock->searchLine()->clear();
    host.hasImage = false;
    dock->presetBrowserButtonClicked();
    // The titles are not cleared in between, so the second message is the last entry.
    EXPECT_EQ(modal.titles.last(), "Kein Bild geöffnet");
    EXPECT_EQ(modal.browserRuns, 0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PresetActionsTest, BrowserShowsEveryVisibleLookAndAppliesTheChoice)
{
    auto dock = MakeActionDock();
    dock->getPresetGroupBox(1)->setSelected(true);
    clicks.clear();
    modal.onBrowser = [&](HDRAlgorithmBrowser& browser) {
        // An ASSERT inside the lambda leaves only the lambda. The test body goes on, with no
        // choice made in the browser.
        ASSERT_EQ(browser.variantCount(), 4);
        EXPECT_EQ(browser.m_iCurrentVariant, 1) << "the selected tile is the reference";
        for (int i = 0; i < 4; ++i)
        {
            ASSERT_EQ(browser.variantSize(i), QSize(40, 30));
            // The variant pictures are 8-bit RGB with 40 pixels to a row, so pixel (7, 5) starts
            // at byte (5 * 40 + 7) * 3 = 621.
            const std::uint8_t* p = browser.variantPicture(i);
            // Pixel (7, 5): high bytes of the 16-bit samples.
            const std::uint8_t* pixel = p + (5 * 40 + 7) * 3;
            EXPECT_EQ(pixel[0], 7);
            EXPECT_EQ(pixel[1], 5);
            EXPECT_EQ(pixel[2], i) << "variant " << i << " shows look " << int(pixel[2]);
        }
        browser.m_iSelection = 2;
    };
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(modal.browserRuns, 1);
    // Each visible look is applied once to take its picture, then the chosen variant 2 is applied
    // for good.
    EXPECT_EQ(Applied(), QStringList({"Alpha", "Beta", "Gamma", "Mine", "Gamma"}));
    EXPECT_EQ(dock->getSelectedPresetGroupBox(), dock->getPresetGroupBox(2));
    EXPECT_EQ(MP_UI_GetCreatingPreviews(), 0);
}

TEST_F(PresetActionsTest, BrowserWithoutChoiceReappliesTheSelectedTileAndAfterAResetNothing)
{
    auto dock = MakeActionDock();
    dock->getPresetGroupBox(3)->setSelected(true);
    clicks.clear();
    // A selection of -1 falls back to the tile selected before, so "Mine" appears twice: once for
    // its picture and once at the end. After resetSelection that final step is left out.
    modal.onBrowser = [](HDRAlgorithmBrowser& browser) { browser.m_iSelection = -1; };
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(Applied(), QStringList({"Alpha", "Beta", "Gamma", "Mine", "Mine"}));
    EXPECT_EQ(dock->getSelectedPresetGroupBox(), dock->getPresetGroupBox(3));

    clicks.clear();
    modal.onBrowser = [](HDRAlgorithmBrowser& browser) { browser.resetSelection(); };
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(Applied(), QStringList({"Alpha", "Beta", "Gamma", "Mine"}));
}

TEST_F(PresetActionsTest, BrowserHalvesFromThirtyVariantsAndAsksAboveAHundred)
{
    WriteMany(101);
    auto dock = MakeActionDock();
    TestSupport::SafetyQueries safety(true);
    host.width = 41; // odd: the half is rounded down
    struct SCase
    {
        int visible;
        QSize size;
        bool asks;
    };
    // The cases sit on both sides of two limits. 29 variants keep 41 by 30 and 30 are halved to 20
    // by 15; 100 start without a question and 101 ask first.
    for (const SCase c : {SCase{29, {41, 30}, false}, SCase{30, {20, 15}, false}, SCase{100, {20, 15}, false},
                          SCase{101, {20, 15}, true}})
    {
        SCOPED_TRACE(c.visible);
        // "Many 0" finds 100 presets, "Many 00" 10, "Many 01" and "Many 02" 10 each...
        dock->searchLine()->setText(c.visible == 101 ? "Many" : "Many 0");
        // Also undoes the previous round. The case of 29 hides 71 tiles by hand, and the case of
        // 30 needs all 100 back before it cuts them down.
        dock->setAllVisibleStates();
        int visible = 0;
        for (const HDRPresetGroupBox* tile : dock->presetGroupBoxes())
            visible += tile->m_bVisible;
        if (c.visible < 100)
        {
            // Hide all but the first c.visible of them.
            int shown = 0;
            // Counts the visible tiles in dock order: for 29 the 30th and later ones are hidden.
            // Tiles the search already hid are not touched.
            for (HDRPresetGroupBox* tile : dock->presetGroupBoxes())
                if (tile->m_bVisible) tile->m_bVisible = ++shown <= c.visible;
            visible = c.visible;
        }
        ASSERT_EQ(visible, c.visible);
        modal.titles.clear();
        // A question is answered with No, so in the case of 101 the browser must not open. The
        // smaller cases run although No is prepared, which shows that nothing stopped them.
        modal.yes = false;
        modal.browserRuns = 0;
        QSize size;
        const std::uint8_t* second = nullptr;
        modal.onBrowser = [&](HDRAlgorithmBrowser& browser) {
            EXPECT_EQ(browser.variantCount(), c.visible);
            size = browser.variantSize(c.visible - 1);
            // Three bytes on is the second pixel of the first row, whose red value is its source
            // column: 1 at full size, 2 when every other pixel was skipped.
            second = browser.variantPicture(0) + 3;
            EXPECT_EQ(second[0], size.width() == 41 ? 1 : 2) << "every second pixel";
        };
        dock->presetBrowserButtonClicked();
        EXPECT_EQ(modal.titles.contains("Viele Bilder zur Berechnung"), c.asks);
        EXPECT_EQ(modal.browserRuns, c.asks ? 0 : 1);
        // When the question is declined the callback never runs and size is never filled, so there
        // is nothing to compare.
        if (!c.asks)
        {
            EXPECT_EQ(size, c.size);
        }
    }
}

// ---- Gallery ----

TEST_F(PresetActionsTest, GalleryWritesOneImagePerVisibleTileAndAPageThatLinksThemAll)
{
    auto dock = MakeActionDock();
    QTemporaryDir target;
    // The prepared answer is a folder here, as the gallery asks for a place to save and not for a
    // file.
    modal.chosen = QStringList{target.path()};
    host.lastDialogPath = target.path();
    dock->getPresetGroupBox(0)->setSelected(true);
    clicks.clear();
    dock->galleryButtonClicked();

    EXPECT_EQ(modal.fileDialogTitles, QStringList({"Speicherpfad auswählen"}));
    const QStringList galleries = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(galleries.size(), 1);
    EXPECT_TRUE(QRegularExpression("^VERSION_NAME VELORIN Gallery \\d{8}_\\d{6}$").match(galleries[0]).hasMatch())
        << galleries[0].toStdString();
    const QString root = target.path() + "/" + galleries[0];
    // Number 000 is the original image, so the tile at index i gets number i + 1. The paths are in
    // sorted order, as FilesBelow returns them.
    EXPECT_EQ(FilesBelow(root), QStringList({"Alle.html", "images/Alle/000_Originalbild.jpg",
                                             "images/Alle/001_Alpha.jpg", "images/Alle/002_Beta.jpg",
                                             "images/Alle/003_Gamma.jpg", "images/Alle/004_Mine.jpg"}));
    // Every look in tile order, then the tile selected before.
    EXPECT_EQ(Applied(), QStringList({"Alpha", "Beta", "Gamma", "Mine", "Alpha"}));
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(root + "/Alle.html"));

    const QString page = ReadText(root + "/Alle.html");
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\n    <html>\n    <font face=\"Arial\">\n    <head>\n"));
    EXPECT_TRUE(page.endsWith("</font>\n</html>\n"));
    // Four images to a row: five entries make two tables.
    EXPECT_EQ(page.count("<table "), 2);
    EXPECT_EQ(page.count("<td "), 5);
    // The text before the first closing tag is the first table, which must be full with four
    // cells. The fifth entry goes into the second table.
    EXPECT_EQ(page.section("</table>", 0, 0).count("<td "), 4);
    EXPECT_TRUE(page.contains("<br/> <a href=\"images/Alle/002_Beta.jpg\">Beta</a>"));
    EXPECT_FALSE(page.contains("Kamera")) << "no camera data: no camera line";

    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty());
    QProcess parser;
    // A real HTML parser collects the links, and unquoting turns them back into file names. This
    // checks that the escaping can be reversed, which a text search cannot show.
    parser.start(python, {"-c",
                          "import html.parser,sys,urllib.parse\n"
                          "class P(html.parser.HTMLParser):\n"
                          "    def handle_starttag(self,t,a):\n"
                          "        for k,v in a:\n"
                          "            if (t,k) in (('a','href'),('img','src')) and v.startswith('images/'):\n"
                          "                print(urllib.parse.unquote(v))\n"
                          "P().feed(open(sys.argv[1],encoding='utf-8').read())",
                          root + "/Alle.html"});
    ASSERT_TRUE(parser.waitForFinished(30000));
    const QStringList links = QString::fromUtf8(parser.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(links.size(), 15) << "image, picture link and caption link of five entries";
    for (const QString& link : links)
    {
        QProcess identify;
        // Reads format and size from the file itself, so a link to a missing, damaged or scaled
        // image fails. The ImageMagick tool has to be installed.
        identify.start("identify", {"-format", "%m %w %h", root + "/" + link});
        ASSERT_TRUE(identify.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()), "JPEG 40 30") << link.toStdString();
    }
}

TEST_F(PresetActionsTest, GalleryKeepsHostileNamesInsideItsFolderAndEscapesThem)
{
    // The name holds path steps, tags, an ampersand, quotes and an umlaut, so it tests the file
    // name, the link and the page text at once.
    WritePreset(User(7), "user", "../../x/<b>Böse</b> & \"Name\"", 300);
    auto dock = MakeActionDock();
    g_pCurrentExposureSeries = new CExposureSeries;
    auto* master = new CExposure;
    master->m_sModel = "Cam<script>";
    master->m_iIso = 200;
    g_pCurrentExposureSeries->AppendExposure(master);
    g_pCurrentExposureSeries->SetMaster(master);
    // No category checked: the page is gallery.html.
    for (int i = 0; i < dock->filterButtonCount(); ++i)
        dock->filterButton(i)->setChecked(false);
    QTemporaryDir target;
    modal.chosen = QStringList{target.path()};
    dock->galleryButtonClicked();

    const QStringList galleries = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(galleries.size(), 1);
    const QString root = target.path() + "/" + galleries[0];
    const QStringList files = FilesBelow(root);
    // The characters . / < > & and the quote each become an underscore, while blanks and the
    // umlaut stay. The six characters of "../../" and the separator after 005 make the seven
    // underscores.
    EXPECT_TRUE(files.contains("images/gallery/005_______x__b_Böse__b_ _ _Name_.jpg")) << files.join(" | ").toStdString();
    EXPECT_TRUE(files.contains("gallery.html"));
    // Counts again from the folder above: a file beside the gallery folder would make this number
    // larger.
    EXPECT_EQ(FilesBelow(target.path()).size(), files.size()) << "nothing outside the gallery folder";

    const QString page = ReadText(root + "/gallery.html");
    EXPECT_FALSE(page.contains("<b>"));
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains("&lt;b&gt;B&#246;se&lt;/b&gt; &amp; &quot;Name&quot;"));
    // The link is percent-encoded from the replaced file name, whereas the caption shows the real
    // name with HTML entities.
    EXPECT_TRUE(page.contains("href=\"images/gallery/005_______x__b_B%C3%B6se__b_%20_%20_Name_.jpg\""));
    EXPECT_TRUE(page.contains("<p align=\"center\">Kamera: Cam&lt;script&gt; - ISO 200</p>"));
}

TEST_F(PresetActionsTest, GalleryStoppedWithEscapeKeepsAndListsWhatWasWritten)
{
    auto dock = MakeActionDock();
    struct SCase
    {
        bool stop;
        int images;
    };
    // Stopping after the second look leaves the original and two looks, 3 images. Answering No
    // goes on to all four looks, 5 images. Both write the page and open it.
    for (const SCase c : {SCase{true, 3}, SCase{false, 5}})
    {
        SCOPED_TRACE(c.stop);
        QTemporaryDir target;
        modal.chosen = QStringList{target.path()};
        modal.titles.clear();
        modal.yes = c.stop;
        // Both cases share one host, so the count must start again, or the second case would never
        // reach read 2.
        host.displayedReads = 0;
        host.escapeAfterReads = 2;
        opened.urls.clear();
        dock->galleryButtonClicked();
        EXPECT_EQ(modal.titles, QStringList({"Berechnung abbrechen?"}));
        const QString root =
            target.path() + "/" + QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        EXPECT_EQ(QDir(root + "/images/Alle").entryList(QDir::Files).size(), c.images);
        EXPECT_EQ(ReadText(root + "/Alle.html").count("<img "), c.images);
        EXPECT_EQ(opened.urls.size(), 1);
        EXPECT_EQ(MP_UI_GetCreatingPreviews(), 0);
    }
}

TEST_F(PresetActionsTest, GalleryRefusesWithoutImageAndStopsWithoutFolder)
{
    auto dock = MakeActionDock();
    host.hasImage = false;
    dock->galleryButtonClicked();
    EXPECT_EQ(modal.titles, QStringList({"Kein Bild geöffnet"}));
    // The missing image is reported before a folder is asked for.
    EXPECT_TRUE(modal.fileDialogTitles.isEmpty());

    host.hasImage = true;
    clicks.clear();
    // Nothing is prepared in chosen, so the folder dialog is cancelled. It was shown once, and no
    // look may be applied after it.
    dock->galleryButtonClicked();
    EXPECT_EQ(modal.fileDialogTitles.size(), 1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(opened.urls.isEmpty());
}

// ---- Import and export ----

TEST_F(PresetActionsTest, ImportReportsEachFileUnderItsHeading)
{
    auto dock = MakeActionDock();
    QTemporaryDir source;
    QDir(source.path()).mkpath("sub");
    WritePreset(source.path() + "/sub/new.ini", "user", "Neu", 500);
    WritePreset(source.path() + "/pp_va_addon.ini", "natural", "Addon", 501);
    ASSERT_TRUE(TestSupport::WriteFile(source.path() + "/broken.ini", "[General]\nDisplayName=x\n"));
    // Has the time stamp, category and version that broken.ini lacks, and is reported as
    // incompatible instead of faulty.
    ASSERT_TRUE(TestSupport::WriteFile(source.path() + "/future.ini",
                                       "[General]\nTimeStamp=1\nDisplayName=F\nCategory=user\nVersionFamily=7\n"
                                       "VersionMajor=9\nVersionMinor=0\nVersionBuild=0\n"));
    const int tiles = int(dock->presetGroupBoxes().size());

    // A path in Windows form is shown by its file name.
    const QString windowsForm = QString(source.path() + "/sub/new.ini").replace('/', '\\');
    dock->importPresetFiles({windowsForm, source.path() + "/pp_va_addon.ini", source.path() + "/broken.ini",
                             source.path() + "/future.ini"});
    ASSERT_EQ(modal.titles, QStringList({"Preset Import Messagetitle"}));
    // The whole text is compared, blanks included. The groups come in a fixed order, not in that
    // of the files passed in: the addon file was second and is listed last.
    EXPECT_EQ(modal.texts[0], "<font color=\"#5fbf5f\">Importierte Presets:<br/> - new.ini</font><br/><br/>"
                              "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  future.ini</font><br/><br/>"
                              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - broken.ini</font><br/><br/>"
                              "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - pp_va_addon.ini</font>");
    // Of the four files only new.ini adds a tile, and its preset must point to the copy in the
    // user folder, not to the source.
    ASSERT_EQ(dock->presetGroupBoxes().size(), tiles + 1);
    const HDRPresetGroupBox* imported = dock->presetGroupBoxes().last();
    EXPECT_FALSE(imported->m_bLoadFailed);
    EXPECT_EQ(imported->postProcessing()->GetDisplayName(), "Neu");
    EXPECT_TRUE(imported->postProcessing()->GetFilePath().startsWith(UserFolder()));

    // The same file again is already there.
    dock->importPresetFiles({source.path() + "/sub/new.ini"});
    EXPECT_EQ(modal.texts.last(), "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - new.ini</font>");
    EXPECT_EQ(dock->presetGroupBoxes().size(), tiles + 1);
}

TEST_F(PresetActionsTest, ImportThatCannotCopyAddsNoTileAndSaysSo)
{
    auto dock = MakeActionDock();
    QTemporaryDir source;
    WritePreset(source.path() + "/new.ini", "user", "Neu", 500);
    // A user folder nobody can write into, not even the super-user.
    const QString folder = QDir::cleanPath(UserFolder());
    // Skipping comes before the rename, so there is nothing to restore.
    if (!QFileInfo("/proc/self/fdinfo").isDir()) GTEST_SKIP() << "no read-only folder at hand";
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    // The link takes the place of the user folder. The kernel allows no new files in this proc
    // directory, whatever the user's rights.
    ASSERT_TRUE(QFile::link("/proc/self/fdinfo", folder));
    const int tiles = int(dock->presetGroupBoxes().size());
    dock->importPresetFiles({source.path() + "/new.ini"});
    // Removes the link and not its target, then puts the real folder back. This comes before the
    // checks, so it is done whatever they find.
    QFile::remove(folder);
    QDir().rename(folder + ".away", folder);
    EXPECT_EQ(modal.texts.value(0), "<font color=\"#bf5f5f\">Nicht kopierbare Presets:<br/> - new.ini</font>");
    EXPECT_EQ(dock->presetGroupBoxes().size(), tiles);
}

TEST_F(PresetActionsTest, ExportedUserPresetIsPresentAndExportedFactoryPresetIsNew)
{
    auto dock = MakeActionDock();
    QTemporaryDir target;
    struct SCase
    {
        int tile;
        const char* file;
        const char* heading;
    };
    for (const SCase c : {SCase{3, "mine.ini", "Bereits vorhandene Presets:"}, SCase{0, "alpha.ini", "Importierte Presets:"}})
    {
        SCOPED_TRACE(c.file);
        // Drops the selection from the round before, so the export takes the tile selected next.
        dock->resetLabelHighlights();
        dock->getPresetGroupBox(c.tile)->setSelected(true);
        const QString path = target.path() + "/" + c.file;
        modal.chosen = QStringList{path};
        modal.fileDialogTitles.clear();
        dock->exportButtonClicked();
        EXPECT_EQ(modal.fileDialogTitles, QStringList({"Preset exportieren"}));
        ASSERT_TRUE(QFile::exists(path));
        // Only the report of the import should remain, as the heading is looked for in the first
        // text.
        modal.texts.clear();
        dock->importPresetFiles({path});
        EXPECT_TRUE(modal.texts.value(0).contains(c.heading)) << modal.texts.value(0).toStdString();
    }
    // The factory preset became a user preset of its own; the tile's file is untouched.
    const CPostProcessing* copy = dock->presetGroupBoxes().last()->postProcessing();
    EXPECT_EQ(copy->GetCategory(), "user");
    EXPECT_EQ(copy->GetDisplayName(), "Alpha");
    EXPECT_GT(copy->GetTimeStamp(), 100u);
    EXPECT_EQ(PresetFileView(Factory("a")).String("Category"), "natural");
}

TEST_F(PresetActionsTest, ExportThatCannotWriteSaysSoAndWithoutSelectionAsksNothing)
{
    auto dock = MakeActionDock();
    // Leaves no tile selected, and the export must then return before opening a file dialog.
    dock->resetLabelHighlights();
    dock->exportButtonClicked();
    EXPECT_TRUE(modal.fileDialogTitles.isEmpty());

    dock->getPresetGroupBox(0)->setSelected(true);
    QTemporaryDir target;
    // A folder where the file should be: nothing can be written there.
    ASSERT_TRUE(QDir(target.path()).mkpath("taken.ini"));
    modal.chosen = QStringList{target.path() + "/taken.ini"};
    dock->exportButtonClicked();
    // File dialogs are recorded in a list of their own, so this one title is the message box about
    // the failed export.
    EXPECT_EQ(modal.titles, QStringList({"Preset exportieren"}));
}
