#pragma once

#include <GLES3/gl3.h>

#include <utility>

// Thin owners of OpenGL ES 3 objects. All of them need a current context, from construction to destruction.
namespace host::gl {

/// Owns one name of the kind that `Generate` makes and `Delete` frees.
template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name); }
  Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Object() { Delete(1, &name); }

  GLuint Name() const { return name; }

 private:
  GLuint name = 0;
};

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace host::gl
