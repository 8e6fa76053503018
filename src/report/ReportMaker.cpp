// SPDX-License-Identifier: Apache-2.0
#include "report/ReportMaker.h"

#include <filesystem>

#include "data/DatabaseManager.h"
#include "data/OutputFolder.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "report/ChildRecord.h"
#include "report/ChildReport.h"

namespace {

// A file address for a local path: each byte outside the unreserved set and "/" encoded.
std::string FileAddress(const std::string& path) {
  // Uppercase hex digits, indexed by half a byte at a time.
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

void ReportMaker::OnCreate() { instance = Weak<ReportMaker>(this); }

// Works on bytes, not letters: ASCII letters and digits and all bytes from 0x80 up are kept, and
// each run of anything else becomes a single dash. "Ana M." turns into "Ana-M-" and, after the
// trimming below, "Ana-M". Leading signs leave no dash because nothing precedes them.
std::string ReportMaker::FileNameFor(const std::string& childName, const LocalDateTime& day) {
  std::string safe;
  for (unsigned char c : childName) {
    const bool keep = std::isalnum(c) || c >= 0x80;
    if (keep)
      safe += static_cast<char>(c);
    else if (!safe.empty() && safe.back() != '-')
      safe += '-';
    // One pass adds at most one byte, so the name stops at exactly 48 bytes, which may be in the
    // middle of a letter; the next loop repairs that.
    if (safe.size() >= 48) break;
  }
  // Never end inside a UTF-8 sequence or on a dash.
  while (!safe.empty() && (static_cast<unsigned char>(safe.back()) >= 0x80 || safe.back() == '-')) {
    // Steps back over continuation bytes (10xxxxxx) to the byte that starts the last letter.
    size_t start = safe.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(safe[start]) & 0xC0) == 0x80) --start;
    const unsigned char lead = static_cast<unsigned char>(safe[start]);
    // The lead byte tells how long its sequence must be. A name cut after the C4 of "ă" has 1 byte
    // where 2 are needed, so that byte is dropped; with C4 83 complete, the loop stops and the
    // letter stays.
    const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (safe.back() != '-' && safe.size() - start == need) break;
    safe.erase(safe.back() == '-' ? safe.size() - 1 : start);
  }
  // An empty name, or one made up only of signs, would otherwise leave a gap between the dashes.
  if (safe.empty()) safe = "child";
  return "pebblory-report-" + safe + "-" + ChildRecord::IsoDate(day) + ".pdf";
}

void ReportMaker::MakeReport() { MakeReportAt(""); }

void ReportMaker::MakeReportAt(const std::string& path) {
  // One report at a time: a second call while one is being written is ignored, and its path is
  // dropped.
  if (busy_) return;
  // Both flags are set before the routine starts, since Write can reach Finish without waiting a
  // frame and Finish sets them the other way. Problem() and WrittenTo() keep the previous outcome
  // until then.
  busy_ = true;
  finished_ = false;
  StartRoutine(Write(path));
}

// The common end of every path through Write. An empty `problem` means success; each early return
// has to come through here, or busy_ would stay set and block later reports.
void ReportMaker::Finish(const std::string& problem, const std::string& path) {
  busy_ = false;
  finished_ = true;
  problem_ = problem;
  writtenTo_ = problem.empty() ? path : "";
  World& world = GetWorld();
  if (!problem.empty()) world.Log().Write("Report not written: " + problem);
  if (Text* label = status.Get()) {
    std::string text = LanguageManager::TextOf(problem.empty() ? TextKeys::reportWritten : TextKeys::reportFailed);
    label->SetText(ChildReport::Fill(text, path));
  }
  if (problem.empty() && openWhenDone) world.Browser().Open(FileAddress(path));
}

// The path is taken by value because the routine goes on for several frames after the caller's
// string may be gone.
Routine ReportMaker::Write(std::string path) {
  World& world = GetWorld();
  DatabaseManager* data = DatabaseManager::instance.Get();
  SqliteManager* sql = data ? data->sqlManager.Get() : nullptr;
  if (!sql || !sql->IsUsable()) {
    Finish("the stored data cannot be opened", path);
    co_return;
  }
  // An empty standard stands in when there is no growth service. It is static, so references to it
  // outlast the waits below.
  static const GrowthStandard kNone;
  const GrowthService* growth = GrowthService::instance.Get();
  const LanguageManager* language = LanguageManager::instance.Get();
  const int id = world.Prefs().GetInt("loadId");
  auto children =
      ChildRecord::Load(*sql->sqlDB, growth ? growth->Reference() : kNone, language ? language->languageTag : "", id);
  if (children.empty()) {
    Finish("there is no child with the id " + std::to_string(id), path);
    co_return;
  }
  const ChildRecord child = std::move(children.front());
  const LocalDateTime today = world.Clock().Now();
  // No path, or a folder: the child's own file name, in the documents folder or that one.
  std::error_code ec;
  // The error_code form of is_directory answers false instead of throwing, so a path that does not
  // exist yet is used as the file's own name.
  if (path.empty())
    path = Files::Join(OutputFolder::Path(), FileNameFor(child.name, today));
  else if (std::filesystem::is_directory(path, ec))
    path = Files::Join(path, FileNameFor(child.name, today));

  // The charts are laid out far to the right of the canvas: built and updated like the
  // screen's, never seen on it.
  Weak<Node> holder;
  // These entries hold plain pointers to chart nodes, which are good only while the holder node
  // lives. Without a chartBuilder the list stays empty and the report is written without charts.
  std::vector<ChildReport::Chart> charts;
  if (chartBuilder) {
    Node& h = world.Root().AddChild("report-charts");
    Rect r = Rect::Fill();
    r.offset = {world.CanvasSize().x * 8.0f, 0.0f};
    h.SetRect(r);
    holder = Weak<Node>(&h);
    for (GrowthMeasure m : {GrowthMeasure::Length, GrowthMeasure::Weight}) {
      Node& chart = chartBuilder(h, m);
      const std::string unit = LanguageManager::TextOf(
          m == GrowthMeasure::Length ? (world.Prefs().GetInt("options_metric", 1) == 0 ? TextKeys::in : TextKeys::cm)
                                     : (world.Prefs().GetInt("options_kg", 1) == 0 ? TextKeys::lbs : TextKeys::kg));
      charts.push_back(
          {&chart, world.CanvasSize(),
           LanguageManager::TextOf(m == GrowthMeasure::Length ? TextKeys::growthHeight : TextKeys::growthWeight) +
               " (" + unit + ")"});
    }
    // Gives the charts frames in which to lay themselves out. Other code runs meanwhile and may
    // destroy the holder, hence the weak reference and the check that follows.
    for (int i = 0; i < 3; ++i) co_await NextFrame();
  }
  if (!holder && chartBuilder) {
    Finish("the charts were taken away while the report was written", path);
    co_return;
  }
  ChildReport::Settings settings;
  settings.metricLength = world.Prefs().GetInt("options_metric", 1) != 0;
  settings.metricWeight = world.Prefs().GetInt("options_kg", 1) != 0;
  settings.today = today;
  const std::string problem =
      ChildReport::Write(child, charts, settings, world.Numbers(), world.Files(), world.Log(), path);
  // The charts go only after Write has drawn them, and whether or not it succeeded.
  if (Node* h = holder.Get()) h->Destroy();
  Finish(problem, path);
}
