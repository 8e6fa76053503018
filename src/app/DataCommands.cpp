// SPDX-License-Identifier: Apache-2.0
#include "app/DataCommands.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "children/ChildScreen.h"
#include "data/BackupFolder.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseManager.h"
#include "data/OutputFolder.h"
#include "data/SqliteManager.h"
#include "engine/core/World.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Services.h"
#include "engine/platform/SystemClock.h"
#include "i18n/LanguageManager.h"
#include "report/ReportMaker.h"
#include "ui/ScreenNames.h"

namespace {

// Returns the exit code 1, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::cerr << "pebblory: " << message << "\n";
  return 1;
}

std::string WorkingDatabase(Services& services) {
  return Files::Join(services.files->DataFolder(), SqliteManager::kWorkingFile);
}

int Backup(const CommandLine& flags, Services& services) {
  const std::string database = WorkingDatabase(services);
  // Checked before anything is written, so a data folder that was never used is named in the
  // message.
  if (!std::filesystem::exists(database)) return Fail("there is no stored data to back up at " + database);
  // An empty string from Write means success; any other text is the problem to print.
  if (std::string problem = DatabaseBackup::Write(database, flags.backup); !problem.empty()) return Fail(problem);
  std::cout << flags.backup << "\n";
  return 0;
}

int Restore(const CommandLine& flags, Services& services) {
  const std::string database = WorkingDatabase(services);
  // For a restore, --out names the folder for the copy of the replaced data, not the source of the
  // restore.
  const BackupFolder folder(flags.outDir.empty() ? OutputFolder::Path() : flags.outDir);
  const std::string keepAs = folder.NewBackupPath(SystemClock().Now());
  if (std::string problem = DatabaseBackup::Restore(flags.restore, database, keepAs); !problem.empty())
    return Fail(problem);
  // Looked up on disk instead of assumed, so the line is printed only if a kept copy is there.
  if (std::filesystem::exists(keepAs)) std::cout << "The data before the restore was kept in " << keepAs << "\n";
  return 0;
}

}  // namespace

bool DataCommands::Wanted(const CommandLine& flags) { return !flags.backup.empty() || !flags.restore.empty(); }

// A backup goes first: with both flags given, only the backup runs.
int DataCommands::Run(const CommandLine& flags, Services services) {
  if (!flags.backup.empty()) return Backup(flags, services);
  if (!flags.restore.empty()) return Restore(flags, services);
  return Fail("nothing to do");
}

int DataCommands::RunReport(World& world, HeadlessHost& host, const CommandLine& flags) {
  // Tests `until` before each frame and once more after the last, so a limit of 10 runs at most 10
  // frames and a condition met by the tenth still counts.
  auto steps = [&](int frames, const std::function<bool()>& until) {
    for (int i = 0; i < frames; ++i) {
      if (until()) return true;
      host.StepFrame();
    }
    return until();
  };
  steps(10, [] { return DatabaseManager::instance.Get() != nullptr && LanguageManager::instance.Get() != nullptr; });
  int id = 0;
  try {
    id = DatabaseManager::ParseId(flags.report, "the child id");
  } catch (const std::invalid_argument&) {
    std::cerr << "pebblory: --report needs a child's number, not '" << flags.report << "'\n";
    return 2;
  }
  if (!DatabaseManager::ServiceUsable()) return Fail("the stored data cannot be opened");
  // An unknown id ends here, before the current child or the screen is changed.
  if (!ChildScreen::LoadChild(id)) {
    std::cerr << "pebblory: there is no child with the id " << id << "\n";
    return 2;
  }
  // Set before the load, because screens take their child from "loadId" when they start.
  world.Prefs().SetInt("loadId", id);
  world.LoadScreen(ScreenNames::overview);
  ReportMaker* maker = nullptr;
  // The instance is looked up again after each frame, since the new screen's ReportMaker may not
  // exist yet.
  steps(10, [&] {
    maker = ReportMaker::instance.Get();
    return maker != nullptr;
  });
  if (!maker) return Fail("the child's overview did not open");
  maker->openWhenDone = false;
  maker->MakeReportAt(flags.outDir);
  // The report is made over several frames, so the host is stepped for at most 600 of them.
  // Finished says only that the work ended; Problem, read afterwards, tells whether it failed.
  steps(600, [&] { return maker->Finished(); });
  if (!maker->Finished()) return Fail("the report was not finished");
  if (!maker->Problem().empty()) return Fail(maker->Problem());
  std::cout << maker->WrittenTo() << "\n";
  return 0;
}
