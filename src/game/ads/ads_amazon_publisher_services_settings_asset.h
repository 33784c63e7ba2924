/*
 * Holds the bidding service's app id and slot ids, read from an optional "Android" block. The
 * getters give an empty string when the block is absent, so callers need no check of their own.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

namespace game {

/// The bidding service's settings asset. Each id is empty while no platform's settings are authored.
class AdsAmazonPublisherServicesSettingsAsset {
 public:
  struct PlatformSettings {
    void Describe(engine::Fields& fields) {
      fields.Required("AppId", AppId);
      fields.Required("BannerSlotId", BannerSlotId);
      // The one slot that may be left out of an authored block; its id then stays empty.
      fields.Optional("MRecSlotId", MRecSlotId);
      fields.Required("InterstitialSlotId", InterstitialSlotId);
      fields.Required("RewardedSlotId", RewardedSlotId);
    }

    std::string AppId;
    std::string BannerSlotId;
    std::string MRecSlotId;
    std::string InterstitialSlotId;
    std::string RewardedSlotId;
  };

  static constexpr std::string_view kFolder = "assets";

  void Describe(engine::Fields& fields) { fields.Optional("Android", Android); }

  // Tells an absent block from one with an empty id, which the string getters cannot do.
  const std::optional<PlatformSettings>& Settings() const { return Android; }
  // Returned by value, since the fallback is a temporary with nothing to refer to.
  std::string AppId() const { return Android ? Android->AppId : ""; }
  std::string BannerSlotId() const { return Android ? Android->BannerSlotId : ""; }
  std::string MRecSlotId() const { return Android ? Android->MRecSlotId : ""; }
  std::string InterstitialSlotId() const { return Android ? Android->InterstitialSlotId : ""; }
  std::string RewardedSlotId() const { return Android ? Android->RewardedSlotId : ""; }

 private:
  std::optional<PlatformSettings> Android;
};

}  // namespace game
