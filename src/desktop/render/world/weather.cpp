/*
 * Paints cloud as drifting wisps and, for debugging, the gusts that sway the props. Both are
 * computed from the view's time and fixed seeds or positions, with nothing kept between frames.
 */
#include "desktop/render/world/dice.h"
#include "desktop/render/world/props.h"
#include "desktop/render/world/strokes.h"

namespace sb {
namespace {

// However many layers a cloud has, they share this many wisps over a square of sky that wraps round the
// camera.
constexpr int kWisps = 40;
constexpr float kSkySide = 76;

void PaintWisp(Brush& brush, const Viewpoint& view, const CloudLayers& cloud, int index) {
  // Shares the wisps evenly among the layers: with 4 layers, wisp 25 goes to 25 * 4 / 40 = 2.
  // There must be at least one layer.
  const glm::mat4& layer = cloud.layers[index * cloud.layers.size() / kWisps];
  // High cloud is larger, so that it looks the same from the ground.
  const float scale = std::max(1.f, cloud.position / 12), side = kSkySide * scale;
  // Seeding by index alone gives a wisp the same start, speed and length in every frame.
  Dice dice(index);
  const Vec2 start = dice.Point();
  const Vec2 drifted = start + Vec2(0.6f, 0.15f) * (dice.Between(0.7f, 1.3f) * view.time / kSkySide);
  // The fraction less a half puts the wisp within half a side of the eye on both axes, whichever
  // way the camera or the cloud has moved.
  const Vec2 fromEye = glm::fract(drifted - OnGround(view.eye) / side) - 0.5f;
  const Vec3 centre = AtHeight(OnGround(view.eye) + fromEye * side, layer[3].y);
  const float length = dice.Between(3.5f, 5.5f) * scale;
  if (!view.Sees(centre, length)) return;

  // Full at the cloud's middle height and nothing at half its height above or below.
  const float thickness =
      1 - std::min(1.f, 2 * std::abs(centre.y - cloud.position) / std::max(cloud.height, 0.01f));
  const float clearOfEye = glm::smoothstep(5.f, 10.f, Distance(centre, view.eye));
  // A wisp has faded out by half a side from the eye, so its jump to the opposite edge is not
  // seen.
  const float clearOfWrap = 1 - glm::smoothstep(0.4f, 0.5f, glm::length(fromEye));
  const float opacity = std::min(cloud.color.a, 0.32f) * thickness * clearOfEye * clearOfWrap;
  if (opacity > 0.01f)
    brush.Stamp(Shape::Wisp, centre, kRight * length, kForward * (0.45f * length),
                cloud.color.WithAlpha(opacity));
}

}  // namespace

void PaintClouds(Brush& brush, const Viewpoint& view) {
  for (const CloudLayers* cloud : CloudLayers::All()) {
    for (int i = 0; i < kWisps && !cloud->layers.empty(); ++i) PaintWisp(brush, view, *cloud, i);
  }
}

void PaintGusts(Brush& brush, const Viewpoint& view) {
  if (Breeze::All().empty() || !Breeze::All().back()->debugView) return;
  const int reach = static_cast<int>(view.haze().x);
  for (int z = -reach; z <= reach; ++z) {
    for (int x = -reach; x <= reach; ++x) {
      // Whole units keep the samples fixed to the ground while the camera moves.
      const Vec2 place = glm::floor(OnGround(view.eye)) + Vec2(x, z);
      const float gust = GustAt(*Breeze::All().back(), place, view.time);
      if (gust > 0 && view.Sees(AtHeight(place, 0), 1))
        brush.Stamp(Shape::Haze, AtHeight(place, 0), kRight, kForward, {kWhite, 0.6f * gust});
    }
  }
}

}  // namespace sb
