#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace services {

/// What the attribution service may pass on to its partners.
struct PartnerSharing {
  struct Option {
    std::string partner;
    std::string key;
    std::string value;
  };

  /// None leaves sharing as a whole as it is.
  std::optional<bool> isEnabled;
  std::vector<Option> options;
};

/// The service that learns where players come from and which milestones they reach: `Shared<Attribution>()`.
class Attribution {
 public:
  enum class Environment { Sandbox, Production };
  friend constexpr std::string_view NamesOf(Environment) { return "Sandbox Production"; }
  enum class LogLevel { Info, Warning, Error };
  friend constexpr std::string_view NamesOf(LogLevel) { return "Info Warning Error"; }

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    std::string externalDeviceId;
    bool sendsInBackground = false;
    std::function<void(std::string_view line)> logSink;
  };

  virtual ~Attribution() = default;

  /// Puts the service's component on `object`, which survives scene loads from then on.
  virtual engine::Component& AddComponentTo(engine::SceneObject& object) = 0;
  virtual void Start(const Config& config) = 0;
  /// May be called before the start, and then holds from the first thing that is sent.
  virtual void TrackPartnerSharing(const PartnerSharing& sharing) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace services
