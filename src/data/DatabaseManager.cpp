// SPDX-License-Identifier: Apache-2.0
#include "data/DatabaseManager.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "data/ChildAge.h"
#include "data/ChildProfile.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseError.h"
#include "data/PendingMeasurement.h"
#include "data/StoredDate.h"
#include "engine/core/Node.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"

namespace {

// Turns requests from the screens into statements for the SqliteManager on the same node, and
// swaps the working database file when it has to be replaced. Ids, numbers and dates that arrive
// as text are checked before they are bound, so bad input throws before its statement runs.
// Changes made of several statements share one transaction. StartEmpty and RestoreInstead close
// the open handle before they touch the file, then reset and set up the SqliteManager again before
// the caches are reloaded. UpdateAchieved remembers its child, and later reloads of the achieved
// rows use that child.
std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

// Returns the normalized form, so that dates typed with different separators are stored alike.
// `what` is the parameter's name and opens the error message, which quotes at most the first 40
// bytes of the rejected text.
std::string StoredDateOrThrow(const std::string& text, std::string_view what) {
  auto date = StoredDate::Normalize(text);
  if (!date) throw std::invalid_argument(std::string(what) + " is not a month/day/year date: " + Quoted(text));
  return *date;
}

}  // namespace

// When RegisterPersistent returns false nothing else happens here: no SqliteManager is looked up
// and no cache is loaded.
void DatabaseManager::OnCreate() {
  if (!RegisterPersistent(*this, instance)) return;
  sqlManager = Weak<SqliteManager>(GetNode().Get<SqliteManager>());
  // A wiring fault, not a state of the data: it throws here as every later use does.
  Sql();
  // Both are on one node; whichever hook ran first, the file is in place before the load.
  // An unusable database was logged by SetUp, where it was found; the loads below leave
  // their caches absent.
  sqlManager->SetUp();
  UpdateUsualDatabases();
}

// The reference is weak, so it is checked again at each call. Operations go through here and
// throw; the state queries below read the weak reference themselves and give an answer instead.
SqliteManager& DatabaseManager::Sql() {
  SqliteManager* sql = sqlManager.Get();
  if (!sql) throw std::logic_error("DatabaseManager has no SqliteManager");
  return *sql;
}

// Also false while no instance is registered, so a screen can ask without checking for the service
// first.
bool DatabaseManager::ServiceUsable() {
  const DatabaseManager* data = instance.Get();
  return data && data->IsUsable();
}

bool DatabaseManager::IsUsable() const {
  const SqliteManager* sql = sqlManager.Get();
  return sql && sql->IsUsable();
}

// No handle counts as Missing, which is also the answer between the closing of a handle and the
// next SetUp.
DatabaseHandle::Problem DatabaseManager::Problem() const {
  const SqliteManager* sql = sqlManager.Get();
  if (!sql || !sql->sqlDB) return DatabaseHandle::Problem::Missing;
  return sql->sqlDB->GetProblem();
}

// An unusable handle gives false even if its file could only be read, which keeps the two states
// apart.
bool DatabaseManager::IsReadOnly() const {
  const SqliteManager* sql = sqlManager.Get();
  return sql && sql->sqlDB && sql->sqlDB->IsUsable() && sql->sqlDB->IsReadOnly();
}

// IsReadOnly has already established that the manager and its handle exist, so neither is checked
// again.
std::string DatabaseManager::ReadOnlyReason() const { return IsReadOnly() ? sqlManager->sqlDB->ReadOnlyReason() : ""; }

std::string DatabaseManager::DataPath() const {
  const SqliteManager* sql = sqlManager.Get();
  return sql && sql->sqlDB ? sql->sqlDB->Path() : std::string();
}

