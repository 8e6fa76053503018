// SPDX-License-Identifier: Apache-2.0
#include "engine/core/World.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/platform/Services.h"

namespace {
// The worlds alive, oldest first. A world leaves the list wherever it stands, so worlds may
// end in any order and Current never names one that has gone.
std::vector<World*>& LiveWorlds() {
  // Built on first use, so a world constructed during static initialisation still finds the list
  // ready.
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

World::World(Services services, Vec2 canvasSize)
    : services_(std::make_unique<Services>(std::move(services))),
      root_(new Node("Canvas")),
      canvasSize_(canvasSize),
      wakeAt_(std::numeric_limits<double>::infinity()) {
  root_->world_ = this;
  root_->rect_ = Rect::Fill();
  inputQueue_.reserve(64);
  inputBatch_.reserve(64);
  activationQueue_.reserve(256);
  routines_.reserve(64);
  LiveWorlds().push_back(this);
}

World::~World() {
  // Coroutine frames go first, while the nodes and elements they may refer to still exist. The
  // tree is then freed through FreeDestroyed so that OnHide and OnDestroy run, and the world
  // leaves the live list last, so those hooks still find it there.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  for (auto& c : root_->children_) c->MarkDestroyed();
  FreeDestroyed(*root_);
  root_.reset();
  std::erase(LiveWorlds(), this);
}

// The most recently made world still alive; when it ends, the one made before it becomes current
// again.
World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

::Prefs& World::Prefs() const { return *services_->prefs; }
::Log& World::Log() const { return *services_->log; }
::Clock& World::Clock() const { return *services_->clock; }
::Files& World::Files() const { return *services_->files; }
::Device& World::Device() const { return *services_->device; }
::Audio& World::Audio() const { return *services_->audio; }
::Browser& World::Browser() const { return *services_->browser; }
::Numbers& World::Numbers() const { return *services_->numbers; }
::Social& World::Social() const { return *services_->social; }

void World::SetCanvasSize(Vec2 size) {
  if (canvasSize_ == size) return;
  canvasSize_ = size;
  MarkDirty();
}

void World::MarkDirty(const WorldRect& area) {
  // Set even for an empty area: a frame is still wanted, there is just no area to add.
  dirty_ = true;
  if (fullDamage_ || area.width <= 0.0f || area.height <= 0.0f) return;
  damage_ = Union(damage_, area);
}

void World::MarkScrolled(Node& viewport, Node& content, float from, float to) {
  dirty_ = true;
  if (fullDamage_) return;
  // One viewport and content pair is tracked between drawings. Scrolling the same pair again keeps
  // the first start, so 0 to 10 followed by 10 to 25 is reported as 0 to 25. A second pair falls
  // back to marking its viewport's rectangle.
  if (!scrolledViewport_) {
    scrolledViewport_ = Weak<Node>(viewport);
    scrolledContent_ = Weak<Node>(content);
    scrolledFrom_ = from;
    scrolledTo_ = to;
  } else if (scrolledViewport_.Get() == &viewport && scrolledContent_.Get() == &content) {
    scrolledTo_ = to;
  } else {
    MarkDirty(viewport.GetWorldRect());
  }
}

// Changes are told apart only while an overlay is being put up: any other frame takes them as
// they come, at no cost.
Node& World::AddOverlay(Node& parent, std::string name) {
  // overlay_ cannot name the new node until AddChild returns, so this flag makes changes marked
  // during the call get recorded with their node.
  addingOverlay_ = true;
  Node& overlay = parent.AddChild(std::move(name));
  addingOverlay_ = false;
  overlay_ = Weak<Node>(overlay);
  return overlay;
}

void World::MarkDirty(const WorldRect& area, const Node& by) {
  // Once the list is full, the area is still marked but no longer tied to its node, which keeps
  // the list bounded.
  if ((!overlay_ && !addingOverlay_) || changedAreas_.size() >= kChangedNodes) return MarkDirty(area);
  dirty_ = true;
  if (fullDamage_ || area.width <= 0.0f || area.height <= 0.0f) return;
  changedAreas_.emplace_back(Weak<Node>(const_cast<Node*>(&by)), area);
}

void World::MarkDirtyBy(const Node& node) {
  // Unlike the overload with an area, the fallback here has no rectangle to hold the change to.
  if ((!overlay_ && !addingOverlay_) || changedNodes_.size() >= kChangedNodes) return MarkDirty();
  dirty_ = true;
  if (fullDamage_) return;
  changedNodes_.emplace_back(const_cast<Node*>(&node));
}

// Hands over everything collected since the last call and resets it, so a change is reported once.
// dirty_ is left alone; Step clears it before drawing.
World::Damage World::TakeDamage() {
  Damage d{fullDamage_, damage_, scrolledViewport_, scrolledContent_, scrolledFrom_, scrolledTo_, {}};
  // Made this frame, before its drawing: the last frame is the picture without it. Changes
  // within it are drawn with it; any other change not held to an area, or a scroll, is drawn
  // whole.
  const Node* overlay = overlay_.Get();
  const bool overlaid =
      overlay && overlay->birthStep_ == stepIndex_ && phase_ <= kDraw && overlay->ActiveInHierarchy() && !d.viewport;
  // When `overlaid` is false this is false for every node, so the recorded changes are treated as
  // ordinary ones: a changed node means a full redraw, a changed area joins the damage.
  const auto within = [&](const Node* n) {
    for (; overlaid && n; n = n->Parent())
      if (n == overlay) return true;
    return false;
  };
  for (const Weak<Node>& changed : changedNodes_) {
    // One freed since marked everything when it went.
    if (const Node* n = changed.Get(); n && !within(n)) d.full = true;
  }
  // If a live node in that list lay outside the overlay, d.full is already set and this flag has
  // no effect, so a non-empty list is enough.
  bool inOverlay = !changedNodes_.empty();
  for (const auto& [by, area] : changedAreas_) {
    // An area whose node has been freed counts as outside the overlay and still joins the damage.
    if (within(by.Get())) {
      inOverlay = true;
      continue;
    }
    d.area = Union(d.area, area);
  }
  if (!d.full && overlaid && inOverlay) d.overlay = overlay_;
  changedNodes_.clear();
  changedAreas_.clear();
  overlay_ = nullptr;
  fullDamage_ = false;
  damage_ = {};
  scrolledViewport_ = nullptr;
  scrolledContent_ = nullptr;
  scrolledFrom_ = scrolledTo_ = 0.0f;
  return d;
}

World::WarmUpTask World::TakeWarmUp() {
  // Tasks are taken by index and the vector is emptied only after the last one, so the remaining
  // tasks never shift. An empty task tells the caller that none are left.
  if (warmUpsTaken_ >= warmUps_.size()) return {};
  WarmUpTask task = std::move(warmUps_[warmUpsTaken_++]);
  if (warmUpsTaken_ == warmUps_.size()) {
    warmUps_.clear();
    warmUpsTaken_ = 0;
  }
  return task;
}

void World::RegisterScreen(std::string_view name, ScreenRegistry::Builder builder) {
  screens_.Register(name, std::move(builder));
}

void World::LoadScreen(std::string_view name) {
  // One name is kept, so the last request wins: asking for A and then B before the load runs loads
  // only B.
  pendingScreen_ = std::string(name);
  screenRequested_ = true;
  // Inside a frame, a screen build or a hook delivery the load waits for that to finish.
  if (phase_ == kOutside && !loadingScreen_ && !syncing_) DoLoadScreen();
}

void World::PushInput(InputEvent event) { inputQueue_.push_back(std::move(event)); }

void World::SetInputHandler(std::unique_ptr<InputHandler> handler) { input_ = std::move(handler); }

bool World::HasPendingWork() const { return SecondsToNextFrame() < std::numeric_limits<double>::infinity(); }

double World::SecondsToNextFrame() const {
  // Zero means a frame is wanted now, infinity that nothing is scheduled. dirty_ counts only with
  // a renderer; without one nothing would clear it and frames would be requested endlessly.
  if (screenRequested_ || !inputQueue_.empty() || changedByUpdate_ || (dirty_ && renderer_)) return 0.0;
  double next = wakeAt_;
  for (const RoutineRecord& r : routines_) {
    if (!r.handle) continue;
    // A routine whose owner is gone also needs a frame, because ResumeWaiting is where it gets
    // ended.
    if (!r.owner || r.wait != Routine::Wait::Seconds) return 0.0;
    next = std::min(next, r.resumeAt);
  }
  return std::max(0.0, next - time_);
}

// The earliest request wins: 2 seconds and then 0.5 leaves 0.5. Step resets the time to infinity,
// so repeated wakes must be requested again.
void World::WakeIn(double seconds) { wakeAt_ = std::min(wakeAt_, time_ + std::max(0.0, seconds)); }

void World::QueueActivation(Node& node) { activationQueue_.emplace_back(&node); }

void World::LogException(const Element* element, std::string_view what, std::exception_ptr error) {
  std::string message = "Exception in ";
  message += element ? element->TypeName() : std::string("World");
  message += '.';
  message += what;
  message += ": ";
  try {
    // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach the
    // message.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message += e.what();
  } catch (...) {
    message += "unknown exception";
  }
  Log().Write(message);
}

void World::FlushActivation() {
  // A hook may cause a nested call. It returns here, and nodes queued meanwhile are reached by the
  // running loop, which rereads the size and uses indexes because the queue may reallocate.
  if (syncing_) return;
  syncing_ = true;
  for (size_t i = 0; i < activationQueue_.size(); ++i) {
    Node* node = activationQueue_[i].Get();
    if (!node) continue;
    SyncSubtree(*node, !node->parent_ || node->parent_->ActiveInHierarchy());
  }
  activationQueue_.clear();
  syncing_ = false;
}

// Brings the elements of a subtree in line with its activity: OnCreate once, on first becoming
// active, then OnShow, and OnHide when activity ends. Each flag is set before its hook runs, so a
// change made inside the hook cannot deliver it twice.
void World::SyncSubtree(Node& node, bool parentActive) {
  const bool active = parentActive && node.active_ && !node.destroyed_;
  for (size_t i = 0; i < node.elements_.size(); ++i) {
    Element& e = *node.elements_[i];
    if (e.destroyed_) continue;
    if (active) {
      if (!e.created_) {
        e.created_ = true;
        Invoke(&e, "OnCreate", [&] { e.OnCreate(); });
      }
      // Asked again because OnCreate may have hidden the node or destroyed the element, in which
      // case OnShow must not follow.
      if (!e.shown_ && !e.destroyed_ && node.ActiveInHierarchy()) {
        e.shown_ = true;
        Invoke(&e, "OnShow", [&] { e.OnShow(); });
      }
    } else if (e.shown_) {
      e.shown_ = false;
      Invoke(&e, "OnHide", [&] { e.OnHide(); });
    }
  }
  // The hooks above may have switched this node off, so the children get its state as it stands
  // now.
  const bool childrenActive = active && node.ActiveInHierarchy();
  for (size_t i = 0; i < node.children_.size(); ++i) SyncSubtree(*node.children_[i], childrenActive);
}

void World::Walk(Node& node, int phase) {
  if (!node.active_ || node.destroyed_ || node.culled_) return;
  // A node made in this step waits for the next one, along with its subtree. The root is exempt,
  // since skipping it would skip the whole tree.
  if (node.birthStep_ == stepIndex_ && &node != root_.get()) return;
  for (size_t i = 0; i < node.elements_.size(); ++i) {
    // An earlier element's hook may have switched off or destroyed the node; its remaining
    // elements are then left out.
    if (!node.active_ || node.destroyed_) return;
    Element& e = *node.elements_[i];
    if (e.destroyed_ || !e.shown_ || e.birthStep_ == stepIndex_) continue;
    switch (phase) {
      case kStart:
        if (!e.started_) {
          e.started_ = true;
          Invoke(&e, "OnStart", [&] { e.OnStart(); });
        }
        break;
      case kFrame:
        // The step number stops a second OnFrame if a hook moves nodes and the walk meets this
        // element again. An element not yet started waits for a later start walk.
        if (e.started_ && e.lastFrameStep_ != stepIndex_) {
          e.lastFrameStep_ = stepIndex_;
          Invoke(&e, "OnFrame", [&] { e.OnFrame(); });
        }
        break;
      case kLate:
        if (e.started_ && e.lastLateStep_ != stepIndex_) {
          e.lastLateStep_ = stepIndex_;
          Invoke(&e, "OnLateFrame", [&] { e.OnLateFrame(); });
        }
        break;
      default:
        break;
    }
  }
  for (size_t i = 0; i < node.children_.size(); ++i) Walk(*node.children_[i], phase);
}

void World::StartRoutine(Element& owner, Routine routine) {
  // Ownership of the coroutine passes to this function, so a path that does not store the handle
  // must destroy it.
  Routine::Handle handle = routine.Release();
  if (!handle) return;
  if (owner.destroyed_) {
    handle.destroy();
    return;
  }
  RoutineRecord record;
  record.owner = Weak<Element>(owner);
  record.handle = handle;
  record.armedStep = stepIndex_;
  record.armedPhase = phase_;
  routines_.push_back(std::move(record));
  ResumeRoutine(routines_.size() - 1);
}

void World::StopRoutines(const Element& owner) {
  for (auto& r : routines_) {
    if (r.handle && r.owner.Get() == &owner) {
      r.handle.destroy();
      // The record is emptied, not erased, because a resume pass may be going through the list by
      // index. CompactRoutines removes it later.
      r.handle = {};
      ++deadRoutines_;
    }
  }
}

void World::ResumeRoutine(size_t index) {
  Routine::Handle handle = routines_[index].handle;
  Element* owner = routines_[index].owner.Get();
  auto kill = [&] {
    // The record may have moved if the step started another routine.
    for (auto& r : routines_)
      if (r.handle == handle) {
        r.handle = {};
        break;
      }
    handle.destroy();
    ++deadRoutines_;
  };
  // The owner has gone, so the coroutine is ended without running another step.
  if (!owner) {
    kill();
    return;
  }
  handle.promise().wait = Routine::Wait::None;
  handle.resume();
  if (handle.promise().error) {
    std::exception_ptr error = handle.promise().error;
    kill();
    LogException(owner, "routine", error);
  } else if (handle.done() || !routines_[index].owner) {
    kill();
  } else {
    // Looked up again by index: the step may have started another routine and grown the vector,
    // which would leave an older reference dangling.
    RoutineRecord& r = routines_[index];
    // A step that suspended without naming a wait is resumed in the next frame.
    r.wait = handle.promise().wait == Routine::Wait::None ? Routine::Wait::NextFrame : handle.promise().wait;
    r.armedStep = stepIndex_;
    r.armedPhase = phase_;
    r.resumeAt = time_ + handle.promise().seconds;
  }
  // The step may have changed which nodes are active, so pending hooks are delivered now instead
  // of at the next frame.
  FlushActivation();
}

void World::ResumeWaiting(bool endOfFrame) {
  // Fixed before the loop, so routines started by a resumed step are not visited in this pass;
  // StartRoutine has already run their first step.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRecord& r = routines_[i];
    if (!r.handle) continue;
    bool due = false;
    if (!r.owner) {
      due = true;  // ResumeRoutine ends it
    } else if (endOfFrame) {
      // A wait armed earlier in this frame is due now. One armed during the end phase waits for
      // the next frame, so a loop on EndOfFrame advances once per frame.
      due = r.wait == Routine::Wait::EndOfFrame && (r.armedStep < stepIndex_ || r.armedPhase < kEnd);
    } else if (r.wait == Routine::Wait::NextFrame) {
      // A wait armed during this step, say from OnFrame, holds until the next step.
      due = r.armedStep < stepIndex_;
    } else if (r.wait == Routine::Wait::Seconds) {
      // The small margin absorbs rounding in the summed time: a routine due at 2.5 runs when time_
      // stands at 2.4999995 instead of a frame late.
      due = r.armedStep < stepIndex_ && time_ + 1e-6 >= r.resumeAt;
    }
    if (due) ResumeRoutine(i);
  }
}

void World::CompactRoutines() {
  if (deadRoutines_ == 0) return;
  std::erase_if(routines_, [](const RoutineRecord& r) { return !r.handle; });
  deadRoutines_ = 0;
}

void World::FreeDestroyed(Node& node) {
  auto& children = node.children_;
  // The index moves on only past a child that stays; after a removal the next sibling sits at the
  // same index.
  for (size_t i = 0; i < children.size();) {
    Node& child = *children[i];
    if (!child.destroyed_) {
      FreeDestroyed(child);
      ++i;
      continue;
    }
    // Tell every element of the subtree, then free it in one go.
    std::vector<Element*> dying;
    // Hooks run while the whole subtree still exists: every OnHide comes before the first
    // OnDestroy.
    child.GetAllInChildrenRaw(dying);
    for (Element* e : dying) {
      if (e->shown_) {
        e->shown_ = false;
        Invoke(e, "OnHide", [&] { e->OnHide(); });
      }
    }
    // An element that never had OnCreate gets no OnDestroy.
    for (Element* e : dying)
      if (e->created_) Invoke(e, "OnDestroy", [&] { e->OnDestroy(); });
    // Hooks above may have moved siblings; find the child again before freeing it.
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it != children.end()) children.erase(it);
  }
}

