// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <fstream>

#include "DataTestSupport.h"
#include "data/DatabaseError.h"
#include "data/DatabaseHandle.h"
#include "engine/platform/RecordingLog.h"

using datatest::TempDir;

namespace {

// A handle on a fresh database file with one table.
struct Fresh {
  // Members are destroyed in reverse order: the handle closes first, then the log it points to
  // goes, and the folder is removed last.
  TempDir dir;
  RecordingLog log;
  std::unique_ptr<DatabaseHandle> db;
  Fresh() {
    sqlite3* raw = nullptr;
    // The file is made through SQLite directly because DatabaseHandle does not create a missing
    // one; this connection is closed before the handle opens the file.
    sqlite3_open((dir / "t.db").c_str(), &raw);
    sqlite3_exec(raw, "CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    db = std::make_unique<DatabaseHandle>(dir / "t.db", &log);
  }
};

TEST(DatabaseHandle, ValuesComeBackByStorageClass) {
  Fresh f;
  ASSERT_TRUE(f.db->IsUsable());
  // One value for each storage class in column order: a negative integer, a real, text beyond
  // ASCII, and a blob with a zero byte that must not cut it short.
  f.db->Execute("INSERT INTO t VALUES (?, ?, ?, ?)", {int32_t{-7}, 50.0, std::string("ă ș ț 👶"), DbBytes{0, 1, 255}});
  // DbValue{} binds NULL, and the columns left out of the insert, s and b, become NULL by default.
  f.db->Execute("INSERT INTO t (i, r) VALUES (?, ?)", {DbValue{}, int32_t{50}});
  auto t = f.db->Query("SELECT * FROM t");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Columns, (std::vector<std::string>{"i", "r", "s", "b"}));
  ASSERT_EQ(t->Rows.size(), 2u);
  const ResultRow& a = *t->Rows[0];
  EXPECT_EQ(a.GetInt("i"), -7);
  EXPECT_EQ(a.GetDouble("r"), 50.0);
  EXPECT_EQ(a.GetString("s"), "ă ș ț 👶");
  EXPECT_EQ(a.GetBytes("b"), (DbBytes{0, 1, 255}));
  const ResultRow& b = *t->Rows[1];
  EXPECT_TRUE(b.IsNull("i"));
  // A whole number in a REAL column is still a REAL value.
  EXPECT_TRUE(std::holds_alternative<double>(b.Get("r")));
  EXPECT_EQ(b.GetDouble("r"), 50.0);
  EXPECT_TRUE(b.IsNull("s"));
}

TEST(DatabaseHandle, TextIsStoredAsValidUtf8) {
  Fresh f;
  // ED A0 80 encodes a surrogate and FF never occurs in UTF-8, so both are invalid. Each bad
  // sequence becomes one replacement character, EF BF BD: the three surrogate bytes give one, not
  // three.
  f.db->Execute("INSERT INTO t (s) VALUES (?)", {std::string("Ana\xED\xA0\x80-\xFF")});
  EXPECT_EQ(f.db->Query("SELECT s FROM t")->Rows.at(0)->GetString("s"), "Ana\xEF\xBF\xBD-\xEF\xBF\xBD");
}

TEST(DatabaseHandle, AMissingColumnReadsNullAndSetChangesOnlyMemory) {
  Fresh f;
  f.db->Execute("INSERT INTO t (i) VALUES (?)", {int32_t{1}});
  auto t = f.db->Query("SELECT i FROM t");
  ResultRowPtr row = t->Rows.at(0);
  // A column the query did not select reads as null rather than raising; Has is the way to tell
  // that it is absent.
  EXPECT_TRUE(row->IsNull("milestone_ro"));
  EXPECT_FALSE(row->Has("milestone_ro"));
  // Reading an integer as text raises; the getters do not convert between these types.
  EXPECT_THROW(row->GetString("i"), std::logic_error);
  auto held = t;  // another holder of the same table sees the change
  // Rows are held by shared pointers, so `held` and `t` see the same row. Set can also add a
  // column the query never returned, and the file still holds 1 afterwards.
  row->Set("i", int32_t{5});
  row->Set("extra", std::string("x"));
  EXPECT_EQ(held->Rows[0]->GetInt("i"), 5);
  EXPECT_EQ(held->Rows[0]->GetString("extra"), "x");
  EXPECT_EQ(f.db->Query("SELECT i FROM t")->Rows[0]->GetInt("i"), 1);
}

TEST(DatabaseHandle, AnEmptySelectionKeepsItsColumnNames) {
  Fresh f;
  auto t = f.db->Query("SELECT * FROM t WHERE i = ?", {int32_t{42}});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Columns, (std::vector<std::string>{"i", "r", "s", "b"}));
  EXPECT_TRUE(t->Rows.empty());
  // An expression without an alias is named by its own text, which is why tests read counts with
  // GetInt("count(*)").
  EXPECT_EQ(f.db->Query("SELECT count(*) FROM t")->Columns, (std::vector<std::string>{"count(*)"}));
}

