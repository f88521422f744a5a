// Owning handles on OpenGL ES 3.0 objects. Each needs the window's context from its making to its end.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/world/math.h"

namespace sb::gl {

// Counts every draw call since the program began.
inline int drawCalls = 0;
// Counts the objects made through `Handle` and not yet deleted, which a long run should hold steady.
inline int liveObjects = 0;

// Whether the processor does the drawing, which makes every pixel dear.
bool IsSoftware();

class Handle {
 public:
  using Deleter = void (*)(GLuint);

  Handle() = default;
  Handle(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) { liveObjects += id != 0; }
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Handle() {
    if (!id_) return;
    deleter_(id_);
    --liveObjects;
  }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
  Deleter deleter_ = nullptr;
};

class Buffer {
 public:
  Buffer();

  // Replaces the contents with those of a vector, an array or a span.
  template <class Items>
  void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
    UploadBytes(std::as_bytes(std::span(items)), usage);
  }
  GLuint id() const { return handle_; }

 private:
  void UploadBytes(std::span<const std::byte> bytes, GLenum usage);

  Handle handle_;
};

// One shader input. Bytes reach the shader as floats in 0..1.
struct Attribute {
  int components;
  GLenum type = GL_FLOAT;
};

// Buffers hold structs whose members are the listed attributes, tightly packed, at consecutive locations from
// `firstLocation` on. A matrix is one attribute for each column.
class VertexArray {
 public:
  using Layout = std::initializer_list<Attribute>;

  VertexArray();

  void SetVertices(const Buffer& buffer, int firstLocation, Layout layout);
  // `firstInstance` is the struct in the buffer that instance 0 reads.
  void SetInstances(const Buffer& buffer, int firstLocation, Layout layout, size_t firstInstance = 0);

  void Draw(GLenum mode, int firstVertex, int vertices, int instances = 1) const;

  // Gives the array its own index buffer, for `DrawIndexed`, which draws triangles.
  void SetIndices(std::span<const uint32_t> indices);
  void DrawIndexed(int firstIndex, int indices, int instances = 1) const;

 private:
  void Point(const Buffer& buffer, int location, Layout layout, size_t first, int divisor);

  Handle handle_;
  Handle indices_;
};

// Eight bits a channel, filtered linearly and clamped at its edges.
class Texture {
 public:
  // `format` is GL_RGBA, GL_RG or GL_RED. Without `pixels` the contents are undefined.
  explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA, const void* pixels = nullptr);

  void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
  // Leaves the texture bound, as do all the other methods.
  void SetParameter(GLenum name, GLint value);
  void Bind(int unit = 0) const;

  GLuint id() const { return handle_; }
  glm::ivec2 size() const { return size_; }

 private:
  Handle handle_;
  glm::ivec2 size_;
  GLenum format_;
};

// A picture to draw into, with a depth buffer.
class Framebuffer {
 public:
  // More than one sample smooths edges; such a picture is read by copying it to a plain one.
  explicit Framebuffer(glm::ivec2 size, int samples = 1);

  // Also sets the viewport to all of it.
  void Bind() const;
  // Copies the colours to the same place in another framebuffer, where 0 is the window's, and binds that one.
  void CopyTo(GLuint target) const;

  GLuint id() const { return handle_; }
  glm::ivec2 size() const { return size_; }

 private:
  Handle handle_, color_, depth_;
  glm::ivec2 size_;
};

class Program {
 public:
  // The sources come without version and precision lines. Throws with the compiler's words, under `name`.
  Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const { glUseProgram(handle_); }
  // Each of these also puts the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, glm::vec2 value) const;
  void Set(const char* uniform, glm::vec3 value) const;
  void Set(const char* uniform, glm::vec4 value) const;
  void Set(const char* uniform, const glm::mat4& value) const;
  GLint Locate(const char* uniform) const;

  GLuint id() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace sb::gl
