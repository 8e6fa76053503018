// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/platform/LocalDateTime.h"
#include "report/ChildRecord.h"

class Files;
class Log;
class Node;
class Numbers;

// The report for the paediatrician: one child's details, the growth charts against the WHO
// bands, every measurement, and the milestones by month group, on A4 pages with the WHO
// credit, the disclaimer and page numbers in each footer. Texts come from the language
// service in the app's language; values are shown in the chosen units.
class ChildReport {
 public:
  // A chart as the growth screen draws it: its node, laid out in a world of `canvas` size.
  struct Chart {
    const Node* node = nullptr;
    Vec2 canvas;
    std::string title;
  };
  struct Settings {
    bool metricLength = true;
    bool metricWeight = true;
    LocalDateTime today;
  };

  // Writes the report to `path` whole or not at all: "" when done, else why not.
  static std::string Write(const ChildRecord& child, const std::vector<Chart>& charts, const Settings& settings,
                           const Numbers& numbers, const Files& files, Log& log, const std::string& path,
                           int* pages = nullptr);

  // The text of `key`-like templates with "{1}" and "{2}" replaced.
  static std::string Fill(std::string text, const std::string& first, const std::string& second = "");
};
