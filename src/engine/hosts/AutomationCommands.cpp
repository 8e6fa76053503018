// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/AutomationCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Text.h"

namespace {

using Result = ScriptRunner::Result;

// Overlap of two rectangles, with the size held at zero when they are apart or only touch. Spans
// 0..100 and 150..200 give left 150 and right 100, so the width is max(0, -50) = 0. Callers tell
// an empty overlap by its width or height, not by its position.
WorldRect Intersect(const WorldRect& a, const WorldRect& b) {
  const float l = std::max(a.Left(), b.Left()), r = std::min(a.Right(), b.Right());
  const float bo = std::max(a.Bottom(), b.Bottom()), t = std::min(a.Top(), b.Top());
  return {l, bo, std::max(0.0f, r - l), std::max(0.0f, t - bo)};
}

// The whole text must be one finite number: "12px" fails because parsing stops at the p, and
// "inf", "nan" or an overflowing "1e99" fail the isfinite test. Empty text is refused first, since
// strtof would leave `end` on the terminator and it would pass as 0. `out` may be overwritten even
// when this returns false.
bool ParseFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// Canvas units for messages: whole numbers when they are, else one decimal.
std::string Units(float v) {
  char text[32];
  // 0.05 is half of the one decimal printed, so 12.04 and 11.96 both give "12" rather than "12.0",
  // while 12.5 keeps its decimal.
  if (std::fabs(v - std::round(v)) < 0.05f)
    std::snprintf(text, sizeof text, "%ld", std::lround(v));
  else
    std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string CanvasText(const World& world) {
  const Vec2 c = world.CanvasSize();
  return "canvas " + Units(c.x) + " x " + Units(c.y);
}

// The edges count as on the canvas: with a 720 x 1280 canvas both 0,0 and 720,1280 pass.
bool OnCanvas(const World& world, Vec2 p) {
  const Vec2 c = world.CanvasSize();
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= c.x && p.y <= c.y;
}

// Gives for instance "not on screen (at 800,40, canvas 720 x 1280)"; `what` is the wording put
// before the point.
std::string NotOnScreen(const World& world, const char* what, Vec2 p) {
  return "not on screen (" + std::string(what) + " " + Units(p.x) + "," + Units(p.y) + ", " + CanvasText(world) + ")";
}

// A node counts as within itself, and a null node is within nothing.
bool Within(const Node* node, const Node& ancestor) {
  for (; node; node = node->Parent())
    if (node == &ancestor) return true;
  return false;
}

// What a press on the node goes to, as the input router finds it.
const Element* PressTarget(const Node* node) {
  // Goes from the node upwards, so the nearest willing target wins; inactive elements and those
  // refusing presses are passed over. The result is an element rather than a node so that two
  // nodes can be compared for belonging to the same control.
  for (; node; node = node->Parent())
    for (const auto& e : node->Elements())
      if (const PointerTarget* t = e->AsPointerTarget(); t && e->IsActive() && t->AcceptsPress()) return e.get();
  return nullptr;
}

InputEvent Pointer(InputEvent::Type type, Vec2 p) {
  InputEvent e;
  e.type = type;
  e.position = p;
  return e;
}

// A tap: the pointer moves there and presses in one frame, releases in the next.
Result Tap(World& world, Vec2 p) {
  Result r;
  r.frames = 3;
  // The closure runs after this call has returned, so it copies the point but refers to the world,
  // which must still be alive then. The point stays fixed even if the node moves between press and
  // release. Frame 2 pushes nothing and just lets one more frame pass after the release.
  r.eachFrame = [&world, p](int frame) {
    if (frame == 0) {
      world.PushInput(Pointer(InputEvent::Type::PointerMove, p));
      world.PushInput(Pointer(InputEvent::Type::PointerDown, p));
    } else if (frame == 1) {
      world.PushInput(Pointer(InputEvent::Type::PointerUp, p));
    }
  };
  return r;
}

// The match is exact, including case, and `key` is left as it was when the name is unknown.
bool KeyByName(const std::string& name, Key& key) {
  static const std::pair<const char*, Key> keys[] = {
      {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},     {"Delete", Key::Delete}, {"Left", Key::Left},
      {"Right", Key::Right}, {"Up", Key::Up},         {"Down", Key::Down},
      {"Home", Key::Home},   {"End", Key::End},       {"Space", Key::Space}};
  for (const auto& [n, k] : keys)
    if (name == n) {
      key = k;
      return true;
    }
  return false;
}

// Appends matches depth first, a node's own elements before its children's, which is the order
// FindLabel relies on when it reads the list from the end. An inactive or destroyed node cuts off
// its whole subtree.
void CollectLabels(const Node& node, const std::string& text, std::vector<Text*>& out) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  for (const auto& e : node.Elements())
    if (auto* t = dynamic_cast<Text*>(e.get()); t && t->IsAlive() && t->GetText() == text) out.push_back(t);
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectLabels(node.Child(i), text, out);
}

// The node a script means by "#name": the first active one of that name (a screen may hold
// several, in panels not open), else the first of that name at all.
Node* Named(World& world, const std::string& name) {
  Node* first = world.Root().Find(name);
  // No node of that name, or the first one already active: either way the walk below could not
  // give a better answer.
  if (!first || first->ActiveInHierarchy()) return first;
  std::vector<Node*> stack{&world.Root()};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    // Skipping the subtree here means that a node reached by the walk has only active ancestors,
    // so a name match needs no further check.
    if (!node->ActiveSelf() || node->IsDestroyed()) continue;
    if (node->Name() == name) return node;
    // Pushed last to first so that the first child is popped first: children A, B, C go on as C,
    // B, A and are visited in tree order.
    for (size_t i = node->ChildCount(); i-- > 0;) stack.push_back(&node->Child(i));
  }
  // Only inactive nodes bear the name. One is still returned so that Present can tell "exists but
  // is not active" from "no node named".
  return first;
}

