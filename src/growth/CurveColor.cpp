#include "growth/CurveColor.h"

#include <string>
#include <variant>

#include "engine/widgets/Theme.h"

Color CurveColor(const ResultRow* child) {
  if (child)
    if (const auto* sex = std::get_if<std::string>(&child->Get("sex")); sex && *sex != "M") return Theme::girl;
  return Theme::boy;
}
