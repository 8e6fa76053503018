// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Canvas.h"

// The widgets' shared look: palette, type scale and spacing, in units of the 720-wide canvas.
struct Theme {
  static constexpr Color background = Color::Hex(0xFFF8EE);
  static constexpr Color card = Color::Hex(0xFFFFFF);
  static constexpr Color field = Color::Hex(0xF5EFE7);
  static constexpr Color fieldError = Color::Hex(0xF8C8C4);
  static constexpr Color divider = Color::Hex(0xEDE5DA);
  static constexpr Color textPrimary = Color::Hex(0x2E2A26);
  static constexpr Color textSecondary = Color::Hex(0x7A7169);
  static constexpr Color onAccent = Color::Hex(0xFFFFFF);
  static constexpr Color accent = Color::Hex(0xF29E4C);
  static constexpr Color error = Color::Hex(0xD0574B);
  static constexpr Color dim = Color::Hex(0x2E2A26, 0.45f);
  // The keyboard focus ring: a clear blue that stands out on cream, white and every accent.
  static constexpr Color focusRing = Color::Hex(0x2F6FC4);
  static constexpr float focusRingWidth = 4.0f;
  static constexpr float focusRingGap = 4.0f;

  static constexpr float cornerRadius = 28.0f;
  static constexpr float titleSize = 44.0f;
  static constexpr float headingSize = 34.0f;
  static constexpr float bodySize = 28.0f;
  static constexpr float captionSize = 22.0f;
  static constexpr float margin = 32.0f;
  static constexpr float touchHeight = 88.0f;
  static constexpr float pillPadding = 24.0f;  // at least this between a pill's text and its ends
  static constexpr float fadeSeconds = 0.2f;
  static constexpr float canvasWidth = 720.0f;
  static constexpr float cardWidth = canvasWidth - 2 * margin;  // a card from margin to margin

  static constexpr Shadow CardShadow() { return Shadow{Color::Hex(0x3C2814, 0.10f), 4.0f, 16.0f}; }
  // Under a rounded button, closer than a card's.
  static constexpr Shadow PillShadow() { return Shadow{Color::Hex(0x3C2814, 0.12f), 3.0f, 10.0f}; }
};
