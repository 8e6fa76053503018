// SPDX-License-Identifier: Apache-2.0
#include "report/ChildRecord.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "children/CorrectedAge.h"
#include "data/ChildProfile.h"
#include "data/DatabaseError.h"
#include "data/DatabaseHandle.h"
#include "data/StoredDate.h"

namespace {

// Accepts a number stored either way; a real one loses its fraction, so 3.9 gives 3. Null and text
// give 0.
int IntOf(const DbValue& v) {
  if (const auto* n = std::get_if<int32_t>(&v)) return *n;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<int>(*d);
  return 0;
}

double NumberOf(const DbValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* n = std::get_if<int32_t>(&v)) return *n;
  return 0.0;
}

std::string TextOf(const DbValue& v) {
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  return "";
}

}  // namespace

// The zero-padded form has ten characters for a four-digit year, and snprintf cuts the text off
// rather than writing past the buffer.
std::string ChildRecord::IsoDate(const LocalDateTime& d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

// Counts calendar days and ignores the time of day: from 2024-02-28 to 2024-03-01 is 2, because of
// the leap day. A day before the birth gives a negative age.
std::optional<int> ChildRecord::AgeOn(const LocalDateTime& day) const {
  if (!birth) return std::nullopt;
  return static_cast<int>(LocalDateTime::DaysFromCivil(day.year, day.month, day.day) -
                          LocalDateTime::DaysFromCivil(birth->year, birth->month, birth->day));
}

// The reverse of AgeOn: going through day numbers lets month lengths and leap years work out by
// themselves.
std::string ChildRecord::DateAfterBirth(int days) const {
  if (!birth) return "";
  return IsoDate(
      LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(birth->year, birth->month, birth->day) + days));
}

// Reads the children first and then attaches the weeks of pregnancy, the measurements and the
// milestones to them by id. The weeks must come before the measurements, whose scores depend on
// them.
std::vector<ChildRecord> ChildRecord::Load(DatabaseHandle& db, const GrowthStandard& who,
                                           const std::string& languageTag, std::optional<int> onlyChild) {
  std::vector<ChildRecord> children;
  // A column name cannot be a bound parameter, so the tag is joined into the SQL text; anything
  // other than "_ro" falls back to the default columns.
  const std::string tag = languageTag == "_ro" ? "_ro" : "";
  const std::string where = onlyChild ? " WHERE _id = ?" : "";
  DbValues bound;
  // The same values serve each filtered query below; without a chosen child the list stays empty,
  // matching statements that have no placeholder.
  if (onlyChild) bound.push_back(*onlyChild);
  auto rows = db.Query("SELECT _id, baby_name, birth_date, sex FROM baby_data" + where + " ORDER BY _id", bound);
  if (!rows) return children;
  // Maps a child's id to its position in the vector, which stays valid while the vector grows, as
  // a pointer would not.
  std::map<int, size_t> index;
  for (const auto& row : rows->Rows) {
    ChildRecord c;
    c.id = IntOf(row->Get("_id"));
    c.name = TextOf(row->Get("baby_name"));
    c.sex = TextOf(row->Get("sex"));
    c.birth = StoredDate::Parse(TextOf(row->Get("birth_date")));
    index[c.id] = children.size();
    children.push_back(std::move(c));
  }
  if (children.empty()) return children;
  // Weeks of pregnancy, where they were recorded (an older data file has no such table).
  try {
    // This query is not filtered by child, so rows for children that were not loaded are dropped
    // by the index lookup.
    if (auto weeks = db.Query(std::string("SELECT baby_id, weeks FROM ") + ChildProfile::kGestationTable))
      for (const auto& row : weeks->Rows)
        if (auto at = index.find(IntOf(row->Get("baby_id"))); at != index.end())
          children[at->second].gestationWeeks = IntOf(row->Get("weeks"));
  } catch (const DatabaseError&) {
  }

  const std::string childFilter = onlyChild ? " WHERE baby_id = ?" : "";
  for (GrowthMeasure kind : {GrowthMeasure::Length, GrowthMeasure::Weight}) {
    const bool length = kind == GrowthMeasure::Length;
    // The alias lets one loop read both tables, whose value columns have different names.
    const std::string sql = std::string("SELECT baby_id, age, ") + (length ? "height" : "weight") + " AS value FROM " +
                            (length ? "Height" : "Weight") + childFilter;
    auto table = db.Query(sql, bound);
    if (!table) continue;
    for (const auto& row : table->Rows) {
      auto at = index.find(IntOf(row->Get("baby_id")));
      if (at == index.end()) continue;
      ChildRecord& c = children[at->second];
      MeasurementRecord m;
      m.ageDays = IntOf(row->Get("age"));
      m.kind = kind;
      m.value = NumberOf(row->Get("value"));
      // The score uses the age corrected for the weeks of pregnancy, while the record keeps the
      // age as stored. Without a score the percentile is left unset too.
      m.z = who.ZScore(c.sex, kind, CorrectedAge::ForFollowUp(c.gestationWeeks, m.ageDays), m.value);
      if (m.z) m.percentile = GrowthStandard::Percentile(*m.z);
      c.measurements.push_back(m);
    }
  }
  for (ChildRecord& c : children)
    std::stable_sort(c.measurements.begin(), c.measurements.end(), [](const auto& a, const auto& b) {
      // Measurements of one day are ordered by kind; being stable, the sort leaves repeated
      // entries of the same day and kind in the order they were read.
      return a.ageDays != b.ageDays ? a.ageDays < b.ageDays : a.kind < b.kind;
    });

  // The catalogue once, then each child's marks on it.
  auto catalogue = db.Query("SELECT m._id AS id, m.timeline_id AS month, t.milestone" + tag + " AS grp, m.milestone" +
                            tag + " AS text FROM dev_milestones m JOIN timeline t ON t._id = m.timeline_id " +
                            "ORDER BY m.timeline_id, m.category_id, m._id");
  auto marks = db.Query("SELECT baby, dev_milestone, date_achieved FROM baby_milestones" +
                            std::string(onlyChild ? " WHERE baby = ?" : ""),
                        bound);
  // Keyed by child and milestone, so if a pair is stored twice the row read last gives the date.
  std::map<std::pair<int, int>, std::string> reached;
  if (marks)
    for (const auto& row : marks->Rows) {
      auto date = StoredDate::Parse(TextOf(row->Get("date_achieved")));
      // A mark whose date cannot be read still counts as reached and gets "?" in place of the
      // date.
      reached[{IntOf(row->Get("baby")), IntOf(row->Get("dev_milestone"))}] = date ? IsoDate(*date) : "?";
    }
  if (catalogue)
    for (ChildRecord& c : children)
      for (const auto& row : catalogue->Rows) {
        // Each child receives every catalogue entry in catalogue order, reached or not; one
        // without a mark keeps its reached field as it was created.
        MilestoneRecord m;
        m.month = IntOf(row->Get("month"));
        m.group = TextOf(row->Get("grp"));
        m.text = TextOf(row->Get("text"));
        if (auto at = reached.find({c.id, IntOf(row->Get("id"))}); at != reached.end()) m.reached = at->second;
        c.milestones.push_back(std::move(m));
      }
  return children;
}
