/*
 * Lays out a banner's button and passes its clicks on to the GachaManager. The builder makes the
 * parts and stores them in the component, Setup fills them from one banner, and the click is bound
 * on the first frame.
 */
#include "collection/gacha/banner_button.h"

#include "collection/gacha/gacha_manager.h"
#include "platform/analytics.h"
#include "shell/kit/kit.h"

namespace veyra {

void BannerButton::Setup(const BannerData& banner) {
  bannerCharacterIcon->SetSpriteAroundPivot(banner.bannerCharacterIcon);
  iconBackground->color = banner.bannerColorTheme;
  nameText->SetText(banner.bannerName);
  // Keeps a pointer, so the banner must outlive the button. It has to be set before a click, which
  // reads it unchecked.
  bannerData = &banner;
}

void BannerButton::OnFirstFrame() { node().Require<Button>().Bind(*this, &BannerButton::SetCurrentBanner); }

void BannerButton::SetCurrentBanner() {
  GachaManager::Instance->SetCurrentBanner(*bannerData);
  GachaManager::Instance->ChangeBtnSprite(node().Require<Image>(), *this);
  LogAppEvent("banner_selected", 1, bannerData->rateUpFiveStar->itemID, "Player clicked on a gacha banner");
}

// The picture's node is also scaled by 0.62, so its 300 or 250 shows as 186 or 155, behind a
// window 45 or 30 high.
void BannerButton::SetEnlarged(bool enlarged) {
  bannerCharacterIcon->SetSize(enlarged ? Vec2{300, 300} : Vec2{250, 250});
  BannerMask->SetPosition({1, enlarged ? 7.0f : 1.5f}).SetSize({100, enlarged ? 45 : 30});
  currentMark->SetHeight(enlarged ? 72 : 58);
}

void BuildBannerButton(Node& node) {
  constexpr Corners kWindowCorners{.topLeft = 8, .topRight = 8};
  constexpr float kFaceScale = 0.62f;  // The window then holds the whole face.
  node.Add<Image>("gacha/tab").SetNativeSize();
  kit::Pressable(node);
  auto& button = node.Add<BannerButton>();
  Node& mark = kit::Panel(node, "currentMark", kClear, 11).SetBorder(3, theme::kGold).SetSize({109, 0});
  button.currentMark = mark.Dock(kBottom, {1, 2}).SetLayer(1);
  kit::Art(mark, "Star", "ui/star", {20, 20}).At(kTopLeft, {3, -3});
  button.iconBackground = kit::Panel(node, "BannerMask", kWhite);
  // Background and mask share a node, so they need the same corners and SetEnlarged resizes both
  // at once.
  button.BannerMask = button.iconBackground->node();
  button.BannerMask->Add<Mask>().corners = button.iconBackground->corners = kWindowCorners;
  button.bannerCharacterIcon = kit::Art(*button.BannerMask, "bannerCharacterIcon");
  button.bannerCharacterIcon->node().SetScale(kFaceScale);
  button.nameText = kit::Caption(node, "nameText").SetFontSize(11).SetColor(theme::kCard).SingleLine();
  button.nameText->SetSize({94, 16}).At(kCenter, {0, -25});
  // Must follow the assignments above, as it uses those parts. It also gives the mark its height,
  // which was left at 0.
  button.SetEnlarged(false);
}

}  // namespace veyra
