// SPDX-License-Identifier: Apache-2.0
#include "report/DataActions.h"

#include "data/DatabaseManager.h"
#include "data/OutputFolder.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "report/ChildRecord.h"
#include "report/CsvExport.h"
#include "ui/ScreenNames.h"

namespace {

std::string LanguageTag() {
  const LanguageManager* language = LanguageManager::instance.Get();
  return language ? language->languageTag : "";
}

}  // namespace

std::string DataActions::Compose(TextKey key, const std::string& value) {
  std::string text = LanguageManager::TextOf(key);
  if (size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

std::string DataActions::Folder() const { return folder.empty() ? OutputFolder::Path() : folder; }

void DataActions::Show(const std::string& text) {
  // The label handed to ShowBackups comes first, then `status`. With neither there, the message is
  // dropped.
  if (Text* label = sayOn_ ? sayOn_.Get() : status.Get()) {
    label->SetText(text);
    label->GetNode().SetActive(true);
  }
}

std::string DataActions::Stamp(const BackupFolder::Entry& e) const {
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", e.taken.hour, e.taken.minute, e.taken.second);
  return GetWorld().Numbers().Dates().FormatMedium(e.taken.year, e.taken.month, e.taken.day) + " " + time;
}

void DataActions::Export() {
  // Sends the result to `status`; a label kept from an earlier ShowBackups would otherwise still
  // receive it.
  sayOn_ = {};
  DatabaseManager* data = DatabaseManager::instance.Get();
  SqliteManager* sql = data ? data->sqlManager.Get() : nullptr;
  if (!sql || !sql->IsUsable()) {
    Show(LanguageManager::TextOf(TextKeys::exportFailed));
    return;
  }
  // Stands in when there is no growth service, so the export goes ahead without it. It is static
  // because Load takes the standard by reference, and one shared object is enough.
  static const GrowthStandard kNone;
  const GrowthService* growth = GrowthService::instance.Get();
  const auto children = ChildRecord::Load(*sql->sqlDB, growth ? growth->Reference() : kNone, LanguageTag());
  const std::string target = Files::Join(Folder(), CsvExport::FolderName(GetWorld().Clock().Now()));
  if (std::string problem = CsvExport::Write(children, target); !problem.empty()) {
    GetWorld().Log().Write("Export failed: " + problem);
    Show(LanguageManager::TextOf(TextKeys::exportFailed));
    return;
  }
  Show(Compose(TextKeys::exportDone, target));
}

void DataActions::BackUp() {
  sayOn_ = {};
  DatabaseManager* data = DatabaseManager::instance.Get();
  const std::string target = BackupFolder(Folder()).NewBackupPath(GetWorld().Clock().Now());
  // An empty text means success. A missing data service is turned into a text as well, so the one
  // check below covers both failures.
  const std::string problem = data ? data->BackUpTo(target) : "no data service";
  if (!problem.empty()) {
    GetWorld().Log().Write("Backup failed: " + problem);
    Show(LanguageManager::TextOf(TextKeys::backupFailed));
    return;
  }
  Show(Compose(TextKeys::backupDone, target));
}

void DataActions::ShowBackups(const Weak<Text>& sayOn) {
  sayOn_ = sayOn;
  listed_ = BackupFolder(Folder()).List();
  // An index chosen from the previous list could name a different backup in the new one, so the
  // choice is dropped with the list.
  chosen_ = -1;
  Node* list = restoreList.Get();
  if (!list || !rowBuilder) return;
  for (size_t i = 0; i < list->ChildCount(); ++i) list->Child(i).Destroy();
  if (listed_.empty()) {
    rowBuilder(*list, -1, Compose(TextKeys::restoreNone, Folder()), "");
  } else {
    // The rows hold only a weak reference, so a click that comes after this object is gone does
    // nothing. Their index is a position in listed_, which is why the list and its rows have to be
    // replaced together.
    Weak<DataActions> self(this);
    for (size_t i = 0; i < listed_.size(); ++i) {
      const auto& e = listed_[i];
      std::string names;
      for (const std::string& n : e.children) names += (names.empty() ? "" : ", ") + n;
      if (!e.readable) names = LanguageManager::TextOf(TextKeys::restoreUnreadable);
      Button& row = rowBuilder(*list, static_cast<int>(i), Stamp(e), names);
      const int index = static_cast<int>(i);
      row.AddOnClick([self, index] {
        if (self) self->Choose(index);
      });
    }
  }
  if (Node* panel = restorePanel.Get()) panel->SetActive(true);
}

void DataActions::Choose(int index) {
  // Indexes outside the list are ignored, among them the -1 given to the row that says there are
  // no backups.
  if (index < 0 || index >= static_cast<int>(listed_.size())) return;
  chosen_ = index;
  if (Text* text = confirmText.Get()) text->SetText(Compose(TextKeys::restoreAsk, Stamp(listed_[index])));
  if (Node* panel = confirmPanel.Get()) panel->SetActive(true);
}

void DataActions::CancelRestore() {
  chosen_ = -1;
  if (Node* panel = confirmPanel.Get()) panel->SetActive(false);
}

void DataActions::ConfirmRestore() {
  if (Node* panel = confirmPanel.Get()) panel->SetActive(false);
  if (chosen_ < 0 || chosen_ >= static_cast<int>(listed_.size())) return;
  // The entry is copied and the choice cleared before the restore begins, so a second confirmation
  // finds -1 and returns above.
  const BackupFolder::Entry chosen = listed_[chosen_];
  chosen_ = -1;
  DatabaseManager* data = DatabaseManager::instance.Get();
  // Data that cannot be opened is moved aside as it is; data that can is kept as a backup.
  const bool unusable = data && !data->IsUsable();
  // RestoreInstead takes no path for the present data, so the name stays empty in that case.
  // Otherwise the present data goes to a new backup named from the current time, and the log line
  // below tells where it is.
  const std::string keepAs = unusable ? std::string() : BackupFolder(Folder()).NewBackupPath(GetWorld().Clock().Now());
  const std::string problem = !data      ? "no data service"
                              : unusable ? data->RestoreInstead(chosen.path)
                                         : data->RestoreFrom(chosen.path, keepAs);
  // After a refusal the list is closed too, and the message goes through Show, to the label given
  // to ShowBackups if it is still there.
  if (!problem.empty()) {
    GetWorld().Log().Write("Restore refused: " + problem);
    if (Node* panel = restorePanel.Get()) panel->SetActive(false);
    Show(LanguageManager::TextOf(TextKeys::restoreRefused));
    return;
  }
  GetWorld().Log().Write(
      "Restored " + chosen.path +
      (unusable ? "; the data that could not be opened was moved aside" : "; the data before it is in " + keepAs));
  // Reached only after a successful restore: the main screen is loaded again in place of a
  // message.
  GetWorld().LoadScreen(ScreenNames::main);
}
