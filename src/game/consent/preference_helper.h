#pragma once

#include <string_view>

#include "engine/prefs/prefs.h"

namespace game::PombrelKit::Common {

/// Keeps flags in the save as integers. Only 1 reads as true.
class PreferenceHelper {
 public:
  static bool GetBool(std::string_view key, bool defaultValue) {
    return engine::Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
  }
  static void SetBool(std::string_view key, bool value) { engine::Prefs().SetInt(key, value ? 1 : 0); }
};

}  // namespace game::PombrelKit::Common
