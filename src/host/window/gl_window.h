#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Window;

namespace host {

struct WindowSize {
  static constexpr int kSmallestSide = 100;
  static constexpr int kLargestSide = 8192;

  int width = 540;
  int height = 960;
};

/// SDL's video, a hidden window and an OpenGL ES 3 context that is current for as long as this lives. Choose the video
/// driver first. A failure throws `std::runtime_error` with one line for the player.
class GlWindow {
 public:
  /// `flags` are further SDL_WindowFlags.
  GlWindow(const std::string& title, WindowSize size, std::uint32_t flags = 0);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow() { Close(); }

  SDL_Window* Native() const { return window; }

 private:
  void Open(const std::string& title, WindowSize size, std::uint32_t flags);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

/// Throws `std::runtime_error` with `what` and SDL's reason for its last failure.
[[noreturn]] void ThrowSdlError(std::string_view what);

}  // namespace host
