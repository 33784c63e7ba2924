/*
 * Builds a shader program from two files and sets its uniforms by name. Sources are read with
 * their includes pasted in, compiled stage by stage, then linked. A failure at any step leaves as
 * an exception, and the constructor frees the program on the way out.
 */
#include "host/gl/program.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kMaxIncludeDepth = 4;
constexpr GLsizei kLogSize = 2048;

// Pastes included files in by calling itself. The depth limit ends a circle: the file itself is
// depth 0, and a fifth nested include is refused, even in a chain without a circle.
std::string ReadSource(const std::filesystem::path& file, int depth = 0) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("{}: the shader cannot be read", file.string()));
  if (depth > kMaxIncludeDepth) throw std::runtime_error(fmt::format("{}: includes run in a circle", file.string()));

  std::string source;
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    // The directive must start the line; an indented one goes to the compiler as it is.
    if (line.starts_with(kInclude)) {
      const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      source += fmt::format("#line 1\n{}#line {}\n", ReadSource(file.parent_path() / included, depth + 1), number + 1);
    } else {
      source += line + '\n';
    }
  }
  return source;
}

void AttachShader(GLuint program, GLenum stage, const std::filesystem::path& file) {
  const std::string source = std::string(kPreamble) + ReadSource(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program holds it.

  // The status is checked after the shader is handed to the program, so a throw leaves nothing to
  // free here.
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled == GL_TRUE) return;
  // A longer log is cut off, and the zeros make an empty one a valid string.
  std::array<char, kLogSize> log{};
  glGetShaderInfoLog(shader, kLogSize, nullptr, log.data());
  throw std::runtime_error(fmt::format("{}: {}", file.string(), log.data()));
}

void Link(GLuint program, const std::filesystem::path& stem) {
  AttachShader(program, GL_VERTEX_SHADER, stem.string() + ".vert");
  AttachShader(program, GL_FRAGMENT_SHADER, stem.string() + ".frag");
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return;
  std::array<char, kLogSize> log{};
  glGetProgramInfoLog(program, kLogSize, nullptr, log.data());
  throw std::runtime_error(fmt::format("{}: {}", stem.string(), log.data()));
}

}  // namespace

Program::Program(const std::filesystem::path& stem) : name(glCreateProgram()) {
  // The destructor does not run for an object whose constructor throws, so the program is deleted
  // here, and its attached shaders go with it.
  try {
    Link(name, stem);
  } catch (...) {
    glDeleteProgram(name);
    throw;
  }
}

Program::~Program() { glDeleteProgram(name); }

void Program::Use() const { glUseProgram(name); }

// Gives -1 for a uniform that the linked program does not use, and OpenGL ignores a value set
// there.
GLint Program::Location(const char* uniform) const { return glGetUniformLocation(name, uniform); }

void Program::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }

void Program::Set(const char* uniform, engine::Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }

void Program::Set(const char* uniform, engine::Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void Program::Set(const char* uniform, engine::Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

// Passes sixteen floats in a row from the first, column by column, hence no transposing.
void Program::Set(const char* uniform, const engine::Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace host::gl
