// The before-and-after sequence, its frame geometry, the movie description and the web page.
#include "document/beforeafter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

using namespace BeforeAfter;

// Pins exact results of the BeforeAfter helpers with small literal inputs, so no image has to be
// loaded. The size helpers run through tables, and frame composition is reduced to one letter per
// column. The movie and page builders return bytes that are searched for single fields; the page
// is also written to a temporary directory and parsed by xmllint, which must be on the path.
TEST(BeforeAfter, VideoPictureFitsTheCanvasCentred)
{
    // The canvas is 800 x 600: a 3000 x 4000 picture scales to 450 x 600, leaving (800 - 450) / 2
    // = 175 columns on its left. A zero side gives the default QRect.
    const struct
    {
        int w, h;
        QRect rect;
    } cases[] = {{4000, 3000, QRect(0, 0, 800, 600)},
                 {3000, 4000, QRect(175, 0, 450, 600)},
                 {4000, 1000, QRect(0, 200, 800, 200)},
                 // A sliver keeps one row rather than an empty picture.
                 {100000, 10, QRect(0, 299, 800, 1)},
                 {0, 600, QRect()}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoPictureRect(c.w, c.h), c.rect) << c.w << " x " << c.h;
}

TEST(BeforeAfter, WebFramesAreLimitedOnTheirLongSide)
{
    // Landscape and square pictures are limited to 1280 wide, upright ones to 1024 high, and
    // smaller ones are not enlarged. At 1024 x 1025 the height decides: 1024 * 1024 / 1025 gives
    // 1023.
    const struct
    {
        int w, h;
        QSize size;
    } cases[] = {{4000, 3000, {1280, 960}},  {3000, 4000, {768, 1024}},  {1000, 800, {1000, 800}},
                 {2000, 2000, {1280, 1280}}, {1024, 1025, {1023, 1024}}, {0, 5, QSize()}};
    for (const auto& c : cases)
        EXPECT_EQ(WebFrameSize(c.w, c.h), c.size) << c.w << " x " << c.h;
}

TEST(BeforeAfter, BoundarySweepsTheEditedPictureInAndOut)
{
    // Displayed (edited) samples are 1, series samples 2; a width of 10 puts X at 2, 4, 6 and 8.
    const int w = 10, h = 3;
    const std::vector<std::uint16_t> displayed(w * h * 3, 1), series(w * h * 3, 2);
    // Renders frame k and returns one row as letters, E for edited and U for series samples. The
    // buffer starts at 0, which neither source contains, so a pixel that ComposeFrame leaves out
    // shows as a question mark.
    auto columns = [&](int k)
    {
        std::vector<std::uint16_t> out(w * h * 3, 0);
        ComposeFrame(k, displayed.data(), series.data(), w, h, out.data());
        QString text;
        for (int y = 0; y < h; ++y)
        {
            QString row;
            for (int x = 0; x < w; ++x)
            {
                const std::uint16_t* p = &out[(y * w + x) * 3];
                EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
                row += p[0] == 1 ? 'E' : p[0] == 2 ? 'U' : '?';
            }
            if (y > 0)
            {
                EXPECT_EQ(row, text) << "every row alike, frame " << k;
            }
            text = row;
        }
        return text;
    };
    EXPECT_EQ(columns(0), "UUUUUUUUUU");
    EXPECT_EQ(columns(1), "EEUUUUUUUU");
    EXPECT_EQ(columns(4), "EEEEEEEEUU");
    for (int k = 5; k <= 9; ++k)
        EXPECT_EQ(columns(k), "EEEEEEEEEE") << k;
    // From here the series picture enters from the left, covering (k - 9) * 2 columns: 2 in frame
    // 10 and 8 in frame 13.
    EXPECT_EQ(columns(10), "UUEEEEEEEE");
    EXPECT_EQ(columns(13), "UUUUUUUUEE");
}

