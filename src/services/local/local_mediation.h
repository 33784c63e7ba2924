#pragma once

#include <map>

#include "services/local/conduct.h"
#include "services/mediation.h"

namespace services {

class BannerView;
class ConsentScreen;
class DebuggerScreen;
class EventLog;

/// Mediation that fills every unit with the house's own adverts and shows them on the game's screen. Only one
/// full-screen advert is up at a time: asking for another meanwhile is a display failure. There is one banner, at the
/// bottom. Like a service that fetches its adverts, it fails every load while the device has no network. In the
/// consent region, a user who has not answered is asked while it starts, and it is initialised once they have.
class LocalMediation final : public Mediation {
 public:
  explicit LocalMediation(EventLog& log) : log(log) {}

  std::string Name() const override { return "house"; }
  void Initialize(const Config& config) override;
  bool IsInitialized() const override { return isInitialized; }

  Geography UserGeography() const override;
  bool HasUserConsent() const override;
  void ShowConsentScreen() override;

  void SetExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                         const std::string& value) override;
  void SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                              const std::string& value) override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;

  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerBackground(const std::string& unitId, engine::Color color) override;
  void SetBannerAutoRefresh(const std::string& unitId, bool flag) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  void DestroyBanner(const std::string& unitId) override;
  float AdaptiveBannerHeight(float width) const override;

  bool IsTablet() const override { return isTablet; }
  bool IsMuted() const override { return isMuted; }
  void SetMuted(bool flag) override;
  void ShowDebugger() override;

  bool isConsentRegion = false;
  bool isTablet = false;
  /// Given with every advert.
  AdInfo adInfo{.networkName = "house"};
  Conduct initializing;
  Conduct loading;
  Conduct showing;

 private:
  using Unit = std::pair<AdFormat, std::string>;

  void ReportInitialized();
  static bool HasAnswered();
  void AskForConsent();
  ConsentScreen& OpenConsentScreen();
  void Record(std::string_view event, const Unit& unit);
  void Present(const Unit& unit);
  void ReportDisplayFailure(const Unit& unit, AdError::Code code);
  std::string StateText() const;
  std::string EventsText() const;

  EventLog& log;
  /// Every unit that was ever asked for.
  std::map<Unit, bool> readiness;
  engine::Handle<BannerView> banner;
  engine::Handle<ConsentScreen> consentScreen;
  engine::Handle<DebuggerScreen> debugger;
  std::size_t advertsShown = 0;
  bool isInitialized = false;
  bool isMuted = false;
  bool isShowing = false;
};

}  // namespace services
