// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/FrameStats.h"

#include <cstdio>

// Opens the CSV file, replacing earlier contents, and writes one line for each sample added, while
// samples can also be collected in memory.
bool FrameStats::Open(const std::string& path, std::string& error) {
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) {
    error = "cannot write the frame statistics to " + path;
    return false;
  }
  out_ << kHeader << '\n';
  return true;
}

void FrameStats::Add(const Sample& s) {
  if (keep_) samples_.push_back(s);
  // Keeping samples needs no file, so Add also works without Open.
  if (!out_.is_open()) return;
  char line[128];
  std::snprintf(line, sizeof line, "%llu,%.1f,%.1f,%.1f,%llu\n", static_cast<unsigned long long>(s.frame), s.stepUs,
                s.drawUs, s.presentUs, static_cast<unsigned long long>(s.pixels));
  out_ << line;
}
