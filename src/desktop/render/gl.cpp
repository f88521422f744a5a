/*
 * Wraps OpenGL objects in handles that delete them, and turns failures to compile, link or
 * complete a framebuffer into exceptions. The methods bind what they work on and mostly leave it
 * bound, so callers cannot count on an earlier binding. Vertex arrays record where shader inputs
 * come from, and the draw methods then need just the array bound. Handles are filled before
 * anything can throw, so a constructor that fails still releases what it made.
 */
#include "desktop/render/gl.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sb::gl {
namespace {

// Adapts the calls that make and delete objects by the array to a handle on one. The lambda
// captures nothing, which lets it become the plain function pointer that `Handle` keeps.
template <auto Generate, auto Delete>
Handle Make() {
  GLuint id = 0;
  Generate(1, &id);
  return {id, [](GLuint doomed) { Delete(1, &doomed); }};
}

size_t SizeOf(Attribute attribute) {
  return attribute.components * (attribute.type == GL_FLOAT ? sizeof(float) : 1);
}

// Works on whichever framebuffer is bound, so the caller binds its own first. One sample is passed
// as 0, which asks for ordinary storage.
Handle Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  Handle storage = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  return storage;
}

// Serves shaders and programs alike, as their query and log functions have the same signatures.
template <auto Query, auto ReadLog>
void Require(GLuint id, GLenum status, std::string_view name, std::string_view failure) {
  GLint succeeded = 0;
  Query(id, status, &succeeded);
  if (succeeded) return;
  char log[1024] = "";
  ReadLog(id, sizeof log, nullptr, log);
  // Keeps the whole message on one line. The zero that ends the text is left alone.
  std::ranges::replace(log, '\n', ' ');
  throw std::runtime_error(fmt::format("the {} {}: {}", name, failure, log));
}

Handle Compile(GLenum stage, std::string_view name, std::string_view source) {
  Handle shader(glCreateShader(stage), glDeleteShader);
  const std::string text = "#version 300 es\nprecision highp float;\n#line 1\n" + std::string(source);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  Require<glGetShaderiv, glGetShaderInfoLog>(
      shader, GL_COMPILE_STATUS, name,
      stage == GL_VERTEX_SHADER ? "vertex shader does not compile" : "fragment shader does not compile");
  return shader;
}

}  // namespace

bool IsSoftware() {
  // Needs a current context. Both names belong to Mesa's software renderers.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Buffer::Buffer() : handle_(Make<glGenBuffers, glDeleteBuffers>()) {}

void Buffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, handle_);
  glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), usage);
}

VertexArray::VertexArray() : handle_(Make<glGenVertexArrays, glDeleteVertexArrays>()) {}

void VertexArray::SetVertices(const Buffer& buffer, int firstLocation, Layout layout) {
  Point(buffer, firstLocation, layout, 0, 0);
}

void VertexArray::SetInstances(const Buffer& buffer, int firstLocation, Layout layout, size_t firstInstance) {
  Point(buffer, firstLocation, layout, firstInstance, 1);
}

// Two floats and four bytes make a stride of 12, so `first` = 3 starts at byte 36. Shifting the
// offset stands in for a base instance, which OpenGL ES 3.0 draw calls lack. The buffer must be
// bound before the pointers are set, because each pointer remembers the buffer bound at that
// moment.
void VertexArray::Point(const Buffer& buffer, int location, Layout layout, size_t first, int divisor) {
  glBindVertexArray(handle_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  size_t stride = 0;
  for (Attribute attribute : layout) stride += SizeOf(attribute);
  size_t offset = first * stride;
  for (Attribute attribute : layout) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT, stride,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
                          reinterpret_cast<const void*>(offset));
    // A divisor of 0 advances the input with the vertex, and 1 with the instance.
    glVertexAttribDivisor(location++, divisor);
    offset += SizeOf(attribute);
  }
}

void VertexArray::Draw(GLenum mode, int firstVertex, int vertices, int instances) const {
  if (vertices == 0 || instances == 0) return;
  glBindVertexArray(handle_);
  glDrawArraysInstanced(mode, firstVertex, vertices, instances);
  ++drawCalls;
}

void VertexArray::SetIndices(std::span<const uint32_t> indices) {
  // The index buffer binding belongs to the vertex array, so the array has to be bound first;
  // otherwise another array would receive these indices.
  glBindVertexArray(handle_);
  if (!indices_) indices_ = Make<glGenBuffers, glDeleteBuffers>();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::DrawIndexed(int firstIndex, int indices, int instances) const {
  if (indices == 0 || instances == 0) return;
  glBindVertexArray(handle_);
  // The start is given in bytes: index 6 lies at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), instances);
  ++drawCalls;
}

Texture::Texture(glm::ivec2 size, GLenum format, const void* pixels)
    : handle_(Make<glGenTextures, glDeleteTextures>()), size_(size), format_(format) {
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  // `SetParameter` also leaves the texture bound, which the upload below relies on.
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) SetParameter(filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) SetParameter(wrap, GL_CLAMP_TO_EDGE);
  const GLenum storage = format == GL_RED ? GL_R8 : format == GL_RG ? GL_RG8 : GL_RGBA8;
  // Rows are tightly packed. At the default alignment of 4, a one-channel row of 5 pixels would be
  // read as 8 bytes. The setting stays in force for `Write`.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, handle_);
  // The pixels must have the channels the texture was made with.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, format_, GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetParameter(GLenum name, GLint value) {
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexParameteri(GL_TEXTURE_2D, name, value);
}

void Texture::Bind(int unit) const {
  // The unit stays active, so a later `Write` or `SetParameter` on another texture replaces the
  // binding of this unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle_);
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples)
    : handle_(Make<glGenFramebuffers, glDeleteFramebuffers>()), size_(size) {
  // `Attach` and the check below act on the bound framebuffer. It stays bound afterwards, but its
  // viewport is not set until `Bind`.
  glBindFramebuffer(GL_FRAMEBUFFER, handle_);
  color_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  depth_ = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("OpenGL cannot draw a picture of {} x {} pixels", size.x, size.y));
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, handle_);
  glViewport(0, 0, size_.x, size_.y);
}

void Framebuffer::CopyTo(GLuint target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // The two rectangles are equal because resolving several samples into one allows no scaling. The
  // viewport is left as it was.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : handle_(glCreateProgram(), glDeleteProgram) {
  // Both shaders may go at the end of the constructor: OpenGL keeps an attached shader until the
  // program lets go of it.
  const Handle vertex = Compile(GL_VERTEX_SHADER, name, vertexSource);
  const Handle fragment = Compile(GL_FRAGMENT_SHADER, name, fragmentSource);
  glAttachShader(handle_, vertex);
  glAttachShader(handle_, fragment);
  glLinkProgram(handle_);
  Require<glGetProgramiv, glGetProgramInfoLog>(handle_, GL_LINK_STATUS, name, "shaders do not link");
}

GLint Program::Locate(const char* uniform) const {
  // Uniforms are set on the program in use, so this must come before the value is sent. An unknown
  // name gives -1, and OpenGL silently ignores values sent there.
  Use();
  return glGetUniformLocation(handle_, uniform);
}

void Program::Set(const char* uniform, int value) const { glUniform1i(Locate(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }
void Program::Set(const char* uniform, glm::vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, glm::vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, glm::vec4 value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const glm::mat4& value) const {
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace sb::gl
