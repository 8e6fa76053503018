#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/widgets/InputRouter.h"

class World;

// The input router that also remembers where the pointer was released in the current
// frame, for elements that react to taps anywhere on the screen.
class PointerReleases : public InputRouter {
 public:
  explicit PointerReleases(World& world) : InputRouter(world), world_(world) {}

  // The world's recorder. When its handler is a plain router, it is replaced by a recorder
  // that keeps the focus; call it outside the input step (from OnStart, for example).
  static PointerReleases& Of(World& world);

  void Handle(const InputEvent& event) override;
  // The release points of the frame being run (empty in a frame without a release).
  std::vector<Vec2> ThisFrame() const;

 private:
  World& world_;
  uint64_t step_ = 0;
  std::vector<Vec2> releases_;
};
