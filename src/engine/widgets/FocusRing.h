// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Rect.h"

class Canvas;
class Element;

// The ring around the control that holds the keyboard focus. It shows once a key was pressed
// and hides at the next pointer press, as desktop toolkits do; each focusable control draws
// it around its own node.
namespace FocusRing {

// Whether the ring shows on this element now.
bool Shown(const Element& element);
// Draws the ring just outside the rectangle, following its corner radius.
void Draw(Canvas& canvas, const WorldRect& rect, float cornerRadius);
// Draws the ring around the element's node when it shows on it.
void DrawIfShown(Canvas& canvas, const Element& element, float cornerRadius);
// Marks what the ring around the element's node covers as changed, in its world and in the
// cached layers the node lies in: the ring appears, moves or hides there.
void MarkChanged(const Element& element);

}  // namespace FocusRing
