/*
 * Holds the tokens of the attribution service, which Describe binds to the asset's fields and
 * AppToken hands out by reference, without a copy.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Fields;
}

namespace game {

/// The attribution service's settings asset.
class AdjustParams {
 public:
  static constexpr std::string_view kFolder = "assets";

  static AdjustParams& Instance();

  void Describe(engine::Fields& fields);

  const std::string& AppToken() const { return tokenAndroid; }

 private:
  std::string tokenIOS;
  std::string tokenAndroid;
};

}  // namespace game
