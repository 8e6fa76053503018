// SPDX-License-Identifier: Apache-2.0
// The report as a reader gets it: the PDF's pages, its text as pdftotext reads it (real text,
// diacritics intact) and its first page rendered small, against a fixture.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "data/ChildProfile.h"
#include "data/DataTestSupport.h"
#include "engine/platform/RecordingLog.h"
#include "report/ChildRecord.h"
#include "report/ReportMaker.h"

using datatest::DbApp;
using datatest::TempDir;

namespace {

bool HavePoppler() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }
// Percentiles and the source line need the WHO tables among the assets.
bool HaveWho() { return std::filesystem::exists(std::filesystem::path(PEBBLORY_TEST_ASSET_DIR) / "who/lenanthro.txt"); }

std::string Shell(const std::string& command, int* code = nullptr) {
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int status = ::pclose(pipe);
  if (code) *code = WEXITSTATUS(status);
  return out;
}

// Ana (girl, born 2025-01-10) with a few measurements and three milestones marked; Ștefan
// (boy) with `many` weights, one a day.
void MakeData(const std::string& folder, int many = 0) {
  DbApp app(folder);
  app.manager->AddChild("Ana-Maria Țepeș", "01/10/2025", "F", "", "", "default", *std::make_unique<int>().get());
  int boy = -1;
  app.manager->AddChild("Ștefan", "06/01/2022", "M", "", "", "default", boy);
  app.sql->Transaction([&] {
    const std::pair<int, double> heights[] = {{0, 49.1}, {61, 57.5}, {122, 62.0}, {244, 68.9}};
    for (auto [age, cm] : heights) app.sql->InsertQuery("Height", "age,height,baby_id", {age, cm, 1});
    const std::pair<int, double> weights[] = {{0, 3.3}, {61, 5.2}, {122, 6.4}, {244, 8.0}};
    for (auto [age, kg] : weights) app.sql->InsertQuery("Weight", "age,weight,baby_id", {age, kg, 1});
    for (int d = 0; d < many; ++d) app.sql->InsertQuery("Weight", "age,weight,baby_id", {d, 3.5 + d * 0.01, boy});
  });
  app.manager->AddAchievement("1", "1", "1", "02/20/2025");
  app.manager->AddAchievement("2", "1", "1", "03/05/2025");
  app.manager->AddAchievement("7", "1", "1", "05/11/2025");
}

struct Pdf {
  int code = -1;
  std::string path;
  int Pages() const {
    const std::string info = Shell("pdfinfo '" + path + "'");
    std::smatch m;
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : 0;
  }
  std::string Text(int page = 0) const {
    const std::string range = page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Shell("pdftotext -layout" + range + " '" + path + "' -");
  }
};

Pdf Report(const TempDir& dir, const std::string& id, const std::string& extra = "") {
  Pdf pdf;
  pdf.path = dir / ("report-" + id + ".pdf");
  Shell(std::string(PEBBLORY_BINARY) + " --data-dir '" + dir.path + "' --today 2025-10-01 --report " + id + " --out '" +
            pdf.path + "' " + extra + " 2>&1",
        &pdf.code);
  return pdf;
}

// A grey image in the portable graymap form pdftoppm writes (P5), or the text form (P2).
struct Gray {
  int width = 0, height = 0;
  std::vector<int> pixels;
  static Gray Read(const std::string& file) {
    Gray g;
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> g.width >> g.height >> maxValue;
    in.get();
    g.pixels.resize(static_cast<size_t>(g.width) * g.height);
    for (int& p : g.pixels) {
      if (magic == "P5") {
        p = static_cast<unsigned char>(in.get());
      } else {
        in >> p;
      }
    }
    return g;
  }
};

}  // namespace

TEST(ChildReportTest, FileNamesStaySafeForAnyChildName) {
  const LocalDateTime day{2026, 3, 4};
  EXPECT_EQ(ReportMaker::FileNameFor("Ana Maria", day), "pebblory-report-Ana-Maria-2026-03-04.pdf");
  EXPECT_EQ(ReportMaker::FileNameFor("../../etc/passwd", day), "pebblory-report-etc-passwd-2026-03-04.pdf");
  EXPECT_EQ(ReportMaker::FileNameFor("Ștefan", day), "pebblory-report-Ștefan-2026-03-04.pdf");
  EXPECT_EQ(ReportMaker::FileNameFor("/", day), "pebblory-report-child-2026-03-04.pdf");
  // Cut at the length limit without splitting a letter.
  const std::string cut = ReportMaker::FileNameFor(std::string(47, 'a') + "Ș", day);
  EXPECT_EQ(cut, "pebblory-report-" + std::string(47, 'a') + "-2026-03-04.pdf");
}

