// SPDX-License-Identifier: Apache-2.0
#include "children/Example07LetterValidation.h"

#include "engine/widgets/InputField.h"

// Accepts text made of unaccented Latin letters and spaces. It checks bytes, so a UTF-8 "é" fails,
// as both its bytes lie above the ASCII range.
bool Example07LetterValidation::IsTextValid(const std::string& text, std::string& message) {
  for (unsigned char c : text) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
    if (!letter) {
      message = kMessage;
      return false;
    }
  }
  return true;
}

bool Example07LetterValidation::IsTextValid() {
  // Without a field there is nothing to check, which counts as valid.
  if (!field_) return true;
  std::string message;
  if (IsTextValid(field_->GetText(), message)) return true;
  field_->Validate();
  return false;
}
