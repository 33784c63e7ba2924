#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace services {

enum class AdFormat { Banner, Interstitial, Rewarded };
constexpr std::string_view NamesOf(AdFormat) { return "Banner Interstitial Rewarded"; }

/// Where an advert came from. Either text may be empty.
struct AdInfo {
  std::string networkName;
  std::string placement;
};

struct AdError {
  enum class Code { Unspecified, NotInitialized, NoFill, NotReady, AlreadyShowing, NoNetwork };
  friend constexpr std::string_view NamesOf(Code) {
    return "Unspecified NotInitialized NoFill NotReady AlreadyShowing NoNetwork";
  }

  Code code = Code::Unspecified;
  std::string message;
  std::string waterfallName;
  std::string loadFailureInfo;
  std::string networkMessage;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

/// What is reported about the units of one format. The first argument is always the unit's id.
struct AdEvents {
  using Report = engine::Event<const std::string&, const AdInfo&>;

  Report OnLoaded;
  engine::Event<const std::string&, const AdError&> OnLoadFailed;
  Report OnClicked;
  Report OnRevenuePaid;

  // Full-screen formats. Every show ends in OnHidden or OnDisplayFailed, and a reward comes before OnHidden.
  Report OnDisplayed;
  engine::Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
  engine::Event<const std::string&, const AdReward&, const AdInfo&> OnRewarded;
  Report OnHidden;

  // Banners.
  Report OnExpanded;
  Report OnCollapsed;
};

/// The service that finds adverts and shows them: `Shared<Mediation>()`. It answers through its events, on the main
/// thread and never inside the call that asked.
class Mediation {
 public:
  enum class Geography { Unknown, ConsentRegion, Other };
  enum class BannerPosition { TopCenter, BottomCenter };
  friend constexpr std::string_view NamesOf(BannerPosition) { return "TopCenter BottomCenter"; }

  struct Config {
    std::string key;
    std::string userId;
    bool isVerbose = false;
    /// The units that will be used; empty leaves that open.
    std::vector<std::string> unitIds;
  };

  virtual ~Mediation() = default;

  /// How other services know this one.
  virtual std::string Name() const = 0;

  virtual void Initialize(const Config& config) = 0;
  virtual bool IsInitialized() const = 0;
  /// The start has ended, well or badly: see IsInitialized.
  engine::Event<> OnInitialized;
  AdEvents& Events(AdFormat format) { return events.at(static_cast<std::size_t>(format)); }

  /// Unknown until the service is initialised.
  virtual Geography UserGeography() const = 0;
  virtual bool HasUserConsent() const = 0;
  /// Lets the user look at their consent again and change it.
  virtual void ShowConsentScreen() = 0;

  /// A setting for the advert networks.
  virtual void SetExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                 const std::string& value) = 0;
  /// A value that stays on the device with the unit, for the auctions of its later loads.
  virtual void SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                      const std::string& value) = 0;

  // Full-screen formats. A show uses up what was loaded; showing a unit that is not ready is a display failure.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  /// Starts loading the banner, which stays out of sight until it is shown.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerBackground(const std::string& unitId, engine::Color color) = 0;
  virtual void SetBannerAutoRefresh(const std::string& unitId, bool flag) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;
  /// The height of a banner that is `width` wide, both in pixels. It can be asked at any time.
  virtual float AdaptiveBannerHeight(float width) const = 0;

  virtual bool IsTablet() const = 0;
  virtual bool IsMuted() const = 0;
  virtual void SetMuted(bool flag) = 0;
  virtual void ShowDebugger() = 0;

 private:
  std::array<AdEvents, 3> events;
};

}  // namespace services
