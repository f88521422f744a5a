/*
 * Builds what the player can collect, and the chest that gives drops. Coins, gems, souls, bottles
 * and scrolls start from BuildPickup and then add their own rule and size. The chest is built
 * apart: its animator runs from Shut through Open to Vanish, and in each state a pose function
 * sets its two figures and its halo.
 */
#include "game/progression/pickups.h"

#include "game/layers.h"
#include "game/progression/chest.h"
#include "game/progression/scroll.h"
#include "game/shop/currencies.h"
#include "platform/services/audio_source.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/kit/theme.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

Model& AddFigure(Object& item, std::string_view model) {
  Object& figure = item.AddChild(std::string(model));
  figure.localRotation = Yaw(180);
  return figure.Add<Model>(model);
}

// Returns the figure and not the pickup, so that a caller's scale or offset changes the model
// alone and leaves the root and its collider as they are.
Object& BuildPickup(Object& pickup) {
  pickup.SetTag("Item");
  pickup.Add<MagneticItem>();
  pickup.Add<Collider>(Collider::Circle(MagneticItem::kRadius), layer::kPickup);
  Model& model = AddFigure(pickup, pickup.bareName());
  model.popIn = true;
  model.motion = Motion::Idle;
  return model.object();
}

// Sets the rare finds apart from the small change.
void AddHalo(Object& item, Color color, float size) {
  item.Add<Decal>(Decal::Form::Glow, color.WithAlpha(0.7f), Vec2(3 * size));
  item.Add<Particles>(std::vector{fx::Moved(fx::Glint(color, size), kUp * size)});
}

void BuildSoul(Object& soul) {
  // Its root floats a unit up.
  BuildPickup(soul).localPosition.y = -0.8f;
  soul.Add<Exp_Bottle>();
  soul.Add<EnemySoul>().SetEnabled(false);
}

void BuildBottle(Object& bottle) {
  BuildPickup(bottle).localScale = Vec3(1.2f);
  // Needs the collider that BuildPickup has just added.
  SizeTrigger(bottle.Need<Collider>(), Kind::HPBottle, 1);
  AddHalo(bottle, kit::kDanger, 0.55f);
  bottle.Add<HP_Bottle>();
}

void BuildScroll(Object& scroll) {
  BuildPickup(scroll).localScale = Vec3(1.35f);
  SizeTrigger(scroll.Need<Collider>(), Kind::MagicScroll, 1);
  AddHalo(scroll, Hex(0xB858FF), 0.7f);
  scroll.Add<MagicScroll>();
}

constexpr float kLidSeconds = 0.25f;

void PoseChest(Object& chest, bool open, Vec3 scale) {
  // Relies on the order in which BuildChest adds its children: shut figure first, open one second.
  Object &shut = *chest.children()[0], &opened = *chest.children()[1];
  shut.SetActive(!open);
  opened.SetActive(open);
  shut.localScale = opened.localScale = scale * 1.3f;
  // The 0.7 is the alpha that AddHalo gave the glow, so a shut chest gets its halo back unchanged.
  chest.Need<Decal>().color.a = open ? 0 : 0.7f;
  chest.Need<Particles>().SetEnabled(!open);
}

// It crouches, then springs open and wobbles to rest.
void PoseOpening(Object& chest, float seconds) {
  const float since = seconds - kLidSeconds;
  // At 0.2 seconds the stretch is -0.24, so the chest is 0.76 high and 1.12 wide. When the lid
  // opens it jumps to 0.35, for a height of 1.35, and then dies away.
  const float stretch = since < 0 ? -1.2f * seconds : 0.35f * std::exp(-6 * since) * std::cos(18 * since);
  PoseChest(chest, since >= 0, {1 - stretch / 2, 1 + stretch, 1 - stretch / 2});
}

void PoseShut(Object& chest, float /*seconds*/) { PoseChest(chest, false, Vec3(1)); }
// Shrinks between 1.6 and 1.95 seconds, inside the clip's 2, and ends just above zero scale.
void PoseVanishing(Object& chest, float seconds) {
  PoseChest(chest, true, Vec3(Lerp(1, 0.001f, (seconds - 1.6f) / 0.35f)));
}

void BuildChest(Object& chest) {
  // The drops come at kLidSeconds, the moment at which PoseOpening swaps in the open figure. Open
  // has no exit at its end: it holds until "openchest" is cleared.
  static const AnimatorGraph graph{
      {{"Shut", Motion::Idle, 1.4f, true, {}, PoseShut},
       {"Open",
        Motion::Still,
        1.2f,
        false,
        {At(0.05f, &Chest::PlaySound), At(kLidSeconds, &Chest::SpawnDrops)},
        PoseOpening},
       {"Vanish", Motion::Still, 2, false, {}, PoseVanishing}},
      {{"Shut", "Open", {When("openchest")}}, {"Open", "Vanish", {Unless("openchest")}}},
  };
  chest.SetTag("Item");
  AddFigure(chest, "ChestA").popIn = true;
  AddFigure(chest, "ChestA_Open").object().SetActive(false);
  AddHalo(chest, kit::kGold, 1);
  chest.Add<Collider>(Collider::Circle(1), layer::kPickup);
  // Follows the figures and the halo, since the poses look them up on the chest.
  chest.Add<Animator>(graph);
  chest.Add<AudioSource>("chest_open");
  Object& effect = chest.AddChild("OpenEffect");
  effect.Add<Particles>(
      std::vector{fx::Moved(fx::Flash(kit::kGold, 1.2f), kUp), fx::Moved(fx::Sparks(kit::kGold, 2), kUp),
                  fx::Shockwave(kit::kCream, 2.5f), fx::Lasting(fx::Motes(kit::kGold, 0.7f), 2.5f)});
  chest.Add<Chest>().openEffect = effect;
}

}  // namespace

void DefinePickups(PoolTemplates& templates) {
  for (const auto& coin :
       {std::pair(Kind::Coin_Bronze, "Bronze"), {Kind::Coin_Silver, "Silver"}, {Kind::Coin_Gold, "Gold"}}) {
    // Kind and metal are captured by value because the builder is kept beyond this loop, whose
    // list is gone by then.
    templates.Define(coin.first, [kind = coin.first, metal = coin.second](Object& object) {
      BuildPickup(object);
      SizeTrigger(object.Need<Collider>(), kind, 1);
      object.Add<Coin>(metal);
    });
  }
  // Gems count from 1, and kCount itself is included.
  for (int number = 1; number <= GemColour::kCount; ++number) {
    templates.Define(GemKind(Gems(number)), [number](Object& object) {
      BuildPickup(object);
      SizeTrigger(object.Need<Collider>(), GemKind(Gems(number)), 1);
      object.Add<Gem>(Gems(number));
    });
  }
  templates.Define(Kind::EnemySoul, BuildSoul);
  templates.Define(Kind::HPBottle, BuildBottle);
  templates.Define(Kind::MagicScroll, BuildScroll);
  templates.Define(Kind::ChestA, BuildChest);
}

}  // namespace sb
