// The map's small panels: a field's, the catcher converter and the tutorial. The map holds still under each of them.
#pragma once

#include <vector>

#include "engine/widgets/controls.h"
#include "expedition/content.h"

namespace veyra {

/// Keeps the map from scrolling while its node is shown.
class MapPanel : public Component {
 public:
  void OnShow() override;
  void OnHide() override;
};

class HushveilFieldInfoPanel : public MapPanel {
 public:
  Template cardTemplate;
  Ref<Label> titleText;
  Ref<Node> ContentPanel;
  Ref<Button> FarmingButton;
  Ref<Button> SkipFarmingButton;
  Ref<Image> EchoImage;
  Ref<Label> LevelRequireText;
  Ref<Label> CurrentLevelText;
  Ref<Label> CatcherRequireText;
  bool IsAnimating = false;

  void Init(const std::vector<const EchoSO*>& echoSOs, int LevelReq, int Catcher);
  void SetEchoSprite(Sprite sprite) { EchoImage->sprite = std::move(sprite); }
  /// Marks the card of the echo to farm, and shows its picture.
  void ShowChosen(const EchoSO& echo);
  Routine AnimateLevelRequireText();

  void OnFirstFrame() override;
  /// Skip is greyed without a gem to pay with, yet a tap still points at the gem counter.
  void OnFrame() override;
};

class CatcherConverter : public MapPanel {
 public:
  static constexpr int kKelvanePerCatcher = 16;

  Ref<Slider> slider;
  Ref<Label> convertAmountText;
  Ref<Label> CatcherAmountTMP;
  Ref<Label> KelvaneAmountTMP;
  Ref<Label> hintText;
  Ref<Button> convertButton;
  int KelvaneAmount = 0;

  /// Does not save.
  void Convert();

  void OnShow() override;
  void OnFrame() override;
};

class TutorialPanel : public MapPanel {
 public:
  std::vector<ClassTutorialList> tutorialList;
  int currentIndex = 0;
  Ref<Button> NextButton;
  Ref<Button> PreviousButton;
  Ref<Button> ExitBtn;
  Ref<Image> TutorialImage;
  Ref<Label> TitleText;
  Ref<Label> DescriptionText;
  Ref<Label> pageText;

  void ShowFirstTutorial();
  void ShowTutorialOnIndex(int index);
  void NextTutorial();
  void PreviousTutorial();
  void CloseTutorial() { SetShown(false); }

  void OnCreate() override;
};

}  // namespace veyra
