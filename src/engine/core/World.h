// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/ScreenRegistry.h"
#include "engine/core/Weak.h"

struct Services;
class Prefs;
class Log;
class Clock;
class Files;
class Device;
class Audio;
class Browser;
class Numbers;
class Social;
class Renderer;
class Canvas;

// The frame loop. One Step(dt):
//   1. input events are delivered to the input handler;
//   2. OnStart for every active element that has not started;
//   3. OnFrame for every active element, in tree order;
//   4. routines waiting for the next frame or for seconds are resumed;
//   5. OnLateFrame for every active element;
//   6. the frame is drawn, only if something changed;
//   7. routines waiting for the end of the frame are resumed;
//   8. destroyed nodes are freed (OnDestroy), then a requested screen load happens.
// Nodes and elements added during steps 1-7 get their per-frame hooks from the next frame
// on. OnCreate and OnShow are delivered when the call that made or showed them returns.
// An exception escaping any hook, handler or routine step ends only that call: it is
// written to the debug log and the world goes on.
class World {
 public:
  explicit World(Services services, Vec2 canvasSize = {720.0f, 1280.0f});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world most recently made and still alive, whatever order the others ended in; for
  // the app's static look-ups that no element is at hand for.
  static World* Current();

  Node& Root() { return *root_; }
  Vec2 CanvasSize() const { return canvasSize_; }
  void SetCanvasSize(Vec2 size);

  // Screens.
  void RegisterScreen(std::string_view name, ScreenRegistry::Builder builder);
  bool HasScreen(std::string_view name) const { return screens_.Find(name) != nullptr; }
  std::vector<std::string> ScreenNames() const { return screens_.Names(); }
  // Takes effect at the end of the current frame (at once when called outside a frame).
  void LoadScreen(std::string_view name);
  const std::string& CurrentScreen() const { return currentScreen_; }

  void Step(float dt);
  float DeltaTime() const { return dt_; }
  double Time() const { return time_; }
  uint64_t StepIndex() const { return stepIndex_; }

  // Input, delivered in the next Step.
  void PushInput(InputEvent event);
  void SetInputHandler(std::unique_ptr<InputHandler> handler);
  InputHandler* GetInputHandler() const { return input_.get(); }

  // Drawing.
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  // Everything is drawn again at the next frame.
  void MarkDirty() {
    dirty_ = true;
    fullDamage_ = true;
  }
  // Only `area` (canvas units) changed: the next frame redraws just the areas so marked, over
  // the last frame, unless something marks everything.
  void MarkDirty(const WorldRect& area);
  // `node` changed in a way not held to an area (its place, its state, what it shows): as
  // MarkDirty(), unless the node lies in this frame's overlay (see AddOverlay).
  void MarkDirtyBy(const Node& node);
  // The same for a change of `node` held to `area`.
  void MarkDirty(const WorldRect& area, const Node& by);
  // Adds a child of `parent` that, with all it will hold, is put over the picture (a dialog):
  // when nothing else changes this frame but marked areas, the renderer may keep the last
  // frame under it and draw just the overlay over it, and those areas again. It draws
  // everything when the overlay cannot be drawn on its own (something is drawn after it, it
  // lies in a clipping or scrolled node) or was made after this frame's drawing.
  Node& AddOverlay(Node& parent, std::string name);
  bool IsDirty() const { return dirty_; }
  // The content of a clipping viewport moved up, its offset's y going from `from` to `to`,
  // with nothing else of it changed: the renderer may move the pixels it kept of the viewport
  // and draw only what came into sight. A second viewport scrolled in the same frame is drawn
  // again whole.
  void MarkScrolled(Node& viewport, Node& content, float from, float to);
  // What changed since the last drawing, taken (and forgotten) by the renderer. `area` is the
  // union of the changed areas; with `viewport` set, that viewport's content also moved, its
  // offset's y going from `scrolledFrom` at the last drawing to `scrolledTo`.
  struct Damage {
    bool full = true;
    WorldRect area;
    Weak<Node> viewport, content;
    float scrolledFrom = 0.0f, scrolledTo = 0.0f;
    // Put over the last frame, with nothing outside it changed but `area` (`full` is false).
    Weak<Node> overlay;
  };
  Damage TakeDamage();
  uint64_t DrawCount() const { return drawCount_; }
  // Device pixels per canvas unit of the last drawing (1 until something is drawn); for
  // motion that should land on whole pixels.
  float PixelDensity() const { return pixelDensity_; }
  void SetPixelDensity(float density) {
    if (density > 0.0f) pixelDensity_ = density;
  }
  // Drawing done ahead of need, so that what a screen first shows finds the renderer's caches
  // (sprite rasters, shadow images, fonts and glyphs) filled: each task draws onto a small
  // scratch canvas at the frame's pixel density, nothing of it seen. After each drawn frame
  // the renderer runs the oldest tasks for a slice of time.
  using WarmUpTask = std::function<void(Canvas&)>;
  void QueueWarmUp(WarmUpTask task) { warmUps_.push_back(std::move(task)); }
  size_t PendingWarmUps() const { return warmUps_.size() - warmUpsTaken_; }
  // The oldest task not yet run, taken; empty when none is left.
  WarmUpTask TakeWarmUp();
  // A node marked as a cached layer whose image is wanted before it is shown (a hidden chart
  // the parent may switch to): after this frame the renderer draws the image where the node
  // lies, as if it were shown there. With `parts` above 1 it draws a part of the image a call
  // (the node's own elements first, then its children a band of rows at a time), so that a
  // costly image is made over that many frames: the last call finishes it (a change of the
  // layer in between starts it over).
  // Those not taken by the renderer are forgotten.
  struct LayerToPrepare {
    Weak<Node> node;
    int parts = 1;
  };
  void PrepareLayer(Node& node, int parts = 1) { layersToPrepare_.push_back({Weak<Node>(node), parts}); }
  std::vector<LayerToPrepare> TakeLayersToPrepare() { return std::exchange(layersToPrepare_, {}); }
  // True while a routine, a timer or an animation needs frames even if no input comes.
  bool HasPendingWork() const;
  // World seconds after the last step until the world needs its next frame without input:
  // 0 when it needs one at once (input or a screen load waiting, a routine waiting for the
  // next frame, a frame whose updates changed what is drawn), the earliest routine waiting
  // for seconds or timer's wake-up otherwise, infinity when only input can change anything.
  double SecondsToNextFrame() const;
  // A timer that counts frames' time asks for a frame no later than `seconds` from now. The
  // request holds until the next step; a timer asks again each frame it keeps counting.
  void WakeIn(double seconds);

