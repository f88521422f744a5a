#include "desktop/render/model_pass.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "desktop/render/toy_painter.h"
#include "platform/visual/model.h"

namespace sb {
namespace {

// However steeply the camera looks down, a toy leans back until it is seen from this many degrees above.
constexpr float kFlatteringPitch = 27;
// Enough to clear the head of a boss.
constexpr float kForemostLift = 2.6f;
constexpr float kFlashSeconds = 0.14f;
constexpr float kShadowStrength = 0.26f;

glm::ivec4 Viewport() {
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  return viewport;
}

// Where a toy is in the world, before its pose and its lean.
struct Stance {
  Vec3 position;
  Quat rotation;
  Vec3 scale;

  float largestScale() const { return std::max({scale.x, scale.y, scale.z}); }
};

// The camera, and what it takes to stand a toy before it.
class Viewpoint {
 public:
  Viewpoint(const glm::mat4& view, const glm::mat4& projection)
      : eye_(glm::inverse(view)[3]),
        right_(glm::row(view, 0)),
        ahead_(glm::row(view, 2)),
        focalPixels_(projection[1][1] * Viewport().w / 2),
        lean_(std::max(0.f, glm::degrees(std::asin(std::min(1.f, -ahead_.y))) - kFlatteringPitch)) {
    const glm::mat4 rows = glm::transpose(projection * view);
    sides_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (glm::vec4& side : sides_) side /= glm::length(Vec3(side));
  }

  bool Sees(const Toy& toy, const Stance& stance) const {
    const float radius = glm::length(glm::max(-toy.low, toy.high)) * stance.largestScale() * 1.2f;
    return radius > 0 && std::ranges::all_of(sides_, [&](glm::vec4 side) {
             return glm::dot(side, glm::vec4(stance.position, 1)) > -radius;
           });
  }

  // Goes by height: a toy stretched along the ground needs no more triangles for it.
  float PixelsPerUnit(const Stance& stance) const {
    return focalPixels_ * stance.scale.y / std::max(0.1f, glm::dot(stance.position - eye_, ahead_));
  }

  // 0 for a toy that stands true, 1 for one that leans well back.
  float LeanShare(const Toy& toy) const { return toy.lean * std::min(1.f, lean_ / 20); }

  // Seen from on high, a toy keeps its face to the viewer and glances the way it goes. One that may show its
  // back only shuns the exact profile.
  Quat ShowingFace(const Toy& toy, Quat rotation) const {
    const float sideways = glm::dot(rotation * kForward, right_);
    if (toy.turns || LeanShare(toy) < 1)
      return Yaw(34 * LeanShare(toy) * sideways * sideways * sideways) * rotation;
    const float facingViewer = glm::degrees(std::atan2(right_.z, -right_.x));
    return Yaw(facingViewer - 46 * sideways - YawOf(rotation)) * rotation;
  }

  // The toy stands upright in the picture wherever it is. Leaning would sink its back into the ground, so it
  // also shrinks towards the eye, which lifts it without changing how it looks.
  glm::mat4 Placement(const Toy& toy, const Stance& stance) const {
    const Quat towardsEye(ahead_, Normalized(stance.position - eye_));
    const Quat lean = glm::slerp(kNoTurn, towardsEye, LeanShare(toy)) *
                      glm::angleAxis(glm::radians(lean_ * toy.lean), right_);
    const float reach = std::max(toy.extent().x, toy.extent().z) / 2 * stance.largestScale();
    const float lift =
        reach * glm::length(OnGround(lean * kUp)) + (toy.foremost && LeanShare(toy) >= 1 ? kForemostLift : 0);
    const float shrink = 1 - lift / std::max(eye_.y - stance.position.y, 2 * lift + 0.01f);
    const glm::mat4 moved = glm::translate(glm::mat4(1), glm::mix(eye_, stance.position, shrink));
    return glm::scale(moved * glm::mat4_cast(lean * stance.rotation), stance.scale * shrink);
  }

