// SPDX-License-Identifier: Apache-2.0
#include "children/SaveError.h"

#include "data/DatabaseError.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

namespace {

TextKey ReasonKey(const std::exception& error) {
  const auto* db = dynamic_cast<const DatabaseError*>(&error);
  if (!db) return TextKeys::saveReasonOther;
  switch (db->Reason()) {
    case DatabaseError::Kind::DiskFull:
      return TextKeys::saveReasonDiskFull;
    case DatabaseError::Kind::ReadOnly:
      return TextKeys::saveReasonReadOnly;
    case DatabaseError::Kind::Busy:
      return TextKeys::saveReasonBusy;
    case DatabaseError::Kind::Io:
      return TextKeys::saveReasonIo;
    case DatabaseError::Kind::Damaged:
      return TextKeys::saveReasonDamaged;
    case DatabaseError::Kind::Other:
      break;
  }
  return TextKeys::saveReasonOther;
}

std::string Tr(TextKey key) {
  const LanguageManager* language = LanguageManager::instance.Get();
  return language ? language->Get(key.String()) : key.String();
}

}  // namespace

std::string SaveError::Message(const std::exception& error) {
  return Tr(TextKeys::saveFailedBefore) + Tr(ReasonKey(error)) + Tr(TextKeys::saveFailedAfter);
}

void SaveError::Report(World& world, const std::string& what, const std::exception& error, const Weak<Text>& label) {
  world.Log().Write(what + " could not be saved: " + error.what());
  if (!label) return;
  label->SetText(Message(error));
  label->GetNode().SetActive(true);
}

void SaveError::ReportOnScreen(World& world, const std::string& what, const std::exception& error) {
  Node* node = world.Root().Find("save-error");
  Report(world, what, error, node ? Weak<Text>(node->GetInChildren<Text>()) : Weak<Text>());
  if (node) node->SetActive(true);
}

void SaveError::Clear(const Weak<Text>& label) {
  if (label) label->GetNode().SetActive(false);
}