// Both "moved" and "there was nothing to move" return ""; `aside` tells them apart, being empty in
// the second case.
std::string DatabaseManager::MoveAside(const std::string& path, std::string& aside, bool linkOnly) {
  aside.clear();
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as something
  // to move.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return "";
  const LocalDateTime now = GetWorld().Clock().Now();
  char stamp[32];
  // For 5 March 2024 at 14:07:09 this gives ".damaged-20240305-140709": 24 characters and the
  // terminator, within the 32 of the buffer.
  std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  std::string target = path + stamp;
  // A second move within the same second gets "-2" after the stamp, a third "-3", since rename
  // could otherwise replace the earlier file.
  for (int i = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++i)
    target = path + stamp + "-" + std::to_string(i);  // never over an earlier one
  bool linked = false;
  if (linkOnly) {
    std::filesystem::create_hard_link(path, target, ec);
    linked = !ec;
  }
  // Reached with `linkOnly` too when the hard link could not be made. The rename then sets `ec`
  // anew, so a failed link alone is not reported.
  if (!linked) std::filesystem::rename(path, target, ec);
  if (ec) return "the data file cannot be moved aside: " + ec.message();
  // A journal left behind would be played back into the next file of that name.
  if (std::filesystem::exists(path + "-journal", ec))
    std::filesystem::rename(path + "-journal", target + "-journal", ec);
  // Set only after the move has succeeded; on an error return the caller still sees an empty
  // `aside`.
  aside = target;
  GetWorld().Log().Write("DatabaseManager: the data file was moved aside as " + aside);
  return "";
}

bool DatabaseManager::StartEmpty() {
  SqliteManager* sql = sqlManager.Get();
  if (!sql) return false;
  World& world = GetWorld();
  const std::string path = Files::Join(world.Files().DataFolder(), sql->persistentDb);
  sql->sqlDB.reset();  // the file is closed before it moves
  std::string aside;
  // The old file is still under its own name after a failed move, so SetUp opens it again and the
  // handle is not left closed.
  if (std::string problem = MoveAside(path, aside); !problem.empty()) {
    world.Log().Write("DatabaseManager: " + problem);
    sql->Reset();
    sql->SetUp();
    return false;
  }
  sql->Reset();
  sql->SetUp();
  UpdateUsualDatabases();
  // Moving the file is not enough for success: the result is whether the newly set up database can
  // be used.
  return IsUsable();
}

std::string DatabaseManager::RestoreInstead(const std::string& file) {
  // A bad backup costs nothing: the unusable file has not moved yet.
  if (std::string problem = DatabaseBackup::Check(file); !problem.empty()) return problem;
  SqliteManager& sql = Sql();
  World& world = GetWorld();
  const std::string path = Files::Join(world.Files().DataFolder(), sql.persistentDb);
  sql.sqlDB.reset();
  // Linked aside first, so that a crash before the restored file is in place still finds
  // the old one under its own name.
  std::string aside;
  std::string problem = MoveAside(path, aside, true);
  if (problem.empty()) {
    problem = DatabaseBackup::Restore(file, path, "");
    std::error_code ec;
    // An empty `aside` means no file stood at the path before, so there is nothing to bring back.
    if (!problem.empty() && !aside.empty()) {
      // Where the hard link worked, the old file still has its own name and only the second name
      // is dropped. Where MoveAside had to rename it, the path can be empty and the file is
      // renamed back.
      if (std::filesystem::exists(path, ec))
        std::filesystem::remove(aside, ec);  // still in place: the link goes
      else
        std::filesystem::rename(aside, path, ec);
      // MoveAside renames the journal even when the file itself is only linked, so it has to
      // return to its database in both cases.
      if (std::filesystem::exists(aside + "-journal", ec))
        std::filesystem::rename(aside + "-journal", path + "-journal", ec);
      world.Log().Write("DatabaseManager: the restore failed; the data file is back at " + path +
                        (ec ? " (not moved back: " + ec.message() + ")" : std::string()));
    }
  }
  // Runs after success and failure alike, because the handle was closed above and whatever file is
  // now at the path must be opened.
  sql.Reset();
  sql.SetUp();
  UpdateUsualDatabases();
  return problem;
}

std::string DatabaseManager::UnusableReason() const {
  const SqliteManager* sql = sqlManager.Get();
  return sql ? sql->UnusableReason() : "the data manager has no database";
}