TEST(ChildReportTest, EnglishAndRomanianReportsReadAsText) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  TempDir dir;
  MakeData(dir.path);
  const Pdf en = Report(dir, "1", "--lang en --locale en_US");
  ASSERT_EQ(en.code, 0);
  EXPECT_EQ(en.Pages(), 2);
  const std::string text = en.Text();
  for (const char* expected : {"Ana-Maria Țepeș", "Jan 10, 2025", "Girl", "Oct 1, 2025", "Measurements", "Milestones",
                               "Settles when you talk to them or hold them close.", "Feb 20, 2025", "May 11, 2025",
                               "not yet marked", "Page 1 of 2", "Page 2 of 2"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // A row per day: date, age, then the height and the weight of that day with their
  // percentiles and z.
  EXPECT_NE(text.find("Height (cm)"), std::string::npos);
  if (HaveWho()) {
    EXPECT_NE(text.find("WHO Child Growth Standards"), std::string::npos);
    EXPECT_TRUE(std::regex_search(text, std::regex("May 12, 2025 +4 mo 2 d +62.0 +48.0 +-0.05 +6.40 +48.6 +-0.04")));
    EXPECT_TRUE(std::regex_search(text, std::regex("Sep 11, 2025 +8 mo 4 d +68.9 +52.1 +0.05 +8.00 +51.9 +0.05")));
  } else {
    EXPECT_TRUE(std::regex_search(text, std::regex("May 12, 2025 +4 mo 2 d +62.0 .*6.40")));
  }
  EXPECT_EQ(text.find("Ștefan"), std::string::npos);
  // Every font is embedded: the lines after pdffonts' two heading lines say "yes" under emb.
  std::istringstream fonts(Shell("pdffonts '" + en.path + "'"));
  std::string line;
  int listed = 0;
  for (int n = 0; std::getline(fonts, line); ++n)
    if (n >= 2) {
      ++listed;
      EXPECT_TRUE(std::regex_search(line, std::regex(" yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$"))) << line;
    }
  EXPECT_GT(listed, 0);

  const Pdf ro = Report(dir, "1", "--lang ro --locale ro_RO");
  ASSERT_EQ(ro.code, 0);
  const std::string romanian = ro.Text();
  for (const char* expected :
       {"Ana-Maria Țepeș", "Fată", "Măsurători", "Etape de dezvoltare",
        "Se liniștește când îi vorbiți sau când îl țineți aproape.", "încă nebifată", "Pagina 1 din"})
    EXPECT_NE(romanian.find(expected), std::string::npos) << expected;
  if (HaveWho())
    EXPECT_TRUE(
        std::regex_search(romanian, std::regex("12 mai 2025 +4 ?l ?2 ?z +62,0 +48,0 +-0,05 +6,40 +48,6 +-0,04")));
  else
    EXPECT_TRUE(std::regex_search(romanian, std::regex("12 mai 2025 +4 ?l ?2 ?z +62,0 .*6,40")));
}

TEST(ChildReportTest, ManyMeasurementsFlowOntoNumberedPages) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  TempDir dir;
  MakeData(dir.path, 400);
  const Pdf pdf = Report(dir, "2", "--lang en");
  ASSERT_EQ(pdf.code, 0);
  const int pages = pdf.Pages();
  EXPECT_GE(pages, 6);
  const std::string last = pdf.Text(pages);
  EXPECT_NE(last.find("Page " + std::to_string(pages) + " of " + std::to_string(pages)), std::string::npos);
  // Every weight is in the table once: a row per day.
  const std::string all = pdf.Text();
  const std::regex row("[A-Z][a-z]{2} [0-9]+, [0-9]{4} +[0-9]+ mo [0-9]+ d +[0-9.]+ ");
  const auto rows = std::distance(std::sregex_iterator(all.begin(), all.end(), row), std::sregex_iterator());
  EXPECT_EQ(rows, 400);
}

TEST(ChildReportTest, AFolderAsOutGetsTheChildsFileName) {
  TempDir dir;
  MakeData(dir.path);
  std::filesystem::create_directories(dir / "reports");
  int code = -1;
  const std::string out = Shell(std::string(PEBBLORY_BINARY) + " --data-dir '" + dir.path +
                                    "' --today 2025-10-01 --report 1 --out '" + (dir / "reports") + "'",
                                &code);
  EXPECT_EQ(code, 0);
  const std::string expected = dir / "reports/pebblory-report-Ana-Maria-Țepeș-2025-10-01.pdf";
  EXPECT_TRUE(std::filesystem::exists(expected));
  EXPECT_EQ(out, expected + "\n");
}

