// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/SdlHost.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/World.h"
#include "engine/hosts/AutomationCommands.h"
#include "engine/hosts/FrameStats.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/Audio.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/PointerTarget.h"

namespace {

// Shows the world in a window and feeds it input. Open creates the window, renderer and cursors
// and computes the layout, so it must succeed before Run. Run then loops: it sleeps until work is
// due, turns events into world input through HandleEvent, ticks the script, steps the world by the
// elapsed time and calls Present when there is something to show. layout_ ties these together:
// UpdateLayout refreshes it on a size or display change, ToCanvas uses it for pointer positions,
// and Present and WriteWindowPng place the image with it.
Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::None;
  }
}

InputEvent Pointer(InputEvent::Type type, Vec2 p) {
  InputEvent e;
  e.type = type;
  e.position = p;
  return e;
}

}  // namespace

SdlHost::SdlHost(World& world, CairoRenderer& renderer, std::string title)
    : world_(world), renderer_(renderer), title_(std::move(title)) {}

// Releases dependents first: the texture belongs to the renderer and the renderer to the window,
// with the video subsystem last. The null checks let it clean up after an Open that stopped
// halfway.
SdlHost::~SdlHost() {
  for (SDL_Cursor* c : {arrow_, hand_, beam_})
    if (c) SDL_FreeCursor(c);
  if (texture_) SDL_DestroyTexture(texture_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
  sizeChosen_ = true;
}

// On failure, whatever was already created stays in the members for the destructor to release.
bool SdlHost::Open(std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the program handles SIGINT and SIGTERM
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // The default size shrinks, keeping its shape, to fit a display shorter than it: a window
  // taller than the screen would hide its top and bottom.
  SDL_Rect usable;
  // With 800 usable points the limit is 720, so the default 450x800 is scaled by 0.9 to 405x720.
  // If the bounds cannot be read, the size is left as it is.
  if (!sizeChosen_ && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
      windowHeight_ > usable.h * 9 / 10) {
    const double fit = usable.h * 0.9 / windowHeight_;
    windowWidth_ = static_cast<int>(windowWidth_ * fit);
    windowHeight_ = static_cast<int>(windowHeight_ * fit);
  }
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth_,
                             windowHeight_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 320);
  // The frame is finished in memory, so showing it is one copy: SDL's software renderer over
  // the window's own framebuffer does that without starting OpenGL (which under a software
  // rasteriser costs most of the start-up time and some 85 MB). SDL_RENDER_DRIVER and
  // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!sdlRenderer_) {
    error = SDL_GetError();
    return false;
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  beam_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
  shownCursor_ = arrow_;
  SDL_RendererInfo info;
  // The software renderer's vsync is only simulated (and not at all under a virtual display).
  vsync_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  // SDL may begin with text input on; stopping it matches textInput_ being false, which Run
  // compares against to decide when to switch.
  SDL_StopTextInput();
  UpdateLayout();
  return true;
}

void SdlHost::AddCommands(ScriptRunner& runner, std::string outDir) {
  AutomationCommands::Add(runner, world_);
  AutomationCommands::AddShot(
      runner,
      [this](const std::string& path, std::string& error) {
        // A shot can be asked for while a change still waits to be drawn, or before the first
        // draw, so the image is brought up to date first.
        if (world_.IsDirty() || renderer_.PixelWidth() == 0) renderer_.Render(world_);
        return WriteWindowPng(path, error);
      },
      std::move(outDir), nullptr);
}

// Rebuilds the window's picture with cairo from the renderer's pixels, using the same offsets as
// Present, rather than reading the window back.
bool SdlHost::WriteWindowPng(const std::string& path, std::string& error) const {
  const int w = renderer_.PixelWidth(), h = renderer_.PixelHeight();
  int pixelWidth = 0, pixelHeight = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth, &pixelHeight);
  if (!renderer_.Pixels() || w <= 0 || h <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
    error = "nothing has been drawn yet";
    return false;
  }
  // What the window shows: the column on the background, at the drawable's pixels.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelWidth, pixelHeight);
  // Wraps the renderer's memory without copying it. cairo asks for a mutable pointer, but the
  // surface serves just as a source here.
  cairo_surface_t* column = cairo_image_surface_create_for_data(const_cast<unsigned char*>(renderer_.Pixels()),
                                                                CAIRO_FORMAT_ARGB32, w, h, renderer_.Stride());
  cairo_t* cr = cairo_create(out);
  const Color bg = renderer_.Background();
  cairo_set_source_rgb(cr, bg.r, bg.g, bg.b);
  cairo_paint(cr);
  cairo_set_source_surface(cr, column, layout_.PixelLeft(w), layout_.PixelTop(h));
  cairo_paint(cr);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(column);
  cairo_surface_destroy(out);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

