#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace services {

enum class ProgressionStatus { Start, Complete, Fail };
constexpr std::string_view NamesOf(ProgressionStatus) { return "Start Complete Fail"; }

/// Hears the one answer to a request for tracking authorisation.
class TrackingListener {
 public:
  virtual ~TrackingListener() = default;

  virtual void OnNotDetermined() = 0;
  virtual void OnRestricted() = 0;
  virtual void OnDenied() = 0;
  virtual void OnAuthorized() = 0;
};

/// The service that is told how the game is played: `Shared<Analytics>()`. Events get no answer.
class Analytics {
 public:
  enum class AdAction { Show };
  friend constexpr std::string_view NamesOf(AdAction) { return "Show"; }
  enum class AdType { Interstitial, RewardedVideo };
  friend constexpr std::string_view NamesOf(AdType) { return "Interstitial RewardedVideo"; }

  virtual ~Analytics() = default;

  /// Puts the service's main and special-events components on `object`, which survives scene loads from then on.
  virtual void AddComponentsTo(engine::SceneObject& object) = 0;
  virtual void Start() = 0;
  /// `listener` must live until it has been answered, or as long as the run.
  virtual void RequestTrackingAuthorization(TrackingListener& listener) = 0;

  /// `progressions` holds one to three texts, the most general first.
  virtual void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progressions,
                                std::optional<int> score) = 0;
  virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
  virtual void AdEvent(AdAction action, AdType type, const std::string& networkName, const std::string& placement) = 0;
};

}  // namespace services
