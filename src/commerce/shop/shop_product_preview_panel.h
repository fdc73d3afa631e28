// The hub's one popup for previews and rewards: a text over either one picture or the costumes that were just won.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "shell/catalogue/records.h"

namespace veyra {

class ShopProductPreviewPanel : public Component {
 public:
  static constexpr float kFontSize = 24;
  static inline Ref<ShopProductPreviewPanel> Instance;

  Ref<Label> TitleTMP;
  Ref<Label> previewText;
  Ref<Node> productsPreviewHolder;
  Template pictureTile;  ///< Its root carries an Image.
  Template rewardTile;   ///< Holds a CostumeUI.
  Sprite emptySprite;
  Ref<Node> previewPanel;

  void Open() { previewPanel->Show(); }
  void Close() { previewPanel->Hide(); }
  void DestroyPlaceHolders() { productsPreviewHolder->DestroyChildren(); }

  /// Without an icon it shows `emptySprite`.
  void SetupDescription(std::string description, Sprite icon, float fontSize = kFontSize);
  void SetupDescriptionWithTitle(std::string title, std::string description, Sprite icon, float fontSize = kFontSize);
  /// These leave the title as it was.
  void SetupRewards(std::string description, const std::vector<const CharacterClothing*>& costumes, float fontSize,
                    bool playPurchaseCompleteAudio);
  void SetUpRewardsNoCostume(std::string description, float fontSize, bool playPurchaseCompleteAudio);
  /// SetupRewards with the usual words for new costumes, and the sound.
  void ShowObtained(const std::vector<const CharacterClothing*>& costumes);

  void OnCreate() override { ClaimInstance(Instance); }

 private:
  void ShowText(std::string description, float fontSize);
  void ShowPicture(Sprite icon);
};

/// Over every panel and dialog of the hub; hidden at first.
void BuildProductPreview(Node& root);

}  // namespace veyra
