// The GL side of the model pass: it collects posed toys and their shadows, and draws them in batches.
#pragma once

#include <unordered_map>

#include "desktop/models/pose.h"
#include "desktop/render/gl.h"

namespace sb {

struct ToyLook {
  // Where it stands, its pose's matrix included.
  glm::mat4 placement{1};
  Pose pose = {};
  Color tint = kWhite;
  float darkness = 0;
  float flash = 0;
  // 0..1 while a gleam crosses its glinting parts.
  float gleam = 0;
};

class ToyPainter {
 public:
  ToyPainter();

  // `pixelsPerUnit` is how large it will come out, which decides how fine a mesh it gets.
  void Add(const Toy& toy, const ToyLook& look, float pixelsPerUnit);
  void AddShadow(Vec2 centre, Vec2 radii, float strength) { shadows_.push_back({centre, radii, strength}); }

  // Draws and forgets all that was added.
  void Flush(const glm::mat4& view, const glm::mat4& projection);

 private:
  // Pixels to the unit: props, the field in a small window, in a large one, icons, close-ups.
  static constexpr std::array kDetails{36.f, 58.f, 110.f, 220.f, 480.f};

  struct Instance {
    glm::vec4 rows[3];
    decltype(Pose::swings) swings;
    Vec3 tint;
    float darkness, flash, crumble, gleam;
  };
  struct Shadow {
    Vec2 centre, radii;
    float strength;
  };
  struct Mesh {
    Mesh(const ToyMesh& baked, const gl::Buffer& instances);

    gl::Buffer vertices;
    gl::VertexArray array;
    int indices;
  };
  struct Batch {
    std::vector<Instance> instances;
    float pixelsPerUnit = 0;
    gl::Buffer buffer;
    std::array<std::optional<Mesh>, kDetails.size()> meshes;
  };

  void DrawShadows(const glm::mat4& viewProjection);
  void DrawBatch(const Toy& toy, Batch& batch);

  gl::Program toyProgram_, shadowProgram_;
  gl::Buffer shadowBuffer_;
  gl::VertexArray shadowArray_;
  std::vector<Shadow> shadows_;
  std::unordered_map<const Toy*, Batch> batches_;
  std::vector<const Toy*> due_;
};

}  // namespace sb
