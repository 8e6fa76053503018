// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/platform/DiskFiles.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "growth/BandFill.h"
#include "growth/BandLabels.h"
#include "growth/ChartAxes.h"
#include "growth/ChartPoint.h"
#include "growth/GrowthService.h"
#include "growth/GrowthTestSupport.h"
#include "growth/HPanelDes.h"
#include "growth/PercentileText.h"

namespace {

using growthtest::GrowthApp;

// A chart as the growth screen configures it, on a 600 x 400 grid.
struct Chart {
  // These pointers are borrowed from the node tree of the app's world, so a Chart must not be used
  // after its GrowthApp is gone.
  HPanelDes* plot = nullptr;
  Node* grid = nullptr;
  Node* ox = nullptr;
  Node* oy = nullptr;
  Polyline* line = nullptr;

  // Sets the plot up completely but does not flush activation; the caller does that, so each field
  // and template is in place before the plot starts. The node name includes the column, which lets
  // one world hold a height and a weight chart side by side.
  Chart(GrowthApp& app, const std::string& column, GrowthService* who = nullptr, Vec2 size = {600, 400}) {
    Node& chart = app.world->Root().AddChild(column + "-chart");
    chart.SetRect(Rect::At({0.5f, 0.5f}, size));
    grid = &chart.AddChild("grid");
    grid->SetRect(Rect::Fill());
    // The curve is in the grid before the plot adds anything, so tests on drawing order also prove
    // that grid lines and bands are put ahead of an existing child.
    Node& curve = grid->AddChild("curve");
    line = &curve.Add<Polyline>();
    ox = &chart.AddChild("age-labels");
    ox->SetRect(Rect::Fill());
    oy = &chart.AddChild("value-labels");
    oy->SetRect(Rect::Fill());
    plot = &chart.Add<HPanelDes>();
    // Any column other than "height" is charted from the Weight table.
    plot->table = column == "height" ? "Height" : "Weight";
    plot->column = column;
    // One node serves as both the grid and the line canvas, so Count and Find reach grid lines,
    // bands, points and marker under the same parent.
    plot->myGrid = Weak<Node>(grid);
    plot->lineCan = Weak<Node>(grid);
    plot->line = Weak<Polyline>(line);
    plot->oxCan = Weak<Node>(ox);
    plot->oyCan = Weak<Node>(oy);
    plot->reference = Weak<GrowthService>(who);
    // The line node fills its parent, so its points are fractions of the plot: x = 1 is the right
    // edge, whatever the chart's size.
    plot->gridLineTemplate = MakeNodeTemplate("line", Rect::Fill(), [](Node& n) { n.Add<Polyline>(); });
    plot->labelTemplate = MakeNodeTemplate("label", Rect{}, [](Node& n) {
      n.SetSize({60, 30});
      n.Add<Text>();
    });
    plot->triangle = MakeNodeTemplate("tail", Rect{}, nullptr);
    // The marker test reads its number from a child called "value", which this template supplies.
    plot->circle = MakeNodeTemplate("head", Rect{}, [](Node& n) { n.AddChild("value").Add<Text>(); });
  }
  // Reads the children in sibling order, which the expected lists rely on. Each child must carry a
  // Text, because the pointer is used unchecked.
  std::vector<std::string> Labels(Node& can) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < can.ChildCount(); ++i) out.push_back(can.Child(i).Get<Text>()->GetText());
    return out;
  }
  // Looks at direct children only; rfind with position 0 matches just at the start of the name,
  // and each match adds 1.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (size_t i = 0; i < grid->ChildCount(); ++i) n += grid->Child(i).Name().rfind(prefix, 0) == 0;
    return n;
  }
};

// Age and value are DbValues so that a test can also store what a chart has to pass over, such as
// empty text or a fractional age. The table and column names are joined into the SQL because
// placeholders can stand only for values.
void AddRow(GrowthApp& app, const char* table, const DbValue& age, const DbValue& value, int child) {
  const std::string column = std::string(table) == "Height" ? "height" : "weight";
  app.Db().Execute(std::string("INSERT INTO ") + table + " (age, " + column + ", baby_id) VALUES (?, ?, ?)",
                   {age, value, child});
}

