// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "ui/DestroyObject.h"

// Destroys a form from a button inside it, as a save button would, then looks for the form and a
// grandchild by name.
TEST(DestroyObject, ATapRemovesTheObjectWithItsChildren) {
  World world(Services::ForTests());
  Node& form = world.Root().AddChild("form");
  form.AddChild("name").AddChild("caret");
  Node& save = form.AddChild("save");
  DestroyObject& destroy = save.Add<DestroyObject>();
  destroy.obj = Weak<Node>(form);
  // The handler holds a Weak reference because the component it calls is itself below the form
  // being removed.
  Weak<DestroyObject> ref(destroy);
  save.Add<Button>().AddOnClick([ref] {
    if (ref) ref->OnClick();
  });
  world.Step(0.0f);

  save.Get<Button>()->Press();
  // The lookups come after another frame, so the test does not require the removal to happen
  // within the press.
  world.Step(0.0f);
  EXPECT_EQ(world.Root().Find("form"), nullptr);
  EXPECT_EQ(world.Root().Find("caret"), nullptr);

  DestroyObject unset;  // no object: nothing to do
  EXPECT_NO_THROW(unset.OnClick());
}
