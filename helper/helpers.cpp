/*
 * Gathers free helper functions for wrapping numbers, fitting sizes, painting, shortening text,
 * copying files and handling the cursor. They keep no state between calls. Several build on each
 * other: the angle and wrapping functions give the colour wheel its hues, the shadowed shapes pass
 * their plain counterparts to DrawShadowed, and FitTextToWidth searches with ElideMiddle.
 */
#include "helper/helpers.h"

#include "platform/specialfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPen>
#include <QStringList>
#include <QThread>

// Shifts the value by whole periods in one step instead of looping. In 0..360, -30 needs ceil(30 /
// 360) = 1 period and becomes 330; 725 needs floor(-365 / 360) = -2 and becomes 5. With highToLow
// an incoming 360 becomes 0, for ranges whose two ends mean the same.
float WrapToRange(float value, float low, float high, bool highToLow)
{
    const float period = high - low;
    if (value < low)
        value += std::ceil((low - value) / period) * period;
    else if (value > high)
        value += std::floor((high - value) / period) * period;
    else if (highToLow && value == high)
        value -= period;
    // Catches a result that float rounding has pushed just outside the range.
    return ClampToRange(value, low, high);
}

int WrapIntToRange(int value, int low, int high)
{
    // Both ends belong to the range, hence the + 1: 0..9 has period 10, so 12 becomes 2 and -1
    // becomes 9. A range with no positive period skips the wrapping and is only clamped.
    const int period = high - low + 1;
    if (period > 0 && value < low)
        value += period * static_cast<int>(std::ceil(static_cast<double>(low - value) / period));
    else if (period > 0 && value > high)
        value += period * static_cast<int>(std::floor(static_cast<double>(high - value) / period));
    return ClampIntToRange(value, low, high);
}

float AngleOfLineDeg(const QPointF& p, const QPointF& q)
{
    if (!IsPointDifferent(p, q)) return 0.0f;
    // The y difference is negated because y grows downwards on the screen; angles therefore run
    // counter-clockwise, and a point straight above p lies at 90 degrees.
    const float radians = static_cast<float>(std::atan2(-(q.y() - p.y()), q.x() - p.x()));
    return WrapAngle360(radians * 57.2957764f);
}

// Cuts the one side that is too long for the aspect and never enlarges. 1920 x 1080 cropped to 4:3
// compares 1.33 with 1.78, keeps the height and gets the width 1440. A size or aspect that is not
// positive returns the size unchanged, which also avoids dividing by zero.
QSizeF CropSizeToAspectF(const QSizeF& size, const QSizeF& aspect)
{
    if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0) return size;
    const float r = static_cast<float>(aspect.width()) / static_cast<float>(aspect.height());
    const float q = static_cast<float>(size.width()) / static_cast<float>(size.height());
    QSizeF result = size;
    if (r < q)
        result.setWidth(r * static_cast<float>(size.height()));
    else if (r > q)
        result.setHeight(static_cast<float>(size.width()) / r);
    return result;
}

QSize CropSizeToAspect(const QSize& size, const QSize& aspect)
{
    const QSizeF f = CropSizeToAspectF(QSizeF(size), QSizeF(aspect));
    return QSize(RoundToInt(static_cast<float>(f.width())), RoundToInt(static_cast<float>(f.height())));
}

// Divides by the largest component, which becomes 1 while the ratios stay: (0.2, 0.5, 0.1) turns
// into (0.4, 1, 0.2). Black has no ratio to keep and is returned as it is, as is a colour not
// stored as RGB.
QColor NormalizeColorBrightness(const QColor& color)
{
    if (color.spec() != QColor::Rgb) return color;
    const float r = color.redF(), g = color.greenF(), b = color.blueF();
    const float m = std::max(r, std::max(g, b));
    if (m <= 0.0f) return color;
    QColor result = color;
    result.setRgbF(ClampToRange(r / m, 0.0f, 1.0f), ClampToRange(g / m, 0.0f, 1.0f),
                   ClampToRange(b / m, 0.0f, 1.0f), color.alphaF());
    return result;
}

bool ConvertImageToGrey(QImage& image)
{
    if (image.isNull()) return false;
    // The loop below treats each scan line as an array of QRgb, which needs 32 bits per pixel.
    if (image.depth() != 32) image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = line[x];
            // The weights add up to 32, so shifting by 5 brings the sum back to 0..255: white
            // stays 255 and pure red gives 2805 >> 5 = 87.
            const int grey = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
    return true;
}