// Height: 75 cm x 1.5 = 112.5, which steps of 20 round up to 120, giving 6 lines. Age: a year x
// 1.5 is about 18 months, giving 6 lines of 3 months.
TEST(HPanelDes, GridAndLabelsForAOneYearOldOf75Centimetres) {
  GrowthApp app;  // 365 days, 75 cm
  Chart c(app, "height");
  app.world->FlushActivation();
  EXPECT_EQ(c.Count("grid-age-"), 6);
  EXPECT_EQ(c.Count("grid-value-"), 6);
  EXPECT_EQ(c.Labels(*c.ox), (std::vector<std::string>{"3", "6", "9", "12", "15", "18"}));
  EXPECT_EQ(c.Labels(*c.oy), (std::vector<std::string>{"20", "40", "60", "80", "100", "120"}));
  // Right after activation this maximum is in months. Once a Step has plotted the samples it is in
  // days, 18 x 30.5 = 549, as the sample test below expects.
  EXPECT_EQ(c.plot->newMaxAge, 18.0f);
  EXPECT_EQ(c.plot->newMaxHeight, 120.0f);
  // The age labels spread over the width, the value labels over the height.
  EXPECT_FLOAT_EQ(c.ox->Child(0).GetRect().offset.x, 600.0f / 6);
  // Offsets grow upwards: the sixth of 6 labels stands at the full 400 units, on the top edge.
  EXPECT_FLOAT_EQ(c.oy->Child(5).GetRect().offset.y, 400.0f);
  const Polyline* last = c.grid->Find("grid-age-18")->Get<Polyline>();
  EXPECT_EQ(last->Points(), (std::vector<Vec2>{{1.0f, 0.0f}, {1.0f, 1.0f}}));
}

// A stored height of 10^8 cm draws in one frame with at most 20 lines an axis, behind the curve.
TEST(HPanelDes, AHugeStoredValueGivesABoundedChart) {
  GrowthApp app("03/15/2025", "M", "99999999", "1E+300");
  // Both charts share one world, so a single frame has to cope with the huge height and the
  // unrepresentable weight together.
  Chart h(app, "height"), w(app, "weight");
  app.world->Step(1.0f / 60);
  app.world->Step(1.0f / 60);
  EXPECT_LE(h.Count("grid-value-"), kMaxDivisions);
  // 99999999 x 1.5 is just under 150000000, the round number the axis ends on.
  EXPECT_EQ(h.Labels(*h.oy).back(), "150000000");
  // The lines come first, behind everything else the grid holds.
  bool past = false;
  // The flag turns true at the first child that is not a grid line and stays so; a grid line found
  // after that would be drawn over other content and fails.
  for (size_t i = 0; i < h.grid->ChildCount(); ++i) {
    const bool line = h.grid->Child(i).Name().rfind("grid-", 0) == 0;
    EXPECT_FALSE(line && past) << h.grid->Child(i).Name();
    past = past || !line;
  }
  // 1E+300 is beyond single precision: an axis of 1.
  EXPECT_EQ(w.Count("grid-value-"), 1);
}

TEST(HPanelDes, ImperialAxesAreWorkedOutInInches) {
  GrowthApp app;
  // The unit has to be set before the flush, because the axes are worked out during activation.
  app.Prefs().SetInt("options_metric", 0);
  Chart c(app, "height");
  app.world->FlushActivation();
  // 75 cm x 1.5 = 44.29 in: steps of 10, 4 divisions.
  EXPECT_EQ(c.Labels(*c.oy), (std::vector<std::string>{"10", "20", "30", "40"}));
}