// Either "#name" (an active node) or a label text (a visible label); why not, in `why`.
bool Present(World& world, const std::string& what, std::string& why) {
  // A lone "#" is too short to name a node and is looked up as label text.
  if (what.size() > 1 && what[0] == '#') {
    Node* node = Named(world, what.substr(1));
    if (!node) {
      why = "no node named \"" + what.substr(1) + "\"";
      return false;
    }
    if (!node->ActiveInHierarchy()) {
      why = "node \"" + what.substr(1) + "\" exists but is not active";
      return false;
    }
    // The reason is filled in on success too, because expect-not reports it as its failure.
    why = "node \"" + what.substr(1) + "\" is active";
    return true;
  }
  if (AutomationCommands::FindLabel(world, what)) {
    why = "a visible label shows " + ScriptRunner::Quote(what);
    return true;
  }
  why = "no visible label shows " + ScriptRunner::Quote(what);
  return false;
}

// Finds the node a script names: "#name" (an active node) or a label text (a visible label).
Node* Target(World& world, const std::string& what, std::string& why) {
  if (what.size() > 1 && what[0] == '#') {
    Node* node = Named(world, what.substr(1));
    if (!node || !node->ActiveInHierarchy()) {
      why = "no active node named \"" + what.substr(1) + "\"";
      return nullptr;
    }
    return node;
  }
  Text* label = AutomationCommands::FindLabel(world, what);
  if (!label) {
    why = "no visible label shows " + ScriptRunner::Quote(what);
    return nullptr;
  }
  return &label->GetNode();
}

}  // namespace

