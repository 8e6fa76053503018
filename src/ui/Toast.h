// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

class Button;
class Node;
class Text;

// A short message at the bottom of the screen, over everything else, that goes away by
// itself: a run-long service, so a result that arrives while screens change still shows.
// One message at a time; a new one replaces the one showing. A message with an action
// (such as Undo) belongs to the screen it was shown on and goes when that screen does.
class Toast : public PersistentSingleton<Toast> {
 public:
  static constexpr float kSeconds = 3.0f;
  static constexpr float kActionSeconds = 5.0f;

  Weak<Node> panel;  // shown while a message is up
  Weak<Text> message;
  Weak<Button> action;  // shown only with an action
  Weak<Text> actionLabel;
  float actionWidth = 0.0f;  // what the message gives up beside a shown action

  void Show(const std::string& text, float seconds = kSeconds);
  // Tapping the action runs `onAction` once and closes the message.
  void ShowWithAction(const std::string& text, const std::string& actionText, std::function<void()> onAction,
                      float seconds = kActionSeconds);
  void Hide();
  bool IsShowing() const;
  const std::string& Current() const { return text_; }

  // Shows `text` on the registered toast, when there is one.
  static void Post(const std::string& text);
  // Closes the registered toast when it still offers the action it was given under `owner`.
  static void Withdraw(const void* owner);
  // Like ShowWithAction on the registered toast; `owner` names who may Withdraw it.
  static void PostWithAction(const void* owner, const std::string& text, const std::string& actionText,
                             std::function<void()> onAction);

  // The action's button calls this.
  void RunAction();

 protected:
  void OnRegistered() override;
  // Keeps a showing message above a screen loaded after it, and drops an action whose screen
  // is gone.
  void OnLateFrame() override;

 private:
  void Open(const std::string& text, float seconds);
  Routine CloseAfter(float seconds, int shown);
  Routine Fix();
  void KeepOnTop();
  void Close();
  void SetActionShown(bool shown);

  std::string text_;
  std::function<void()> onAction_;
  const void* owner_ = nullptr;
  int shown_ = 0;  // counts the messages shown, so a close belongs to one
  bool fixing_ = false;
  bool actionShown_ = false;  // the message is built at its full width
  std::string screen_;        // the screen an action belongs to
};
