/*
 * Builds the markers of the map's fields and fits each to the player's progress. BuildField lays
 * out the island, the touch area and the art, then hands the component its button, face and lock
 * badge. SetUp needs those references and a loaded catalogue: it turns the stored echo names into
 * echoes, then sets the face and the lock. It can run again at any time, so a level gained later
 * opens the field.
 */
#include "expedition/map/hushveil_field.h"

#include <fmt/core.h>

#include "engine/tween.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"
#include "shell/state/game_data.h"

namespace veyra {

HushveilField::HushveilField(const FieldData& data)
    : title(data.name),
      BaseHealth(data.baseHealth),
      MapType(data.type),
      LevelRequire(data.levelRequire),
      echoNames_(data.echoNames) {}

bool HushveilField::LevelReached() const { return LiveGameData().currentDataBankLevel >= LevelRequire; }

void HushveilField::SetUp() {
  // A repeated SetUp would otherwise list each echo twice. The list must not end up empty, as
  // at(0) below throws then.
  EchoSO.clear();
  for (const std::string& name : echoNames_) {
    const auto* echo = AssetsManager::Instance->FindEcho(name);
    if (!echo) throw std::runtime_error(fmt::format("expedition/fields.json: {}: there is no echo {}", title, name));
    EchoSO.push_back(echo);
  }
  faceImage->sprite = EchoSO.at(0)->EchoSprite;
  // A boss's LevelRequire is a damage, so comparing it with a level would lock the boss wrongly.
  const bool locked = !IsBoss() && !LevelReached();
  // The parent is the island that BuildField hung the marker on, so the name tag and the art grey
  // together.
  node().parent()->greyed = locked;
  lockBadge->SetShown(locked);
}

void HushveilField::OnFirstFrame() {
  constexpr float kBobHeight = 7;
  tween::BackAndForth(tween::MoveY(node(), node().position().y + kBobHeight, 1));
}

HushveilField& BuildField(Node& sea, const FieldData& data) {
  const bool isBoss = data.type == MapType::Boss;
  Node& island = kit::Art(sea, "Island", data.island).At(kBottomLeft, data.position);
  kit::Tag(island, "FieldName", data.name, isBoss ? kit::Tone::Coral : kit::Tone::Cream).At(kBottom, {0, 12});

  // The marker's touch area takes in the middle of the island, which is what a finger aims for.
  std::string name = data.name;
  // The node's name drops the spaces, so "Old Reef" would become "OldReef"; the title keeps them.
  std::erase(name, ' ');
  Node& marker = island.AddChild(name).SetSize({190, 150});
  auto& field = marker.Add<HushveilField>(data);
  field.button = kit::Pressable(marker);
  Node& pin = kit::Art(marker, "Marker", isBoss ? "expedition/boss_marker" : "expedition/field_marker")
                  .At(kCenter, {0, isBoss ? 22 : 12});
  field.faceImage =
      kit::Art(pin, "faceImage", {}, isBoss ? Vec2{52, 52} : Vec2{44, 44}).At(kCenter, {0, isBoss ? -1 : 8});
  field.lockBadge =
      kit::Panel(marker, "lockBadge", theme::kInk, Box::kPill).SetSize({84, 24}).At(kCenter, {0, -36}).Hide().node();
  kit::Icon(*field.lockBadge, "Lock", "lock", 14, kWhite).At(kLeft, {15, 0});
  kit::Caption(*field.lockBadge, "Level", fmt::format("Level {}", data.levelRequire))
      .SetColor(kWhite)
      .At(kCenter, {8, 0});
  return field;
}

}  // namespace veyra
