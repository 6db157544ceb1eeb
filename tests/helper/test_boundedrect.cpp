// Integer overlay geometry whose edges never leave their ranges.
#include "helper/helpers.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
std::array<int, 4> Edges(const CBoundedRect& r)
{
    return {r.Left(), r.Top(), r.Right(), r.Bottom()};
}

SBoundedRect Relative(float left, float top, float right, float bottom)
{
    SBoundedRect rel;
    rel.SetRangeX(-1.0f, 2.0f);
    rel.SetRangeY(-1.0f, 2.0f);
    rel.SetEdges(left, top, right, bottom);
    return rel;
}

TEST(BoundedRect, EveryWriteStaysInItsRange)
{
    CBoundedRect r;
    r.Set(10, 20, 30, 40);
    EXPECT_EQ(Edges(r), (std::array<int, 4>{0, 0, 0, 0})) << "a new rectangle is pinned by ranges (0, 0)";

    // Bounds given in reverse order clamp as the median of value and both bounds.
    r.SetHorizontalRange({100, 0});
    r.SetLeft(150);
    EXPECT_EQ(r.Left(), 100);
    r.SetLeft(-5);
    EXPECT_EQ(r.Left(), 0);

    // A new range re-clamps the edges and leaves an inverted rectangle inverted.
    r.SetHorizontalRange({0, 200});
    r.SetLeft(80);
    r.SetRight(20);
    r.SetHorizontalRange({0, 50});
    EXPECT_EQ(r.Left(), 50);
    EXPECT_EQ(r.Right(), 20);
    EXPECT_LT(r.Width(), 0);

    CBoundedPoint p;
    p.Set(3, 4);
    EXPECT_EQ(p.ToPoint(), QPoint(0, 0));
    p.SetRanges(10, 0, 5, 8);
    EXPECT_EQ(p.ToPoint(), QPoint(0, 5)) << "the new ranges re-clamp the point";
    p.Set(12, 6);
    EXPECT_EQ(p.ToPoint(), QPoint(10, 6));
}

TEST(BoundedRect, LockAndMaximize)
{
    CBoundedRect r;
    r.SetRanges({0, 640}, {0, 480});
    r.Maximize();
    EXPECT_EQ(Edges(r), (std::array<int, 4>{0, 0, 640, 480}));

    r.Set(100, 50, 300, 200);
    r.LockRanges();
    EXPECT_EQ(Edges(r), (std::array<int, 4>{100, 50, 300, 200}));
    r.Set(0, 0, 640, 480);
    EXPECT_EQ(Edges(r), (std::array<int, 4>{100, 50, 300, 200}));

    // Maximize takes the first bound for left and top, the second for right and bottom.
    CBoundedRect reversed;
    reversed.SetRanges({640, 0}, {0, 480});
    reversed.Maximize();
    EXPECT_EQ(Edges(reversed), (std::array<int, 4>{640, 0, 0, 480}));

    CBoundedRect copy;
    copy = r;
    copy.SetLeft(0);
    EXPECT_EQ(copy.Left(), 100) << "an assigned rectangle carries the ranges too";
}

TEST(BoundedRect, RelativeRectangleInItsParent)
{
    CBoundedRect parent;
    parent.SetRanges({0, 99}, {0, 49});
    parent.Set(0, 0, 99, 49);
    // 49.5 and 24.5 round away from zero.
    EXPECT_EQ(Edges(CBoundedRect::SetRelative(parent, Relative(0.5f, 0.5f, 1.0f, 1.0f))),
              (std::array<int, 4>{50, 25, 99, 49}));
    EXPECT_EQ(parent.ToRect(), QRect(0, 0, 100, 50));

    // Only the parent's left and top ranges count, not its edges.
    CBoundedRect wide;
    wide.SetRanges({0, 200}, {0, 100});
    wide.Set(10, 0, 110, 50);
    EXPECT_EQ(CBoundedRect::SetRelative(wide, Relative(0.0f, 0.0f, 1.0f, 1.0f)).Left(), 10);
    EXPECT_EQ(CBoundedRect::SetRelative(wide, Relative(-0.1f, 0.0f, 1.0f, 1.0f)).Left(), 0);
    EXPECT_EQ(CBoundedRect::SetRelative(wide, Relative(0.0f, 0.0f, 2.0f, 1.0f)).Right(), 200);

    // A parent whose right lies left of its left has no width: both edges land on its left.
    CBoundedRect inverted;
    inverted.SetRanges({0, 200}, {0, 100});
    inverted.Set(120, 0, 40, 50);
    const CBoundedRect r = CBoundedRect::SetRelative(inverted, Relative(0.25f, 0.0f, 0.75f, 1.0f));
    EXPECT_EQ(r.Left(), 120);
    EXPECT_EQ(r.Right(), 120);
    EXPECT_EQ(r.Bottom(), 50);
}
} // namespace