void World::DoLoadScreen() {
  // A nested request only leaves screenRequested_ set; the loop already running picks it up.
  if (loadingScreen_) return;
  loadingScreen_ = true;
  // A screen may ask for another while it is built or shown (a child that no longer exists
  // sends the overview back to Main); that load follows this one. The bound stops two
  // screens that keep sending the user to each other.
  for (int loads = 0; screenRequested_ && loads < 8; ++loads) LoadOneScreen();
  // Drops a request still standing after the eighth load, which would otherwise carry the chain
  // into the next frame.
  screenRequested_ = false;
  loadingScreen_ = false;
}

void World::LoadOneScreen() {
  screenRequested_ = false;
  // Copied because the builder may call LoadScreen and overwrite pendingScreen_.
  const std::string name = pendingScreen_;
  const ScreenRegistry::Builder* builder = screens_.Find(name);
  // An unknown name is logged and the current screen stays, since nothing has been destroyed yet.
  if (!builder) {
    Log().Write("No screen is registered under the name \"" + name + "\"");
    return;
  }
  // The persistent flag is read on the root's direct children only; one set deeper does not keep a
  // branch alive.
  for (auto& c : root_->children_)
    if (!c->persistent_) c->MarkDestroyed();
  FreeDestroyed(*root_);
  pendingDestroyed_ = 0;
  currentScreen_ = name;
  const int previousPhase = phase_;
  phase_ = kFree;
  try {
    (*builder)(*root_);
  } catch (...) {
    // What the builder added before throwing stays in the tree, and currentScreen_ already names
    // this screen.
    LogException(nullptr, "building screen " + name, std::current_exception());
  }
  phase_ = previousPhase;
  MarkDirty();
  FlushActivation();
}

