#pragma once

namespace host::gl {

/// What one frame asked of the graphics driver.
struct DrawCount {
  int calls = 0;
  int triangles = 0;

  void AddCall(int triangleCount) {
    ++calls;
    triangles += triangleCount;
  }
};

}  // namespace host::gl
