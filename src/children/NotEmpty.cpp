// SPDX-License-Identifier: Apache-2.0
#include "children/NotEmpty.h"

bool NotEmpty::IsTextValid(const std::string& text, std::string& message) {
  if (text.find_first_not_of(' ') != std::string::npos) return true;
  message = kMessage;
  return false;
}