TEST(DatabaseHandle, AFailingStatementRaisesAndLeavesTheHandleUsable) {
  Fresh f;
  // An unknown table, a syntax error, and two statements in one string. The last must be refused
  // before its first half runs, or table t would be gone by the checks below.
  const char* bad[] = {"SELECT * FROM nowhere", "INSERT INTO t VALUES (", "DROP TABLE t; DROP TABLE t"};
  for (const char* statement : bad) {
    EXPECT_THROW(f.db->Execute(statement), DatabaseError) << statement;
    EXPECT_THROW(f.db->Query(statement), DatabaseError) << statement;
  }
  EXPECT_THROW(f.db->Execute("INSERT INTO t (i) VALUES (?)", {}), DatabaseError);  // a value is missing
  f.db->Execute("CREATE TABLE u (x INTEGER NOT NULL)");
  EXPECT_THROW(f.db->Execute("INSERT INTO u (x) VALUES (?)", {DbValue{}}), DatabaseError);  // constraint
  EXPECT_TRUE(f.db->IsUsable());
  f.db->Execute("INSERT INTO t (i) VALUES (?)", {int32_t{3}});
  EXPECT_EQ(f.db->Query("SELECT i FROM t")->Rows.size(), 1u);
  EXPECT_EQ(f.db->Query("SELECT count(*) FROM sqlite_master WHERE name = 't'")->Rows[0]->GetInt("count(*)"), 1);
}

TEST(DatabaseHandle, ATransactionIsAllOrNothing) {
  Fresh f;
  // The first insert succeeds on its own, so the empty table afterwards shows that it was rolled
  // back; the error still reaches the caller.
  EXPECT_THROW(f.db->Transaction([&] {
    f.db->Execute("INSERT INTO t (i) VALUES (?)", {int32_t{1}});
    f.db->Execute("INSERT INTO nowhere VALUES (1)");
  }),
               DatabaseError);
  EXPECT_TRUE(f.db->Query("SELECT * FROM t")->Rows.empty());
  f.db->Transaction([&] {
    f.db->Execute("INSERT INTO t (i) VALUES (?)", {int32_t{1}});
    // SQLite refuses a BEGIN inside an open transaction, so a nested call has to work within the
    // outer one. Both rows are there once the outer call ends.
    f.db->Transaction([&] { f.db->Execute("INSERT INTO t (i) VALUES (?)", {int32_t{2}}); });
  });
  EXPECT_EQ(f.db->Query("SELECT * FROM t")->Rows.size(), 2u);
}

TEST(DatabaseHandle, WithoutAFileEveryStatementIsRefusedQuietly) {
  TempDir dir;
  RecordingLog log;
  DatabaseHandle db(dir / "none.db", &log);
  EXPECT_FALSE(db.IsUsable());
  EXPECT_FALSE(db.UnusableReason().empty());
  // Unlike a bad statement, which raises DatabaseError, a missing file makes Execute do nothing
  // and Query return null, with a note in the log. Callers therefore have to test IsUsable or the
  // pointer.
  EXPECT_NO_THROW(db.Execute("CREATE TABLE x (a)"));
  EXPECT_EQ(db.Query("SELECT 1"), nullptr);
  EXPECT_TRUE(log.Contains("refused"));
  EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));  // never created
}

TEST(DatabaseHandle, AFileThatIsNotADatabaseIsUnusableAndLeftAlone) {
  TempDir dir;
  const std::string junk = "this is not a database, only some text that is long enough to have a header";
  { std::ofstream(dir / "junk.db", std::ios::binary) << junk; }
  RecordingLog log;
  DatabaseHandle db(dir / "junk.db", &log);
  EXPECT_FALSE(db.IsUsable());
  EXPECT_NE(db.UnusableReason().find("database"), std::string::npos);
  EXPECT_EQ(db.Query("SELECT 1"), nullptr);
  // Comparing the bytes shows that neither opening the file nor the refused query wrote to it.
  EXPECT_EQ(datatest::ReadBytes(dir / "junk.db"), junk);
}

}  // namespace
