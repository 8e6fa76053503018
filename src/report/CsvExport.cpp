// SPDX-License-Identifier: Apache-2.0
#include "report/CsvExport.h"

#include <cstdio>
#include <filesystem>

#include "engine/platform/AtomicFile.h"

namespace {

// Each field goes through Field here, so callers pass raw texts; quoting one beforehand would
// double its quotes.
std::string Line(std::initializer_list<std::string> fields) {
  std::string line;
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) line += ',';
    line += CsvExport::Field(f);
    first = false;
  }
  return line + "\r\n";
}

// A number with a dot and no more digits than needed ("52.5", "3.25").
std::string Number(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string s = buffer;
  // Without a dot the zeros belong to the number itself: "100" must not shrink to "1". With one,
  // "3.250" becomes "3.25", and "52.000" becomes first "52." and then "52".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A value such as -0.0004 prints as "-0.000" with three decimals and is cut down to "-0" above.
  return s == "-0" ? "0" : s;
}

}  // namespace

std::string CsvExport::Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside the field is written twice, so 6" doll becomes "6"" doll".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvExport::ChildrenCsv(const std::vector<ChildRecord>& children) {
  std::string out = Line({"child_id", "name", "birth_date", "sex"});
  for (const ChildRecord& c : children)
    out += Line({std::to_string(c.id), c.name, c.birth ? ChildRecord::IsoDate(*c.birth) : "", c.sex});
  return out;
}

std::string CsvExport::MeasurementsCsv(const std::vector<ChildRecord>& children) {
  std::string out = Line({"child_id", "child", "date", "age_days", "kind", "value", "unit", "percentile", "z"});
  for (const ChildRecord& c : children)
    for (const MeasurementRecord& m : c.measurements) {
      const bool length = m.kind == GrowthMeasure::Length;
      // A missing percentile or z leaves its field empty, so the line keeps the nine columns of
      // the header.
      out += Line({std::to_string(c.id), c.name, c.DateAfterBirth(m.ageDays), std::to_string(m.ageDays),
                   length ? "height" : "weight", Number(m.value, 3), length ? "cm" : "kg",
                   m.percentile ? Number(*m.percentile, 1) : "", m.z ? Number(*m.z, 2) : ""});
    }
  return out;
}

// The records hold the whole catalogue, but only reached milestones get a line.
std::string CsvExport::MilestonesCsv(const std::vector<ChildRecord>& children) {
  std::string out = Line({"child_id", "child", "month_group", "milestone", "date"});
  for (const ChildRecord& c : children)
    for (const MilestoneRecord& m : c.milestones)
      if (!m.reached.empty()) out += Line({std::to_string(c.id), c.name, m.group, m.text, m.reached});
  return out;
}

std::string CsvExport::Write(const std::vector<ChildRecord>& children, const std::string& folder) {
  std::error_code ec;
  // This form reports through ec instead of throwing. The code isn't read: a folder that could not
  // be made shows up as a failed write below.
  std::filesystem::create_directories(folder, ec);
  std::string error;
  const std::pair<const char*, std::string> files[] = {{"children.csv", ChildrenCsv(children)},
                                                       {"measurements.csv", MeasurementsCsv(children)},
                                                       {"milestones.csv", MilestonesCsv(children)}};
  // Stops at the first failure; files written before it stay in the folder.
  for (const auto& [name, text] : files)
    if (!AtomicFile::Write((std::filesystem::path(folder) / name).string(), text, error)) return error;
  return "";
}

std::string CsvExport::FolderName(const LocalDateTime& day) { return "pebblory-export-" + ChildRecord::IsoDate(day); }
