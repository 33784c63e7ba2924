#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/window/gl_window.h"

namespace host {

/// The values of `--size`, `--seed` and an option that names a folder. A bad one throws `std::runtime_error` with one
/// line.
WindowSize ParseSizeArgument(std::string_view text);
std::uint32_t ParseSeedArgument(std::string_view text);
std::string ParseFolderArgument(std::string_view option, std::string_view text);

/// What the game was started with.
struct CommandLine {
  std::filesystem::path saveDir;  ///< Empty for the user's data folder.
  WindowSize size;
  std::optional<std::uint32_t> seed;
  bool isDebug = false;
  bool isOffline = false;
  bool isInConsentRegion = false;

  /// Gives nothing when help was asked for, and prints it. A bad argument throws `std::runtime_error` with one line.
  static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

}  // namespace host
