// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Weak.h"

class Image;
class Text;

// One row of the children list: the picture by sex, the name and the age; its delete button
// opens the confirmation panel.
class ChildEntry : public Element {
 public:
  Weak<Image> image;
  Weak<Text> childName;
  Weak<Text> age;
  Weak<Node> deleteButton;
  // Cloned by the delete button; carries a DeletePanelScript.
  NodeTemplate panelTemplate;
  // Where the confirmation panel goes: the screen's panel layer, over everything else.
  Weak<Node> canvas;

  int id() const { return id_; }
  void SetValues(int id, const std::string& name, const std::string& ageText, const std::string& sprite);
  // The delete button.
  void DeleteChild();

 private:
  int id_ = -1;
};
