// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/platform/LocalDateTime.h"
#include "growth/GrowthStandard.h"

class Node;
class Text;

// Writes the open child's report (the child of the preference "loadId") and opens it in the
// desktop's viewer. The growth charts are built by `chartBuilder`, the screen's own chart,
// out of sight for a few frames so that they lay themselves out, then drawn onto the pages.
class ReportMaker : public Element {
 public:
  static inline Weak<ReportMaker> instance;

  // Builds the chart of one measure under `parent`, as the growth screen shows it.
  std::function<Node&(Node& parent, GrowthMeasure measure)> chartBuilder;
  // Says where the report went, or that it failed.
  Weak<Text> status;
  // Open the written file with the desktop's viewer (through the browser service).
  bool openWhenDone = true;

  // The tap: writes into the Pebblory documents folder.
  void MakeReport();
  // Writes to `path` (into it, under the child's file name, when it is a folder; "" is the
  // documents folder); the outcome is in Finished() and Problem() a few frames later.
  void MakeReportAt(const std::string& path);

  bool Busy() const { return busy_; }
  bool Finished() const { return finished_; }
  // "" when the last report was written; else why not.
  const std::string& Problem() const { return problem_; }
  const std::string& WrittenTo() const { return writtenTo_; }

  // The default file for a child: pebblory-report-NAME-YYYY-MM-DD.pdf, NAME made safe for a
  // file name (no separators, dots or control characters).
  static std::string FileNameFor(const std::string& childName, const LocalDateTime& day);

 protected:
  void OnCreate() override;

 private:
  Routine Write(std::string path);
  void Finish(const std::string& problem, const std::string& path);

  bool busy_ = false;
  bool finished_ = false;
  std::string problem_;
  std::string writtenTo_;
};
