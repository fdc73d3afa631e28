/*
 * Registers each scene with the function that builds it; Game starts with LoadScene(0), so a scene
 * added before the hub would open in its place.
 */
#include "app/scenes.h"

#include "engine/engine.h"
#include "minigames/fruit_merge/fruit_merge_scene.h"
#include "minigames/plinko/plinko_scene.h"
#include "shell/hub/scene_loader.h"

namespace veyra {

void AddScenes(Engine& engine) {
  engine.AddScene(kHubScene, BuildHubScene);
  engine.AddScene(kSuikaScene, BuildFruitMergeScene);
  engine.AddScene(kPlinkoScene, BuildPlinkoScene);
}

}  // namespace veyra
