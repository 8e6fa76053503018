// SPDX-License-Identifier: Apache-2.0
#include "data/ResultRow.h"

#include <stdexcept>
#include <utility>

namespace {

// Lookups go by name, and a miss yields this long-lived null, so Get can return a reference
// instead of a temporary.
const DbValue kNull{};

// The case numbers follow the order of the alternatives in DbValue and must change with it.
const char* KindName(const DbValue& v) {
  switch (v.index()) {
    case 0:
      return "null";
    case 1:
      return "an integer";
    case 2:
      return "a real";
    case 3:
      return "text";
    default:
      return "a blob";
  }
}

// Nothing is converted: an integer cell read through GetDouble throws, even though the number
// would fit.
template <class T>
const T& Read(const DbValue& v, std::string_view name, const char* wanted) {
  if (const T* t = std::get_if<T>(&v)) return *t;
  throw std::logic_error("column \"" + std::string(name) + "\" holds " + KindName(v) + ", read as " + wanted);
}

}  // namespace

ResultRow::ResultRow(std::shared_ptr<const Names> names, std::vector<DbValue> values)
    : names_(std::move(names)), values_(std::move(values)) {
  // Keeps one value per name, so an index found in the names is valid here too: three names with
  // two values gain a null third.
  values_.resize(names_->size());
}

// Compares case-sensitively, and the first of two equal names wins.
int ResultRow::IndexOf(std::string_view name) const {
  const Names& n = *names_;
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

const DbValue& ResultRow::Get(std::string_view name) const {
  const int i = IndexOf(name);
  return i < 0 ? kNull : values_[static_cast<size_t>(i)];
}

void ResultRow::Set(std::string_view name, DbValue value) {
  const int i = IndexOf(name);
  if (i >= 0) {
    values_[static_cast<size_t>(i)] = std::move(value);
    return;
  }
  // The name list may be shared with other rows, so it is copied before it grows; the others keep
  // their columns.
  auto own = std::make_shared<Names>(*names_);
  own->emplace_back(name);
  names_ = std::move(own);
  values_.push_back(std::move(value));
}

// A missing column reads as null, so it throws here just as a null cell does.
int32_t ResultRow::GetInt(std::string_view name) const { return Read<int32_t>(Get(name), name, "an integer"); }
double ResultRow::GetDouble(std::string_view name) const { return Read<double>(Get(name), name, "a real"); }
const std::string& ResultRow::GetString(std::string_view name) const {
  return Read<std::string>(Get(name), name, "text");
}
const DbBytes& ResultRow::GetBytes(std::string_view name) const { return Read<DbBytes>(Get(name), name, "a blob"); }
