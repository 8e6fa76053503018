// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/BackupFolder.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "i18n/TextKey.h"

class Button;
class Node;
class Text;

// The settings' data controls: export to spreadsheet files, back up, and restore a backup
// from the list of those in the folder. Every outcome is shown in `status`; a restore is
// asked about first and, once done, opens the children list again on the restored data. Data
// that could not be opened is moved aside for the restore rather than kept as a backup.
class DataActions : public Element {
 public:
  // Where the exports and backups go ("" = the Pebblory folder in the user's documents).
  std::string folder;
  Weak<Text> status;
  // The list of backups: its panel, the node rows go under, and how to build one row
  // (its node is named "backup-row-N", N from 0 for the newest).
  Weak<Node> restorePanel;
  Weak<Node> restoreList;
  std::function<Button&(Node& list, int index, const std::string& title, const std::string& detail)> rowBuilder;
  // The question before a restore, and the label that names the backup in it.
  Weak<Node> confirmPanel;
  Weak<Text> confirmText;

  void Export();
  void BackUp();
  // Fills the list with the backups found, newest first, and shows it. A restore from it that
  // fails is said on `sayOn` when given (a list opened from outside the settings), else on
  // `status`.
  void ShowBackups(const Weak<Text>& sayOn = {});
  void Choose(int index);
  void ConfirmRestore();
  void CancelRestore();

  std::string Folder() const;
  const std::vector<BackupFolder::Entry>& Listed() const { return listed_; }

  // The text of `key` with "{1}" replaced by `value`.
  static std::string Compose(TextKey key, const std::string& value);

 private:
  void Show(const std::string& text);
  // When a backup was taken, in the locale's words.
  std::string Stamp(const BackupFolder::Entry& entry) const;

  std::vector<BackupFolder::Entry> listed_;
  Weak<Text> sayOn_;
  int chosen_ = -1;
};
