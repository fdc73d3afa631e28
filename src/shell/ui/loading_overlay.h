// The busy overlay, which covers the game while it waits for a service.
#pragma once

#include "engine/node.h"

namespace veyra {

class LoadingOverlayHolder : public Component {
 public:
  static constexpr const char* kOverlayTag = "LoadingOverlay";
  static inline Ref<LoadingOverlayHolder> instance;

  Ref<Node> LoadingOverlay;

  void OnCreate() override { ClaimInstance(instance); }
  void OnFirstFrame() override;

 private:
  friend class BusyOverlay;
  void CountWaiters(int change);

  int waiters_ = 0;
};

/// `BusyOverlay busy;` shows the overlay until the last such guard has gone, however its scope ends.
class [[nodiscard]] BusyOverlay {
 public:
  BusyOverlay();
  ~BusyOverlay() { Release(); }
  BusyOverlay(const BusyOverlay&) = delete;
  BusyOverlay& operator=(const BusyOverlay&) = delete;

  /// Lets go before the scope ends.
  void Release();

 private:
  Ref<LoadingOverlayHolder> holder_;
};

void BuildLoadingOverlay(Node& persistent);

}  // namespace veyra
