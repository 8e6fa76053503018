// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

// The registration every run-long service uses. Called on creation: when nothing is
// registered, `self` becomes the instance and its node survives screen loads; when another
// instance is registered, `self`'s node is destroyed and the registered one stays.
// Returns true when `self` is (now) the registered instance.
template <class T>
bool RegisterPersistent(T& self, Weak<T>& instance) {
  if (!instance) {
    instance = Weak<T>(&self);
    self.GetNode().SetPersistent(true);
    return true;
  }
  if (instance.Get() != &self) {
    self.GetNode().Destroy();
    return false;
  }
  self.GetNode().SetPersistent(true);
  return true;
}

// The generic base of a run-long service: derive as `class FacebookPost : public
// PersistentSingleton<FacebookPost>`. A subclass's own OnCreate work goes in OnRegistered,
// which runs only on the registered instance.
template <class T>
class PersistentSingleton : public Element {
 public:
  static inline Weak<T> instance;

  // The registered instance; when none is, the first element of type T in the loaded
  // screens is registered (or nothing when there is none).
  static T* Instance() {
    if (!instance) {
      if (World* world = World::Current())
        if (T* found = world->FindElement<T>()) instance = Weak<T>(found);
    }
    return instance.Get();
  }

 protected:
  void OnCreate() final {
    if (RegisterPersistent(static_cast<T&>(*this), instance)) OnRegistered();
  }
  virtual void OnRegistered() {}
};
