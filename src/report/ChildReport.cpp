// SPDX-License-Identifier: Apache-2.0
#include "report/ChildReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "children/CorrectedAge.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/platform/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/PdfDocument.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Theme.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "i18n/UnitConverter.h"
#include "ui/AppTheme.h"

namespace {

// Page geometry, in points.
constexpr float kMargin = 48.0f;
constexpr float kFooterHeight = 58.0f;
constexpr float kBodySize = 10.0f;
constexpr float kSmallSize = 8.0f;
constexpr float kTableSize = 8.5f;

const Color kText = Theme::textPrimary;
const Color kQuiet = Theme::textSecondary;
const Color kRule = Color::Hex(0xE6DED4);
const Color kBand = Color::Hex(0xFBF3E9);

std::string T(TextKey key) { return LanguageManager::TextOf(key); }

// A width of 0 gives a text that is neither wrapped nor aligned, so `align` has an effect only
// together with a width. The layout is shared because a planned step holds on to it until the
// pages are drawn.
std::shared_ptr<TextLayout> Layout(const std::string& text, float size, FontWeight weight = FontWeight::Regular,
                                   float width = 0.0f, TextAlign align = TextAlign::Left) {
  auto layout = std::make_shared<TextLayout>();
  layout->SetText(text);
  layout->SetFontSize(size);
  layout->SetWeight(weight);
  if (width > 0.0f) {
    layout->SetWidth(width);
    layout->SetWrap(true);
    layout->SetAlign(align);
  }
  return layout;
}

// What a page draws, planned before any page is drawn so that every footer knows the count.
using Step = std::function<void(PdfDocument&, Canvas&)>;

// Collects drawing steps page by page while a cursor moves down the newest page; Write runs the
// steps later. Callers measure a layout, call Need, read Y, add their steps and then Skip. Steps
// run in the order they were added, so a background has to be added before the text on it.
class Planner {
 public:
  explicit Planner(Vec2 page) : page_(page) { pages_.emplace_back(); }

  float Width() const { return page_.x - 2 * kMargin; }
  float Left() const { return kMargin; }
  // From the top of the page, y grows downwards while planning.
  float Y() const { return y_; }
  // Space left above the footer strip. An A4 page is about 842 points high, so a fresh one has 842
  // - 48 - 58 - 48 = 688. The result turns negative when Skip has moved past the end, because Skip
  // doesn't start a page itself.
  float Room() const { return page_.y - kMargin - kFooterHeight - y_; }
  void Skip(float h) { y_ += h; }
  void Break() {
    pages_.emplace_back();
    y_ = kMargin;
  }
  // Starts a new page unless `h` still fits on this one.
  void Need(float h) {
    // The second condition keeps a block taller than a whole page from leaving an empty page
    // behind: at the top of a page it is planned there, whatever its height.
    if (h > Room() && y_ > kMargin + 1.0f) Break();
  }
  void Add(Step step) { pages_.back().push_back(std::move(step)); }
  // A text at (x, y) from the page's top-left corner.
  void Text(std::shared_ptr<TextLayout> layout, float x, float y, Color color) {
    // The canvas counts y upwards from the bottom edge, so a planning y of 48 on a page 842 high
    // becomes 794. Layout, position and colour are captured by value, as the caller's variables
    // are gone when the step runs.
    const float top = page_.y - y;
    Add([layout, x, top, color](PdfDocument&, Canvas& c) { c.DrawText(*layout, {x, top}, color); });
  }
  void Fill(float x, float y, float w, float h, Color color, float radius = 0.0f) {
    const WorldRect r{x, page_.y - y - h, w, h};
    Add([r, color, radius](PdfDocument&, Canvas& c) { c.FillRect(r, color, radius); });
  }
  const std::vector<std::vector<Step>>& Pages() const { return pages_; }
  Vec2 Page() const { return page_; }

