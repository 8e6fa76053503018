// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/hosts/WindowLayout.h"

class World;
class ScriptRunner;
class CairoRenderer;
class FrameStats;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

// The desktop window (450x800 points by default, resizable, HiDPI, at most 60 frames a
// second). The canvas is a phone-shaped column (WindowLayout) drawn at the window's pixel
// density, then shown through a streaming texture. Mouse, touch, wheel, keyboard and text
// input become the world's input events; the pointer is a hand over what takes a press. The
// loop sleeps in SDL_WaitEventTimeout until input comes or the world's (or the script's) next
// timed work is due, and each frame advances the world by the time that really passed.
// Closing the window ends Run with exit code 0.
class SdlHost {
 public:
  // `title` is the window's.
  SdlHost(World& world, CairoRenderer& renderer, std::string title);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // The window's size in points when it opens (call before Open).
  void SetWindowSize(int width, int height);
  // Opens the window; false with a message when there is no display.
  bool Open(std::string& error);
  // Adds the automation commands, and `shot` writing into `outDir` what the window shows, to
  // a runner.
  void AddCommands(ScriptRunner& runner, std::string outDir);
  // Each frame's timings go to `stats` (may be null).
  void SetFrameStats(FrameStats* stats) { stats_ = stats; }
  // Runs until the window is closed, the world quits, `stop` returns true, or the script
  // (if any) ends. Returns the exit code: 1 when the script failed (see its Failure()).
  int Run(ScriptRunner* script, const std::function<bool()>& stop);

 private:
  void UpdateLayout();
  void Present(bool upload);
  void UpdateCursor();
  bool WriteWindowPng(const std::string& path, std::string& error) const;
  Vec2 ToCanvas(float windowX, float windowY) const { return layout_.ToCanvas(windowX, windowY); }
  // Returns false when the event asks to quit.
  bool HandleEvent(const SDL_Event& event);

  World& world_;
  CairoRenderer& renderer_;
  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* beam_ = nullptr;
  SDL_Cursor* shownCursor_ = nullptr;
  WindowLayout layout_;
  int windowWidth_ = 450;
  int windowHeight_ = 800;
  bool sizeChosen_ = false;  // --window-size: opened as asked, not fitted to the display
  uint64_t presentedDraw_ = 0;
  bool needPresent_ = true;
  bool audioStarted_ = false;  // the sound device opens after the first frame
  bool textInput_ = false;
  bool videoStarted_ = false;
  FrameStats* stats_ = nullptr;
  bool vsync_ = false;
  uint64_t lastPresent_ = 0;
};
