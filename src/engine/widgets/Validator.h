// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

// Decides whether an input field's text is acceptable; when it is not, `message` says why
// and is shown under the field.
class Validator {
 public:
  virtual ~Validator() = default;
  virtual bool IsTextValid(const std::string& text, std::string& message) = 0;
};
