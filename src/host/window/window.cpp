#include "host/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace host {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kUsualRefreshRate = 60;
constexpr int kColorBits = 8;
constexpr int kIconSide = 128;

/// Our own wait is a little short of the display's period, so that a driver that does wait has the last word.
constexpr double kShareOfPeriod = 0.98;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo() {
  // Left to itself, SDL falls back on drivers that show nothing. A driver named in the environment overrules this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

}  // namespace

struct Window::Context {
  ~Context() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
};

Window::Window(const std::string& title, int width, int height) : context(std::make_unique<Context>()) {
  StartVideo();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kColorBits);
  }

  context->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!context->window) Fail("The window cannot be opened");
  SDL_SetWindowMinimumSize(context->window, kSmallestSide, kSmallestSide);
  context->gl = SDL_GL_CreateContext(context->window);
  if (!context->gl) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // Nothing is typed, and a touch screen would show its keyboard.
}

Window::~Window() = default;

void Window::SetIcon(const std::string& file) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(stream, kIconSide, kIconSide);
  SDL_SetWindowIcon(context->window, icon);
  SDL_FreeSurface(icon);
  SDL_RWclose(stream);
}

glm::ivec2 Window::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(context->window, &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(context->window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::Show() { SDL_ShowWindow(context->window); }

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(context->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() {
  SDL_GL_SwapWindow(context->window);
  WaitForNextFrame();
}

void Window::WaitForNextFrame() {
  using Clock = std::chrono::steady_clock;
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(context->window), &mode);
  const std::chrono::duration<double> period(kShareOfPeriod /
                                             (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate));
  nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
  std::this_thread::sleep_until(nextFrame);
}

SDL_Window* Window::Native() const { return context->window; }

}  // namespace host
