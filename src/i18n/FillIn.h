// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// A language text with "{0}" replaced by `value` ("{0} percentile" -> "12th percentile"). A
// text without "{0}" gets the value after it, with a blank between when the text is not empty.
std::string FillIn(std::string_view text, std::string_view value);
