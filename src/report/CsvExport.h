// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/ChildRecord.h"

// The stored data as spreadsheet files: children.csv, measurements.csv and milestones.csv in
// one folder, UTF-8, ISO dates, values in cm and kg with a dot, quoted as RFC 4180 says
// (CRLF line ends; a field with a comma, quote or line break in quotes, quotes doubled).
class CsvExport {
 public:
  // One field as it goes into a line.
  static std::string Field(std::string_view text);
  // The three files' texts.
  static std::string ChildrenCsv(const std::vector<ChildRecord>& children);
  static std::string MeasurementsCsv(const std::vector<ChildRecord>& children);
  static std::string MilestonesCsv(const std::vector<ChildRecord>& children);

  // Writes the three files into `folder` (made when missing), each whole or not at all.
  // "" when done, else why not.
  static std::string Write(const std::vector<ChildRecord>& children, const std::string& folder);
  // "pebblory-export-YYYY-MM-DD".
  static std::string FolderName(const LocalDateTime& day);
};
