// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Weak.h"
#include "engine/widgets/Validator.h"

class InputField;

// Valid while the field's text is at most 10 UTF-16 units long.
class Example07LengthValidation : public Validator {
 public:
  static constexpr size_t kMaxLength = 10;
  static constexpr const char* kMessage = "Must be at most 10 characters";

  void Init(InputField& field) { field_ = Weak<InputField>(&field); }
  // Asks about the field's current text; on failure the field shows the message.
  bool IsTextValid();
  bool IsTextValid(const std::string& text, std::string& message) override;

 private:
  Weak<InputField> field_;
};
