/*
 * Counts the guards that are waiting and shows the overlay while there is at least one. A
 * BusyOverlay adds itself when built and is taken off by Release, which its destructor also calls.
 * The holder looks the overlay up by tag after a scene load, and the count carries on.
 */
#include "shell/ui/loading_overlay.h"

#include "engine/engine.h"
#include "shell/kit/kit.h"

namespace veyra {

void LoadingOverlayHolder::OnFirstFrame() {
  Engine::Current().onSceneLoaded.Subscribe(*this, [this] {
    const auto tagged = Engine::Current().FindTagged(kOverlayTag);
    // With no tagged node in sight, the earlier reference stays.
    if (!tagged.empty()) LoadingOverlay = tagged.front();
  });
}

void LoadingOverlayHolder::CountWaiters(int change) {
  waiters_ += change;
  if (LoadingOverlay) LoadingOverlay->SetShown(waiters_ > 0);
}

BusyOverlay::BusyOverlay() : holder_(LoadingOverlayHolder::instance) {
  if (holder_) holder_->CountWaiters(1);
}

void BusyOverlay::Release() {
  if (holder_) holder_->CountWaiters(-1);
  // Clearing the holder makes a second Release do nothing, so an early one is not subtracted again
  // by the destructor.
  holder_ = nullptr;
}

void BuildLoadingOverlay(Node& persistent) {
  Node& root = kit::Layer(persistent, "LoadingOverlayHolder", theme::layer::kBusy);
  Node& overlay = kit::Cover(root, "LoadingOverlay", theme::kDim.WithAlpha(0.45f)).Hide();
  overlay.tag = LoadingOverlayHolder::kOverlayTag;
  root.Add<LoadingOverlayHolder>().LoadingOverlay = overlay;

  Node& plate = kit::Glass(overlay, "Plate", {150, 110});
  kit::Spinner(plate, "Spinner").At(kCenter, {0, 14});
  kit::OnDark(kit::Body(plate, "Words", "One moment…")).At(kBottom, {0, 22});
}

}  // namespace veyra
