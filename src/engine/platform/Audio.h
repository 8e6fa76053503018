// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

// Short sounds played from their beginning.
class Audio {
 public:
  virtual ~Audio() = default;
  // Loads a sound from a file once under `name`; false (and silence later) when it cannot.
  virtual bool Load(const std::string& name, const std::string& path) = 0;
  // Plays a loaded sound from its beginning, cutting off an earlier play of it.
  virtual void Play(const std::string& name) = 0;
  // The host calls this once its first frame is on screen: a device that is slow to open
  // (probing for sound cards can take a tenth of a second) does not hold back the window.
  virtual void Start() {}
};

// No sound at all, by choice (the headless host): every sound "loads" and plays silence.
class NullAudio : public Audio {
 public:
  bool Load(const std::string&, const std::string&) override { return true; }
  void Play(const std::string&) override {}
};

// Records what was loaded and played, for tests.
class RecordingAudio : public Audio {
 public:
  bool Load(const std::string& name, const std::string& path) override {
    loaded_.push_back(name + "=" + path);
    return true;
  }
  void Play(const std::string& name) override { played_.push_back(name); }
  const std::vector<std::string>& Loaded() const { return loaded_; }
  const std::vector<std::string>& Played() const { return played_; }

 private:
  std::vector<std::string> loaded_;
  std::vector<std::string> played_;
};
