/*
 * Tests the geometry helpers. PointInRect includes the box's edges, and WithinDistance truncates
 * the distance before comparing it. EllipseOutline is checked for the segments it gives and its
 * half-pixel offset. DrawEllipse is checked for where outline and filled ellipses land in the back
 * buffer. Only the DrawEllipse tests need the game fixture, for the back buffer.
 */
#include <algorithm>
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "fixture.h"
#include "gamelib/maths.h"
#include "geometry.h"

namespace ruttenfort {
namespace {

// 10 + 32 = 42 and 20 + 32 = 52 are still inside, so the box covers 33 pixels each way; 43 and 53
// are out.
TEST(PointInRectTest, EdgesAreInsideAndOneBeyondIsNot) {
    struct Case {
        int px, py;
        int expected;
    };
    // The box from (10, 20), 32 by 32.
    const Case cases[] = {
        {10, 20, 1}, {42, 52, 1}, {26, 36, 1}, {9, 20, 0}, {10, 53, 0}, {43, 20, 0}, {10, 19, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointInRect(c.px, c.py, 10, 20, 32, 32), c.expected) << c.px << ", " << c.py;
    }
}

TEST(WithinDistanceTest, DistanceIsTruncatedBeforeTheComparison) {
    struct Case {
        int x1, y1, x2, y2, r;
        int expected;
    };
    // (150, 17) is 150.96 and truncates to 150, within 150; (150, 18) is 151.08, so 151 is out. A
    // radius of -1 refuses even a distance of 0, while a radius of 0 accepts it.
    const Case cases[] = {
        {5, 5, 5, 5, 0, 1},      {0, 0, 0, 1, 0, 0},        {150, 17, 0, 0, 150, 1},
        {0, 0, 150, 18, 150, 0}, {151, 0, 0, 0, 150, 0},    {300, 300, 150, 283, 150, 1},
        {3, 3, 3, 3, -1, 0},     {-150, -17, 0, 0, 150, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithinDistance(c.x1, c.y1, c.x2, c.y2, c.r), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") (" << c.x2 << ", " << c.y2 << ") r " << c.r;
    }
}

// The outline point at an angle, relative to the centre, as the outline stores it.
std::pair<float, float> OutlinePoint(int degrees, float radius) {
    // Sine gives x and cosine gives y, so 0 degrees is the bottom point; both are shifted half a
    // pixel right and down.
    return {static_cast<float>(gamelib::SinDeg(degrees) * radius + 0.5),
            static_cast<float>(gamelib::CosDeg(degrees) * radius + 0.5)};
}

TEST(EllipseOutlineTest, CircleOfWidth300Takes157SegmentsClosingPastTheStart) {
    const auto segments = EllipseOutline(100, 200, 300, 300);
    ASSERT_EQ(segments.size(), 157u);
    // The centre is the box corner plus half the size: 100 + 150 and 200 + 150.
    const float cx = 250;
    const float cy = 350;
    // The first segment starts at 0 degrees, at the bottom point (sin 0 = 0, cos 0 = 1), and ends
    // at 6 degrees.
    EXPECT_EQ(segments.front().X1, cx + 0.5f);
    EXPECT_EQ(segments.front().Y1, cy + 150.5f);
    const auto [x6, y6] = OutlinePoint(6, 150);
    EXPECT_EQ(segments.front().X2, cx + x6);
    EXPECT_EQ(segments.front().Y2, cy + y6);
    // The last segment ends at 363 degrees, past the 360 of the start, so the outline overlaps
    // itself and closes.
    const auto [x363, y363] = OutlinePoint(363, 150);
    EXPECT_EQ(segments.back().X2, cx + x363);
    EXPECT_EQ(segments.back().Y2, cy + y363);
    // The segments join up into one line.
    for (std::size_t n = 1; n < segments.size(); ++n) {
        EXPECT_EQ(segments[n].X1, segments[n - 1].X2) << n;
        EXPECT_EQ(segments[n].Y1, segments[n - 1].Y2) << n;
    }
}

TEST(EllipseOutlineTest, EmptyBoxIsOnePointSegment) {
    // Zero width and height give a single segment from the corner to itself, half a pixel in.
    const auto segments = EllipseOutline(40, 60, 0, 0);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].X1, 40.5f);
    EXPECT_EQ(segments[0].Y1, 60.5f);
    EXPECT_EQ(segments[0].X2, 40.5f);
    EXPECT_EQ(segments[0].Y2, 60.5f);
}

using DrawEllipseTest = GameTest;

TEST_F(DrawEllipseTest, OutlineLeavesTheMiddleEmptyAndFilledCoversIt) {
    gamelib::ClearScreen();
    DrawEllipse(100, 100, 300, 300, 0);
    // The circle's bottom is 100 + 300 = 400; the half-pixel shift puts the outline's bottom point
    // in row 400.
    EXPECT_EQ(Pixel(250, 400), 0xFFFFFFu); // the bottom point, half a pixel down
    EXPECT_EQ(Pixel(250, 250), 0u);
    gamelib::ClearScreen();
    DrawEllipse(100, 100, 300, 300, 1);
    EXPECT_EQ(Pixel(250, 250), 0xFFFFFFu);
    // (110, 110) is about 198 from the centre (250, 250), outside the 150 radius.
    EXPECT_EQ(Pixel(110, 110), 0u); // the box's corner lies outside the ellipse
}

// The outline's points lie half a pixel right of and below the ellipse's own, so it shares the
// filled oval's left and top pixels and lies just outside its right and bottom ones.
TEST_F(DrawEllipseTest, OutlineLiesOnTheBorderOfTheFilledOvalOfItsBox) {
    struct Extent {
        int left = 640, top = 640, right = -1, bottom = -1;
    };
    // Scans the whole back buffer for the smallest box that holds every white pixel.
    const auto whiteExtent = [] {
        Extent e;
        for (int y = 0; y < 640; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (Pixel(x, y) == 0xFFFFFFu) {
                    e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x),
                         std::max(e.bottom, y)};
                }
            }
        }
        return e;
    };
    for (const float box : {20.0f, 300.0f}) {
        SCOPED_TRACE(box);
        gamelib::ClearScreen();
        DrawEllipse(10, 10, box, box, 1);
        const Extent filled = whiteExtent();
        gamelib::ClearScreen();
        DrawEllipse(10, 10, box, box, 0);
        const Extent outline = whiteExtent();
        EXPECT_EQ(filled.left, 10);
        // The filled oval covers exactly box pixels across, from 10 to 9 + box.
        EXPECT_EQ(filled.right, 9 + static_cast<int>(box));
        EXPECT_EQ(outline.left, filled.left);
        EXPECT_EQ(outline.top, filled.top);
        EXPECT_EQ(outline.right, filled.right + 1);
        EXPECT_EQ(outline.bottom, filled.bottom + 1);
    }
}

} // namespace
} // namespace ruttenfort