// The rows go in out of age order, mixed with another child's row and one without a number, so the
// query's filter, its order and the skipping of bad values are checked together.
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
  // The flush is enough for axes and labels, but curve and marker are read only after a frame has
  // run.
  app.world->Step(0.016f);

  // Five rows were added: the other child's is filtered out and the empty text is dropped, which
  // leaves ages 0, 200 and 300.
  ASSERT_EQ(c.plot->heightList.size(), 3u);
  EXPECT_EQ(c.plot->heightList[0].age, 0);
  EXPECT_EQ(c.plot->heightList[2].age, 300);
  const std::vector<Vec2>& p = c.line->Points();
  ASSERT_EQ(p.size(), 3u);  // from the first measurement on
  // Points are fractions of the axes: 3.3 kg of 15 kg is 0.22 of the height, and day 200 of 549 is
  // about 0.364 of the width.
  EXPECT_EQ(p[0], (Vec2{0.0f, 3.3f / 15.0f}));
  EXPECT_FLOAT_EQ(p[1].x, 200.0f / 549.0f);
  EXPECT_FLOAT_EQ(p[1].y, 7.5f / 15.0f);
  EXPECT_FLOAT_EQ(p[2].x, 300.0f / 549.0f);  // not stretched to today's 365 days
  EXPECT_EQ(c.line->GetNode().GetRect(), Rect::Fill());
  EXPECT_FLOAT_EQ(c.plot->newMaxAge, 549.0f);
  EXPECT_FLOAT_EQ(c.plot->rap, 0.13333334f);
  int skippedLines = 0;
  for (const std::string& line : app.Log().Lines()) skippedLines += line.find("skipped 1 row") != std::string::npos;
  // Exactly one log line: the dropped row is reported, and not again on a later pass.
  EXPECT_EQ(skippedLines, 1);

  // The marker, placed with the curve on the newest point, shows the current value.
  Node* marker = c.grid->Find("marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetRect().anchorMin, p[2]);
  // The text is the weight in the child's own row, 9.4, while the position is that of the newest
  // sample, 8.7 kg at day 300.
  EXPECT_EQ(marker->Find("value")->Get<Text>()->GetText(), "9.4");
}

// Birth falls on the test clock's day, so the age is 0 and 1.5 times it is still 0. The axis must
// keep at least one division, or dividing by its length would give points that are not finite.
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
  // A lower sibling index is drawn earlier, hence behind the curve.
  EXPECT_LT(bands->SiblingIndex(), c.line->GetNode().SiblingIndex());
  for (const char* name : {"who-p3", "who-p50", "who-p97", "who-p15-p85"}) EXPECT_NE(bands->Find(name), nullptr);
  // Over the whole age axis (549 days), not only to today: the area a point a day, the lines
  // as few as they need to look the same.
  const BandFill* area = bands->Find("who-p15-p85")->Get<BandFill>();
  // Days 0 to 549 inclusive make 550 points.
  ASSERT_EQ(area->Lower().size(), 550u);
  const std::vector<Vec2>& median = bands->Find("who-p50")->Get<Polyline>()->Points();
  // Integer division makes the limit 137 points. Thinning may drop inner points but must keep both
  // ends, or the median would stop short of the shaded area.
  EXPECT_LT(median.size(), 550u / 4);
  EXPECT_EQ(median.front().x, area->Lower().front().x);
  EXPECT_EQ(median.back().x, area->Lower().back().x);
}

TEST(HPanelDes, NoReferenceNoBands) {
  GrowthApp app;
  // The service exists but holds an empty standard, a different case from a null reference. As it
  // does not depend on the assets, this test has no skip.
  GrowthService& none = app.world->Root().AddChild("growth").Add<GrowthService>(GrowthStandard());
  app.world->FlushActivation();
  Chart c(app, "height", &none);
  app.world->FlushActivation();
  app.world->Step(0.016f);
  EXPECT_EQ(c.grid->Find("who-bands"), nullptr);
}

