#include "host/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <thread>

namespace host {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kIconSide = 128;

/// Our own wait is a little short of the display's period, so that a driver that does wait has the last word.
constexpr double kShareOfPeriod = 0.98;

GlWindow OpenOnDisplay(const std::string& title, WindowSize size) {
  // Left to itself, SDL falls back on drivers that show nothing. A driver named in the environment overrules this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

}  // namespace

Window::Window(const std::string& title, WindowSize size) : window(OpenOnDisplay(title, size)) {
  SDL_SetWindowMinimumSize(window.Native(), WindowSize::kSmallestSide, WindowSize::kSmallestSide);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // Nothing is typed, and a touch screen would show its keyboard.
}

void Window::SetIcon(const std::string& file) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(stream, kIconSide, kIconSide);
  SDL_SetWindowIcon(window.Native(), icon);
  SDL_FreeSurface(icon);
  SDL_RWclose(stream);
}

glm::ivec2 Window::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.Native(), &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.Native(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::Show() { SDL_ShowWindow(window.Native()); }

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(window.Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() {
  SDL_GL_SwapWindow(window.Native());
  WaitForNextFrame();
}

void Window::WaitForNextFrame() {
  using Clock = std::chrono::steady_clock;
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.Native()), &mode);
  const std::chrono::duration<double> period(kShareOfPeriod /
                                             (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate));
  nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
  std::this_thread::sleep_until(nextFrame);
}

}  // namespace host
