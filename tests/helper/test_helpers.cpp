/*
 * Pins down the edge cases of the free helper functions with fixed inputs and results: rounding,
 * wrapping, geometry, text, bounded records, image painting and recursive copying. The tests share
 * no state, and each builds its own images or temporary folder. Many cases sit exactly on a limit,
 * such as a half, an excluded edge or an empty range, because that is where a changed rule would
 * show first.
 */
#include "helper/helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

TEST(Helpers, ClampAndRounding)
{
    // The bounds may come in either order: 10 and 0 span the same range as 0 and 10.
    EXPECT_EQ(ClampToRange(5.0f, 10.0f, 0.0f), 5.0f);
    EXPECT_EQ(ClampToRange(-1.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(ClampToRange(11.0f, 0.0f, 10.0f), 10.0f);

    struct Case
    {
        float x;
        int expected;
    };
    // Halves round away from zero on both sides, so -2.5 gives -3 where adding 0.5 and truncating
    // would give -2.
    for (const Case c : {Case{-2.5f, -3}, Case{2.5f, 3}, Case{-2.4f, -2}, Case{2.49f, 2}, Case{0.0f, 0}})
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;

    EXPECT_FLOAT_EQ(RoundToDecimals(1.25f, 1), 1.3f);
    EXPECT_FLOAT_EQ(RoundToDecimals(-1.25f, 1), -1.3f);
    EXPECT_EQ(RoundToDecimals(2.5f, 0), 3.0f);
    // With 9 decimals or a negative count the value comes back unchanged.
    EXPECT_EQ(RoundToDecimals(1.23456789f, 9), 1.23456789f);
    EXPECT_EQ(RoundToDecimals(1.26f, -1), 1.26f);

    EXPECT_EQ(LerpIntClamped(0, 10, 1.5f), 10);
    // 10 + (0 - 10) * 0.25 = 7.5, which rounds to 8.
    EXPECT_EQ(LerpIntClamped(10, 0, 0.25f), 8);
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.0f), 0);
    // The way out takes the first half of the phase, so 0.25 is already halfway to 100 and 1.0 is
    // back at the start.
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.25f), 50);
    EXPECT_EQ(PingPongLerpInt(0, 100, 0.5f), 100);
    EXPECT_EQ(PingPongLerpInt(0, 100, 1.0f), 0);
    // The range 2 to 2 is empty and gives 0 instead of a division by zero; 5 lies above 0 to 4 and
    // is held at 1.
    EXPECT_EQ(NormalizeToRange(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(NormalizeToRange(0.0f, 4.0f, 5.0f), 1.0f);
    // The true logarithm is -1, but the result does not go below 0.
    EXPECT_EQ(LogToBase(2.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(LogToBase(2.0f, 8.0f), 3.0f);
}

TEST(Helpers, WrappingAndPhase)
{
    EXPECT_EQ(WrapAngle360(360.0f), 0.0f);
    EXPECT_EQ(WrapAngle360(-90.0f), 270.0f);
    EXPECT_EQ(WrapAngle360(725.0f), 5.0f);
    // Unlike WrapAngle360, this call with false keeps a value equal to the upper bound.
    EXPECT_EQ(WrapToRange(360.0f, 0.0f, 360.0f, false), 360.0f);
    // Both bounds belong to the range, so 1 to 10 has a period of 10: 12 - 10 = 2, 0 + 10 = 10 and
    // -19 + 20 = 1.
    EXPECT_EQ(WrapIntToRange(12, 1, 10), 2);
    EXPECT_EQ(WrapIntToRange(0, 1, 10), 10);
    EXPECT_EQ(WrapIntToRange(-19, 1, 10), 1);

    EXPECT_EQ(CyclePhase(3000.0f, 2000.0f, 0.5f), 0.0f);
    EXPECT_EQ(CyclePhase(3000.0f, 2000.0f, 0.0f), 1.0f);
    EXPECT_EQ(CyclePhase(500.0f, 2000.0f, 0.0f), 0.25f);
    // A zero second argument yields 0 instead of a division by zero.
    EXPECT_EQ(CyclePhase(500.0f, 0.0f, 0.0f), 0.0f);
}

TEST(Helpers, GeometryRules)
{
    EXPECT_FLOAT_EQ(AngleOfLineDeg(QPointF(0, 0), QPointF(1, 0)), 0.0f);
    EXPECT_NEAR(AngleOfLineDeg(QPointF(0, 0), QPointF(0, -1)), 90.0f, 1e-4f); // up on screen
    EXPECT_NEAR(AngleOfLineDeg(QPointF(0, 0), QPointF(0, 1)), 270.0f, 1e-4f);
    // Two equal points have no direction; the angle is then defined as 0.
    EXPECT_EQ(AngleOfLineDeg(QPointF(3, 3), QPointF(3, 3)), 0.0f);

    EXPECT_TRUE(IsPointInSize(QPoint(9, 0), QSize(10, 1)));
    // The width itself is already outside: valid x values for width 10 are 0 to 9.
    EXPECT_FALSE(IsPointInSize(QPoint(10, 0), QSize(10, 1)));
    EXPECT_FALSE(IsPointInSize(QPoint(0, 0), QSize(0, 0)));
    // The corners may be given in reverse order, here bottom right first.
    EXPECT_EQ(ClampPointToRect(QPoint(-5, 50), QPoint(10, 10), QPoint(0, 0)), QPoint(0, 10));
    // QRect's right is left + width - 1, so the input spans x -10 to 89 and y 5 to 104, and is cut
    // to 0 to 49 and 5 to 39.
    EXPECT_EQ(ClampRectToRect(QRect(-10, 5, 100, 100), QRect(0, 0, 50, 40)),
              QRect(QPoint(0, 5), QPoint(49, 39)));
    EXPECT_EQ(PointFToSize(QPointF(2.5, -2.5), true), QSize(3, -3));
    EXPECT_EQ(PointFToSize(QPointF(2.7, 1.2), false), QSize(2, 1));

    EXPECT_EQ(CropSizeToAspect(QSize(400, 200), QSize(1, 1)), QSize(200, 200));
    EXPECT_EQ(CropSizeToAspect(QSize(200, 400), QSize(1, 1)), QSize(200, 200));
    EXPECT_EQ(CropSizeToAspect(QSize(300, 200), QSize(3, 2)), QSize(300, 200));
    // An aspect with a zero side leaves the size as it is.
    EXPECT_EQ(CropSizeToAspect(QSize(300, 200), QSize(0, 2)), QSize(300, 200));
}

TEST(Helpers, TextRules)
{
    // The limit counts kept characters without the dots: 6 keeps 3 + 3, and 7 gives the odd one to
    // the end. Text no longer than the limit stays whole, and a limit of 1 gives an empty string.
    EXPECT_EQ(ElideMiddle("abcdefghij", "...", 6), "abc...hij");
    EXPECT_EQ(ElideMiddle("abcdefghij", "...", 7), "abc...ghij");
    EXPECT_EQ(ElideMiddle("abcdefghij", "...", 10), "abcdefghij");
    EXPECT_EQ(ElideMiddle("abcdefghij", "...", 1), "");

    struct Case
    {
        std::uint32_t bytes;
        const char* text;
    };
    // Units are powers of 1024 with at most one decimal: 1610612736 / 1024^3 = 1.5, and the
    // largest 32-bit value rounds up to 4 GB.
    for (const Case c : {Case{536870912u, "512 MB"}, Case{1073741824u, "1 GB"}, Case{1610612736u, "1.5 GB"},
                         Case{0u, "0 MB"}, Case{1153433u, "1.1 MB"}, Case{4294967295u, "4 GB"}})
        EXPECT_EQ(FormatMemorySize(c.bytes), QString(c.text)) << c.bytes;

    EXPECT_EQ(TranslateOrEmpty("", "x"), "");
    EXPECT_EQ(TranslateOrEmpty("Ctx", "x"), "x");
    // The empty part between the two separators is kept, hence two plus signs in a row.
    EXPECT_EQ(TranslateSplitText("Ctx", "a;;b", ";", "+"), "a++b");
    EXPECT_EQ(TranslateSplitText("Ctx", "a;b", "", "+"), "");
}

TEST(Helpers, BoundedRecordsStayInRange)
{
    SBoundedRect rect;
    rect.Reset();
    // After Reset the range is 0 to 1, so -1 becomes 0 and 2 becomes 1.
    rect.SetEdges(-1.0f, 0.25f, 2.0f, 0.75f);
    EXPECT_EQ(rect.TopLeft(), std::make_pair(0.0f, 0.25f));
    EXPECT_EQ(rect.bottomRight.x.value, 1.0f);
    rect.SetRangeX(0.0f, 0.5f);
    EXPECT_EQ(rect.bottomRight.x.value, 0.5f); // re-clamped by the new range
    EXPECT_EQ(rect.bottomRight.y.value, 0.75f);

    SBoundedPoint point;
    point.Init(3.0f, 0.5f);
    EXPECT_EQ(point.x.value, 1.0f);
    EXPECT_EQ(point.y.value, 0.5f);
    point.x.minimum = 0.2f;
    // Resetting moves the value to the current minimum, not to 0.
    point.ResetValues();
    EXPECT_EQ(point.x.value, 0.2f);

    SBoundedRectInt integer{{1, 0, 9}, {2, 0, 9}, {5, 0, 9}, {7, 0, 9}};
    EXPECT_EQ(integer.ToRect(), QRect(QPoint(1, 2), QPoint(5, 7)));
}

TEST(Helpers, CheckerboardCells)
{
    const QRgb bg = 0xFF585858, cell = 0xFFA8A8A8;
    QImage image(100, 100, QImage::Format_RGB32);
    ASSERT_TRUE(PaintCheckerboard(image, 24, QColor(bg), QColor(cell)));
    // 16-pixel cells: cell (row, column) has the cell colour when row + column is odd.
    EXPECT_EQ(image.pixel(0, 0), bg);
    EXPECT_EQ(image.pixel(15, 15), bg);
    EXPECT_EQ(image.pixel(16, 0), cell);
    EXPECT_EQ(image.pixel(0, 16), cell);
    EXPECT_EQ(image.pixel(16, 16), bg);
    // 99 / 16 = 6, so the sums with rows 0, 1 and 6 are 6, 7 and 12; only 7 is odd.
    EXPECT_EQ(image.pixel(99, 0), bg); // column 6 reaches the edge
    EXPECT_EQ(image.pixel(99, 16), cell);
    EXPECT_EQ(image.pixel(99, 99), bg);

    QImage null;
    EXPECT_FALSE(PaintCheckerboard(null, 24, QColor(bg), QColor(cell)));
    EXPECT_FALSE(PaintCheckerboard(image, 0, QColor(bg), QColor(cell)));
    EXPECT_FALSE(PaintCheckerboard(image, 24, QColor(), QColor(cell)));
}

TEST(Helpers, GreyAndColourWheel)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 77));
    ASSERT_TRUE(ConvertImageToGrey(image));
    // Qt's qGray weights are 11, 16 and 5 of 32: 255 * 11 / 32 = 87 in integers. Alpha is carried
    // over.
    EXPECT_EQ(image.pixel(0, 0), qRgba(87, 87, 87, 77));

    QImage wheel(101, 101, QImage::Format_ARGB32);
    ASSERT_TRUE(FillColorWheelImage(wheel, 0, 10.0f, 1.0f, 0.0f, 1.0f, true, false));
    // Centre (51, 51), outer radius 51, inner radius 10.
    EXPECT_EQ(wheel.pixel(51, 51), qRgba(0, 0, 0, 0));
    // This pixel lies 49 above the centre, and saturation grows from the inner to the outer
    // radius: (49 - 10) / (51 - 10) = 39 / 41.
    const QColor top = QColor::fromRgba(wheel.pixel(51, 2));
    EXPECT_EQ(top.hsvHue(), 0); // red at the top
    EXPECT_NEAR(top.hsvSaturationF(), 39.0 / 41.0, 0.01);
    EXPECT_EQ(top.alpha(), 255);
    EXPECT_NEAR(QColor(wheel.pixel(99, 51)).hsvHueF(), 0.25, 0.01); // a quarter turn clockwise
    EXPECT_NEAR(QColor(wheel.pixel(51, 99)).hsvHueF(), 0.5, 0.01);
    EXPECT_EQ(wheel.pixel(0, 0), qRgba(0, 0, 0, 0)); // outside the ring
    EXPECT_FALSE(FillColorWheelImage(wheel, 60, 0.0f, 1.0f, 0.0f, 1.0f, true, false));
}

