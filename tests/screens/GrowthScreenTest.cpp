// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "data/MeasurementList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "growth/ChartReadAhead.h"
#include "growth/CurveColor.h"
#include "growth/GrowthTestSupport.h"
#include "growth/HPanelDes.h"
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

// A chart built ahead while its panel is hidden, then shown, is the chart built on showing:
// the same grid, curve, points and marker, each once.
TEST(GrowthScreen, AChartBuiltWhileHiddenIsTheOneBuiltOnShowing) {
  GrowthApp app("03/15/2025", "F");
  app.manager->AddFirstHeightWeight("03/15/2025", "50", "3.4", app.id);
  for (const auto& [age, value] : {std::pair{30, 54.5}, std::pair{90, 61.0}, std::pair{200, 68.2}})
    app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)", {age, value, app.id});
  const auto build = [&](const char* name, bool ahead) {
    Node& panel = app.world->Root().AddChild(name);
    panel.SetRect(Rect::Fill());
    panel.SetActive(!ahead);
    Node& card = BuildChartCard(panel, GrowthMeasure::Length, AppTheme::girl);
    if (ahead) {
      app.world->Step(0.016f);
      HPanelDes* chart = card.Find("height-chart")->Get<HPanelDes>();
      chart->BuildAhead();
      EXPECT_TRUE(chart->Built());
      panel.SetActive(true);
    }
    app.world->FlushActivation();
    app.world->Step(0.016f);
    app.world->Step(0.016f);
    return &card;
  };
  Node* shown = build("shown-panel", false);
  Node* ahead = build("ahead-panel", true);
  // Names and places of every node under the card, in order.
  std::function<void(const Node&, std::string&)> outline = [&](const Node& n, std::string& out) {
    const WorldRect r = n.GetWorldRect();
    out += n.Name() + "@" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ";";
    for (size_t i = 0; i < n.ChildCount(); ++i)
      if (!n.Child(i).IsDestroyed()) outline(n.Child(i), out);
  };
  std::string a, b;
  outline(*shown, a);
  outline(*ahead, b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("marker"), std::string::npos);
  EXPECT_EQ(shown->Find("curve")->Get<Polyline>()->Points(), ahead->Find("curve")->Get<Polyline>()->Points());
}

// The weight chart is readied while the height chart is shown, its rows read on a worker; a
// weight stored meanwhile is in the weight chart and its list when the parent switches to it.
TEST(GrowthScreen, AMeasurementStoredWhileTheOtherChartIsReadiedIsInIt) {
  GrowthApp app("03/15/2021", "F");
  // Enough rows that the worker is still reading when the weight is stored.
  app.Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59999) "
      "INSERT INTO Weight (age, weight, baby_id) SELECT i % 1800, 3.0 + (i % 1800) * 0.008, ? FROM n",
      {app.id});
  BuildGrowthScreen(app.world->Root());
  app.world->FlushActivation();
  World& world = *app.world;
  const ChartReadAhead* ahead = world.FindElement<ChartReadAhead>();
  ASSERT_NE(ahead, nullptr);
  world.Step(0.016f);  // the first frame
  world.Step(0.016f);  // idle: the read of the weights begins
  app.manager->Measurements(app.id, MeasureKind::kWeight).Add(1826, 20.5);
  for (int i = 0; i < 5000 && !ahead->Done(); ++i) world.Step(0.016f);
  ASSERT_TRUE(ahead->Done());
  HPanelDes* weights = world.Root().Find("weight-chart")->Get<HPanelDes>();
  ASSERT_TRUE(weights->Built()) << "readied while hidden";

  world.Root().Find("growth-weight")->Get<Button>()->Press();
  world.Step(0.016f);
  ASSERT_EQ(weights->heightList.size(), 60001u);
  EXPECT_EQ(weights->heightList.back().age, 1826);
  EXPECT_DOUBLE_EQ(weights->heightList.back().data, 20.5);
  Node* newest = world.Root().Find("measurement-row-0");
  ASSERT_NE(newest, nullptr);
  EXPECT_NE(newest->Find("row-value")->Get<Text>()->GetText().find("20.5"), std::string::npos);
}
