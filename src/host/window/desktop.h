#pragma once

#include <filesystem>
#include <string>

// What the game asks of the system around its window.
namespace host {

/// The user's own folder for the game's data, made if it is missing. Throws `std::runtime_error` when there is none.
std::filesystem::path UserDataFolder();

/// Opens a web address in the user's browser. Anything else is refused with a warning, because the system would as
/// readily open a file or start a program.
void OpenAddress(const std::string& address);

/// Shows `line` in a box on the desktop, and returns once it is closed or SIGINT or SIGTERM has come (before or
/// meanwhile; see CatchQuitSignals). Where there is no desktop to show it on, it returns at once.
void ShowFailure(const std::string& line);

/// From now on SIGINT and SIGTERM no longer end the process, but make `IsQuitSignalled` true.
void CatchQuitSignals();
bool IsQuitSignalled();

}  // namespace host
