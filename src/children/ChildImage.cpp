// SPDX-License-Identifier: Apache-2.0
#include "children/ChildImage.h"

#include "children/ChildScreen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Image.h"
#include "ui/ScreenNames.h"

void ChildImage::OnStart() {
  World& world = GetWorld();
  const int id = world.Prefs().GetInt("loadId");
  // With no current child, the picture's parent node is hidden, which takes everything under it
  // along.
  if (id == -1) {
    if (childImage && childImage->GetNode().Parent()) childImage->GetNode().Parent()->SetActive(false);
    return;
  }
  ResultRowPtr row = ChildScreen::FindChild(id);
  // The stored id may belong to a child that no longer exists; the main screen is loaded instead.
  if (!row) {
    world.LoadScreen(ScreenNames::main);
    return;
  }
  // Stored for other readers of "babyName"; a null name becomes an empty text.
  world.Prefs().SetString("babyName", row->IsNull("baby_name") ? std::string() : row->GetString("baby_name"));
  if (childImage) childImage->SetSprite(ChildScreen::PictureFor(*row, defaultMale, defaultFemale));
  // A missing sex, or any value but "M", gets the female background.
  const bool male = !row->IsNull("sex") && row->GetString("sex") == "M";
  if (background) background->SetSprite(male ? backgroundMale : backgroundFemale);
}
