// SPDX-License-Identifier: Apache-2.0
#pragma once

// One growth sample: the child's age in whole days when measured, and the value in
// centimetres or kilograms.
struct myPair {
  int age = 0;
  double data = 0.0;
};
