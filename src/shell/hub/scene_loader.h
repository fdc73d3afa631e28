// Changes scenes behind a black cover, and saves just before it does.
#pragma once

#include <string>

#include "engine/widgets/graphic.h"

namespace veyra {

inline constexpr const char* kHubScene = "Gacha";
inline constexpr const char* kSuikaScene = "Suika";
inline constexpr const char* kPlinkoScene = "Plinko";

class SceneLoader : public Component {
 public:
  static constexpr float FADE_DURATION = 0.5f;
  static inline Ref<SceneLoader> Instance;

  Ref<Graphic> blackCover;

  void LoadScene(std::string name);
  void LoadScene(int index);

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void CoverThen(Action load);
  void Uncover();

  Action dueLoad_;
};

void BuildSceneLoader(Node& persistent);

}  // namespace veyra
