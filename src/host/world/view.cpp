/*
 * Makes a program current, then hands it the view's centre, half size and pixel size.
 */
#include "host/world/view.h"

#include "host/gl/program.h"

namespace host {

void View::Use(const gl::Program& program) const {
  program.Use();
  program.Set("uView", engine::Vec4(area.Center(), area.Size() / 2.0F));
  program.Set("uPixel", pixel);
  program.Set("uPerPixel", 1 / pixel);
}

}  // namespace host
