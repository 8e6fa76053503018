// SPDX-License-Identifier: Apache-2.0
#pragma once

class World;

// Queues the drawing that the screens after the start screen show first: their sprites at the
// sizes they draw them, the shadows of their cards, pills and round buttons, and the fonts and
// glyphs of every text size in each weight. The renderer does it during the start screen's
// wait, so Main, the forms, the overview and the milestones do not pay for it in their first
// frames. The growth screen adds its own (QueueGrowthWarmUp).
void QueueCacheWarmUp(World& world);