TEST(PercentileText, SaysTheNewestSampleInWordsWithItsZAndTheDayItWasMeasured) {
  struct Case {
    const char* tag;
    const char* birth;
    const char* weight;  // the one sample, taken today (2026-03-15)
    const char* words;
    const char* z;
    const char* measured;
    // Whether the words leave the normal text colour; the check does not pin the exact colour.
    bool amber;
    int unusableAfter = 0;  // later rows without a whole age or a number, passed over
  };
  // The minus sign is written as UTF-8 bytes and its literal closed before "2.67", because a hex
  // escape would otherwise swallow the digits that follow. The child born in 2020 is six, past the
  // standards, so z is empty while the measuring day still shows. The rows with 3 and 40 unusable
  // samples expect the same result as the plain one, so the search must not give up after a few
  // bad rows.
  const Case cases[] = {
      {"", "03/15/2026", "3.3464", "50th percentile", "z 0.00", "measured Mar 15, 2026", false},  // the median
      {"_ro", "03/15/2026", "3.3464", "percentila 50", "z 0,00", "măsurat pe 15 mar. 2026", false},
      {"", "03/15/2026", "2.2", "<1st percentile",
       "z \xE2\x88\x92"
       "2.67",
       "measured Mar 15, 2026", true},
      {"", "03/15/2026", "5.1", ">99th percentile", "z 3.11", "measured Mar 15, 2026", true},
      {"", "03/15/2020", "21", "WHO standards cover birth to 5 years", "", "measured Mar 15, 2026", false},
      {"", "03/15/2026", "3.3464", "50th percentile", "z 0.00", "measured Mar 15, 2026", false, 3},
      {"", "03/15/2026", "3.3464", "50th percentile", "z 0.00", "measured Mar 15, 2026", false, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.weight);
    GrowthApp app(c.birth, "M", "50", c.weight);
    app.AddLanguage(c.tag);
    // The language supplies the words and Numbers the decimal comma; "z 0,00" needs both.
    if (std::string(c.tag) == "_ro") app.world->Numbers() = Numbers("ro_RO");
    AddRow(app, "Weight", app.child->Age, std::stod(c.weight), app.id);
    // Odd k stores a number at a fractional age, even k text at a whole age. With 3 rows the ages
    // are today's plus 1.5, 2 and 3.5, all later than the good sample, so they come up first when
    // looking for the newest.
    for (int k = 1; k <= c.unusableAfter; ++k)
      if (k % 2)
        AddRow(app, "Weight", app.child->Age + k + 0.5, 9.0, app.id);
      else
        AddRow(app, "Weight", app.child->Age + k, std::string("n/a"), app.id);
    GrowthService& who = app.AddGrowthService();
    if (!who.Reference().Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";
    Node& n = app.world->Root().AddChild("weight-percentile");
    Text& words = n.Add<Text>();
    Text& z = app.world->Root().AddChild("weight-z").Add<Text>();
    Text& measured = app.world->Root().AddChild("weight-measured").Add<Text>();
    // PercentileText sits on the same node as the Text that shows its words; the z and date labels
    // are separate nodes handed over as Weak references before the flush.
    PercentileText& p = n.Add<PercentileText>();
    p.table = "Weight";
    p.column = "weight";
    p.reference = Weak<GrowthService>(who);
    p.zLabel = Weak<Text>(z);
    p.measuredLabel = Weak<Text>(measured);
    app.world->FlushActivation();
    EXPECT_EQ(words.GetText(), c.words);
    EXPECT_EQ(z.GetText(), c.z);
    EXPECT_EQ(measured.GetText(), c.measured);
    EXPECT_EQ(words.GetColor() != Theme::textPrimary, c.amber);
  }
}

// A small chart drawn at one pixel a canvas unit: a 240 x 180 canvas with the chart's plot
// at 20..220 x 20..160 (y up), the child's curve and dots in pure red.
struct SmallChart {
  // A 200 x 140 chart centred on 240 x 180 leaves a margin of 20 on each side. kRight and kTop are
  // exclusive: column 220 is already outside.
  static constexpr int kLeft = 20, kRight = 220, kBottom = 20, kTop = 160;
  // Must stay declared before the chart: members are built in declaration order, and the chart's
  // initialiser passes the renderer to Setup.
  CairoRenderer renderer;
  Chart chart;

  SmallChart(GrowthApp& app, const std::string& column, GrowthService* who = nullptr)
      : renderer(app.world->Files(), app.world->Log()), chart(Setup(app, renderer), column, who, {200, 140}) {
    chart.line->SetColor(Color{1, 0, 0, 1});
    chart.line->SetLineWidth(2.0f);
    app.world->FlushActivation();
    app.world->Step(1.0f / 60.0f);  // the plot
    app.world->Step(1.0f / 60.0f);  // the marker, drawn
  }
  // Runs inside the chart's initialiser, so canvas size and renderer are set before any chart node
  // exists; it returns the app to be passed straight on to Chart.
  static GrowthApp& Setup(GrowthApp& app, CairoRenderer& renderer) {
    app.world->SetCanvasSize({240, 180});
    renderer.SetBackground(Color{1, 1, 1, 1});
    app.world->SetRenderer(&renderer);
    return app;
  }
  // Whether the pixel at canvas point (x, y up) is the curve's red.
  bool Red(int x, int y) const {
    // Pixel rows run from the top down while y counts up, so y = 0 reads row 179 of 180. There is
    // no range check: x and y must lie on the canvas.
    const unsigned char* row = renderer.Pixels() + (renderer.PixelHeight() - 1 - y) * renderer.Stride();
    const uint32_t p = *reinterpret_cast<const uint32_t*>(row + x * 4);
    // Red is in bits 16 to 23, then green, then blue. The thresholds tolerate slight blending, but
    // an edge pixel half mixed with the white background has green near 128 and does not count.
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
  }
  int RedOutsideThePlot() const {
    int n = 0;
    for (int y = 0; y < renderer.PixelHeight(); ++y)
      for (int x = 0; x < renderer.PixelWidth(); ++x)
        if ((x < kLeft || x >= kRight || y < kBottom || y >= kTop) && Red(x, y)) ++n;
    return n;
  }
};

TEST(ChartPixels, TheCurveStartsAtTheFirstMeasurementWithADotAtEachOne) {
  GrowthApp app;                                                             // 365 days, 75 cm: 549 days by 120 cm
  for (int age : {183, 274, 365}) AddRow(app, "Height", age, 60.0, app.id);  // a flat line at half height
  SmallChart c(app, "height");
  // Day 183 of 549 is 66.67 of 200 pixels, so x = 20 + 67 = 87; days 274 and 365 land at 120 and
  // 153.
  const auto x = [](int age) { return SmallChart::kLeft + static_cast<int>(std::lround(200.0 * age / 549.0)); };
  const int y = SmallChart::kBottom + 70;
  // Nothing on the way from the chart's corner to the first measurement.
  for (float t : {0.2f, 0.4f, 0.6f, 0.8f})
    EXPECT_FALSE(c.Red(SmallChart::kLeft + static_cast<int>(t * (x(183) - SmallChart::kLeft)),
                       SmallChart::kBottom + static_cast<int>(t * 70)))
        << t;
  // Level with the first dot but 10 pixels before it: red here would mean the line was carried
  // back towards birth.
  EXPECT_FALSE(c.Red(x(183) - 10, y));
  // A dot stands out of the 2-unit line at each measurement, and only there.
  for (int age : {183, 274, 365}) EXPECT_TRUE(c.Red(x(age), y + 4)) << age;
  // The line reaches about 1 unit above its centre, so 4 units up only a dot can be red. Halfway
  // between two dots the pixel must be clear there, yet red on the line itself.
  EXPECT_FALSE(c.Red((x(183) + x(274)) / 2, y + 4));
  EXPECT_TRUE(c.Red((x(183) + x(274)) / 2, y));  // the line between them
}

TEST(ChartPixels, NothingLeavesThePlotWhateverTheValues) {
  {
    GrowthApp app;
    AddRow(app, "Weight", 100, 6.0, app.id);
    // A negative weight pulls the curve below the bottom edge between two ordinary samples, so the
    // line has to be clipped and not just its dots.
    AddRow(app, "Weight", 200, -3.0, app.id);
    AddRow(app, "Weight", 300, 8.0, app.id);
    SmallChart c(app, "weight");
    EXPECT_EQ(c.RedOutsideThePlot(), 0);
    // Day 300 and 8 kg give pixel (20 + 109, 20 + 74) after integer division. Without this check
    // an empty chart would pass too.
    EXPECT_TRUE(c.Red(SmallChart::kLeft + 200 * 300 / 549, SmallChart::kBottom + 140 * 8 / 15));
  }
  {
    GrowthApp app;
    AddRow(app, "Height", 100, 650.0, app.id);
    AddRow(app, "Height", 300, 72.0, app.id);
    SmallChart c(app, "height");
    EXPECT_EQ(c.RedOutsideThePlot(), 0);
    // The 650 cm measurement stays in sight: a ring on the top edge.
    Node* high = c.chart.grid->Find("chart-point-0");
    ASSERT_NE(high, nullptr);
    EXPECT_NE(high->Find("off-axis"), nullptr);
    const WorldRect ring = high->Find("dot")->GetWorldRect();
    EXPECT_LE(ring.Top(), SmallChart::kTop);
    // Probes one pixel in from the left edge at mid-height, on the ring's outline, since its
    // middle may be hollow.
    EXPECT_TRUE(c.Red(static_cast<int>(ring.x + 1), static_cast<int>(ring.y + ring.height / 2)));
  }
}

TEST(HPanelDes, ValuesPastTheEdgeShareTheRingsAlongIt) {
  // 200 daily typos far above the axis: on the edge they would stand on top of each other.
  GrowthApp app;
  // The values run from 1300 to 3290 cm on an axis that ends at 120, so each of the 200 belongs on
  // the top edge.
  for (int day = 100; day < 300; ++day) AddRow(app, "Height", day, 300.0 + 10.0 * day, app.id);
  AddRow(app, "Height", 365, 75.0, app.id);
  Chart c(app, "height");
  app.world->FlushActivation();
  app.world->Step(0.016f);
  Node* points = c.grid->Find("points");
  ASSERT_NE(points, nullptr);
  std::vector<float> rings;
  for (size_t i = 0; i < points->ChildCount(); ++i)
    if (Node& n = points->Child(i); n.Find("off-axis")) rings.push_back(n.GetWorldRect().Center().x);
  // Each day is about 1.1 units along a 600-unit plot of 18 months: a ring every 4 units or more.
  EXPECT_GT(rings.size(), 30u);
  // A day is 600 / 549 = 1.09 units, so 4 units take 4 days and 200 days give about 50 rings; the
  // bounds leave room around that.
  EXPECT_LT(rings.size(), 70u);
  for (size_t i = 1; i < rings.size(); ++i) EXPECT_GE(rings[i] - rings[i - 1], 4.0f - 1e-3f);
  // Points are named by sample index, not by how many are shown: 200 typos take 0 to 199, so the
  // sample of day 365 is 200 even though many rings were left out.
  EXPECT_NE(points->Find("chart-point-200"), nullptr);  // the newest, on the plot
}

TEST(HPanelDes, LabelsTheBandsAtTheirEndsApartFromEachOther) {
  GrowthApp app;
  GrowthService& who = app.AddGrowthService();
  if (!who.Reference().Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";
  Chart c(app, "height", &who);
  app.world->FlushActivation();
  app.world->Step(0.016f);
  const WorldRect plot = c.grid->GetWorldRect();
  std::vector<WorldRect> boxes;
  // Listed from the lowest band to the highest, because each box is compared with the one before
  // it as its lower neighbour.
  for (const char* name : {"who-label-p3", "who-label-p15", "who-label-p50", "who-label-p85", "who-label-p97"}) {
    Node* n = c.grid->Find(name);
    ASSERT_NE(n, nullptr) << name;
    // Skips the 11 characters of "who-label-p", so "who-label-p15" expects "P15".
    EXPECT_EQ(n->Get<Text>()->GetText(), std::string("P") + (name + 11));
    boxes.push_back(n->GetWorldRect());
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].y, plot.y);
    EXPECT_LE(boxes[i].Top(), plot.Top() + 0.01f);
    if (i > 0) {
      EXPECT_GE(boxes[i].y, boxes[i - 1].Top() - 0.01f) << "P-label " << i << " overlaps the one below";
    }
  }
}

