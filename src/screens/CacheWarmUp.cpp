// SPDX-License-Identifier: Apache-2.0
#include "screens/CacheWarmUp.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Theme.h"
#include "screens/GrowthScreen.h"
#include "ui/AppTheme.h"

namespace {

// Every letter either language writes, the digits and the signs the screens use (a sign the
// font lacks is looked for in the others once, which takes milliseconds), in pieces
// short enough to fit the scratch canvas at the largest size (glyphs off it are not drawn).
const char* const kSamples[] = {"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ",   "abcdefg",  "hijklmn",
                                "opqrstu", "vwxyz",   "0123456", "789.,:;", "%/()-+!?", "'\"&*#@",
                                "ĂÂÎȘȚ",   "ăâîșț",   "…–’“”°•", "<>=[]_~", "−—„·‹›«»"};

constexpr float kTextSizes[] = {17, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 44, 48, 56};
// The growth screen's value: figures only, and too large for the pieces above.
constexpr float kValueSize = 72;
const char* const kValueSamples[] = {"01234", "56789", ".,–−"};

struct SpriteUse {
  const char* path;
  float width, height;  // canvas units, as the screens lay them out
  Color tint;
};

// Two placements half a pixel apart on each axis: shadow images are made per place within a
// pixel, and the screens put their cards on whole and on half pixels.
void EachPlacement(Canvas& canvas, float width, float height, auto&& draw) {
  for (float dx : {0.0f, 1.0f})
    for (float dy : {0.0f, 1.0f}) {
      const float top = canvas.Size().y - 8.0f - dy;
      draw(WorldRect{8.0f + dx, top - height, width, height});
    }
}

}  // namespace

void QueueCacheWarmUp(World& world) {
  for (FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold}) {
    for (float size : kTextSizes) {
      world.QueueWarmUp([weight, size](Canvas& canvas) {
        TextLayout layout;
        layout.SetFontSize(size);
        layout.SetWeight(weight);
        for (const char* sample : kSamples) {
          layout.SetText(sample);
          canvas.DrawText(layout, {0.0f, canvas.Size().y}, Theme::textPrimary);
        }
        // An empty field's caret is as tall as its font's line, which takes a look-up of its own.
        layout.SetText("");
        layout.Size();
      });
    }
  }

  world.QueueWarmUp([](Canvas& canvas) {
    TextLayout layout;
    layout.SetFontSize(kValueSize);
    layout.SetWeight(FontWeight::Bold);
    for (const char* sample : kValueSamples) {
      layout.SetText(sample);
      canvas.DrawText(layout, {0.0f, canvas.Size().y}, Theme::textPrimary);
    }
  });

  const Color white = Color::Hex(0xFFFFFF);
  const std::vector<SpriteUse> sprites = {
      // Main: the list's avatars, its delete and settings buttons, the form's calendar.
      {"sprites/girl.svg", 112, 112, white},
      {"sprites/boy.svg", 112, 112, white},
      {"sprites/cross.svg", 36, 36, white},
      {"sprites/gear.svg", 44, 44, white},
      {"sprites/calendar.svg", 48, 48, white},
      // The overview: the header picture, the child's picture, its buttons and choices.
      {"sprites/overview-girl.svg", 720, 480, white},
      {"sprites/overview-boy.svg", 720, 480, white},
      {"sprites/girl.svg", 240, 240, white},
      {"sprites/boy.svg", 240, 240, white},
      {"sprites/back.svg", 44, 44, white},
      {"sprites/pencil.svg", 44, 44, white},
      {"sprites/check.svg", 64, 64, white},
      {"sprites/growth.svg", 64, 64, white},
      // Milestones: the month rows' rings in each area's colour, the entries' pictures and boxes.
      {"sprites/milestones/chevron.svg", 36, 36, white},
      {"sprites/milestones/social.svg", 68, 68, white},
      {"sprites/milestones/language.svg", 68, 68, white},
      {"sprites/milestones/thinking.svg", 68, 68, white},
      {"sprites/milestones/movement.svg", 68, 68, white},
      {"sprites/milestones/box-off.svg", 60, 60, white},
      {"sprites/milestones/box-on.svg", 60, 60, white},
  };
  for (const SpriteUse& s : sprites) {
    world.QueueWarmUp([s](Canvas& canvas) { canvas.DrawSprite(s.path, {0.0f, 0.0f, s.width, s.height}, s.tint); });
  }
  for (Color tint :
       {Theme::divider, Theme::accent, AppTheme::social, AppTheme::language, AppTheme::thinking, AppTheme::movement}) {
    world.QueueWarmUp([tint](Canvas& canvas) {
      canvas.DrawSprite("sprites/milestones/ring-track.svg", {0.0f, 0.0f, 112, 112}, tint);
      canvas.DrawSprite("sprites/milestones/ring.svg", {0.0f, 0.0f, 112, 112}, tint);
    });
  }

  // A shadow's image is drawn once per corner radius, blur and height (or length) below which
  // sides are not kept short: a shape a little longer than its corners stands for every card
  // and pill of that style, and keeps the widened copy small.
  struct ShadowUse {
    float radius;
    float height;  // 0: any height (long enough to be kept short)
    Shadow shadow;
  };
  const ShadowUse shadows[] = {
      {Theme::cornerRadius, 0, Theme::CardShadow()},   // cards
      {Theme::cornerRadius, 56, Theme::CardShadow()},  // a month's pinned header
      {24, 0, Theme::CardShadow()},                    // milestone entries
      {22, 56, Theme::CardShadow()},
      {44, 88, Theme::CardShadow()},   // round buttons and the overview's month cloud
      {56, 112, Theme::PillShadow()},  // pills
      {44, 88, Theme::PillShadow()},
      {36, 72, Theme::PillShadow()},
      {Theme::cornerRadius, 0, Shadow{Color::Hex(0x3C2814, 0.18f), 8.0f, 32.0f}},  // the date picker
  };
  for (const ShadowUse& s : shadows) {
    world.QueueWarmUp([s](Canvas& canvas) {
      const float length = 2 * s.radius + 48;
      // Round buttons are as wide as high: drawn whole, not kept short.
      for (float width : {length, s.height > 0 ? s.height : length}) {
        EachPlacement(canvas, width, s.height > 0 ? s.height : length,
                      [&](const WorldRect& rect) { canvas.DrawShadow(rect, s.radius, s.shadow, true); });
      }
    });
  }
  QueueGrowthWarmUp(world);
}
