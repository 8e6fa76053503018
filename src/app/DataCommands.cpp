#include "app/DataCommands.h"

#include <filesystem>
#include <iostream>

#include "data/BackupFolder.h"
#include "data/DatabaseBackup.h"
#include "data/OutputFolder.h"
#include "engine/hosts/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "engine/platform/SystemClock.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "pebblory: " << message << "\n";
  return 1;
}

std::string WorkingDatabase(Services& services) { return Files::Join(services.files->DataFolder(), "game.db"); }

int Backup(const CommandLine& flags, Services& services) {
  const std::string database = WorkingDatabase(services);
  if (!std::filesystem::exists(database)) return Fail("there is no stored data to back up at " + database);
  if (std::string problem = DatabaseBackup::Write(database, flags.backup); !problem.empty()) return Fail(problem);
  std::cout << flags.backup << "\n";
  return 0;
}

int Restore(const CommandLine& flags, Services& services) {
  const std::string database = WorkingDatabase(services);
  const BackupFolder folder(flags.outDir.empty() ? OutputFolder::Path() : flags.outDir);
  const std::string keepAs = folder.NewBackupPath(SystemClock().Now());
  if (std::string problem = DatabaseBackup::Restore(flags.restore, database, keepAs); !problem.empty())
    return Fail(problem);
  if (std::filesystem::exists(keepAs)) std::cout << "The data before the restore was kept in " << keepAs << "\n";
  return 0;
}

}  // namespace

bool DataCommands::Wanted(const CommandLine& flags) {
  return !flags.backup.empty() || !flags.restore.empty() || !flags.report.empty();
}

int DataCommands::Run(const CommandLine& flags, Services services) {
  if (!flags.backup.empty()) return Backup(flags, services);
  if (!flags.restore.empty()) return Restore(flags, services);
  return Fail("--report is not ready yet");
}
