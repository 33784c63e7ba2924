#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace services {

struct BidRequest {
  enum class Kind { Banner, Video };
  friend constexpr std::string_view NamesOf(Kind) { return "Banner Video"; }

  Kind kind = Kind::Banner;
  int width = 0;
  int height = 0;
  std::string slotId;
  /// Exactly one of the two is called, on the main thread and on a later frame. What they are given means something
  /// only to the mediation service.
  std::function<void(const std::string& response)> onSuccess;
  std::function<void(const std::string& error)> onFailure;
};

/// The service that bids for advert slots ahead of the mediation's own auction: `Shared<Bidding>()`.
class Bidding {
 public:
  virtual ~Bidding() = default;

  virtual void Initialize(const std::string& appId) = 0;
  /// Names the mediation service that the bids are meant for.
  virtual void SetMediation(const std::string& name) = 0;
  virtual void SetTestMode(bool flag) = 0;
  virtual void Request(const BidRequest& request) = 0;
};

}  // namespace services
