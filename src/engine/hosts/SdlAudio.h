// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Audio.h"

class Files;
class Log;
struct Mix_Chunk;

// Sounds through SDL2_mixer. The device opens at Start(); sounds loaded before that are read
// then, and a play before it is silent. Without an audio device it writes one line to the log
// and stays silent; it never fails the app.
class SdlAudio : public Audio {
 public:
  SdlAudio(const Files& files, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // `path` is inside the asset folder ("sounds/click.wav") or absolute. A name already loaded
  // from the same path is not read again. Before Start() it is kept for then and true.
  bool Load(const std::string& name, const std::string& path) override;
  void Play(const std::string& name) override;
  void Start() override;
  bool HasDevice() const { return open_; }

 private:
  struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
  };
  const Files& files_;
  Log& log_;
  bool LoadNow(const std::string& name, const std::string& path);

  bool started_ = false;
  bool open_ = false;
  std::vector<std::pair<std::string, std::string>> waiting_;  // loads asked before Start()
  std::map<std::string, Sound> sounds_;
};
