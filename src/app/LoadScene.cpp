#include "app/LoadScene.h"

#include "engine/core/World.h"

void LoadScene::OnClick() { GetWorld().LoadScreen(sceneName); }
