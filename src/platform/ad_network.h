// What the game needs of an advertising network and of its consent service. Every callback comes on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"

namespace veyra {

/// Receives the error's message, or none when all went well.
using OutcomeCallback = std::function<void(const std::optional<std::string>& error)>;

/// One loaded advert, which can be shown once. Dropping it destroys it.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  Event<> onOpened;
  Event<> onClosed;

  virtual bool CanShowAd() const = 0;
  /// `onEarned`, which may be empty, is called before the advert closes when it was watched to its end.
  virtual void Show(Action onEarned) = 0;
};

class AdNetwork : public Component {
 public:
  enum class Format { Rewarded, Interstitial };
  /// Whether each adapter, by name, is ready; none when the initialisation failed.
  using InitializationStatus = std::optional<std::map<std::string, bool>>;
  /// The advert, or none and why.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
  virtual void Load(Format format, const std::string& adUnitId, LoadCallback onLoaded) = 0;
};

class ConsentService : public Component {
 public:
  /// Shows the form, and calls back when it is dismissed.
  using Form = std::function<void(OutcomeCallback onDismissed)>;

  /// True also for consent given in an earlier run.
  virtual bool CanRequestAds() const = 0;
  /// The player has yet to be asked.
  virtual bool ConsentRequired() const = 0;
  /// The player must be offered a way to change the answer.
  virtual bool PrivacyOptionsRequired() const = 0;

  virtual void Update(bool underAgeOfConsent, OutcomeCallback onComplete) = 0;
  virtual void LoadForm(std::function<void(Form, const std::optional<std::string>& error)> onLoaded) = 0;
  virtual void LoadAndShowFormIfRequired(OutcomeCallback onComplete) = 0;
  virtual void ShowPrivacyOptionsForm(OutcomeCallback onDismissed) = 0;
  virtual void Reset() = 0;
};

}  // namespace veyra