 private:
  Vec2 page_;
  float y_ = kMargin;
  std::vector<std::vector<Step>> pages_;
};

// A number with a fixed count of decimals and the locale's decimal mark: a column reads evenly.
std::string Decimal(const Numbers& numbers, double value, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  std::string text = buffer;
  // With two places -0.004 prints as "-0.00" and loses its sign; -0.01 has another digit and keeps
  // it. The test looks for a plain dot, so it has to come before the locale's mark goes in.
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);  // no "-0.00"
  if (size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, numbers.DecimalSeparator());
  return text;
}

std::string DateText(const Numbers& numbers, const std::optional<LocalDateTime>& d) {
  return d ? numbers.Dates().FormatMedium(d->year, d->month, d->day) : "—";
}

std::string DateAfter(const Numbers& numbers, const ChildRecord& child, int days) {
  if (!child.birth) return "—";
  // Goes through a day count so that month ends and leap years come out right: 28 February 2024
  // plus 2 days is 1 March 2024.
  const LocalDateTime d = LocalDateTime::FromCivilDays(
      LocalDateTime::DaysFromCivil(child.birth->year, child.birth->month, child.birth->day) + days);
  return numbers.Dates().FormatMedium(d.year, d.month, d.day);
}

std::string IsoToText(const Numbers& numbers, const std::string& iso) {
  if (auto d = LocalDateTime::ParseIsoDate(iso)) return numbers.Dates().FormatMedium(d->year, d->month, d->day);
  return iso;
}

// Counts a month as 30 days, like the other ages in this report: 100 days give 3 and 10, and 365
// days give 12 and 5. A negative age shows a dash.
std::string AgeShort(int days) {
  if (days < 0) return "—";
  return ChildReport::Fill(T(TextKeys::reportAgeShort), std::to_string(days / 30), std::to_string(days % 30));
}

void PlanHeader(Planner& p, const ChildRecord& child, const ChildReport::Settings& s, const Numbers& numbers) {
  p.Text(Layout(T(TextKeys::appName) + " · " + T(TextKeys::reportTitle), kBodySize, FontWeight::SemiBold), p.Left(),
         p.Y(), kQuiet);
  p.Skip(18);
  auto name = Layout(child.name, 22, FontWeight::Bold, p.Width());
  p.Text(name, p.Left(), p.Y(), kText);
  p.Skip(name->Size().y + 8);

  // -1 stands for an unknown age. It is treated like the negative age of a birth date after today:
  // the fact shows a dash and the corrected age is left out.
  const int ageDays = child.AgeOn(s.today).value_or(-1);
  const std::string sex = child.sex == "M" ? T(TextKeys::boy) : T(TextKeys::girl);
  const std::pair<std::string, std::string> facts[] = {
      {T(TextKeys::birthDateLabel), DateText(numbers, child.birth)},
      {T(TextKeys::sexLabel), sex},
      {T(TextKeys::ageCaption),
       ageDays < 0 ? "—"
                   : ChildReport::Fill(T(TextKeys::reportAge), std::to_string(ageDays / 30), std::to_string(ageDays))},
      {T(TextKeys::reportDate), DateText(numbers, s.today)},
  };
  const float column = p.Width() / 4;
  for (size_t i = 0; i < 4; ++i) {
    p.Text(Layout(facts[i].first, kSmallSize, FontWeight::Regular, column - 8), p.Left() + i * column, p.Y(), kQuiet);
    p.Text(Layout(facts[i].second, kBodySize, FontWeight::SemiBold, column - 8), p.Left() + i * column, p.Y() + 12,
           kText);
  }
  p.Skip(32);
  if (ageDays >= 0)
    if (auto corrected = CorrectedAge::Of(child.gestationWeeks, ageDays)) {
      p.Text(Layout(ChildReport::Fill(T(TextKeys::reportCorrectedAge), std::to_string(*corrected / 30),
                                      std::to_string(child.gestationWeeks)),
                    kBodySize, FontWeight::Regular, p.Width()),
             p.Left(), p.Y(), kText);
      p.Skip(16);
    }
  p.Skip(12);
  p.Fill(p.Left(), p.Y(), p.Width(), 1, kRule);
  p.Skip(14);
}

