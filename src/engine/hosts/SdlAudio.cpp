// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {
// Loads sounds by name and plays them through SDL_mixer. Loads requested before Start wait in a
// list, which Start works through once the device is open. Without a device open_ stays false, so
// loading fails and Play does nothing.
constexpr int kChannels = 16;
}

SdlAudio::SdlAudio(const Files& files, Log& log) : files_(files), log_(log) {}

void SdlAudio::Start() {
  if (started_) return;
  // Set before the attempt, so a failed start is not repeated and later loads are no longer
  // queued.
  started_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Write(std::string("No audio device, sounds are off: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_.Write(std::string("No audio device, sounds are off: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  for (const auto& [name, path] : waiting_) LoadNow(name, path);
  waiting_.clear();
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops before the chunks are freed, and they are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Load(const std::string& name, const std::string& path) {
  if (!started_) {
    waiting_.emplace_back(name, path);
    // True means only queued here; a later failure shows up in the log.
    return true;
  }
  return LoadNow(name, path);
}

bool SdlAudio::LoadNow(const std::string& name, const std::string& path) {
  if (!open_) return false;
  if (auto it = sounds_.find(name); it != sounds_.end() && it->second.path == path) return true;
  Mix_Chunk* chunk = nullptr;
  if (!path.empty() && path[0] == '/') {
    chunk = Mix_LoadWAV(path.c_str());
  } else {
    AssetRead read = files_.ReadAsset(path);
    if (!read.ok) {
      log_.Write("Cannot load sound " + path + ": " + read.error);
      return false;
    }
    // SDL reads straight from `read`, which must live until the load returns. The final 1 lets the
    // mixer close the stream.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
  }
  if (!chunk) {
    log_.Write("Cannot load sound " + path + ": " + Mix_GetError());
    return false;
  }
  auto [it, added] = sounds_.try_emplace(name);
  if (!added) {
    // The old sound is replaced only after the new one has loaded, and halted first because the
    // mixer may still be reading its chunk.
    Mix_HaltChannel(it->second.channel);
    Mix_FreeChunk(it->second.chunk);
  } else {
    // The new entry is already counted, hence the -1: the first sound gets channel 0, the
    // sixteenth 15, and the seventeenth shares 0.
    it->second.channel = static_cast<int>((sounds_.size() - 1) % kChannels);
  }
  it->second.path = path;
  it->second.chunk = chunk;
  return true;
}

void SdlAudio::Play(const std::string& name) {
  if (!open_) return;
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return;
  // Its own channel: a new play cuts the earlier one and starts from the beginning.
  Mix_HaltChannel(it->second.channel);
  Mix_PlayChannel(it->second.channel, it->second.chunk, 0);
}
