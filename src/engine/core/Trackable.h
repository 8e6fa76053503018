// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>

// Base of everything a Weak<T> can point at. The token is released when the object is
// destroyed (or marked destroyed), which empties every Weak that refers to it.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;

  bool IsAlive() const { return token_ != nullptr; }

 protected:
  void ExpireWeakReferences() { token_.reset(); }

 private:
  template <class T>
  friend class Weak;
  std::shared_ptr<char> token_;
};