// ---- Painting ----

namespace
{
const QColor kShadowColor(0x2E, 0x2E, 0x2E);

// Draws the shape once in the shadow colour shifted by one pixel, then with the painter's own pen.
template <typename Draw> void DrawShadowed(QPainter& painter, int penWidth, Draw draw)
{
    // The shadow comes first so that the real shape covers it, and restore undoes both the pen and
    // the offset before the second draw. The callback runs twice and so should do nothing but
    // paint. A penWidth of 0 or less leaves the shadow as wide as the painter's own pen.
    painter.save();
    QPen shadow = painter.pen();
    shadow.setColor(kShadowColor);
    if (penWidth > 0) shadow.setWidth(penWidth);
    painter.setPen(shadow);
    painter.translate(1, 1);
    draw();
    painter.restore();
    draw();
}
} // namespace

void DrawRectOutline(QPainter& painter, const QRect& rect, const QColor& color)
{
    if (!rect.isValid()) return;
    painter.save();
    painter.setPen(QPen(color));
    // Qt draws a one-pixel outline one pixel wider and higher than the rectangle it is given; the
    // reduced size keeps the line inside rect.
    painter.drawRect(QRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1));
    painter.restore();
}

void DrawBevelFrame(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (!rect.isValid()) return;
    painter.save();
    // The bottom-right colour goes first, so the top-left colour wins at the two corners that the
    // lines share.
    painter.setPen(QPen(bottomRight));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(QPen(topLeft));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.restore();
}

void DrawEllipseAtF(QPainter& painter, const QPointF& centre, float radiusX, float radiusY)
{
    if (radiusX > 0.0f && radiusY > 0.0f) painter.drawEllipse(centre, radiusX, radiusY);
}

void DrawCircleAtF(QPainter& painter, const QPointF& centre, float radius)
{
    DrawEllipseAtF(painter, centre, radius, radius);
}

void DrawCircleAt(QPainter& painter, const QPoint& centre, int radius)
{
    if (radius <= 0) return;
    // QRect takes both corners as inside, so the box is 2 * radius + 1 pixels wide: radius 5 gives
    // 11, with the centre pixel in the middle.
    painter.drawEllipse(QRect(centre - QPoint(radius, radius), centre + QPoint(radius, radius)));
}

void DrawArcAt(QPainter& painter, const QPointF& centre, float radius, float startDeg, float spanDeg)
{
    if (radius <= 0.0f) return;
    // Qt measures arcs in sixteenths of a degree; 90.5 degrees become 1448.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius),
                    RoundToInt(startDeg * 16.0f), RoundToInt(spanDeg * 16.0f));
}

void DrawArcAtI(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg)
{
    if (radius <= 0) return;
    painter.drawArc(QRect(centre - QPoint(radius, radius), centre + QPoint(radius, radius)), startDeg * 16,
                    spanDeg * 16);
}

void DrawPolygon(QPainter& painter, const QPointF* points, int count)
{
    if (points && count > 0) painter.drawPolygon(points, count);
}

void DrawDiagonalCross(QPainter& painter, const QPointF& centre, float size)
{
    // Rounding the centre once keeps both strokes crossing at the same whole coordinate. The size
    // is the full extent, so half of it goes to each side.
    const QPointF c(RoundToInt(static_cast<float>(centre.x())), RoundToInt(static_cast<float>(centre.y())));
    const double h = size / 2.0f;
    painter.drawLine(QLineF(c.x() - h, c.y() - h, c.x() + h, c.y() + h));
    painter.drawLine(QLineF(c.x() - h, c.y() + h, c.x() + h, c.y() - h));
}

void DrawPlusF(QPainter& painter, const QPointF& centre, float size)
{
    const QPointF c(RoundToInt(static_cast<float>(centre.x())), RoundToInt(static_cast<float>(centre.y())));
    const double h = size / 2.0f;
    painter.drawLine(QLineF(c.x() - h, c.y(), c.x() + h, c.y()));
    painter.drawLine(QLineF(c.x(), c.y() - h, c.x(), c.y() + h));
}

void DrawShadowedLine(QPainter& painter, const QLineF& line, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { painter.drawLine(line); });
}