void SdlHost::UpdateLayout() {
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  int pixelWidth = 0, pixelHeight = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth, &pixelHeight);
  const WindowLayout layout(windowWidth_, windowHeight_, pixelWidth, pixelHeight);
  // A window without area or drawable pixels keeps the last valid layout, so ToCanvas does not
  // divide by zero.
  if (!layout.Valid()) return;
  layout_ = layout;
  world_.SetCanvasSize(layout_.CanvasSize());
  renderer_.SetPixelDensity(layout_.PixelDensity());
  world_.MarkDirty();
}

void SdlHost::UpdateCursor() {
  InputRouter* router = InputRouter::Of(world_);
  Element* hovered = router ? router->Hovered() : nullptr;
  const PointerTarget* target = hovered ? hovered->AsPointerTarget() : nullptr;
  // The arrow shows when no pointer target is hovered, the text beam over a target that takes
  // focus, and the hand over other targets.
  SDL_Cursor* wanted = !target ? arrow_ : target->TakesFocusOnPress() ? beam_ : hand_;
  if (wanted && wanted != shownCursor_) {
    SDL_SetCursor(wanted);
    shownCursor_ = wanted;
  }
}

// Copies the changed pixels into the texture when `upload` is set, then redraws the whole window
// from it. With `upload` false and the size unchanged, it shows the texture's picture again.
void SdlHost::Present(bool upload) {
  const int w = renderer_.PixelWidth(), h = renderer_.PixelHeight();
  if (!renderer_.Pixels() || w <= 0 || h <= 0) return;
  bool whole = false;
  // A new texture starts with undefined content, so the full image is uploaded even when the
  // caller asked for no upload.
  if (!texture_ || w != textureWidth_ || h != textureHeight_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    textureWidth_ = w;
    textureHeight_ = h;
    upload = whole = true;
  }
  if (!texture_) return;
  // Only what was redrawn since the last upload is copied.
  CairoRenderer::PixelRect changed = renderer_.TakeChangedArea();
  if (whole) changed = {0, 0, w, h};
  if (upload && changed.width > 0 && changed.height > 0) {
    const SDL_Rect r{changed.x, changed.y, changed.width, changed.height};
    // First byte of the changed rectangle, at four bytes a pixel: x 10, y 2 with a stride of 2880
    // is 2 * 2880 + 40 = 5800 bytes in.
    const unsigned char* from =
        renderer_.Pixels() + static_cast<size_t>(changed.y) * renderer_.Stride() + changed.x * 4;
    SDL_UpdateTexture(texture_, &r, from, renderer_.Stride());
  }
  // The column at one image pixel per drawable pixel; the background colour beside it.
  const Color bg = renderer_.Background();
  SDL_SetRenderDrawColor(sdlRenderer_, static_cast<Uint8>(std::lround(bg.r * 255)),
                         static_cast<Uint8>(std::lround(bg.g * 255)), static_cast<Uint8>(std::lround(bg.b * 255)), 255);
  SDL_RenderClear(sdlRenderer_);
  const SDL_Rect column{layout_.PixelLeft(w), layout_.PixelTop(h), w, h};
  SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &column);
  if (!vsync_) {
    // Without a display refresh to wait for, frames are shown at most 60 times a second.
    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    // With a counter of 1,000,000 ticks a second the period is 16666; 10000 ticks after the last
    // frame, 6666 remain and the delay truncates to 6 ms. On the first frame lastPresent_ is 0 and
    // there is no wait.
    if (lastPresent_ != 0 && now - lastPresent_ < period)
      SDL_Delay(static_cast<Uint32>((period - (now - lastPresent_)) * 1000 / SDL_GetPerformanceFrequency()));
    lastPresent_ = SDL_GetPerformanceCounter();
  }
  SDL_RenderPresent(sdlRenderer_);
}

bool SdlHost::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      // A new size, or a display of another density: lay the column out again.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        UpdateLayout();
      // Other window events, such as an expose, may have lost the picture, so it is shown again
      // even without a new draw.
      needPresent_ = true;
      break;
    case SDL_MOUSEMOTION:
      // SDL can also report touches as mouse events under this id; they are skipped because the
      // finger cases below already deliver them.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        world_.PushInput(Pointer(InputEvent::Type::PointerMove, ToCanvas(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        world_.PushInput(
            Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                    ToCanvas(e.button.x, e.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      InputEvent w = Pointer(InputEvent::Type::Wheel, ToCanvas(x, y));
      const float notches = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      if (notches == 0.0f) break;  // a sideways touchpad swipe: the lists scroll only up and down
      // SDL counts a turn away from the user as positive, so one such notch becomes -1. A flipped
      // device reports the opposite sign, which is kept.
      w.wheelDelta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? notches : -notches;
      world_.PushInput(std::move(w));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates run from 0 to 1 across the window: 0.5 in a 450-point width is 225.
      const Vec2 p = ToCanvas(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
      const auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                        : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                 : InputEvent::Type::PointerMove;
      InputEvent finger = Pointer(type, p);
      finger.touch = true;
      world_.PushInput(std::move(finger));
      break;
    }
    case SDL_KEYDOWN: {
      InputEvent k;
      k.type = InputEvent::Type::KeyDown;
      k.key = KeyOf(e.key.keysym.sym);
      k.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
      // Keys that KeyOf does not map are dropped; typed characters come through SDL_TEXTINPUT
      // instead.
      if (k.key != Key::None) world_.PushInput(std::move(k));
      break;
    }
    case SDL_TEXTINPUT: {
      InputEvent t;
      t.type = InputEvent::Type::TextInput;
      t.text = e.text.text;
      world_.PushInput(std::move(t));
      break;
    }
    default:
      break;
  }
  return true;
}

