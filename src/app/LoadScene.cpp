// SPDX-License-Identifier: Apache-2.0
#include "app/LoadScene.h"

#include "engine/core/World.h"

// Reads `sceneName` at the tap, so it can be set after creation.
void LoadScene::OnClick() { GetWorld().LoadScreen(sceneName); }