// The shape is an arc around the centre; a radius of 0 or less draws neither arc nor shadow.
void DrawShadowedShape(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg,
                       int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawArcAtI(painter, centre, radius, startDeg, spanDeg); });
}

void DrawShadowedArc(QPainter& painter, const QRect& rect, int startDeg, int spanDeg, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { painter.drawArc(rect, startDeg * 16, spanDeg * 16); });
}

void DrawShadowedCrossF(QPainter& painter, const QPointF& centre, float size, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawDiagonalCross(painter, centre, size); });
}

void DrawShadowedPlusF(QPainter& painter, const QPointF& centre, float size, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawPlusF(painter, centre, size); });
}

void DrawShadowedCircle(QPainter& painter, const QPoint& centre, int radius, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawCircleAt(painter, centre, radius); });
}

bool PaintCheckerboard(QImage& image, int cells, const QColor& background, const QColor& cellColor)
{
    if (image.isNull() || cells < 1 || !background.isValid() || !cellColor.isValid()) return false;
    QPainter painter(&image);
    // Source mode replaces the pixels, alpha included, so a translucent colour is stored as given
    // and not blended with the old image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), background);
    const int longer = std::max(image.width(), image.height());
    // The longer side sets the cell size, with 16 pixels as the minimum. A 200 x 100 image with 20
    // cells would get 10 and uses 16 instead; the cells that then fall outside the image are
    // skipped below.
    const float cell = std::max(static_cast<float>(longer) / static_cast<float>(cells), 16.0f);
    for (int i = 0; i < cells; ++i)
    {
        for (int j = 0; j < cells; ++j)
        {
            if ((i + j) % 2 == 0) continue;
            const float x = static_cast<float>(j) * cell;
            const float y = static_cast<float>(i) * cell;
            if (x >= static_cast<float>(image.width()) || y >= static_cast<float>(image.height())) continue;
            // The last column and row are one pixel larger, so that rounding in the division
            // leaves no gap at the edge.
            const float w = cell + (j == cells - 1 ? 1.0f : 0.0f);
            const float h = cell + (i == cells - 1 ? 1.0f : 0.0f);
            painter.fillRect(QRectF(x, y, w, h), cellColor);
        }
    }
    return true;
}

bool FillColorWheelImage(QImage& image, int margin, float innerRadius, float outerSaturation,
                         float innerSaturation, float value, bool clear, bool opaque)
{
    const float r0 = innerRadius > 0.0f ? innerRadius : 0.0f;
    margin = margin > 0 ? margin : 0;
    outerSaturation = ClampToRange(outerSaturation, 0.0f, 1.0f);
    innerSaturation = ClampToRange(innerSaturation, 0.0f, 1.0f);
    if (image.isNull()) return false;
    // The wheel fits the shorter side: a 200 x 100 image with margin 5 gives the radius 45. The
    // checks up to here come before the first write, so a false return leaves the image untouched.
    const int outer = RoundToInt(static_cast<float>(std::min(image.width(), image.height())) / 2.0f) - margin;
    if (outer <= 0 || static_cast<float>(outer) < r0) return false;
    if (image.depth() != 32) image.convertTo(QImage::Format_ARGB32);
    const QPointF centre(RoundToInt(static_cast<float>(image.width()) / 2.0f),
                         RoundToInt(static_cast<float>(image.height()) / 2.0f));
    if (clear) image.fill(QColor(0, 0, 0, opaque ? 255 : 0));
    const float ring = static_cast<float>(outer) - r0;
    for (int y = 0; y < image.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const QPointF p(x, y);
            const float d = DistanceF(p, centre);
            // Pixels off the ring are left alone; without clear they keep what the image held
            // before.
            if (d < r0 || d > static_cast<float>(outer)) continue;
            // Runs from 0 at the inner edge to 1 at the outer one. When both radii are equal the
            // ring has no width, and 0 is used instead of a division by zero.
            const float t = ring > 0.0f ? ClampToRange((d - r0) / ring, 0.0f, 1.0f) : 0.0f;
            // The angle is taken from the pixel towards the centre. A pixel straight above the
            // centre gets hue 0, one to the right 90 / 360, so hues run clockwise from the top.
            const float hue = WrapToRange(270.0f - AngleOfLineDeg(p, centre), 0.0f, 360.0f, true) / 360.0f;
            const float saturation = ClampToRange(innerSaturation + (outerSaturation - innerSaturation) * t,
                                                  innerSaturation, outerSaturation);
            line[x] = QColor::fromHsvF(hue, saturation, value).rgba();
        }
    }
    return true;
}

