// SPDX-License-Identifier: Apache-2.0
#include "growth/CurveColor.h"

#include <string>
#include <variant>

#include "engine/widgets/Theme.h"
#include "ui/AppTheme.h"

Color CurveColor(const ResultRow* child) {
  // A value of another type makes get_if return null, so only stored text can give the girl
  // colour.
  if (child)
    if (const auto* sex = std::get_if<std::string>(&child->Get("sex")); sex && *sex != "M") return AppTheme::girl;
  return AppTheme::boy;
}
