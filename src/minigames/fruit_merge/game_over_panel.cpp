/*
 * Builds the result panel of a fruit game, fills it and shares a picture of the board. GameOver
 * calls TakeScreenshot first, and Show once the score has been recorded and paid. The picture
 * stays in screenshotTexture, so Share sends the same one that the card displays. The group is
 * closed from OnCreate until the fade has ended.
 */
#include "minigames/fruit_merge/game_over_panel.h"

#include "engine/log.h"
#include "engine/tween.h"
#include "minigames/fruit_merge/suika_game_manager.h"
#include "services/sharing/share_sheet.h"
#include "shell/wallet/money_manager.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr float kFadeDelay = 2;
constexpr float kFadeSeconds = 1;

}  // namespace

Picture SuikaScreenshotController::CaptureScreenshot() {
  // The size is held between zero and the full render, and max is then moved to match. With a
  // width of 256, an area from x 0 to 300 becomes 0 to 256. The limited area is stored, so later
  // captures start from it.
  const Vec2 size{std::clamp<float>(captureArea.size().x, 0, width),
                  std::clamp<float>(captureArea.size().y, 0, height)};
  captureArea.max = captureArea.min + size;
  // The area counts y from the bottom but the crop starts at the top, hence the flip. At a height
  // of 256, an area from y 40 to 200 is cropped from row 56, 160 pixels high.
  return captureCamera->Capture(captureView, width, height, theme::kDusk)
      .Cropped(captureArea.min.x, height - captureArea.max.y, size.x, size.y);
}

void SuikaScreenshotController::Share(const Picture& texture) const {
  LogInfo("sharing");
  ShareSheet::Instance->Share(texture, "Come and play this game with me\n\n#orvelnest #quorbit");
}

void GameOverPanel::OnCreate() {
  canvasGroup = node().Require<Group>();
  canvasGroup->SetOpen(false);
}

void GameOverPanel::Show() {
  const auto& game = *SuikaGameManager::Instance;
  game.CheckAdsAvailability();
  currentScore->SetText(fmt::format("Score   {0}", game.currentScore));
  // GameOver has already inserted this game's score, so the best score shown cannot be lower than
  // the current one.
  bestScore->SetText(fmt::format("Best score   {0}", game.HighScore()));
  bonusMoonPearl->SetText(fmt::format("+{0}<sprite name=moonpearl>", game.currentScore));
  // The fade must ignore the time scale: GameOver has set it to 0, and a scaled delay would not
  // run out.
  tween::Fade(*canvasGroup, 1, kFadeSeconds).SetDelay(kFadeDelay).Unscaled().OnComplete(*this, [this] {
    canvasGroup->SetOpen(true);
  });
}

void GameOverPanel::TakeScreenshot() {
  screenshotTexture = SuikaScreenshotController::Instance->CaptureScreenshot();
  screenshotImage->sprite = Sprite(screenshotTexture);
}

void GameOverPanel::Share() { SuikaScreenshotController::Instance->Share(screenshotTexture); }

void SuikaGameOverPanel::OnFrame() {
  currentMoonPearl->SetText(std::to_string(MoneyManager::Instance->lumion.amount));
  adsButton->SetShown(SuikaGameManager::Instance->AdsForDoubleMoonpearlAvailable());
}

Node& BuildResultCard(GameOverPanel& panel) {
  Node& root = panel.node();
  root.Add<Group>();
  kit::Cover(root, "backgroundDim");
  Node& card = kit::Card(root, "panel", {520, 350});
  kit::Header(card, "The box is full!");
  auto wallet = kit::Chip(card, "currentMoonPearl", CurrencyIcon(CurrencyType::Lumion), 112);
  wallet.root.At(kTopRight, {-70, -theme::kHeaderHeight / 2});
  panel.currentMoonPearl = wallet.amount;

  // Photo and result share the card's width with their margins: 22 + 212 + 16 + 248 + 22 = 520.
  Node& frame = card.AddChild("Photo").SetSize({212, 212}).At(kTopLeft, {128, -168});
  frame.Add<Mask>(14);
  panel.screenshotImage = kit::Art(frame, "screenshotImage").Fill();

  Node& result = kit::Well(card, "Result", {248, 212}).At(kTopRight, {-146, -168});
  panel.currentScore = kit::Title(result, "currentScore").At(kTop, {0, -32});
  panel.bestScore = kit::Body(result, "bestScore").SetColor(theme::kInkSoft).At(kTop, {0, -62});
  panel.bonusMoonPearl =
      kit::Title(result, "bonusMoonPearl").SetFontSize(30).SetColor(theme::kSuccess).At(kTop, {0, -112});
  panel.adsButton =
      kit::IconTextButton(result, "adsButton", "video", "Watch to double it", kit::Tone::Violet, {212, 42})
          .At(kBottom, {0, 36});
  kit::IconTextButton(card, "Share", "share", "Share", kit::Tone::Teal, {130, 44})
      .At(kBottomLeft, {87, 40})
      .Bind(panel, &GameOverPanel::Share);
  return card;
}

}  // namespace veyra
