/*
 * Tessellates the parts of a toy and joins them into a single vertex and index list, first the
 * coloured bodies and then the ink shells that form the outline. `Bake` drives a short-lived
 * `Baker`, whose `Add` runs once for a body and again for its shell. `Add` pushes the points out,
 * asks `Burials` which of them are hidden in balls, lets `Wind` turn the triangles, and appends
 * what is left to the shared `mesh_`. Pivot and hinge are stored in the vertices themselves, so
 * parts that swing differently can share one mesh.
 */
#include "desktop/models/toy_mesh.h"

#include "desktop/models/surface.h"

namespace sb {
namespace {

constexpr Color kInk = Hex(0x1B1533);

glm::vec4 Hinge(Vec3 axis, Swing swing) { return {axis, static_cast<float>(swing)}; }

// A pivot at x = 0 counts as being on the right. Legs flip their sign behind z = -0.01, so front
// right (1) and back left (-1 turned to 1) get the same axis, and the other two get its opposite.
// A body part falls through to the zero axis at the end, with `Count` as a swing that stands for
// none.
glm::vec4 HingeOf(const Joint& joint) {
  const float side = joint.pivot.x < 0 ? -1 : 1;
  switch (joint.role) {
    case Role::Body: break;
    // Diagonal legs step together.
    case Role::Leg: return Hinge(kRight * (joint.pivot.z < -0.01f ? -side : side), Swing::Leg);
    case Role::Arm: return Hinge(kRight, side > 0 ? Swing::RightArm : Swing::LeftArm);
    case Role::Wing: return Hinge(kForward * side, Swing::Wing);
    case Role::Tail: return Hinge(kUp, Swing::Tail);
    case Role::Head: return Hinge(kRight, Swing::Head);
    case Role::Spin: return Hinge(kUp, Swing::Spin);
    case Role::Sway: return Hinge(kForward, Swing::Sway);
  }
  return Hinge(Vec3(0), Swing::Count);
}

Vec3 PivotOf(const ToyPart& part) {
  if (part.joint.role != Role::Body) return part.joint.pivot;
  // An even number of points has no true middle, so the later of the two is taken: index 2 of 4.
  // Without points this is the centre of the shape, or of the host for a spot, whose own frame
  // leads to degrees and not to a place.
  const Vec3 middle = part.points.empty() ? Vec3(0) : Vec3(part.points[part.points.size() / 2]);
  return part.host.value_or(part.frame) * glm::vec4(middle, 1);
}

class Baker {
 public:
  Baker(const Toy& toy, float pixelsPerUnit) : toy_(toy), pixelsPerUnit_(pixelsPerUnit) {}

  ToyMesh Bake() {
    std::vector<Surface> surfaces;
    for (const ToyPart& part : toy_.parts) surfaces.push_back(Tessellate(part, pixelsPerUnit_));
    // These calls copy the surfaces, because the shells below start from the same unpushed points
    // and may then move them away.
    for (size_t i = 0; i < surfaces.size(); ++i) Add(toy_.parts[i], surfaces[i], false);
    // Last, so that the depth test rejects most of the shell's pixels.
    for (size_t i = 0; i < surfaces.size(); ++i) {
      const ToyPart& part = toy_.parts[i];
      if (toy_.outline > 0 && !part.bare && !part.host) Add(part, std::move(surfaces[i]), true);
    }
    return std::move(mesh_);
  }

 private:
  using Triangle = std::array<int, 3>;