// Accepts an optional minus sign and digits only: "007" gives 7, while "", "-", "+5", " 5" and
// "12a" throw.
int32_t DatabaseManager::ParseId(std::string_view text, std::string_view what) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  bool digits = !text.empty() && (text[0] != '-' || text.size() > 1);
  for (size_t i = (text.empty() || text[0] != '-') ? 0 : 1; digits && i < text.size(); ++i)
    digits = text[i] >= '0' && text[i] <= '9';
  if (digits) {
    // The digit check says nothing about size. "2147483648" passes it, but from_chars reports it
    // as out of range for 32 bits and the text is rejected.
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc() && end == last) return value;
  }
  throw std::invalid_argument(std::string(what) + " is not a decimal integer: " + Quoted(text));
}

double DatabaseManager::ParseNumber(const std::string& text, std::string_view what) const {
  auto value = GetWorld().Numbers().ParseDouble(text);
  if (!value) throw std::invalid_argument(std::string(what) + " is not a number: " + Quoted(text));
  return *value;
}

// Until another child is chosen, the achieved rows loaded here are those of child "2", the initial
// value of latestBabyUpdated. The heights and weights tables are not reloaded here;
// StoreMeasurement fills them.
void DatabaseManager::UpdateUsualDatabases() {
  UpdateChilds();
  UpdateMilestones();
  UpdateCategories();
  UpdateTimeline();
  UpdateAchieved(latestBabyUpdated);
}

void DatabaseManager::UpdateChilds() { childs = Sql().SelectQuery("baby_data", "*", ""); }
void DatabaseManager::UpdateMilestones() { milestones = Sql().SelectQuery("dev_milestones", "*", ""); }
void DatabaseManager::UpdateCategories() { categories = Sql().SelectQuery("dev_categories", "*", ""); }
void DatabaseManager::UpdateTimeline() { timeline = Sql().SelectQuery("timeline", "*", ""); }

void DatabaseManager::UpdateAchieved(const std::string& baby) {
  // Parsed before anything is assigned: for "abc" this throws, and the remembered child and its
  // cached rows stay as they were.
  const int32_t id = ParseId(baby, "baby");
  latestBabyUpdated = baby;
  achieved = Sql().SelectQuery("baby_milestones", "*", "baby = ?", {id});
}

void DatabaseManager::UpdateLatestBabyAchieved() {
  achieved = Sql().SelectQuery("baby_milestones", "*", "baby = ?", {ParseId(latestBabyUpdated, "latestBabyUpdated")});
}

void DatabaseManager::AddChild(const std::string& name, const std::string& birthDate, const std::string& sex,
                               const std::string& height, const std::string& weight, const std::string& photo_path,
                               int& lastID) {
  // An empty birth date is stored as empty text, and an empty height or weight as 0.0; other text
  // must parse. All three are checked before the transaction opens, so a bad value writes no row.
  const std::string date = birthDate.empty() ? birthDate : StoredDateOrThrow(birthDate, "birthDate");
  const double h = height.empty() ? 0.0 : ParseNumber(height, "height");
  const double w = weight.empty() ? 0.0 : ParseNumber(weight, "weight");
  SqliteManager& sql = Sql();
  // The insert and the read of its id belong together.
  sql.Transaction([&] {
    sql.InsertQuery("baby_data", "baby_name,birth_date,sex,height,weight,photo_path",
                    {name, date, sex, h, w, photo_path});
    lastID = sql.GetLastRowID();
  });
}

