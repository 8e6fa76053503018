#pragma once

#include <functional>
#include <string>

class World;
class ScriptRunner;
struct SDL_Window;

// The desktop window: runs the world at the display's pace and sleeps while nothing
// changes. Closing the window ends Run with exit code 0.
class SdlHost {
 public:
  explicit SdlHost(World& world);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window; false with a message when there is no display.
  bool Open(std::string& error);
  // Runs until the window is closed, the world quits, `stop` returns true, or the script
  // (if any) ends. Returns the exit code.
  int Run(ScriptRunner* script, const std::function<bool()>& stop);

 private:
  void Present();
  World& world_;
  SDL_Window* window_ = nullptr;
  bool sdlStarted_ = false;
};
