// The echo card: a picture, a row of five stars and a frame by star level. Every echo screen shows its echoes on these.
#pragma once

#include <array>
#include <optional>

#include "engine/widgets/controls.h"
#include "shell/catalogue/echo_records.h"
#include "shell/catalogue/kinds.h"

namespace veyra {

inline constexpr int kFewestEchoStars = 2;

/// The frames of cards and slots, by star level.
struct EchoFrames {
  Sprite empty = "expedition/frames/empty";
  std::array<Sprite, 4> starred{"expedition/frames/star2", "expedition/frames/star3", "expedition/frames/star4",
                                "expedition/frames/star5"};

  static constexpr bool Has(int star) { return star >= kFewestEchoStars && star <= kMostStars; }
  const Sprite& Of(int star) const { return Has(star) ? starred[star - kFewestEchoStars] : empty; }
};

class EchoBanner : public Component {
 public:
  Ref<Label> EchoName;  ///< Only a full card has it, and the two below.
  Ref<Button> selectBtn;
  Ref<Node> Overlay;  ///< Shown while the copy sits in a team or merge slot.
  std::array<Ref<Image>, kMostStars> Star;
  Sprite EnabledStar;
  Sprite DisabledStar;
  EchoFrames BorderSprite;
  Ref<Image> BorderImage;
  Ref<Image> EchoImage;
  int StarLevel = 0;
  const EchoSO* echoSO = nullptr;
  int listedCopy = -1;  ///< The copy of a list of cards that it shows, if any.

  /// A card of the team's list; the list takes its taps, and a tap chooses it there.
  void InitInventory(const EchoSO& echo, int star);
  void InitInventoryMerge(const EchoSO& echo, int star);
  /// A card of a field's panel; a tap makes it the echo to farm. No stars mean that it was never caught.
  void Init(const EchoSO& echo, int star);
  void InitForBoss(const EchoSO& echo, int star);
  void InitFriendEchoItem(const EchoSO& echo, int star);
  void InitRewardEchoItem(const EchoSO& echo, int star);
  void InitPossibleResultEchoItem(const EchoSO& echo, int star);

  void SetEquipImage();
  void SetUnequipImage();
  void SetChosen(bool chosen);
  /// The tag of a copy that a merge made just now.
  void SetFresh(bool fresh);

 private:
  void ShowStars(int star);
  void ShowCostAndElements(const EchoSO& echo);
  void SetTaken(bool taken);

  Ref<Node> selectionFrame_;
  Ref<Node> freshTag_;
  // The cost and the elements of the echo shown, made again for another echo.
  std::vector<Ref<Node>> marks_;
};

/// Templates that fill a node of any size. The full card has a name and takes taps; the small one has neither.
void BuildEchoCard(Node& card);
void BuildSmallEchoCard(Node& card);

}  // namespace veyra
