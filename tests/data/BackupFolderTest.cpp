// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/BackupFolder.h"

using datatest::TempDir;

// Checks how backup files are named and found again. A name carries the date and time padded with
// zeros, plus an optional sequence number, and must parse back to the same values. The folder
// listing is then checked on real backups mixed with a damaged file and an unrelated one.
TEST(BackupFolderTest, NamesReadBackAndOtherNamesAreNot) {
  const LocalDateTime t{2026, 3, 9, 7, 5, 2};
  EXPECT_EQ(BackupFolder::FileName(t), "pebblory-backup-2026-03-09-070502.db");
  EXPECT_EQ(BackupFolder::FileName(t, 3), "pebblory-backup-2026-03-09-070502-3.db");
  LocalDateTime read;
  int sequence = 0;
  ASSERT_TRUE(BackupFolder::ParseFileName("pebblory-backup-2026-03-09-070502-3.db", read, sequence));
  EXPECT_EQ(read, t);
  EXPECT_EQ(sequence, 3);
  // Covers an impossible day, hour 25, an unfinished .part file, a missing time, an unrelated name
  // and a suffix that is no number. The suffix -1 is refused too, although -3 is read.
  for (const char* other : {"pebblory-backup-2026-02-30-070502.db", "pebblory-backup-2026-03-09-250502.db",
                            "pebblory-backup-2026-03-09-070502.db.part", "pebblory-backup-2026-03-09-070502-1.db",
                            "pebblory-backup-2026-03-09.db", "game.db", "pebblory-backup-2026-03-09-070502-x.db"})
    EXPECT_FALSE(BackupFolder::ParseFileName(other, read, sequence)) << other;
}

TEST(BackupFolderTest, ListsBackupsNewestFirstWithTheirChildren) {
  TempDir dir;
  datatest::DbApp app(dir.path);
  app.AddChild("Ana, \"Mia\"");
  app.AddChild("Ștefan");
  BackupFolder folder(dir / "backups");
  const LocalDateTime noon{2026, 5, 1, 12, 0, 0};
  const std::string first = folder.NewBackupPath(noon);
  ASSERT_EQ(app.manager->BackUpTo(first), "");
  // Must be asked for after the first backup is written, since it is the existing file that forces
  // a different name.
  const std::string second = folder.NewBackupPath(noon);  // the same second
  EXPECT_NE(second, first);
  ASSERT_EQ(app.manager->BackUpTo(second), "");
  // Written last but dated earliest, so it shows that the list is ordered by the time in the name
  // and not by when a file was made.
  ASSERT_EQ(app.manager->BackUpTo(folder.NewBackupPath({2025, 12, 31, 23, 59, 59})), "");
  std::ofstream(dir / "backups/pebblory-backup-2026-06-01-000000.db") << "not a database";
  std::ofstream(dir / "backups/notes.txt") << "ignored";

  const auto list = folder.List();
  // Three real backups and the damaged one; notes.txt is left out because of its name.
  ASSERT_EQ(list.size(), 4u);
  // The damaged file has the latest date, so it comes first, marked unreadable instead of being
  // dropped.
  EXPECT_FALSE(list[0].readable);
  EXPECT_EQ(list[1].path, second);
  EXPECT_EQ(list[2].path, first);
  EXPECT_EQ(list[3].taken.year, 2025);
  EXPECT_TRUE(list[1].readable);
  // The comma and quotes inside the first name must not split it or be lost.
  EXPECT_EQ(list[1].children, (std::vector<std::string>{"Ana, \"Mia\"", "Ștefan"}));
}