TEST(BandLabels, SpreadApartMovesOnlyWhatIsTooClose) {
  struct Case {
    std::vector<float> wanted, expected;
  };
  // The call below uses a gap of 20 between 10 and 160. In the third case pushing up alone gives
  // 150, 170, 190, so the stack is moved down to end at 160. In the last, nine labels need 8 x 20
  // = 160 but only 150 is there: the gap is kept and the top one ends at 170, past the limit.
  const Case cases[] = {
      {{10, 50, 90}, {10, 50, 90}},        // far enough apart: unchanged
      {{10, 12, 50}, {10, 30, 50}},        // the upper of two close ones moves up
      {{150, 152, 154}, {120, 140, 160}},  // past the top: the stack comes down from it
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {10, 30, 50, 70, 90, 110, 130, 150, 170}},  // no room: from the bottom up
  };
  for (const Case& c : cases) EXPECT_EQ(SpreadApart(c.wanted, 20, 10, 160), c.expected);
}

TEST(HPanelDes, AChartWithoutMeasurementsShowsItsAxesBandsAndAHint) {
  GrowthApp app;
  // The axes come from the child's own row, not from this table, so six age lines are still
  // expected with no samples left.
  app.Db().Execute("DELETE FROM Height", {});
  GrowthService& who = app.AddGrowthService();
  Chart c(app, "height", &who);
  app.world->FlushActivation();
  app.world->Step(0.016f);
  app.world->Step(0.016f);
  EXPECT_EQ(c.Count("grid-age-"), 6);
  EXPECT_NE(c.grid->Find("chart-hint"), nullptr);
  EXPECT_EQ(c.grid->Find("marker"), nullptr);
  EXPECT_EQ(c.grid->Find("chart-point-0"), nullptr);
  // Only the band check depends on the assets; the rest of the test also runs without them.
  if (who.Reference().Loaded()) {
    EXPECT_NE(c.grid->Find("who-bands"), nullptr);
  }
}

