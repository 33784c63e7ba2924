#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game::PombrelKit::GDPR {

/// What the player allows their data to be used for.
struct GDPRStatus {
  bool IsAllGranted() const { return AdConsentGranted && AnalyticsConsentGranted; }
  std::string ToString() const;
  bool operator==(const GDPRStatus&) const = default;

  bool AdConsentGranted = true;
  bool AnalyticsConsentGranted = true;
};

void to_json(nlohmann::json& json, const GDPRStatus& status);
/// Throws unless both consents are there: a missing one is not taken as granted.
void from_json(const nlohmann::json& json, GDPRStatus& status);

}  // namespace game::PombrelKit::GDPR
