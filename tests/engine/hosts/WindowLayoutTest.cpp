// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/hosts/WindowLayout.h"

namespace {

TEST(WindowLayout, IsAPhoneShapedColumnAtEveryWindowShape) {
  struct Case {
    int w, h, pw, ph;    // window points, drawable pixels
    float canvasHeight;  // canvas units
    float density;       // pixels per unit
    int left;            // the column's left edge in pixels (image 720 x canvas at the density)
    Vec2 topLeftPoint;   // where the window point of the column's top-left corner lands
  } cases[] = {
      {360, 640, 360, 640, 1280, 0.5f, 0, {0, 1280}},
      {450, 800, 450, 800, 1280, 0.625f, 0, {0, 1280}},
      {450, 800, 900, 1600, 1280, 1.25f, 0, {0, 1280}},            // 2x display: twice the pixels
      {450, 1000, 450, 1000, 1600, 0.625f, 0, {0, 1600}},          // taller: the canvas grows
      {800, 600, 800, 600, 1280, 0.46875f, 231, {231.25f, 1280}},  // wider: centred column
      {1280, 720, 1280, 720, 1280, 0.5625f, 438, {437.5f, 1280}},
      {1280, 720, 2560, 1440, 1280, 1.125f, 875, {437.5f, 1280}},
      {1920, 1080, 1920, 1080, 1280, 0.84375f, 656, {656.25f, 1280}},
  };
  for (const auto& c : cases) {
    const WindowLayout l(c.w, c.h, c.pw, c.ph);
    const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + "@" + std::to_string(c.pw);
    ASSERT_TRUE(l.Valid()) << name;
    EXPECT_EQ(l.CanvasSize(), (Vec2{720, c.canvasHeight})) << name;
    EXPECT_FLOAT_EQ(l.PixelDensity(), c.density) << name;
    const int imageWidth = static_cast<int>(std::lround(720 * c.density));
    EXPECT_NEAR(l.PixelLeft(imageWidth), c.left, 1) << name;
    const Vec2 corner = l.ToCanvas(c.topLeftPoint.x, 0);
    EXPECT_NEAR(corner.x, 0, 0.01) << name;
    EXPECT_NEAR(corner.y, c.canvasHeight, 0.01) << name;
    const Vec2 bottomRight = l.ToCanvas(c.w - c.topLeftPoint.x, static_cast<float>(c.h));
    EXPECT_NEAR(bottomRight.x, 720, 0.01) << name;
    EXPECT_NEAR(bottomRight.y, 0, 0.01) << name;
  }
  EXPECT_LT(WindowLayout(1280, 720, 1280, 720).ToCanvas(100, 360).x, 0) << "beside the column is off the canvas";
  EXPECT_FALSE(WindowLayout(0, 720, 0, 720).Valid()) << "a minimised window keeps the last layout";
}

}  // namespace
