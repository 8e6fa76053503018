// SPDX-License-Identifier: Apache-2.0
#include "ui/Toast.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void Toast::OnRegistered() {
  if (Button* button = action.Get()) {
    // The click handler holds a weak handle, so a tap after the toast is gone does nothing.
    Weak<Toast> self(this);
    button->AddOnClick([self] {
      if (Toast* toast = self.Get()) toast->RunAction();
    });
  }
  SetActionShown(false);
  Hide();
}

// Clears what an earlier message with an action left behind; otherwise this plain message would
// close on a screen change.
void Toast::Show(const std::string& text, float seconds) {
  onAction_ = nullptr;
  owner_ = nullptr;
  SetActionShown(false);
  Open(text, seconds);
}

void Toast::ShowWithAction(const std::string& text, const std::string& actionText, std::function<void()> onAction,
                           float seconds) {
  onAction_ = std::move(onAction);
  owner_ = nullptr;
  // Remembered so that OnLateFrame can tell when the offer's screen has been left.
  screen_ = GetWorld().CurrentScreen();
  if (::Text* label = actionLabel.Get()) label->SetText(actionText);
  SetActionShown(true);
  Open(text, seconds);
}

void Toast::SetActionShown(bool shown) {
  if (action) action->GetNode().SetActive(shown);
  if (::Text* t = message.Get()) {
    Node& node = t->GetNode();
    Rect rect = node.GetRect();
    // The width changes only when the state flips, so repeated calls do not add up: with an
    // actionWidth of 120, a message 600 wide goes to 480 when the action is shown, stays there on
    // a second such call, and returns to 600.
    const float wide = shown == actionShown_ ? rect.size.x : rect.size.x + (shown ? -actionWidth : actionWidth);
    rect.size.x = wide;
    node.SetRect(rect);
  }
  actionShown_ = shown;
}

void Toast::Open(const std::string& text, float seconds) {
  text_ = text;
  if (::Text* t = message.Get()) t->SetText(text);
  if (panel) panel->SetActive(true);
  KeepOnTop();
  // Raising the count disarms the routines of earlier messages: they wake with an older number and
  // leave this one open.
  StartRoutine(CloseAfter(seconds, ++shown_));
  GetWorld().MarkDirty();
}

Routine Toast::CloseAfter(float seconds, int shown) {
  co_await Seconds(seconds);
  if (shown == shown_) Close();  // not a later message
}

// Only looks here and leaves the change to Fix; fixing_ keeps a second Fix from starting while one
// is pending.
void Toast::OnLateFrame() {
  if (!IsShowing() || fixing_) return;
  const bool screenGone = onAction_ && GetWorld().CurrentScreen() != screen_;
  const Node& node = GetNode();
  const bool buried = node.Parent() && node.SiblingIndex() + 1 != static_cast<int>(node.Parent()->ChildCount());
  if (!screenGone && !buried) return;
  fixing_ = true;
  StartRoutine(Fix());
}

Routine Toast::Fix() {
  // After the frame's walk of the tree, where moving a node is safe.
  co_await EndOfFrame();
  fixing_ = false;
  // The message may have been closed between the look and the end of the frame, so everything is
  // tested again.
  if (!IsShowing()) co_return;
  if (onAction_ && GetWorld().CurrentScreen() != screen_) {
    Hide();  // an action belongs to the screen it was offered on
    co_return;
  }
  KeepOnTop();
}

void Toast::KeepOnTop() {
  // A screen loaded after the message was shown is built above it.
  Node& node = GetNode();
  if (node.Parent() && node.SiblingIndex() + 1 != static_cast<int>(node.Parent()->ChildCount()))
    node.SetAsLastSibling();
}

void Toast::Hide() {
  ++shown_;  // a pending close is for the message that is going now
  Close();
}

void Toast::Close() {
  text_.clear();
  onAction_ = nullptr;
  owner_ = nullptr;
  if (panel) panel->SetActive(false);
  GetWorld().MarkDirty();
}

// The text counts too: a panel that is active without a message is not a showing toast.
bool Toast::IsShowing() const { return panel && panel->ActiveSelf() && !text_.empty(); }

void Toast::RunAction() {
  // Moved out before Hide, which clears onAction_. Running it last lets the action show a message
  // of its own without having it closed here.
  std::function<void()> run = std::move(onAction_);
  Hide();
  if (run) run();
}

void Toast::Post(const std::string& text) {
  if (Toast* toast = Instance()) toast->Show(text);
}

void Toast::PostWithAction(const void* owner, const std::string& text, const std::string& actionText,
                           std::function<void()> onAction) {
  Toast* toast = Instance();
  if (!toast) return;
  toast->ShowWithAction(text, actionText, std::move(onAction));
  // Set afterwards, because ShowWithAction clears the owner. The pointer is only compared, not
  // followed.
  toast->owner_ = owner;
}

// A message that replaced the owner's has another owner or none, so it stays open. A null owner
// matches nothing.
void Toast::Withdraw(const void* owner) {
  Toast* toast = instance.Get();
  if (toast && owner && toast->owner_ == owner && toast->IsShowing()) toast->Hide();
}