// ---- Text ----

QString TranslateOrEmpty(const char* context, const char* text)
{
    if (!context || !*context || !text || !*text) return QString();
    return QCoreApplication::translate(context, text);
}

QString TranslateSplitText(const char* context, const QString& text, const QString& separator,
                           const QString& joiner)
{
    if (!context || !*context || text.isEmpty() || separator.isEmpty()) return QString();
    // Empty parts are kept so that the joined text has as many pieces as the source, including
    // those at a leading or trailing separator.
    QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString& part : parts)
        part = QCoreApplication::translate(context, part.toLatin1().constData());
    return parts.join(joiner);
}

// The count is the number of characters kept, without the separator. With 5, "abcdefgh" keeps "ab"
// and "fgh": the odd character goes to the tail. A count of 1 or less that would shorten the text
// gives an empty string.
QString ElideMiddle(const QString& text, const QString& separator, int count)
{
    if (count >= text.length()) return text;
    if (count <= 1) return QString();
    const int head = count / 2;
    return text.left(head) + separator + text.right(count - head);
}

QString FitTextToWidth(const QString& text, const QString& separator, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    // One average character width is held back for each side.
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0) return QString();
    // Starts with the whole text and drops one character at a time, so the first candidate that
    // fits is the longest. The separator is measured with it. The search ends at the latest with
    // the empty string.
    for (int n = text.length(); n >= 0; --n)
    {
        const QString candidate = ElideMiddle(text, separator, n);
        if (metrics.horizontalAdvance(candidate) <= available) return candidate;
    }
    return QString();
}

QString FormatMemorySize(std::uint32_t bytes)
{
    float number = static_cast<float>(bytes) / 1048576.0f;
    QString unit = QStringLiteral("MB");
    // The unit changes at 1000 and not at 1024, which keeps the number below four digits before
    // the point. 1536 MB becomes 1.5 GB.
    if (number >= 1000.0f)
    {
        number /= 1024.0f;
        unit = QStringLiteral("GB");
    }
    return QStringLiteral("%1 %2").arg(QString::number(RoundToDecimals(number, 1), 'g', 6), unit);
}

// ---- System ----

QString AppDataPath()
{
    return Platform::AppDataPath();
}

bool CopyPathRecursive(const QString& source, const QString& target, bool overwrite, bool createParents)
{
    if (source.isEmpty() || target.isEmpty()) return false;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists()) return false;
    if (sourceInfo.isDir())
    {
        const QFileInfo targetInfo(target);
        if (createParents && !targetInfo.exists() && !QDir().mkpath(QDir(target).absoluteFilePath("..")))
            return false;
        QDir parent = targetInfo.absoluteDir();
        // An existing target folder is reused, so the source is merged into it. mkdir creates one
        // level only and fails if the parent is absent.
        if (!QFileInfo(target).isDir() && !parent.mkdir(targetInfo.fileName())) return false;
        const QDir sourceDir(source);
        const QStringList entries = sourceDir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& name : entries)
        {
            // The first failure ends the whole copy; entries copied before it stay in the target.
            if (!CopyPathRecursive(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name,
                                   overwrite, createParents))
                return false;
        }
        return true;
    }
    if (QFileInfo::exists(target))
    {
        // A file that is already there counts as success, so that a merge without overwriting
        // carries on with the next entry.
        if (!overwrite) return true;
        // QFile::copy refuses an existing target, so the old file has to go first.
        if (!QFile::remove(target)) return false;
    }
    return QFile::copy(source, target);
}

void SetOverrideCursor(const QCursor& cursor)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    // Qt keeps override cursors on a stack. Changing the top entry instead of pushing another
    // means that one restore is enough after repeated calls.
    if (!current)
        QGuiApplication::setOverrideCursor(cursor);
    else if (!(*current == cursor))
        QGuiApplication::changeOverrideCursor(cursor);
}

void SleepAndProcessEvents(int milliseconds, bool processEvents)
{
    // The sleep blocks this thread; events that arrive meanwhile are handled only afterwards.
    // Processing them can run other handlers before this call returns, so callers must expect
    // their state to change.
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
    if (processEvents && QCoreApplication::instance()) QCoreApplication::processEvents();
}
