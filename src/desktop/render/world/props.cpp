/*
 * Works out afresh for each frame which props stand on the ground tiles in view, and stores none
 * of them. ScatterProps picks the tiles, ScatterOver walks the cells near the eye, PropIn derives
 * what a cell holds from its coordinates and the ground's pattern, and Plant queues the model and
 * stamps its shadow.
 */
#include "desktop/render/world/props.h"

#include "desktop/render/world/dice.h"

namespace sb {
namespace {

constexpr float kClearing = 2.2f;
constexpr Vec2 kDownwind{0.94f, 0.34f};

// The swell runs from -0.4 to 1, so the steady wind pushes mostly downwind and only briefly back.
Vec2 SwayAt(const Breeze& breeze, Vec2 place, float time) {
  const float swell = 0.3f + 0.7f * std::sin(2 * breeze.WindSpeed * time - 0.5f * glm::dot(place, kDownwind));
  const float flutter = std::sin(7 * breeze.MicroSpeed * time + breeze.MicroFrequency * (place.x + place.y));
  const float push =
      0.03f * breeze.WindPower * swell + 0.3f * breeze.WindBurstsPower * GustAt(breeze, place, time);
  return kDownwind * push + Vec2(0.2f * breeze.MicroPower * flutter);
}

// Each kind takes its expected number per cell off the roll. At 4 per hundred square units that is
// 4 * 6.25 / 100 = 0.25: a roll of 0.2 picks it, while 0.6 goes on to the next kind as 0.35. A
// roll that outlasts the list leaves the cell empty.
const GroundTexture::Prop* Choose(const GroundTexture& ground, float roll) {
  for (const GroundTexture::Prop& prop : ground.props) {
    roll -= prop.perHundredSquareUnits * kPropCell * kPropCell / 100;
    if (roll < 0) return &prop;
  }
  return nullptr;
}

void Plant(const PropInstance& prop, ModelPass& models, Brush& brush) {
  brush.Stamp(Shape::Haze, prop.position, kRight * (0.75f * prop.size), kForward * (0.55f * prop.size),
              {Hex(0x1B1533), 0.17f});
  models.AddProp(prop);
}

void ScatterOver(const GroundTile& tile, const Breeze* breeze, ModelPass& models, Brush& brush,
                 const Viewpoint& view) {
  const float reach = breeze ? std::min(breeze->GrassRenderDist, view.haze().y) : 1.15f * view.haze().x;
  const Vec3 centre = tile.object().position();
  const Vec2 eye = OnGround(view.eye), low = OnGround(centre) - tile.side / 2, high = low + tile.side;
  const glm::ivec2 first = glm::floor(glm::max(low, eye - reach) / kPropCell);
  const glm::ivec2 last = glm::floor(glm::min(high, eye + reach) / kPropCell);
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      std::optional<PropInstance> prop = PropIn(*tile.material->texture, {x, z}, breeze, view.time);
      if (!prop) continue;
      const Vec2 place = OnGround(prop->position);
      // A cell across a tile's edge is visited for both neighbours; leaving out the high sides
      // gives a prop on the border to one tile only.
      if (place.x < low.x || place.y < low.y || place.x >= high.x || place.y >= high.y) continue;
      // Far props sink away rather than pop.
      prop->size *= std::min(1.f, (reach - glm::distance(place, eye)) / 4);
      prop->position.y = centre.y;
      // In the corners of the square of cells the distance exceeds `reach`, which makes the size
      // negative.
      if (prop->size > 0 && view.Sees(prop->position, 1.5f * prop->size)) Plant(*prop, models, brush);
    }
  }
}

}  // namespace

// The order of the draws from `dice` is part of the result: one added or moved would rearrange the
// ground. Time changes only the sway.
std::optional<PropInstance> PropIn(const GroundTexture& ground, glm::ivec2 cell, const Breeze* breeze,
                                   float time) {
  Dice dice(cell.x, cell.y, static_cast<uint32_t>(ground.pattern));
  const GroundTexture::Prop* kind = Choose(ground, dice.Roll());
  const Vec2 place = (Vec2(cell) + 0.15f + 0.7f * dice.Point()) * kPropCell;
  if (!kind || glm::length(place) < kClearing) return std::nullopt;
  return PropInstance{.model = Symbol(kind->model),
                      .position = AtHeight(place, 0),
                      .yaw = dice.Between(140, 220),
                      .size = kind->size * dice.Between(0.8f, 1.2f),
                      .sway = kind->sways && breeze ? SwayAt(*breeze, place, time) : Vec2(0),
                      .shadow = false};
}

// Taking off the distance blown makes the pattern drift downwind. Products of 0 or less become
// lulls, and the floor of 0.1 prevents a division by zero.
float GustAt(const Breeze& breeze, Vec2 place, float time) {
  const Vec2 blown =
      (place - kDownwind * (breeze.WindBurstsSpeed * time)) * (kPi / std::max(breeze.WindBurstsScale, 0.1f));
  return glm::smoothstep(0.f, 1.f,
                         std::sin(blown.x + std::sin(0.7f * blown.y)) * std::sin(0.6f * blown.y + 1));
}

void ScatterProps(ModelPass& models, Brush& brush, const Viewpoint& view) {
  const Breeze* breeze = Breeze::All().empty() ? nullptr : Breeze::All().back();
  for (const GroundTile* tile : GroundTile::All()) {
    if (tile->material->texture && view.Sees(tile->object().position(), 0.75f * tile->side))
      ScatterOver(*tile, breeze, models, brush, view);
  }
}

}  // namespace sb
