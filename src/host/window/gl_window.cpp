/*
 * Opens SDL's video, then a window, then its OpenGL ES context, each step needing the one before,
 * and closes them in reverse. `Open` throws at the first step that fails, with SDL's reason read
 * before any cleanup.
 */
#include "host/window/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace host {
namespace {

constexpr int kColorBits = 8;

}  // namespace

GlWindow::GlWindow(const std::string& title, WindowSize size, std::uint32_t flags) {
  // A constructor that throws gets no destructor call, so what was opened by then is closed here.
  try {
    Open(title, size, flags);
  } catch (...) {
    Close();
    throw;
  }
}

void GlWindow::Open(const std::string& title, WindowSize size, std::uint32_t flags) {
  // Set before SDL starts, which would otherwise turn SIGINT and SIGTERM into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");

  // SDL chooses the window's pixel format by these, so they precede its creation.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kColorBits);
  }

  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags);
  if (window == nullptr) ThrowSdlError("The window cannot be opened");
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) ThrowSdlError("OpenGL ES 3 is not available");
}

void GlWindow::Close() {
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ThrowSdlError(std::string_view what) { throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError())); }

}  // namespace host
