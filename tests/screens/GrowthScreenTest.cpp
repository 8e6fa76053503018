// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/widgets/Image.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Theme.h"
#include "growth/CurveColor.h"
#include "growth/GrowthTestSupport.h"
#include "screens/GrowthScreen.h"
#include "ui/AppTheme.h"

namespace {

using growthtest::GrowthApp;

// The height chart card of the growth screen for a child of that sex, plotted.
struct Card {
  GrowthApp app;
  Node* card = nullptr;

  explicit Card(const char* sex) : app("03/15/2025", sex) {
    app.manager->AddFirstHeightWeight("03/15/2025", "75", "9.4", app.id);
    Node& panel = app.world->Root().AddChild("height-panel");
    panel.SetRect(Rect::Fill());
    card = &BuildChartCard(panel, GrowthMeasure::Length, CurveColor(app.child->childCpy.get()));
    app.world->FlushActivation();
    app.world->Step(0.016f);
    app.world->Step(0.016f);
  }
  Color Curve() const { return card->Find("curve")->Get<Polyline>()->GetColor(); }
  Color Marker(const char* part) const { return card->Find(part)->Get<Image>()->GetColor(); }
};

}  // namespace

TEST(GrowthScreen, TheChartTakesTheChildsColour) {
  const struct {
    const char* sex;
    Color color;
  } cases[] = {{"M", AppTheme::boy}, {"F", AppTheme::girl}, {"", AppTheme::girl}};
  for (const auto& c : cases) {
    Card card(c.sex);
    ASSERT_NE(card.card->Find("marker"), nullptr) << c.sex;
    EXPECT_EQ(card.Curve(), c.color) << c.sex;
    EXPECT_EQ(card.Marker("marker-dot"), c.color) << c.sex;
    EXPECT_EQ(card.Marker("marker-tail"), c.color) << c.sex;
  }
  EXPECT_EQ(CurveColor(nullptr), AppTheme::boy) << "no child known";
}
