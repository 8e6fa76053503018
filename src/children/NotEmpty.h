// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/widgets/Validator.h"

// Valid while the text shows something: more than spaces and invisible characters.
class NotEmpty : public Validator {
 public:
  static constexpr const char* kMessage = "Please enter a name";

  bool IsTextValid(const std::string& text, std::string& message) override;
};