  void Add(const ToyPart& part, Surface surface, bool shell) {
    // At the default width of 0.036, the shell moves out by 0.0468 at 60 pixels to the unit and by
    // 0.0288 at 260. Burials are worked out afterwards, so they apply to the pushed points.
    for (auto& point : surface.points) point.position += point.normal * (shell ? OutlineWidth() : 0);
    const std::vector<uint64_t> buried = Burials(part, surface);
    const ToyVertex common = CommonVertex(part, shell);
    const bool flat = surface.faceted && !shell;
    // Maps a surface point to its vertex in the mesh, with -1 for none yet. Smooth surfaces share
    // vertices through it. Flat ones make three new vertices for a triangle, since a corner needs
    // a different normal on each side it touches.
    std::vector<int> made(surface.points.size(), -1);
    for (Triangle triangle : surface.triangles) {
      // The bits must agree on one ball. Three corners held by different balls can still span a
      // visible gap, whereas a ball is convex and hides all that lies between points inside it.
      if (buried[triangle[0]] & buried[triangle[1]] & buried[triangle[2]]) continue;
      const Vec3 facing = Wind(surface, triangle, shell);
      if (facing == Vec3(0)) continue;
      for (const int corner : triangle) {
        if (flat || made[corner] < 0) {
          made[corner] = static_cast<int>(mesh_.vertices.size());
          ToyVertex& vertex = mesh_.vertices.emplace_back(common);
          vertex.position = surface.points[corner].position;
          vertex.normal = flat ? facing : surface.points[corner].normal;
        }
        mesh_.indices.push_back(made[corner]);
      }
    }
  }

  // Bolder from afar, where it must still cover a pixel or two.
  float OutlineWidth() const { return toy_.outline * Lerp(1.3f, 0.8f, (pixelsPerUnit_ - 60) / 200); }

  static ToyVertex CommonVertex(const ToyPart& part, bool shell) {
    const Color color = shell ? kInk : part.color;
    return {
        .pivot = PivotOf(part),
        .hinge = HingeOf(part.joint),
        .color = {color.r, color.g, color.b, 1},
        .finish = shell ? glm::vec4(1, 0, 0, 1) : glm::vec4(part.glow || part.eye, part.eye, part.glint, 0)};
  }

  // Orders the corners and returns the outward normal, which is zero for an empty triangle.
  static Vec3 Wind(const Surface& surface, Triangle& triangle, bool insideOut) {
    const auto &a = surface.points[triangle[0]], &b = surface.points[triangle[1]],
               &c = surface.points[triangle[2]];
    const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
    // The strips that close sharp edges have no area in the body and are dropped here. In the
    // shell their points have moved apart, so they survive and fill the gap.
    if (glm::length(across) < 1e-7f) return Vec3(0);
    // The point normals decide which side is out, so the order in which the corners arrive does
    // not matter.
    const bool outward = glm::dot(across, a.normal + b.normal + c.normal) > 0;
    // The world is left-handed.
    if (outward != insideOut) std::swap(triangle[1], triangle[2]);
    return glm::normalize(outward ? across : -across);
  }

  // For each point, a bit for every other ball that holds it well inside and moves with it.
  std::vector<uint64_t> Burials(const ToyPart& part, const Surface& surface) const {
    constexpr float kWellInside = 0.9f;
    std::vector<uint64_t> buried(surface.points.size());
    uint64_t bit = 1;
    for (const ToyPart& ball : toy_.parts) {
      // Skipped balls use up no bit. A ball that swings otherwise than the part could move away
      // and bare the hole, so role and pivot must both match; body parts do not swing, so their
      // pivots are not compared.
      if (ball.shape != ToyPart::Shape::Ball || ball.sides || ball.joint.role != part.joint.role) continue;
      if (ball.joint.role != Role::Body && ball.joint.pivot != part.joint.pivot) continue;
      const glm::mat4 intoBall = glm::inverse(ball.frame);
      for (size_t i = 0; i < buried.size(); ++i) {
        // In its own space the ball has radius 1, so its own surface points, at length 1, do not
        // count as buried by it.
        if (glm::length(Vec3(intoBall * glm::vec4(surface.points[i].position, 1))) < kWellInside)
          buried[i] |= bit;
      }
      bit <<= 1;
    }
    return buried;
  }

  const Toy& toy_;
  float pixelsPerUnit_;
  ToyMesh mesh_;
};

}  // namespace

ToyMesh Bake(const Toy& toy, float pixelsPerUnit) { return Baker(toy, pixelsPerUnit).Bake(); }

}  // namespace sb
