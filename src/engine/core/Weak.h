// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Trackable.h"

// A non-owning reference that reads as empty once its target is destroyed.
// Copying one never allocates.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) : target_(target) {
    // A target already marked destroyed has no token left, so a reference made to it starts out
    // empty.
    if (target) token_ = static_cast<const Trackable*>(target)->token_;
  }
  Weak(T& target) : Weak(&target) {}
  // Goes through Get, so an expired reference converts to an empty one instead of passing on its
  // old pointer.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.Get())) {}

  // The raw pointer is not cleared when the target goes, so the token has to be asked first.
  T* Get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  // Needs a live target, as does the arrow; test the reference before using either.
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Weak(); }

  // Two references whose targets are both gone compare equal, since each reads as null.
  friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> token_;
};
