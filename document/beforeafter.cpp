/*
 * Produces what two before-and-after exports need: composed frames, frame sizes, a movie file and
 * a web page. ComposeFrame joins two pictures row by row at the position FrameSplit gives. For the
 * movie, WriteQuickTimeMovie measures the JPEG files, writes a header and the frames, then appends
 * the index that MovieDescription makes from the same sizes. Both build their bytes with
 * CAtomWriter, which nests atoms through a stack of start offsets. Frame count, canvas size and
 * data offset are shared constants, but several literals here depend on them too.
 */
#include "document/beforeafter.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace BeforeAfter
{
namespace
{
// Big-endian atom writer: each atom's size is patched in when the atom is closed.
class CAtomWriter
{
public:
    // Reserves the size field and remembers where it lies. type must supply four bytes, and the
    // data is a complete tree only after as many End calls as Begin calls.
    void Begin(const char* type)
    {
        m_open.push_back(m_data.size());
        U32(0);
        Raw(type, 4);
    }
    // Closes the innermost atom, so one must be open. The size counts from the reserved field and
    // includes the eight header bytes: an atom closed at once gets 8.
    void End()
    {
        const qsizetype start = m_open.back();
        m_open.pop_back();
        const std::uint32_t size = std::uint32_t(m_data.size() - start);
        // Most significant byte first: a size of 736 is stored as 00 00 02 E0.
        for (int i = 0; i < 4; ++i)
            m_data[start + i] = char((size >> (24 - 8 * i)) & 0xFF);
    }
    void U8(std::uint8_t v) { m_data.append(char(v)); }
    void U16(std::uint16_t v)
    {
        U8(std::uint8_t(v >> 8));
        U8(std::uint8_t(v));
    }
    void U32(std::uint32_t v)
    {
        U16(std::uint16_t(v >> 16));
        U16(std::uint16_t(v));
    }
    void Zeros(int n) { m_data.append(n, '\0'); }
    void Raw(const char* bytes, int n) { m_data.append(bytes, n); }
    // The identity transform. Its third column is 2.30 fixed point while the others are 16.16,
    // which is why the last 1.0 is 0x40000000.
    void Matrix()
    {
        for (std::uint32_t v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
            U32(v);
    }
    const QByteArray& Data() const { return m_data; }

private:
    QByteArray m_data;
    // Start offsets of the open atoms, innermost last. Offsets survive a reallocation of m_data,
    // where pointers would not.
    std::vector<qsizetype> m_open;
};

// n of frame k and whether the displayed image lies left of the boundary.
void FrameSplit(int k, int& n, bool& displayedLeft)
{
    // Frames 0 to 4 put the boundary at 0 to 4 fifths of the width, so frame 0 is wholly the
    // series picture.
    if (k < 5)
    {
        n = k;
        displayedLeft = true;
    }
    else if (k < 10)
    {
        // With the boundary at 0 nothing is left of it, so frames 5 to 9 all show the displayed
        // picture whole.
        n = 0;
        displayedLeft = false;
    }
    else
    {
        // Frames 10 to 13 give n 1 to 4: now the series picture grows from the left, and the
        // return to frame 0 completes it.
        n = k - 9;
        displayedLeft = false;
    }
}
} // namespace

// Rows are packed without padding, three values per pixel. out must not overlap either source,
// because the rows are copied with memcpy.
void ComposeFrame(int k, const std::uint16_t* displayed, const std::uint16_t* series, int width, int height,
                  std::uint16_t* out)
{
    if (k < 0 || k >= kFrameCount || !displayed || !series || !out || width < 1 || height < 1) return;
    int n = 0;
    bool displayedLeft = true;
    FrameSplit(k, n, displayedLeft);
    // The product is 64 bits wide so that it cannot overflow. Frame 12 at width 800 has n 3 and x
    // 480: columns 0 to 479 come from series, the rest from displayed.
    const std::size_t x = std::size_t(std::int64_t(n) * width / 5);
    const std::uint16_t* left = displayedLeft ? displayed : series;
    const std::uint16_t* right = displayedLeft ? series : displayed;
    const std::size_t row = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y)
    {
        const std::size_t o = row * std::size_t(y);
        std::memcpy(out + o, left + o, x * 3 * sizeof(std::uint16_t));
        std::memcpy(out + o + x * 3, right + o + x * 3, (row - x * 3) * sizeof(std::uint16_t));
    }
}

QRect VideoPictureRect(int width, int height)
{
    if (width < 1 || height < 1) return {};
    // Fits the width first, in floating point so that the product cannot overflow an int. A 3000 x
    // 2000 image gives 533 rows and the rectangle (0, 33, 800, 533).
    double pw = kCanvasWidth;
    double ph = std::floor(double(kCanvasWidth) * height / width);
    if (ph > kCanvasHeight)
    {
        // Too tall, so the height rules instead: 2000 x 3000 first gives 1200 rows, then 800 * 600
        // / 1200 = 400 columns, placed at x 200.
        pw = std::floor(pw * kCanvasHeight / ph);
        ph = kCanvasHeight;
    }
    // A sliver of a panorama still gets one row, so the buffers are never empty.
    const int w = std::clamp(int(pw), 1, kCanvasWidth);
    const int h = std::clamp(int(ph), 1, kCanvasHeight);
    return QRect((kCanvasWidth - w) / 2, (kCanvasHeight - h) / 2, w, h);
}

// Only shrinks. A square counts as landscape, so 2000 x 2000 becomes 1280 x 1280, while 2000 x
// 3000 becomes 682 x 1024.
QSize WebFrameSize(int width, int height)
{
    if (width < 1 || height < 1) return {};
    if (width >= height && width > 1280)
        return QSize(1280, std::max(1, int(std::int64_t(height) * 1280 / width)));
    if (height > width && height > 1024)
        return QSize(std::max(1, int(std::int64_t(width) * 1024 / height)), 1024);
    return QSize(width, height);
}

QString CaptionText(const QString& title, const QString& author)
{
    if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

QString MovieFileName(const QString& chosen)
{
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen
                                                                       : chosen + QStringLiteral(".mov");
}

// The length does not depend on the frame sizes, since each takes four bytes whatever its value. A
// Begin or End out of place would falsify the sizes of the enclosing atoms.
QByteArray MovieDescription(const std::uint32_t (&frameSizes)[kFrameCount])
{
    CAtomWriter a;
    a.Begin("moov");
    a.Begin("mvhd");
    a.U32(0);
    a.U32(0);
    a.U32(0);
    a.U32(1000);
    a.U32(14000);
    a.U32(0x00010000);
    a.U16(0x0100);
    a.Zeros(10);
    a.Matrix();
    a.Zeros(24);
    a.U32(2);
    a.End();

    a.Begin("trak");
    a.Begin("tkhd");
    a.U32(3);
    a.U32(0);
    a.U32(0);
    a.U32(1);
    a.U32(0);
    a.U32(14000);
    a.Zeros(8);
    a.U16(0);
    a.U16(0);
    a.U16(0);
    a.U16(0);
    a.Matrix();
    // Track width and height in 16.16 fixed point: 0x0320 is 800 and 0x0258 is 600, so they must
    // follow kCanvasWidth and kCanvasHeight.
    a.U32(0x03200000);
    a.U32(0x02580000);
    a.End();
    a.Begin("edts");
    a.Begin("elst");
    a.U32(0);
    a.U32(1);
    a.U32(14000);
    a.U32(0);
    a.U32(0x00010000);
    a.End();
    a.End();

    a.Begin("mdia");
    a.Begin("mdhd");
    a.U32(0);
    a.U32(0);
    a.U32(0);
    a.U32(15360);
    // Media duration in ticks; it has to equal the sum of the stts table, 14 frames of 1024.
    a.U32(14336);
    a.U16(0);
    a.U16(0);
    a.End();
    a.Begin("hdlr");
    a.U32(0);
    a.Raw("mhlr", 4);
    a.Raw("vide", 4);
    a.Zeros(12);
    // The handler name is a counted string: this byte must match the number of characters after
    // it.
    a.U8(12);
    a.Raw("VideoHandler", 12);
    a.End();
    a.Begin("minf");
    a.Begin("vmhd");
    a.U32(1);
    a.Zeros(8);
    a.End();
    a.Begin("hdlr");
    a.U32(0);
    a.Raw("dhlr", 4);
    a.Raw("url ", 4);
    a.Zeros(12);
    a.U8(11);
    a.Raw("DataHandler", 11);
    a.End();
    a.Begin("dinf");
    a.Begin("dref");
    a.U32(0);
    a.U32(1);
    a.Begin("url ");
    // Flag 1 says that the media lies in this same file, so the entry holds no location.
    a.U32(1);
    a.End();
    a.End();
    a.End();

    a.Begin("stbl");
    a.Begin("stsd");
    a.U32(0);
    a.U32(1);
    a.Begin("jpeg");
    a.Zeros(6);
    a.U16(1);
    a.U16(0);
    a.U16(0);
    a.Raw("FFMP", 4);
    a.U32(512);
    a.U32(512);
    a.U16(kCanvasWidth);
    a.U16(kCanvasHeight);
    a.U32(0x00480000);
    a.U32(0x00480000);
    a.U32(0);
    a.U16(1);
    a.Zeros(32);
    a.U16(24);
    a.U16(0xFFFF);
    a.End();
    a.End();
    a.Begin("stts");
    a.U32(0);
    a.U32(1);
    a.U32(kFrameCount);
    a.U32(1024);
    a.End();
    // One chunk holds all frames, so stco needs a single offset and the frames must lie back to
    // back in the order of frameSizes.
    a.Begin("stsc");
    a.U32(0);
    a.U32(1);
    a.U32(1);
    a.U32(kFrameCount);
    a.U32(1);
    a.End();
    a.Begin("stsz");
    a.U32(0);
    // A common sample size of 0 makes readers use the table of single sizes below.
    a.U32(0);
    a.U32(kFrameCount);
    for (std::uint32_t size : frameSizes)
        a.U32(size);
    a.End();
    a.Begin("stco");
    a.U32(0);
    a.U32(1);
    // Counted from the start of the file: ftyp, wide and the mdat header take 20 + 8 + 8 = 36
    // bytes.
    a.U32(kMovieDataOffset);
    a.End();
    a.End(); // stbl
    a.End(); // minf
    a.End(); // mdia
    a.End(); // trak

    a.Begin("udta");
    // The hex escape ends before the s, which is no hex digit, so the type keeps its four bytes.
    a.Begin("\xA9swr");
    a.U16(13);
    a.U16(0x55C4);
    a.Raw("Lavf55.16.102", 13);
    a.End();
    a.End();
    a.End(); // moov
    return a.Data();
}

// Takes two passes, because the mdat size precedes the frames. Every early return skips commit, so
// QSaveFile discards its temporary file and an existing movie at path stays untouched.
bool WriteQuickTimeMovie(const QString& path, const QStringList& frameFiles)
{
    std::uint32_t sizes[kFrameCount] = {};
    std::uint64_t total = 0;
    for (int k = 0; k < kFrameCount && k < frameFiles.size(); ++k)
    {
        QFile frame(frameFiles.at(k));
        // The atom sizes are 32 bits: a larger frame cannot be described.
        if (frame.open(QIODevice::ReadOnly) && frame.size() < 0x7FFFFFFF)
            sizes[k] = std::uint32_t(frame.size());
        // A file that is missing or too large keeps size 0 here and is skipped below, so the size
        // table still matches the data.
        total += sizes[k];
    }
    if (total + 8 > 0xFFFFFFFFull) return false;

    QSaveFile movie(path);
    if (!movie.open(QIODevice::WriteOnly)) return false;
    CAtomWriter header;
    header.Begin("ftyp");
    header.Raw("qt  ", 4);
    header.U32(0x00000200);
    header.Raw("qt  ", 4);
    header.End();
    header.Begin("wide");
    header.End();
    // Written without Begin and End, because the frames go straight to the file and never pass
    // through this writer. The 8 is the mdat header itself.
    header.U32(std::uint32_t(total + 8));
    header.Raw("mdat", 4);
    movie.write(header.Data());
    for (int k = 0; k < kFrameCount && k < frameFiles.size(); ++k)
    {
        if (sizes[k] == 0) continue;
        QFile frame(frameFiles.at(k));
        if (!frame.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = frame.read(sizes[k]);
        // A frame that changed size meanwhile would break every offset after it.
        if (bytes.size() != qsizetype(sizes[k])) return false;
        movie.write(bytes);
    }
    movie.write(MovieDescription(sizes));
    // Single writes need no check: QSaveFile remembers a failed one and commit then returns false.
    return movie.commit();
}

QByteArray WebPageText(const SWebPage& page)
{
    const QString heading = CaptionText(page.title, page.author);
    QString homepage = QUrl::fromUserInput(page.homepage).toString(QUrl::FullyEncoded);
    // In the page's script, Next advances the counter, ShowImage swaps the picture, and its onload
    // starts the timer for the next step, so the delay runs only once a frame has loaded. The
    // count of 14 must equal kFrameCount.
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"),
        QStringLiteral("<title>%1</title>").arg(page.pageTitle.toHtmlEscaped()),
        QStringLiteral("<script type=\"text/javascript\">"),
        QStringLiteral("var DelayMs = 1000;"),
        QStringLiteral("var AnimationArr = [{ count: 14, current: 0, timer: null }];"),
        QStringLiteral("function StartAnimation() {"),
        QStringLiteral("  for (var i = 0; i < AnimationArr.length; i++) Next(i);"),
        QStringLiteral("}"),
        QStringLiteral("function Next(entry) {"),
        QStringLiteral("  var a = AnimationArr[entry];"),
        QStringLiteral("  a.current++;"),
        QStringLiteral("  if (a.current >= a.count) a.current = 0;"),
        QStringLiteral("  ShowImage(entry);"),
        QStringLiteral("}"),
        QStringLiteral("function ShowImage(entry) {"),
        QStringLiteral("  var source = document.getElementById(\"FP\" + AnimationArr[entry].current);"),
        QStringLiteral("  var image = document.getElementById(\"Animation\");"),
        QStringLiteral("  image.onload = function() { NextImage(entry); };"),
        QStringLiteral("  image.src = source.src;"),
        QStringLiteral("}"),
        QStringLiteral("function NextImage(entry) {"),
        QStringLiteral("  if (isNaN(entry)) entry = 0;"),
        QStringLiteral("  AnimationArr[entry].timer = setTimeout(function() { Next(entry); }, DelayMs);"),
        QStringLiteral("}"),
        QStringLiteral("</script>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("br.clear { clear: both; height: 2px; font-size: 2px; }"),
        QStringLiteral(".LoadAllImages { display: none; }"),
        QStringLiteral(".ImageStart { float: left; margin: 0px; padding: 3px; border: 3px solid #808080; }"),
        QStringLiteral(".resolution { float: left; margin: 0px; padding: 3px; border: 3px solid #808080; "
                       "display: none; }"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"#272727\">"),
        QStringLiteral("<font face=\"Arial,Verdana\">"),
    };
    if (!heading.isEmpty())
        lines << QStringLiteral("<font size=\"6\" color=\"#cfcfcf\">%1</font><br />")
                     .arg(heading.toHtmlEscaped());
    lines << QStringLiteral("<div id=\"frame\">") << QStringLiteral("<br class=\"clear\" />")
          << QStringLiteral("<div id=\"content\">") << QStringLiteral("<br class=\"clear\" />")
          << QStringLiteral("<div id=\"images-container\">") << QStringLiteral("<br class=\"clear\" />")
          << QStringLiteral("<div class=\"ImageStart\"><img id=\"Animation\" src=\"ImageSequence/0000.jpg\" "
                            "alt=\"\" align=\"left\" style=\"vertical-align: top;\" /></div>")
          << QStringLiteral("<div class=\"resolution\"><img src=\"ImageSequence/0000.jpg\" alt=\"\" /></div>")
          << QStringLiteral("</div>") << QStringLiteral("<br class=\"clear\" />") << QStringLiteral("</div>")
          << QStringLiteral("<br class=\"clear\" />") << QStringLiteral("</div>");
    // These hidden images load all frames up front; the script finds them by the ids FP0 to FP13.
    QString images = QStringLiteral("<div class=\"LoadAllImages\">");
    for (int k = 0; k < kFrameCount; ++k)
        images += QStringLiteral("<img src=\"ImageSequence/%1.jpg\" id=\"FP%2\" alt=\"\" />")
                      .arg(k, 4, 10, QLatin1Char('0'))
                      .arg(k);
    // The last text fills its three places with one arg call. Chained calls could take a percent
    // escape in the encoded homepage for a place marker.
    lines << images + QStringLiteral("</div>") << QStringLiteral("<br class=\"clear\" />")
          << QStringLiteral("<font size=\"4\" color=\"#cfcfcf\">%1</font><br /><br />")
                 .arg(page.dateTime.toHtmlEscaped())
          << QStringLiteral("<font size=\"5\" color=\"#cfcfcf\">%1 <a href=\"%2\">%3</a></font>")
                 .arg(page.createdWith.toHtmlEscaped(), homepage.toHtmlEscaped(),
                      page.pageTitle.toHtmlEscaped())
          << QStringLiteral("</font>") << QStringLiteral("<script type=\"text/javascript\">")
          << QStringLiteral("window.onload = StartAnimation;") << QStringLiteral("</script>")
          << QStringLiteral("</body>") << QStringLiteral("</html>");
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}
} // namespace BeforeAfter
