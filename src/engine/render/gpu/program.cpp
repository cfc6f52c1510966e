/*
 * Compiles two shader sources into one GL program and sets its uniforms. No GL call is made until
 * the first `Use`, which links the program and makes it current. `id` stays 0 until linking has
 * succeeded, so it also tells whether that is still to be done. The setters write to whichever
 * program is current, through a shared cache of locations, so `Use` must come before them.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/render/gpu/context.h"

namespace modara {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kMessageLength = 2048;

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  // GL joins the two strings, and `#version` has to come first in the result. Null lengths mean
  // that each string ends at its terminator.
  const char* parts[] = {kPreamble, source.c_str()};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[kMessageLength] = "";
  glGetShaderInfoLog(shader, kMessageLength, nullptr, message);
  glAttachShader(program, shader);
  // This only marks the shader: while it is attached, GL keeps it for the program.
  glDeleteShader(shader);
  if (!compiled) throw Error("a shader does not compile: {}", message);
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
  if (id != 0) glDeleteProgram(id);
}

void Program::Use() {
  if (id == 0) Link();
  glUseProgram(id);
}

void Program::Link() {
  EnsureGraphics();
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[kMessageLength] = "";
    glGetProgramInfoLog(program, kMessageLength, nullptr, message);
    throw Error("a shader program does not link: {}", message);
  }
  id = program;
}

int Program::Location(const char* name) {
  const std::string_view wanted = name;
  for (const auto& [known, location] : locations) {
    if (known == wanted) return location;
  }
  // The key is a view of the caller's characters, not a copy, so they must outlive the program. A
  // uniform that the shaders lack gives -1, which is cached too, and `glUniform` ignores that
  // location.
  return locations.emplace_back(wanted, glGetUniformLocation(id, name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace modara
