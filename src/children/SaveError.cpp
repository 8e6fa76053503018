// SPDX-License-Identifier: Apache-2.0
#include "children/SaveError.h"

#include <cerrno>
#include <system_error>

#include "data/DatabaseError.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

namespace {

// Turns a failed save into a log entry and a readable message. ReasonKey maps the exception to a
// reason text, Message wraps it in the translated sentence, and Report logs the details and shows
// the message on a label. ReportOnScreen finds the screen's banner and goes through Report.
TextKey ReasonKey(const std::exception& error) {
  // A file written directly (the preferences) fails with the system's error number.
  if (const auto* system = dynamic_cast<const std::system_error*>(&error);
      system && system->code().category() == std::generic_category()) {
    // These numbers are errno values only in the generic category, hence the test above; system
    // errors of other categories fall through to the general reason.
    switch (system->code().value()) {
      case ENOSPC:
      case EDQUOT:
        return TextKeys::saveReasonDiskFull;
      case EROFS:
      case EACCES:
      case EPERM:
        return TextKeys::saveReasonReadOnly;
      case EIO:
        return TextKeys::saveReasonIo;
      default:
        return TextKeys::saveReasonOther;
    }
  }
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

// Without a language manager the key's own string is shown, so a message still appears.
std::string Tr(TextKey key) {
  const LanguageManager* language = LanguageManager::instance.Get();
  return language ? language->Get(key.String()) : key.String();
}

}  // namespace

std::string SaveError::Message(const std::exception& error) {
  return Tr(TextKeys::saveFailedBefore) + Tr(ReasonKey(error)) + Tr(TextKeys::saveFailedAfter);
}

void SaveError::Report(World& world, const std::string& what, const std::exception& error, const Weak<Text>& label) {
  // Logged before the label is checked, so the details are kept even when nothing can be shown.
  world.Log().Write(what + " could not be saved: " + error.what());
  if (!label) return;
  label->SetText(Message(error));
  label->GetNode().SetActive(true);
}

void SaveError::ReportOnScreen(World& world, const std::string& what, const std::exception& error) {
  // The screen's banner, known by its text: forms and panels have labels of the same name.
  Node* text = world.Root().Find("save-error-text");
  Node* node = text ? text->Parent() : nullptr;
  Report(world, what, error, text ? Weak<Text>(text->Get<Text>()) : Weak<Text>());
  // The banner's parent node is made visible as well, since Report activates only the label's own
  // node.
  if (node) node->SetActive(true);
}

void SaveError::Clear(const Weak<Text>& label) {
  if (label) label->GetNode().SetActive(false);
}
