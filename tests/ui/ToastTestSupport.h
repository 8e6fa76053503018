// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Toast.h"

// A toast as the app wires it: a panel with the message and an action button with its label.
inline Toast& AddToast(World& world) {
  Node& node = world.Root().AddChild("Toast");
  Toast& toast = node.Add<Toast>();
  Node& panel = node.AddChild("toast");
  toast.panel = Weak<Node>(&panel);
  toast.message = Weak<Text>(&panel.AddChild("toast-text").Add<Text>());
  Node& undo = panel.AddChild("undo");
  toast.action = Weak<Button>(&undo.Add<Button>());
  toast.actionLabel = Weak<Text>(&undo.AddChild("label").Add<Text>());
  world.FlushActivation();
  return toast;
}
