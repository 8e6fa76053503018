// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/widgets/Validator.h"

// Valid while the text holds something other than spaces.
class NotEmpty : public Validator {
 public:
  static constexpr const char* kMessage = "Please enter a name";

  bool IsTextValid(const std::string& text, std::string& message) override;
};
