/*
 * Makes a missile and a burst for each pairing of six elements with four sizes, 48 kinds in all,
 * from two tables and two builders. An element's row gives colour, shape and wake; a size's row
 * gives the radii. The rows' names do double duty: they pick the pooled kind and tell the game's
 * rule what it is, so they must agree with the game's own lists.
 */
#include "game/run/spells/tracking_missile.h"

#include "game/layers.h"
#include "platform/physics/collider.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/sounds.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

// The wake is a plain function pointer, which lets the table be constexpr; an effect with other
// parameters won't fit in it.
struct MissileElement {
  std::string_view name;
  Color color;
  Aura::Form form;
  // What it leaves behind in flight and where it bursts.
  Emitter (*wake)(Color, float);
};

// In the order of `kMissileElements`.
constexpr MissileElement kElements[] = {
    {"Light", Hex(0xFFF08A), Aura::Form::Ball, fx::Glint},
    {"Fire", Hex(0xFF6A1F), Aura::Form::Ball, fx::Flames},
    {"Lightning", Hex(0xFFE53D), Aura::Form::Bolt, fx::Sparks},
    {"Storm", Hex(0x7DF3E1), Aura::Form::Whirl, fx::Puff},
    {"Water", Hex(0x3FA7FF), Aura::Form::Bubble, fx::Bubbles},
    {"Dark", Hex(0xA23DFF), Aura::Form::Ball, fx::Motes},
};

struct MissileSize {
  std::string_view name;
  float radius;
  // Of the burst's sphere, which hurts only for the two large sizes.
  float burst;
};

constexpr MissileSize kSizes[] = {
    {"Tiny", 0.16f, 0.5f}, {"Small", 0.24f, 0.7f}, {"Normal", 0.34f, 1.5f}, {"Mega", 0.5f, 2.4f}};
// Compares length, order and spelling, so a name added or moved in only one of the lists stops the
// build.
static_assert(std::ranges::equal(kElements, kMissileElements, {}, &MissileElement::name));
static_assert(std::ranges::equal(kSizes, kMissileSizes, {}, &MissileSize::name));

void BuildMissile(Object& missile, const MissileElement& element, const MissileSize& size) {
  TrackingMissile& rule = missile.Add<TrackingMissile>();
  rule.magic_type = element.name;
  rule.magic_str = size.name;
  missile.Add<Body>().gravity = true;
  // Low, so that it strikes only once it has come down to its quarry.
  missile.Add<Collider>(Collider::Circle(size.radius), layer::kSpell, layer::kEnemy).height = 1;
  // Shapes other than the ball are drawn larger for the same collider: at radius 0.34 a ball is
  // about 0.88 wide, the others about 1.16.
  const float look = element.form == Aura::Form::Ball ? 2.6f : 3.4f;
  missile.Add<Aura>(element.form, element.color, Vec3(size.radius * look));
  missile.Add<Particles>(
      std::vector{fx::Trail(element.color, size.radius), element.wake(element.color, size.radius)});
  SoundOnEnable(missile, "missile", 0.6f);
}

void BuildBurst(Object& burst, const MissileElement& element, const MissileSize& size) {
  TrackingMissileEffect& rule = burst.Add<TrackingMissileEffect>();
  rule.magic_type = element.name;
  rule.magic_str = size.name;
  Collider& sphere = burst.Add<Collider>(Collider::Circle(size.burst), layer::kSpell, layer::kEnemy);
  // The same test decides collider, look and loudness, so a burst that looks like an explosion is
  // one that can hurt. The small sizes keep their collider, switched off.
  sphere.SetEnabled(Bursts(size.name));
  std::vector<Emitter> look =
      Bursts(size.name) ? fx::Explosion(element.color, size.burst) : fx::Impact(element.color, size.burst);
  // The element's wake lingers over the burst, scaled to the burst's radius and not the missile's.
  look.push_back(fx::Lasting(element.wake(element.color, size.burst), 0.3f));
  burst.Add<Particles>(std::move(look));
  SoundOnEnable(burst, "missile_hit", Bursts(size.name) ? 1 : 0.6f);
}

}  // namespace

void DefineTrackingMissiles(PoolTemplates& templates) {
  for (const MissileElement& element : kElements) {
    for (const MissileSize& size : kSizes) {
      // The result is dereferenced untested, so each pair of names must have a kind. The builder
      // keeps pointers to table rows, which have static storage and so outlive this loop.
      templates.Define(*MissileKind(element.name, size.name),
                       [e = &element, s = &size](Object& missile) { BuildMissile(missile, *e, *s); });
      // The third argument asks for the burst's kind instead of the missile's.
      templates.Define(*MissileKind(element.name, size.name, true),
                       [e = &element, s = &size](Object& burst) { BuildBurst(burst, *e, *s); });
    }
  }
}

}  // namespace sb