// The exits are checked before the step in a fixed order: a close event, the world's quit with its
// own code, `stop`, then the script's result. A quit raised during a step is therefore seen on a
// later pass, after that step had its chance to be presented.
int SdlHost::Run(ScriptRunner* script, const std::function<bool()>& stop) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    // Sleep until input comes or the world's or the script's next timed work is due. The
    // longest sleep is a second, so a stop signal is seen.
    double due = needPresent_ ? 0.0 : world_.SecondsToNextFrame();
    if (script) due = std::min(due, script->SecondsToNextFrame());
    // The due times count from the last step, so time already spent comes off: due in 0.5 s with
    // 0.2 s gone waits 0.3 s.
    due -= (SDL_GetPerformanceCounter() - last) / frequency;
    SDL_Event e;
    bool got = false;
    if (due <= 0.0) {
      got = SDL_PollEvent(&e) != 0;
    } else {
      // Rounded up so that 0.4 ms waits 1 ms; rounded down it would be 0 and the loop would spin.
      const int ms = static_cast<int>(std::ceil(std::min(due, 1.0) * 1000.0));
      got = SDL_WaitEventTimeout(&e, ms) != 0;
      // The second ran out with work still further off, so no step is made. `last` is unchanged: a
      // due time of 2.5 s is waited as about 1, 1 and 0.5 s, and the step then gets the whole 2.5
      // s.
      if (!got && due > 1.0) {
        if (stop && stop()) return 0;
        continue;
      }
    }
    while (got) {
      if (!HandleEvent(e)) return 0;
      got = SDL_PollEvent(&e) != 0;
    }
    if (world_.QuitRequested()) return world_.ExitCode();
    if (stop && stop()) return 0;
    if (script) {
      const ScriptRunner::Status status = script->Tick();
      if (status == ScriptRunner::Status::Failed) return 1;
      if (status == ScriptRunner::Status::Done) return 0;
    }
    // The world's time is the time that really passed since the last frame.
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>((now - last) / frequency);
    last = now;
    const uint64_t draws = world_.DrawCount();
    const auto stepStarted = std::chrono::steady_clock::now();
    world_.Step(dt);
    const auto stepEnded = std::chrono::steady_clock::now();

    if (InputRouter* router = InputRouter::Of(world_)) {
      const bool wants = router->WantsTextInput();
      if (wants != textInput_) {
        textInput_ = wants;
        if (wants)
          SDL_StartTextInput();
        else
          SDL_StopTextInput();
      }
    }
    UpdateCursor();
    // Compares with the last draw presented rather than with `draws`, so a draw counted before
    // this step is uploaded too.
    const bool drawn = world_.DrawCount() != presentedDraw_;
    double presentUs = 0.0;
    if (drawn || needPresent_) {
      presentedDraw_ = world_.DrawCount();
      needPresent_ = false;
      const auto presentStarted = std::chrono::steady_clock::now();
      Present(drawn);  // waits for the display's refresh
      presentUs = FrameStats::Micros(presentStarted, std::chrono::steady_clock::now());
      if (!audioStarted_) {
        audioStarted_ = true;
        world_.Audio().Start();  // after the first frame is on screen
      }
    } else if (world_.SecondsToNextFrame() <= 0.0 || (script && script->SecondsToNextFrame() <= 0.0)) {
      SDL_Delay(script ? 1 : 8);  // pending work with nothing to show: do not spin
    }
    if (stats_) {
      FrameStats::Sample sample;
      sample.frame = world_.StepIndex();
      if (world_.DrawCount() != draws) {
        sample.drawUs = renderer_.LastDrawMicros();
        sample.pixels = renderer_.LastDrawnPixels();
      }
      // Drawing time inside the step comes off: a 5000 us step with 3000 us of drawing counts as
      // 2000. The clamp keeps small differences between the two measurements from going negative.
      sample.stepUs = std::max(0.0, FrameStats::Micros(stepStarted, stepEnded) - sample.drawUs);
      sample.presentUs = presentUs;
      stats_->Add(sample);
    }
  }
}