// Runs one frame in a fixed order: pending activation, input, start, frame, routines, late, draw,
// end-of-frame routines, freeing, then a requested screen. The step number advances first because
// births, armed waits and hook stamps are compared with it.
void World::Step(float dt) {
  ++stepIndex_;
  dt_ = dt;
  time_ += dt;
  // This frame uses up earlier wake requests; those made while it runs count for the frames after
  // it.
  wakeAt_ = std::numeric_limits<double>::infinity();
  FlushActivation();

  phase_ = kInput;
  if (!inputQueue_.empty()) {
    // Events pushed while the batch is handled land in the other vector and wait for the next
    // frame, so the loop's iterators stay valid.
    std::swap(inputQueue_, inputBatch_);
    for (const InputEvent& e : inputBatch_) {
      if (input_) Invoke(nullptr, "input", [&] { input_->Handle(e); });
    }
    inputBatch_.clear();
  }

  // A change made by the frame's own updates (not by input or a screen load) is taken as an
  // animation that wants the next frame too.
  const bool dirtyBefore = dirty_;
  dirty_ = false;
  phase_ = kStart;
  Walk(*root_, kStart);
  phase_ = kFrame;
  Walk(*root_, kFrame);
  phase_ = kRoutines;
  ResumeWaiting(false);
  phase_ = kLate;
  Walk(*root_, kLate);
  changedByUpdate_ = dirty_;
  // Changes from before the updates are merged back so they are still drawn, without counting as
  // animation in changedByUpdate_.
  dirty_ = dirty_ || dirtyBefore;

  phase_ = kDraw;
  if (pendingDestroyed_ > 0) MarkDirty();
  if (dirty_ && renderer_) {
    // Cleared before drawing, so a change made during Render stays marked and brings another
    // frame.
    dirty_ = false;
    ++drawCount_;
    try {
      renderer_->Render(*this);
    } catch (...) {
      LogException(nullptr, "draw", std::current_exception());
    }
  }
  // The first drawn frame goes to the screen at once; warming starts after it.
  if (renderer_ && (PendingWarmUps() > 0 || !layersToPrepare_.empty()) && drawCount_ > 1) {
    try {
      renderer_->WarmUp(*this);
    } catch (...) {
      LogException(nullptr, "warm-up", std::current_exception());
    }
  }
  layersToPrepare_.clear();

  phase_ = kEnd;
  ResumeWaiting(true);

  phase_ = kFree;
  if (pendingDestroyed_ > 0) {
    // Reset before freeing, so anything the hooks add to the count is kept for the next frame.
    pendingDestroyed_ = 0;
    FreeDestroyed(*root_);
  }
  // Nodes destroyed once the frame was drawn (by end-of-frame routines, by the hooks of those
  // freed) are still in the picture; those destroyed before were left out of it already.
  if (destroyedAfterDraw_) {
    destroyedAfterDraw_ = false;
    MarkDirty();
  }
  // Both resume passes are over, so records can shift without upsetting an index in use.
  CompactRoutines();
  // The phase is still kFree here, so a LoadScreen call made by a builder or hook only records its
  // request instead of starting a load inside this one.
  if (screenRequested_) DoLoadScreen();
  phase_ = kOutside;
}