void PlanCharts(Planner& p, const std::vector<ChildReport::Chart>& charts) {
  // Also keeps the width below from dividing by zero, and the unsigned charts.size() - 1 from
  // wrapping round.
  if (charts.empty()) return;
  const float gap = 16.0f;
  const float w = (p.Width() - gap * (charts.size() - 1)) / charts.size();
  float tallest = 0.0f;
  for (const auto& c : charts) {
    if (!c.node) continue;
    const WorldRect r = c.node->GetWorldRect();
    // The height this chart needs to keep its proportions at width w: a node of 800 by 600 drawn
    // 240 wide needs 180. The greatest one, up to 300, becomes the shared height of the row.
    if (r.width > 0) tallest = std::max(tallest, w * r.height / r.width);
  }
  tallest = std::min(tallest, 300.0f);
  p.Need(tallest + 24);
  for (size_t i = 0; i < charts.size(); ++i) {
    const float x = p.Left() + i * (w + gap);
    p.Text(Layout(charts[i].title, kBodySize + 1, FontWeight::Bold), x, p.Y(), kText);
    if (!charts[i].node) continue;
    const ChildReport::Chart chart = charts[i];
    const WorldRect target{x, p.Page().y - p.Y() - 18 - tallest, w, tallest};
    // The step copies the Chart, but that holds only a pointer to the node. The caller has to keep
    // the nodes alive until Write returns, as they are drawn after all the planning.
    p.Add([chart, target](PdfDocument& doc, Canvas&) { doc.DrawNode(*chart.node, chart.canvas, target); });
  }
  p.Skip(tallest + 30);
}

// One line of the table: the day, and the height and weight measured on it (either may be absent).
struct TableRow {
  int ageDays = 0;
  // Both point into the child's measurements, so a row is valid only while that vector stays alive
  // and unchanged.
  const MeasurementRecord* height = nullptr;
  const MeasurementRecord* weight = nullptr;
};

std::vector<TableRow> RowsOf(const ChildRecord& child) {
  std::vector<TableRow> rows;
  for (const MeasurementRecord& m : child.measurements) {
    // A new row begins when the day changes or when this kind's place is already taken. With
    // heights before weights, two heights and one weight on a day give two rows: the first height
    // alone, then the second height with the weight. Measurements not sorted by age would split a
    // day over several rows.
    if (rows.empty() || rows.back().ageDays != m.ageDays ||
        (m.kind == GrowthMeasure::Length ? rows.back().height : rows.back().weight))
      rows.push_back({m.ageDays});
    (m.kind == GrowthMeasure::Length ? rows.back().height : rows.back().weight) = &m;
  }
  return rows;
}

// An empty cell means that nothing was measured; a dash means that there is a value but no
// percentile for it.
std::string PercentileText(const Numbers& numbers, const MeasurementRecord* m) {
  if (!m || !m->percentile) return m ? "—" : "";
  // One decimal would round 0.03 to 0.0 and 99.97 to 100.0, so the two ends are shown as limits
  // instead: "<0.1" and ">99.9".
  if (*m->percentile < 0.05) return "<" + Decimal(numbers, 0.1, 1);
  if (*m->percentile > 99.95) return ">" + Decimal(numbers, 99.9, 1);
  return Decimal(numbers, *m->percentile, 1);
}

std::string ZText(const Numbers& numbers, const MeasurementRecord* m) {
  if (!m) return "";
  return m->z ? Decimal(numbers, *m->z, 2) : "—";
}