TEST(HPanelDes, EachMeasurementIsAPointThatShowsItsDateValueAndPercentile) {
  GrowthApp app;  // born 03/15/2025
  GrowthService& who = app.AddGrowthService();
  app.AddLanguage("");
  for (auto [age, cm] : {std::pair{0, 50.0}, {61, 58.0}, {122, 62.0}, {245, 70.0}, {365, 75.0}})
    AddRow(app, "Height", age, cm, app.id);
  Chart c(app, "height", &who);
  app.world->FlushActivation();
  app.world->Step(0.016f);
  for (int i = 0; i < 5; ++i) ASSERT_NE(c.grid->Find("chart-point-" + std::to_string(i)), nullptr) << i;
  Node* label = c.grid->Find("chart-point-label");
  ASSERT_NE(label, nullptr);
  // The label node exists from the start but is inactive, and the points share it: showing another
  // point's label reuses the same node.
  EXPECT_FALSE(label->ActiveSelf());
  ChartPoint* point = c.grid->Find("chart-point-1")->Get<ChartPoint>();
  // A tap is a press followed by a release, so this goes through the same handlers as touch input,
  // unlike the direct ShowLabel calls further down.
  const auto tap = [&](ChartPoint& p) {
    p.OnPointerDown({});
    p.OnPointerUp({}, true);
  };
  tap(*point);
  EXPECT_TRUE(label->ActiveSelf());
  tap(*point);  // a second tap closes it
  EXPECT_FALSE(label->ActiveSelf());
  tap(*point);
  EXPECT_TRUE(label->ActiveSelf());
  const std::string text = label->Find("text")->Get<Text>()->GetText();
  // 61 days after March 15 is May 15. Only the start of the text is compared, as a percentile may
  // follow when the reference is loaded.
  EXPECT_EQ(text.rfind("May 15, 2025 \xC2\xB7 58 cm", 0), 0u) << text;
  if (who.Reference().Loaded()) {
    EXPECT_NE(text.find(" percentile"), std::string::npos) << text;
  }
  // The label stays on the plot, also for the newest point at the right.
  c.grid->Find("chart-point-4")->Get<ChartPoint>()->ShowLabel();
  const WorldRect box = label->GetWorldRect(), plot = c.grid->GetWorldRect();
  EXPECT_GE(box.x, plot.x);
  EXPECT_LE(box.Right(), plot.Right() + 0.01f);
  EXPECT_LE(box.Top(), plot.Top() + 0.01f);
}

