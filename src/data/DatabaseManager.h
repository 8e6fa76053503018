// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/ChildProfile.h"
#include "data/MeasurementList.h"
#include "data/ResultTable.h"
#include "data/SqliteManager.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

// The run-long service through which the screens reach the database: it keeps the usual
// query results as shared tables (absent until first loaded, and while the database is
// unusable) and performs every change to stored data. Writes never refresh the caches;
// each caller reloads what it needs.
//
// Built beside its SqliteManager on one node; without one, creation and every operation
// throw std::logic_error. Ids handed over as text must be decimal integers ("12", "-1"); anything else raises
// std::invalid_argument rather than binding a made-up id. Dates are stored as "MM/dd/yyyy"
// whatever separator they arrive with.
class DatabaseManager : public Element {
 public:
  static inline Weak<DatabaseManager> instance;

  Weak<SqliteManager> sqlManager;
  ResultTablePtr childs;
  ResultTablePtr milestones;
  ResultTablePtr categories;
  ResultTablePtr timeline;
  ResultTablePtr achieved;
  ResultTablePtr heights;
  ResultTablePtr weights;
  ResultTablePtr newHeight;
  std::string latestBabyUpdated = "2";

  // False when the database could not be opened (shipped file missing, working copy
  // unreadable or not a Pebblory database); every load then leaves its cache absent and
  // every write does nothing. The file is left as it is.
  bool IsUsable() const;
  // True when the data service runs and its database is usable: whether a screen may offer
  // to store anything.
  static bool ServiceUsable();
  std::string UnusableReason() const;
  DatabaseHandle::Problem Problem() const;
  // True when everything reads but nothing can be stored (a read-only file or folder).
  bool IsReadOnly() const;
  std::string ReadOnlyReason() const;
  // The working database file.
  std::string DataPath() const;
  // For a file that cannot be used: moves it aside as "game.db.damaged-YYYYMMDD-HHMMSS"
  // beside it (never deletes it), then starts again on a fresh copy of the shipped
  // database. False, with the reason logged, when the file cannot be moved.
  bool StartEmpty();
  // For a file that cannot be used: checks the backup `file`, moves the unusable file aside as
  // StartEmpty does, then restores `file` in its place and opens it. "" when done; else the
  // reason, with the unusable file back where it was.
  std::string RestoreInstead(const std::string& file);

  void UpdateUsualDatabases();
  void UpdateChilds();
  void UpdateMilestones();
  void UpdateCategories();
  void UpdateTimeline();
  void UpdateAchieved(const std::string& baby);
  void UpdateLatestBabyAchieved();

  void AddChild(const std::string& name, const std::string& birthDate, const std::string& sex,
                const std::string& height, const std::string& weight, const std::string& photo_path, int& lastID);
  void AddFirstHeightWeight(const std::string& birthDate, const std::string& height, const std::string& weight, int id);
  // The add-child save: the child and its first height and weight in one transaction, so
  // that an interruption leaves all of it or none. DatabaseError when it cannot be stored.
  void AddChildWithFirstMeasurements(const std::string& name, const std::string& birthDate, const std::string& sex,
                                     const std::string& height, const std::string& weight,
                                     const std::string& photo_path, int& lastID);
  void RemoveBaby(const std::string& baby_id);
  void UpdateHeights();
  void UpdateWeights();
  void UpdateHeightFromInput(const std::string& param);
  void UpdateWeightFromInput(const std::string& param);
  void AddAchievement(const std::string& dev_milestone, const std::string& baby, const std::string& achieved,
                      const std::string& date_achieved);
  void RemoveAchievement(const std::string& dev_milestone, const std::string& baby);
  // The stored marks of one milestone for one child, as RemoveAchievement would delete them.
  ResultTablePtr AchievementRows(const std::string& dev_milestone, const std::string& baby);
  // Stores rows read by AchievementRows again, values as they were, in one transaction.
  void RestoreAchievements(const ResultTable& rows);

  // A child's measurements of one kind, to list and correct; its profile beyond "baby_data".
  // Both raise std::logic_error without a statement builder.
  MeasurementList Measurements(int32_t child, const MeasureKind& kind);
  ChildProfile Profile(int32_t child);
  // Writes a checked one-file copy of the stored data to `target`: "" when done, else why not.
  std::string BackUpTo(const std::string& target);
  // Replaces the stored data with the backup `file` after checking it, keeping the current data
  // as the backup `keepAs` first, then reloads every cache. "" when done; else the sentence
  // to show, and the stored data is as it was.
  std::string RestoreFrom(const std::string& file, const std::string& keepAs);

  // A decimal integer ("-"? digits, within 32 bits); std::invalid_argument naming `what`
  // otherwise.
  static int32_t ParseId(std::string_view text, std::string_view what);

 protected:
  void OnCreate() override;

 private:
  SqliteManager& Sql();
  // Renames the working file (and a journal beside it, which belongs to it alone) to
  // "<file>.damaged-YYYYMMDD-HHMMSS"; `aside` is "" when there was no file. With `linkOnly`
  // the file also stays under its own name until something replaces it (a hard link, where
  // the folder allows one). "" or why not.
  std::string MoveAside(const std::string& path, std::string& aside, bool linkOnly = false);
  double ParseNumber(const std::string& text, std::string_view what) const;
  void StoreMeasurement(const char* table, const char* column, ResultTablePtr& cache);
  void UpdateChildValue(const char* column, const std::string& param);
};
