// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <bit>
#include <cstdint>

// Metric and imperial units. Each conversion is one single-precision multiplication; the
// factors are fixed to the bit so that stored and shown values match across builds. The
// pairs are not exact inverses (inch to cm is 2.5400014, not 2.54).
class UnitConverter {
 public:
  static constexpr float kKgToLb = std::bit_cast<float>(uint32_t{0x400D187E});    // 2.20462
  static constexpr float kLbToKg = std::bit_cast<float>(uint32_t{0x3EE83D36});    // 0.453592
  static constexpr float kCmToInch = std::bit_cast<float>(uint32_t{0x3EC9932D});  // 0.393701
  static constexpr float kInchToCm = std::bit_cast<float>(uint32_t{0x40228F62});  // 2.5400014

  static float ConvertKgToLb(float value) { return value * kKgToLb; }
  static float ConvertLbToKg(float value) { return value * kLbToKg; }
  static float ConvertCmToInch(float value) { return value * kCmToInch; }
  static float ConvertInchToCm(float value) { return value * kInchToCm; }
};
