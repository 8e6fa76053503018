// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// A whole number as an ordinal in the language of `languageTag` (the LanguageManager's tag):
// English adds st, nd, rd or th by its rules (1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st,
// 22nd, 101st, 111th); Romanian, which writes "percentila 42", keeps the plain number.
std::string Ordinal(int n, std::string_view languageTag);
