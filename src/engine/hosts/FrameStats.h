// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Per-frame timings of a host: what the world's step took apart from drawing, what drawing
// took, what showing the frame took, and how many pixels were redrawn. Written as CSV, one
// line a frame under the header "frame,step_us,draw_us,present_us,pixels"; kept in memory
// too when asked (the frame benchmark reads them).
class FrameStats {
 public:
  struct Sample {
    uint64_t frame = 0;
    double stepUs = 0.0;
    double drawUs = 0.0;
    double presentUs = 0.0;
    uint64_t pixels = 0;
    double TotalUs() const { return stepUs + drawUs + presentUs; }
  };
  static constexpr const char* kHeader = "frame,step_us,draw_us,present_us,pixels";

  // Starts the file with its header; false with a message when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  void KeepSamples(bool keep) { keep_ = keep; }
  void Add(const Sample& sample);
  const std::vector<Sample>& Samples() const { return samples_; }
  void ClearSamples() { samples_.clear(); }

  static double Micros(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
  }

 private:
  std::ofstream out_;
  bool keep_ = false;
  std::vector<Sample> samples_;
};