 private:
  Vec3 eye_, right_, ahead_;
  float focalPixels_;
  float lean_;
  std::array<glm::vec4, 4> sides_;
};

void AddShadow(ToyPainter& painter, const Viewpoint& viewpoint, const Toy& toy, const Stance& stance,
               float share) {
  const Vec2 extent = OnGround(toy.extent() * stance.scale);
  const float radius =
      share * 0.225f * (extent.x + extent.y) / (1 + 0.12f * std::max(0.f, stance.position.y));
  const Vec2 radii(radius, radius * Lerp(1, 0.66f, viewpoint.LeanShare(toy)));
  painter.AddShadow(OnGround(stance.position), radii, kShadowStrength);
}

// Kept small, for a float's sake, and different for each model.
float SecondsOf(const Model& model) {
  const bool realTime = model.animator() && model.animator()->realTime;
  return static_cast<float>(std::fmod(realTime ? Time::realNow : Time::now, 3600)) + 10 * model.phase();
}

Pose CurrentPose(const Toy& toy, const Model& model) {
  const float seconds = SecondsOf(model);
  const Animator* animator = model.animator();
  if (!animator) return PoseOf(toy, model.motion, glm::fract(seconds), seconds);
  const float played = animator->normalizedTime();
  const float progress = animator->clip().loop ? glm::fract(played) : std::min(played, 1.f);
  return PoseOf(toy, animator->clip().motion, progress, seconds);
}

ToyLook LookOf(const Toy& toy, const Model& model) {
  const float sinceFlash = static_cast<float>(Time::now - model.flashedAt());
  ToyLook look{.pose = CurrentPose(toy, model),
               .tint = model.tint,
               .darkness = model.darkness,
               .flash = sinceFlash < 0 ? 0 : std::clamp(2 - 2 * sinceFlash / kFlashSeconds, 0.f, 0.85f),
               .gleam = glm::fract(SecondsOf(model) / 2.2f)};
  look.pose.stretch -= 0.12f * look.flash;
  return look;
}

void AddModel(ToyPainter& painter, const Viewpoint& viewpoint, const Toy& toy, const Model& model) {
  const Object& object = model.object();
  Stance stance{object.drawPosition(), object.rotation(), object.scale() * model.size};
  if (model.tint.a <= 0 || !viewpoint.Sees(toy, stance)) return;
  const float pixelsPerUnit = viewpoint.PixelsPerUnit(stance);
  if (model.popIn) stance.scale *= PopInSize(static_cast<float>(Time::now - model.shownAt()));

  ToyLook look = LookOf(toy, model);
  if (look.pose.crumble >= 1) return;
  // A lunge goes where the toy is really headed, wherever its face is turned.
  stance.position += stance.rotation * kForward * (std::exchange(look.pose.offset.z, 0) * stance.scale.z);
  stance.rotation = viewpoint.ShowingFace(toy, stance.rotation);
  look.placement = viewpoint.Placement(toy, stance) * look.pose.Matrix();
  painter.Add(toy, look, pixelsPerUnit);
  if (model.shadow) AddShadow(painter, viewpoint, toy, stance, 1 - look.pose.crumble);
}

void AddScenery(ToyPainter& painter, const Viewpoint& viewpoint, const Toy& toy, const PropInstance& prop) {
  // Scenery is plentiful and nobody looks at it closely.
  constexpr float kDetailShare = 0.9f;
  const Stance stance{prop.position, Yaw(prop.yaw), Vec3(prop.size)};
  if (!viewpoint.Sees(toy, stance)) return;
  ToyLook look{.placement = viewpoint.Placement(toy, stance)};
  look.placement[1] += glm::vec4(AtHeight(prop.sway, 0) / std::max(toy.height(), 0.05f), 0);
  painter.Add(toy, look, viewpoint.PixelsPerUnit(stance) * kDetailShare);
  if (prop.shadow) AddShadow(painter, viewpoint, toy, stance, 1);
}

// The smallest box around the toy, in the view's own axes.
std::pair<Vec3, Vec3> BoundsIn(const glm::mat4& view, const Toy& toy) {
  constexpr float kPixelsPerUnit = 60;
  Vec3 low(1e9f), high(-1e9f);
  for (const ToyVertex& vertex : Bake(toy, kPixelsPerUnit).vertices) {
    const Vec3 seen = glm::mat3(view) * vertex.position;
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  return {low, high};
}

void ClearToTransparent(glm::ivec4 area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.z, area.w);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

ModelPass::ModelPass(const ModelLibrary& library)
    : library_(library), painter_(std::make_unique<ToyPainter>()) {}

ModelPass::~ModelPass() = default;

void ModelPass::AddProp(const PropInstance& prop) { props_.push_back(prop); }

int ModelPass::Draw(const glm::mat4& view, const glm::mat4& projection) {
  const Viewpoint viewpoint(view, projection);
  for (const Model* model : Model::All()) {
    if (const Toy* toy = library_.Find(model->id())) AddModel(*painter_, viewpoint, *toy, *model);
  }
  for (const PropInstance& prop : props_) {
    if (const Toy* toy = library_.Find(prop.model)) AddScenery(*painter_, viewpoint, *toy, prop);
  }
  props_.clear();
  const int callsBefore = gl::drawCalls;
  painter_->Flush(view, projection);
  return gl::drawCalls - callsBefore;
}

bool ModelPass::DrawPortrait(Symbol model, float darkness) {
  const glm::ivec4 viewport = Viewport();
  ClearToTransparent(viewport);
  const Toy* toy = library_.Find(model);
  if (!toy) return false;

  const glm::mat4 view = glm::mat4_cast(glm::inverse(Euler(16, 162, 0)));
  const auto [low, high] = BoundsIn(view, *toy);
  const Vec2 pixels(viewport.z, viewport.w);
  const Vec2 fit = 0.95f * pixels / Vec2(high - low);
  const float pixelsPerUnit = std::min(fit.x, fit.y);
  const Vec2 middle = (low + high) / 2.f, half = pixels / (2 * pixelsPerUnit);
  painter_->Add(*toy, {.darkness = darkness}, 1.5f * pixelsPerUnit);
  painter_->Flush(view, glm::orthoLH(middle.x - half.x, middle.x + half.x, middle.y - half.y,
                                     middle.y + half.y, low.z - 1, high.z + 1));
  return true;
}

}  // namespace sb