  // Services.
  ::Prefs& Prefs() const;
  ::Log& Log() const;
  ::Clock& Clock() const;
  ::Files& Files() const;
  ::Device& Device() const;
  ::Audio& Audio() const;
  ::Browser& Browser() const;
  ::Numbers& Numbers() const;
  ::Social& Social() const;
  Services& GetServices() const { return *services_; }

  // Runs a call the way hooks run: an escaping exception is logged, then pending
  // OnCreate/OnShow/OnHide hooks are delivered.
  template <class F>
  void Invoke(const Element* element, std::string_view what, F&& call) {
    try {
      call();
    } catch (...) {
      LogException(element, what, std::current_exception());
    }
    FlushActivation();
  }
  // Delivers pending OnCreate/OnShow/OnHide hooks now.
  void FlushActivation();

  template <class T>
  T* FindElement() const {
    return root_->GetInChildren<T>();
  }

  void RequestQuit(int exitCode = 0) {
    quitRequested_ = true;
    exitCode_ = exitCode;
  }
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }

  // Called by nodes and elements.
  void QueueActivation(Node& node);
  void NodeDestroyed() {
    ++pendingDestroyed_;
    // Destroyed before this frame's drawing, it is already left out of it.
    if (phase_ >= kDraw) destroyedAfterDraw_ = true;
  }
  void StartRoutine(Element& owner, Routine routine);
  void StopRoutines(const Element& owner);

 private:
  struct RoutineRecord {
    Weak<Element> owner;
    Routine::Handle handle;
    Routine::Wait wait = Routine::Wait::None;
    uint64_t armedStep = 0;
    int armedPhase = 0;
    double resumeAt = 0.0;
  };
  enum Phase {
    kOutside = 0,
    kInput = 1,
    kStart = 2,
    kFrame = 3,
    kRoutines = 4,
    kLate = 5,
    kDraw = 6,
    kEnd = 7,
    kFree = 8
  };

  void LogException(const Element* element, std::string_view what, std::exception_ptr error);
  void Walk(Node& node, int phase);
  void SyncSubtree(Node& node, bool parentActive);
  void ResumeRoutine(size_t index);
  void ResumeWaiting(bool endOfFrame);
  void CompactRoutines();
  void FreeDestroyed(Node& node);
  void DoLoadScreen();
  void LoadOneScreen();

  std::unique_ptr<Services> services_;
  std::unique_ptr<Node> root_;
  Vec2 canvasSize_;
  ScreenRegistry screens_;
  std::string currentScreen_;
  std::string pendingScreen_;
  bool screenRequested_ = false;
  bool loadingScreen_ = false;

  float dt_ = 0.0f;
  double time_ = 0.0;
  uint64_t stepIndex_ = 0;
  int phase_ = kOutside;

  std::unique_ptr<InputHandler> input_;
  std::vector<InputEvent> inputQueue_;
  std::vector<InputEvent> inputBatch_;

  std::vector<Weak<Node>> activationQueue_;
  bool syncing_ = false;

  std::vector<RoutineRecord> routines_;
  size_t deadRoutines_ = 0;

  size_t pendingDestroyed_ = 0;
  bool destroyedAfterDraw_ = false;
  Renderer* renderer_ = nullptr;
  bool dirty_ = true;
  bool changedByUpdate_ = false;
  double wakeAt_;
  bool fullDamage_ = true;
  WorldRect damage_;
  Weak<Node> scrolledViewport_, scrolledContent_;
  float scrolledFrom_ = 0.0f, scrolledTo_ = 0.0f;
  // Nodes changed since an overlay was put up in ways not held to an area, while they may all
  // lie in it; beyond kChangedNodes, everything is drawn again.
  static constexpr size_t kChangedNodes = 4096;
  std::vector<Weak<Node>> changedNodes_;
  // Areas changed by nodes since an overlay was put up, kept apart from `damage_` until the
  // drawing tells those in it from the rest.
  std::vector<std::pair<Weak<Node>, WorldRect>> changedAreas_;
  Weak<Node> overlay_;
  bool addingOverlay_ = false;
  uint64_t drawCount_ = 0;
  float pixelDensity_ = 1.0f;
  std::vector<WarmUpTask> warmUps_;
  size_t warmUpsTaken_ = 0;
  std::vector<LayerToPrepare> layersToPrepare_;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};