TEST(BeforeAfter, CaptionAndMovieNames)
{
    EXPECT_EQ(CaptionText("T", ""), "T");
    EXPECT_EQ(CaptionText("", "A"), "A");
    EXPECT_EQ(CaptionText("T", "A"), "T - A");
    EXPECT_EQ(CaptionText("", ""), "");
    // A .mov ending is kept whatever its case; another extension stays and gets .mov appended.
    EXPECT_EQ(MovieFileName("/x/clip.MoV"), "/x/clip.MoV");
    EXPECT_EQ(MovieFileName("/x/clip"), "/x/clip.mov");
    EXPECT_EQ(MovieFileName("/x/clip.mp4"), "/x/clip.mp4.mov");
}

TEST(BeforeAfter, MovieDescriptionHasItsFixedSizeAndTheFrameSizes)
{
    std::uint32_t sizes[kFrameCount];
    for (int k = 0; k < kFrameCount; ++k)
        sizes[k] = 1000u + std::uint32_t(k);
    const QByteArray moov = MovieDescription(sizes);
    ASSERT_EQ(moov.size(), kMovieDescriptionSize);
    const int stsz = moov.indexOf("stsz");
    ASSERT_GT(stsz, 0);
    // From the box type, 16 bytes lead to the table: type, version with flags, common sample size
    // and entry count, 4 bytes each. Entries are big-endian, so byte 3 of entry 13 is the low byte
    // of 1013, which is 245.
    const auto* entries = reinterpret_cast<const unsigned char*>(moov.constData() + stsz + 16);
    EXPECT_EQ((entries[0] << 24 | entries[1] << 16 | entries[2] << 8 | entries[3]), 1000);
    EXPECT_EQ(entries[13 * 4 + 3], (1013 & 0xFF));
}

TEST(BeforeAfter, WebPageEscapesItsTextsAndListsTheFramesOnOneLine)
{
    SWebPage page;
    page.pageTitle = "Program Pro - V1";
    page.title = "<b>&";
    page.author = QString::fromUtf8("Jürgen \"J\"");
    page.homepage = "www.example.com/a?b=1&c=2";
    page.dateTime = "Thu Dec 17 2026, 14:00:00";
    page.createdWith = "Erstellt mit";
    const QByteArray html = WebPageText(page);
    const QString text = QString::fromUtf8(html);
    EXPECT_TRUE(text.contains("charset=utf-8"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("&lt;b&gt;&amp; - Jürgen &quot;J&quot;")))
        << "escaped, UTF-8";
    EXPECT_FALSE(text.contains("<b>&"));
    EXPECT_TRUE(text.contains("href=\"http://www.example.com/a?b=1&amp;c=2\""));
    EXPECT_FALSE(html.contains('\r'));

    const QStringList lines = text.split('\n');
    int listLines = 0;
    for (const QString& line : lines)
        if (line.contains("id=\"FP"))
        {
            ++listLines;
            EXPECT_EQ(line.count(QRegularExpression("id=\"FP\\d+\"")), 14);
            EXPECT_TRUE(line.contains("src=\"ImageSequence/0013.jpg\" id=\"FP13\""));
        }
    EXPECT_EQ(listLines, 1);

    page.title.clear();
    page.author.clear();
    const QString bare = QString::fromUtf8(WebPageText(page));
    EXPECT_FALSE(bare.contains("size=\"6\"")) << "no heading without title and author";
    EXPECT_TRUE(text.contains("size=\"6\""));

    // The page is well-formed HTML for a strict reader.
    QTemporaryDir dir;
    QFile file(dir.filePath("Web.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    file.close();
    QProcess lint;
    lint.start("xmllint", {"--html", "--noout", file.fileName()});
    ASSERT_TRUE(lint.waitForFinished(20000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
    // The message streamed above is evaluated only on failure, so after a pass the error output is
    // still unread here, and a complaint that leaves the exit code at 0 is caught too.
    EXPECT_TRUE(lint.readAllStandardError().isEmpty());
}
