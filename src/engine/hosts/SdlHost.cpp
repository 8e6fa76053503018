#include "engine/hosts/SdlHost.h"

#include <SDL.h>

#include <iostream>

#include "engine/core/World.h"
#include "engine/hosts/ScriptRunner.h"

SdlHost::SdlHost(World& world) : world_(world) {}

SdlHost::~SdlHost() {
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool SdlHost::Open(std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow("Pebblory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

void SdlHost::Present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFB, 0xF7, 0xF2));
  SDL_UpdateWindowSurface(window_);
}

int SdlHost::Run(ScriptRunner* script, const std::function<bool()>& stop) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool needFrame = true;
  for (;;) {
    SDL_Event e;
    const bool idle = !needFrame && !world_.HasPendingWork() && !script;
    if (idle ? SDL_WaitEventTimeout(&e, 500) : SDL_PollEvent(&e)) {
      do {
        if (e.type == SDL_QUIT) return 0;
        if (e.type == SDL_WINDOWEVENT) needFrame = true;
      } while (SDL_PollEvent(&e));
    }
    if (world_.QuitRequested()) return world_.ExitCode();
    if (stop && stop()) return 0;
    if (script) {
      auto status = script->Tick();
      if (status == ScriptRunner::Status::Failed) {
        std::cerr << "pebblory: script failed at " << script->Failure() << "\n";
        return 1;
      }
      if (status == ScriptRunner::Status::Done) return 0;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last) / freq);
    last = now;
    if (dt > 0.1f) dt = 0.1f;
    world_.Step(dt);
    Present();
    needFrame = false;
    SDL_Delay(script ? 0 : 16);
  }
}
