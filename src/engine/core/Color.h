// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;

  // 0xRRGGBB with an opacity.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    // Each byte is shifted down, masked and divided by 255: 0xFF8000 gives r = 1, g = 128/255
    // (about 0.502), b = 0.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color Lerp(Color from, Color to, float t) {
    // `t` is not clamped: 0 gives `from`, 1 gives `to`, and values outside that range extrapolate
    // past them.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  // Tints channel by channel, alpha included; opaque white leaves the other colour unchanged.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};
