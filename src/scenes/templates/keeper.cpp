#include "game/layers.h"
#include "game/progression/soul_shop.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

// He is placed almost on top of the player, so his circle lies a step back and still reaches her, and he
// stands at its far side, where he does not cover her.
constexpr Vec3 kStand{0, 0, 1.3f}, kFigure{0, 0, 2.5f};
constexpr float kCircleRadius = 1.8f;
constexpr float kDescentSeconds = 1.2f, kDescentHeight = 7;
constexpr Color kSoulBlue = Hex(0x8CD0FF);

// He cannot be touched until he is down, so that he is seen before his shop covers him.
void Descend(Object& keeper, float seconds) {
  const float left = 1 - Eased(Ease::Out, std::min(seconds / kDescentSeconds, 1.f));
  keeper.Need<God>().figure->localPosition.y = kDescentHeight * left;
  keeper.Need<Collider>().center.y = seconds < kDescentSeconds ? kDescentHeight : 0;
}

void BuildKeeper(Object& keeper) {
  static const AnimatorGraph graph{
      {{"Descend", Motion::Idle, kDescentSeconds, false, {}, Descend},
       {"Idle", Motion::Idle, 2, true},
       {"HandShake", Motion::Cheer, 0.9f}},
      {{"Descend", "HandShake", {AtEnd()}},
       {"Idle", "HandShake", {OnTrigger("HandShake")}},
       {"HandShake", "Idle", {AtEnd()}}},
  };
  keeper.SetTag("God");
  keeper.Add<Animator>(graph);
  Collider& circle = keeper.Add<Collider>(Collider::Circle(kCircleRadius), layer::kPickup);
  circle.isTrigger = false;
  circle.center = kStand;
  keeper.Add<Decal>(Decal::Form::Rune, kSoulBlue, Vec2(2 * kCircleRadius), OnGround(kStand));
  keeper.Add<Particles>(std::vector{fx::Moved(fx::Motes(kSoulBlue, kCircleRadius), kStand)});

  Object& figure = keeper.AddChild("Figure");
  figure.localPosition = kFigure;
  figure.Add<Model>("God").popIn = true;
  keeper.Add<God>().figure = figure;
  keeper.Add<SoulShop>();
  Descend(keeper, 0);
}

}  // namespace

void DefineKeeper(PoolTemplates& templates) { templates.Define(Kind::God, BuildKeeper); }

}  // namespace sb
