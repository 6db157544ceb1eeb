// The painter's colour wheel page: the two wheel pictures, the cross on the nearest colour, picking
// and closing, and the label's size on the page.
#include "helper/helpers.h"
#include "tools/selectivepainter/colorwheel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A page with a square label of the given side and both wheels made.
struct Wheel
{
    explicit Wheel(int side, int index = 0)
    {
        label().SetImageIndex(index);
        label().setFixedSize(side, side);
        label().CreateImage();
    }
    CSePa_ColorWheelLabel& label() { return *page.Label(); }
    CSePa_ColorWheel page;
};

// The rounded mean of the pixels of the image nearest to the colour (the rule, counted here
// independently of the label).
QPoint NearestMean(const QImage& image, const QColor& colour)
{
    int best = 1 << 30;
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor p = image.pixelColor(x, y);
            if (p.alpha() == 0) continue;
            const int d = ColorDistanceRGB(p, colour);
            if (d < best) best = d, sx = sy = n = 0;
            if (d == best) sx += x, sy += y, ++n;
        }
    return QPoint(int(std::lround(sx / n)), int(std::lround(sy / n)));
}
} // namespace

TEST(SePaColorWheel, WheelColours)
{
    Wheel w(200);
    const int r = w.label().GetRadius();
    const QPoint c = w.label().GetCentre();
    ASSERT_EQ(r, 84);
    const QImage& smooth = w.label().GetImage(0);
    EXPECT_EQ(smooth.pixelColor(c), QColor(255, 255, 255));
    EXPECT_EQ(smooth.pixelColor(c.x(), c.y() - r), QColor(255, 0, 0)) << "red at the top of the rim";
    // A quarter turn counter-clockwise: 75 % from red to blue, (64, 0, 191), at full brightness.
    EXPECT_EQ(smooth.pixel(c.x() - r, c.y()), NormalizeColorBrightness(QColor(64, 0, 191)).rgba());
    EXPECT_EQ(smooth.pixelColor(c.x() - r, c.y()).blue(), 255);
    EXPECT_EQ(smooth.pixelColor(0, 0).alpha(), 0) << "outside the disk";
    EXPECT_EQ(smooth.pixelColor(c.x(), c.y() - r - 1).alpha(), 0);

    // The grated ring at half the radius is s = 0.4: 60 % of the way from the pure colour to white.
    const QImage& grated = w.label().GetImage(1);
    EXPECT_EQ(grated.pixel(c.x(), c.y() - r / 2), LerpColor(QColor(255, 0, 0), Qt::white, 0.4f).rgba());
}

TEST(SePaColorWheel, DirectPixelsEqualDrawnPoints)
{
    Wheel w(64);
    for (int k = 0; k < 2; ++k)
    {
        const QImage& direct = w.label().GetImage(k);
        QImage reference(64, 64, QImage::Format_ARGB32);
        reference.fill(Qt::transparent);
        QPainter painter(&reference);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int r = 64 / 2 - 16;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                const float dx = float(x - 32), dy = float(y - 32);
                float s = 1.0f - std::sqrt(dx * dx + dy * dy) / float(r);
                if (s < 0.0f) continue;
                if (k == 1) s = std::trunc(s * 5.5f) / 5.0f;
                float a = std::atan2(-dy, dx) * 180.0f / 3.14159265358979f;
                if (a < 0.0f) a += 360.0f;
                a -= 90.0f;
                if (a < 0.0f) a += 360.0f;
                if (k == 1) a = std::round(std::trunc(a) / 12.0f) * 12.0f;
                const float h = a / 120.0f;
                const QColor ends[4] = {Qt::red, Qt::blue, Qt::green, Qt::red};
                const int sector = h < 1.0f ? 0 : h < 2.0f ? 1 : 2;
                w.label().DrawWheelPoint(painter, QPoint(x, y), ends[sector], ends[sector + 1], Qt::white,
                                         h - float(sector), s);
            }
        painter.end();
        ASSERT_EQ(direct.size(), reference.size());
        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                differing += direct.pixel(x, y) != reference.pixel(x, y);
        EXPECT_EQ(differing, 0) << "wheel " << k;
    }
}

