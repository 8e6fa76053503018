// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// A timed routine: a coroutine that pauses with
//   co_await NextFrame();   // resumed in the next frame, after the frame's updates
//   co_await EndOfFrame();  // resumed at the end of this frame, after drawing
//   co_await Seconds(0.5f); // resumed in the first frame at least that long after now
// Started with Element::StartRoutine, which runs its first step at once; it ends with its
// element. An exception escaping a step ends the routine and is written to the debug log.
class Routine {
 public:
  enum class Wait { None, NextFrame, EndOfFrame, Seconds };

  struct promise_type {
    Wait wait = Wait::None;
    float seconds = 0.0f;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine to the world, which destroys it when it ends.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct RoutineAwaiter {
  Routine::Wait wait;
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = wait;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter NextFrame() { return {Routine::Wait::NextFrame}; }
inline RoutineAwaiter EndOfFrame() { return {Routine::Wait::EndOfFrame}; }
inline RoutineAwaiter Seconds(float seconds) { return {Routine::Wait::Seconds, seconds}; }
