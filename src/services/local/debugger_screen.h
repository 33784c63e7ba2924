#pragma once

#include <functional>
#include <string>

#include "services/local/local_screen.h"

namespace engine {
class Label;
}

namespace services {

/// The mediation service's state and the latest events, kept up to date.
class DebuggerScreen final : public LocalScreen {
 public:
  struct Report {
    std::string state;
    std::string events;
  };

  void Describe(engine::Fields& fields) override;

  void Follow(const std::function<Report()>& source);

 private:
  engine::Handle<engine::Label> state;
  engine::Handle<engine::Label> events;
};

}  // namespace services
