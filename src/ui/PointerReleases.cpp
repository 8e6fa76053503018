/*
 * Records where the pointer was released in the current step and passes every event on to the
 * normal routing.
 */
#include "ui/PointerReleases.h"

#include <memory>

#include "engine/core/World.h"

PointerReleases& PointerReleases::Of(World& world) {
  if (auto* recorder = dynamic_cast<PointerReleases*>(world.GetInputHandler())) return *recorder;
  // The focus is read from the old router before the new handler takes its place.
  Element* focused = nullptr;
  if (InputRouter* router = InputRouter::Of(world)) focused = router->Focused();
  auto recorder = std::make_unique<PointerReleases>(world);
  PointerReleases& ref = *recorder;
  world.SetInputHandler(std::move(recorder));
  if (focused) ref.Focus(focused);
  return ref;
}

void PointerReleases::Handle(const InputEvent& event) {
  if (event.type == InputEvent::Type::PointerUp) {
    // Old points are dropped only when a new release arrives, so ThisFrame must compare the step
    // as well.
    if (step_ != world_.StepIndex()) releases_.clear();
    step_ = world_.StepIndex();
    releases_.push_back(event.position);
  }
  InputRouter::Handle(event);
}

std::vector<Vec2> PointerReleases::ThisFrame() const {
  if (step_ != world_.StepIndex()) return {};
  return releases_;
}