void PlanMeasurements(Planner& p, const ChildRecord& child, const ChildReport::Settings& s, const Numbers& numbers) {
  constexpr int kColumns = 8;
  const float w = p.Width();
  // Date, age, then height, its percentile and z, then weight, its percentile and z.
  const float share[kColumns] = {0.17f, 0.13f, 0.12f, 0.10f, 0.09f, 0.12f, 0.10f, 0.09f};
  float x[kColumns];
  float acc = p.Left();
  for (int i = 0; i < kColumns; ++i) {
    x[i] = acc;
    // The shares add up to 0.92, and the gaps of 0.04 after the age and after the height's z fill
    // the rest, so the last column ends at the right margin. Widening one share means narrowing
    // another.
    acc += share[i] * w + (i == 1 || i == 4 ? 0.04f * w : 0.0f);
  }
  const std::string heightUnit = s.metricLength ? T(TextKeys::cm) : T(TextKeys::in);
  const std::string weightUnit = s.metricWeight ? T(TextKeys::kg) : T(TextKeys::lbs);
  const std::string header[kColumns] = {T(TextKeys::reportDateColumn),
                                        T(TextKeys::ageCaption),
                                        T(TextKeys::growthHeight) + " (" + heightUnit + ")",
                                        T(TextKeys::reportPercentile),
                                        "z",
                                        T(TextKeys::growthWeight) + " (" + weightUnit + ")",
                                        T(TextKeys::reportPercentile),
                                        "z"};
  auto alignOf = [](int i) { return i < 2 ? TextAlign::Left : TextAlign::Right; };

  // The bands, the rows per page and the step down after the table all build on this height, so it
  // has to be measured at the size of the table text.
  const float lineHeight = Layout("0", kTableSize)->LineHeight();
  // A heading may take two lines where a language's words are long ("Înălțime (cm)").
  auto heading = [&] {
    float tallest = lineHeight;
    std::shared_ptr<TextLayout> cells[kColumns];
    for (int i = 0; i < kColumns; ++i) {
      cells[i] = Layout(header[i], kTableSize, FontWeight::Bold, share[i] * w - 6, alignOf(i));
      tallest = std::max(tallest, cells[i]->Size().y);
    }
    p.Fill(p.Left(), p.Y(), w, tallest + 6, AppTheme::thinking.WithAlpha(0.18f), 3);
    for (int i = 0; i < kColumns; ++i) p.Text(cells[i], x[i] + 3, p.Y() + 3, kText);
    p.Skip(tallest + 8);
  };

  auto title = Layout(T(TextKeys::reportMeasurements), 13, FontWeight::Bold);
  p.Need(title->Size().y + 3 * lineHeight + 16);
  p.Text(title, p.Left(), p.Y(), kText);
  p.Skip(title->Size().y + 6);
  if (child.measurements.empty()) {
    p.Text(Layout(T(TextKeys::reportNoMeasurements), kBodySize), p.Left(), p.Y(), kQuiet);
    p.Skip(lineHeight + 16);
    return;
  }
  heading();

  const std::vector<TableRow> table = RowsOf(child);
  auto shown = [&](const MeasurementRecord* m) {
    if (!m) return std::string();
    const bool length = m->kind == GrowthMeasure::Length;
    const double v = length ? (s.metricLength ? m->value : m->value * UnitConverter::kCmToInch)
                            : (s.metricWeight ? m->value : m->value * UnitConverter::kKgToLb);
    return Decimal(numbers, v, length ? 1 : 2);
  };
  // One text per column and page: thousands of rows stay quick to lay out.
  size_t at = 0;
  while (at < table.size()) {
    int rows = static_cast<int>(std::floor(p.Room() / lineHeight));
    // With room for fewer than three lines the table goes on under a repeated heading on a new
    // page, even if only one row is left. Negative room ends up here too. A fresh page holds far
    // more than three lines, which is what ends the repetition.
    if (rows < 3) {
      p.Break();
      heading();
      continue;
    }
    rows = std::min<int>(rows, static_cast<int>(table.size() - at));
    std::string columns[kColumns];
    for (int r = 0; r < rows; ++r) {
      const TableRow& row = table[at + r];
      const std::string cells[kColumns] = {
          DateAfter(numbers, child, row.ageDays), AgeShort(row.ageDays),      shown(row.height),
          PercentileText(numbers, row.height),    ZText(numbers, row.height), shown(row.weight),
          PercentileText(numbers, row.weight),    ZText(numbers, row.weight)};
      // An empty cell still adds its line break, or the rows of the columns would no longer line
      // up. For the same reason each cell has to fit its column in one line: a wrapped one pushes
      // down everything below it in that column.
      for (int i = 0; i < kColumns; ++i) columns[i] += (r ? "\n" : "") + cells[i];
      // Planned before the column texts are added after this loop, so the bands lie behind them.
      if (r % 2 == 1) p.Fill(p.Left(), p.Y() + r * lineHeight, w, lineHeight, kBand);
    }
    for (int i = 0; i < kColumns; ++i)
      p.Text(Layout(columns[i], kTableSize, FontWeight::Regular, share[i] * w - 6, alignOf(i)), x[i] + 3, p.Y(), kText);
    p.Skip(rows * lineHeight);
    at += rows;
    if (at < table.size()) {
      p.Break();
      heading();
    }
  }
  p.Skip(16);
}

