#include "shell/hub/scene_loader.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "shell/kit/kit.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {

void SceneLoader::OnCreate() {
  if (!ClaimInstance(Instance)) return;
  blackCover = node().GetInChildren<Graphic>();
  Engine::Current().onSceneLoaded.Subscribe(*this, &SceneLoader::Uncover);
}

void SceneLoader::LoadScene(std::string name) {
  CoverThen([name] { Engine::Current().LoadScene(name); });
}

void SceneLoader::LoadScene(int index) {
  CoverThen([index] { Engine::Current().LoadScene(index); });
}

void SceneLoader::CoverThen(Action load) {
  blackCover->node().touchTarget = true;
  tween::Kill(*blackCover);
  // On real time, since a minigame may be left while it is paused.
  tween::Fade(*blackCover, 1, FADE_DURATION).Unscaled().OnComplete(*this, [this, load] { dueLoad_ = load; });
}

// The next scene starts from the file, so the save waits until this frame's routines and tweens have paid out.
void SceneLoader::OnLateFrame() {
  const Action load = std::exchange(dueLoad_, {});
  if (!load) return;
  DataPersistenceManager::instance->SaveToLocal();
  // A minigame may have stopped the time behind the cover, with a game over.
  GameTime().scale = 1;
  load();
}

void SceneLoader::Uncover() {
  blackCover->node().touchTarget = false;
  if (blackCover->alpha() > 0) tween::Fade(*blackCover, 0, FADE_DURATION).Unscaled();
}

void BuildSceneLoader(Node& persistent) {
  Node& cover = kit::Cover(persistent, "SceneLoader", kBlack.WithAlpha(0));
  cover.SetLayer(theme::layer::kSceneCover).touchTarget = false;
  cover.Add<SceneLoader>();
}

}  // namespace veyra