// `at` is written only once some part of the node is visible: it is set on a "covered by" answer
// too, but left alone on "not on screen".
std::string AutomationCommands::Unreachable(World& world, const Node& node, Vec2& at) {
  const WorldRect visible = VisibleRect(world, node);
  if (visible.width <= 0.0f || visible.height <= 0.0f)
    return NotOnScreen(world, "centre at", node.GetWorldRect().Center());
  at = visible.Center();
  // The node a real press there would reach: it, something inside it, something it lies on
  // (a label on its button) or a part of the same control (the knob of a switch) is fine;
  // anything else is drawn over it.
  InputRouter* router = InputRouter::Of(world);
  // Used only when the world has no router of its own, so that the hit test can still be made.
  InputRouter fallback(world);
  Graphic* hit = (router ? router : &fallback)->HitTest(at);
  // Nothing was hit, so nothing covers the node and the press counts as reaching it.
  if (!hit) return {};
  const Node& top = hit->GetNode();
  if (Within(&top, node) || Within(&node, top)) return {};
  // The target must exist: without that test, two unrelated nodes with no press target would both
  // give null and pass as one control.
  if (const Element* press = PressTarget(&node); press && press == PressTarget(&top)) return {};
  return "covered by #" + top.Name();
}

// Cuts the node's rectangle to the canvas, then to each ancestor that clips its children; the
// node's own clip is not applied, as it concerns only what is inside it. On a 720 wide canvas, a
// node at x 700 and 100 wide keeps 700..720, so its visible centre is at x 710 and not 750.
WorldRect AutomationCommands::VisibleRect(const World& world, const Node& node) {
  const Vec2 canvas = world.CanvasSize();
  WorldRect visible = Intersect(node.GetWorldRect(), {0.0f, 0.0f, canvas.x, canvas.y});
  for (const Node* n = node.Parent(); n; n = n->Parent())
    for (const auto& e : n->Elements())
      if (auto* c = dynamic_cast<const ChildClip*>(e.get()); c && c->ClipsChildren())
        visible = Intersect(visible, n->GetWorldRect());
  return visible;
}

Text* AutomationCommands::FindLabel(World& world, const std::string& text) {
  std::vector<Text*> labels;
  CollectLabels(world.Root(), text, labels);
  // Tree order: the last one is drawn on top.
  for (size_t i = labels.size(); i-- > 0;) {
    Text* t = labels[i];
    // Text drawn almost fully transparent counts as hidden. Being covered by another node is not
    // looked at here; Unreachable does that.
    if (!t->IsActive() || t->DrawColor().a < 0.01f) continue;
    const WorldRect r = VisibleRect(world, t->GetNode());
    if (r.width > 0.0f && r.height > 0.0f) return t;
  }
  return nullptr;
}

