// SPDX-License-Identifier: Apache-2.0
#include "screens/ToastView.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/ScreenKit.h"
#include "ui/Toast.h"

using namespace kit;

void BuildToast(Node& toastNode) {
  // The toast's node spans the canvas but has no image of its own; the visible band is a child,
  // which can be shown or hidden without touching the service.
  toastNode.SetRect(Rect::Fill());
  Toast& toast = toastNode.Add<Toast>();
  constexpr float kWidth = Theme::cardWidth;
  constexpr float kHeight = 96.0f;
  constexpr float kActionWidth = 160.0f;
  Node& panel = toastNode.AddChild("toast");
  // The offset is 48 + 96 / 2 = 96 to the band's centre, which leaves its lower edge 48 above the
  // canvas bottom.
  panel.SetRect(Rect::At({0.5f, 0.0f}, {kWidth, kHeight}, {0.0f, 48.0f + kHeight / 2}));
  Image& bg = Panel(panel, Theme::textPrimary, kHeight / 2, true);
  bg.SetRaycastTarget(false);  // taps beside the action reach what lies beneath
  Text& message = Label(panel, "toast-text", TopLeft(36, 0, kWidth - 72, kHeight), "", Theme::bodySize - 2,
                        Theme::onAccent, FontWeight::SemiBold);
  message.SetWrap(true);
  message.SetMaxLines(2);
  message.SetEllipsize(true);
  message.SetRaycastTarget(false);
  // The button keeps 16 free on its right and 12 above and below, so it is 72 high in the 96 high
  // band.
  Button& action = Pill(panel, "undo", TopLeft(kWidth - kActionWidth - 16, 12, kActionWidth, kHeight - 24), "",
                        Theme::textPrimary, Theme::accent, Theme::bodySize);
  WithClickSound(action);
  // The service reaches its view only through these weak handles, so they are set once all the
  // parts exist.
  toast.panel = Weak<Node>(&panel);
  toast.message = Weak<Text>(&message);
  toast.action = Weak<Button>(&action);
  toast.actionLabel = Weak<Text>(&ButtonLabel(action));
  // The button's 160 and its right margin of 16 make 176, the whole strip the action occupies.
  toast.actionWidth = kActionWidth + 16;
}
