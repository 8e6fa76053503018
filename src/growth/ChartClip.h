// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/render/ChildClip.h"

// Keeps a chart's drawing inside its node: reference curves that leave the axes end at the edge.
class ChartClip : public Element, public ChildClip {};
