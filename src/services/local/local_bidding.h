#pragma once

#include "services/bidding.h"
#include "services/local/conduct.h"

namespace services {

class EventLog;

/// A bidder that offers the house's own adverts for every slot.
class LocalBidding final : public Bidding {
 public:
  explicit LocalBidding(EventLog& log) : log(log) {}

  void Initialize(const std::string& appId) override;
  void SetMediation(const std::string& name) override;
  void SetTestMode(bool flag) override;
  void Request(const BidRequest& request) override;

  Conduct answering;

 private:
  EventLog& log;
  bool isTestMode = false;
};

}  // namespace services