void PlanMilestones(Planner& p, const ChildRecord& child, const ChildReport::Settings& s, const Numbers& numbers) {
  // The month groups up to the age the child is followed at.
  const auto age = child.AgeOn(s.today);
  // Without a birth date the age counts as 0 months, so later groups are listed only when one of
  // their milestones is reached.
  const int ageMonths = age ? CorrectedAge::ForFollowUp(child.gestationWeeks, *age) / 30 : 0;
  auto title = Layout(T(TextKeys::reportMilestones), 13, FontWeight::Bold);
  p.Need(title->Size().y + 60);
  p.Text(title, p.Left(), p.Y(), kText);
  p.Skip(title->Size().y + 6);
  const float indent = 16.0f;
  const float textWidth = p.Width() * 0.70f - indent;
  const float dateX = p.Left() + p.Width() * 0.72f;
  size_t i = 0;
  bool any = false;
  // Each round takes one run of equal months, from i up to end. The milestones have to come sorted
  // by month: a month in two separate runs would be printed as two groups, each with its own
  // count.
  while (i < child.milestones.size()) {
    const int month = child.milestones[i].month;
    size_t end = i;
    int reached = 0;
    while (end < child.milestones.size() && child.milestones[end].month == month) {
      if (!child.milestones[end].reached.empty()) ++reached;
      ++end;
    }
    // The groups up to the child's age, and any later one with a milestone already reached.
    if (month <= ageMonths || reached > 0) {
      any = true;
      auto group = Layout(child.milestones[i].group, kBodySize + 1, FontWeight::Bold);
      auto count =
          Layout(ChildReport::Fill(T(TextKeys::reportReachedCount), std::to_string(reached), std::to_string(end - i)),
                 kSmallSize, FontWeight::Regular, p.Width() * 0.28f, TextAlign::Right);
      p.Need(group->Size().y + 40);
      p.Text(group, p.Left(), p.Y(), kText);
      p.Text(count, dateX, p.Y() + 2, kQuiet);
      p.Skip(group->Size().y + 4);
      for (size_t k = i; k < end; ++k) {
        const MilestoneRecord& m = child.milestones[k];
        const bool done = !m.reached.empty();
        auto text = Layout(m.text, kBodySize - 0.5f, FontWeight::Regular, textWidth);
        auto when = Layout(done ? IsoToText(numbers, m.reached) : T(TextKeys::reportNotYet), kBodySize - 0.5f,
                           done ? FontWeight::SemiBold : FontWeight::Regular);
        const float h = text->Size().y + 4;
        p.Need(h);
        // Read only after Need, which may have moved on to a new page.
        const float y = p.Y();
        const float dotY = p.Page().y - y - 6.5f;
        const float dotX = p.Left() + 5;
        if (done)
          p.Add([dotX, dotY](PdfDocument&, Canvas& c) { c.FillCircle({dotX, dotY}, 3.5f, AppTheme::movement); });
        else
          p.Add([dotX, dotY](PdfDocument&, Canvas& c) { c.StrokeArc({dotX, dotY}, 3.0f, 1.0f, 0.0f, 1.0f, kQuiet); });
        p.Text(text, p.Left() + indent, y, done ? kText : kQuiet);
        p.Text(when, dateX, y, done ? kText : kQuiet);
        p.Skip(h);
      }
      p.Skip(8);
    }
    i = end;
  }
  if (!any) {
    p.Text(Layout(T(TextKeys::reportNoMilestones), kBodySize), p.Left(), p.Y(), kQuiet);
    p.Skip(20);
  }
}

