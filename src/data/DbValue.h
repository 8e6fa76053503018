// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One SQLite value, by its storage class: NULL, INTEGER (32-bit), REAL, TEXT (UTF-8), BLOB.
// The same type carries the values bound to a statement's positional parameters.
using DbBytes = std::vector<uint8_t>;
using DbValue = std::variant<std::monostate, int32_t, double, std::string, DbBytes>;
using DbValues = std::vector<DbValue>;

inline bool IsNull(const DbValue& v) { return std::holds_alternative<std::monostate>(v); }
