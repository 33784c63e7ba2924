/*
 * Turns a consent record into readable text and to and from JSON, with the same two names as
 * labels and keys.
 */
#include "game/consent/gdpr_status.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace game::PombrelKit::GDPR {
namespace {

constexpr const char* kAdConsent = "AdConsentGranted";
constexpr const char* kAnalyticsConsent = "AnalyticsConsentGranted";

const char* Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace

std::string GDPRStatus::ToString() const {
  return fmt::format("{}: {}, {}: {}", kAdConsent, Spelled(AdConsentGranted), kAnalyticsConsent,
                     Spelled(AnalyticsConsentGranted));
}

void to_json(nlohmann::json& json, const GDPRStatus& status) {
  json = {{kAdConsent, status.AdConsentGranted}, {kAnalyticsConsent, status.AnalyticsConsentGranted}};
}

// Both keys must be present: `at` throws on a missing one, and if that is the second, the first
// field has already been overwritten.
void from_json(const nlohmann::json& json, GDPRStatus& status) {
  json.at(kAdConsent).get_to(status.AdConsentGranted);
  json.at(kAnalyticsConsent).get_to(status.AnalyticsConsentGranted);
}

}  // namespace game::PombrelKit::GDPR