TEST(Helpers, CopyPathRecursive)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    QDir().mkpath(src + "/sub");
    // The file closes when the lambda returns, so its bytes are on disk before the next read or
    // copy.
    auto write = [](const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto read = [](const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    write(src + "/a.txt", "new");
    write(src + "/sub/.hidden", "h");

    const QString target = dir.path() + "/deep/er/copy";
    // The last flag allows missing parent folders to be created; the one before it allows existing
    // files to be overwritten.
    EXPECT_FALSE(CopyPathRecursive(src, target, false, false)); // parents missing
    EXPECT_TRUE(CopyPathRecursive(src, target, false, true));
    EXPECT_EQ(read(target + "/a.txt"), "new");
    EXPECT_EQ(read(target + "/sub/.hidden"), "h");

    write(target + "/a.txt", "old");
    // An existing target without the overwrite flag counts as success, yet its content stays.
    EXPECT_TRUE(CopyPathRecursive(src + "/a.txt", target + "/a.txt", false, false));
    EXPECT_EQ(read(target + "/a.txt"), "old");
    EXPECT_TRUE(CopyPathRecursive(src + "/a.txt", target + "/a.txt", true, false));
    EXPECT_EQ(read(target + "/a.txt"), "new");

    EXPECT_FALSE(CopyPathRecursive(dir.path() + "/missing", target, true, true));
    EXPECT_FALSE(CopyPathRecursive("", target, true, true));
}
