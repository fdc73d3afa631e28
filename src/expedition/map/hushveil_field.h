// A field of the map: the bobbing marker that is tapped, on the island that is greyed while the field is locked.
#pragma once

#include "engine/widgets/controls.h"
#include "expedition/content.h"

namespace veyra {

class HushveilField : public Component {
 public:
  explicit HushveilField(const FieldData& data);

  std::string title;
  int BaseHealth;
  /// The echoes that live here, once the catalogue has loaded. The first is the field's face.
  std::vector<const veyra::EchoSO*> EchoSO;
  veyra::MapType MapType;
  /// A data bank level; for a boss, the damage that the team and its friends must reach.
  int LevelRequire;
  Ref<Button> button;
  Ref<Image> faceImage;
  Ref<Node> lockBadge;

  int Health() const { return BaseHealth; }
  int GetLevelRequire() const { return LevelRequire; }
  bool IsBoss() const { return MapType != veyra::MapType::HushveilField; }
  /// Whether the player's data bank level reaches LevelRequire.
  bool LevelReached() const;

  /// Looks the echoes up in the loaded catalogue, and shows whether the field is open.
  void SetUp();

  void OnFirstFrame() override;

 private:
  std::vector<std::string> echoNames_;
};

HushveilField& BuildField(Node& sea, const FieldData& data);

}  // namespace veyra