void DatabaseManager::AddFirstHeightWeight(const std::string& birthDate, const std::string& height,
                                           const std::string& weight, int id) {
  // Both first measurements get the same age, counted in days up to the present moment. Unlike in
  // AddChild, an empty height or weight is not replaced by 0.0 but goes to ParseNumber.
  auto age = ChildAge::Of(birthDate, GetWorld().Clock().Now());
  if (!age) throw std::invalid_argument("birthDate is not a month/day/year date: " + Quoted(birthDate));
  const double h = ParseNumber(height, "height");
  const double w = ParseNumber(weight, "weight");
  SqliteManager& sql = Sql();
  sql.Transaction([&] {
    sql.InsertQuery("Height", "age,height,baby_id", {age->days, h, id});
    sql.InsertQuery("Weight", "age,weight,baby_id", {age->days, w, id});
    // Works through the same SqliteManager inside the open transaction, so an exception here
    // undoes the two inserts as well.
    ChildProfile(sql, id).SaveValues(h, w);
  });
}

void DatabaseManager::AddChildWithFirstMeasurements(const std::string& name, const std::string& birthDate,
                                                    const std::string& sex, const std::string& height,
                                                    const std::string& weight, const std::string& photo_path,
                                                    int& lastID) {
  // An unusable handle ignores writes without raising anything, so without this check the save
  // would look successful.
  if (!IsUsable()) throw DatabaseError("the database is unusable: " + UnusableReason());
  int id = -1;
  // The transactions inside the two calls join this one. If the measurements throw, the child row
  // that AddChild inserted is rolled back too.
  Sql().Transaction([&] {
    AddChild(name, birthDate, sex, height, weight, photo_path, id);
    AddFirstHeightWeight(birthDate, height, weight, id);
  });
  // AddChild fills its id before the outer transaction has ended, so it is given a local one; the
  // caller's `lastID` changes only once everything is stored.
  lastID = id;
}

// The caches are left alone: `childs` still lists the removed child until the caller runs
// UpdateChilds.
void DatabaseManager::RemoveBaby(const std::string& baby_id) {
  const int32_t id = ParseId(baby_id, "baby_id");
  SqliteManager& sql = Sql();
  // All or none: a crash between the deletions must not leave measurements behind for an
  // id that SQLite may hand to the next child.
  sql.Transaction([&] {
    sql.DeleteQuery("baby_milestones", "baby = ?", {id});
    sql.DeleteQuery("baby_data", "_id = ?", {id});
    sql.DeleteQuery("Height", "baby_id = ?", {id});
    sql.DeleteQuery("Weight", "baby_id = ?", {id});
    ChildProfile(sql, id).RemoveRows();
  });
}

MeasurementList DatabaseManager::Measurements(int32_t child, const MeasureKind& kind) {
  return MeasurementList(Sql(), child, kind);
}

ChildProfile DatabaseManager::Profile(int32_t child) { return ChildProfile(Sql(), child); }

// Takes its input from shared state: the child from the "loadId" preference, the age and the
// sample from PendingMeasurement. `cache` receives the whole table as it stood before the write,
// so a caller that needs the new value must load it again.
void DatabaseManager::StoreMeasurement(const char* table, const char* column, ResultTablePtr& cache) {
  SqliteManager& sql = Sql();
  cache = sql.SelectQuery(table, "*", "");
  const int32_t child = GetWorld().Prefs().GetInt("loadId");
  const std::optional<int> childAge = PendingMeasurement::ChildAge();
  if (!childAge) throw std::logic_error(std::string("no child overview is open to store a ") + column);
  const int age = *childAge;
  const myPair sample = PendingMeasurement::newpair;
  bool replaced = false;
  if (cache)
    for (const auto& row : cache->Rows) {
      // get_if yields null for a cell that is not an integer, so a row with a NULL age or child is
      // passed over instead of throwing.
      const auto* a = std::get_if<int32_t>(&row->Get("age"));
      const auto* b = std::get_if<int32_t>(&row->Get("baby_id"));
      if (a && b && *a == age && *b == child) {
        replaced = true;
        break;
      }
    }
  sql.Transaction([&] {
    // The update runs in either case. If child 4 already has a row at age 30, its value is
    // replaced, in each such row if there are several; if not, the update matches nothing and the
    // insert adds the row.
    sql.UpdateQuery(table, std::string(column) + " = ?", "age = ? AND baby_id = ?", {sample.data, age, child});
    if (!replaced) sql.InsertQuery(table, std::string("age,") + column + ",baby_id", {sample.age, sample.data, child});
  });
}

