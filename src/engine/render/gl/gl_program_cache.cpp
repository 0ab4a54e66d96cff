/*
 * Builds a GL program for each shader and keyword set on first request and keeps it for later
 * ones. Get() looks among the finished programs, then among the failed variants, and only then
 * compiles; a failure is logged, remembered and answered with the default program.
 */
#include "engine/render/gl/gl_program_cache.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"

namespace pg::gl {
namespace {

// The info log of a shader or program that failed to compile or link.
template <class GetInt, class GetLog>
std::string InfoLog(GLuint object, GetInt getInt, GetLog getLog) {
  GLint len = 0;
  getInt(object, GL_INFO_LOG_LENGTH, &len);
  // The extra zeroed byte keeps the text terminated even when GL reports a length of 0.
  std::vector<char> buf(static_cast<size_t>(len) + 1);
  getLog(object, len, nullptr, buf.data());
  return buf.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string* error) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    *error = InfoLog(s, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const std::string& vs, const std::string& fs, std::string* error) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it with the program, so no later cleanup
  // is needed.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    *error = InfoLog(p, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace

GLint Program::Uniform(const std::string& name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  GLint loc = glGetUniformLocation(id, name.c_str());
  // A location of -1, for a name the program does not use, is cached as well; GL ignores uploads
  // to it.
  uniforms[name] = loc;
  return loc;
}

ProgramCache::~ProgramCache() {
  for (auto& [key, p] : programs_) glDeleteProgram(p.id);
}

Program* ProgramCache::Get(const std::string& shader, const std::set<std::string>& keywords) {
  const VariantRef variant{shader, keywords};
  auto it = programs_.find(variant);
  if (it != programs_.end()) return &it->second;
  bool isDefault = shader == Material::kDefaultShader && keywords.empty();
  // The fallback recurses at most once: the nested call has isDefault true and ends in a program
  // or nullptr.
  if (failed_.find(variant) != failed_.end()) return isDefault ? nullptr : Get(Material::kDefaultShader, {});
  const ShaderSource* source = ShaderLibrary::Find(shader);
  std::string error = "no shader of that name";
  GLuint id = 0;
  if (source) {
    // GLSL wants #version ahead of other code, so the keyword defines follow it and precede the
    // source.
    std::string header = "#version 330 core\n";
    for (auto& k : keywords) header += "#define " + k + " 1\n";
    id = Link(header + source->vertex, header + source->fragment, &error);
  }
  if (!id) {
    std::string name = shader;
    for (auto& k : keywords) name += "|" + k;
    log::Error("shader \"" + name + "\" is unusable: " + error);
    failed_.insert({shader, keywords});
    return isDefault ? nullptr : Get(Material::kDefaultShader, {});
  }
  // std::map does not move its nodes, so the returned pointer stays good while other variants are
  // added.
  Program& p = programs_[VariantKey{shader, keywords}];
  p.id = id;
  return &p;
}

}  // namespace pg::gl
