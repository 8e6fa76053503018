// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Weak.h"
#include "engine/widgets/Validator.h"

class InputField;

// Valid while the field's text holds only A-Z, a-z and spaces (the empty text is valid).
class Example07LetterValidation : public Validator {
 public:
  static constexpr const char* kMessage = "Must only contain letters";

  void Init(InputField& field) { field_ = Weak<InputField>(&field); }
  // Asks about the field's current text; on failure the field shows the message.
  bool IsTextValid();
  bool IsTextValid(const std::string& text, std::string& message) override;

 private:
  Weak<InputField> field_;
};