TEST(SePaColorWheel, CursorOnTheNearestColour)
{
    Wheel w(200);
    w.page.SetColor(1, Qt::black);
    EXPECT_EQ(w.label().GetCursorPos(), QPoint(0, 0)) << "black shows no cursor";

    // Pure red: many pixels of the rim tie; the cursor is their rounded mean.
    w.page.SetColor(1, QColor(255, 0, 0));
    EXPECT_EQ(w.label().GetCursorPos(), NearestMean(w.label().GetImage(0), QColor(255, 0, 0)));

    // Dark red on the grated wheel is raised to full red first: the red sector at the rim.
    Wheel grated(200, 1);
    grated.page.SetColor(2, QColor(128, 0, 0));
    const QPoint at = grated.label().GetCursorPos();
    const QPoint c = grated.label().GetCentre();
    EXPECT_EQ(at, NearestMean(grated.label().GetImage(1), QColor(255, 0, 0)));
    EXPECT_LT(at.y(), c.y() - grated.label().GetRadius() * 3 / 4);
    EXPECT_NEAR(at.x(), c.x(), 1);

    grated.label().SetImageIndex(5);
    grated.label().SetCurrentColorPos();
    EXPECT_EQ(grated.label().GetCursorPos(), QPoint(0, 0)) << "no wheel shown";
}

TEST(SePaColorWheel, PickingAndClosing)
{
    Wheel w(200);
    w.page.SetColor(7, Qt::blue);
    std::vector<QString> order;
    QObject::connect(&w.page, &CSePa_ColorWheel::SigColorSelect,
                     [&](int id, QColor c)
                     { order.push_back(QStringLiteral("colour %1 %2").arg(id).arg(c.name())); });
    QObject::connect(&w.page, &CSePa_ColorWheel::SigClose, [&] { order.push_back(QStringLiteral("close")); });

    SendMouse(w.label(), QEvent::MouseMove, QPoint(1, 1));
    EXPECT_FALSE(w.label().IsOverColor());
    SendMouse(w.label(), QEvent::MouseButtonPress, QPoint(1, 1));
    EXPECT_TRUE(order.empty()) << "a transparent corner picks nothing";

    w.page.CloseButton()->click();
    EXPECT_EQ(order, std::vector<QString>{"close"});

    order.clear();
    const QPoint top = w.label().GetCentre() - QPoint(0, w.label().GetRadius());
    SendMouse(w.label(), QEvent::MouseMove, top);
    EXPECT_TRUE(w.label().IsOverColor());
    SendMouse(w.label(), QEvent::MouseButtonPress, top);
    EXPECT_EQ(order, (std::vector<QString>{"colour 7 #ff0000", "close"}));
    SendMouse(w.label(), QEvent::MouseMove, QPoint(1, 1));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pipette goes with the pointer";
}

TEST(SePaColorWheel, LabelSizeAndEmptyLabel)
{
    CSePa_ColorWheel page;
    page.resize(400, 300);
    page.show();
    EXPECT_EQ(page.Label()->size(), QSize(225, 225));

    // A label without area is shown and resized without a fault and shows nothing.
    CSePa_ColorWheelLabel empty(nullptr);
    empty.setFixedSize(0, 0);
    EXPECT_NO_THROW(empty.show());
    EXPECT_NO_THROW(empty.resize(0, 0));
    EXPECT_NO_THROW(empty.CreateImage());
    EXPECT_TRUE(empty.GetImage(0).isNull());
    EXPECT_TRUE(empty.GetImage(1).isNull());

    page.GratingButton()->click();
    EXPECT_EQ(page.Label()->GetImageIndex(), 1);
    page.GratingButton()->click();
    EXPECT_EQ(page.Label()->GetImageIndex(), 0);
}
