#pragma once

#include "engine/core/shared.h"
#include "engine/prefs/preferences.h"

namespace engine {

/// The store that this run saves to.
inline Preferences& Prefs() { return Shared<Preferences>(); }

}  // namespace engine
