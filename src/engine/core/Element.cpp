// SPDX-License-Identifier: Apache-2.0
#include "engine/core/Element.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Node.h"
#include "engine/core/World.h"

// Connects an element to its node and, through it, to the world that runs its routines. GetWorld
// and the routine methods follow the node's pointers unchecked, so they need an element attached
// to a node that is in a world. IsActive also accepts an element without a node.
World& Element::GetWorld() const { return *node_->GetWorld(); }

bool Element::IsActive() const { return !destroyed_ && node_ && node_->ActiveInHierarchy(); }

void Element::StartRoutine(Routine routine) { GetWorld().StartRoutine(*this, std::move(routine)); }

void Element::StopAllRoutines() { GetWorld().StopRoutines(*this); }

std::string Element::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the deleter is free; if it fails, the
  // mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
