/*
 * Sets up a spawner whose list pairs each loot name with one shared builder. The builder picks the
 * model by the object's own name, and the piece stays still until "drop" is set. From then on
 * PoseLoot moves its figure.
 */
#include "game/progression/loot.h"

#include "game/core/arc_movers.h"
#include "game/layers.h"
#include "platform/services/audio_source.h"
#include "platform/visual/model.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

constexpr const char* kLoot[] = {"Coin_Bronze", "Coin_Silver", "Coin_Gold",  "HP_Bottle", "MagicScroll",
                                 "Gem_Level1",  "Gem_Level2",  "Gem_Level3", "Gem_Level4"};

void PoseLoot(Object& loot, float seconds) {
  const Animator& animator = loot.Need<Animator>();
  // One second is a full period of both the wave and the turn, which matches the looping clip's
  // length of 1. At turns = 0.25 the wave is 1: scale 1.12, yaw 90 degrees, height 0.3.
  const float turns = seconds + loot.Need<AnimatedLoot>().droptype, wave = std::sin(2 * kPi * turns);
  // Only the figure is posed, never the root; it must stay the first child.
  Object& figure = *loot.children().front();
  if (animator.GetBool("scale")) figure.localScale = Vec3(1 + 0.12f * wave);
  if (animator.GetBool("rotate")) figure.localRotation = Yaw(360 * turns);
  // Adding 1 keeps the height between 0 and 0.3, never below the root.
  if (animator.GetBool("updown")) figure.localPosition.y = 0.15f * (1 + wave);
}

void BuildLoot(Object& loot) {
  static const AnimatorGraph graph{{{"Still"}, {"Dropped", Motion::Still, 1, true, {}, PoseLoot}},
                                   {{"Still", "Dropped", {When("drop")}}}};
  loot.SetTag("loot");
  loot.AddChild("Figure").Add<Model>(loot.bareName());
  loot.Add<Animator>(graph);
  loot.Add<SunRise>().m_Speed = 2;
  loot.Add<Collider>(Collider::Circle(0.4f), layer::kPickup);
  loot.Add<AudioSource>("pop_up");
  AnimatedLoot& animation = loot.Add<AnimatedLoot>();
  animation.scale = animation.rotate = animation.updown = true;
}

}  // namespace

void DefineLoot(PoolTemplates& templates) {
  templates.Define(Kind::DropItem, [](Object& spawner) {
    ItemList& list = spawner.Add<ItemList>();
    list.parentName = spawner;
    for (const char* name : kLoot) list.lootList.push_back({name, BuildLoot});
  });
}

}  // namespace sb
