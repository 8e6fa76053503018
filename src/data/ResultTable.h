// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ResultRow.h"

// A query result: the column names as SQLite reports them, and the rows in the order
// SQLite returned them. A query that matches nothing still has its column names.
struct ResultTable {
  std::vector<std::string> Columns;
  std::vector<ResultRowPtr> Rows;
};

// Tables are shared: a reload replaces the pointer, a reader that kept the old one keeps
// the old rows. An empty pointer is "no table" (never loaded, or the database is unusable).
using ResultTablePtr = std::shared_ptr<ResultTable>;