TEST(HPanelDes, AnImperialWeightPointReadsInPoundsAndOunces) {
  GrowthApp app;  // born 03/15/2025
  app.AddLanguage("");
  app.Prefs().SetInt("options_kg", 0);
  AddRow(app, "Weight", 61, 5.0, app.id);  // 11.0231 lb: 176.37 oz
  Chart c(app, "weight");
  app.world->FlushActivation();
  app.world->Step(0.016f);
  c.grid->Find("chart-point-0")->Get<ChartPoint>()->ShowLabel();
  const std::string text = c.grid->Find("chart-point-label")->Find("text")->Get<Text>()->GetText();
  // 176.37 oz rounds to 176, which is exactly 11 lb 0 oz.
  EXPECT_EQ(text.rfind("May 15, 2025 \xC2\xB7 11 lb 0 oz", 0), 0u) << text;
  EXPECT_EQ(text.find("lbs"), std::string::npos) << text;
}

TEST(HPanelDes, AChildBornEarlyIsChartedAtTheCorrectedAgeAndItsPointsKeepTheirDays) {
  GrowthApp app;  // born 03/15/2025, 365 days old
  // 40 - 30 = 10 weeks, or 70 days, so the sample of day 100 is charted at day 30.
  app.Db().Execute("INSERT INTO baby_gestation (baby_id, weeks) VALUES (?, 30)", {app.id});  // 70 days early
  AddRow(app, "Height", 100, 60.0, app.id);
  AddRow(app, "Height", 365, 75.0, app.id);
  Chart c(app, "height");
  app.world->FlushActivation();
  app.world->Step(0.016f);
  const std::vector<Vec2>& p = c.line->Points();
  ASSERT_EQ(p.size(), 2u);
  // Divides by the plot's own axis length instead of 549, as the correction may change the axis
  // too.
  EXPECT_FLOAT_EQ(p[0].x, 30.0f / c.plot->newMaxAge);  // charted 70 days earlier
  ChartPoint* first = c.grid->Find("chart-point-0")->Get<ChartPoint>();
  first->ShowLabel();
  // Measured 100 days after birth, whatever age it is charted at.
  EXPECT_EQ(first->text.rfind("Jun 23, 2025", 0), 0u) << first->text;
}

