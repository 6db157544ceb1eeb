// The supported camera list: its table, the page grouped by producer and its export.
#include "tools/rawmodule/rawformatwindow.h"

#include "gui/combobox.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "platform/userfolder.h"
#include "support/test_support.h"
#include "tools/info/browsersize.h"
#include "tools/info/shortcutwindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <unistd.h>

namespace
{
// Collects the text between each pair of u tags in page order, giving an empty list when there are
// none. Text holding a nested tag is not matched, because the capture stops at the first "<".
QStringList Headings(const QString& html)
{
    QStringList headings;
    static const QRegularExpression heading("<u>([^<]*)</u>");
    for (auto it = heading.globalMatch(html); it.hasNext();)
        headings << it.next().captured(1);
    return headings;
}

// The page's model lines of one section: the paragraphs after its heading.
QStringList SectionModels(const QString& html, const QString& heading)
{
    // The heading must be given whole, count included, such as "Epson (3)": the closing tag is
    // part of the search, so "Epson" alone finds nothing and gives an empty list.
    const qsizetype start = html.indexOf("<u>" + heading + "</u>");
    if (start < 0) return {};
    // The cut runs past the next size 5 font to its closing tags. With no such font after the
    // heading, both searches give -1 and the length turns negative, which mid() takes as
    // everything up to the end.
    const qsizetype end = html.indexOf("</font></center>", html.indexOf("<font size=5>", start));
    QStringList models;
    // Only paragraphs of bare text match, so a paragraph with markup inside, such as an underlined
    // heading, is never counted as a model.
    static const QRegularExpression paragraph("<p>([^<]*)</p>");
    for (auto it = paragraph.globalMatch(html.mid(start, end - start)); it.hasNext();)
        models << it.next().captured(1);
    return models;
}

// Catches what the window hands to the desktop for the lifetime of the object.
struct OpenedUrls
{
    // The hook keeps a pointer to this object, so the object must stay where it was built. The
    // list is declared before the saved hook and therefore exists by the time the new hook is
    // installed.
    OpenedUrls()
        : previous(GUI::SetOpenUrlHook(
              [this](const QUrl& url)
              {
                  urls << url;
                  return true;
              }))
    {
    }
    // Puts the earlier hook back, so objects of this type must end in the reverse order of their
    // creation.
    ~OpenedUrls() { GUI::SetOpenUrlHook(previous); }
    QList<QUrl> urls;
    GUI::OpenUrlHook previous;
};

// A file that cannot be opened reads as empty, just like an empty file, so comparisons mean
// something only against contents known not to be empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(CameraList, TableAndProducers)
{
    HDRRawformatWindow window(nullptr);
    const QStringList& models = window.models();
    const QStringList& producers = window.producers();
    ASSERT_EQ(models.size(), 1099);
    ASSERT_EQ(producers.size(), 73);
    EXPECT_EQ(producers.first(), "AgfaPhoto");
    EXPECT_EQ(producers.last(), "Xiaoyi");
    for (const char* producer :
         {"ARRIRAW", "Digital", "STV680", "FujiFilm", "CLAUSS", "SMaL", "YUNEEC", "Yi"})
        EXPECT_TRUE(producers.contains(producer)) << producer;
    EXPECT_FALSE(producers.contains("Bolex"));
    // The table may hold the same entry twice. Removing duplicates would change this count, the
    // total of 1099 and Panasonic's 102.
    EXPECT_EQ(models.count("Panasonic DC-ZS70"), 2);
    for (const char* entry : {"Sigma SD1 Merill", "Panasonic DC-T93", "FujiFilm X100f", "Sigma dp0 Quattro",
                              "Sigma sd Quattro H", "Pentax *ist D", "Huawei P10+ (VKY-L09)"})
        EXPECT_TRUE(models.contains(entry)) << entry;

    // Every entry lies under exactly one producer, and each producer's entries are one run.
    QMap<QString, int> counts;
    QString previous;
    QStringList seen;
    for (const QString& entry : models)
    {
        QStringList owners;
        // The match is by case-sensitive prefix, so a producer whose name began with another
        // producer's name would give its entries two owners.
        for (const QString& producer : producers)
            if (entry.startsWith(producer)) owners << producer;
        // Stops the test here because the lines below take the first owner, which an empty list
        // does not have.
        ASSERT_EQ(owners.size(), 1) << entry.toStdString();
        EXPECT_LE(entry.size(), 36);
        ++counts[owners.first()];
        // A change of owner starts a new run. In the order A, A, B, A the last entry starts a run
        // for an owner already seen, and the check fails.
        if (owners.first() != previous)
        {
            EXPECT_FALSE(seen.contains(owners.first())) << entry.toStdString();
            seen << owners.first();
            previous = owners.first();
        }
    }
    // Equality also proves that every producer has at least one entry and that both lists keep the
    // same order.
    EXPECT_EQ(seen, producers);
    EXPECT_EQ(counts["Panasonic"], 102);
    EXPECT_EQ(counts["Canon"], 145);
    EXPECT_EQ(counts["Sinar"], 10);

    // The three Sinar models chosen here: the run's first, second and fourth places.
    const qsizetype sinar = models.indexOf("Sinar eSpirit 65") - 2;
    // A missing entry gives -1 - 2 = -3, so this stops the test before a negative index is used.
    ASSERT_GE(sinar, 0);
    const QStringList chosen = {models[sinar], models[sinar + 1], models[sinar + 3]};
    for (const QString& entry : chosen)
    {
        EXPECT_TRUE(entry.startsWith("Sinar ") && entry.size() > 6) << entry.toStdString();
        EXPECT_EQ(models.count(entry), 1) << entry.toStdString();
    }
    EXPECT_EQ(models[sinar + 2], "Sinar eSpirit 65");
    // Offset 9 is the last of the run's ten places.
    EXPECT_EQ(models[sinar + 9], "Sinar Sinarback 54");
}

TEST(CameraList, ViewSizeFollowsThePrimaryScreen)
{
    // The width is cut down, not rounded: 0.7f lies just under 0.7, so 1920 gives 1343 and not
    // 1344. At 5120 by 1440 the factors 0.7, 0.65 and 0.6 give heights above 1440, and 0.55 is the
    // first to fit, with 1407.
    const struct
    {
        int width, height;
        QSize size;
    } cases[] = {{1920, 1080, {1343, 671}}, {1280, 1024, {895, 447}}, {5120, 1440, {2815, 1407}}};
    for (const auto& c : cases)
        EXPECT_EQ(InfoBrowserSizeForScreen(c.width, c.height), c.size) << c.width;
    // A screen 30 times as wide as high never fits: the search stops at its last factor, 0.1.
    float factor = 0.7f;
    // Repeats the subtraction in float so that the rounding errors add up; a literal 0.1 could
    // give a size one pixel off.
    for (int step = 0; step < 12; ++step)
        factor = factor - 0.05f;
    const QSize wide = InfoBrowserSizeForScreen(3000, 100);
    EXPECT_EQ(wide, QSize(int(3000 * double(factor)), int(3000 * double(factor) * 0.5)));
    EXPECT_GE(wide.height(), 100);

    HDRRawformatWindow window(nullptr);
    EXPECT_EQ(window.browserSize(), InfoBrowserSizeForPrimaryScreen());
}

TEST(CameraList, PageGroupedByProducerAndFiltered)
{
    HDRRawformatWindow window(nullptr);
    window.show();
    QString html = window.html();
    EXPECT_TRUE(html.contains("<b>Rawformat Title (1099)</b>"));
    EXPECT_TRUE(html.contains("<font size=5>VERSION_NAME VELORIN VELORIN VERSION_PRO - V1.22.03534</font>"));
    EXPECT_FALSE(html.contains("Suchfilter"));
    QStringList headings = Headings(html);
    ASSERT_EQ(headings.size(), 73);
    EXPECT_EQ(headings.first(), "AgfaPhoto (1)");
    EXPECT_EQ(headings.last(), "Xiaoyi (1)");
    EXPECT_TRUE(headings.contains("Panasonic (102)"));
    EXPECT_TRUE(headings.contains("Canon (145)"));
    EXPECT_FALSE(html.contains("KEY_MODEL", Qt::CaseInsensitive));
    EXPECT_EQ(SectionModels(html, "Panasonic (102)").count("DC-ZS70"), 2);
    // Model lines leave out the producer's name, so only the rest of the entry stands under the
    // heading.
    EXPECT_EQ(SectionModels(html, "ARRIRAW (1)"), QStringList({"format"}));

    // Changing the index is enough to rebuild the page. The number is Epson's place in the box and
    // shifts if an item is added before it.
    window.producerBox()->setCurrentIndex(17);
    html = window.html();
    EXPECT_TRUE(html.contains("<i>Suchfilter: Epson</i>"));
    EXPECT_EQ(Headings(html), QStringList({"Epson (3)"}));
    EXPECT_EQ(SectionModels(html, "Epson (3)"), QStringList({"R-D1", "R-D1s", "R-D1x"}));
    // The title keeps the full total even while a filter is set.
    EXPECT_TRUE(html.contains("(1099)"));

    window.hide();
    window.show();
    EXPECT_EQ(window.html(), html) << "a second show keeps the filter";
}

TEST(CameraList, ExportReplacesThePageAndOpensIt)
{
    TestSupport::FreshHome home;
    HDRRawformatWindow window(nullptr);
    window.show();
    const QString path = Platform::UserFolder() + "/rawformat.html";
    {
        OpenedUrls opened;
        window.browserButton()->click();
        EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        EXPECT_TRUE(opened.urls.value(0).toString().startsWith("file:///"));
    }
    const QByteArray first = ReadAll(path);
    EXPECT_EQ(first.left(25), "<font face=Arial,Verdana>");
    EXPECT_TRUE(first.endsWith("\n") && !first.endsWith("\n\n"));
    // Together with the check above, this means the whole page is one line, ended by its only line
    // break.
    EXPECT_EQ(first.count('\n'), 1);
    EXPECT_EQ(first.count("Panasonic (102)"), 1);
    // The file is written in Latin-1, so the same conversion is needed before comparing bytes.
    EXPECT_EQ(first, "<font face=Arial,Verdana>" + window.html().toLatin1() + "\n");

    window.producerBox()->setCurrentIndex(17);
    {
        OpenedUrls opened;
        window.browserButton()->click();
        EXPECT_EQ(opened.urls.size(), 1);
    }
    const QByteArray second = ReadAll(path);
    EXPECT_TRUE(second.contains("Epson (3)"));
    EXPECT_FALSE(second.contains("Panasonic")) << "the second export replaces the first";

    // A page that cannot be written keeps what was there, says so and opens nothing.
    QStringList boxes;
    // Answers the message box, which would otherwise wait for a user and block the click. The list
    // of texts is declared first because the hook writes to it by reference.
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxes << box->text();
            return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
        });
    // Permission bits do not stop the superuser, so this part would prove nothing there.
    if (::geteuid() != 0)
    {
        QFile::setPermissions(Platform::UserFolder(), QFile::ReadOwner | QFile::ExeOwner);
        OpenedUrls opened;
        window.browserButton()->click();
        // Write permission must return before the page can be removed further down.
        QFile::setPermissions(Platform::UserFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(opened.urls.isEmpty());
        EXPECT_EQ(ReadAll(path), second);
        EXPECT_EQ(boxes.size(), 1);
    }
    // A folder in the page's place cannot be replaced, not even by the superuser.
    ASSERT_TRUE(QFile::remove(path));
    // The inner folder keeps the outer one from being empty, so it cannot simply be removed or
    // renamed over.
    ASSERT_TRUE(QDir().mkpath(path + "/kept"));
    OpenedUrls opened;
    // One box or none has been recorded so far, depending on whether the permission part ran.
    const qsizetype before = boxes.size();
    window.browserButton()->click();
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(QFileInfo(path + "/kept").isDir());
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_TRUE(boxes.last().contains("rawformat.html"));
}

TEST(CameraList, BrowserReadsTheExportedPage)
{
    TestSupport::FreshHome home;
    HDRRawformatWindow window(nullptr);
    window.show();
    // Keeps the click from opening a page on the desktop; the test starts its own browser below.
    OpenedUrls opened;
    window.browserButton()->click();
    const QString path = Platform::UserFolder() + "/rawformat.html";
    QString dom;
    ASSERT_TRUE(TestSupport::RunChromium({"--headless", "--no-sandbox", "--disable-gpu",
                                          "--user-data-dir=" + home.path() + "/chromium", "--dump-dom",
                                          QUrl::fromLocalFile(path).toString()},
                                         120000, &dom));
    EXPECT_EQ(dom.count("<u>"), 73);
    // Paragraphs: the title, the version line, the 73 headings and the models.
    EXPECT_EQ(dom.count("<p>") - 2 - 73, 1099);
}
