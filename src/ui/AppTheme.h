// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"

// The colours that stand for the app's own subjects, beside the widgets' shared Theme: a
// child's sex and the four areas of development.
struct AppTheme {
  static constexpr Color boy = Color::Hex(0x6FA8DC);
  static constexpr Color girl = Color::Hex(0xF19CBB);
  static constexpr Color social = Color::Hex(0xF28B82);
  static constexpr Color language = Color::Hex(0x7BAFD4);
  static constexpr Color thinking = Color::Hex(0xB39DDB);
  static constexpr Color movement = Color::Hex(0x81C995);
};