// Each command keeps a bare pointer to the world, so the world must outlive the runner's use of
// them. The script's first argument is args[1], which is why the size checks count one more than
// the arguments in the usage text.
void AutomationCommands::Add(ScriptRunner& runner, World& world) {
  World* w = &world;
  runner.AddCommand("tap", [w](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty()) return Result{false, "usage: tap \"label text\" or tap #node-name"};
    std::string why;
    Node* node = Target(*w, args[1], why);
    if (!node) return Result{false, why};
    Vec2 at;
    // An empty string means the way is clear, and `at` then holds the point to press.
    why = Unreachable(*w, *node, at);
    if (!why.empty()) return Result{false, why};
    return Tap(*w, at);
  });
  runner.AddCommand("tapat", [w](const std::vector<std::string>& args) {
    float x = 0, y = 0;
    if (args.size() != 3 || !ParseFloat(args[1], x) || !ParseFloat(args[2], y))
      return Result{false, "usage: tapat X Y (canvas units, y up)"};
    if (!OnCanvas(*w, {x, y})) return Result{false, NotOnScreen(*w, "at", {x, y})};
    return Tap(*w, {x, y});
  });
  runner.AddCommand("type", [w](const std::vector<std::string>& args) {
    if (args.size() != 2) return Result{false, "usage: type \"text\""};
    InputRouter* router = InputRouter::Of(*w);
    // A missing router and a router with nothing focused end in the same message.
    Element* field = router ? router->Focused() : nullptr;
    if (!field || !field->IsActive()) return Result{false, "no field has the keyboard focus"};
    // The point itself goes unused: typing needs no position, but it fails when the focused field
    // is off screen or covered, as a tap on it would.
    Vec2 at;
    const std::string why = Unreachable(*w, field->GetNode(), at);
    if (!why.empty()) return Result{false, why};
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    e.text = args[1];
    w->PushInput(std::move(e));
    return Result{true, "", 1};
  });
  runner.AddCommand("key", [w](const std::vector<std::string>& args) {
    Key key = Key::None;
    if (args.size() != 2 || !KeyByName(args[1], key))
      return Result{false, "usage: key Enter|Backspace|Escape|Tab|Space|Delete|Left|Right|Up|Down|Home|End"};
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    w->PushInput(std::move(e));
    return Result{true, "", 1};
  });
  runner.AddCommand("drag", [w](const std::vector<std::string>& args) {
    float v[5] = {};
    bool ok = args.size() == 6;
    // `ok` starts as the count check, so args is not read past its end when too few are given, and
    // the loop stops at the first bad number.
    for (size_t i = 0; ok && i < 5; ++i) ok = ParseFloat(args[i + 1], v[i]);
    if (!ok || v[4] < 0.0f) return Result{false, "usage: drag X1 Y1 X2 Y2 SECONDS"};
    const Vec2 from{v[0], v[1]}, to{v[2], v[3]};
    if (!OnCanvas(*w, from)) return Result{false, NotOnScreen(*w, "from", from)};
    if (!OnCanvas(*w, to)) return Result{false, NotOnScreen(*w, "to", to)};
    // One step for each 1/60 s: 0.5 s gives 30 steps and 32 frames, counting the press and a last
    // frame without input. The minimum of 1 lets a drag of 0 s still move once and keeps the
    // division by `steps` valid.
    const int steps = std::max(1, static_cast<int>(std::lround(v[4] * 60.0f)));
    Result r;
    r.frames = steps + 2;
    r.eachFrame = [w, from, to, steps](int frame) {
      if (frame == 0) {
        w->PushInput(Pointer(InputEvent::Type::PointerMove, from));
        w->PushInput(Pointer(InputEvent::Type::PointerDown, from));
      } else if (frame <= steps) {
        // Runs from 1/steps up to 1: with 30 steps, frame 15 is halfway and frame 30 is at the end
        // point, where the release follows the move in the same frame.
        const float t = static_cast<float>(frame) / steps;
        w->PushInput(Pointer(InputEvent::Type::PointerMove, from + (to - from) * t));
        if (frame == steps) w->PushInput(Pointer(InputEvent::Type::PointerUp, to));
      }
    };
    return r;
  });
  runner.AddCommand("wheel", [w](const std::vector<std::string>& args) {
    float x = 0, y = 0, notches = 0;
    if (args.size() != 4 || !ParseFloat(args[1], x) || !ParseFloat(args[2], y) || !ParseFloat(args[3], notches))
      return Result{false, "usage: wheel X Y NOTCHES (positive scrolls further down the list)"};
    if (!OnCanvas(*w, {x, y})) return Result{false, NotOnScreen(*w, "at", {x, y})};
    InputEvent e = Pointer(InputEvent::Type::PointerMove, {x, y});
    // Queued as a copy, ahead of the wheel event, so the pointer is at the point before the wheel
    // turns; the same event is then reused with its position kept.
    w->PushInput(e);
    e.type = InputEvent::Type::Wheel;
    e.wheelDelta = notches;
    w->PushInput(std::move(e));
    return Result{true, "", 1};
  });
  runner.AddCommand("pick-date", [w](const std::vector<std::string>& args) {
    if (args.size() != 2) return Result{false, "usage: pick-date YYYY-MM-DD"};
    auto date = LocalDateTime::ParseIsoDate(args[1]);
    if (!date) return Result{false, "not a real date written YYYY-MM-DD: " + args[1]};
    DatePicker* picker = DatePicker::Current(*w);
    if (!picker) return Result{false, "no date picker is open"};
    // Goes straight to the picker without any input events. The date has to be set before Confirm,
    // which would otherwise confirm the date the picker held until then.
    picker->SetDate(date->year, date->month, date->day);
    picker->Confirm();
    return Result{true, "", 1};
  });
  runner.AddCommand("expect", [w](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty()) return Result{false, "usage: expect \"text\" or expect #node-name"};
    std::string why;
    // Looks once, at the moment the command runs, and does not ask whether something is drawn over
    // the match.
    if (!Present(*w, args[1], why)) return Result{false, why};
    return Result{};
  });
  runner.AddCommand("expect-visible", [w](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty())
      return Result{false, "usage: expect-visible \"text\" or expect-visible #node-name"};
    std::string why;
    Node* node = Target(*w, args[1], why);
    if (!node) return Result{false, why};
    Vec2 at;
    // The same test as for tap, with the point dropped and nothing pressed.
    why = Unreachable(*w, *node, at);
    if (!why.empty()) return Result{false, why};
    return Result{};
  });
  runner.AddCommand("wait-for", [w](const std::vector<std::string>& args) {
    float seconds = 10.0f;
    if ((args.size() != 2 && args.size() != 3) || args[1].empty() ||
        (args.size() == 3 && (!ParseFloat(args[2], seconds) || seconds < 0.0f)))
      return Result{false, "usage: wait-for \"text\"|#node-name [SECONDS]"};
    Result r;
    r.seconds = seconds;
    // World time, which is what the failure message measures the wait by.
    const double start = w->Time();
    // The text is copied because `args` belongs to the call and the condition is tested after it
    // has returned. On failure the time is added to the reason, as in: no node named "list" after
    // 2.50 s (waited up to 2.5 s).
    r.until = [w, what = args[1], seconds, start](std::string& why) {
      if (Present(*w, what, why)) return true;
      char text[64];
      std::snprintf(text, sizeof text, " after %.2f s (waited up to %g s)", w->Time() - start, seconds);
      why += text;
      return false;
    };
    return r;
  });
  runner.AddCommand("expect-not", [w](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty())
      return Result{false, "usage: expect-not \"text\" or expect-not #node-name"};
    std::string why;
    // A node that exists but is inactive satisfies expect-not, just as a missing one does.
    if (Present(*w, args[1], why)) return Result{false, why};
    return Result{};
  });
}

