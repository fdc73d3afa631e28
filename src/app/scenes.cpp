#include "app/scenes.h"

#include "engine/engine.h"
#include "shell/hub/scene_loader.h"

namespace veyra {

void AddScenes(Engine& engine) { engine.AddScene(kHubScene, BuildHubScene); }

}  // namespace veyra
