#pragma once

#include <GLES3/gl3.h>

#include <filesystem>

#include "engine/core/math.h"

namespace host::gl {

/// A linked pair of shaders, `<stem>.vert` and `<stem>.frag`.
///
/// The files carry no version or precision line: both are supplied. A line `#include "name"` inserts a file of the same
/// folder. A file that is missing or does not compile throws `std::runtime_error` with its name and the reason.
class Program {
 public:
  explicit Program(const std::filesystem::path& stem);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Makes this the program that draws. Uniforms are set after it.
  void Use() const;

  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, engine::Vec2 value) const;
  void Set(const char* uniform, engine::Vec3 value) const;
  void Set(const char* uniform, engine::Vec4 value) const;
  void Set(const char* uniform, const engine::Mat4& value) const;

 private:
  GLint Location(const char* uniform) const;

  GLuint name = 0;
};

}  // namespace host::gl
