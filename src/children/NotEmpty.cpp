// SPDX-License-Identifier: Apache-2.0
#include "children/NotEmpty.h"

#include "i18n/Utf8.h"

// Refuses text without a visible character; the message is set only on refusal.
bool NotEmpty::IsTextValid(const std::string& text, std::string& message) {
  if (HasVisibleCharacter(text)) return true;
  message = kMessage;
  return false;
}
