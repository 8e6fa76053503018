// SPDX-License-Identifier: Apache-2.0
#include "growth/HEdit.h"

#include "engine/core/Node.h"
#include "engine/widgets/InputField.h"

// The node is made active before the field is selected and activated.
void HEdit::OnClick() {
  if (!field) return;
  field->GetNode().SetActive(true);
  field->Select();
  field->Activate();
}