// Works in canvas coordinates, up from the bottom edge: the rule lies at 48 + 58 - 12 = 94 and the
// texts start at 88. The note takes 80% of the width and the page number the last 18%, which
// leaves a gap of 2%.
void DrawFooter(Canvas& c, Vec2 page, int number, int count) {
  const float width = page.x - 2 * kMargin;
  c.FillRect({kMargin, kMargin + kFooterHeight - 12, width, 0.75f}, kRule);
  TextLayout note;
  note.SetText(T(TextKeys::growthCredit) + "\n" + T(TextKeys::disclaimerBody));
  note.SetFontSize(kSmallSize - 1);
  note.SetWidth(width * 0.80f);
  note.SetWrap(true);
  c.DrawText(note, {kMargin, kMargin + kFooterHeight - 18}, kQuiet);
  TextLayout pageText;
  pageText.SetText(ChildReport::Fill(T(TextKeys::reportPage), std::to_string(number), std::to_string(count)));
  pageText.SetFontSize(kSmallSize);
  pageText.SetWidth(width * 0.18f);
  pageText.SetWrap(true);
  pageText.SetAlign(TextAlign::Right);
  c.DrawText(pageText, {kMargin + width * 0.82f, kMargin + kFooterHeight - 18}, kQuiet);
}

}  // namespace

// Replaces the first occurrence of each mark. A text without a mark passes unchanged, so a
// template may use just one of them.
std::string ChildReport::Fill(std::string text, const std::string& first, const std::string& second) {
  if (size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, first);
  if (size_t at = text.find("{2}"); at != std::string::npos) text.replace(at, 3, second);
  return text;
}

// Plans the whole report first and draws it afterwards, because each footer shows the page count,
// which is known only once the last section is planned. The four Plan calls share one cursor, so
// their order is the order of the sections on paper.
std::string ChildReport::Write(const ChildRecord& child, const std::vector<Chart>& charts, const Settings& settings,
                               const Numbers& numbers, const Files& files, Log& log, const std::string& path,
                               int* pages) {
  Planner plan(PdfDocument::kA4);
  PlanHeader(plan, child, settings, numbers);
  PlanCharts(plan, charts);
  PlanMeasurements(plan, child, settings, numbers);
  PlanMilestones(plan, child, settings, numbers);

  PdfDocument doc(PdfDocument::kA4, files, log);
  doc.SetMetadata(T(TextKeys::reportTitle) + " · " + child.name, T(TextKeys::appName));
  const int count = static_cast<int>(plan.Pages().size());
  for (int i = 0; i < count; ++i) {
    Canvas& canvas = doc.NewPage();
    canvas.FillRect({0, 0, PdfDocument::kA4.x, PdfDocument::kA4.y}, Color::Hex(0xFFFFFF));
    for (const Step& step : plan.Pages()[i]) step(doc, canvas);
    DrawFooter(canvas, PdfDocument::kA4, i + 1, count);
  }
  // Set before saving, so the caller gets the count even when Save fails.
  if (pages) *pages = count;
  std::string error;
  if (!doc.Save(path, error)) return error;
  return "";
}
