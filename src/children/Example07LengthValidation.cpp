// SPDX-License-Identifier: Apache-2.0
#include "children/Example07LengthValidation.h"

#include "engine/widgets/InputField.h"

namespace {
// UTF-16 units of a UTF-8 text: one per code point, two above U+FFFF (4-byte sequences).
size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}
}  // namespace

bool Example07LengthValidation::IsTextValid(const std::string& text, std::string& message) {
  if (Utf16Length(text) <= kMaxLength) return true;
  message = kMessage;
  return false;
}

bool Example07LengthValidation::IsTextValid() {
  if (!field_) return true;
  // The field runs every validator and shows the first failing message.
  std::string message;
  if (IsTextValid(field_->GetText(), message)) return true;
  field_->Validate();
  return false;
}