TEST(HPanelDes, DotsStandAtLeastFourUnitsApartAndTheNewestAlwaysHasOne) {
  // The fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  std::vector<Vec2> points(18000);
  for (Vec2& p : points) p = {u(rng), u(rng)};
  // Sorted by x like a curve in age order; the early break in the pair loop below depends on it.
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  const Vec2 size{560, 500};
  const std::vector<size_t> kept = HPanelDes::SpacedPoints(points, size, 4.0f);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back(), points.size() - 1);
  EXPECT_LT(kept.size(), points.size());
  for (size_t a = 0; a + 1 < kept.size(); ++a)
    for (size_t b = a + 1; b < kept.size(); ++b) {
      const float dx = (points[kept[b]].x - points[kept[a]].x) * size.x;
      // With x ascending, later points are at least as far away, so the inner loop can stop once x
      // alone gives 4 units. This spares comparing each pair of the many kept points.
      if (dx >= 4.0f) break;
      const float dy = (points[kept[b]].y - points[kept[a]].y) * size.y;
      // Compares squares, 4 x 4 = 16, after scaling the fractions to canvas units, so the distance
      // is the one seen on screen.
      EXPECT_GE(dx * dx + dy * dy, 16.0f) << kept[a] << " and " << kept[b];
    }
  // Measurements that are far apart all keep their dots.
  EXPECT_EQ(HPanelDes::SpacedPoints({{0.1f, 0.5f}, {0.2f, 0.5f}, {0.3f, 0.6f}}, size, 4.0f),
            (std::vector<size_t>{0, 1, 2}));
}

}  // namespace
