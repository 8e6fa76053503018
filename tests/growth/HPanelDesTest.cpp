#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/DiskFiles.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Text.h"
#include "growth/ChartAxes.h"
#include "growth/GrowthService.h"
#include "growth/GrowthTestSupport.h"
#include "growth/HPanelDes.h"
#include "growth/PercentileText.h"

namespace {

using growthtest::GrowthApp;

// A chart as the growth screen configures it, on a 600 x 400 grid.
struct Chart {
  HPanelDes* plot = nullptr;
  Node* grid = nullptr;
  Node* ox = nullptr;
  Node* oy = nullptr;
  Polyline* line = nullptr;

  Chart(GrowthApp& app, const std::string& column, GrowthService* who = nullptr) {
    Node& chart = app.world->Root().AddChild(column + "-chart");
    chart.SetRect(Rect::At({0.5f, 0.5f}, {600, 400}));
    grid = &chart.AddChild("grid");
    grid->SetRect(Rect::Fill());
    Node& curve = grid->AddChild("curve");
    line = &curve.Add<Polyline>();
    ox = &chart.AddChild("age-labels");
    ox->SetRect(Rect::Fill());
    oy = &chart.AddChild("value-labels");
    oy->SetRect(Rect::Fill());
    plot = &chart.Add<HPanelDes>();
    plot->table = column == "height" ? "Height" : "Weight";
    plot->column = column;
    plot->myGrid = Weak<Node>(grid);
    plot->lineCan = Weak<Node>(grid);
    plot->line = Weak<Polyline>(line);
    plot->oxCan = Weak<Node>(ox);
    plot->oyCan = Weak<Node>(oy);
    plot->reference = Weak<GrowthService>(who);
    plot->gridLineTemplate = MakeNodeTemplate("line", Rect::Fill(), [](Node& n) { n.Add<Polyline>(); });
    plot->labelTemplate = MakeNodeTemplate("label", Rect{}, [](Node& n) {
      n.SetSize({60, 30});
      n.Add<Text>();
    });
    plot->triangle = MakeNodeTemplate("tail", Rect{}, nullptr);
    plot->circle = MakeNodeTemplate("head", Rect{}, [](Node& n) { n.AddChild("value").Add<Text>(); });
  }
  std::vector<std::string> Labels(Node& can) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < can.ChildCount(); ++i) out.push_back(can.Child(i).Get<Text>()->GetText());
    return out;
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (size_t i = 0; i < grid->ChildCount(); ++i) n += grid->Child(i).Name().rfind(prefix, 0) == 0;
    return n;
  }
};

void AddRow(GrowthApp& app, const char* table, const DbValue& age, const DbValue& value, int child) {
  const std::string column = std::string(table) == "Height" ? "height" : "weight";
  app.Db().Execute(std::string("INSERT INTO ") + table + " (age, " + column + ", baby_id) VALUES (?, ?, ?)",
                   {age, value, child});
}

TEST(HPanelDes, GridAndLabelsForAOneYearOldOf75Centimetres) {
  GrowthApp app;  // 365 days, 75 cm
  Chart c(app, "height");
  app.world->FlushActivation();
  EXPECT_EQ(c.Count("grid-age-"), 6);
  EXPECT_EQ(c.Count("grid-value-"), 6);
  EXPECT_EQ(c.Labels(*c.ox), (std::vector<std::string>{"3", "6", "9", "12", "15", "18"}));
  EXPECT_EQ(c.Labels(*c.oy), (std::vector<std::string>{"20", "40", "60", "80", "100", "120"}));
  EXPECT_EQ(c.plot->newMaxAge, 18.0f);
  EXPECT_EQ(c.plot->newMaxHeight, 120.0f);
  // The age labels spread over the width, the value labels over the height.
  EXPECT_FLOAT_EQ(c.ox->Child(0).GetRect().offset.x, 600.0f / 6);
  EXPECT_FLOAT_EQ(c.oy->Child(5).GetRect().offset.y, 400.0f);
  const Polyline* last = c.grid->Find("grid-age-18")->Get<Polyline>();
  EXPECT_EQ(last->Points(), (std::vector<Vec2>{{1.0f, 0.0f}, {1.0f, 1.0f}}));
}

// A stored height of 10^8 cm draws in one frame with at most 20 lines an axis, behind the curve.
TEST(HPanelDes, AHugeStoredValueGivesABoundedChart) {
  GrowthApp app("03/15/2025", "M", "99999999", "1E+300");
  Chart h(app, "height"), w(app, "weight");
  app.world->Step(1.0f / 60);
  app.world->Step(1.0f / 60);
  EXPECT_LE(h.Count("grid-value-"), kMaxDivisions);
  EXPECT_EQ(h.Labels(*h.oy).back(), "150000000");
  EXPECT_EQ(h.grid->Child(h.grid->ChildCount() - 1).Name(), "marker");
  EXPECT_EQ(h.grid->Child(0).Name().rfind("grid-age-", 0), 0u);
  // 1E+300 is beyond single precision: an axis of 1, no marker.
  EXPECT_EQ(w.Count("grid-value-"), 1);
  EXPECT_EQ(w.grid->Find("marker"), nullptr);
}