TEST(ChildReportTest, BadChildIdsExitWithTwoAndOneLine) {
  TempDir dir;
  MakeData(dir.path);
  for (const char* id : {"9", "x", "1.5"}) {
    int code = 0;
    const std::string out = Shell(std::string(PEBBLORY_BINARY) + " --data-dir '" + dir.path + "' --report " + id +
                                      " --out '" + (dir / "r.pdf") + "' 2>&1 >/dev/null",
                                  &code);
    EXPECT_EQ(code, 2) << id;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_FALSE(std::filesystem::exists(dir / "r.pdf"));
  }
}

// The first page at 8 dots per inch, against the picture kept in the tests: the layout
// (header, two charts, the table, the footer) stays where it was. Set
// PEBBLORY_WRITE_FIXTURES=1 to write the fixture again after a deliberate change.
TEST(ChildReportTest, FirstPageLooksLikeTheFixture) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftoppm is not installed (scripts/setup installs poppler-utils)";
  TempDir dir;
  MakeData(dir.path);
  const Pdf pdf = Report(dir, "1", "--lang en --locale en_US");
  ASSERT_EQ(pdf.code, 0);
  Shell("pdftoppm -gray -r 8 -f 1 -l 1 '" + pdf.path + "' '" + (dir / "page") + "'");
  std::string rendered;
  for (const auto& e : std::filesystem::directory_iterator(dir.path))
    if (e.path().extension() == ".pgm") rendered = e.path().string();
  ASSERT_FALSE(rendered.empty());
  const Gray got = Gray::Read(rendered);
  const std::string fixture = std::string(PEBBLORY_SOURCE_DIR) + "/tests/report/fixtures/report-page1.pgm";
  if (std::getenv("PEBBLORY_WRITE_FIXTURES")) {
    std::ofstream out(fixture);
    out << "P2\n" << got.width << " " << got.height << "\n255\n";
    for (size_t i = 0; i < got.pixels.size(); ++i) out << got.pixels[i] << ((i + 1) % got.width ? " " : "\n");
  }
  const Gray want = Gray::Read(fixture);
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  // Loose, block by block: fonts and anti-aliasing differ a little between machines, but a
  // missing chart, table or footer changes its blocks by far more.
  constexpr int kColumns = 4, kRows = 6;
  for (int by = 0; by < kRows; ++by)
    for (int bx = 0; bx < kColumns; ++bx) {
      double difference = 0.0;
      int count = 0;
      for (int y = by * got.height / kRows; y < (by + 1) * got.height / kRows; ++y)
        for (int x = bx * got.width / kColumns; x < (bx + 1) * got.width / kColumns; ++x, ++count)
          difference += std::abs(got.pixels[y * got.width + x] - want.pixels[y * got.width + x]);
      EXPECT_LT(difference / count, 4.0) << "block " << bx << "," << by;
    }
}

// A child born at 30 weeks is scored and followed at its corrected age (ten weeks less)
// until two, and the report says so.
TEST(ChildReportTest, AChildBornEarlyIsScoredAtTheCorrectedAge) {
  TempDir dir;
  {
    DbApp app(dir.path);
    int id = -1;
    app.manager->AddChild("Mara", "01/10/2025", "F", "", "", "default", id);
    app.manager->Profile(id).SetGestationWeeks(30);
    app.sql->InsertQuery("Weight", "age,weight,baby_id", {150, 6.0, id});
    RecordingLog log;
    const GrowthStandard who = GrowthStandard::FromAssets(app.world->Files(), log);
    const auto children = ChildRecord::Load(app.Db(), who, "");
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].gestationWeeks, 30);
    ASSERT_EQ(children[0].measurements.size(), 1u);
    if (who.Loaded()) {
      const MeasurementRecord& m = children[0].measurements[0];
      EXPECT_EQ(m.ageDays, 150);
      ASSERT_TRUE(m.z);
      EXPECT_DOUBLE_EQ(*m.z, *who.ZScore("F", GrowthMeasure::Weight, 80, 6.0));
    }
  }
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  const Pdf pdf = Report(dir, "1", "--lang en");
  ASSERT_EQ(pdf.code, 0);
  EXPECT_NE(pdf.Text().find("Born at 30 weeks: charted, scored and followed at the corrected age of 6 months."),
            std::string::npos);
}
