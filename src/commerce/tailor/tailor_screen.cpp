/*
 * Lays out the tailor's screen and gives TailorShopHandler the references it works with. The tabs
 * call its ChangeFilter, which sorts the designs and spawns their tiles into the holder made here.
 * Just one tile is built in advance, the one that opens the order form. The handler's references
 * must be set before the shop is first opened, as it uses them unchecked.
 */
#include "commerce/commerce_screens.h"
#include "commerce/shop/shop_order_costume.h"
#include "commerce/shop/stall.h"
#include "commerce/tailor/tailor_form.h"
#include "commerce/tailor/tailor_shop_handler.h"

namespace veyra {
namespace {

constexpr float kTileWidth = 144;

void BuildFilters(Node& stall, TailorShopHandler& tailor) {
  kit::Heading(stall, "Heading", "Designs by players").SetColor(theme::kHeader).SetAlign(kLeft).At(kTopLeft, {18, -62});
  kit::Caption(stall, "Hint", "Each was dreamed up by someone, and sewn to order")
      .SetAlign(kLeft)
      .At(kTopLeft, {18, -84});
  Node& tabs = kit::Row(stall, "Filters", {.spacing = 6, .align = kRight}).Strip(kTop, 40, {.right = 14, .top = 52});
  const auto addTab = [&](std::string name, std::string text, FilterOption option) -> Button& {
    // The action outlives this function, so it copies `option` and refers to the handler, not to
    // anything local.
    return kit::Tab(tabs, std::move(name), std::move(text)).Bind(tailor, [&tailor, option] {
      tailor.ChangeFilter(option);
    });
  };
  // ChangeFilter marks the chosen tab through these three references, so a new filter needs its
  // tab both here and there.
  tailor.filterButtonBestSeller = addTab("filterButtonBestSeller", "Best sellers", FilterOption::BestSeller);
  tailor.filterButtonLatest = addTab("filterButtonLatest", "Latest", FilterOption::Latest);
  tailor.filterButtonOldest = addTab("filterButtonOldest", "Oldest", FilterOption::Oldest);
}

void BuildOrderTile(Node& holder, Node& form) {
  Node& node = holder.AddChild("OrderTile").SetWidth(kTileWidth);
  // Without this tag SpawnOrders would destroy the tile at the first rebuild.
  node.tag = TailorShopHandler::kFixedEntryTag;
  Button& tile = MakeProductTile(node, 42);
  tile.icon->sprite = "shop/dress_form";
  tile.label->SetText("Your own design");
  PaintProductTile(tile, theme::kGold);
  const auto open = [&form] { form.Show(); };
  tile.Bind(form, open);
  // The button does the same as the tile around it, so a press on either opens the form.
  kit::IconTextButton(node, "OpenOrderForm", "edit", "Order", kit::Tone::Teal)
      .Strip(kBottom, 36, {.all = 6})
      .Bind(form, open);
}

}  // namespace

void BuildTailorScreen(Node& parent, TailorShopHandler& tailor, const PackLooks& looks) {
  const StallScreen screen = BuildStallScreen(parent, "TailorPanel", "Tailor", "CloseTailorShop");
  tailor.panel = screen.root;
  // The form must be built before the order tile below, which takes a reference to it.
  tailor.form = BuildTailorForm(screen.root);
  screen.back.Bind(tailor, [&tailor] { tailor.panel->Hide(); });
  tailor.creditAmountText = kit::Chip(screen.wallets, "creditAmountText", "currency/credit").amount;

  Node& stall = BuildStall(screen.contents, screen.contents.size().x);
  tailor.shop = stall;
  BuildFilters(stall, tailor);
  // The tabs take 52 to 92 from the top, so the list starts clear of them at 100.
  ScrollView& designs =
      kit::ScrollRow(stall, "costumesHolder", 7, {.all = 12, .top = 4}).Fill({.top = 100, .bottom = 28});
  designs.content().Require<Stack>().options.stretch = true;
  tailor.costumesHolder = designs.content();
  tailor.packTile = PackTile(kTileWidth, looks);
  // Added while the holder is still empty, ahead of the designs that are spawned later.
  BuildOrderTile(designs.content(), *tailor.form);

  // The sentence is three labels fitted to their text, so it closes up around the number, whose
  // label the handler rewrites each frame.
  Node& banner = kit::Row(stall, "Banner", {.spacing = 4}).Strip(kBottom, 24, {.bottom = 11});
  kit::Caption(banner, "Before", "You have").FitSize();
  tailor.creditAmountBannerText = kit::Body(banner, "creditAmountBannerText").FitSize();
  kit::Caption(banner, "After", "credits to spend. What you buy is kept with your account.").FitSize();
}

}  // namespace veyra