void AutomationCommands::AddShot(ScriptRunner& runner, ShotWriter writer, std::string outDir,
                                 std::vector<std::string>* shots) {
  // Done before the closure copies outDir, so that create_directories and the joined path get a
  // real folder.
  if (outDir.empty()) outDir.push_back('.');
  runner.AddCommand("shot", [writer = std::move(writer), outDir, shots](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty()) return Result{false, "usage: shot NAME.png"};
    const std::filesystem::path name(args[1]);
    // Comparing with filename() refuses any folder part, such as "a/b.png". The extension is
    // case-sensitive, and ".png" alone is refused because the library takes it as a name without
    // an extension.
    if (name.is_absolute() || name.filename() != name || name.extension() != ".png")
      return Result{false, "a shot is a plain file name ending in .png"};
    if (!writer) return Result{false, "this build cannot draw screenshots"};
    std::error_code ec;
    // The error_code form keeps a failure from throwing; whether the command succeeds is decided
    // by the writer.
    std::filesystem::create_directories(outDir, ec);
    const std::string path = (std::filesystem::path(outDir) / name).string();
    std::string error;
    if (!writer(path, error)) return Result{false, error};
    // Reached only after a successful write, so the list holds no failed shots. The caller owns
    // the list and must keep it alive as long as the command can run.
    if (shots) shots->push_back(path);
    return Result{};
  });
}
