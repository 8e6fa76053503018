// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

class Numbers;

// A weight as whole pounds and ounces, the way a parent reads a baby's weight in imperial
// units ("19 lb 10 oz"), beside the decimal pounds the overview shows.
struct PoundsOunces {
  bool negative = false;
  int pounds = 0;
  int ounces = 0;  // 0..15

  // Rounded to the nearest ounce, an exact half to the even ounce as the app rounds; 16
  // ounces carry into the next pound (15.99 oz is 1 lb 0 oz).
  static PoundsOunces FromPounds(double pounds);
  // A stored weight in kg, through the converter's kg to lb factor.
  static PoundsOunces FromKg(float kg);

  // "19 lb 10 oz", with the unit words given and the numbers written by `numbers`.
  std::string Text(const Numbers& numbers, const std::string& lb, const std::string& oz) const;
};
