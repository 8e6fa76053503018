// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

// The start wait: loads "Main" once `waitTime` seconds of frames have passed.
class LoadSceneOnTimer : public Element {
 public:
  float waitTime = 2.0f;
  float progress = 0.0f;

 protected:
  void OnStart() override { progress = 0.0f; }
  void OnFrame() override;
};