TEST(HPanelDes, ImperialAxesAreWorkedOutInInches) {
  GrowthApp app;
  app.Prefs().SetInt("options_metric", 0);
  Chart c(app, "height");
  app.world->FlushActivation();
  // 75 cm x 1.5 = 44.29 in: steps of 10, 4 divisions.
  EXPECT_EQ(c.Labels(*c.oy), (std::vector<std::string>{"10", "20", "30", "40"}));
}

TEST(HPanelDes, PlotsTheChildsSamplesInAgeOrderAtTheirOwnPlaces) {
  GrowthApp app;
  int other = -1;
  app.manager->AddChild("Ioana", "03/15/2025", "F", "70", "8", "default", other);
  AddRow(app, "Weight", 300, 8.7, app.id);
  AddRow(app, "Weight", 0, 3.3, app.id);
  AddRow(app, "Weight", 100, 99.0, other);  // another child's
  AddRow(app, "Weight", 150, "", app.id);   // a value stored as empty text
  AddRow(app, "Weight", 200, 7.5, app.id);
  Chart c(app, "weight");  // 9.4 kg: 15 kg over 18 months
  app.world->FlushActivation();
  app.world->Step(0.016f);

  ASSERT_EQ(c.plot->heightList.size(), 3u);
  EXPECT_EQ(c.plot->heightList[0].age, 0);
  EXPECT_EQ(c.plot->heightList[2].age, 300);
  const std::vector<Vec2>& p = c.line->Points();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0], (Vec2{0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(p[2].x, 200.0f / 549.0f);
  EXPECT_FLOAT_EQ(p[2].y, 7.5f / 15.0f);
  EXPECT_FLOAT_EQ(p[3].x, 300.0f / 549.0f);  // not stretched to today's 365 days
  EXPECT_EQ(c.line->GetNode().GetRect(), Rect::Fill());
  EXPECT_FLOAT_EQ(c.plot->newMaxAge, 549.0f);
  EXPECT_FLOAT_EQ(c.plot->rap, 0.13333334f);
  int skippedLines = 0;
  for (const std::string& line : app.Log().Lines()) skippedLines += line.find("skipped 1 row") != std::string::npos;
  EXPECT_EQ(skippedLines, 1);

  // The marker, placed at the end of the frame on the newest point, shows the current value.
  Node* marker = c.grid->Find("marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetRect().anchorMin, p[3]);
  EXPECT_EQ(marker->Find("value")->Get<Text>()->GetText(), "9.4");
}

TEST(HPanelDes, ANewbornWithASampleAtAgeZeroGetsAChart) {
  GrowthApp app("03/15/2026", "F", "49.5", "3.2");  // born today
  app.manager->AddFirstHeightWeight("03/15/2026", "49.5", "3.2", app.id);
  Chart c(app, "height");
  app.world->FlushActivation();
  app.world->Step(0.016f);
  EXPECT_EQ(c.Labels(*c.ox), (std::vector<std::string>{"1"}));  // one division of a month
  for (Vec2 v : c.line->Points()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  EXPECT_NE(c.grid->Find("marker"), nullptr);
}

TEST(HPanelDes, DrawsTheWhoBandsBehindTheCurveWhenTheReferenceIsLoaded) {
  GrowthApp app;
  GrowthService& who = app.AddGrowthService();
  if (!who.Reference().Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";
  Chart c(app, "height", &who);
  app.world->FlushActivation();
  app.world->Step(0.016f);
  Node* bands = c.grid->Find("who-bands");
  ASSERT_NE(bands, nullptr);
  EXPECT_LT(bands->SiblingIndex(), c.line->GetNode().SiblingIndex());
  for (const char* name : {"who-p3", "who-p50", "who-p97", "who-p15-p85"}) EXPECT_NE(bands->Find(name), nullptr);
  // One point a day over the whole age axis (549 days), not only to today.
  EXPECT_EQ(bands->Find("who-p50")->Get<Polyline>()->Points().size(), 550u);
}

TEST(HPanelDes, NoReferenceNoBands) {
  GrowthApp app;
  GrowthService& none = app.world->Root().AddChild("growth").Add<GrowthService>(GrowthStandard());
  app.world->FlushActivation();
  Chart c(app, "height", &none);
  app.world->FlushActivation();
  app.world->Step(0.016f);
  EXPECT_EQ(c.grid->Find("who-bands"), nullptr);
}

TEST(PercentileText, LabelsTheNewestSampleByTheWhoTables) {
  GrowthApp app("03/15/2026", "M", "49.9", "3.3464");
  app.manager->AddFirstHeightWeight("03/15/2026", "49.9", "3.3464", app.id);
  GrowthService& who = app.AddGrowthService();
  Node& n = app.world->Root().AddChild("weight-percentile");
  Text& text = n.Add<Text>();
  PercentileText& p = n.Add<PercentileText>();
  p.table = "Weight";
  p.column = "weight";
  p.reference = Weak<GrowthService>(who);
  app.world->FlushActivation();
  if (!who.Reference().Loaded()) {
    EXPECT_EQ(text.GetText(), "");
    GTEST_SKIP() << "WHO reference data is not installed in the assets";
  }
  EXPECT_EQ(text.GetText(), "P50 · z 0.00");  // boys' median weight at birth
}

}  // namespace
