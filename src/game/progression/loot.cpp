/*
 * Throws pieces of loot that are only for show. `Spawn` clones a random entry under the parent and
 * gives its hop a start and a landing point; the list returns to its pool once its own object has
 * no children, and `PlayerLoot` destroys a piece on touch.
 */
#include "game/progression/loot.h"

#include "game/pools/pool.h"
#include "game/progression/magnetic_item.h"
#include "game/run/lookup.h"
#include "platform/services/audio_source.h"
#include "platform/visual/animator.h"
#include "platform/world/random.h"

namespace sb {

void ItemList::RandomizeLoot() { index = Chance().Int(0, static_cast<int>(lootList.size())); }

void ItemList::Spawn() {
  constexpr int kCommon = 5;
  index = Chance().Int(0, kCommon + 1);
  // A draw of 5 stands for the stage's own entry: stage 3 turns it into 7. Outside stages 1 to 4
  // it stays 5, the first stage's entry.
  if (const int stage = SceneStage(); index == kCommon && stage >= 1 && stage <= 4) index += stage - 1;

  Object& loot = randomDrop().Clone(parentName);
  loot.localPosition = kUp;
  loot.SetRotation(object().rotation());
  const bool lies = loot.IsNamed("HP_Bottle") || loot.IsNamed("MagicScroll");
  SunRise& hop = loot.Need<SunRise>();
  hop.m_StartPosition = loot.position();
  // Bottles and scrolls land at height 0, the rest at 1.
  hop.m_Target = AtHeight(OnGround(loot.position()) + ScatterOffset(1, 2), lies ? 0 : 1);
  if (AudioSource* sound = loot.Get<AudioSource>()) sound->Play();
}

void ItemList::OnUpdate() {
  if (object().children().empty()) ObjectPool_DropItem::ReturnObject(object());
}

void AnimatedLoot::OnStart() {
  Animator& animator = object().Need<Animator>();
  animator.speed = speed;
  animator.SetBool("drop", true);
  animator.SetBool("scale", scale);
  animator.SetBool("rotate", rotate);
  animator.SetBool("updown", updown);
  droptype = Looks().Float(0, 1);
}

void PlayerLoot::OnContactBegin(Object& other) {
  if (!other.HasTag("loot")) return;
  other.root().Destroy();
  object().Need<AudioSource>().Play();
}

}  // namespace sb