void DatabaseManager::UpdateHeights() { StoreMeasurement("Height", "height", heights); }
void DatabaseManager::UpdateWeights() { StoreMeasurement("Weight", "weight", weights); }

// `column` is pasted into the statement, so it must be a fixed name, as in the two callers below.
// Only the child's row in "baby_data" changes, not its series in "Height" or "Weight".
void DatabaseManager::UpdateChildValue(const char* column, const std::string& param) {
  const double value = ParseNumber(param, column);
  const int32_t child = GetWorld().Prefs().GetInt("loadId");
  Sql().UpdateQuery("baby_data", std::string(column) + " = ?", "_id = ?", {value, child});
}

void DatabaseManager::UpdateHeightFromInput(const std::string& param) { UpdateChildValue("height", param); }
void DatabaseManager::UpdateWeightFromInput(const std::string& param) { UpdateChildValue("weight", param); }

void DatabaseManager::AddAchievement(const std::string& dev_milestone, const std::string& baby,
                                     const std::string& achieved, const std::string& date_achieved) {
  const int32_t milestone = ParseId(dev_milestone, "dev_milestone");
  const int32_t child = ParseId(baby, "baby");
  // In this method `achieved` is the text parameter, which hides the cached table of the same
  // name.
  const int32_t flag = ParseId(achieved, "achieved");
  const std::string date = StoredDateOrThrow(date_achieved, "date_achieved");
  Sql().InsertQuery("baby_milestones", "dev_milestone,baby,achieved,date_achieved", {milestone, child, flag, date});
}

void DatabaseManager::RemoveAchievement(const std::string& dev_milestone, const std::string& baby) {
  const int32_t milestone = ParseId(dev_milestone, "dev_milestone");
  const int32_t child = ParseId(baby, "baby");
  Sql().DeleteQuery("baby_milestones", "dev_milestone = ? AND baby = ?", {milestone, child});
}

ResultTablePtr DatabaseManager::AchievementRows(const std::string& dev_milestone, const std::string& baby) {
  const int32_t milestone = ParseId(dev_milestone, "dev_milestone");
  const int32_t child = ParseId(baby, "baby");
  // Same condition as RemoveAchievement, so these are exactly the rows it would delete. To undo a
  // removal, read them before it and hand them to RestoreAchievements afterwards.
  return Sql().SelectQuery("baby_milestones", "*", "dev_milestone = ? AND baby = ?", {milestone, child});
}

void DatabaseManager::RestoreAchievements(const ResultTable& rows) {
  SqliteManager& sql = Sql();
  // Cells go back as they were read, with no parsing or date normalization, and only the four
  // named columns are carried over.
  sql.Transaction([&] {
    for (const ResultRowPtr& row : rows.Rows)
      sql.InsertQuery("baby_milestones", "dev_milestone,baby,achieved,date_achieved",
                      {row->Get("dev_milestone"), row->Get("baby"), row->Get("achieved"), row->Get("date_achieved")});
  });
}

std::string DatabaseManager::BackUpTo(const std::string& target) {
  SqliteManager& sql = Sql();
  if (!sql.IsUsable()) return "The stored data cannot be opened, so there is nothing to back up.";
  return DatabaseBackup::Write(sql.WorkingPath(), target);
}

std::string DatabaseManager::RestoreFrom(const std::string& file, const std::string& keepAs) {
  // Refused before the connection closes: a bad file costs nothing, not even a reload.
  if (std::string problem = DatabaseBackup::Check(file); !problem.empty()) return problem;
  SqliteManager& sql = Sql();
  const std::string result = sql.ReplaceWorkingFile(
      [&](const std::string& working) { return DatabaseBackup::Restore(file, working, keepAs); });
  // Decided by the handle and not by `result`: after a failed restore the caches are reloaded too,
  // as long as the database can be used.
  if (sql.IsUsable()) UpdateUsualDatabases();
  return result;
}
