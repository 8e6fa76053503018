// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/AppDescription.h"

// Upper-cases only ASCII a to z and copies other characters unchanged, so "demo2" gives
// "DEMO2_ASSETS".
std::string AppDescription::AssetsVariable() const {
  std::string v;
  for (char c : name) v += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return v + "_ASSETS";
}
