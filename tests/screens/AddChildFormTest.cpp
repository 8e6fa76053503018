// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/platform/Device.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/Text.h"
#include "screens/AppWorld.h"

namespace {

using screentest::AppWorld;

struct Pixel {
  int r, g, b;
};

// The rows of the form from top to bottom, each a caption over its control.
const char* const kRows[] = {"form-title",       "child-name-caption",
                             "child-name",       "child-birth-date-caption",
                             "child-birth-date", "child-sex-caption",
                             "child-sex",        "child-height-caption",
                             "child-height",     "child-weight-caption",
                             "child-weight",     "child-gestation-caption",
                             "child-gestation",  "child-save"};

// The add-child form as the design places it, in both languages: its card below the screen's
// title and settings button and as wide as the screen's cards, every row inside it in order
// without overlapping, each caption's words within their width, and the screen's own bottom
// button not showing through the see-through dim below the card.
TEST(AddChildForm, SitsBelowTheTitleWithItsRowsInsideTheCard) {
  // The phone's canvas, and the taller one of a tall window.
  for (const auto& [language, canvasHeight] : {std::pair{"en", 1280.0f}, {"ro", 1280.0f}, {"en", 1600.0f}}) {
    SCOPED_TRACE(std::string(language) + " " + std::to_string(canvasHeight));
    AppWorld app([&](Services& s) {
      s.prefs->SetInt("showedDisclaimer", 1);
      s.prefs->SetInt("rate_rated", 1);
      s.device = std::make_unique<FixedDevice>(language);
    });
    CairoRenderer renderer(app.world->Files(), app.world->Log());
    app.world->SetRenderer(&renderer);
    app.world->SetCanvasSize({720.0f, canvasHeight});
    app.Frames(2);
    Node& root = app.world->Root();
    app.Tap("add-child");
    app.Frames(30);  // the form's fades settle

    const WorldRect card = root.Find("add-child-panel-card")->GetWorldRect();
    EXPECT_LT(card.Top(), root.Find("title")->GetWorldRect().Bottom()) << "the title stays in sight above the form";
    EXPECT_LT(card.Top(), root.Find("settings")->GetWorldRect().Bottom());
    EXPECT_EQ(card.Left(), 32.0f);
    EXPECT_EQ(card.Right(), 688.0f);
    EXPECT_GE(card.Bottom(), 0.0f);

    float above = card.Top();
    for (const char* name : kRows) {
      Node* node = root.Find(name);
      ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
      const WorldRect r = node->GetWorldRect();
      EXPECT_LE(r.Top(), above) << name << " overlaps the row above it";
      EXPECT_GE(r.Left(), card.Left()) << name;
      EXPECT_LE(r.Right(), card.Right()) << name;
      EXPECT_GE(r.Bottom(), card.Bottom()) << name;
      if (const Text* text = node->Get<Text>()) {
        EXPECT_LE(text->Layout().Size().x, r.width) << name << " is cut";
      }
      above = r.Bottom();
    }

    EXPECT_FALSE(root.Find("add-child")->ActiveSelf()) << "hidden behind the open form";
    // Between the card's foot and the canvas's, the dim over the background is grey: the
    // orange button under it would show as a brown band.
    ASSERT_EQ(renderer.PixelWidth(), 720);
    const int height = renderer.PixelHeight();
    for (int y = height - static_cast<int>(card.Bottom()) + 4; y < height; y += 4) {
      const auto p = *reinterpret_cast<const uint32_t*>(renderer.Pixels() + y * renderer.Stride() + 360 * 4);
      const Pixel px{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
      EXPECT_LT(std::abs(px.r - px.b), 30) << "row " << y << ": " << px.r << "," << px.g << "," << px.b;
    }

    app.Tap("child-cancel");
    app.Frames(2);
    EXPECT_TRUE(root.Find("add-child")->ActiveInHierarchy()) << "back once the form is closed";
  }
}

}  // namespace
